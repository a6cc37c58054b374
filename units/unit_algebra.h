// The text algebra of unit checking: the units of a product, quotient or
// power are built as text ("kg*(m/s^2)") and simplified back into one unit
// text ("kg-m/s^2") when a variable is given units automatically.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/types.h"
#include "units/dimension_vector.h"

namespace zol {

// One name of a unit text and its exponent while the text is simplified.
struct UnitTermRec {
  std::string Name;  // at most 30 characters
  Extended Exponent = 0;
};
using UnitTermList = std::vector<UnitTermRec>;

// The text with equal names merged and their exponents added; "-" when the
// result has no dimension and the factor 1, so nothing is worth proposing.
std::string SimplifyUnitString(const std::string& units);

// Reads a text without parentheses: a "/" puts every later name in the
// denominator; "^" gives an exponent.  sign is +1 or -1.
void CollectUnitTerms(const std::string& text, Extended sign, UnitTermList& terms);

// Adds exponent to the term of that name (any case), or appends the term.
void MergeUnitTerm(const std::string& name, Extended exponent, UnitTermList& terms);

// The terms as a units text: numerator names joined by "-", then "/" and the
// denominator names; "1/s" when only the denominator has names; "-" when
// nothing is left.
std::string FormatUnitTerms(const UnitTermList& terms);

std::string Parenthesize(const std::string& text);
// Parenthesized when it could not stand as it is in a product or a power:
// it begins with "-" or holds "*", "/" or "^" and is not one group already.
std::string ParenthesizeProduct(const std::string& units);
// Parenthesized when it holds "-" or "+".
std::string ParenthesizeSum(const std::string& text);
bool HoldsSumSign(const std::string& text);

// A message argument without the pairs of parentheses nested inside other
// pairs that change nothing; the internal minus shows as "-".
std::string RemoveInnerParentheses(const std::string& argument);
// Every "*" as " * ".
std::string SpaceAroundStars(const std::string& text);

// "dim" for an empty units text.
std::string UnitTextOrDim(const std::string& units);

bool IsDimensionless(const DimensionVector& dimensions);
bool HasDimension(const DimensionVector& dimensions);

// The temperature scale an upper-case units text names: the first lone F,
// C, R or K (degree signs removed); a blank when none.
char TemperatureScaleLetter(std::string upperUnits);

// No letter stands right before or right after position (0-based) of the
// text, compared upper-cased.
bool IsLoneLetter(const std::string& text, size_t position);

// The pool text a string variable's value names; empty for a value that
// names none.
std::string StringOfValue(Extended value);

// A units text ending in "$" names a string variable of the current block
// (routine 0) or a local of the routine: its string, cut to maxLength, stands
// for the units; a missing variable or one without a string reads as empty.
// Other texts are returned unchanged.
std::string StringVariableUnits(const std::string& units, std::int32_t routine,
                                size_t maxLength = 255);

// The units a numeric variable or local shows: StringVariableUnits, blanks
// trimmed, and "-" (dimensionless) as "dim".
std::string NumericUnitsText(const std::string& units, std::int32_t routine);

}  // namespace zol
