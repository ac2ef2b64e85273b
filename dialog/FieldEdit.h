#pragma once

#include <QLineEdit>

namespace torvex {

// A one-line field of a template dialog. When the pointer rests on it, a text too wide for the
// field is shown whole as its tooltip, with the tooltip the form gave the field (the reason an
// input is marked, a warning on a result) on the line below.
class FieldEdit : public QLineEdit {
  public:
    using QLineEdit::QLineEdit;

    // What the tooltip shows now; empty when the text fits and the form gave no tooltip.
    QString ShownToolTip() const;

  protected:
    bool event(QEvent* event) override;

  private:
    bool TextIsCut() const;
};

}  // namespace torvex
