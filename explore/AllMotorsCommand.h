#pragma once

namespace torvex {

class CTorvexDlg;

// Has the Tools menu's command of `dialog` open its window of all motors.
void ConnectAllMotorsCommand(CTorvexDlg& dialog);

}  // namespace torvex
