/*
 * Answers, for each input of a sizing case, what it currently means, which unit it shows and which
 * key names it. All of it comes from the table kCaseInputs, whose index is the field number. An
 * input holds a row of meanings: the mechanism's family or a reducer's kind picks the column, and
 * the quantity found there leads to the unit text. The key lookups need no case and scan the
 * columns instead. Nothing here keeps state between calls.
 */
#include "engine/CaseInputs.h"

#include <algorithm>

#include "units/UnitNames.h"

namespace torvex {

namespace {

// The item chosen in one of the unit lists the form shows for `form` and `mechanism`, "" when
// there is none.
std::string ChosenUnit(const SizingCase& form, std::optional<Mechanism> mechanism,
                       const DisplayUnits& units,
                       std::vector<std::string_view> UnitListItems::*list, int selection) {
    // The pointer to member picks the list, so speed, acceleration and travel share this one
    // lookup.
    const std::vector<std::string_view> items =
        UnitListItemsFor(form.motionBasis, mechanism, form.accelMode, units).*list;
    // With two items, selections 0 and 1 are valid; -1 and 2 both give an empty text.
    if (selection < 0 || static_cast<std::size_t>(selection) >= items.size()) {
        return {};
    }
    return std::string(items[static_cast<std::size_t>(selection)]);
}

}  // namespace

// A table row without a text member must have a selection member, since the else branch writes
// through it unchecked.
SizingCase::SizingCase() {
    for (const CaseInput& input : kCaseInputs) {
        if (input.text) {
            this->*input.text = std::string(input.defaultText);
        } else {
            this->*input.selection = input.defaultSelection;
        }
    }
}

// With no mechanism shown, an input decided by the family reads as it does for a belt. An input
// that nothing decides has its meaning in column 0.
std::size_t MeaningColumn(const CaseInput& input, const SizingCase& form,
                          std::optional<Mechanism> mechanism) {
    switch (input.decidedBy) {
        case DecidedBy::Family:
            return ColumnOf(mechanism ? FamilyOf(*mechanism) : MechanismFamily::Belt);
        case DecidedBy::Reducer1Kind:
            return ReducerKindColumn(form.red1Type);
        case DecidedBy::Reducer2Kind:
            return ReducerKindColumn(form.red2Type);
        case DecidedBy::Nothing:
            break;
    }
    return 0;
}

// The field must be a valid index of kCaseInputs; unlike KeyOfField, this does not check it.
const InputMeaning& MeaningOf(int field, const SizingCase& form,
                              std::optional<Mechanism> mechanism) {
    const CaseInput& input = kCaseInputs[static_cast<std::size_t>(field)];
    return input.meanings[MeaningColumn(input, form, mechanism)];
}

// Each reducer has its own mass mode; all other inputs follow the mechanism's.
int MassModeOf(const CaseInput& input, const SizingCase& form) {
    switch (input.decidedBy) {
        case DecidedBy::Reducer1Kind:
            return form.red1MassMode;
        case DecidedBy::Reducer2Kind:
            return form.red2MassMode;
        case DecidedBy::Family:
        case DecidedBy::Nothing:
            break;
    }
    return form.mechMassMode;
}

// ReadInBit reduces the stored mode first, and whatever is neither weight nor density counts as an
// inertia.
std::string_view MassModeUnit(int massMode) {
    switch (ReadInBit(massMode)) {
        case kReadAsWeight:
            return "kg";
        case kReadAsDensity:
            return "";
        default:
            return "kgcm^2";
    }
}

// The column is settled first, because one field can be a length for one mechanism and a mass for
// another. Speed, acceleration and travel then take the item chosen in the form's unit list, while
// torque follows the display units.
std::string InputUnitText(const SizingCase& form, std::optional<Mechanism> mechanism,
                          const DisplayUnits& units, int field) {
    const CaseInput& input = kCaseInputs[static_cast<std::size_t>(field)];
    switch (input.meanings[MeaningColumn(input, form, mechanism)].quantity) {
        case Quantity::Mass:
            return "kg";
        case Quantity::Inertia:
            return "kgcm^2";
        case Quantity::MassByMode:
            return std::string(MassModeUnit(MassModeOf(input, form)));
        case Quantity::Length:
            return "mm";
        case Quantity::Percent:
            return "%";
        case Quantity::Force:
            return "N";
        case Quantity::FrictionByMode:
            // A friction coefficient has no unit.
            return form.frictionMode == kFrictionForce ? "N" : "";
        case Quantity::Torque:
            return std::string(TorqueUnitName(units.torque));
        case Quantity::Speed:
            return ChosenUnit(form, mechanism, units, &UnitListItems::speed, form.speedUnit);
        case Quantity::AccelOrTime:
            return ChosenUnit(form, mechanism, units, &UnitListItems::accel, form.accelUnit);
        case Quantity::Travel:
            return ChosenUnit(form, mechanism, units, &UnitListItems::distance, form.distanceUnit);
        case Quantity::PulsesPerTurn:
            return "ppr";
        case Quantity::PulseRate:
            return "pps";
        case Quantity::None:
        case Quantity::RatioTerm:
            break;
    }
    return {};
}

// True when a keyed meaning has a quantity whose unit depends on a mode or unit choice, or when
// two keyed meanings differ in quantity. Length in two columns gives false; Length and Mass give
// true.
bool UnitFollowsChoice(const CaseInput& input) {
    std::optional<Quantity> fixed;
    for (const InputMeaning& meaning : input.meanings) {
        // A column without a key is unused, so its quantity must not count as a difference.
        if (meaning.key.empty()) {
            continue;
        }
        switch (meaning.quantity) {
            case Quantity::MassByMode:
            case Quantity::FrictionByMode:
            case Quantity::Torque:
            case Quantity::Speed:
            case Quantity::AccelOrTime:
            case Quantity::Travel:
                return true;
            default:
                break;
        }
        if (fixed && *fixed != meaning.quantity) {
            return true;
        }
        fixed = meaning.quantity;
    }
    return false;
}

std::optional<int> FieldOfKey(std::string_view key) {
    // Unused columns have empty keys, so an empty key would otherwise match the first input that
    // has one.
    if (key.empty()) {
        return std::nullopt;
    }
    for (std::size_t field = 0; field < kCaseInputs.size(); ++field) {
        if (std::ranges::find(kCaseInputs[field].meanings, key, &InputMeaning::key) !=
            kCaseInputs[field].meanings.end()) {
            return static_cast<int>(field);
        }
    }
    return std::nullopt;
}

// Columns may repeat a key; each is listed once, in column order.
std::vector<std::string_view> KeysOf(const CaseInput& input) {
    std::vector<std::string_view> keys;
    for (const InputMeaning& meaning : input.meanings) {
        if (!meaning.key.empty() && std::ranges::find(keys, meaning.key) == keys.end()) {
            keys.push_back(meaning.key);
        }
    }
    return keys;
}

std::string_view KeyOfField(int field) {
    if (field < 0 || field >= static_cast<int>(kCaseInputs.size())) {
        return {};
    }
    for (const InputMeaning& meaning : kCaseInputs[static_cast<std::size_t>(field)].meanings) {
        if (!meaning.key.empty()) {
            return meaning.key;
        }
    }
    return {};
}

}  // namespace torvex
