#include "compiler/directive_parser.h"

#include "compiler/conditional_text.h"
#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/handler_slot.h"
#include "core/message_ids.h"
#include "core/model.h"
#include "core/text_helpers.h"

namespace zol {

bool InDoLastSection = false;
std::optional<std::vector<std::string>> DoLastLines;
std::string IntegralTableDirectiveText;

static HandlerSlot<DirectiveHandler> Directives;
DirectiveHandler& OtherDirectives() { return Directives.Get(); }
void SetDirectiveHandler(DirectiveHandler* handler) { Directives.Set(handler); }

static void ResetDirectiveState() {
  InDoLastSection = false;
  DoLastLines.reset();
  IntegralTableDirectiveText.clear();
  Directives.Set(nullptr);
}
ZOL_RESET_HOOK(ResetDirectiveState)

namespace {

constexpr int HelpDoLast = 464;

void StartDoLastSection() {
  DoLastPresent = true;
  InDoLastSection = true;
  if (DoLastLines) {
    DoLastLines->clear();
  } else {
    DoLastLines.emplace();
  }
}

void EndDoLastSection() {
  if (!DoLastPresent) {
    SetError(ErrEndDoLastWithoutDoLast);
    ErrorHelpContext = HelpDoLast;
  }
  InDoLastSection = false;
}

}  // namespace

void ParseDirective(const std::string& statement, bool& isDirective) {
  isDirective = false;
  const std::string line = TrimBlanks(statement);
  if (line.empty() || line[0] != '$') return;
  const std::string dirText = UpperCase(line.substr(1));

  // The directives before "DOLAST" in the order of testing are built with
  // the work they drive.
  if (OtherDirectives().TakeDirective(line, dirText)) {
    isDirective = true;
    return;
  }
  isDirective = true;
  if (dirText.starts_with("DOLAST")) {
    StartDoLastSection();
  } else if (dirText.starts_with("ENDDOLAST")) {
    EndDoLastSection();
  } else if (dirText.starts_with("IF ")) {
    OpenConditional(dirText, false);
  } else if (dirText.starts_with("IFNOT ")) {
    OpenConditional(dirText, true);
  } else if (dirText.starts_with("ELSE")) {
    SwitchConditional();
  } else if (TrimBlanks(dirText).starts_with("END")) {
    CloseConditional();
  } else {
    isDirective = false;
  }
}

}  // namespace zol
