// Services the solve step calls whose own work is not in the program yet.
// Each keeps its final name and signature and does the least that keeps the
// solve step right; the work that builds the service replaces it here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/model.h"

namespace zol {

// Numbers the integral terms of CurrentBlock and fills its integral records;
// answers the number of terms, count receives the integration variables.
std::int32_t CountIntegrals(std::int32_t& count);

// Minimisation and maximisation: accepts the problem (false ends the solve
// step) and runs it.
bool SetUpMinMax();
void RunMinMax();

// The post-solve directives: $EXPORT, $COPYTOLOOKUP, $SAVELOOKUP and $SAVETABLE.
extern std::vector<std::string> ExportDirectiveList;
extern std::vector<std::string> CopyToLookupList;
void ExportDirective();
void CopyToLookupDirective();
void SaveTableDirective();

// Builds or refreshes the Arrays tables after a solve.
void FillArraysTables(bool showSolution);

}  // namespace zol
