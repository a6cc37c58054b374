/*
 * Turns the state of blocks, equations and the call stack into rows of positioned text, and maps a
 * click back to what was drawn there. Paint drops the previous rows and hands over to the list
 * method for Mode, which moves row_ down, writes at pen_ and records clickable rows in
 * variableRows_ and equationRows_. HitTest reads those records, so it needs an earlier Paint in
 * the same Mode. The list methods use fields of the model's records (Extra, DebugUse, ExtraER) as
 * scratch, so painting changes them. OverDefinedEqnList outlives a paint and is searched again
 * only when empty or out of date.
 */
#include "windows/debug/debug_listing.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <unordered_set>

#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/charsets.h"
#include "core/program_flags.h"
#include "core/variable_lookup.h"
#include "windows/residuals/residual_text.h"

namespace zol {

namespace {

inline constexpr std::int32_t X = 1;  // the listings' first column
inline constexpr int UnitsListNumber = 259;
inline constexpr std::int32_t MissingLookupTable = 354;

// Variable numbers start at 1, so 0, negative numbers and numbers past the table give null. An
// entry inside the table can be null too, which is why callers test the result.
VariableRec* VarOf(const BlockRec& block, std::int32_t v) {
  if (v < 1 || static_cast<size_t>(v) >= block.Variable.size()) return nullptr;
  return block.Variable[v];
}

std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::vector<EquationRec*> EquationsOf(const BlockRec& block) {
  std::vector<EquationRec*> eqns;
  for (EquationRec* e = block.FirstEqnHndl.get(); e; e = e->NextEqn) eqns.push_back(e);
  return eqns;
}

// Compares addresses, not texts: two equations with the same text are still two entries.
bool Listed(const std::vector<EquationRec*>& list, const EquationRec* eqn) {
  return std::find(list.begin(), list.end(), eqn) != list.end();
}

}  // namespace

BlockRec* DebugWindowBlock = nullptr;
DebugWindowGeometry DebugGeometry;

static void ResetDebugWindow() {
  DebugWindowBlock = nullptr;
  DebugGeometry = DebugWindowGeometry{};
}
ZOL_RESET_HOOK(ResetDebugWindow)

std::string DebugEquationText(const std::string& text) {
  // The "~" goes before the blanks are trimmed, so "~ x=1 " gives "x=1", while a "~" that follows
  // a blank stays.
  std::string t = text;
  if (!t.empty() && t[0] == '~') t.erase(0, 1);
  t = Trimmed(t);
  return t.empty() ? " " : t;
}

// Each marker carries a digit that picks the operator, which replaces the first ArgSeparator one
// parenthesis deep after it. With a comma as separator, the marker followed by "(3", one more
// character and "a,b)=0" becomes "(a>b)=0", and the cut at the last "=" leaves "(a>b)".
std::string FixRelationalMarkers(const std::string& text) {
  static const char* const Operators[] = {" ", ">=", "<=", ">", "<", "<>", "=", " or ", " and "};
  const char marker = '\xC7';
  std::string t = text;
  bool any = false;
  // The bound makes sure the digit two places on exists. Each pass erases its marker, so searching
  // again from the same place ends.
  for (size_t at = t.find(marker); at != std::string::npos && at + 3 < t.size() + 1;
       at = t.find(marker, at)) {
    if (at + 3 > t.size()) break;
    const char digit = t[at + 2];
    // The marker, the character after it, the digit and the one after the
    // digit are the marker's four bytes; the character after the marker stays.
    t.erase(at + 2, std::min<size_t>(2, t.size() - at - 2));
    t.erase(at, 1);
    any = true;
    // Digits 1 to 8 index Operators; any other character gives 0, which puts a blank where the
    // separator was.
    const int op = digit >= '1' && digit <= '8' ? digit - '0' : 0;
    int depth = 0;
    for (size_t i = at; i < t.size(); ++i) {
      if (t[i] == '(')
        ++depth;
      else if (t[i] == ')')
        --depth;
      else if (t[i] == ArgSeparator && depth == 1) {
        t.replace(i, 1, Operators[op]);
        break;
      }
    }
  }
  // Only a text that held a marker loses its last "=" and what follows; other equations keep both
  // sides.
  if (any) {
    const size_t eq = t.rfind('=');
    if (eq != std::string::npos) t.resize(eq);
  }
  // Takes off one outer pair per pass and stops at a single pair: "(((a>b)))" becomes "((a>b))",
  // then "(a>b)".
  while (t.size() >= 4 && t.compare(0, 2, "((") == 0 && t.compare(t.size() - 2, 2, "))") == 0)
    t = t.substr(1, t.size() - 2);
  return t;
}

// The order of the tests matters: traceback and the redundant list return early, variable rows
// come before equation rows, and the Residuals link is tried last. A result left at Nothing means
// the click hit no mark.
DebugHit DebugListing::HitTest(std::int32_t x, std::int32_t y,
                               std::int64_t msSinceActivation) const {
  DebugHit hit;
  // The test of LineHeight also guards the division below.
  if (msSinceActivation < 100 || y < 0 || LineHeight <= 0) return hit;
  const std::int32_t row = y / LineHeight;
  const std::int32_t limit = Mode == DebugModeType::ConstrainedMode ? 75 : 255;
  if (x > limit * CharWidth) return hit;
  const auto inResiduals = [&] {
    return x >= ResidualRect.Left && x < ResidualRect.Right && y >= ResidualRect.Top &&
           y < ResidualRect.Bottom;
  };
  // With orBelow the row under an equation counts as well, because unit checking writes the
  // message there. A blank row follows each message, so two equations never claim the same row.
  const auto equationOn = [&](std::int32_t r, bool orBelow) -> const EquationRow* {
    for (const EquationRow& e : equationRows_)
      if (e.Row == r || (orBelow && e.Row + 1 == r)) return &e;
    return nullptr;
  };

  if (Mode == DebugModeType::TraceBackMode) {
    if (equationRows_.empty()) return hit;
    // Headings stand on row 1 and the first call on row 2, hence row - 1. Clicks above or below
    // the list go to the nearest entry: with three calls, row 9 gives 8, clamped to 3, the last
    // one.
    const std::int32_t entry =
        std::clamp<std::int32_t>(row - 1, 1, static_cast<std::int32_t>(equationRows_.size()));
    const EquationRec* eqn = equationRows_[static_cast<size_t>(entry - 1)].Equation;
    // External calls are recorded with a null equation, so a click on them does nothing.
    if (!eqn) return hit;
    hit.What = DebugHit::JumpToLine;
    hit.Equation = const_cast<EquationRec*>(eqn);
    hit.Line = eqn->SelBeg;
    return hit;
  }
  // Handles the rows above the once-only list when there are too many equations. The headline
  // takes rows 0 and 1 and row 2 is blank, so row 3 is LineStart[0] and row 5 is LineStart[2].
  // Changing the headline's height means changing the 3 here.
  if (Mode == DebugModeType::DebugMode && DegreesOfFreedom < 0 && row < VP_OnceStart) {
    if (inResiduals()) {
      hit.What = DebugHit::ShowResiduals;
    } else if (row >= 3 && row - 3 < static_cast<std::int32_t>(LineStart.size())) {
      hit.What = DebugHit::JumpToLine;
      hit.Line = LineStart[static_cast<size_t>(row - 3)];
    }
    return hit;
  }
  if (Mode != DebugModeType::ChkUnitsMode) {
    for (const VariableRow& v : variableRows_) {
      if (v.Row != row) continue;
      if (Mode == DebugModeType::ConstrainedMode) {
        if (row > VP_OnceStop) continue;
        hit.What = DebugHit::VariableInfo;
        hit.Block = v.Block;
        hit.VarNo = v.VarNo;
      } else {
        hit.What = DebugHit::JumpToVariable;
        hit.Line = std::max(v.Line, 1);
        hit.Name = v.Block->Variable[static_cast<size_t>(v.VarNo)]->Name.substr(0, 30);
      }
      return hit;
    }
  }
  if (Mode == DebugModeType::ConstrainedMode || Mode == DebugModeType::ChkUnitsMode) {
    if (const EquationRow* e = equationOn(row, Mode == DebugModeType::ChkUnitsMode)) {
      // The condition reads as (constrained mode or FuncNo 0) ? same row : true. A user routine's
      // equation on row 7 thus answers on rows 7 and 8, a block's equation on row 7 only.
      if (Mode == DebugModeType::ConstrainedMode || e->FuncNo == 0 ? e->Row == row : true) {
        hit.What = DebugHit::EquationMenu;
        hit.Equation = e->Equation;
        hit.FuncNo = e->FuncNo;
        return hit;
      }
    }
  }
  if (Mode != DebugModeType::ChkUnitsMode && inResiduals()) hit.What = DebugHit::ShowResiduals;
  return hit;
}

std::string DebugListing::Caption() const {
  switch (Mode) {
    case DebugModeType::DebugMode: return "Debug";
    case DebugModeType::ConstrainedMode: return "Constrained Variable Information";
    case DebugModeType::ChkUnitsMode: return "Check Units";
    case DebugModeType::TraceBackMode: return "Traceback Information";
  }
  return "Debug";
}

void DebugListing::WriteStr(std::int32_t column, int kind, const std::string& text) {
  pen_ = column * CharWidth;
  WriteAtPen(kind, text);
}

// Moves pen_ past the text, so a second call continues on the same row; WriteStr instead jumps to
// a fixed column. Neither changes row_.
void DebugListing::WriteAtPen(int kind, const std::string& text) {
  Runs.push_back({row_, pen_, kind, text});
  pen_ += (*width_)(text, kind);
}

// Keeps pointers to block and width for the list methods; width_ is meant for use during this call
// only. Marks are reset here because a mode that does not set them must not inherit those of the
// previous listing. OverDefinedEqnList is left alone on purpose of reuse by the redundancy search.
void DebugListing::Paint(BlockRec& block, const DebugTextWidth& width,
                         DebugListingServices& services) {
  block_ = &block;
  width_ = &width;
  Runs.clear();
  Rules.clear();
  variableRows_.clear();
  equationRows_.clear();
  VP_OnceStart = VP_BlockStart = VP_OnceStop = 0;
  ResidualRect = TRect{};
  row_ = 0;
  pen_ = 0;
  Widest = 50;
  switch (Mode) {
    case DebugModeType::DebugMode: ListDebug(services); break;
    case DebugModeType::ConstrainedMode: ListConstrained(); break;
    case DebugModeType::ChkUnitsMode: ListCheckUnits(services); break;
    case DebugModeType::TraceBackMode: ListTraceBack(services); break;
  }
  row_ += 2;
  Rows = row_;
}

// RowTexts supplies the number of rows, then each is refilled. A run at pixel 248 with CharWidth 8
// starts at column 31, so the row is padded to 31 characters; a row already longer is not cut, and
// the run is simply appended.
std::vector<std::string> DebugListing::ColumnRowTexts() const {
  std::vector<std::string> rows = RowTexts();
  for (std::string& row : rows) row.clear();
  for (const DebugTextRun& run : Runs) {
    std::string& row = rows[static_cast<size_t>(run.Row)];
    const size_t column = static_cast<size_t>(run.X / std::max(CharWidth, 1));
    if (row.size() < column) row.resize(column, ' ');
    row += run.Text;
  }
  return rows;
}

std::string DebugListing::RowText(std::int32_t row) const {
  std::string text;
  for (const DebugTextRun& run : Runs)
    if (run.Row == row) text += run.Text;
  return text;
}

std::vector<std::string> DebugListing::RowTexts() const {
  // Starting at -1 makes the result empty when there are no runs.
  std::int32_t last = -1;
  for (const DebugTextRun& run : Runs) last = std::max(last, run.Row);
  std::vector<std::string> rows(static_cast<size_t>(last + 1));
  for (const DebugTextRun& run : Runs) rows[static_cast<size_t>(run.Row)] += run.Text;
  return rows;
}

// ---------------------------------------------------------------------------
// Missing or redundant equations.

void DebugListing::ListDebug(DebugListingServices& services) {
  BlockRec& block = *block_;
  // Unknowns minus equations: a block with Tag above 0, 5 variables, 2 inputs and 4 equations
  // gives -1, one equation too many. The sign decides which search runs.
  const std::int32_t d =
      block.Tag > 0 ? block.NAlphaVar - block.NIns - block.NEqns : block.NVarRefNo - block.NEqns;
  DegreesOfFreedom = d;

  // Reference count: Extra is the line of the only reference, -1 for more.
  for (std::int32_t v = 1; v <= block.NVars; ++v)
    if (VariableRec* var = VarOf(block, v)) var->Extra = var->DebugUse = 0;
  if (block.Tag > 0) {
    const std::int32_t line = services.LineIndexOf(block.StartPos);
    if (line >= 0) {
      for (int i = 1; i <= block.NIns; ++i)
        if (VariableRec* var = VarOf(block, block.VarNoIns[i]))
          var->Extra = static_cast<SmallInt>(line);
      for (int i = 1; i <= block.NOuts; ++i)
        if (VariableRec* var = VarOf(block, block.VarNoOuts[i]))
          var->Extra = static_cast<SmallInt>(line);
    }
  }
  for (EquationRec* e = block.FirstEqnHndl.get(); e; e = e->NextEqn)
    for (std::int32_t v : EquationVariableReferences(*e))
      if (VariableRec* var = VarOf(block, v))
        var->Extra = var->Extra == 0 ? static_cast<SmallInt>(e->LineNo) : SmallInt{-1};

  bool nonEmpty = false;
  if (d < 0) {
    RedundantEquationSearch();
    BadBlock = 0;
    nonEmpty = true;
  } else {
    if (d == 0) block.inUse = true;
    // Must run before the loop: it sets the DebugUse values that select the variables and the
    // BadBlock that the headline mentions.
    BadBlockSearch();
    bool first = true;
    for (std::int32_t i = 1; i <= block.NAlphaVar; ++i) {
      VariableRec* var = VarOf(block, block.AlphaVar[static_cast<size_t>(i)]);
      // Negative values mark variables met in blocks before the gap, and 0 those not reached; only
      // positive ones, which are line numbers, are listed.
      if (!var || var->DebugUse <= 0) continue;
      if (first) {
        first = false;
        nonEmpty = true;
        WriteHeadline(d, 0);
        row_ += 2;
        WriteStr(X, KindRedUnderlined, GetMessageText(MsgColumnVariablePadded));
        if (d > 0) WriteStr(X + 30, KindRedUnderlined, GetMessageText(MsgColumnBlock));
        VP_BlockStart = row_ + 1;
      }
      ++row_;
      WriteStr(X + 1, KindPlain, LocalNameDisplay(var->Name));
      NoteWidest();
      variableRows_.push_back(
          {row_, &block, block.AlphaVar[static_cast<size_t>(i)], var->DebugUse, false});
      if (d > 0) WriteStr(X + 31, KindPlain, std::to_string(var->DebugBlock));
    }
  }
  if (nonEmpty) {
    row_ += 2;
    WriteOnceOnlyList();
    NoteWidest();
  } else {
    WriteOnceOnlyList();
    row_ += 2;
    WriteStr(X, KindBlue, GetMessageText(MsgNoDebugInformation));
    NoteWidest();
  }
}

// Relies on the Extra values ListDebug has just counted: 0 (no reference) and -1 (several) are
// passed over, and a positive value is the line to jump to. It also sets VP_OnceStart, which
// HitTest uses to tell this list from the redundant equations above it.
void DebugListing::WriteOnceOnlyList() {
  const BlockRec& block = *block_;
  bool first = true;
  for (std::int32_t i = 1; i <= block.NAlphaVar; ++i) {
    VariableRec* var = VarOf(block, block.AlphaVar[static_cast<size_t>(i)]);
    if (!var || var->Extra <= 0) continue;
    if (first) {
      first = false;
      WriteStr(X, KindBlue, GetMessageText(MsgVariablesAppearOnce));
      NoteWidest();
      ++row_;
      WriteStr(X, KindRedUnderlined, GetMessageText(MsgColumnVariablePadded));
      VP_OnceStart = row_ + 1;
    }
    ++row_;
    WriteStr(X + 1, KindPlain, LocalNameDisplay(var->Name));
    NoteWidest();
    variableRows_.push_back(
        {row_, block_, block.AlphaVar[static_cast<size_t>(i)], var->Extra, true});
  }
  if (first) VP_OnceStart = row_ + 1;  // no list: every row above it
  VP_OnceStop = row_;
}

// The clickable area starts at the current pen, so the text before the link must already be
// written on this row. It is one line high and as wide as the measured word.
void DebugListing::WriteResidualsLink(const char* after) {
  ResidualRect.Left = pen_;
  ResidualRect.Top = row_ * LineHeight;
  WriteAtPen(KindGreen, "Residuals");
  ResidualRect.Right = pen_;
  ResidualRect.Bottom = ResidualRect.Top + LineHeight;
  WriteAtPen(KindBlue, after);
  NoteWidest();
}

// The caller passes the degrees of freedom; listed matters only when d is negative. On return row_
// is still on the headline's last row, so callers add the gap themselves.
void DebugListing::WriteHeadline(std::int32_t d, std::size_t listed) {
  if (d >= 0) {
    if (d == 1) {
      WriteStr(X, KindBlue,
               "Your problem definition is missing one equation that likely involves one or more "
               "of the following variables.");
    } else if (d > 1) {
      WriteStr(X, KindBlue,
               "Your problem definition is missing " + std::to_string(d) +
                   " equations that likely involve one or more of the following variables.");
    } else {
      WriteStr(X, KindBlue,
               std::string(block_->isSubProgram ? "Subprogram " : "Module ") + block_->Name +
                   " is missing equations that may involve  one or more of the following "
                   "variables.");
    }
    NoteWidest();
    ++row_;
    WriteStr(X, KindBlue, GetMessageText(MsgJumpToVariableHint));
    WriteResidualsLink(" may also help ");
    ++row_;
    WriteStr(X, KindBlue, "identify the problem.");
    // BadBlock is the first block number without an equation, so 4 is reported as trouble after
    // block 3.
    if (BadBlock > 0)
      WriteAtPen(KindBlue,
                 "  The problem seems to occur after block " + std::to_string(BadBlock - 1) + ".");
    NoteWidest();
    return;
  }
  const std::string n = std::to_string(-d);
  // Both branches move down exactly one row, which keeps the list at the row HitTest expects.
  if (listed == 0) {
    WriteStr(X, KindBlue, "Your problem definition contains " + n + " too many equations.  The ");
    NoteWidest();
    ++row_;
  } else {
    WriteStr(X, KindBlue,
             "Your problem definition contains " + n +
                 " too many equations.  The redundant equation(s) may appear in the list");
    NoteWidest();
    ++row_;
    WriteStr(X, KindBlue, "below.  Click on the equation to jump to its location.  The ");
  }
  WriteResidualsLink(" may help to identify the problem.");
}

// Walks the block numbers upward until one has no equation. If the equations lie in blocks 1, 2
// and 4 of 4, BadBlock is 3 and the variables of block 4 not marked earlier get a line number and
// block. Without a gap BadBlock ends as Blocks + 1 and nothing gets a positive mark.
void DebugListing::BadBlockSearch() {
  BlockRec& block = *block_;
  const std::vector<EquationRec*> eqns = EquationsOf(block);
  BadBlock = block.Blocks + 1;
  const auto mark = [&](EquationRec& e, SmallInt use, bool withBlock) {
    for (std::int32_t v : EquationVariableReferences(e)) {
      VariableRec* var = VarOf(block, v);
      // The first mark wins, so a variable met in an earlier block is not listed again later. This
      // depends on ListDebug having zeroed DebugUse.
      if (!var || var->DebugUse != 0 || var->InUse <= 0) continue;
      var->DebugUse = use;
      if (withBlock) var->DebugBlock = static_cast<SmallInt>(e.Block);
    }
  };
  for (std::int32_t i = 1; i <= block.Blocks; ++i) {
    auto first =
        std::find_if(eqns.begin(), eqns.end(), [&](EquationRec* e) { return e->Block == i; });
    if (first != eqns.end()) {
      mark(**first, static_cast<SmallInt>(-i), false);
      continue;
    }
    BadBlock = i;
    for (EquationRec* e : eqns)
      if (e->Block >= i && e->Block <= block.Blocks)
        mark(*e, static_cast<SmallInt>(e->LineNo), true);
    break;
  }
}

// Tries the causes in turn: repeated texts, then equations whose variables earlier blocks already
// determine, and, if the list is still empty, the first block whose equations and new variables
// differ in number. The findings are then written one per row.
void DebugListing::RedundantEquationSearch() {
  BlockRec& block = *block_;
  const std::vector<EquationRec*> eqns = EquationsOf(block);
  std::vector<EquationRec*>& list = OverDefinedEqnList;
  // A list kept from before the model was compiled again names equations
  // that are gone: it is searched anew.
  const std::unordered_set<const EquationRec*> current(eqns.begin(), eqns.end());
  if (std::any_of(list.begin(), list.end(),
                  [&](const EquationRec* e) { return !current.count(e); }))
    list.clear();
  if (list.empty()) {
    // Duplicates, ignoring letter case.
    std::set<std::string> seen;
    for (EquationRec* e : eqns) {
      const std::string key = UpperCase(e->PEqn.empty() ? std::string(" ") : e->PEqn);
      // The first equation with a given text is not listed, only its later copies. Empty texts
      // share the key " " and so count as copies of each other.
      if (!seen.insert(key).second) list.push_back(e);
    }
    DidDuplicateSearch = true;

    // The equations that share a real variable with eqn.
    const auto addWithRelatives = [&](EquationRec* eqn) {
      // Names are collected from eqn alone, so the equations added do not pull in relatives of
      // their own. Variables are matched by name without regard to case, and string variables are
      // left out.
      if (!Listed(list, eqn)) list.push_back(eqn);
      std::set<std::string> names;
      for (std::int32_t v : EquationVariableReferences(*eqn))
        if (VariableRec* var = VarOf(block, v); var && !var->isStringVar && var->InUse >= 0)
          names.insert(UpperCase(var->Name));
      for (EquationRec* other : eqns) {
        if (Listed(list, other)) continue;
        for (std::int32_t v : EquationVariableReferences(*other)) {
          VariableRec* var = VarOf(block, v);
          if (var && names.count(UpperCase(var->Name))) {
            list.push_back(other);
            break;
          }
        }
      }
    };
    for (EquationRec* e : eqns) {
      // Block 0 means no block was assigned. In the main block the first such equation not yet
      // listed is added with its relatives and ends the loop; in other blocks they are passed
      // over.
      if (e->Block == 0) {
        if (&block == MainBlock && !Listed(list, e)) {
          addWithRelatives(e);
          break;
        }
        continue;
      }
      // An equation in block 4 whose variables have DebugBlock 1 and 3 adds nothing new and is
      // listed; one variable with 4 or more keeps it out. An equation without variables passes the
      // test as well.
      bool determinedBefore = true;
      for (std::int32_t v : EquationVariableReferences(*e))
        if (VariableRec* var = VarOf(block, v); var && var->DebugBlock >= e->Block)
          determinedBefore = false;
      if (determinedBefore && !Listed(list, e)) addWithRelatives(e);
    }

    if (list.empty()) {
      // Counts as new the variables whose DebugBlock is j or higher and lowers them to j, so later
      // blocks no longer count them. A block with three equations but two new names is listed
      // whole, and the search stops there.
      for (std::int32_t j = 1; j <= block.Blocks; ++j) {
        std::int32_t count = 0;
        std::set<std::string> names;
        for (EquationRec* e : eqns) {
          if (e->Block != j) continue;
          ++count;
          for (std::int32_t v : EquationVariableReferences(*e)) {
            VariableRec* var = VarOf(block, v);
            if (!var || var->DebugBlock < j || var->isStringVar) continue;
            var->DebugBlock = static_cast<SmallInt>(j);
            names.insert(UpperCase(var->Name));
          }
        }
        if (static_cast<std::int32_t>(names.size()) != count) {
          for (EquationRec* e : eqns)
            if (e->Block == j && !Listed(list, e)) list.push_back(e);
          break;
        }
      }
    }
  }

  WriteHeadline(DegreesOfFreedom, list.size());
  // Cleared before the early return, so that no positions from an earlier list remain for HitTest.
  LineStart.clear();
  if (list.empty()) return;
  row_ += 2;
  for (EquationRec* e : list) {
    WriteStr(X, KindPlain, DebugEquationText(e->PEqn));
    NoteWidest();
    // Pushed in step with the rows, one per equation, since HitTest finds the entry by its row.
    LineStart.push_back(e->SelBeg);
    ++row_;
  }
}

// ---------------------------------------------------------------------------
// Constrained variables and equations.

void DebugListing::ListConstrained() {
  std::vector<BlockRec*> blocks;
  for (BlockRec* b : BlockList)
    if (b == MainBlock || (b->isSubProgram && b->inUse && b->NCalls > 0)) blocks.push_back(b);

  bool first = true;
  for (BlockRec* b : blocks) {
    for (std::int32_t i = 1; i <= b->NAlphaVar; ++i) {
      VariableRec* var = VarOf(*b, b->AlphaVar[static_cast<size_t>(i)]);
      if (!var) continue;
      var->Extra = 0;
      // Also true for a value outside its limits. For a value such as 5 the tolerance is lost in
      // rounding and the test is simply 5 <= Lower or 5 >= Upper; it has an effect only next to
      // zero.
      const bool constrained = var->Lower >= var->Value - DebugLimitTolerance ||
                               var->Upper <= var->Value + DebugLimitTolerance;
      if (!constrained) continue;
      if (first) {
        first = false;
        ++row_;
        WriteStr(X, KindRedUnderlined, GetMessageText(MsgConstrainedVariables));
        ++row_;
        WriteStr(X, KindUnderlined, GetMessageText(MsgColumnVariable));
        WriteStr(X + 20, KindUnderlined, GetMessageText(MsgColumnValue));
        WriteStr(X + 35, KindUnderlined, GetMessageText(MsgColumnLower));
        WriteStr(X + 50, KindUnderlined, GetMessageText(MsgColumnUpper));
        WriteStr(X + 65, KindUnderlined, "Routine");
        VP_OnceStart = row_ + 1;
      }
      ++row_;
      const auto number = [&](Extended value) {
        return FormatDecForm(var->DisplayF, value).substr(0, 30);
      };
      WriteStr(X, KindPlain, FixAtSigns(var->Name));
      WriteStr(X + 20, KindPlain, number(var->Value));
      WriteStr(X + 35, KindPlain, number(var->Lower));
      WriteStr(X + 50, KindPlain, number(var->Upper));
      WriteStr(X + 65, KindPlain, b->Name.substr(0, 30));
      NoteWidest();
      // The + 1 keeps a block with Tag 0 apart from the 0 that means not constrained.
      var->Extra = static_cast<SmallInt>(b->Tag + 1);
      variableRows_.push_back({row_, b, b->AlphaVar[static_cast<size_t>(i)], 0, false});
    }
  }
  VP_OnceStop = row_;
  row_ += 3;

  first = true;
  for (BlockRec* b : blocks) {
    for (EquationRec* e = b->FirstEqnHndl.get(); e; e = e->NextEqn) {
      e->ExtraER = 0;
      // Written as a negated "greater than" so that a residual that is not a number is skipped
      // too.
      if (!(std::fabs(e->RelRes) > StopCriteria.ResidTol)) continue;
      if (first) {
        first = false;
        WriteStr(X, KindRedUnderlined, GetMessageText(MsgConstrainedEquations));
        ++row_;
      }
      std::string text = FixAtSigns(DebugEquationText(e->PEqn));
      if (b->Tag > 0) text = b->Name + ": " + text;
      WriteStr(X, KindPlain, text);
      NoteWidest();
      e->ExtraER = static_cast<SmallInt>(row_);
      equationRows_.push_back({row_, e, 0});
      ++row_;
    }
  }
  row_ += 2;
  WriteStr(X, KindGreen, GetMessageText(MsgVariableInfoHint));
  NoteWidest();
  ++row_;
  WriteStr(X, KindGreen, GetMessageText(MsgEquationOptionsHint));
  NoteWidest();
}

// ---------------------------------------------------------------------------
// Unit checking.

void DebugListing::WriteHeading(const std::string& text) {
  ++row_;
  // Three pixels above the row's lower edge: row 4 with LineHeight 16 gives 5 * 16 - 3 = 77.
  Rules.push_back({5, 500, (row_ + 1) * LineHeight - 3});
  WriteStr(X, KindBold, text);
  NoteWidest();
}

void DebugListing::ListCheckUnits(DebugListingServices& services) {
  // Unit checking covers the whole model, so the block given to Paint is replaced by the main one.
  block_ = MainBlock;
  CurrentBlock = MainBlock;
  bool anything = false;

  // Lists an equation with its unit message when the check finds one.
  const auto listEquation = [&](EquationRec& e, std::int32_t routine, const std::string& heading,
                                bool& headed, bool fixMarkers) {
    ErrorState = 0;
    e.ExtraER = -1;
    std::string message;
    const std::int32_t error = services.CheckUnits(e, routine, message);
    // Error 354 is treated like no error, so such an equation gets no row and its ExtraER stays
    // -1.
    if (error == 0 || error == MissingLookupTable) return;
    if (!FormatInfo.ShowLocal && e.PEqn.find('@') != std::string::npos) return;
    // The heading waits for the first finding, so a routine without one leaves no trace in the
    // listing.
    if (!headed) {
      headed = true;
      if (!heading.empty()) WriteHeading(heading);
    }
    ++row_;
    ErrorState = 0;
    std::string text = DebugEquationText(e.PEqn);
    text = fixMarkers ? FixRelationalMarkers(text) : FixAtSigns(text);
    WriteStr(X, KindPlain, text);
    NoteWidest();
    e.ExtraER = static_cast<SmallInt>(row_);
    equationRows_.push_back({row_, &e, routine});
    ++row_;
    WriteStr(X, KindBlue, FixAtSigns(message));
    NoteWidest();
    ++row_;
    anything = true;
  };

  if (FormatInfo.ShowLocal) {
    for (std::int32_t k = 1; k <= NUserFunctions; ++k) {
      UserFunctionRec* f = UserFunctions[static_cast<size_t>(k)];
      if (!f || !f->Used || f->FromLibrary || f->NIns + f->NOuts == 0) continue;
      bool headed = false;
      const std::string heading =
          std::string(f->ColonPos >= 0 ? "Procedure " : "Function ") + f->Name;
      for (EquationRec* e = f->FirstEqnHndl.get(); e; e = e->NextEqn)
        listEquation(*e, k, heading, headed, true);
    }
  }
  const auto listBlock = [&](BlockRec& b) {
    if (&b != MainBlock && (b.NCalls == 0 || b.isExternal || b.isPrivate)) return;
    bool headed = false;
    std::string heading;
    if (&b != MainBlock) heading = std::string(b.isSubProgram ? "Subprogram " : "Module ") + b.Name;
    for (EquationRec* e = b.FirstEqnHndl.get(); e; e = e->NextEqn) {
      // row_ is above 0 only if a routine was listed before, so the main program gets a heading
      // only when it has to be told apart from others.
      if (&b == MainBlock && !headed && row_ > 0) heading = "Main Program";
      listEquation(*e, 0, heading, headed, false);
    }
  };
  if (FormatInfo.ShowLocal)
    for (size_t i = 1; i < BlockList.size(); ++i)
      if (!BlockList[i]->isExternal) listBlock(*BlockList[i]);
  if (MainBlock) listBlock(*MainBlock);

  ErrorState = 0;
  ++row_;
  WriteStr(X, KindGreen, GetMessageText(anything ? MsgEquationOptionsHint : MsgNoUnitProblems));
  NoteWidest();
}

// ---------------------------------------------------------------------------
// The chain of calls.

void DebugListing::ListTraceBack(DebugListingServices& services) {
  // HitTest counts on the first call standing on row 2, directly below these headings.
  row_ = 1;
  WriteStr(1, KindUnderlined, "Routine");
  WriteStr(19, KindUnderlined, "Call No.");
  WriteStr(30, KindUnderlined, "Equation");
  for (const CallStackEntry& entry : CallStack) {
    ++row_;
    const int kind = entry.External ? KindGrey : KindPlain;
    if (entry.RoutineNo <= 0) {
      if (entry.Block) WriteStr(X, kind, entry.Block->Name);
      if (entry.Block && entry.Block != MainBlock)
        WriteStr(20, kind, std::to_string(entry.CallCount));
    } else {
      const UserFunctionRec* f = static_cast<size_t>(entry.RoutineNo) < UserFunctions.size()
                                     ? UserFunctions[static_cast<size_t>(entry.RoutineNo)]
                                     : nullptr;
      WriteStr(X, kind, f ? f->Name : std::string());
      WriteStr(20, kind, std::to_string(entry.CallCount));
    }
    std::string text;
    if (entry.Private) {
      text = "Private Equation";
    } else if (entry.Equation) {
      text = entry.Equation->PEqn;
      // An equation stored without text is shown from the editor's text instead, using its
      // selection range.
      if (text.empty())
        text = Trimmed(services.EditorText(entry.Equation->SelBeg,
                                           entry.Equation->SelEnd - entry.Equation->SelBeg));
      if (text.size() > 1 && text[0] == '~') text.erase(0, 1);
      text = FixAtSigns(FixCall(text, *entry.Equation));
    }
    WriteStr(30, kind, text);
    NoteWidest();
    // Recorded for every call, with or without an equation, so that the position in equationRows_
    // matches the row.
    equationRows_.push_back({row_, entry.External ? nullptr : entry.Equation, 0});
  }
  row_ += 2;
  WriteStr(X, KindBlue, GetMessageText(MsgJumpToEquationHint));
  NoteWidest();
}

}  // namespace zol
