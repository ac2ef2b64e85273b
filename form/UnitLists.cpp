#include "form/UnitLists.h"

#include "units/UnitNames.h"

namespace torvex {
namespace {

QStringList Latin(std::initializer_list<const char*> items) {
    QStringList list;
    for (const char* item : items)
        list << QString::fromLatin1(item);
    return list;
}

}  // namespace

QString UnitName(std::string_view name) {
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

UnitLists UnitListsFor(int basis, int mechanism, int accelMode, const DisplayUnits& units) {
    if (mechanism < 0 || mechanism > 4)
        return {};  // no mechanism: empty lists
    const QStringList timeUnit = Latin({"sec"});
    const QString speedName = UnitName(SpeedUnitName(units.speed));
    const QString angleName = UnitName(AngleUnitName(units.angle));
    UnitLists lists;
    if (basis != 0) {
        lists.speed = QStringList{speedName, QStringLiteral("pps")};
        lists.accel = accelMode == 0 ? Latin({"rad/s^2", "kpps^2"}) : timeUnit;
        lists.distance = QStringList{angleName, QStringLiteral("pulse")};
    } else if (mechanism == 4) {
        lists.speed = QStringList{speedName};
        lists.accel = accelMode == 0 ? Latin({"rad/s^2"}) : timeUnit;
        lists.distance = QStringList{angleName};
    } else {
        lists.speed = Latin({"mm/s"});
        lists.accel = accelMode == 0 ? Latin({"mm/s^2", "G"}) : timeUnit;
        lists.distance = Latin({"mm"});
    }
    return lists;
}

}  // namespace torvex
