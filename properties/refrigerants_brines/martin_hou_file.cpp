#include "properties/refrigerants_brines/martin_hou_file.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>

#include "core/error_state.h"
#include "core/file_names.h"
#include "core/global_reset.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/substance_table.h"

namespace zol {

namespace {

// A layout marker within this of 400 selects the blend layout.
constexpr double BlendLayoutMarker = 400;
constexpr double MarkerTolerance = 0.001;
constexpr int OlderBodyValues = 45;
constexpr int TransportValues = 13;
constexpr int FirstViscosityField = 66;
constexpr int FirstConductivityField = 82;
constexpr int FirstLatentField = 55;
// Fields 55 to 65: beyond them lie the transport fields.
constexpr int MaxLatentValues = 11;

// The user records live in their substance's table entry; the cache slot
// only points there, so a reset must empty it.
void ForgetUserRecords() {
  for (std::int32_t n = BuiltinSubstanceCount + 1; n <= MHCacheSize; ++n) {
    MHCoefficientCache[n] = nullptr;
  }
}
ZOL_RESET_HOOK(ForgetUserRecords)

bool IsBlank(int c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f'; }

// Reads numbers the way a text file of values is read: blanks and line
// breaks before a number are skipped, the number ends at a blank, and the
// rest of its line is dropped after the line's last number.
class ValueReader {
 public:
  ValueReader(std::istream& in, const std::string& nameLine) : in_(in), nameLine_(nameLine) {}

  // The next value line's number into field; valuesLeft after it, so that
  // a file may end only after its last value.
  bool Line(double& value, int valuesLeft) {
    ++counter_;
    return Number(value) && EndOfLine(valuesLeft);
  }

  // A pair line: two numbers.
  bool PairLine(double& first, double& second, int valuesLeft) {
    ++counter_;
    return Number(first) && Number(second) && EndOfLine(valuesLeft);
  }

  // The count line, not counted.
  bool CountLine(int& count) {
    double value = 0;
    if (!Number(value) || value != std::trunc(value) || std::fabs(value) > 1E6) return Fail();
    count = static_cast<int>(value);
    SkipRestOfLine();
    return true;
  }

  bool Fail() {
    SetError(ErrReadingLine, nameLine_, std::to_string(counter_));
    return false;
  }

 private:
  bool Number(double& value) {
    int c = in_.peek();
    while (c != std::char_traits<char>::eof() && IsBlank(c)) {
      in_.get();
      c = in_.peek();
    }
    std::string token;
    while (c != std::char_traits<char>::eof() && !IsBlank(c) && token.size() < 64) {
      token.push_back(static_cast<char>(in_.get()));
      c = in_.peek();
    }
    // Decimal reals only: no hexadecimal, no "inf" or "nan".
    if (token.empty() || token.find_first_not_of("0123456789+-.eE") != std::string::npos) {
      return Fail();
    }
    char* end = nullptr;
    value = std::strtod(token.c_str(), &end);
    if (end != token.c_str() + token.size() || !std::isfinite(value)) return Fail();
    return true;
  }

  void SkipRestOfLine() {
    std::string rest;
    std::getline(in_, rest);
  }

  bool EndOfLine(int valuesLeft) {
    SkipRestOfLine();
    if (valuesLeft > 0 && in_.peek() == std::char_traits<char>::eof()) return Fail();
    return true;
  }

  std::istream& in_;
  const std::string& nameLine_;
  int counter_ = 1;  // the name line
};

bool ReadFields(ValueReader& reader, MartinHouCoefficients& record, int first, int count,
                int valuesAfter) {
  for (int k = 0; k < count; ++k) {
    if (!reader.Line(record.Field[first + k], count - 1 - k + valuesAfter)) return false;
  }
  return true;
}

bool ReadOlderBody(ValueReader& reader, MartinHouCoefficients& record, int valuesAfter) {
  if (!ReadFields(reader, record, LiqDensA, OlderBodyValues, valuesAfter)) return false;
  // A blend needs the dew line and latent heat that only the newer layout
  // holds.
  if (record.Field[BlendFlag] > MarkerTolerance) return reader.Fail();
  return true;
}

bool ReadNewerBody(ValueReader& reader, MartinHouCoefficients& record, int valuesAfter) {
  constexpr int DensityValues = 7, PairLines = 6, EquationValues = 31;
  if (!ReadFields(reader, record, LiqDensA, DensityValues, 1)) return false;
  for (int k = 0; k < PairLines; ++k) {
    if (!reader.PairLine(record.Field[VapPresA + k], record.Field[DewPresA + k], 1)) return false;
  }
  if (!ReadFields(reader, record, GasConstR, EquationValues, 1)) return false;
  int count = 0;
  if (!reader.CountLine(count)) return false;
  if (count < 0 || count > MaxLatentValues) return reader.Fail();
  if (!ReadFields(reader, record, FirstLatentField, count, valuesAfter)) return false;
  record.Field[BlendFlag] = 1;
  record.Field[46] = 0;
  record.Field[47] = 0;
  return true;
}

std::string ReadNameLine(std::istream& in) {
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("//", 0) != 0) break;
  }
  while (!line.empty() && IsBlank(static_cast<unsigned char>(line.back()))) line.pop_back();
  return line;
}

}  // namespace

