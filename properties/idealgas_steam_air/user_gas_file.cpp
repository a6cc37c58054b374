#include "properties/idealgas_steam_air/user_gas_file.h"

#include <cmath>
#include <string>

#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/number_text.h"

namespace zol {

namespace {

// The values of a file, one a line, counted as the error message counts
// them: the name line is 1 and every value or pair line adds 1 (empty lines
// that were skipped do not count).
class UserGasValueReader {
 public:
  explicit UserGasValueReader(std::istream& in) : in_(in) {}

  // Takes the first line that does not start with "//" as the name line.
  void ReadNameLine() {
    std::string line;
    while (std::getline(in_, line) && line.rfind("//", 0) == 0) {
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    nameLine_ = line;
    line_ = 1;
  }

  // The next value and the rest of its line; 0 at the end of the file.
  bool ReadUserGasValue(Extended& value) {
    ++line_;
    if (!ReadNumber(value)) return Fail();
    SkipRestOfLine();
    return true;
  }

  // Two values and the rest of their line, which must not end the file.
  bool ReadPair(Extended& a, Extended& b) {
    ++line_;
    if (!ReadNumber(a) || !ReadNumber(b)) return Fail();
    SkipRestOfLine();
    if (in_.peek() == std::istream::traits_type::eof()) return Fail();
    return true;
  }

  // A number anywhere after blanks and line ends, neither counted nor
  // checked: 0 when there is none.
  Extended ReadFreeNumber() {
    Extended value = 0;
    if (!ReadNumber(value)) value = 0;
    return value;
  }

  // Reports error 336 at the current line.
  bool Fail() {
    SetError(ErrReadingLine, nameLine_, std::to_string(line_));
    return false;
  }

 private:
  static bool EndsNumber(int c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

  // Skips blanks, control characters and line ends, then reads the number
  // up to the next blank, tab or line end.  False when that text is not a
  // number; value 0 at the end of the file.
  bool ReadNumber(Extended& value) {
    value = 0;
    int c = in_.peek();
    while (c != std::istream::traits_type::eof() && c <= ' ' && c >= 0) {
      in_.get();
      c = in_.peek();
    }
    if (c == std::istream::traits_type::eof()) return true;
    std::string text;
    while (c != std::istream::traits_type::eof() && !EndsNumber(c)) {
      text += static_cast<char>(in_.get());
      c = in_.peek();
    }
    return ScanDecimalNumber(text, value) == 0;
  }

  void SkipRestOfLine() {
    std::string rest;
    std::getline(in_, rest);
  }

  std::istream& in_;
  std::string nameLine_;
  int line_ = 0;
};

// A correlation form is one of the numbers the correlations know.
bool IsViscosityForm(Extended form) { return form >= 0 && form <= 5 && form == std::floor(form); }
bool IsConductivityForm(Extended form) { return form == 0 || form == 1 || form == 3; }

}  // namespace

bool ReadUserGasText(std::istream& in, UserGasRecord& rec) {
  UserGasValueReader reader(in);
  UserGasBlock& g = rec.Gas;
  IdealGasCoefficientRec& c = rec.Coefficients;
  reader.ReadNameLine();
  // A molar mass of 0 would divide every value on a mass basis; a theta of
  // 0 every power of T/theta.
  if (!reader.ReadUserGasValue(g.UserMolarMass)) return false;
  if (g.UserMolarMass <= 0) return reader.Fail();
  if (!reader.ReadUserGasValue(g.CpScale)) return false;
  if (g.CpScale == 0) return reader.Fail();
  if (!reader.ReadUserGasValue(g.UserTmin) || !reader.ReadUserGasValue(g.UserTmax)) return false;
  for (int i = 0; i < UserCpTerms; ++i) {
    if (!reader.ReadPair(g.CpCoef[i], g.CpExp[i])) return false;
    // The hyperbolic C term divides by D and takes the logarithm of
    // sinh(D/T): a D not above 0 makes h or s NaN.
    if (i == 2 && g.CpScale < 0 && g.CpCoef[1] != 0 && g.CpCoef[2] <= 0) return reader.Fail();
  }
  // The entropy takes the logarithms of Tref and of P/Pref.
  if (!reader.ReadUserGasValue(g.UserTref)) return false;
  if (g.UserTref <= 0) return reader.Fail();
  if (!reader.ReadUserGasValue(g.UserPref)) return false;
  if (g.UserPref <= 0) return reader.Fail();
  if (!reader.ReadUserGasValue(g.UserHref) || !reader.ReadUserGasValue(g.UserSref)) return false;
  Extended form = 0;
  if (!reader.ReadUserGasValue(form)) return false;
  if (!IsViscosityForm(form)) return reader.Fail();
  c.ViscForm = static_cast<std::int32_t>(form);
  if (!reader.ReadUserGasValue(form)) return false;
  if (!IsConductivityForm(form)) return reader.Fail();
  c.CondForm = static_cast<std::int32_t>(form);
  if (!reader.ReadUserGasValue(c.ViscTmin) || !reader.ReadUserGasValue(c.ViscTmax)) return false;
  for (Extended& a : c.ViscCoef) {
    if (!reader.ReadUserGasValue(a)) return false;
  }
  if (!reader.ReadUserGasValue(c.CondTmin) || !reader.ReadUserGasValue(c.CondTmax)) return false;
  c.CondCoef[6] = 0;
  for (int i = 0; i < 6; ++i) {
    if (!reader.ReadUserGasValue(c.CondCoef[i])) return false;
  }
  c.Tcrit = c.Pcrit = c.vcrit = 0;
  c.AcentricFactorValue = -1;
  c.Ttriple = 0;  // not known: T_triple reports it
  const Extended Tcrit = reader.ReadFreeNumber();
  if (Tcrit > 0) {
    c.Tcrit = Tcrit;
    c.Pcrit = reader.ReadFreeNumber();
    c.vcrit = reader.ReadFreeNumber();
    c.AcentricFactorValue = reader.ReadFreeNumber();
  }
  return true;
}

}  // namespace zol
