/*
 * Draws the whole view in a single pass that moves CurrentLine down the page. DrawFormatEqns
 * resets the pass state, then runs the routine and block sections, the main equation list, the
 * remaining comments and the trailing lines. DrawOneEquation gets an item list from doFormatEqn,
 * positions and draws it, and appends a FormatRec. A drawn line stays open in pending_, because
 * the next equation may share its source line; whoever draws next below it must advance first. An
 * error or a cancelled preview makes Stopped() true, and the list and section loops end on it.
 */
#include "windows/formatted/formatted_view.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "compiler/comments.h"
#include "compiler/conditional_text.h"
#include "compiler/setup_pass.h"
#include "core/bookmarks.h"
#include "core/charsets.h"
#include "core/display_names.h"
#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/model.h"
#include "core/print_job.h"
#include "core/report_error.h"
#include "core/string_pool.h"
#include "core/windows/equations_window.h"

namespace zol {

bool DisplayComments = true;

namespace {

void ResetDisplayComments() { DisplayComments = true; }
ZOL_RESET_HOOK(ResetDisplayComments)

constexpr RgbColor IncludeGreen{0, 128, 0};
constexpr RgbColor UncompiledSilver{192, 192, 192};

TRect Moved(TRect box, int dx, int dy = 0) {
  return {box.Left + dx, box.Top + dy, box.Right + dx, box.Bottom + dy};
}

TRect Inflated(TRect box, int dx, int dy) {
  return {box.Left - dx, box.Top - dy, box.Right + dx, box.Bottom + dy};
}

// Parameter k (from 1) of a header as its argument list describes it: shown
// by its own name, by the text the header wrote in its place (an id above
// 0: an array range such as "x[1..3]", kept once), or not at all (an id
// below 0: a further element of that range).
bool ShownParameter(const FunctionRefRec& arguments, std::int32_t k, std::string& name) {
  // An index outside the argument array counts as id 0, so name keeps what the caller put there
  // before the call. Callers must therefore fill name with the parameter's own name first.
  const std::int32_t id = k <= arguments.NArgs && static_cast<size_t>(k) < arguments.ArgArray.size()
                              ? arguments.ArgArray[static_cast<size_t>(k)]
                              : 0;
  if (id < 0) return false;
  if (id > 0) name = GetPoolString(id);
  return true;
}

// Linear search that tolerates null entries. A tag without a block gives null, and DrawFormatEqns
// then passes over that section.
BlockRec* BlockOfTag(std::int32_t tag) {
  for (BlockRec* block : BlockList)
    if (block && block->Tag == tag) return block;
  return nullptr;
}

}  // namespace

void FormattedView::AdvanceY(int h) {
  if (Pages) {
    // Printed lines advance by whole half lines.
    const int even = (h + 1) / 2 * 2;
    // The height is rounded up to an even number and then up to whole half lines. With LineStep
    // 20, h 25 becomes 26, then (52 + 19) / 20 = 3 half lines, which is 30.
    h = (2 * even + LineStep - 1) / LineStep * LineStep / 2;
  }
  CurrentLine += h;
  // Within one and a half lines of the page's end the view moves to a new page, and the step h is
  // applied again from the line NewPage returned.
  if (Pages && CurrentLine >= PageHeight - 3 * LineStep / 2) CurrentLine = Pages->NewPage() + h;
}

std::int32_t FormattedView::LineOf(std::int32_t position) const {
  const auto after = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), position);
  return static_cast<std::int32_t>(after - lineStarts_.begin()) - 1;
}

