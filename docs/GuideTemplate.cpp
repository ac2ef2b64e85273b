/*
 * Fills a guide's HTML with values and builds the motor tables it can quote. ValuesFromJson yields
 * plain text, which FillGuide escapes. MotorDataRows and MotorCurveRows escape their cells
 * themselves and return finished markup, so their rows belong in `rawValues`, which FillGuide
 * copies unchanged.
 */
#include "docs/GuideTemplate.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QRegularExpression>

#include "base/qt/Utf8Text.h"
#include "engine/MotorCatalogue.h"

namespace torvex::guide {

namespace {

// Four significant digits, not four decimals: 0.123456 gives 0.1235, and 12346 gives 1.235e+04.
QString Number(double value) {
    return QString::number(value, 'g', 4);
}

QString Cell(const QString& text) {
    return QStringLiteral("<td>%1</td>").arg(text.toHtmlEscaped());
}

// The curve's points up to the maximum speed: the points above it hold 0.
QString CurveText(const MotorSpec& motor) {
    QStringList points;
    for (std::size_t i = 0; i < motor.torqueCurve.size(); ++i) {
        // Point i stands for the speed i * kCurveStepMin. With steps of 500, a maximum of 1200
        // keeps 0, 500 and 1000; a point exactly at the maximum stays.
        if (static_cast<double>(i) * kCurveStepMin > motor.maxSpeed)
            break;
        points << Number(motor.torqueCurve[i]);
    }
    return points.join(QStringLiteral(", "));
}

}  // namespace

FilledGuide FillGuide(const QString& html, const GuideValues& values,
                      const GuideValues& rawValues) {
    static const QRegularExpression placeholder(QStringLiteral("@@([A-Za-z0-9_:.-]+)@@"));
    FilledGuide filled;
    // End of the last match in `html`. Inserted values are not searched again, so a placeholder
    // inside a value stays as text.
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(html)) {
        filled.html += QStringView(html).mid(copied, match.capturedStart() - copied);
        const QString name = match.captured(1);
        // A name in both hashes takes the raw value. One in neither leaves nothing in the HTML and
        // is listed once per occurrence.
        if (const auto raw = rawValues.constFind(name); raw != rawValues.cend())
            filled.html += *raw;
        else if (const auto value = values.constFind(name); value != values.cend())
            filled.html += value->toHtmlEscaped();
        else
            filled.unknown << name;
        copied = match.capturedEnd();
    }
    filled.html += QStringView(html).mid(copied);
    return filled;
}

GuideValues ValuesFromJson(const QString& prefix, const QByteArray& json) {
    const QJsonDocument document = QJsonDocument::fromJson(json);
    if (!document.isObject())
        return {};
    QJsonObject object = document.object();
    if (object.value(QStringLiteral("results")).isObject())
        object = object.value(QStringLiteral("results")).toObject();

    GuideValues values;
    // Booleans, nulls, arrays and nested objects get no entry, so FillGuide reports their
    // placeholders as unknown.
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        const QString key = prefix + u':' + it.key();
        if (it->isString())
            values.insert(key, it->toString().trimmed());
        else if (it->isDouble())
            values.insert(key,
                          QString::number(it->toDouble(), 'g', QLocale::FloatingPointShortest));
    }
    return values;
}

QString MotorDataRows() {
    QString rows;
    for (const MotorSpec& motor : MotorCatalogue()) {
        rows += QStringLiteral("<tr>");
        rows += Cell(FromUtf8(motor.model));
        rows += Cell(FromUtf8(motor.rotorInertiaText));
        rows += Cell(Number(motor.maxTorque));
        rows += Cell(Number(motor.ratedTorque));
        rows += Cell(Number(motor.maxSpeed));
        // Held in metres, as the time constant below is in seconds: 0.014 is shown as 14.
        rows += Cell(Number(motor.shaftDiameter * 1000.0));
        rows += Cell(Number(motor.queryFullScale));
        rows += Cell(motor.torqueTimeConstant ? Number(*motor.torqueTimeConstant * 1000.0)
                                              : QStringLiteral("-"));
        rows += QStringLiteral("</tr>\n");
    }
    return rows;
}

QString MotorCurveRows() {
    QString rows;
    for (const MotorSpec& motor : MotorCatalogue())
        rows += QStringLiteral("<tr>%1%2</tr>\n")
                    .arg(Cell(FromUtf8(motor.model)), Cell(CurveText(motor)));
    return rows;
}

}  // namespace torvex::guide
