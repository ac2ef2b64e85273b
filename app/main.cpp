// TorvexTool: the application object runs the main dialog until it is closed.
#include <QApplication>

#include "app/TorvexApp.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    torvex::CTorvexApp torvexApp(QCoreApplication::applicationDirPath());
    return torvexApp.InitInstance();
}
