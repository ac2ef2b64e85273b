// Turns one HTML user guide into an A4 PDF. Used by the build to produce the guides that the
// Help command opens. The HTML quotes values as @@name@@ placeholders, filled from:
//   --values PREFIX=FILE.json  every key of a JSON object (or of its "results") as PREFIX:key
//   --text NAME=FILE           a text file as it is (for program output in <pre>)
//   --image NAME=FILE.png      a picture that <img src="NAME"> shows
// and @@motors@@, @@motorCurves@@, the rows of the motor catalogue. A placeholder without a value
// fails.
//   make-guide-pdf <guide.html> <output.pdf> [options]
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>
#include <QUrl>

#include <cstdio>
#include <optional>

#include "docs/GuideTemplate.h"

namespace {

using torvex::guide::GuideValues;

constexpr int kResolutionDpi = 300;
constexpr double kMarginMm = 18.0;
constexpr int kBodyPoints = 10;

struct GuideInputs {
    GuideValues values;
    GuideValues rawValues;
    QHash<QString, QImage> images;
};

std::optional<QByteArray> ReadFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "make-guide-pdf: cannot read %s: %s\n", qPrintable(path),
                     qPrintable(file.errorString()));
        return std::nullopt;
    }
    return file.readAll();
}

// One option NAME=FILE into the inputs; false with a message when it cannot be used.
bool AddInput(const QString& option, const QString& argument, GuideInputs& inputs) {
    const qsizetype equals = argument.indexOf(u'=');
    if (equals <= 0) {
        std::fprintf(stderr, "make-guide-pdf: %s needs NAME=FILE, not %s\n", qPrintable(option),
                     qPrintable(argument));
        return false;
    }
    const QString name = argument.left(equals);
    const QString path = argument.mid(equals + 1);
    if (option == QStringLiteral("--image")) {
        const QImage image(path);
        if (image.isNull()) {
            std::fprintf(stderr, "make-guide-pdf: cannot read the picture %s\n", qPrintable(path));
            return false;
        }
        inputs.images.insert(name, image);
        return true;
    }
    const std::optional<QByteArray> bytes = ReadFile(path);
    if (!bytes)
        return false;
    if (option == QStringLiteral("--text")) {
        inputs.values.insert(name, QString::fromUtf8(*bytes).trimmed());
        return true;
    }
    const GuideValues values = torvex::guide::ValuesFromJson(name, *bytes);
    if (values.isEmpty()) {
        std::fprintf(stderr, "make-guide-pdf: %s holds no JSON object\n", qPrintable(path));
        return false;
    }
    inputs.values.insert(values);
    return true;
}

bool WriteGuide(const QString& htmlPath, const QString& pdfPath, const GuideInputs& inputs) {
    const std::optional<QByteArray> source = ReadFile(htmlPath);
    if (!source)
        return false;
    const torvex::guide::FilledGuide guide =
        torvex::guide::FillGuide(QString::fromUtf8(*source), inputs.values, inputs.rawValues);
    if (!guide.unknown.isEmpty()) {
        std::fprintf(stderr, "make-guide-pdf: %s quotes unknown values: %s\n", qPrintable(htmlPath),
                     qPrintable(guide.unknown.join(QStringLiteral(", "))));
        return false;
    }

    QPdfWriter writer(pdfPath);
    writer.setResolution(kResolutionDpi);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                                     QPageLayout::Millimeter));
    writer.setCreator(QStringLiteral("TorvexTool"));

    QTextDocument document;
    document.setDefaultFont(QFont(QStringLiteral("IPAPGothic"), kBodyPoints));
    for (auto it = inputs.images.constBegin(); it != inputs.images.constEnd(); ++it)
        document.addResource(QTextDocument::ImageResource, QUrl(it.key()), it.value());
    document.setHtml(guide.html);
    writer.setTitle(document.metaInformation(QTextDocument::DocumentTitle));
    document.print(&writer);

    if (!QFile::exists(pdfPath)) {
        std::fprintf(stderr, "make-guide-pdf: could not write %s\n", qPrintable(pdfPath));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // Runs during the build, where there is no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    const QStringList options{QStringLiteral("--values"), QStringLiteral("--text"),
                              QStringLiteral("--image")};
    if (arguments.size() < 3 || arguments.size() % 2 == 0) {
        std::fprintf(stderr,
                     "usage: make-guide-pdf <guide.html> <output.pdf> "
                     "[--values|--text|--image NAME=FILE]...\n");
        return 2;
    }
    GuideInputs inputs;
    inputs.rawValues.insert(QStringLiteral("motors"), torvex::guide::MotorDataRows());
    inputs.rawValues.insert(QStringLiteral("motorCurves"), torvex::guide::MotorCurveRows());
    for (qsizetype i = 3; i + 1 < arguments.size(); i += 2) {
        if (!options.contains(arguments.at(i))) {
            std::fprintf(stderr, "make-guide-pdf: unknown option %s\n",
                         qPrintable(arguments.at(i)));
            return 2;
        }
        if (!AddInput(arguments.at(i), arguments.at(i + 1), inputs))
            return 1;
    }
    return WriteGuide(arguments.at(1), arguments.at(2), inputs) ? 0 : 1;
}
