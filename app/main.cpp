// TorvexTool: runs the main dialog in the Japanese interface until it is closed.
#include <QApplication>

#include "form/ProgramState.h"
#include "form/TorvexDlg.h"
#include "res/Resources.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    torvex::ProgramState state;
    torvex::CTorvexDlg dialog(state, torvex::res::JapaneseResources());
    dialog.exec();
    return 0;
}
