#pragma once

#include <QGroupBox>

namespace torvex {

// A group box drawn as a dialog template's group boxes look on their home platform: an etched
// frame whose top line runs through the vertical middle of the title, the title interrupting it
// near the left corner. The frame then takes only half a text line above the group's controls,
// so controls placed for that look stay clear of it.
class TitledFrame : public QGroupBox {
    Q_OBJECT

  public:
    explicit TitledFrame(const QString& title, QWidget* parent = nullptr);

    // The outer rectangle of the frame lines, in the widget's coordinates.
    QRect FrameLines() const;
    // Where the title is drawn; the top frame line is left out across it.
    QRect TitleArea() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace torvex
