// The equation tokeniser: cleans a statement's blanks, checks the syntax that
// shows on the text alone, folds signs and rewrites the statement into the
// fixed form "(" left ")=(" right ")" followed by the end token, which is what
// the postfix generator reads.
//
// Token bytes of the working text (everything else is the statement's own
// text):
//   0xC0 unary minus, 0xC1 end of the expression (both in core/charsets.h),
//   0xC2 text continues in the next chunk, 0xC3 SUM, 0xC4 PRODUCT,
//   0xC5 separator between expanded SUM/PRODUCT terms,
//   0xC6, 0xC8-0xCF built-in function codes 198, 200-207,
//   0xC7 relational test of an IF condition,
//   0xD0 user Function call, 0xD1-0xDF property functions,
//   0xE0-0xFC built-in function codes 224-252,
//   0xFD Module or Subprogram used as a function,
//   0xFE external procedure, 0xFF external function,
//   0xB7 a blank inside square brackets (or between two names in CONVERT),
//   0x01 an empty string literal while literals are hidden.
#pragma once

#include <cstdint>
#include <string>

namespace zol {

inline constexpr char ContinuedChunkChar = '\xC2';
inline constexpr char SumChar = '\xC3';
inline constexpr char ProductChar = '\xC4';
inline constexpr char SumTermSeparatorChar = '\xC5';
inline constexpr char UserFunctionCallChar = '\xD0';
inline constexpr char ModuleFunctionCallChar = '\xFD';
inline constexpr char ExternalProcedureChar = '\xFE';
inline constexpr char ExternalFunctionChar = '\xFF';
inline constexpr char UnitBlankChar = '\xB7';
inline constexpr char EmptyLiteralChar = '\x01';

// The offset that maps positions of the working text back to the editor,
// kept by the set-up pass; a unary "+" removed here moves it back by one.
// (Each leading blank removed moves StatementSelBeg on by one.)
extern std::int32_t StatementPosOffset;

// Set by the CALL expansion while it compiles the equation that binds a
// string argument of a Module or Subprogram: such a right side need not look
// like a string.
extern bool GeneratedStringLink;

// Removes the blanks that carry no meaning; keeps blanks inside quotes and
// turns those inside square brackets into 0xB7.  ErrorState 9 (or 244 for an
// IF line) for a blank between two names.
void CleanEquationLine(std::string& text);

// Turns a cleaned statement into the fixed form ending in 0xC1.  Sets
// ErrorState for a syntax error.  String literals are restored before it
// returns, except after an unbalanced statement or a missing "=" (the caller
// reports those with the literals still hidden).
void TokeniseEquation(std::string& text);

// Takes every single-quoted literal out into StringLiterals (entry 0 is the
// statement) and leaves a quote, one "&" per character and a quote in its
// place.  ErrorState 343 for a quote without its partner.
void HideStringLiterals(std::string& text);

// Puts the hidden literals back, in order, and drops their entries.
void RestoreStringLiterals(std::string& text);

}  // namespace zol
