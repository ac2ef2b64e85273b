#pragma once

#include <QPlainTextEdit>

namespace torvex {

// A multi-line edit that takes only text from the clipboard and from drops. Mime data without
// text (an empty clipboard, an image) is refused before Qt's own insertion sees it: Qt 6.4 reads
// the first entry of an empty format list there and crashes. Paste from the Edit menu, the
// keyboard, the middle mouse button and drag-and-drop all pass through these two functions.
class PlainTextBox : public QPlainTextEdit {
  public:
    explicit PlainTextBox(QWidget* parent = nullptr) : QPlainTextEdit(parent) {}

  protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
};

}  // namespace torvex
