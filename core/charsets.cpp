/*
 * Derives the characters of the equation language from one decimal separator.
 * SetLanguageCharacters assigns the single characters first, builds the strings from them and
 * fills the two lookup tables last, so a string changed elsewhere would leave its table stale. The
 * reset takes the same path with a point.
 */
#include "core/charsets.h"

#include <array>
#include <cstdint>

#include "core/global_reset.h"

namespace zol {

char DecimalChar = '.';
char16_t SavedDecimalChar = u'.';
char SourceDecimalChar = '.';
char StatementSeparator = ';';
char ArgSeparator = ',';
char ThousandsChar = ',';
std::string OperatorPrecedence;
std::string NameDelimiters;
std::string NameDelimitersNoBrackets;
std::string NumberChars;
std::string NumberStartChars;
std::string NameLetters;
char ImaginaryUnitChar = 'j';  // the factory preferences write it so (Usingj)
std::array<std::uint8_t, 256> OperatorClasses{};
std::array<bool, 256> NameDelimiterSet{};

namespace {

std::uint8_t Byte(char c) { return static_cast<std::uint8_t>(c); }

void FillCharacterTables() {
  OperatorClasses.fill(0);
  for (size_t k = OperatorPrecedence.size(); k-- > 0;)  // the first place wins, as in find
    OperatorClasses[Byte(OperatorPrecedence[k])] = static_cast<std::uint8_t>(k + 1);
  NameDelimiterSet.fill(false);
  for (char c : NameDelimiters) NameDelimiterSet[Byte(c)] = true;
}

}  // namespace

void SetLanguageCharacters(char decimal) {
  bool comma = decimal != '.';
  DecimalChar = comma ? ',' : '.';
  SourceDecimalChar = DecimalChar;
  StatementSeparator = comma ? ':' : ';';
  ArgSeparator = comma ? ';' : ',';
  ThousandsChar = comma ? '.' : ',';
  // The place in this list is the class number: the argument separator is 4 and unary minus 10, as
  // in core/code_elements.h. Inserting or moving a character renumbers those after it.
  OperatorPrecedence = std::string{EndTokenChar, ')', '(', ArgSeparator,   '+', '-',
                                   '=',          '*', '/', UnaryMinusChar, '^', ':'};
  NameDelimitersNoBrackets = std::string(" =+-*/^(){},:;") + UnaryMinusChar + "\r\"";
  // Under the decimal comma ':' stands here twice and ',' not at all, so a comma does not end a
  // name there.
  NameDelimiters = std::string(" =+-*/^(){}") + ArgSeparator + ':' + StatementSeparator + "[]" +
                   UnaryMinusChar + "\r\"";
  NumberChars = std::string("0123456789") + DecimalChar + "E+-";
  NumberStartChars = std::string("0123456789") + DecimalChar;
  NameLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  FillCharacterTables();
}

static void ResetLanguageCharacters() {
  SavedDecimalChar = u'.';
  ImaginaryUnitChar = 'j';
  SetLanguageCharacters('.');
}
ZOL_RESET_HOOK_ORDERED(ResetLanguageCharacters, -30)

}  // namespace zol
