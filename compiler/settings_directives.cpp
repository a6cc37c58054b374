// Until these directives are built, a line that uses one stops the set-up:
// a model that relies on it is never solved with the line silently ignored.
#include "compiler/settings_directives.h"

#include "core/error_state.h"
#include "core/message_ids.h"

namespace zol {

namespace {

void NotAvailableYet(const std::string& keyword) { SetError(ErrDirectiveNotAvailableYet, keyword); }

}  // namespace

void CheckUnitsDirective(const std::string&) { NotAvailableYet("$CHECKUNITS"); }
void AutoSetUnitsDirective(const std::string&) { NotAvailableYet("$AUTOSETUNITS"); }
void StopCriteriaDirective(const std::string&) { NotAvailableYet("$STOPCRIT"); }
void UnitSystemDirective(const std::string&) { NotAvailableYet("$UNITS"); }
void PrivateDirective(const std::string&) { NotAvailableYet("$PRIVATE"); }
void MaxCallsDirective(const std::string&) { NotAvailableYet("$MAXCALLS"); }
void TraceDirective(const std::string&) { NotAvailableYet("$TRACE"); }
void TabStopsDirective(const std::string& dirText) {
  NotAvailableYet(dirText.starts_with("TABWIDTH") ? "$TABWIDTH" : "$TABSTOPS");
}
void IntegralAutoStepDirective(const std::string&) { NotAvailableYet("$INTEGRALAUTOSTEP"); }
void OpenLookupDirective(const std::string&) { NotAvailableYet("$OPENLOOK"); }
void ArrayDirective(const std::string&) { NotAvailableYet("$ARRAY"); }
void ComplexDirective(const std::string&) { NotAvailableYet("$COMPLEX"); }
void RealDirective(const std::string&) { NotAvailableYet("$REAL"); }
void SumRowDirective(const std::string&) { NotAvailableYet("$SUMROW"); }
void RequiredOutputsDirective(const std::string&) { NotAvailableYet("$REQUIREDOUT"); }

}  // namespace zol
