#pragma once

#include <QWidget>

namespace torvex {

// The mark of an input that needs a look: a dashed frame on the field's own edge and a round
// badge with "!" inside the field at its right end (left of a list's arrow), so it reads without
// colour too and never covers the labels and fields around the field. A marked edit keeps its
// text clear of the badge. Only the frame and the badge take the mouse (they show the tooltip);
// the field inside stays the user's.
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
    // The badge's place inside the field, in the field's coordinates.
    QRect BadgeInField() const;
    // Keeps an edit's text clear of the badge while the mark is shown.
    void MakeRoomForBadge(bool shown);

    QWidget* m_field;
    QRect m_frame;  // the dashed frame on the field's edge, in the mark's coordinates
    QRect m_badge;
};

}  // namespace torvex
