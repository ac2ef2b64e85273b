#pragma once

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QMessageBox>
#include <QPointer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <vector>

#include "app/TorvexApp.h"
#include "form/TorvexDlg.h"
#include "tests/TorvexDlgTestAccess.h"

namespace torvex::test {

// Receives the URLs that Help hands to the desktop instead of starting a viewer.
class UrlCatcher : public QObject {
    Q_OBJECT

  public:
    UrlCatcher() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "Open"); }
    ~UrlCatcher() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QList<QUrl> urls;

  public slots:
    void Open(const QUrl& url) { urls << url; }
};

// A private settings folder for one test, so no test sees another's language setting. (Qt
// reads XDG_CONFIG_HOME once per process; the folder of user settings is set directly.)
class PrivateSettings {
  public:
    PrivateSettings() {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_folder.path());
    }
    PrivateSettings(const PrivateSettings&) = delete;
    PrivateSettings& operator=(const PrivateSettings&) = delete;

    static QSettings Open() {
        return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Torvex"),
                         QStringLiteral("TorvexTool"));
    }
    static void StoreLanguage(int language) {
        QSettings settings = Open();
        settings.setValue(QStringLiteral("Torvex/Loc"), language);
        settings.sync();
    }
    // The number stored as "Loc"; -1 when there is none.
    static int StoredLanguage() {
        const QVariant stored = Open().value(QStringLiteral("Torvex/Loc"));
        return stored.isValid() ? stored.toInt() : -1;
    }
    bool FolderIsEmpty() const {
        return QDir(m_folder.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot);
    }

  private:
    QTemporaryDir m_folder;
};

// Drives a running CTorvexApp like a user: each step runs once on the next shown main dialog;
// every message box that opens meanwhile is recorded and closed. The question about a changed
// case is answered Discard unless a step answers it otherwise.
class AppDriver {
  public:
    using Step = std::function<void(CTorvexDlg&)>;

    AppDriver(CTorvexApp& app, std::vector<Step> steps) : m_app(app), m_steps(std::move(steps)) {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Poll(); });
        m_timer.start(5);
    }

    int Run() {
        const int status = m_app.InitInstance();
        m_timer.stop();
        return status;
    }
    int DialogRuns() const { return m_runs; }
    const QStringList& Messages() const { return m_messages; }

  private:
    void Poll() {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            m_messages << box->text();
            box->done(QMessageBox::Ok);
            return;
        }
        CTorvexDlg* dialog = m_app.CurrentDialog();
        // Each run has a fresh dialog; the guard forgets an old one when it is destroyed.
        if (!dialog || !dialog->isVisible() || m_inStep || m_lastDialog == dialog)
            return;
        m_lastDialog = dialog;
        m_inStep = true;
        TorvexDlgTestAccess::FileSteps(*dialog).askToSaveChanges =
            [](QWidget*, const CaseChangeQuestion&) { return CaseChangeAnswer::Discard; };
        ++m_runs;
        if (m_next < m_steps.size())
            m_steps[m_next++](*dialog);
        else
            dialog->reject();  // a dialog nobody planned for: end the program
        m_inStep = false;
    }

    CTorvexApp& m_app;
    std::vector<Step> m_steps;
    std::size_t m_next = 0;
    QTimer m_timer;
    QPointer<CTorvexDlg> m_lastDialog;
    bool m_inStep = false;
    int m_runs = 0;
    QStringList m_messages;
};

}  // namespace torvex::test
