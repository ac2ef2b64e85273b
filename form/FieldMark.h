#pragma once

#include <QWidget>

namespace torvex {

// The mark of an input that needs a look: a dashed frame around the field and a round badge
// with "!" at its top-right corner, so it reads without colour too. Only the frame and the badge
// take the mouse (they show the tooltip); the field inside stays the user's.
class FieldMark : public QWidget {
    Q_OBJECT

  public:
    explicit FieldMark(QWidget* field);

    QWidget* Field() const { return m_field; }
    // Follows the field's place and visibility and says `reason` in the tooltip; an empty
    // reason hides the mark.
    void Show(const QString& reason);

  signals:
    void Clicked();  // on the frame or the badge

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    QWidget* m_field;
    QRect m_frame;  // the dashed frame around the field, in the mark's coordinates
    QRect m_badge;
};

}  // namespace torvex