void FormattedView::DrawFormatEqns(const TRect& displayRect) {
  display_ = displayRect;
  lineStarts_.assign(1, 0);
  for (size_t i = 0; i < TxtBuffer.size(); ++i)
    if (TxtBuffer[i] == '\n') lineStarts_.push_back(static_cast<std::int32_t>(i + 1));
  pass_ = FormatPassState{};
  AdvanceY(LineStep);
  ErrorState = 0;
  LayoutFailed = false;
  Cancelled = false;
  LastCommentBox = {9999, 9999, 0, 0};
  LaidOut = 0;
  DisposeFormatRecs();
  commentCursor_ = FirstComment;
  commentWidth_ = 0;
  // The starting box has no size and lies at the margin on the line reached by the AdvanceY above,
  // so that step must come before this one.
  prevBox_ = {LeftMargin, CurrentLine, LeftMargin, CurrentLine};
  prevLineNo_ = -1;
  pending_ = false;
  lastEqnEnd_ = -1;
  bookmarkIndex_ = 0;

  // The included files, in green.
  if (!toClip && !IncludedFiles.empty()) {
    D.Canvas.SetColor(IncludeGreen);
    L.TextSizeStyle(L.FontSize, item_style::Normal);
    for (const auto& [line, lineNo] : IncludedFiles) {
      D.MoveTOSK(LeftMargin, CurrentLine);
      D.DrawString(line);
      AdvanceY(LineStep);
    }
    D.Canvas.SetColor(FormattedBlack);
  }

  // An entry is a prefix and a number: "FuncProc 3" draws routine 3 and "MODSUB 4" the block with
  // tag 4. The substr offsets 9 and 7 are the prefix lengths including the blank, and std::stoi
  // throws if no number follows.
  for (const std::string& entry : RoutineOrder) {
    if (Stopped()) return;
    if (entry.rfind("FuncProc ", 0) == 0) {
      DrawRoutineSection(std::stoi(entry.substr(9)));
    } else if (entry.rfind("MODSUB ", 0) == 0) {
      if (BlockRec* block = BlockOfTag(std::stoi(entry.substr(7)))) DrawBlockSection(*block);
    }
  }
  if (Stopped()) return;
  CurrentBlock = MainBlock;
  if (MainBlock) DrawEquationList(MainBlock->FirstEqnHndl, 0);
  if (Stopped()) return;
  // The upper bound stands for the end of the text, so comments after the last equation are still
  // offered for drawing.
  DrawCommentsBefore(lastEqnEnd_, 999999999);
  DrawTrailingLines();
}

void FormattedView::DrawTrailingLines() {
  if (toClip) return;
  AdvanceY(LineStep);
  if (SkippedLines.empty()) return;
  D.Canvas.SetColor(FormattedBlack);
  L.TextSizeStyle(L.FontSize, item_style::Underlined);
  D.MoveTOSK(LeftMargin, CurrentLine);
  D.DrawString("Uncompiled equations within $IF conditional statements");
  L.TextSizeStyle(L.FontSize, item_style::Normal);
  D.Canvas.SetColor(UncompiledSilver);
  for (const std::string& line : SkippedLines) {
    AdvanceY(3 * LineStep / 2);
    D.MoveTOSK(LeftMargin, CurrentLine);
    D.DrawString(line);
  }
  D.Canvas.SetColor(FormattedBlack);
  AdvanceY(LineStep);
}

void FormattedView::DrawRoutineSection(std::int32_t funcNo) {
  // DrawFuncHeader indexes UserFunctions without a check of its own and relies on this test and
  // the null test below.
  if (funcNo <= 0 || static_cast<size_t>(funcNo) >= UserFunctions.size()) return;
  UserFunctionRec* routine = UserFunctions[static_cast<size_t>(funcNo)];
  if (!routine) return;
  openFunction_ = funcNo;
  DrawCommentsBefore(lastEqnEnd_, routine->HeaderSelBeg);
  if (pending_) AdvanceY(LineStep);
  pending_ = false;
  if (!toClip || routine->FormatHeaderSelected) {
    DrawFuncHeader(true, LeftMargin, funcNo);
    // An If or Duplicate level left over from the preceding section would otherwise indent this
    // routine's body.
    pass_.IfLevel = 0;
    pass_.DuplicateLevel = 0;
  }
  AdvanceY(LineStep);
  lastEqnEnd_ = routine->HeaderSelEnd - 1;
  // With -1 no equation counts as standing on the previous line, so the first one of the body does
  // not move up beside whatever was drawn before the header.
  prevLineNo_ = -1;
  DrawEquationList(routine->FirstEqnHndl.get(), funcNo);
  if (Stopped()) return;
  if (!toClip || routine->FormatFooterSelected) DrawFuncHeader(false, LeftMargin, funcNo);
  AdvanceY(LineStep);
  AdvanceY(LineStep);
  commentWidth_ = 0;
  openFunction_ = 0;
}