bool ReadMHEText(std::istream& in, const std::string& nameLine, MartinHouCoefficients& record,
                 MHEFileFacts& facts) {
  ValueReader reader(in, nameLine);
  constexpr int Transport = 2 * TransportValues;
  double molarMass = 0, marker = 0;
  if (!reader.Line(molarMass, 1) || !reader.Line(marker, 1)) return false;
  facts.MolarMass = molarMass;
  facts.IsZeotropic = std::fabs(marker - BlendLayoutMarker) < MarkerTolerance;
  const bool body = facts.IsZeotropic ? ReadNewerBody(reader, record, Transport)
                                      : ReadOlderBody(reader, record, Transport);
  if (!body) return false;
  record.Field[MolarMassField] = molarMass;
  if (!ReadFields(reader, record, FirstViscosityField, TransportValues, TransportValues)) {
    return false;
  }
  if (!ReadFields(reader, record, FirstConductivityField, TransportValues, 0)) return false;
  record.Complete = true;
  return true;
}

void ReadMHEFile(const std::string& path, std::int32_t substanceNo, Extended& molarMass,
                 bool& isZeotropic) {
  SubstanceRec& entry = SubstanceTable[substanceNo];
  if (entry.MartinHouData) {
    auto* record = static_cast<MartinHouCoefficients*>(entry.MartinHouData.get());
    MHCoefficientCache[substanceNo] = record;
    molarMass = record->Field[MolarMassField];
    // The blend test of the record, so that a later object agrees with the
    // first: an older-layout flag up to 0.001 is no blend.
    isZeotropic = record->Field[BlendFlag] > MarkerTolerance;
    return;
  }
  MHCoefficientCache[substanceNo] = nullptr;
  errno = 0;
  std::ifstream in(ResolveFilePath(path), std::ios::binary);
  if (!in) {
    SetError(ErrFileReadIO, std::to_string(errno != 0 ? errno : EIO).substr(0, 120),
             path.substr(0, 120));
    ErrorMessageText = GetMessageText(ErrFileReadIO).substr(0, 255);
    return;
  }
  const std::string nameLine = ReadNameLine(in);
  auto record = std::make_shared<MartinHouCoefficients>();
  MHEFileFacts facts;
  const bool read = ReadMHEText(in, nameLine, *record, facts);
  molarMass = facts.MolarMass;
  isZeotropic = facts.IsZeotropic;
  if (!read) return;
  MHCoefficientCache[substanceNo] = record.get();
  entry.MartinHouData = std::move(record);
}

}  // namespace zol
