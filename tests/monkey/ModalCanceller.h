#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>

namespace torvex::monkey {

// Cancels every modal window that opens while it lives (a file dialog, a message box): the
// event loop of the modal window runs its timer, which tells `cancelled` and closes the window.
class ModalCanceller {
  public:
    explicit ModalCanceller(std::function<void(QWidget&)> cancelled) {
        m_timer.setInterval(0);
        QObject::connect(&m_timer, &QTimer::timeout, [cancelled = std::move(cancelled)] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr)
                return;
            cancelled(*modal);
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
        });
        m_timer.start();
    }

  private:
    QTimer m_timer;
};

}  // namespace torvex::monkey
