// The characters of the equation language, fixed at start-up by the locale's
// decimal separator (see InitProgramState).  0xC0 stands for unary minus and
// 0xC1 for the end marker of a tokenised equation.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace zol {

inline constexpr char UnaryMinusChar = '\xC0';
inline constexpr char EndTokenChar = '\xC1';

extern char DecimalChar;                      // "." or ","
extern char16_t SavedDecimalChar;             // the locale's separator as found at start-up
extern char SourceDecimalChar;                // separator of the equations text being read
extern char StatementSeparator;               // ";" (":" under the decimal comma)
extern char ArgSeparator;                     // "," (";" under the decimal comma)
extern char ThousandsChar;                    // "," ("." under the decimal comma)
extern std::string OperatorPrecedence;        // 12 operator classes
extern std::string NameDelimiters;            // 19 characters
extern std::string NameDelimitersNoBrackets;  // 17 characters
extern std::string NumberChars;               // "0123456789.E+-"
extern std::string NumberStartChars;          // digits and DecimalChar
extern std::string NameLetters;               // "A".."Z"
extern char ImaginaryUnitChar;                // "j" by preference (Usingj), else "i"

// ASCII digits and letters only: unlike <cctype>, no locale makes a code-page
// byte above 0x7F count as one.
inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }
inline bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Indexed by the byte, filled by SetLanguageCharacters: OperatorPrecedence's
// classes and NameDelimiters' members.
extern std::array<std::uint8_t, 256> OperatorClasses;
extern std::array<bool, 256> NameDelimiterSet;

// The class of an operator character, its 1-based place in
// OperatorPrecedence; 0 for any other character.  Read by table, inline: the
// compiler asks it for every character of every equation.
inline int OperatorClass(char c) { return OperatorClasses[static_cast<std::uint8_t>(c)]; }
// Whether c is one of NameDelimiters, by table as OperatorClass.
inline bool IsNameDelimiter(char c) { return NameDelimiterSet[static_cast<std::uint8_t>(c)]; }

// Sets every character global for a decimal separator ("." or ","); an
// unusual separator counts as "," (the caller reports it).
void SetLanguageCharacters(char decimal);

}  // namespace zol
