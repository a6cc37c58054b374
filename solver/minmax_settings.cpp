/*
 * Keeps the settings record of a minimisation or maximisation and converts part of it to and from
 * the block stored in a document. WriteMinMaxBlock and ReadMinMaxBlock must handle the fields in
 * the same order and widths, since nothing in the block marks them. The genetic sizes pass through
 * it as one packed number, so they come back as powers of two. A constant table supplies the
 * captions and macro words by method number.
 */
#include "solver/minmax_settings.h"

#include <cmath>
#include <cstdlib>

#include "core/binary_io.h"
#include "core/global_reset.h"

namespace zol {

MinMaxSettingsRec MinMaxSettings;

// Assigning a fresh record gives every field its declared default, including the call counters and
// the log file name.
void ResetMinMaxSettings() { MinMaxSettings = MinMaxSettingsRec{}; }
ZOL_RESET_HOOK(ResetMinMaxSettings)
ZOL_MODEL_RESET_HOOK(ResetMinMaxSettings)

namespace {

constexpr int MinPopulationPower = 4, MaxPopulationPower = 8;
constexpr int MinGenerationPower = 1, MaxGenerationPower = 8;

// Versions compared in thousandths, as the program numbers them (7.091).
long VersionThousandths(Extended version) { return std::lround(version * 1000); }

}  // namespace

// The defaults 32 and 128 give c = 5 and g = 4, packed as 405. The sign that marks a typed size is
// dropped.
SmallInt PackGeneticSizes(std::int32_t individuals, std::int32_t generations) {
  // 256 individuals keep c = 8, so that they come back as 256.
  int c = MinPopulationPower;
  // Integer halving decides the rounding: 33 goes to 16 and keeps c = 5 (32), while 34 goes to 17
  // and then 8, giving c = 6 (64).
  for (long m = std::labs(individuals); m > 16 && c < MaxPopulationPower; m /= 2) ++c;
  // Generations round up: 100 stops at g = 4, which is 128.
  int g = MinGenerationPower;
  while (g < MaxGenerationPower && 8L * (1L << g) < std::labs(generations)) ++g;
  return static_cast<SmallInt>(c + 100 * g);
}

// 405 gives 128 generations and 32 individuals. Powers out of range are moved to the nearest
// limit, so a packed 1 gives 16 and 16.
void UnpackGeneticSizes(SmallInt packed, std::int32_t& individuals, std::int32_t& generations) {
  int g = packed / 100, c = packed % 100;
  g = g < MinGenerationPower ? MinGenerationPower : g > MaxGenerationPower ? MaxGenerationPower : g;
  c = c < MinPopulationPower ? MinPopulationPower : c > MaxPopulationPower ? MaxPopulationPower : c;
  generations = 8 * (1 << g);
  individuals = 1 << c;
}

std::vector<std::uint8_t> WriteMinMaxBlock() {
  MinMaxSettingsRec& s = MinMaxSettings;
  s.PackedGeneticSizes = PackGeneticSizes(s.Individuals, s.Generations);
  ByteWriter out;
  out.PutByte(s.Maximize);
  out.PutInt16(s.ObjectiveVarNo);
  // Counts above 32767 are stored as negative numbers; the reader's unsigned cast restores them,
  // so 40000 passes through as -25536.
  out.PutInt16(static_cast<std::int16_t>(s.MaxFunctionCalls));
  out.PutExtended(s.RelConvTolerance);
  out.PutInt16(s.NIndependent);
  // All ten slots are written whatever NIndependent is, which keeps the block at its fixed size.
  for (int i = 1; i <= StoredIndependentVars; ++i) out.PutInt16(s.IndependentVarNos[i]);
  out.PutInt16(s.Method);
  out.PutByte(s.StopOnError);
  out.PutByte(s.MutationPosition);
  out.PutInt16(s.PackedGeneticSizes);
  return out.Bytes();
}

void ReadMinMaxBlock(const std::uint8_t* bytes, Extended version) {
  MinMaxSettingsRec& s = MinMaxSettings;
  ByteReader in(bytes, MinMaxBlockSize);
  s.Maximize = in.GetByte();
  s.ObjectiveVarNo = in.GetInt16();
  s.MaxFunctionCalls = static_cast<std::uint16_t>(in.GetInt16());
  s.RelConvTolerance = in.GetExtended();
  s.NIndependent = in.GetInt16();
  for (int i = 1; i <= StoredIndependentVars; ++i) s.IndependentVarNos[i] = in.GetInt16();
  s.Method = in.GetInt16();
  s.StopOnError = in.GetByte();
  s.MutationPosition = in.GetByte();
  s.PackedGeneticSizes = in.GetInt16();

  const long v = VersionThousandths(version);
  // Position 0 means a typed rate, which the block does not hold, so it is replaced as well.
  if (v < 7091 || s.MutationPosition == 0 || s.MutationPosition > 8) s.MutationPosition = 3;
  if (v < 6742) s.StopOnError = 1;
  // A method number outside 1..4 would pick no search: the reset method.
  if (s.Method < GoldenSectionMethod || s.Method > NelderMeadMethod) s.Method = QuadraticMethod;
  if (v < 6780) {
    s.Individuals = 32;
    s.Generations = 128;
  } else {
    UnpackGeneticSizes(s.PackedGeneticSizes, s.Individuals, s.Generations);
  }
}

const std::array<MinMaxMethodName, 4> MinMaxMethodNames{{
    {GoldenSectionMethod, "Golden Section search", "GOLDEN", "Direct search method", "DIRECT"},
    {QuadraticMethod, "Quadratic approximations", "QUADRATIC", "Variable metric method",
     "VARIABLE"},
    {GeneticMethod, "", "", "Genetic method", "GENETIC"},
    {NelderMeadMethod, "", "", "Nelder-Mead simplex method", "NELDER"},
}};

namespace {

// The result points into the constant table, so it stays valid; an unknown number gives nullptr,
// which the callers must test.
const MinMaxMethodName* FindMethod(SmallInt method) {
  for (const MinMaxMethodName& m : MinMaxMethodNames)
    if (m.Method == method) return &m;
  return nullptr;
}

}  // namespace

// Any count other than 1, including 0, selects the several-variable names.
std::string MinMaxMethodCaption(SmallInt method, int nIndependent) {
  const MinMaxMethodName* m = FindMethod(method);
  if (!m) return {};
  return nIndependent == 1 ? m->OneVariableCaption : m->SeveralCaption;
}

std::string MinMaxMethodWord(SmallInt method, int nIndependent) {
  const MinMaxMethodName* m = FindMethod(method);
  if (!m) return {};
  return nIndependent == 1 ? m->OneVariableWord : m->SeveralWord;
}

}  // namespace zol