void FormattedView::DrawBlockSection(BlockRec& block) {
  // The walk looks variable names up in CurrentBlock, so it has to be set before any equation of
  // the block is laid out.
  CurrentBlock = &block;
  block.orderB = true;
  if (!toClip || block.FormatHeaderSelected) {
    DrawCommentsBefore(lastEqnEnd_, block.StartPos);
    if (pending_) AdvanceY(LineStep);
    pending_ = false;
    DrawBlockHeader(true, LeftMargin, CurrentLine, block);
  }
  AdvanceY(LineStep);
  lastEqnEnd_ = block.StartPos;
  prevLineNo_ = -1;
  DrawEquationList(block.FirstEqnHndl, 0);
  if (Stopped()) return;
  if (!toClip || block.FormatFooterSelected) {
    DrawBlockHeader(false, LeftMargin, CurrentLine, block);
  }
  AdvanceY(LineStep);
  AdvanceY(LineStep);
  commentWidth_ = 0;
  lastEqnEnd_ = block.EndPos;
  lastEqn_ = nullptr;
  CurrentBlock = MainBlock;
}

// For a chain If, T, N whose Else part E is off the chain, the call for If notes E and T and
// returns T. The call for T saves N as the place to resume and returns E, and the call for E
// returns N.
EquationRec* FormattedView::NextInList(EquationRec& eqn) {
  // An If whose Then part links past its Else part keeps that one off the
  // chain: it is shown after the Then part, and the list goes on after both.
  if (const TestInfoRec* test = eqn.TestHndl.get();
      test && test->ElseOffChain && test->ThenEqnHndl && test->ThenEqnHndl != &eqn) {
    pendingElse_ = test->ElseOffChain.get();
    elseAfter_ = test->ThenEqnHndl;
  }
  if (&eqn == elseAfter_ && pendingElse_) {
    EquationRec* shownElse = pendingElse_;
    resumeAfterElse_ = eqn.NextEqn;
    pendingElse_ = nullptr;
    elseAfter_ = nullptr;
    elseShown_ = shownElse;
    return shownElse;
  }
  if (&eqn == elseShown_) {
    elseShown_ = nullptr;
    return resumeAfterElse_;
  }
  return eqn.NextEqn;
}

void FormattedView::DrawEquationList(EquationRec* first, std::int32_t openFunction) {
  pendingElse_ = elseAfter_ = elseShown_ = resumeAfterElse_ = nullptr;
  // NextInList runs in the loop's step, so equations passed over with continue still update the
  // state of a waiting Else part.
  for (EquationRec* eqn = first; eqn && !Stopped(); eqn = NextInList(*eqn)) {
    if (toClip && !eqn->FormatEqnSelected) continue;
    if (toClip && DoUnselectClip) eqn->FormatEqnSelected = false;
    const BlockRec* block = CurrentBlock ? CurrentBlock : MainBlock;
    if (block && block->doComplex && eqn->EType == imagPart && !eqn->ImagonLeft && !eqn->IsLoopEqn)
      continue;
    if (eqn->EHide || eqn->isDiagramEqn) continue;
    if (openFunction != 0) {
      DrawOneEquation(*eqn, *eqn, openFunction);
    } else {
      // Outside routines a loop equation expands to its Duplicate lines, itself and its End lines.
      // Inside a routine the equation is drawn directly.
      for (EquationRec* line : ShownLines(*eqn)) {
        if (Stopped()) break;
        DrawOneEquation(*eqn, *line, openFunction);
      }
    }
  }
  if (pending_ && !toClip) {
    AdvanceY(LineStep);
    pending_ = false;
    commentWidth_ = 0;
  }
}

