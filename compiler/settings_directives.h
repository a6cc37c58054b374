// The directives that change settings of the model or of the routine being
// compiled: unit checking and units, stop criteria, tab stops, routine
// limits, tracing, the integral step, lookup files, the Arrays table, complex
// mode, the sum row and named constants.  The directive parser calls each
// with dirText, the directive in upper case without "$"; errors go to
// ErrorState.
#pragma once

#include <string>
#include <vector>

namespace zol {

// The names "$REAL" declared (upper case), emptied by each "$REAL" line.
extern std::vector<std::string> RealVariableNames;
// A "$MAXCALLS" line was met in this set-up pass (a table run then resets the
// routines' call counts).
extern bool MaxCallsDirectiveUsed;
// At most this many variables are traced; further names are ignored.
inline constexpr int MaxTracedVariables = 255;

void CheckUnitsDirective(const std::string& dirText);
void AutoSetUnitsDirective(const std::string& dirText);
void StopCriteriaDirective(const std::string& dirText);
void UnitSystemDirective(const std::string& dirText);
void PrivateDirective(const std::string& dirText);
void MaxCallsDirective(const std::string& dirText);
void TraceDirective(const std::string& dirText);
// "$TABWIDTH" and "$TABSTOPS".
void TabStopsDirective(const std::string& dirText);
void IntegralAutoStepDirective(const std::string& dirText);
// text: the definition as typed, after the keyword, with the blanks around
// each "=" removed.
void ConstantDirective(const std::string& text);
void OpenLookupDirective(const std::string& dirText);
void ArrayDirective(const std::string& dirText);
void ComplexDirective(const std::string& dirText);
// Called only in complex mode (elsewhere "$REAL" is no directive).
void RealDirective(const std::string& dirText);
void SumRowDirective(const std::string& dirText);
void RequiredOutputsDirective(const std::string& dirText);

}  // namespace zol
