// Variable names in their typeset form.  With FormatInfo.ShowSubscripts on, a
// name that spells a Greek letter shows that letter of the Symbol font, the
// part after the first "_" becomes a subscript, and suffixes such as "_DOT",
// "_BAR" or "_PRIME" become accents and primes.  The functions here return the
// display form as markup that the drawing code renders:
//   "_" a subscript starts      "_@" the rest stays on the baseline
//   "\." dot    "\:" double dot  "\_" bar    "\~" tilde    "\^" hat
//   "*" star    "|+" plus mark   "|-" minus mark           "'" a prime
//   "_" and byte 165: the Symbol font's infinity sign
#pragma once

#include <string>

namespace zol {

// The display form of a name, cut to maxLength; true when the name's leading
// part became a Greek letter (its code letter of the Symbol font, capital
// when the name spells a letter with a capital all in capitals).  A name
// that is only "DELTA" gets the tail "_@", so that the letter stands alone.
// With ShowSubscripts off the name stays as it is and the answer is false.
bool GreekDisplayName(std::string& name, int maxLength);
// The same for wide text, through the code page (at most 255 characters).
bool GreekDisplayNameW(std::u16string& name, int maxLength);

// The first "_PRIME", "_DPRIME" and "_TPRIME" (any case) become one, two and
// three "'" when they end the name or an operator other than "[" follows.
void ApplyPrimeSuffixes(std::string& name, int maxLength);

// The name's width on the screen in pixels, estimated from
// EquationCharWidth: subscript markers and accent codes take no room.
int NameDisplayWidth(const std::string& name);

}  // namespace zol