// eqn gives the place in the source text, for comments, errors and bookmarks, while shown is what
// gets laid out. The two differ for the Duplicate and End lines of a loop, which are drawn on
// behalf of their loop equation.
void FormattedView::DrawOneEquation(EquationRec& eqn, EquationRec& shown,
                                    std::int32_t openFunction) {
  DrawCommentsBefore(lastEqnEnd_, eqn.SelBeg);
  // Duplicate and End lines carry a LineNo of 0 or less, and prevLineNo_ may be -1 as well.
  // Without the test for a positive number such lines would be taken for neighbours on one line.
  const bool sameLine = shown.LineNo == prevLineNo_ && shown.LineNo > 0;
  if (!sameLine) {
    if (pending_) {
      AdvanceY(LineStep);
      commentWidth_ = 0;
    }
    pending_ = false;
  } else {
    CurrentLine = prevBox_.Top;
  }

  // Off the display: the stored box stands in for the layout.
  const TRect stored = shown.FormatEqnRect;
  // Three cases count as visible: the top edge inside the display, the bottom edge inside, or a
  // box that spans it. For a display of 100 to 200, a box of 50 to 250 is caught by the third test
  // alone.
  const bool inside = (stored.Top >= display_.Top && stored.Top <= display_.Bottom) ||
                      (stored.Bottom >= display_.Top && stored.Bottom <= display_.Bottom) ||
                      (stored.Top <= display_.Top && stored.Bottom >= display_.Bottom);
  // A Bottom of 0 means no drawn box is stored yet, so the equation has to be laid out. Routine
  // equations and those sharing a line are laid out too. A skipped equation adds no FormatRec, but
  // still sets the box and line that the next one is placed by.
  if (!LayOutAll && !toClip && stored.Bottom > 0 && openFunction == 0 && !inside && !sameLine) {
    // The stored box is the drawn bounds, one unit larger than the layout
    // at the top and the bottom.
    prevBox_ = stored;
    CurrentLine = stored.Bottom - VUnit;
    prevLineNo_ = shown.LineNo;
    pending_ = true;
    lastEqnEnd_ = eqn.SelEnd - 1;
    return;
  }

  ++LaidOut;
  L.VPos = CurrentLine;
  ItemList list = doFormatEqn(L, pass_, shown, CurrentLine, openFunction);
  if (ErrorState != 0) {
    ReportError(ErrorState, eqn.SelBeg, eqn.SelEnd, eqn.LineNo);
    ErrorState = 0;
    // This flag makes Stopped() true, which ends the enclosing loops. ErrorState is cleared first,
    // since the error has been reported here.
    LayoutFailed = true;
    WindowOf<EquationsWindow>().ShowFocus();
    return;
  }
  if (list.empty()) {
    lastEqnEnd_ = eqn.SelEnd - 1;
    return;
  }
  const TRect bounds = ListBounds(list);
  // A printed equation that would cross the page's end goes to the next page.
  if (Pages && !sameLine && CurrentLine + bounds.Bottom - bounds.Top > PageHeight - LineStep)
    CurrentLine = Pages->NewPage();
  ShiftV(list, CurrentLine - bounds.Top);
  if (sameLine) {
    const int bottom = ListBounds(list).Bottom;
    // Equations on one line are set level at the bottom. If the previous box ends at 60 and this
    // one at 50, it moves down by 59 - 50 = 9; the 1 allows for the drawn box being larger than
    // the layout.
    if (bottom < prevBox_.Bottom - 1) ShiftV(list, prevBox_.Bottom - 1 - bottom);
  }
  CurrentLine += bounds.Bottom - bounds.Top;

  const BlockRec* block = CurrentBlock ? CurrentBlock : MainBlock;
  int x = LeftMargin + commentWidth_;
  if (openFunction != 0 || (block && block->Tag > 0)) x += 15 * HUnit + list.front().IFIndent;
  // Beside a previous equation the indent computed above is dropped, and x counts from that
  // equation's right edge.
  if (sameLine) x = prevBox_.Right + LeftMargin + 10 * HUnit + commentWidth_;
  // Printed, an equation that does not fit beside the previous one goes
  // below it at the margin.
  if (Pages && sameLine && x + GetWidth(list) > PageWidth - LeftMargin - RightMargin) {
    const int down = prevBox_.Bottom - prevBox_.Top + LineStep;
    ShiftV(list, down);
    CurrentLine += down;
    x = LeftMargin;
  }

  // A print preview sent away (Cancel or Back) ends the pass.
  if (Pages && PreviewAction > PreviewNext) {
    Cancelled = true;
    return;
  }
  const int room = PageWidth - LeftMargin - RightMargin / 2;
  TRect drawn;
  if (Pages && x + GetWidth(list) - bounds.Left > room) {
    drawn = DrawBrokenEquation(list, x, shown, room);
  } else {
    int parens = 0;
    drawn = D.DrawFormattedEqn(list, x, &shown, parens, 0);
  }
  // A copy draws just the selected items, so its positions differ from those on screen and must
  // not replace the stored boxes.
  if (!toClip) shown.FormatEqnRect = Moved(drawn, x);

  FormatRec record;
  record.theBox = Moved(drawn, x);
  record.theEqn = &shown;
  record.FuncNo = openFunction;
  record.BlockNo = block ? block->Tag : 0;
  // The bookmark takes its position from the record currently last in the list, so this must run
  // before push_back.
  AttachBookmark(record, eqn.LineNo);
  FirstFormatHndl.push_back(record);
  if (shown.FormatEqnSelected) D.InverttheRect(record.theBox, shown.OffsetX, shown.OffsetY);

  prevBox_ = record.theBox;
  prevLineNo_ = shown.LineNo;
  pending_ = true;
  lastEqn_ = &shown;
  lastEqnEnd_ = eqn.SelEnd - 1;
}

