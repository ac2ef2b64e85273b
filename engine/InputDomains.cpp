#include "engine/InputDomains.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

namespace torvex {
namespace {

// The mechanism mass modes as the formulas read them: 1 weight, 2 specific gravity, any other
// selection the inertia itself.
enum MassModeBits : unsigned { kInertia = 1, kWeight = 2, kDensity = 4, kEveryMode = 7 };

unsigned MassModeBit(int mechMassMode) {
    switch (mechMassMode) {
        case 1:
            return kWeight;
        case 2:
            return kDensity;
        default:
            return kInertia;
    }
}

// The reducer kinds: 1 gear, 2 pulley, any other selection none.
enum ReducerKindBits : unsigned { kGear = 1, kPulley = 2, kEitherKind = kGear | kPulley };
constexpr int kReducerWeightMode = 1;

// Which reducer reads a field and when.
struct ReducerUse {
    int reducer = 0;  // 1 or 2; 0 for a field outside the reducers
    unsigned kinds = 0;
    bool weightModeOnly = false;  // read only when the reducer's masses are given by weight
};

using ByFamily = std::array<unsigned, kMechanismFamilyCount>;
using DomainByFamily = std::array<InputDomain, kMechanismFamilyCount>;

// One text input: its domain and the mechanism mass modes that read it, per mechanism family
// (0: that family never reads it), and, for a reducer's field, the reducer and kinds that do.
struct InputRow {
    int field;
    DomainByFamily domain;
    ByFamily massModes;
    ReducerUse reducer;
};

constexpr DomainByFamily Every(InputDomain domain) {
    return {domain, domain, domain};
}
constexpr ByFamily kEveryFamily{kEveryMode, kEveryMode, kEveryMode};

constexpr InputRow Reducer(int reducer, int field, InputDomain domain, unsigned kinds,
                           bool weightModeOnly = false) {
    return {field, Every(domain), kEveryFamily, {reducer, kinds, weightModeOnly}};
}
constexpr InputRow Always(int field, InputDomain domain) {
    return {field, Every(domain), kEveryFamily, {}};
}

using enum InputDomain;

// Every text input of the case, in case-field order.
constexpr std::array<InputRow, 30> kInputRows{{
    Reducer(1, CaseFieldOf("IDC_RED1_IN"), AboveZero, kEitherKind),
    Reducer(1, CaseFieldOf("IDC_RED1_OUT"), AboveZero, kEitherKind),
    Reducer(1, CaseFieldOf("IDC_RED1_IN_MASS"), AtLeastZero, kEitherKind),
    Reducer(1, CaseFieldOf("IDC_RED1_OUT_MASS"), AtLeastZero, kEitherKind),
    Reducer(1, CaseFieldOf("IDC_RED1_IN_PCD"), AboveZero, kGear, true),
    Reducer(1, CaseFieldOf("IDC_RED1_OUT_PCD"), AboveZero, kGear, true),
    Reducer(1, CaseFieldOf("IDC_RED1_BELT_WEIGHT"), AtLeastZero, kPulley),
    Reducer(1, CaseFieldOf("IDC_RED1_EFFICIENCY"), Percentage, kEitherKind),
    Reducer(2, CaseFieldOf("IDC_RED2_IN"), AboveZero, kEitherKind),
    Reducer(2, CaseFieldOf("IDC_RED2_OUT"), AboveZero, kEitherKind),
    Reducer(2, CaseFieldOf("IDC_RED2_IN_MASS"), AtLeastZero, kEitherKind),
    Reducer(2, CaseFieldOf("IDC_RED2_OUT_MASS"), AtLeastZero, kEitherKind),
    Reducer(2, CaseFieldOf("IDC_RED2_IN_PCD"), AboveZero, kGear, true),
    Reducer(2, CaseFieldOf("IDC_RED2_OUT_PCD"), AboveZero, kGear, true),
    Reducer(2, CaseFieldOf("IDC_RED2_BELT_WEIGHT"), AtLeastZero, kPulley),
    Reducer(2, CaseFieldOf("IDC_RED2_EFFICIENCY"), Percentage, kEitherKind),
    // Columns: belt, ball screw, rotary table.
    {CaseFieldOf("IDC_LOAD_WEIGHT"), Every(AtLeastZero), {kEveryMode, kEveryMode, 0}, {}},
    Always(CaseFieldOf("IDC_FRICTION"), AtLeastZero),
    // A belt's weight, a screw's pitch, a table's load inertia.
    {CaseFieldOf("IDC_MECH_FIELD3"), {AtLeastZero, AboveZero, AtLeastZero}, kEveryFamily, {}},
    // The pulleys' or the screw's inertia, weight or specific gravity.
    {CaseFieldOf("IDC_MECH_FIELD4"), Every(AtLeastZero), {kEveryMode, kEveryMode, 0}, {}},
    // The pulley's or the screw's diameter and length.
    {CaseFieldOf("IDC_MECH_FIELD5"), Every(AboveZero), {kEveryMode, kWeight | kDensity, 0}, {}},
    {CaseFieldOf("IDC_MECH_FIELD6"), Every(AboveZero), {kDensity, kDensity, 0}, {}},
    // The screw's efficiency.
    {CaseFieldOf("IDC_MECH_FIELD7"), Every(Percentage), {0, kEveryMode, 0}, {}},
    Always(CaseFieldOf("IDC_EXT_FORCE"), AnyNumber),
    Always(CaseFieldOf("IDC_SPEED"), AboveZero),
    // An acceleration, or an acceleration time.
    Always(CaseFieldOf("IDC_ACCEL"), AboveZero),
    Always(CaseFieldOf("IDC_DECEL_RATIO"), AboveZero),
    Always(CaseFieldOf("IDC_DISTANCE"), AboveZero),
    // The drive settings feed the pulse-train readouts of every case.
    Always(CaseFieldOf("IDC_RESOLUTION"), PositiveWhole),
    Always(CaseFieldOf("IDC_PPS_UNIT"), AboveZero),
}};

static_assert(std::ranges::is_sorted(kInputRows, {}, &InputRow::field));
static_assert(std::ranges::all_of(kInputRows, [](const InputRow& row) {
    return kCaseFields[static_cast<std::size_t>(row.field)].text != nullptr;
}));
static_assert(kInputRows.size() ==
              static_cast<std::size_t>(std::ranges::count_if(kCaseFields, [](const CaseField& f) {
                  return f.text;
              })));

const InputRow* RowOf(int field) {
    const auto row = std::ranges::find(kInputRows, field, &InputRow::field);
    return row == kInputRows.end() ? nullptr : &*row;
}

std::size_t ColumnOfMechanism(std::optional<Mechanism> mechanism) {
    return ColumnOf(mechanism ? FamilyOf(*mechanism) : MechanismFamily::Belt);
}

bool Contains(InputDomain domain, double value) {
    switch (domain) {
        case AnyNumber:
            return true;
        case AtLeastZero:
            return value >= 0;
        case AboveZero:
            return value > 0;
        case Percentage:
            return value > 0 && value <= 100;
        case PositiveWhole:
            return value >= 1 && std::floor(value) == value;
    }
    return false;
}

constexpr std::string_view kBlanks = " \t\n\v\f\r";

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// The finite value of a text that is wholly a decimal number, sign and exponent allowed.
std::optional<double> WholeNumber(std::string_view text) {
    // from_chars takes no plus sign; a second sign after it stays a fault.
    if (text.starts_with('+') && !text.substr(1).starts_with('-')) {
        text.remove_prefix(1);
    }
    double value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc{} || stop != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

unsigned KindBit(int reducerType) {
    switch (reducerType) {
        case 1:
            return kGear;
        case 2:
            return kPulley;
        default:
            return 0;
    }
}

bool ReducerReads(const SizingCase& form, const ReducerUse& use) {
    const bool first = use.reducer == 1;
    const unsigned kind = KindBit(first ? form.red1Type : form.red2Type);
    const int massMode = first ? form.red1MassMode : form.red2MassMode;
    // Reducer 2 is read only behind a reducer 1.
    const bool reached = first || KindBit(form.red1Type) != 0;
    return reached && (kind & use.kinds) != 0 &&
           (!use.weightModeOnly || massMode == kReducerWeightMode);
}

}  // namespace

std::optional<InputFault> TextFault(std::string_view text, InputDomain domain) {
    const std::string_view number = Trimmed(text);
    if (number.empty()) {
        return Contains(domain, 0) ? std::nullopt : std::optional(InputFault::Empty);
    }
    const std::optional<double> value = WholeNumber(number);
    if (!value) {
        return InputFault::NotANumber;
    }
    return Contains(domain, *value) ? std::nullopt : std::optional(InputFault::OutOfDomain);
}

std::optional<InputDomain> DomainOf(int field, std::optional<Mechanism> mechanism) {
    const InputRow* row = RowOf(field);
    if (!row) {
        return std::nullopt;
    }
    return row->domain[ColumnOfMechanism(mechanism)];
}

bool InputUsed(const SizingCase& form, std::optional<Mechanism> mechanism, int field) {
    const InputRow* row = RowOf(field);
    if (!row) {
        return false;
    }
    if (row->reducer.reducer != 0 && !ReducerReads(form, row->reducer)) {
        return false;
    }
    return (row->massModes[ColumnOfMechanism(mechanism)] & MassModeBit(form.mechMassMode)) != 0;
}

std::optional<InputProblem> InputProblemOf(const SizingCase& form,
                                           std::optional<Mechanism> mechanism, int field) {
    const std::optional<InputDomain> domain = DomainOf(field, mechanism);
    if (!domain) {
        return std::nullopt;
    }
    const std::string& text = form.*kCaseFields[static_cast<std::size_t>(field)].text;
    const std::optional<InputFault> fault = TextFault(text, *domain);
    if (!fault) {
        return std::nullopt;
    }
    return InputProblem{field, *fault, *domain};
}

std::vector<InputProblem> InputProblems(const SizingCase& form,
                                        std::optional<Mechanism> mechanism) {
    std::vector<InputProblem> problems;
    for (const InputRow& row : kInputRows) {
        if (!InputUsed(form, mechanism, row.field)) {
            continue;
        }
        if (std::optional<InputProblem> problem = InputProblemOf(form, mechanism, row.field)) {
            problems.push_back(*problem);
        }
    }
    return problems;
}

std::vector<InputProblem> InputProblems(const SizingCase& form) {
    return InputProblems(form, MechanismOfIndex(form.mechanism));
}

}  // namespace torvex
