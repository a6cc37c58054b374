/*
 * Looks up a gas species in a binary record file and evaluates its heat capacity, enthalpy and
 * entropy polynomials. JanafProcedure checks the call, JanafLookup reads the whole file into a
 * string, JanafSearch walks the records and JanafEvaluate decodes the one that matches. The
 * outcome travels back as text, where empty means success.
 */
#include "properties/refrigerants_brines/janaf.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

#include "core/file_names.h"
#include "core/types.h"

namespace zol {

namespace {

constexpr double R = 8.314;  // kJ/kmol-K
constexpr double NotComputed = -999;
// A record is a length byte, 20 name bytes, two 8-byte limits and two sets of seven doubles: 1 +
// 20 = 21, 29, 37, then 37 + 56 = 93, and 93 + 56 = 149, which is JanafRecordSize.
constexpr std::size_t NameCapacity = 20;
constexpr std::size_t LowTAt = 21;
constexpr std::size_t HighTAt = 29;
constexpr std::size_t HighSetAt = 37;  // a1..a7 for 1000 K and above
constexpr std::size_t LowSetAt = 93;   // a1..a7 below 1000 K

const char* const Unreadable = "JANAF.DLP was not found or unreadable. ";
const char* const ReadError = "Error while reading JANAF.DAT";

std::uint64_t LittleEndian(const std::string& bytes, std::size_t pos, int width) {
  std::uint64_t value = 0;
  for (int i = width - 1; i >= 0; --i) {
    // The cast stops a byte of 128 or more from being sign-extended over the higher bits. Bytes 10
    // 02 (hex) give 0x0210 = 528.
    value = value << 8 | static_cast<std::uint8_t>(bytes[pos + i]);
  }
  return value;
}

double DoubleAt(const std::string& bytes, std::size_t pos) {
  const std::uint64_t bits = LittleEndian(bytes, pos, 8);
  double value = 0;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

// A limit as the range message writes it: no decimals, at least 4 wide.
std::string LimitText(double T) {
  char text[400];
  std::snprintf(text, sizeof text, "%4.0f", T);
  return text;
}

// The range test and the polynomials of the record at pos.
std::string JanafEvaluate(const std::string& file, std::size_t pos, const std::string& name,
                          double& cp, double& h, double& s, double T) {
  const double low = DoubleAt(file, pos + LowTAt);
  const double high = DoubleAt(file, pos + HighTAt);
  // Written as a negated test so that a NaN temperature or limit is refused too.
  if (!(T >= low && T <= high)) {
    return "The data for " + name + " are valid for temperatures between " + LimitText(low) +
           " and " + LimitText(high) + " K";
  }
  const std::size_t set = pos + (T >= 1000 ? HighSetAt : LowSetAt);
  double a[7];
  for (int k = 0; k < 7; ++k) a[k] = DoubleAt(file, set + 8 * k);
  // The sums are cp/R, h/(RT) and s/R until the final scaling. For k = 2 the term a[2] T^2 enters
  // cp whole, h divided by 3 and s divided by 2.
  cp = a[0];
  h = a[0];
  s = a[0] * std::log(T);
  double power = 1;  // T^k
  for (int k = 1; k <= 4; ++k) {
    power *= T;
    cp += a[k] * power;
    h += a[k] * power / (k + 1);
    s += a[k] * power / k;
  }
  h += a[5] / T;
  s += a[6];
  cp *= R;
  h *= R * T;
  s *= R;
  return {};
}

}  // namespace

std::string JanafSearch(const std::string& file, const std::string& species, double& cp, double& h,
                        double& s, double T) {
  if (file.size() < 4) return Unreadable;
  const std::size_t end = file.size() - 4;  // the offset's place
  const std::uint64_t offset = LittleEndian(file, end, 4);
  // At least one whole record must fit before the trailing offset. The 4-byte offset is held in 64
  // bits, so the sum cannot wrap.
  if (offset + JanafRecordSize > end) return Unreadable;
  const std::string name = UpperCase(species);
  // Only whole records before the offset are read, so a damaged file ends
  // the search rather than running past its end.
  std::size_t pos = offset;
  for (; pos + JanafRecordSize <= end; pos += JanafRecordSize) {
    const std::size_t length = static_cast<std::uint8_t>(file[pos]);
    if (length > NameCapacity) return ReadError;
    if (file.compare(pos + 1, length, name) == 0 && length == name.size()) {
      return JanafEvaluate(file, pos, name, cp, h, s, T);
    }
  }
  // Records must end exactly at the offset's place; leftover bytes mean a damaged file, not an
  // absent species.
  if (pos != end) return ReadError;
  return name + " was not found in the database.";
}

std::string JanafLookup(const std::string& species, double& cp, double& h, double& s, double T) {
  // By its bare name: in the current folder, which the caller sets.
  if (!FileExistsAnyCase("JANAF.DLP")) return Unreadable;
  std::ifstream in(ResolveFilePath("JANAF.DLP"), std::ios::binary);
  const std::string file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // A failed open sets no bad bit but leaves the string empty, which JanafSearch reports as
  // unreadable.
  if (in.bad()) return Unreadable;
  return JanafSearch(file, species, cp, h, s, T);
}

void JanafProcedure(std::string& buffer, int mode, ExtValueNode* inputs, ExtValueNode* outputs) {
  if (mode == -1) {
    buffer = "CALL JANAF('Substance',T:CP,H,S)";
    return;
  }
  if (CountListNodes(inputs) != 1) {
    buffer = "Wrong number of inputs for JANAF.";
    return;
  }
  if (CountListNodes(outputs) != 3) {
    buffer = "Wrong number of outputs for JANAF.";
    return;
  }
  // The buffer carries the name in and the error text out, so the name is copied before clearing.
  const std::string species = buffer.substr(0, 255);
  buffer.clear();
  double cp = NotComputed;
  double h = NotComputed;
  double s = NotComputed;
  buffer = JanafLookup(species, cp, h, s, inputs->Value);
  outputs->Value = cp;
  outputs->Next->Value = h;
  outputs->Next->Next->Value = s;
}

}  // namespace zol