TRect FormattedView::DrawBrokenEquation(ItemList& list, int x, const EquationRec& eqn, int room) {
  const TRect whole = ListBounds(list);
  const int height = whole.Bottom - whole.Top;
  const int step = static_cast<int>(std::lround(1.2 * height));
  int parens = 0;
  int lowered = 0;
  int shiftLeft = whole.Left;  // the layout's x at the part's start
  int partX = x;
  size_t first = 1;  // after the head
  while (first < list.size()) {
    // The part ends after its last operator (or the last item) that fits.
    size_t cut = list.size() - 1;
    bool found = false;
    for (size_t k = first; k < list.size(); ++k) {
      if (list[k].SpecialChar != item_kind::BreakOperator && k + 1 != list.size()) continue;
      const int right = list[k].Box.Left + list[k].Width - shiftLeft;
      // The first candidate is taken even if it is too wide. Each part thus holds at least one new
      // item, and the outer loop comes to an end.
      if (found && partX + right > room) break;
      cut = k;
      found = true;
    }
    // The head is item 0 and lies outside the range being cut, so each part is given a copy of it.
    ItemList part{list.front()};
    part.insert(part.end(), list.begin() + static_cast<std::ptrdiff_t>(first),
                list.begin() + static_cast<std::ptrdiff_t>(cut) + 1);
    ShiftV(part, lowered);
    // Items keep their x from the unbroken layout, so the start is moved left by what is already
    // printed. With whole.Left 0, shiftLeft 300 and partX 40, drawing starts at -260 and the item
    // at 300 lands at 40.
    D.DrawFormattedEqn(part, partX - (shiftLeft - whole.Left), &eqn, parens, 0);
    first = cut + 1;
    if (first < list.size()) {
      shiftLeft = list[first].Box.Left;
      partX = LeftMargin * 4 / 3;
      lowered += step;
    }
  }
  // The caller has already added one equation height, so just the drop of the further parts is
  // added. Three parts of height 50 step by 60 and add 120.
  CurrentLine += lowered;
  return Inflated(whole, 3 * HUnit, 1 * VUnit);
}

