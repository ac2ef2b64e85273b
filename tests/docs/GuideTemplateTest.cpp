// Filling a guide's placeholders, reading quoted values, and the motor tables.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "docs/GuideTemplate.h"

namespace torvex::guide {
namespace {

using namespace Qt::StringLiterals;

// A name between double @ signs is a placeholder, while the single @ of user@host stays as it is.
// Values have <, > and & escaped; rows go in unchanged because they are already HTML.
TEST(FillGuide, ReplacesEachPlaceholderByItsEscapedValueAndRowsAsHtml) {
    const GuideValues values{{u"calc:IDC_R_TOTAL_INERTIA"_s, u"1.208"_s},
                             {u"calcHelp"_s, u"torvex-calc <FILE.tvx> & more"_s}};
    const GuideValues rows{{u"motors"_s, u"<tr><td>KX10-S1</td></tr>"_s}};
    const FilledGuide filled = FillGuide(
        u"<p>@@calc:IDC_R_TOTAL_INERTIA@@ kgcm^2, user@host, @@calcHelp@@</p>@@motors@@"_s, values,
        rows);
    EXPECT_TRUE(filled.unknown.isEmpty());
    EXPECT_EQ(filled.html,
              u"<p>1.208 kgcm^2, user@host, torvex-calc &lt;FILE.tvx&gt; &amp; "
              u"more</p><tr><td>KX10-S1</td></tr>"_s);
}

// The known placeholder between the two missing ones must not appear in the list, which follows
// the order in the text.
TEST(FillGuide, ReportsEveryPlaceholderWithoutAValueInOrder) {
    const FilledGuide filled =
        FillGuide(u"@@form:IDC_SPEED@@ @@known@@ @@calc:typo@@"_s, {{u"known"_s, u"1"_s}});
    EXPECT_EQ(filled.unknown, QStringList({u"form:IDC_SPEED"_s, u"calc:typo"_s}));
}

// When the object has a "results" member, its entries become the values, each under the given
// prefix and a colon. The \r\n sits in a raw string, so the JSON parser turns it into a line end,
// which the trimming then removes.
TEST(ValuesFromJson, QuotesTheResultsOfACalcReportTrimmed) {
    const GuideValues values =
        ValuesFromJson(u"calc"_s, R"({"file": "a.tvx", "results": {"IDC_APP_DISTANCE": "   100.028",
                       "IDC_VERDICT_TEXT": "Not usable\r\n"}, "verdictFlags": 9})");
    EXPECT_EQ(values.value(u"calc:IDC_APP_DISTANCE"_s), u"100.028"_s);
    EXPECT_EQ(values.value(u"calc:IDC_VERDICT_TEXT"_s), u"Not usable"_s);
    EXPECT_FALSE(values.contains(u"calc:file"_s));  // only the results are quoted
}

// Without a "results" member the object's own entries are quoted. Numbers take the fewest digits
// that identify them, so 0.1 has no trailing digits and 1592 no decimal point.
TEST(ValuesFromJson, QuotesAPlainObjectWithNumbersInShortestForm) {
    const GuideValues values =
        ValuesFromJson(u"form"_s, R"({"IDC_SPEED": "100", "ratio": 0.1, "count": 1592})");
    EXPECT_EQ(values.value(u"form:IDC_SPEED"_s), u"100"_s);
    EXPECT_EQ(values.value(u"form:ratio"_s), u"0.1"_s);
    EXPECT_EQ(values.value(u"form:count"_s), u"1592"_s);
}

// The first text is valid JSON but an array; the second does not parse at all.
TEST(ValuesFromJson, GivesNothingForTextThatIsNoObject) {
    EXPECT_TRUE(ValuesFromJson(u"calc"_s, "[1, 2]").isEmpty());
    EXPECT_TRUE(ValuesFromJson(u"calc"_s, "not json").isEmpty());
}

// The cells of each <tr> of a generated table.
QList<QStringList> TableCells(const QString& rows) {
    // The lazy .*? ends at the nearest closing tag; a greedy match would join all rows into one.
    // The dot does not match a line break, so a row has to stand on one line, and its tags may
    // carry no attributes.
    static const QRegularExpression row(u"<tr>(.*?)</tr>"_s);
    static const QRegularExpression cell(u"<td>(.*?)</td>"_s);
    QList<QStringList> table;
    for (const QRegularExpressionMatch& r : row.globalMatch(rows)) {
        QStringList cells;
        for (const QRegularExpressionMatch& c : cell.globalMatch(r.captured(1)))
            cells << c.captured(1);
        table << cells;
    }
    return table;
}

TEST(MotorTables, ListAllFifteenMotorsInTheOrderOfTheMotorList) {
    const QList<QStringList> data = TableCells(MotorDataRows());
    const QList<QStringList> curves = TableCells(MotorCurveRows());
    // The sizes are asserted, not just expected, because the loop below indexes both tables by the
    // same row.
    ASSERT_EQ(data.size(), 15);
    ASSERT_EQ(curves.size(), 15);
    for (qsizetype i = 0; i < data.size(); ++i) {
        ASSERT_EQ(data[i].size(), 8);
        ASSERT_EQ(curves[i].size(), 2);
        EXPECT_EQ(data[i][0], curves[i][0]);
    }
    EXPECT_EQ(data.front()[0], u"KX10-S1"_s);
    EXPECT_EQ(data.back()[0], u"KX30-L3"_s);
}

TEST(MotorTables, ShowTheCatalogueDataInTheGuidesUnits) {
    // A motor without a time constant of its own shows "-" in the last column.
    const QList<QStringList> data = TableCells(MotorDataRows());
    // Model, inertia kgcm^2, max and rated torque Nm, max speed min-1, shaft mm, query scale, ms.
    EXPECT_EQ(data[0], QStringList({u"KX10-S1"_s, u"0.008"_s, u"0.039"_s, u"0.0312"_s, u"3000"_s,
                                    u"5"_s, u"50"_s, u"-"_s}));
    EXPECT_EQ(data[6], QStringList({u"KX20-A(100W)"_s, u"0.091"_s, u"0.57"_s, u"0.19"_s, u"8000"_s,
                                    u"8"_s, u"100"_s, u"7.1"_s}));
    // The shaft diameter keeps both decimals.
    EXPECT_EQ(data[13][5], u"6.35"_s);
}

TEST(MotorTables, CurvesEndAtTheMaximumSpeed) {
    const QList<QStringList> curves = TableCells(MotorCurveRows());
    // The points lie 500 min-1 apart with both ends included: 2000 / 500 + 1 = 5 values.
    EXPECT_EQ(curves[5][1], u"1.245, 0.764, 0.392, 0.216, 0.147"_s);  // KX10-L3, 0-2000 min-1
    // 8000 / 500 + 1 = 17 values, hence 16 commas.
    EXPECT_EQ(curves[6][1].count(u','), 16);                          // KX20-A, 0-8000 min-1
}

}  // namespace
}  // namespace torvex::guide
