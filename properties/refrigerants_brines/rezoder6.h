// The external procedure REZODER6: a property calculation for a fluid or a
// mixture of up to five components, passed to the outside refrigerant
// library "REFP32.DLL" (entry REFP32), which is loaded and freed on every
// call.  Called as
// Call REZODER6('fluid1+fluid2+...' or 'mixture',Code,V1,V2 : T,P,rho,...).
#pragma once

#include <cstdint>
#include <string>

namespace zol {

// The library's folder, ending in a separator; kept for the program run once
// found.
extern std::string RefpropFolder;
// Set once the first-use notice has been shown in this program run.
extern bool RefpropNoticeShown;

// The library's entry: fluid string, its length, status, input count,
// inputs, output count, outputs.
using Refp32Entry = void (*)(char* fluids, std::int32_t length, std::int32_t* status,
                             std::int32_t* inputCount, double* inputs, std::int32_t* outputCount,
                             double* outputs);

// The procedure's entry in the array calling convention: text holds the
// string argument; status is 0, or -1 for the calling template.  On return
// status 0 means success with the outputs filled; any other status leaves a
// message in text and the outputs at -999.  inputs holds inputCount values,
// outputs room for outputCount.
void LegacyRefpropCall(std::string& text, std::int32_t& status, std::int32_t& inputCount,
                       double* inputs, std::int32_t& outputCount, double* outputs);

}  // namespace zol
