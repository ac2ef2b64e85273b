/*
 * Turns the fixed unit names picked by the units code into Qt string lists for the form, with one
 * shared conversion for both ways of choosing a set.
 */
#include "form/UnitLists.h"

namespace torvex {

namespace {

UnitLists ShownAs(const UnitListItems& items) {
    return {UnitNames(items.speed), UnitNames(items.accel), UnitNames(items.distance)};
}

}  // namespace

QString UnitName(std::string_view name) {
    // The length is passed because a string_view need not end in a null.
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

QStringList UnitNames(const std::vector<std::string_view>& names) {
    QStringList list;
    for (const std::string_view name : names)
        list << UnitName(name);
    return list;
}

UnitLists UnitListsFor(int basis, std::optional<Mechanism> mechanism, int accelMode,
                       const DisplayUnits& units) {
    return ShownAs(UnitListItemsFor(basis, mechanism, accelMode, units));
}

UnitLists UnitListsOf(UnitListSet set, const DisplayUnits& units) {
    return ShownAs(UnitListItemsOf(set, units));
}

}  // namespace torvex
