#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QMimeData;
class QWidget;

namespace torvex {

// The first local file among the URLs of a drag; empty when it names none.
QString FirstLocalFile(const QMimeData& mime);

// Lets a local file be dropped anywhere on a window, its edits included: the drag is taken as a
// copy (the file stays where it is) and the first local file it names goes to `open` once the
// drop is over, so a question that `open` asks does not hold up the program the file came from.
// A drag that names no local file is refused by the window and left to the edits' own handling.
class FileDropTarget : public QObject {
  public:
    FileDropTarget(QWidget& window, std::function<void(const QString& path)> open);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::function<void(const QString& path)> m_open;
};

}  // namespace torvex