// Walks the bookmarks in step with the records, which needs BookMarkList in ascending line order.
// A mark goes to the first record whose line reaches it, and a record takes at most one. Its VPos
// is the top of what precedes the record, or 1 for the first record.
void FormattedView::AttachBookmark(FormatRec& record, std::int32_t lineNo) {
  if (bookmarkIndex_ >= BookMarkList.size()) return;
  BookMarkRec& mark = BookMarkList[bookmarkIndex_];
  if (mark.LineNo > lineNo) return;
  record.BookMark = &mark;
  if (FirstFormatHndl.empty()) {
    mark.VPos = 1;
  } else if (FirstFormatHndl.back().theEqn == nullptr) {
    mark.VPos = LastCommentBox.Top;
  } else {
    mark.VPos = FirstFormatHndl.back().theBox.Top;
  }
  ++bookmarkIndex_;
}

void FormattedView::DrawName(const std::string& name) {
  std::string shown = name;
  const bool greek = GreekDisplayName(shown, MaxFormattedItemText);
  SItemRec item;
  item.S = shown;
  item.Size = L.FontSize;
  item.Style = greek ? item_style::Symbol : item_style::Normal;
  D.DrawUnderScoreString(shown, item);
  L.TextSizeStyle(L.FontSize, item_style::Normal);
}

// With inputs a and b, output c, a comma as separator and colon set, the text is " (a, b : c)".
// Without outputs neither colon nor separator follows the inputs.
void FormattedView::DrawParameterList(const std::vector<std::string>& ins,
                                      const std::vector<std::string>& outs, bool colon) {
  const std::string separator = std::string(1, ArgSeparator) + " ";
  L.TextSizeStyle(L.FontSize, item_style::Normal);
  D.DrawString(" (");
  for (size_t i = 0; i < ins.size(); ++i) {
    DrawName(ins[i]);
    if (i + 1 < ins.size()) D.DrawString(separator);
  }
  if (!outs.empty()) D.DrawString(colon ? " : " : separator);
  for (size_t i = 0; i < outs.size(); ++i) {
    DrawName(outs[i]);
    if (i + 1 < outs.size()) D.DrawString(separator);
  }
  D.DrawString(")");
}

void FormattedView::AddHeaderRecord(TRect box, std::int32_t funcNo, std::int32_t blockNo,
                                    std::int32_t firstLine, bool selected, int offsetX,
                                    int offsetY) {
  FormatRec record;
  record.theBox = Inflated(box, 3 * HUnit, 4 * VUnit);
  record.FuncNo = funcNo;
  record.BlockNo = blockNo;
  AttachBookmark(record, firstLine);
  FirstFormatHndl.push_back(record);
  if (selected && !toClip) D.InverttheRect(record.theBox, offsetX, offsetY);
}

