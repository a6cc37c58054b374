#include "core/charsets.h"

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

void SetLanguageCharacters(char decimal) {
  bool comma = decimal != '.';
  DecimalChar = comma ? ',' : '.';
  SourceDecimalChar = DecimalChar;
  StatementSeparator = comma ? ':' : ';';
  ArgSeparator = comma ? ';' : ',';
  ThousandsChar = comma ? '.' : ',';
  OperatorPrecedence = std::string{EndTokenChar, ')', '(', ArgSeparator,   '+', '-',
                                   '=',          '*', '/', UnaryMinusChar, '^', ':'};
  NameDelimitersNoBrackets = std::string(" =+-*/^(){},:;") + UnaryMinusChar + "\r\"";
  NameDelimiters = std::string(" =+-*/^(){}") + ArgSeparator + ':' + StatementSeparator + "[]" +
                   UnaryMinusChar + "\r\"";
  NumberChars = std::string("0123456789") + DecimalChar + "E+-";
  NumberStartChars = std::string("0123456789") + DecimalChar;
  NameLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
}

static void ResetLanguageCharacters() {
  SavedDecimalChar = u'.';
  ImaginaryUnitChar = 'j';
  SetLanguageCharacters('.');
}
ZOL_RESET_HOOK_ORDERED(ResetLanguageCharacters, -30)

}  // namespace zol
