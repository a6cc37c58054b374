// Directives: lines whose first non-blank character is "$".  The keyword is
// matched in upper case as a prefix against the rows of one table, in a fixed
// order, and the first row that takes the line handles it.  The set-up pass
// offers every statement to ParseDirective before compiling it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/model_status.h"  // DoLastPresent

namespace zol {

// The "$DOLAST" section (DoLastPresent: a "$DOLAST" line was met in this
// set-up): the lines now read belong to the section; the section's saved
// lines (present from the first "$DOLAST" until the section has run).
extern bool InDoLastSection;
extern std::optional<std::vector<std::string>> DoLastLines;
// The help topic of the errors of the "$DOLAST" section.
inline constexpr int HelpDoLast = 464;

// The argument of "$INTEGRALTABLE" (empty: none).
extern std::string IntegralTableDirectiveText;

// A directive line after its "$": as typed, and in upper case (the keyword
// tests and most arguments use the upper-case text).
struct DirectiveText {
  std::string raw;
  std::string upper;
};

// Takes the statement as a directive when it is one (isDirective true);
// errors go to ErrorState.
void ParseDirective(const std::string& line, bool& isDirective);

// The row of the directive table (1 to 34, in the order of testing) that
// takes a directive (upper case, without "$"); 0 when none does and the line
// is no directive.
int DirectiveRowOf(const std::string& dirText);

// The ON or OFF argument after the keyword's first blank, blanks removed;
// nothing for any other text.
std::optional<bool> OnOffArgument(const std::string& dirText);

// The position of the first argument separator outside brackets, npos when
// there is none.
size_t FindTopLevelSeparator(std::string_view text);

}  // namespace zol
