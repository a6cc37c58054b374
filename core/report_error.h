// The one way an error with an ErrorState number reaches the user: its text
// (with the table-run prefix) goes to the macro log while a macro runs, or to
// an alert; the Equations window selects the failing text.
#pragma once

#include <cstdint>
#include <string>

namespace zol {

// The line of errors that belong to the Parametric table (table runs).
inline constexpr std::int32_t TableErrorLine = -4;

// Reports error `number` (its sign is ignored) at that place of the
// Equations text (the Equations window shows it); a line of 0 or less has
// no place.  58 shows nothing; 100
// and 900 show the prepared text.  ErrorState is left as it is.
void ReportError(std::int32_t number, std::int32_t selBeg, std::int32_t selEnd,
                 std::int32_t lineNo);

// The number ReportError last reported (900 aside); commands that must
// tell their caller why they failed after the report read it.
extern std::int32_t LastReportedError;
// The text ReportError shows for that number.
std::string ErrorReportText(std::int32_t number);

}  // namespace zol
