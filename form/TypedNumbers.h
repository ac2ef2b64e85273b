#pragma once

class QLineEdit;

namespace torvex {

// Makes `edit` turn the full-width number characters a Japanese input method types (digits,
// signs, decimal point, exponent mark) into their ASCII forms as they arrive, cursor kept in
// place. Only the user's edits are touched: texts the program writes stay as written.
void KeepTypedNumbersAscii(QLineEdit& edit);

}  // namespace torvex
