// Directives: lines whose first non-blank character is "$".  The keyword is
// matched in upper case as a prefix, in a fixed order, and the first match
// decides.  The set-up pass offers every statement to ParseDirective before
// compiling it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/model_status.h"  // DoLastPresent

namespace zol {

// The "$DOLAST" section (DoLastPresent: a "$DOLAST" line was met in this
// set-up): the lines now read belong to the section; the section's saved
// lines (present from the first "$DOLAST" until the section has run).
extern bool InDoLastSection;
extern std::optional<std::vector<std::string>> DoLastLines;

// The argument of "$INTEGRALTABLE" (empty: none).
extern std::string IntegralTableDirectiveText;

// The directives whose work is built elsewhere register one handler; by
// default only the directives of this file are known.
class DirectiveHandler {
 public:
  virtual ~DirectiveHandler() = default;
  // Given the line (trimmed) and its keyword text (upper case, without "$"),
  // answers whether it took the line as a directive.
  virtual bool TakeDirective(const std::string& /*line*/, const std::string& /*dirText*/) {
    return false;
  }
};

// The registered handler, or the one that takes nothing.
DirectiveHandler& OtherDirectives();
// Registers handler (not owned; nullptr: none).
void SetDirectiveHandler(DirectiveHandler* handler);

// Takes the statement as a directive when it is one (isDirective true);
// errors go to ErrorState.
void ParseDirective(const std::string& line, bool& isDirective);

}  // namespace zol