void FormattedView::DrawFuncHeader(bool doHeader, int startX, std::int32_t funcNo) {
  UserFunctionRec& routine = *UserFunctions[static_cast<size_t>(funcNo)];
  const int offsetX = doHeader ? routine.HeaderOffsetX : routine.FooterOffsetX;
  const int offsetY = doHeader ? routine.HeaderOffsetY : routine.FooterOffsetY;
  const int top = CurrentLine;
  D.MoveTOSK(startX + offsetX, top + offsetY);
  L.TextSizeStyle(L.FontSize, item_style::Normal);
  D.DrawString(!doHeader ? "End" : routine.NOuts == 0 ? "Function" : "Procedure");
  D.MoveSK(10 * HUnit, 0);
  D.DrawFuncName(routine.Name, item_style::Bold);
  int right = D.XPos;
  int height = L.FontHeight;
  if (doHeader) {
    // The parameters after the result (entry 0), shown by name, by the
    // string the header gives in their place, or not at all.
    std::vector<std::string> ins, outs, commons;
    std::int32_t k = 0;
    const ParRec* par = routine.FirstParHndl.get();
    if (par) par = par->next;
    // Entries count from 0 here, while ShownParameter counts from 1. With NIns 2 and NOuts 1, k 0
    // and 1 are inputs and k 2 is the output.
    for (; par && k < routine.NIns + routine.NOuts; par = par->next, ++k) {
      std::string name = par->Name;
      if (par->ParVarNo < 0) commons.push_back(par->Name);
      if (ShownParameter(routine.CallRef, k + 1, name))
        (k < routine.NIns ? ins : outs).push_back(name);
    }
    DrawParameterList(ins, outs, true);
    right = D.XPos;
    if (!commons.empty()) {
      D.MoveTOSK(startX + offsetX, top + offsetY + 3 * L.FontHeight / 2);
      D.DrawString("$Common ");
      for (size_t i = 0; i < commons.size(); ++i) {
        DrawName(commons[i]);
        if (i + 1 < commons.size()) D.DrawString(std::string(1, ArgSeparator) + " ");
      }
      right = std::max(right, D.XPos);
      height += 2 * L.FontHeight;
      AdvanceY(2 * L.FontHeight);
    }
  }
  // The box is stored without the user's offset, hence right - offsetX. The offset goes to
  // InverttheRect separately.
  const TRect box{startX, top, right - offsetX, top + height};
  const bool selected = doHeader ? routine.FormatHeaderSelected : routine.FormatFooterSelected;
  // A footer is recorded under the negated number, which tells it from its header in the record
  // list.
  AddHeaderRecord(box, doHeader ? funcNo : -funcNo, 0, routine.HeaderLineNo, selected, offsetX,
                  offsetY);
  if (toClip && DoUnselectClip)
    (doHeader ? routine.FormatHeaderSelected : routine.FormatFooterSelected) = false;
}

void FormattedView::DrawBlockHeader(bool doHeader, int startX, int yPos, BlockRec& block) {
  const int offsetX = doHeader ? block.HeaderOffsetX : block.FooterOffsetX;
  const int offsetY = doHeader ? block.HeaderOffsetY : block.FooterOffsetY;
  // The text stands one line above the given position, unlike a routine's header, which starts at
  // CurrentLine itself.
  const int top = yPos - LineStep;
  D.MoveTOSK(startX + offsetX, top + offsetY);
  L.TextSizeStyle(L.FontSize, item_style::Normal);
  D.DrawString(!doHeader ? "END" : block.isSubProgram ? "SUBPROGRAM" : "MODULE");
  D.MoveSK(10 * HUnit, 0);
  D.DrawFuncName(block.Name, item_style::Bold);
  if (doHeader) {
    std::vector<std::string> ins, outs;
    const auto nameOf = [&](SmallInt n) {
      return n > 0 && static_cast<size_t>(n) < block.Variable.size() && block.Variable[n]
                 ? block.Variable[n]->Name
                 : std::string();
    };
    const auto add = [&](std::vector<std::string>& names, int k, SmallInt varNo) {
      std::string name = nameOf(varNo);
      // Without an argument list the parameters are all shown under their variable names.
      if (!block.ModuleFuncStack || ShownParameter(*block.ModuleFuncStack, k, name))
        names.push_back(name);
    };
    // The argument list numbers the inputs first, then the outputs.
    for (int k = 1; k <= block.NIns && k <= MaxBlockArgs; ++k) add(ins, k, block.VarNoIns[k]);
    for (int k = 1; k <= block.NOuts && block.NIns + k <= MaxBlockArgs; ++k)
      add(outs, block.NIns + k, block.VarNoOuts[k]);
    DrawParameterList(ins, outs, block.HasColon);
  }
  const TRect box{startX, top, D.XPos - offsetX, top + L.FontHeight};
  const bool selected = doHeader ? block.FormatHeaderSelected : block.FormatFooterSelected;
  AddHeaderRecord(box, 0, doHeader ? block.Tag : -block.Tag, block.LineNoStart, selected, offsetX,
                  offsetY);
  if (toClip && DoUnselectClip)
    (doHeader ? block.FormatHeaderSelected : block.FormatFooterSelected) = false;
}

}  // namespace zol
