// Turns one HTML user guide into an A4 PDF. Used by the build to produce the guides that the
// Help command opens: make-guide-pdf <guide.html> <output.pdf>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>
#include <QTextStream>

#include <cstdio>

namespace {

constexpr int kResolutionDpi = 300;
constexpr double kMarginMm = 20.0;
constexpr int kBodyPoints = 10;

bool WriteGuide(const QString& htmlPath, const QString& pdfPath) {
    QFile source(htmlPath);
    if (!source.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "make-guide-pdf: cannot read %s: %s\n", qPrintable(htmlPath),
                     qPrintable(source.errorString()));
        return false;
    }
    const QString html = QString::fromUtf8(source.readAll());

    QPdfWriter writer(pdfPath);
    writer.setResolution(kResolutionDpi);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                                     QPageLayout::Millimeter));
    writer.setCreator(QStringLiteral("TorvexTool"));

    QTextDocument document;
    document.setDefaultFont(QFont(QStringLiteral("IPAPGothic"), kBodyPoints));
    document.setHtml(html);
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
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: make-guide-pdf <guide.html> <output.pdf>\n");
        return 2;
    }
    return WriteGuide(arguments.at(1), arguments.at(2)) ? 0 : 1;
}
