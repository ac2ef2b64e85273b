// Compares candidate interface fonts on the main dialog: for every text that a control shows in
// any mechanism and reducer layout, in both languages, how much each font would have to be
// narrowed to fit the control.
//
//   font_fit_survey ENGLISH_LIBRARY FAMILY...
//
// After the table, the texts the first family has to narrow, with the stretch each needs.
#include <QApplication>
#include <QFontInfo>
#include <QTextStream>

#include <algorithm>
#include <map>
#include <set>

#include "res/EnglishLibrary.h"
#include "tests/form/LayoutWalk.h"
#include "tests/form/TextRoom.h"

namespace torvex::test {
namespace {

constexpr int kNarrowestStretch = 70;  // the fitting's limit: narrower than this is cut off

// A text in a control, with the room it has.
struct Shown {
    QString text;
    int room;
    int pixelSize;
    bool operator<(const Shown& other) const {
        return std::tie(text, room, pixelSize) < std::tie(other.text, other.room, other.pixelSize);
    }
};

struct FontFigures {
    int narrowed = 0;       // texts that need narrowing
    int beyondLimit = 0;    // texts that do not fit even at the narrowest stretch
    int narrowest = 100;    // percent
    double stretchSum = 0;  // over the narrowed texts
    int pixelsMissing = 0;  // sum over the narrowed texts
};

FontFigures Measure(const QString& family, const std::set<Shown>& texts) {
    FontFigures figures;
    for (const Shown& shown : texts) {
        QFont font(family);
        font.setPixelSize(shown.pixelSize);
        const int need = Advance(font, shown.text);
        if (need <= shown.room)
            continue;
        const int stretch = shown.room * 100 / need;
        ++figures.narrowed;
        figures.beyondLimit += stretch < kNarrowestStretch ? 1 : 0;
        figures.narrowest = std::min(figures.narrowest, stretch);
        figures.stretchSum += stretch;
        figures.pixelsMissing += need - shown.room;
    }
    return figures;
}

}  // namespace
}  // namespace torvex::test

int main(int argc, char** argv) {
    using namespace torvex;
    using namespace torvex::test;
    using namespace Qt::StringLiterals;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);
    if (argc < 3) {
        out << "usage: font_fit_survey ENGLISH_LIBRARY FAMILY...\n";
        return 2;
    }
    const auto english = res::EnglishLibrary::Load(argv[1]);
    if (!english) {
        out << "cannot load " << argv[1] << ": " << QString::fromStdString(english.error()) << "\n";
        return 1;
    }
    std::map<std::string, std::set<Shown>> texts;  // per language
    const auto collect = [&](std::set<Shown>& into) {
        return [&into](CTorvexDlg& dialog, const std::string&) {
            for (QWidget* control : PlacedControls(dialog)) {
                const auto shown = control->isVisible() ? TextIn(control) : std::nullopt;
                if (shown && !shown->text.isEmpty())
                    into.insert({shown->text, shown->room, QFontInfo(shown->font).pixelSize()});
            }
        };
    };
    WalkLayouts(res::JapaneseResources(), collect(texts["Japanese"]));
    WalkLayouts(english->Set(), collect(texts["English"]));

    out << "| font | language | texts | narrowed | beyond 70% | narrowest | mean stretch | "
           "pixels missing |\n|---|---|---|---|---|---|---|---|\n";
    for (int i = 2; i < argc; ++i) {
        const QString family = QString::fromLocal8Bit(argv[i]);
        const QString found = QFontInfo(QFont(family)).family();
        for (const auto& [language, shown] : texts) {
            const FontFigures f = Measure(family, shown);
            const QString note = found == family ? QString() : u" (missing: "_s + found + u")"_s;
            out << "| " << family << note << " | " << QString::fromStdString(language) << " | "
                << shown.size() << " | " << f.narrowed << " | " << f.beyondLimit << " | "
                << f.narrowest << "% | " << (f.narrowed ? f.stretchSum / f.narrowed : 100.0)
                << "% | " << f.pixelsMissing << " |\n";
        }
    }
    QFont first(QString::fromLocal8Bit(argv[2]));
    for (const auto& [language, shown] : texts) {
        for (const Shown& one : shown) {
            first.setPixelSize(one.pixelSize);
            const int need = Advance(first, one.text);
            if (need > one.room)
                out << QString::fromStdString(language) << ": " << one.text << " "
                    << one.room * 100 / need << "% (" << need << " px in " << one.room << ")\n";
        }
    }
    return 0;
}
