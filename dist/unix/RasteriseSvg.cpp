// Renders an SVG picture into a square PNG of the given size: the icon theme's fixed sizes are
// made from the one vector icon at build time.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    bool sizeIsNumber = false;
    const int size = arguments.value(3).toInt(&sizeIsNumber);
    if (arguments.size() != 4 || !sizeIsNumber || size <= 0) {
        std::fputs("Usage: rasterise-svg IN.svg OUT.png SIZE\n", stderr);
        return 2;
    }
    QSvgRenderer renderer(arguments.at(1));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "rasterise-svg: cannot read %s\n", qPrintable(arguments.at(1)));
        return 1;
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    if (!image.save(arguments.at(2), "PNG")) {
        std::fprintf(stderr, "rasterise-svg: cannot write %s\n", qPrintable(arguments.at(2)));
        return 1;
    }
    return 0;
}
