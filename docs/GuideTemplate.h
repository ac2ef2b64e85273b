#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace torvex::guide {

// The values a guide's HTML quotes, by placeholder name. A placeholder is written @@name@@ in
// the HTML; the value replaces it HTML-escaped, so any text (a verdict, program output) can be
// quoted as it is.
using GuideValues = QHash<QString, QString>;

struct FilledGuide {
    QString html;
    QStringList unknown;  // placeholders without a value, in order of appearance
};

// Replaces every placeholder of `html` by its escaped value; rows in `rawValues` go in as HTML.
FilledGuide FillGuide(const QString& html, const GuideValues& values,
                      const GuideValues& rawValues = {});

// The values of a JSON object by `prefix:key`: its "results" object when it has one (the
// report of torvex-calc --json), the object itself otherwise. Strings without their outer blanks
// and line breaks, numbers in their shortest exact form. An empty hash when `json` is not such an
// object.
GuideValues ValuesFromJson(const QString& prefix, const QByteArray& json);

// The table rows of the motor catalogue, one <tr> per motor in the order of the motor list:
// model, rotor inertia (kgcm^2), maximum and rated torque (Nm), maximum speed (min-1), shaft
// diameter (mm), query full scale, and the torque time constant (ms, or a dash when the motor
// has none).
QString MotorDataRows();

// One <tr> per motor: the model and its speed-torque curve (Nm) from 0 min-1 up to the maximum
// speed in steps of 500 min-1.
QString MotorCurveRows();

}  // namespace torvex::guide
