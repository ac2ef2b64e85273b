// Makes the guide's picture of the main window: builds the dialog in one interface language,
// opens a case file through File > Open, and saves the window picture that printing uses as a
// PNG. It also writes what every named control of the window shows, as one JSON object by
// control name, so the guide quotes the inputs exactly as the window shows them.
//   make-guide-window <case.tvx> <ja|en> <english-library-folder> <window.png> <controls.json>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <cstdio>
#include <memory>

#include "app/EnglishLibraryLoader.h"
#include "base/qt/Utf8Text.h"
#include "form/ProgramState.h"
#include "form/TorvexDlg.h"
#include "print/WindowPicture.h"

namespace {

using torvex::CTorvexDlg;

QString ShownText(const QWidget* control) {
    if (const auto* edit = qobject_cast<const QLineEdit*>(control))
        return edit->text();
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (const auto* combo = qobject_cast<const QComboBox*>(control))
        return combo->currentText();
    if (const auto* lines = qobject_cast<const QPlainTextEdit*>(control))
        return lines->toPlainText();
    if (const auto* button = qobject_cast<const QPushButton*>(control))
        return button->text();
    return {};
}

QJsonObject ShownControls(const CTorvexDlg& dialog) {
    QJsonObject shown;
    for (const torvex::res::ControlTemplate& control : dialog.Resources().mainDialog->controls) {
        if (control.name.empty())
            continue;
        if (const QWidget* widget = dialog.Control(control.id))
            shown.insert(torvex::FromUtf8(control.name), ShownText(widget).trimmed());
    }
    return shown;
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "make-guide-window: cannot write %s: %s\n", qPrintable(path),
                     qPrintable(file.errorString()));
        return false;
    }
    return true;
}

const torvex::res::ResourceSet* ResourcesFor(const QString& language, const QString& folder) {
    if (language == QStringLiteral("ja"))
        return &torvex::res::JapaneseResources();
    if (language == QStringLiteral("en")) {
        // Kept loaded until the program ends: the dialog points into the library.
        static const auto english = torvex::LoadEnglishLibrary(folder);
        return english ? &english->Set() : nullptr;
    }
    return nullptr;
}

int MakeWindowPicture(const QStringList& arguments) {
    const QString& casePath = arguments.at(1);
    const torvex::res::ResourceSet* resources = ResourcesFor(arguments.at(2), arguments.at(3));
    if (resources == nullptr) {
        std::fprintf(stderr, "make-guide-window: no resources for language %s in %s\n",
                     qPrintable(arguments.at(2)), qPrintable(arguments.at(3)));
        return 1;
    }

    torvex::ProgramState state;
    CTorvexDlg dialog(state, *resources);
    dialog.SetInterfaceLanguage(resources->language);
    bool opened = true;
    torvex::FileCommandSteps steps = torvex::StandardFileCommandSteps();
    steps.showError = [&](QWidget*, const QString& message) {
        std::fprintf(stderr, "make-guide-window: %s\n", qPrintable(message));
        opened = false;
    };
    dialog.UseFileCommandSteps(std::move(steps));
    dialog.show();
    QApplication::processEvents();
    dialog.OpenCase(casePath);
    QApplication::processEvents();
    if (!opened)
        return 1;

    // No text cursor blinking in the picture.
    if (QWidget* focus = QApplication::focusWidget())
        focus->clearFocus();
    const QImage picture = torvex::CaptureWindowPicture(dialog);
    if (!picture.save(arguments.at(4), "PNG")) {
        std::fprintf(stderr, "make-guide-window: cannot write %s\n", qPrintable(arguments.at(4)));
        return 1;
    }
    return WriteFile(arguments.at(5), QJsonDocument(ShownControls(dialog)).toJson()) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    // Runs during the build, where there is no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 6) {
        std::fprintf(stderr,
                     "usage: make-guide-window <case.tvx> <ja|en> <english-library-folder>"
                     " <window.png> <controls.json>\n");
        return 2;
    }
    return MakeWindowPicture(arguments);
}
