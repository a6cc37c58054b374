// A stand-in for the outside refrigerant library, built as a shared object
// that exports REFP32 (unless FAKE_REFP32_WITHOUT_ENTRY is defined).  Each
// call appends a line to REFP32.LOG in the folder that the fluid string
// starts with: the fluid string, the status, the input count and the inputs.
// Output position p returns p + 0.25, position 11 returns 0.4; for the
// internal code 19.01 position n + 1 returns 50 at the first such call of a
// load and 60 at the second.
#include <cstdint>
#include <cstdio>
#include <string>

namespace {

int components = 0;  // from the set-up call
[[maybe_unused]] int molarMassCalls = 0;

}  // namespace

#ifndef FAKE_REFP32_WITHOUT_ENTRY
extern "C" __attribute__((visibility("default"))) void REFP32(
    char* fluids, std::int32_t length, std::int32_t* status, std::int32_t* inputCount,
    double* inputs, std::int32_t* outputCount, double* outputs) {
  const std::string fluid(fluids, static_cast<std::size_t>(length));
  const std::string folder = fluid.substr(0, fluid.find("FLUIDS/"));
  if (FILE* log = std::fopen((folder + "REFP32.LOG").c_str(), "a")) {
    std::fprintf(log, "%s status %d count %d:", fluid.c_str(), *status, *inputCount);
    for (int k = 0; k < *inputCount; ++k) std::fprintf(log, " %.10g", inputs[k]);
    std::fprintf(log, "\n");
    std::fclose(log);
  }
  if (*status == -1) components = static_cast<int>(inputs[0]);
  for (int p = 1; p <= *outputCount; ++p) outputs[p - 1] = p + 0.25;
  if (*outputCount >= 11) outputs[10] = 0.4;
  if (inputs[0] == 19.01 && components < *outputCount) {
    outputs[components] = ++molarMassCalls == 1 ? 50 : 60;
  }
}
#else
extern "C" __attribute__((visibility("default"))) int SOMETHING_ELSE() { return components; }
#endif
