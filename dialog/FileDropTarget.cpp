/*
 * Filters drag and drop events for a window and for the child widgets that accept drops
 * themselves. A drag with a local file is handled here and goes no further; other drags pass on to
 * the widget they were meant for.
 */
#include "dialog/FileDropTarget.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace torvex {

QString FirstLocalFile(const QMimeData& mime) {
    for (const QUrl& url : mime.urls())
        if (url.isLocalFile())
            return url.toLocalFile();
    return {};
}

// Only children that exist now get the filter, so the window's controls must be created first.
FileDropTarget::FileDropTarget(QWidget& window, std::function<void(const QString& path)> open)
    : QObject(&window), m_open(std::move(open)) {
    window.setAcceptDrops(true);
    window.installEventFilter(this);
    // The edits take dropped text and would take a file's name as text; a file goes past them.
    for (QWidget* part : window.findChildren<QWidget*>())
        if (part->acceptDrops() && part->window() == &window)
            part->installEventFilter(this);
}

bool FileDropTarget::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return QObject::eventFilter(watched, event);
    auto* drop = static_cast<QDropEvent*>(event);
    const QString path = drop->mimeData() ? FirstLocalFile(*drop->mimeData()) : QString();
    if (path.isEmpty() || !(drop->possibleActions() & Qt::CopyAction))
        return false;
    // Replaces whatever action the source proposed, such as a move.
    drop->setDropAction(Qt::CopyAction);
    drop->accept();
    // The path is captured by value because the event and its mime data are gone when the queued
    // call runs.
    if (type == QEvent::Drop)
        QMetaObject::invokeMethod(
            this, [this, path] { m_open(path); }, Qt::QueuedConnection);
    return true;
}

}  // namespace torvex
