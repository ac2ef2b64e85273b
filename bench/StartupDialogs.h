#pragma once

#include <QCoreApplication>
#include <QDialog>
#include <QMenuBar>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>
#include <memory>

#include "dialog/DialogUnits.h"
#include "form/ProgramState.h"
#include "form/TorvexDlg.h"
#include "res/Resources.h"

namespace torvex::bench {

// A bare dialog built the same way as the main dialog: a menu bar over a fixed client area of
// the template's size, and nothing else. It is the yardstick of the start-up measurements.
inline std::unique_ptr<QDialog> MakeBareDialog() {
    auto dialog = std::make_unique<QDialog>();
    const res::DialogTemplate& main = *res::JapaneseResources().mainDialog;
    auto* client = new QWidget(dialog.get());
    client->setFixedSize(DialogUnitsToPixels(main.width, main.height));
    auto* layout = new QVBoxLayout(dialog.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setMenuBar(new QMenuBar(dialog.get()));
    layout->addWidget(client);
    return dialog;
}

// The main dialog with its own program state, as the program builds it.
struct MainDialog {
    ProgramState state;
    CTorvexDlg dialog{state, res::JapaneseResources()};
};

// Shows a window and runs the event loop until it is on screen and painted once.
inline void ShowUntilPainted(QWidget& window) {
    window.show();
    while (!window.windowHandle() || !window.windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::processEvents();
}

}  // namespace torvex::bench
