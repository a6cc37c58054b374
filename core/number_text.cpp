#include "core/number_text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "core/charsets.h"
#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/settings.h"
#include "core/string_pool.h"
#include "core/text_helpers.h"
#include "core/whole_number.h"

namespace zol {

std::int32_t AutoDigits = 4;
DecForm MessageDecForm{Auto, 4};
DecForm PropertyMessageFormat{FloatDecimal, 5};

static void ResetAutoDigits() {
  AutoDigits = 4;
  MessageDecForm = {Auto, 4};
  PropertyMessageFormat = {FloatDecimal, 5};
}
ZOL_RESET_HOOK(ResetAutoDigits)

namespace {

// Values this close to 0 show as 0 (LocalUnsetValue itself stays apart).
constexpr Extended SmallestShown = 9.99999E-997L;
// Decimals asked beyond this give no further meaning to an 80-bit value.
constexpr int MaxDecimals = 100;

int ClampDecimals(int decimals) { return std::clamp(decimals, 0, MaxDecimals); }

// printf into a string; long enough for any 80-bit value in fixed notation.
std::string Printf(const char* format, int decimals, Extended value) {
  char small[128];
  int n = std::snprintf(small, sizeof small, format, decimals, value);
  if (n >= 0 && static_cast<std::size_t>(n) < sizeof small) return std::string(small, n);
  std::string text(static_cast<std::size_t>(n) + 1, '\0');
  std::snprintf(text.data(), text.size(), format, decimals, value);
  text.resize(n);
  return text;
}

// True when value * 10^decimals lies exactly halfway between two integers.
// With value = m * 2^e (m odd) that happens only when e = -(decimals + 1),
// and, for negative decimals, when 5^-decimals divides m.
bool IsExactHalf(Extended value, int decimals) {
  if (value == 0 || !std::isfinite(value)) return false;
  int exponent = 0;
  Extended fraction = std::frexp(std::fabs(value), &exponent);
  auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
  exponent -= 64;
  const int trailingZeros = std::countr_zero(mantissa);
  mantissa >>= trailingZeros;
  exponent += trailingZeros;
  if (exponent != -(decimals + 1)) return false;
  for (int k = decimals; k < 0; ++k) {
    if (mantissa % 5 != 0) return false;
    mantissa /= 5;
  }
  return true;
}

// printf rounds an exact half to even; shown numbers round it away from 0
// (12345 with three decimals is 1.235E+04): one step away from 0 settles it.
Extended AwayFromZeroOnHalf(Extended value, int decimals) {
  if (!IsExactHalf(value, decimals)) return value;
  return std::nextafter(value, value > 0 ? InfinityValue : -InfinityValue);
}

// 10^0 to 10^19, all that 64 bits hold.
constexpr auto WholePowersOfTen = [] {
  std::array<std::uint64_t, 20> powers{};
  powers[0] = 1;
  for (std::size_t k = 1; k < powers.size(); ++k) powers[k] = powers[k - 1] * 10;
  return powers;
}();

// What printf's "%.*Lf" writes, worked out in integers: the exact binary
// value times 10^decimals, rounded half to even as the C library rounds.  The
// library's long-double formatting costs far more.  False when the scaled
// value leaves 64 bits or the value is below 2^-63; the library then writes it.
bool IntegerFixedText(Extended value, int decimals, std::string& text) {
  if (decimals < 0 || decimals >= static_cast<int>(WholePowersOfTen.size()) ||
      !std::isfinite(value) || value == 0)
    return false;
  int exponent = 0;
  const Extended fraction = std::frexp(std::fabs(value), &exponent);
  // |value| = mantissa / 2^shift, the mantissa's 64 bits all of the value's.
  const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
  const int shift = 64 - exponent;
  if (shift <= 0 || shift >= 128) return false;
  using Wide = unsigned __int128;
  const Wide scaled =
      static_cast<Wide>(mantissa) * WholePowersOfTen[static_cast<std::size_t>(decimals)];
  Wide whole = scaled >> shift;
  const Wide rest = scaled - (whole << shift);
  const Wide half = static_cast<Wide>(1) << (shift - 1);
  if (rest > half || (rest == half && (whole & 1) != 0)) ++whole;
  if (whole > std::numeric_limits<std::uint64_t>::max()) return false;

  char digits[24];
  const std::to_chars_result end =
      std::to_chars(digits, digits + sizeof digits, static_cast<std::uint64_t>(whole));
  const auto count = static_cast<std::size_t>(end.ptr - digits);
  const auto places = static_cast<std::size_t>(decimals);
  const std::size_t leadingZeros = count > places ? 0 : places + 1 - count;
  text.clear();
  if (std::signbit(value)) text += '-';
  text.append(leadingZeros, '0');
  text.append(digits, count);
  if (places > 0) text.insert(text.end() - static_cast<std::ptrdiff_t>(places), '.');
  return true;
}

}  // namespace

std::string PrintfFixedText(Extended value, int decimals) {
  std::string text;
  if (!IntegerFixedText(value, decimals, text)) text = Printf("%.*Lf", decimals, value);
  return text;
}

namespace {

// Fixed notation: the value rounded to d decimals, no point when d is 0.  A
// value that rounds to zero shows no minus sign.
std::string FixedText(Extended value, int decimals) {
  decimals = ClampDecimals(decimals);
  // Whole numbers, the most common constants, without the C library's
  // long-double formatting: it is most of the cost of showing them.
  if (std::fabs(value) < 1E15L && value == std::trunc(value)) {
    std::string text = std::to_string(static_cast<long long>(value));
    if (decimals > 0) text += '.' + std::string(static_cast<std::size_t>(decimals), '0');
    return text;
  }
  std::string text = PrintfFixedText(AwayFromZeroOnHalf(value, decimals), decimals);
  if (text[0] == '-' && text.find_first_of("123456789") == std::string::npos) text.erase(0, 1);
  return text;
}

// Floating notation: one digit, d decimals, "E", the exponent's sign and at
// least two exponent digits (1.235E+04, 1E-07).
std::string FloatingText(Extended value, int decimals) {
  decimals = ClampDecimals(decimals);
  std::string text = Printf("%.*LE", decimals, value);
  int exponent = std::atoi(text.c_str() + text.find('E') + 1);
  Extended rounded = AwayFromZeroOnHalf(value, decimals - exponent);
  return rounded == value ? text : Printf("%.*LE", decimals, rounded);
}

// n - ln|x| / 2.3025 truncated: the decimals that show about n significant
// digits (the constant is a little below ln 10, so exact powers of ten land
// on the fewer decimals).
int DecimalsFor(int n, Extended absValue) {
  Extended t = n - std::log(absValue) / 2.3025L;
  if (!std::isfinite(t)) return 0;
  return static_cast<int>(std::trunc(t));
}

void CutTrailingZeros(std::string& text) {
  while (!text.empty() && text.back() == '0') text.pop_back();
}

void ReplaceFirst(std::string& text, char from, char to) {
  std::size_t p = text.find(from);
  if (p != std::string::npos) text[p] = to;
}

std::string RemoveChar(const std::string& text, char c) {
  std::string result = text;
  result.erase(std::remove(result.begin(), result.end(), c), result.end());
  return result;
}

// Hours and minutes (and seconds with two digits), the value in hours.
std::string TimeText(Extended value, int digits) {
  digits = std::clamp(digits, 1, 2);
  std::string sign;
  if (value < 0) {
    sign = "-";
    value = -value;
  }
  Extended hours = std::trunc(value);
  int minutes = static_cast<int>(std::trunc((value - hours) * 60));
  auto seconds = static_cast<int>(RoundReal((value - hours - minutes / 60.0L) * 3600));
  if (seconds < 0) seconds = 0;
  if (seconds >= 60) {
    seconds = 0;
    if (++minutes >= 60) {
      minutes = 0;
      hours += 1;
    }
  }
  char tail[16];
  if (digits == 2) {
    std::snprintf(tail, sizeof tail, ":%02d:%02d", minutes, seconds);
  } else {
    std::snprintf(tail, sizeof tail, ":%02d", minutes);
  }
  return sign + Printf("%.*Lf", 0, hours) + tail;
}

// A string variable's value is its id in the string pool; a bad id shows "??".
std::string StringVariableValueText(Extended value) {
  std::int64_t id = RoundReal(value);
  if (id < 0 || id > static_cast<std::int64_t>(StringValues.size())) id = 0;
  return GetPoolString(static_cast<std::int32_t>(id));
}

// Engineering notation: a mantissa with an exponent that is a multiple of 3
// (12.35E3, 123.5E-6); floating notation when its exponent already is one.
std::string EngineeringText(Extended value, int digits) {
  std::string floating = FloatingText(value, digits);
  int f = std::atoi(floating.c_str() + floating.find('E') + 1);
  if (f % 3 == 0) return floating;
  int r = f % 3;
  int e = 3 * (f / 3);
  int shift = r - f;
  Extended g = 0;
  if (shift < 0) {
    g = value / PowerOfTen(-shift);
  } else if (shift < 4000) {
    g = value * PowerOfTen(shift);
  } else {  // the tiniest values: 10^shift alone would overflow
    g = value * PowerOfTen(shift / 2) * PowerOfTen(shift - shift / 2);
  }
  if (std::fabs(g) < 1) {
    g *= 1000;
    e -= 3;
  }
  int decimals = std::max(0, digits - static_cast<int>(RoundReal(std::log(std::fabs(g)) / 2.303L)));
  return FixedText(g, decimals) + "E" + std::to_string(e);
}

// Optional blanks, optional sign and decimal digits only, within 32 bits.
bool ScanInteger(const std::string& text, std::int32_t& value) {
  std::string t = TrimBlanks(text);
  std::size_t i = (!t.empty() && (t[0] == '+' || t[0] == '-')) ? 1 : 0;
  if (i == t.size()) return false;
  std::int64_t magnitude = 0;
  for (std::size_t k = i; k < t.size(); ++k) {
    if (t[k] < '0' || t[k] > '9') return false;
    magnitude = magnitude * 10 + (t[k] - '0');
    if (magnitude > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1) return false;
  }
  std::int64_t signedValue = t[0] == '-' ? -magnitude : magnitude;
  if (signedValue > std::numeric_limits<std::int32_t>::max()) return false;
  value = static_cast<std::int32_t>(signedValue);
  return true;
}

// h:mm or h:mm:ss, anything from the first "[" on ignored.
int ScanTime(std::string text, Extended& value) {
  std::size_t bracket = text.find('[');
  if (bracket != std::string::npos) text.erase(bracket);
  std::size_t colon = text.find(':');
  if (colon == std::string::npos) return 1;
  std::size_t second = text.find(':', colon + 1);
  std::int32_t hours = 0, minutes = 0, seconds = 0;
  if (!ScanInteger(text.substr(0, colon), hours)) return 1;
  std::string minuteText =
      text.substr(colon + 1, second == std::string::npos ? std::string::npos : second - colon - 1);
  if (!ScanInteger(minuteText, minutes)) return static_cast<int>(colon) + 2;
  if (second != std::string::npos && !ScanInteger(text.substr(second + 1), seconds)) {
    return static_cast<int>(second) + 2;
  }
  value = hours + minutes / 60.0L + seconds / 3600.0L;
  return 0;
}

}  // namespace

int ScanDecimalNumber(const std::string& text, Extended& value) {
  std::size_t i = 0, n = text.size();
  auto isDigit = [&](std::size_t k) { return k < n && text[k] >= '0' && text[k] <= '9'; };
  if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
  bool digits = false;
  while (isDigit(i)) ++i, digits = true;
  if (i < n && text[i] == '.') {
    ++i;
    while (isDigit(i)) ++i, digits = true;
  }
  if (!digits) return static_cast<int>(i) + 1;
  if (i < n && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
    if (!isDigit(i)) return static_cast<int>(i) + 1;
    while (isDigit(i)) ++i;
  }
  if (i < n) return static_cast<int>(i) + 1;
  if (ReadWholeNumber(text, value)) return 0;
  Extended v = std::strtold(text.c_str(), nullptr);
  if (!std::isfinite(v)) return static_cast<int>(n);  // beyond the 80-bit range
  value = v;
  return 0;
}

// A table up to 10^27, the largest power of ten that 64 mantissa bits hold,
// is quick for the small exponents of everyday values.  Beyond it the
// library's pow is a unit in the last place off for some exponents (and not
// the same on every processor), while reading "1E<n>" rounds correctly.
Extended PowerOfTen(int n) {
  static const auto exact = [] {
    std::array<Extended, 28> powers{};
    powers[0] = 1;
    for (std::size_t k = 1; k < powers.size(); ++k) powers[k] = powers[k - 1] * 10;
    return powers;
  }();
  constexpr int count = static_cast<int>(exact.size());
  if (n > -count && n < count) return n >= 0 ? exact[n] : 1 / exact[-n];
  return std::strtold(("1E" + std::to_string(n)).c_str(), nullptr);
}

std::string InsertThousandsSeparators(const std::string& text) {
  if (!FormatInfo.DoThousandsSeparator) return text;
  std::size_t end = std::min(text.find(DecimalChar), text.find('E'));
  if (end == std::string::npos) end = text.size();
  std::size_t first = 0;
  while (first < end && (text[first] == '-' || text[first] == '+')) ++first;
  if (end - first <= 3) return text;  // no group to separate
  if (UpperCase(text).find("INF") != std::string::npos) return text;
  std::string result = text.substr(0, first);
  for (std::size_t k = first; k < end; ++k) {
    std::size_t remaining = end - k;
    if (k > first && remaining % 3 == 0) result += ThousandsChar;
    result += text[k];
  }
  result.append(text, end, std::string::npos);
  return result;
}

std::string GroupedInThousands(std::int64_t n) {
  const std::string digits = std::to_string(n);
  const std::size_t first = n < 0 ? 1 : 0;
  std::string grouped = digits.substr(0, first);
  for (std::size_t k = first; k < digits.size(); ++k) {
    if (k > first && (digits.size() - k) % 3 == 0) grouped += ',';
    grouped += digits[k];
  }
  return grouped;
}

namespace {

// What every number text ends with: the separators of the language and the
// preferences, cut to a short string.  The grouping is asked for first, so
// that a text without it is not copied.
void FinishNumberText(std::string& text) {
  if (DecimalChar != '.') ReplaceFirst(text, '.', DecimalChar);
  if (FormatInfo.DoThousandsSeparator) text = InsertThousandsSeparators(text);
  if (text.size() > MaxShortString) text.resize(MaxShortString);
}

}  // namespace

std::string FormatDecForm(DecForm form, Extended value) {
  if (std::isnan(value)) {
    SetPreparedError("Exception");
    return "NaN";
  }
  switch (form.Style) {
    case StrVar: return StringVariableValueText(value);
    case TimeForm: return TimeText(value, form.Digits);
    default: break;
  }
  if (std::fabs(value) == InfinityValue) return value < 0 ? "-infinity" : "infinity";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  std::string text;
  switch (form.Style) {
    case FixedDecimal: text = FixedText(value, form.Digits); break;
    case EngDecimal: text = EngineeringText(value, form.Digits); break;
    default: text = FloatingText(value, form.Digits); break;
  }
  FinishNumberText(text);
  return text;
}

std::string ValueToText(DecForm form, Extended value) {
  if (std::isnan(value)) return "???";
  if (value >= UnsetValue) return "infinity";
  if (value <= -UnsetValue) return "-infinity";
  if (std::fabs(value) < SmallestShown) value = 0;
  if (form.Style != Auto) return FormatDecForm(form, value);
  if (value == LocalUnsetValue) return "not defined";

  std::string text;
  if (std::fabs(value) <= 1E6L && value == std::trunc(value)) {
    // Up to 1E6 the automatic form is fixed, and a whole number shows its
    // digits alone whatever the decimals: the common constants skip choosing.
    text = FixedText(value, 0);
  } else {
    DecForm chosen = AutoDecForm(AutoDigits, value);
    bool fixed = chosen.Style == FixedDecimal;
    if (fixed) {
      text = FixedText(value, chosen.Digits);
      if (chosen.Digits > 0) CutTrailingZeros(text);
    } else {
      text = FloatingText(value, chosen.Digits);
    }
    if (fixed && std::fabs(value) < 1E6L && text.find('.') != std::string::npos &&
        value - std::trunc(value) < 1E-10L) {
      CutTrailingZeros(text);
    }
    if (!text.empty() && text.back() == '.') text.pop_back();
  }
  FinishNumberText(text);
  return text;
}

std::string ValueToTextPlain(DecForm form, Extended value) {
  bool saved = FormatInfo.DoThousandsSeparator;
  FormatInfo.DoThousandsSeparator = false;
  std::string text = ValueToText(form, value);
  FormatInfo.DoThousandsSeparator = saved;
  return text;
}

std::string RoundTripText(DecForm form, Extended value) {
  const bool number = form.Style != StrVar && form.Style != TimeForm && std::isfinite(value) &&
                      std::fabs(value) < UnsetValue && value != LocalUnsetValue;
  if (!number) return ValueToText(form, value);
  char text[64];
  const std::to_chars_result end = std::to_chars(text, text + sizeof text, value);
  return std::string(text, end.ptr);
}

DecForm AutoDecForm(int n, Extended x) {
  if (x == 0) return {FixedDecimal, 2};
  Extended ax = std::fabs(x);
  if (ax < 1E-6L) return {FloatDecimal, static_cast<SmallInt>(n - 1)};
  int d = DecimalsFor(n, ax);
  if (d > n || d < 0) {
    if (ax <= PowerOfTen(n)) {
      if (ax > PowerOfTen(n - 1)) d = n;
    } else {
      d = 0;
    }
  }
  if (ax > 1E6L) return {FloatDecimal, static_cast<SmallInt>(n - 1)};
  return {FixedDecimal, static_cast<SmallInt>(d)};
}

DecForm ChooseDecForm(int n, Extended x) {
  if (x == 0) return {FixedDecimal, 2};
  Extended ax = std::fabs(x);
  if (ax < 1E-8L) return {FloatDecimal, 3};
  int d = DecimalsFor(n, ax);
  if (d < 0 || d > n) {
    if (ax > PowerOfTen(n)) {
      d = 0;
    } else if (ax > PowerOfTen(n - 1)) {
      d = n;
    } else {
      d = n + 1;
    }
  }
  return {FixedDecimal, static_cast<SmallInt>(d)};
}

Extended TextToReal(const std::string& text, int& errorPos) {
  std::string t = RemoveChar(text, ThousandsChar);
  if (DecimalChar != '.') ReplaceFirst(t, DecimalChar, '.');
  t = TrimBlanks(t);
  Extended value = 0;
  errorPos = ScanDecimalNumber(t, value);
  if (errorPos != 0 && t.find(':') != std::string::npos) {
    Extended time = 0;
    int timeError = ScanTime(t, time);
    if (timeError == 0) {
      errorPos = 0;
      value = time;
    }
  }
  return errorPos == 0 ? value : 0;
}

bool TryTextToReal(const std::string& text, Extended& value) {
  int errorPos = 0;
  Extended v = TextToReal(text, errorPos);
  if (errorPos != 0) return false;
  value = v;
  return true;
}

bool TextToNumber(const std::string& text, Extended& value) {
  std::string t = RemoveChar(RemoveChar(TrimBlanks(text), ThousandsChar), ' ');
  if (!t.empty() && t.back() == DecimalChar) t += '0';
  std::string upper = UpperCase(t);
  if (upper.rfind("INF", 0) == 0) {
    value = InfinityValue;
    return true;
  }
  if (upper.rfind("-INF", 0) == 0) {
    value = -InfinityValue;
    return true;
  }
  if (TryTextToReal(t, value)) return true;
  value = UnsetValue;
  return false;
}

bool TextToInt(const std::string& text, std::int32_t& value) {
  std::string t = FormatInfo.DoThousandsSeparator ? RemoveChar(text, ThousandsChar) : text;
  return ScanInteger(t, value);
}

bool TextToLongInt(const std::string& text, std::int32_t& value) {
  // Plain digits, as array indices mostly are, need no decimal parser; nine
  // of them always fit.
  if (!text.empty() && text.size() <= 9 && std::all_of(text.begin(), text.end(), IsDigit)) {
    value = 0;
    for (const char c : text) value = value * 10 + (c - '0');
    return true;
  }
  value = 0;
  int errorPos = 0;
  Extended v = std::nearbyint(TextToReal(text, errorPos));
  if (errorPos != 0 || v < std::numeric_limits<std::int32_t>::min() ||
      v > std::numeric_limits<std::int32_t>::max()) {
    return false;
  }
  value = static_cast<std::int32_t>(v);
  return true;
}

std::int64_t RoundReal(Extended value) {
  if (std::isnan(value)) return 0;
  Extended whole = std::floor(value);
  if (value - whole >= 0.5L) whole += 1;  // exact: no rounding in the difference
  constexpr Extended low = -9223372036854775808.0L;
  if (whole < low) return std::numeric_limits<std::int64_t>::min();
  if (whole >= -low) return std::numeric_limits<std::int64_t>::max();
  return static_cast<std::int64_t>(whole);
}

Extended IntToReal(std::int64_t value) { return static_cast<Extended>(value); }

std::string IntToText(std::int64_t value) { return std::to_string(value); }

std::string IntToShortString(std::int64_t value, int maxLength) {
  std::string text = std::to_string(value);
  if (maxLength >= 0 && text.size() > static_cast<std::size_t>(maxLength)) text.resize(maxLength);
  return text;
}

int SignInt(Extended value) { return value >= 0 ? 1 : -1; }
Extended SignReal(Extended value) { return value >= 0 ? 1 : -1; }
int IntSign(std::int64_t value) { return value < 0 ? -1 : 1; }
bool IsValidReal(Extended) { return true; }

std::string RemoveThousandsChars(const std::string& text) {
  return RemoveChar(text, ThousandsChar);
}

std::string StripThousandsSeparators(const std::string& text) {
  for (char c : text) {
    if (c != ThousandsChar && NumberChars.find(c) == std::string::npos) return text;
  }
  return RemoveChar(text, ThousandsChar);
}

std::string LocalizeDecimalPoint(const std::string& text) {
  std::string result = text;
  if (DecimalChar == ',') ReplaceFirst(result, '.', ',');
  return result;
}

bool IsNumberSeparatorAt(int p, const std::string& text) {
  const std::string before = "01234567890+-";
  const std::string after = "0123456789E+-";
  int length = static_cast<int>(text.size());
  if (p >= 2 && before.find(text[p - 2]) == std::string::npos) return false;
  if (p < length && after.find(text[p]) == std::string::npos) return false;
  return true;
}

void ConvertSeparators(std::string& line) {
  if (DecimalChar == SourceDecimalChar) return;
  constexpr char marker = '\x02';
  line = TrimBlanks(line);
  auto replaceAll = [&](char from, char to) { std::replace(line.begin(), line.end(), from, to); };
  // The character that separates decimals in the source, read position by
  // position so that each one is judged on its neighbours.
  char sourceDecimal = DecimalChar == '.' ? ',' : '.';
  char targetDecimal = DecimalChar == '.' ? '.' : ',';
  if (DecimalChar != '.') {
    replaceAll(';', ':');
    replaceAll(',', ';');
  }
  for (std::size_t k = 0; k < line.size(); ++k) {
    if (line[k] != sourceDecimal) continue;
    line[k] = IsNumberSeparatorAt(static_cast<int>(k) + 1, line) ? targetDecimal : marker;
  }
  replaceAll(marker, sourceDecimal);
  if (DecimalChar == '.') {
    replaceAll(';', ',');
    replaceAll(':', ';');
  }
}

bool IsInEntryRange(Extended value, Extended low, Extended high, int kind) {
  switch (kind) {
    case 1: return value > low;
    case 2: return value >= low;
    case 3: return low <= value && value <= high;
    case 4: return value <= high;
    case 5: return low < value && value < high;
    case 65: return low <= value && value < high;
    default: return kind >= 0;
  }
}

bool ReadRealFromText(const std::string& text, Extended low, Extended high, int kind,
                      Extended& value) {
  int errorPos = 0;
  Extended v = TextToReal(text.empty() ? " " : text, errorPos);
  value = 0;
  if (kind < 0 || errorPos != 0 || !IsInEntryRange(v, low, high, kind)) return false;
  value = v;
  return true;
}

}  // namespace zol
