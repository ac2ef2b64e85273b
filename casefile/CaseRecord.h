#pragma once

#include <span>
#include <string>
#include <string_view>

#include "base/Expected.h"
#include "casefile/CaseFileError.h"
#include "casefile/CaseFileLayout.h"
#include "engine/InputReadyMask.h"
#include "engine/SizingCase.h"
#include "units/DisplayUnits.h"

namespace torvex {

// Everything a case file holds: the inputs, the readiness mask and the display units.
struct CaseRecord {
    SizingCase form;
    unsigned inputReadyMask = INPUT_READY_INITIAL;
    DisplayUnits units;
};

// The fifty field texts of a record, as the writer stores them: selections and integers as
// decimal numbers ("-1" for no selection), input texts unchanged.
CaseTexts CaptureCaseTexts(const CaseRecord& record);

// Applies field `field` as read from a file: a selection or integer by CaseFieldIndex (a negative
// selection becomes -1, no selection; whether an index fits its list is the form's matter), an
// input text as its characters; a display unit sets the current and the previous unit. A display
// unit that names no unit is refused (the record is left as it was). Fields past 49 change nothing.
Expected<void, CaseFileError> ApplyCaseField(int field, std::string_view text, CaseRecord& record);

// Applies the fields a file holds, in order, to a copy of `start`; fields the file does not
// hold keep their values. On an error nothing is applied.
Expected<CaseRecord, CaseFileError> ApplyCaseFields(std::span<const std::string> fields,
                                                    CaseRecord start);

}  // namespace torvex
