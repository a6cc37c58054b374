// The text of numbers: every number shown passes through ValueToText, every
// number typed passes through TextToNumber, TextToReal or TextToInt.  The
// decimal and thousands characters in force come from core/charsets.h, the
// thousands-separator preference from FormatInfo.
#pragma once

#include <cstdint>
#include <string>

#include "core/types.h"

namespace zol {

// Significant digits of the Auto style; callers may change it for one call
// and must set it back.
extern std::int32_t AutoDigits;
// The format of numbers written into message parameters.
extern DecForm MessageDecForm;
// The format of numbers in messages of the property library; every solve
// starts it at FloatDecimal with 5 digits.
extern DecForm PropertyMessageFormat;

// Display text of a value (at most 255 characters); markers get their texts.
std::string ValueToText(DecForm form, Extended value);
// ValueToText with the thousands separators off for this call.
std::string ValueToTextPlain(DecForm form, Extended value);
// Exactly what printf's "%.*Lf" writes for the value (0 to 100 decimals).
std::string PrintfFixedText(Extended value, int decimals);
// The shortest text that reads back as the same 80-bit value ("0.1", "2",
// "1.505e+24"), for tests that check more digits than the display shows;
// markers, strings and times as ValueToText writes them.
std::string RoundTripText(DecForm form, Extended value);
// The text of one display style, without the marker handling of ValueToText.
std::string FormatDecForm(DecForm form, Extended value);

// A display format that shows about n significant digits of x.
DecForm AutoDecForm(int n, Extended x);
// Like AutoDecForm, but fixed notation for all but very small values.
DecForm ChooseDecForm(int n, Extended x);

// The long double nearest 10^n (infinity above 10^4932).
Extended PowerOfTen(int n);

// Groups the digits of the integer part by three when the preference is on.
std::string InsertThousandsSeparators(const std::string& text);
// "1,283,004": the digits grouped by three with commas whatever the
// preference, for the fixed texts of messages and logs.
std::string GroupedInThousands(std::int64_t n);

// The plain decimal syntax alone (optional sign, digits with an optional
// ".", optional exponent), whatever the language settings: 0 when the whole
// text is a number, else the 1-based position of the first character that
// does not fit.
int ScanDecimalNumber(const std::string& text, Extended& value);

// Reads a decimal number, or a time written h:mm or h:mm:ss (in hours).
// errorPos is 0 when the whole text was a number, else the 1-based position
// of the first character that does not fit.
Extended TextToReal(const std::string& text, int& errorPos);
// True and the value when the text is a number; value unchanged otherwise.
bool TryTextToReal(const std::string& text, Extended& value);
// Like TryTextToReal, but also reads "inf" and "-inf" and a number ending
// with the decimal character; on failure value becomes UnsetValue.
bool TextToNumber(const std::string& text, Extended& value);
// Strict decimal integer (32 bits); false when the text is not one.
bool TextToInt(const std::string& text, std::int32_t& value);
// TextToReal rounded to the nearest integer (halves to even); 0 and false
// when the text is not a number or the value does not fit.
bool TextToLongInt(const std::string& text, std::int32_t& value);

// Nearest whole number; an exact half goes up (2.5 -> 3, -2.5 -> -2).
std::int64_t RoundReal(Extended value);
Extended IntToReal(std::int64_t value);
std::string IntToText(std::int64_t value);
// Decimal text cut to at most maxLength characters.
std::string IntToShortString(std::int64_t value, int maxLength);
// +1 for values of 0 or more, else -1.
int SignInt(Extended value);
Extended SignReal(Extended value);
// -1 for a negative integer, else 1.
int IntSign(std::int64_t value);
// Every 80-bit value counts as valid.
bool IsValidReal(Extended value);

// Removes every ThousandsChar.
std::string RemoveThousandsChars(const std::string& text);
// Removes the thousands characters only when the text is made of number
// characters and thousands characters alone.
std::string StripThousandsSeparators(const std::string& text);
// Under the decimal comma the first "." becomes ",".
std::string LocalizeDecimalPoint(const std::string& text);
// Rewrites a line of equations text written under SourceDecimalChar into the
// separators of DecimalChar (decimal point, argument and statement separators).
void ConvertSeparators(std::string& line);
// True when the character at 1-based position p sits between number
// characters, so that it is a decimal separator rather than a list separator.
bool IsNumberSeparatorAt(int p, const std::string& text);

// Range kinds of ReadRealFromControl: 1 value > low; 2 value >= low;
// 3 low <= value <= high; 4 value <= high; 5 low < value < high;
// 65 low <= value < high; 0 and any other kind no range.  A negative kind
// rejects every entry.
bool IsInEntryRange(Extended value, Extended low, Extended high, int kind);
// The text of a dialog entry as a number within its range kind: true and the
// value, or false and 0 (the dialog then signals the rejection).
bool ReadRealFromText(const std::string& text, Extended low, Extended high, int kind,
                      Extended& value);

}  // namespace zol
