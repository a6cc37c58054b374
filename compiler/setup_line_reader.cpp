// The set-up pass's line reader: the Equations text line by line (the
// variable-information lines of a block first), continuation lines joined,
// the text after a statement separator set up before the next line, and the
// "$DOLAST" section's lines at the end.
#include <algorithm>
#include <string>

#include "compiler/compile_state.h"
#include "compiler/conditional_text.h"
#include "compiler/directive_parser.h"
#include "compiler/setup_pass_state.h"
#include "core/equations_text.h"
#include "core/error_state.h"
#include "core/model.h"
#include "core/text_helpers.h"
#include "core/user_interrupt.h"
#include "core/windows/equations_window.h"

namespace zol::setup_pass {

namespace {

// The next line to set up; false at the end of the text.
bool NextSetUpLine(std::string& line) {
  if (NextVarInfoLine(line)) return true;
  if (Pass.pos >= Pass.text.size()) return false;
  Pass.source = LineSource::Editor;
  const size_t end = std::min(Pass.text.find('\r', Pass.pos), Pass.text.size());
  line = Pass.text.substr(Pass.pos, end - Pass.pos);
  Pass.place = LinePlacement{static_cast<std::int32_t>(Pass.pos), {}};
  SetUpLineNo = Pass.posLine;
  // Past the line and its CR LF.
  Pass.pos = end + 1;
  ++Pass.posLine;
  if (Pass.pos < Pass.text.size() && Pass.text[Pass.pos] == '\n') ++Pass.pos;
  Pass.lineEnd = static_cast<std::int32_t>(end);
  return true;
}

// Joins the lines that follow a line ending in "&".
void JoinContinuationLines(std::string& line) {
  for (;;) {
    const size_t last = line.find_last_not_of(' ');
    if (last == std::string::npos || line[last] != '&' || Pass.pos >= Pass.text.size()) return;
    line.resize(last);
    const auto nextStart = static_cast<std::int32_t>(Pass.pos);
    const size_t end = std::min(Pass.text.find('\r', Pass.pos), Pass.text.size());
    Pass.place.JoinedLines.push_back({static_cast<std::int32_t>(line.size()), nextStart});
    line += Pass.text.substr(Pass.pos, end - Pass.pos);
    Pass.pos = end + 1;
    ++Pass.posLine;
    if (Pass.pos < Pass.text.size() && Pass.text[Pass.pos] == '\n') ++Pass.pos;
    Pass.lineEnd = static_cast<std::int32_t>(end);
    ++SetUpLineNo;
  }
}

}  // namespace

void ReadEquationsText() {
  RecordLineStarts();
  // Comment colours of an earlier pass go; this pass colours them anew.
  if (EquationsEditorLines* editor = WindowOf<EquationsWindow>().Editor())
    editor->SetNormalFont(0, -1);
  Pass.text = EquationsText + '\r';
  Pass.pos = 0;
  Pass.posLine = 0;
  while ((Pass.pos < Pass.text.size() || Pass.hasRest) && ErrorState == 0 && !InterruptRequested) {
    std::string fresh;
    std::string_view line;
    Pass.isRest = Pass.hasRest;
    if (Pass.hasRest) {
      Pass.hasRest = false;
      line = PendingRest();
      Pass.place = Pass.restPlace;
      Pass.lineEnd = Pass.restEnd;
      Pass.source = Pass.restSource;
    } else {
      if (!NextSetUpLine(fresh)) break;
      if (InEditor(Pass.source)) {
        if (fresh.empty()) continue;
        JoinContinuationLines(fresh);
      }
      line = fresh;
    }
    if (CommentDepth == 0 && InEditor(Pass.source) &&
        StartsWithNoCase(LeadingBlanksRemoved(line), "$INCLUDE")) {
      StatementSelBeg = Pass.place.SelStart;
      StatementSelEnd = Pass.lineEnd;
      IncludeFile(TrimBlanks(std::string(line)));
    } else {
      ProcessSetUpLine(line);
    }
  }
}

void ReadDoLastLines() {
  CurrentBlock = MainBlock;
  // A copy of each line: a "$DOLAST" among them empties the list.
  for (size_t i = 0; DoLastLines && i < DoLastLines->size(); ++i) {
    if (ErrorState != 0) break;
    const std::string saved = (*DoLastLines)[i];
    Pass.source = LineSource::DoLast;
    Pass.place = LinePlacement{-1, {}};
    Pass.lineEnd = -1;
    Pass.isRest = false;
    ProcessSetUpLine(saved);
    while (Pass.hasRest && ErrorState == 0) {
      Pass.hasRest = false;
      Pass.isRest = true;
      ProcessSetUpLine(PendingRest());
    }
  }
}

}  // namespace zol::setup_pass
