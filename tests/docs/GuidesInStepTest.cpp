// The English and the Japanese guide are kept in step: the same sections, figures, tables and
// quoted values, in the same order.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

namespace {

using namespace Qt::StringLiterals;

QString ReadGuide(const char* path) {
    QFile file(QString::fromUtf8(path));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    return QString::fromUtf8(file.readAll());
}

// Every match of `pattern` (its first group when it has one), in order.
QStringList Matches(const QString& html, const QString& pattern) {
    const QRegularExpression expression(pattern);
    QStringList found;
    for (const QRegularExpressionMatch& match : expression.globalMatch(html))
        found << match.captured(expression.captureCount() > 0 ? 1 : 0);
    return found;
}

struct Feature {
    const char* name;
    const char* pattern;
};

const Feature kFeatures[] = {
    {"quoted values", R"re(@@([A-Za-z0-9_:.-]+)@@)re"},
    {"section numbers", R"re(<h2[^>]*>(\d+)\.)re"},
    {"subsections", R"re(<h3>)re"},
    {"pictures", R"re(<img src="([^"]+)")re"},
    {"tables", R"re(<table)re"},
    {"program output blocks", R"re(<pre>|<p class="code">)re"},
};

TEST(GuidesInStep, BothLanguagesHaveTheSameStructureAndQuotes) {
    const QString english = ReadGuide(TORVEX_GUIDE_E);
    const QString japanese = ReadGuide(TORVEX_GUIDE_J);
    for (const Feature& feature : kFeatures) {
        const QString pattern = QString::fromUtf8(feature.pattern);
        EXPECT_EQ(Matches(english, pattern), Matches(japanese, pattern)) << feature.name;
    }
    EXPECT_EQ(Matches(english, u"<h2"_s).size(), 14);
}

}  // namespace
