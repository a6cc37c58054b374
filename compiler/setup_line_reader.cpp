// The set-up pass's line reader: the Equations text line by line (the
// variable-information lines of a block first), continuation lines joined,
// the text after a statement separator set up before the next line, and the
// "$DOLAST" section's lines at the end.
#include <algorithm>
#include <string>
#include <utility>

#include "compiler/compile_state.h"
#include "compiler/conditional_text.h"
#include "compiler/directive_parser.h"
#include "compiler/setup_pass_state.h"
#include "compiler/variables.h"
#include "core/alerts.h"
#include "core/held_value.h"
#include "core/messages.h"
#include "core/model_status.h"
#include "core/program_flags.h"
#include "core/variable_services.h"
#include "diagram/diagram_input_lines.h"
#include "core/equations_text.h"
#include "core/error_state.h"
#include "core/model.h"
#include "core/text_helpers.h"
#include "core/user_interrupt.h"
#include "core/windows/equations_window.h"

namespace zol::setup_pass {

namespace {

// A string variable that an input item sets is known from the start.
class MarkStringInputs : public DiagramStringInputs {
 public:
  void StringVariableSet(std::int32_t varNo) override {
    MarkVariableReferenced(varNo, "");
    RemoveVarRef(varNo);
  }
};

// The Diagram input lines, made before the text is read; false when they
// stop the pass.
bool CollectDiagramLines(bool showSummary) {
  if (LoadingLibrary) return true;
  MarkStringInputs strings;
  CollectDiagramInputs(strings);
  if (ErrorState == 0) return true;
  if (!CheckOnlyMode || showSummary) ShowAlert(GetMessageText(ErrorState), AlertInformation, true);
  ErrorState = 0;
  ModelReady = false;
  InterruptRequested = true;
  return false;
}

// The next Diagram input line, once the main program has an equation and
// no Module or Subprogram is open; a line whose hide variable shows more
// than 0.9 is skipped.
bool NextDiagramLine(std::string& line) {
  while (!DiagramInputLines.empty() && MainEquationsSeen && CurrentModuleTag == 0) {
    const DiagramInputLine next = std::move(DiagramInputLines.front());
    DiagramInputLines.pop_front();
    Extended hide = 0;
    if (ShownHideValue(next.HideVarNo, hide) && hide > 0.9L) continue;
    line = next.Statement;
    Pass.source = LineSource::Outside;
    Pass.place = LinePlacement{-1, {}};
    Pass.lineEnd = -1;
    return true;
  }
  return false;
}

// The next line to set up; false at the end of the text.
bool NextSetUpLine(std::string& line) {
  if (NextVarInfoLine(line)) return true;
  if (NextDiagramLine(line)) return true;
  if (Pass.pos >= Pass.text.size()) {
    // The lines left at the end follow the text.
    if (DiagramInputLines.empty()) return false;
    MainEquationsSeen = true;
    return NextDiagramLine(line);
  }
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

void ReadEquationsText(bool showSummary) {
  if (!CollectDiagramLines(showSummary)) return;
  RecordLineStarts();
  // Comment colours of an earlier pass go; this pass colours them anew.
  if (EquationsEditorLines* editor = WindowOf<EquationsWindow>().Editor())
    editor->SetNormalFont(0, -1);
  Pass.text = EquationsText + '\r';
  Pass.pos = 0;
  Pass.posLine = 0;
  while ((Pass.pos < Pass.text.size() || Pass.hasRest || !DiagramInputLines.empty()) &&
         ErrorState == 0 && !InterruptRequested) {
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
    // The reporter says which Diagram input failed.
    const Held<bool> diagramLine(CompilingDiagramInput, Pass.source == LineSource::Outside);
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
