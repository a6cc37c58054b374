/*
 * Drives the Formatted Equations view without any widget code: it lays out and paints the
 * equations, keeps track of what is selected or dragged, and produces the texts and pieces that
 * the copy commands take. Paint and DrawWhole run a FormattedView pass and keep the size it
 * reports; mouse hits, selection and copying then walk the records in FirstFormatHndl. Selection
 * flags and drag offsets live in the equations, routines, blocks and comments themselves, so they
 * outlast a repaint. A record names its item by an equation pointer, else by a signed FuncNo, else
 * by a signed BlockNo; positive means the header, negative the footer. Copying uses up the
 * selection.
 */
#include "windows/formatted/formatted_window.h"

#include <algorithm>
#include <cctype>

#include "compiler/comments.h"
#include "core/alerts.h"
#include "core/bookmarks.h"
#include "core/clipboard_formats.h"
#include "core/equations_text.h"
#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/user_interface.h"
#include "core/windows/equations_window.h"
#include "reports/latex_report.h"
#include "reports/mtef_equation.h"

namespace zol {

namespace {

// A release closer than this to the press on both axes is a click: a move of (1, -1) toggles the
// selection, while (2, 0) already drags the item.
constexpr int ClickDistance = 2;

TRect Moved(TRect box, int dx, int dy) {
  return {box.Left + dx, box.Top + dy, box.Right + dx, box.Bottom + dy};
}

// The right and bottom edges lie outside: a box from 10 to 20 holds 10 and 19 but not 20. Two
// boxes that touch therefore don't both claim a point, and an empty box holds none.
bool BoxContains(const TRect& box, FormattedPoint at) {
  return at.X >= box.Left && at.X < box.Right && at.Y >= box.Top && at.Y < box.Bottom;
}

// Tags are not positions in BlockList, so the list is searched, passing over null entries. The
// result is null when no block carries the tag, and callers must test for that.
BlockRec* BlockOfTag(std::int32_t tag) {
  for (BlockRec* block : BlockList)
    if (block && block->Tag == tag) return block;
  return nullptr;
}

// The sign tells header from footer and is dropped here: 3 and -3 both give UserFunctions[3]. Slot
// 0 and numbers past the end give null, and so does an empty slot.
UserFunctionRec* RoutineOf(std::int32_t funcNo) {
  const size_t n = static_cast<size_t>(std::abs(funcNo));
  return n > 0 && n < UserFunctions.size() ? UserFunctions[n] : nullptr;
}

// Every equation of the model: the routines' and the blocks'.
template <typename F>
void ForEachEquation(F f) {
  // Slot 0 is passed over, in line with RoutineOf: a FuncNo of 0 in a record means that it belongs
  // to no routine.
  for (size_t n = 1; n < UserFunctions.size(); ++n)
    if (UserFunctions[n])
      for (EquationRec* eqn = UserFunctions[n]->FirstEqnHndl.get(); eqn; eqn = eqn->NextEqn)
        f(*eqn);
  for (BlockRec* block : BlockList)
    if (block)
      for (EquationRec* eqn = block->FirstEqnHndl; eqn; eqn = eqn->NextEqn) f(*eqn);
}

// A text cut before its first double quote and its first "{".
std::string CutAtComment(std::string text) {
  // Blanks before the mark stay: "x=5 {note}" becomes "x=5 " with its last blank.
  const size_t cut = text.find_first_of("\"{");
  if (cut != std::string::npos) text.resize(cut);
  return text;
}

std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  // Text made of blanks alone must return here, because substr throws when it is given npos as its
  // start.
  if (first == std::string::npos) return {};
  const size_t last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

// The line of the text that holds position.
std::string LineAt(const std::string& text, std::int32_t position) {
  if (position < 0 || static_cast<size_t>(position) >= text.size()) return {};
  // In "a\nbc", position 3 finds the break at 1, so the line starts at 2. A position on the break
  // itself finds that same break and gives the line after it.
  const size_t start = text.rfind('\n', static_cast<size_t>(position));
  const size_t from = start == std::string::npos ? 0 : start + 1;
  // Stopping at either character keeps the carriage return of a "\r\n" line end out of the result.
  const size_t end = text.find_first_of("\r\n", from);
  return text.substr(from, end == std::string::npos ? std::string::npos : end - from);
}

// Units in brackets after a number are dropped; brackets after names stay.
std::string WithoutConstantUnits(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '[') {
      // Looks back over blanks in what has been copied so far, so "x=5 [kPa]" loses its bracket as
      // "x=5[kPa]" does. The blank itself has been copied already and stays.
      size_t k = out.size();
      while (k > 0 && out[k - 1] == ' ') --k;
      const size_t close = text.find(']', i);
      // The cast matters because isdigit is undefined for negative char values. A "[" without a
      // closing "]" is copied like any other character.
      if (k > 0 && std::isdigit(static_cast<unsigned char>(out[k - 1])) &&
          close != std::string::npos) {
        // The loop's own increment then steps past the "]".
        i = close;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

// A one-line If's text already holds its Then and Else parts, so the
// equations compiled from them (with the jumps and labels between them) are
// not copied again.  The walk keeps to equations of the If's own line:
// without an Else, a chain goes on into the next statement.
void UnselectOneLineBranches(const EquationRec& condition) {
  const auto onTheLine = [&condition](const EquationRec* eqn) {
    return eqn->SelBeg >= condition.SelBeg && eqn->SelEnd <= condition.SelEnd;
  };
  // The walk uses a stack of its own instead of recursion and starts from both branches; either
  // may be null, which the test in the loop skips.
  std::vector<EquationRec*> pending{condition.TestHndl->ThenEqnHndl,
                                    condition.TestHndl->ElseEqnHndl};
  // Jumps can lead back to an equation already visited, so this list is what ends the walk. The
  // condition is in it from the start and keeps its own flag untouched.
  std::vector<const EquationRec*> seen{&condition};
  while (!pending.empty()) {
    EquationRec* eqn = pending.back();
    pending.pop_back();
    if (!eqn || std::find(seen.begin(), seen.end(), eqn) != seen.end() || !onTheLine(eqn)) continue;
    seen.push_back(eqn);
    eqn->FormatEqnSelected = false;
    // Both the next equation and the jump target are followed, since the Then part may reach the
    // Else part or the end label by either way.
    pending.push_back(eqn->NextEqn);
    pending.push_back(eqn->GoToHndl);
    if (eqn->TestHndl) {
      pending.push_back(eqn->TestHndl->ThenEqnHndl);
      pending.push_back(eqn->TestHndl->ElseEqnHndl);
    }
  }
}

}  // namespace

void FormattedWindowModel::Activate() {
  TxtBuffer = EquationsText;
  // A height of 0 makes the next Paint lay out every equation instead of relying on earlier boxes.
  MaxVPos = 0;
  // The sort is stable, so bookmarks on the same line keep their order.
  std::stable_sort(BookMarkList.begin(), BookMarkList.end(),
                   [](const BookMarkRec& a, const BookMarkRec& b) { return a.LineNo < b.LineNo; });
}

void FormattedWindowModel::Paint(FormattedCanvas& canvas, const TRect& visible, bool ctrlHeld,
                                 int commentWidth) {
  const FormattedFonts fonts = SetupFonts(canvas);
  FormattedLayout layout(canvas, fonts);
  FormattedDrawer drawer(layout, canvas);
  FormattedView view(drawer, fonts.LineStep);
  view.TxtBuffer = TxtBuffer;
  view.LayOutAll = MaxVPos == 0 || ctrlHeld;
  view.doColor = !ctrlHeld;
  view.CommentPageWidth = commentWidth;
  layout.TextSizeStyle(fonts.FontSize, item_style::Normal);
  // The pass gets a rectangle wider than the visible one, so items just over its edge still fall
  // inside: a visible height of 0 to 400 is passed as -64 to 464.
  view.DrawFormatEqns({visible.Left - 5, visible.Top - 64, visible.Right + 5, visible.Bottom + 64});
  // Once this is above 0, later paints skip the full layout until Activate or a changed display
  // option sets it back to 0, or Ctrl is held.
  MaxVPos = view.CurrentLine;
  MaxXPos = drawer.MaxXPos;
  LayoutFailed = view.LayoutFailed;
}

void FormattedWindowModel::DrawWhole(FormattedCanvas& canvas, DrawTarget target) {
  const FormattedFonts fonts = SetupFonts(canvas);
  FormattedLayout layout(canvas, fonts);
  FormattedDrawer drawer(layout, canvas, target);
  FormattedView view(drawer, fonts.LineStep);
  // Before the first Activate there is no copy of the text yet, so the current Equations text is
  // used.
  view.TxtBuffer = TxtBuffer.empty() ? EquationsText : TxtBuffer;
  view.LayOutAll = true;
  layout.TextSizeStyle(fonts.FontSize, item_style::Normal);
  // This rectangle stands for the whole view; its far edge stays just within the 16-bit range.
  view.DrawFormatEqns({0, 0, 32766, 32766});
  MaxVPos = view.CurrentLine;
  MaxXPos = drawer.MaxXPos;
  LayoutFailed = view.LayoutFailed;
}

// The equation pointer is tested first because an equation's record may carry FuncNo and BlockNo
// as well. A FuncNo of -2 without an equation gives the footer offsets of UserFunctions[2]; a
// record that matches nothing gives (0, 0).
FormattedPoint FormattedWindowModel::ItemOffset(const FormatRec& record) const {
  if (record.theEqn) return {record.theEqn->OffsetX, record.theEqn->OffsetY};
  if (const UserFunctionRec* routine = record.FuncNo != 0 ? RoutineOf(record.FuncNo) : nullptr)
    return record.FuncNo > 0 ? FormattedPoint{routine->HeaderOffsetX, routine->HeaderOffsetY}
                             : FormattedPoint{routine->FooterOffsetX, routine->FooterOffsetY};
  if (const BlockRec* block = BlockOfTag(std::abs(record.BlockNo)))
    return record.BlockNo > 0 ? FormattedPoint{block->HeaderOffsetX, block->HeaderOffsetY}
                              : FormattedPoint{block->FooterOffsetX, block->FooterOffsetY};
  return {};
}

// The stored box is where the layout put the item. A drag changes the offset alone, so the two are
// added whenever the place on view is needed.
TRect FormattedWindowModel::RecordBox(const FormatRec& record) const {
  const FormattedPoint offset = ItemOffset(record);
  return Moved(record.theBox, offset.X, offset.Y);
}

void FormattedWindowModel::MouseDown(FormattedPoint at) {
  movingEquation_ = movingComment_ = false;
  hitRecord_.reset();
  hitComment_ = nullptr;
  hitPoint_ = lastPoint_ = at;
  // The first record that holds the point wins, and records come before comments, so a comment
  // lying over an equation can't be picked there.
  for (const FormatRec& record : FirstFormatHndl) {
    if (BoxContains(RecordBox(record), at)) {
      movingEquation_ = true;
      // The record is copied, so the drag does not depend on the list's storage while paints run
      // between press and release.
      hitRecord_ = record;
      return;
    }
  }
  if (DisplayComments) {
    for (CommentInfoRec* comment = FirstComment; comment; comment = comment->next) {
      if (comment->ShowinFormat &&
          BoxContains(Moved(comment->Box, comment->OffsetX, comment->OffsetY), at)) {
        movingComment_ = true;
        hitComment_ = comment;
        return;
      }
    }
  }
  // A press on empty ground clears the selection and starts no drag.
  UnselectAll();
}

void FormattedWindowModel::MouseMove(FormattedPoint at) {
  if (Dragging()) lastPoint_ = at;
}

// Adds the distance since the press to the stored offset, which MouseUp alone updates, so the
// distance counts once. A press at (100, 50) with the mouse now at (130, 45) moves the box by (30,
// -5). Without a drag the outline is empty.
TRect FormattedWindowModel::DragOutline() const {
  const int dx = lastPoint_.X - hitPoint_.X, dy = lastPoint_.Y - hitPoint_.Y;
  if (movingComment_ && hitComment_)
    return Moved(hitComment_->Box, hitComment_->OffsetX + dx, hitComment_->OffsetY + dy);
  if (movingEquation_ && hitRecord_) return Moved(RecordBox(*hitRecord_), dx, dy);
  return {};
}

void FormattedWindowModel::MoveItem(const FormatRec& record, int dx, int dy) {
  if (record.theEqn) {
    // Equation and block offsets are summed through SumOffset16, while a routine's offsets are
    // 32-bit and take plain addition.
    record.theEqn->OffsetX = SumOffset16(record.theEqn->OffsetX, dx);
    record.theEqn->OffsetY = SumOffset16(record.theEqn->OffsetY, dy);
  } else if (UserFunctionRec* routine = record.FuncNo != 0 ? RoutineOf(record.FuncNo) : nullptr) {
    std::int32_t& x = record.FuncNo > 0 ? routine->HeaderOffsetX : routine->FooterOffsetX;
    std::int32_t& y = record.FuncNo > 0 ? routine->HeaderOffsetY : routine->FooterOffsetY;
    x += dx;
    y += dy;
  } else if (BlockRec* block = BlockOfTag(std::abs(record.BlockNo))) {
    SmallInt& x = record.BlockNo > 0 ? block->HeaderOffsetX : block->FooterOffsetX;
    SmallInt& y = record.BlockNo > 0 ? block->HeaderOffsetY : block->FooterOffsetY;
    x = SumOffset16(x, dx);
    y = SumOffset16(y, dy);
  }
}

void FormattedWindowModel::ToggleSelection(const FormatRec& record) {
  if (record.theEqn) {
    record.theEqn->FormatEqnSelected = !record.theEqn->FormatEqnSelected;
  } else if (UserFunctionRec* routine = record.FuncNo != 0 ? RoutineOf(record.FuncNo) : nullptr) {
    bool& flag = record.FuncNo > 0 ? routine->FormatHeaderSelected : routine->FormatFooterSelected;
    flag = !flag;
  } else if (BlockRec* block = BlockOfTag(std::abs(record.BlockNo))) {
    bool& flag = record.BlockNo > 0 ? block->FormatHeaderSelected : block->FormatFooterSelected;
    flag = !flag;
  }
}

void FormattedWindowModel::MouseUp(FormattedPoint at) {
  const int dx = at.X - hitPoint_.X, dy = at.Y - hitPoint_.Y;
  const bool click = std::abs(dx) < ClickDistance && std::abs(dy) < ClickDistance;
  if (movingComment_ && hitComment_) {
    hitComment_->OffsetX += dx;
    hitComment_->OffsetY += dy;
    if (click) hitComment_->FormatSelected = !hitComment_->FormatSelected;
  } else if (movingEquation_ && hitRecord_) {
    if (click) {
      ToggleSelection(*hitRecord_);
    } else {
      MoveItem(*hitRecord_, dx, dy);
    }
  }
  // The drag state is dropped whatever happened, so Dragging turns false and a later release does
  // nothing until the next press.
  movingEquation_ = movingComment_ = false;
  hitRecord_.reset();
  hitComment_ = nullptr;
}

void FormattedWindowModel::UnselectAll() {
  ForEachEquation([](EquationRec& eqn) { eqn.FormatEqnSelected = false; });
  // This pass also reaches an equation that a record points to but that is in none of the chains
  // walked above.
  for (const FormatRec& record : FirstFormatHndl)
    if (record.theEqn) record.theEqn->FormatEqnSelected = false;
  for (size_t n = 1; n < UserFunctions.size(); ++n)
    if (UserFunctions[n])
      UserFunctions[n]->FormatHeaderSelected = UserFunctions[n]->FormatFooterSelected = false;
  for (BlockRec* block : BlockList)
    if (block) block->FormatHeaderSelected = block->FormatFooterSelected = false;
  for (CommentInfoRec* comment = FirstComment; comment; comment = comment->next)
    comment->FormatSelected = false;
}

void FormattedWindowModel::SelectAll(FormattedCanvas& canvas) {
  // Drawing the whole view first makes the records cover items outside the visible part too.
  DrawWhole(canvas, DrawTarget::Picture);
  UnselectAll();
  // Toggling selects here just because all flags were cleared a line before. It relies on one
  // record per item, since a second one would switch it off again. Comments have no records and
  // stay unselected.
  for (const FormatRec& record : FirstFormatHndl) ToggleSelection(record);
}

// With onlyEqns just the comments are left out; selected headers and footers still count. A
// selected comment that is not shown in this view doesn't count either way.
bool FormattedWindowModel::IsSelected(bool onlyEqns) const {
  bool any = false;
  ForEachEquation([&](EquationRec& eqn) { any = any || eqn.FormatEqnSelected; });
  for (const FormatRec& record : FirstFormatHndl)
    if (record.theEqn && record.theEqn->FormatEqnSelected) any = true;
  for (size_t n = 1; n < UserFunctions.size(); ++n)
    if (UserFunctions[n] &&
        (UserFunctions[n]->FormatHeaderSelected || UserFunctions[n]->FormatFooterSelected))
      any = true;
  for (const BlockRec* block : BlockList)
    if (block && (block->FormatHeaderSelected || block->FormatFooterSelected)) any = true;
  if (!onlyEqns)
    for (const CommentInfoRec* comment = FirstComment; comment; comment = comment->next)
      if (comment->ShowinFormat && comment->FormatSelected) any = true;
  return any;
}

FormattedPopup FormattedWindowModel::OpenPopup(FormattedPoint at) const {
  FormattedPopup popup;
  for (const FormatRec& record : FirstFormatHndl) {
    if (BoxContains(record.theBox, at)) {
      // A header or footer enables the jump too, but with a null equation: JumpToEquation then
      // brings the Equations window to the front and leaves its selection alone.
      popup.jumpEnabled = true;
      popup.jumpEquation = record.theEqn;
      break;
    }
  }
  popup.copyPictureEnabled = IsSelected(true);
  popup.displayComments = DisplayComments;
  popup.unitsForConstants = DisplayUnitsForConstants;
  popup.unitsForVariables = DisplayUnitsForVariables;
  for (const BookMarkRec* mark : BookmarksByCaption())
    popup.bookmarks.push_back({mark->Caption, mark->LineNo});
  return popup;
}

void FormattedWindowModel::JumpToEquation(EquationRec* eqn) {
  CurrentEquation = eqn;
  EquationsWindow& equations = WindowOf<EquationsWindow>();
  equations.ShowFocus();
  // Text positions count from 0; an equation ends one before SelEnd.
  if (eqn) equations.SetSelection(eqn->SelBeg, std::max(eqn->SelEnd - eqn->SelBeg, 0));
}

// The 0 for a missing bookmark is also the top of the view, so a jump to it scrolls there.
std::int32_t FormattedWindowModel::BookmarkVPos(std::int32_t lineNo) const {
  for (const BookMarkRec& mark : BookMarkList)
    if (mark.LineNo == lineNo) return mark.VPos;
  return 0;
}

// The walk goes through the whole chain and the last match stays. With equations starting at 0, 20
// and 45 and the caret at 30, the second one's top is returned; a caret exactly at 20 still gives
// the first.
std::int32_t FormattedWindowModel::JumpPosition() const {
  const std::int32_t caret = WindowOf<EquationsWindow>().Caret();
  std::int32_t top = 0;
  if (MainBlock)
    for (const EquationRec* eqn = MainBlock->FirstEqnHndl; eqn; eqn = eqn->NextEqn)
      if (eqn->SelBeg < caret) top = eqn->FormatEqnRect.Top;
  return top;
}

// Reads an item's text and clears its flag in the same step, so a selected item is taken once. An
// empty result means that it was not selected or has nothing to show, and callers skip it.
std::string FormattedWindowModel::TextOfRecord(const FormatRec& record, ClosingLine closing) {
  const bool named = closing == ClosingLine::Named;
  const std::string& source = TxtBuffer.empty() ? EquationsText : TxtBuffer;
  if (EquationRec* eqn = record.theEqn) {
    if (!eqn->FormatEqnSelected) return {};
    eqn->FormatEqnSelected = false;
    const EquationRec* from = eqn;
    std::string ranges;
    if (eqn->IsLoopEqn && eqn->LoopEqnInfo) {
      // The flag sits on the loop equation, but its text and positions come from the equation
      // inside the loop.
      if (eqn->LoopEqnInfo->LoopEqnHndl) from = eqn->LoopEqnInfo->LoopEqnHndl.get();
      for (const LoopIndexRec* index = eqn->LoopEqnInfo->LoopIndexInfo.get(); index;
           index = index->next)
        ranges += "    for " + index->LoopVar + "=" + index->LowLoopS + " to " + index->HighLoopS;
    }
    std::string text = from->PEqn;
    // A routine's control label shows nothing.
    if (!text.empty() && text[0] == '3' && text.find(':') == 5) return {};
    // The equation as the user wrote it (the compiled text has lost its
    // blanks and carries markers).
    const std::int32_t start = from->SelBeg;
    const std::int32_t length = from->SelEnd - from->SelBeg;
    // When the range does not fit the source text, the compiled text taken above stands.
    if (start >= 0 && length > 0 && static_cast<size_t>(start + length) <= source.size())
      text = CutAtComment(
          Trimmed(source.substr(static_cast<size_t>(start), static_cast<size_t>(length))));
    // This must happen while the If is being read: the branches have records of their own, and a
    // flag still set when their turn comes would copy them a second time.
    if (eqn->TestHndl && UpperCase(text).find(" THEN ") != std::string::npos)
      UnselectOneLineBranches(*eqn);
    if (!text.empty() && text[0] == '~') text.erase(0, 1);
    return text + ranges;
  }
  if (UserFunctionRec* routine = record.FuncNo != 0 ? RoutineOf(record.FuncNo) : nullptr) {
    bool& flag = record.FuncNo > 0 ? routine->FormatHeaderSelected : routine->FormatFooterSelected;
    if (!flag) return {};
    flag = false;
    if (record.FuncNo > 0) return CutAtComment(LineAt(source, routine->HeaderSelBeg));
    // The closing line brings its own line break and GetSelectedText adds another, so a blank line
    // follows it in the copied text.
    return named ? "End " + routine->Name + "\r\n" : "End \r\n";
  }
  if (BlockRec* block = BlockOfTag(std::abs(record.BlockNo))) {
    bool& flag = record.BlockNo > 0 ? block->FormatHeaderSelected : block->FormatFooterSelected;
    if (!flag) return {};
    flag = false;
    if (record.BlockNo > 0) return CutAtComment(LineAt(source, block->StartPos));
    return named ? "end " + block->Name + "\r\n" : "End \r\n";
  }
  return {};
}

std::string FormattedWindowModel::GetSelectedText() {
  std::string all;
  for (const FormatRec& record : FirstFormatHndl) {
    std::string text = TextOfRecord(record);
    if (text.empty()) continue;
    if (!DisplayUnitsForConstants) text = WithoutConstantUnits(text);
    all += text + "\r\n";
  }
  // Also clears what the loop does not take, such as selected comments.
  UnselectAll();
  return all;
}

void FormattedWindowModel::CopyAsLaTeX() {
  const std::string text = GetSelectedText();
  if (!text.empty()) LatexReport(LatexReportOptions{}, true, text);
}

void FormattedWindowModel::CopyForEquationEditor() {
  std::vector<std::string> texts;
  for (const FormatRec& record : FirstFormatHndl) {
    std::string text = TextOfRecord(record);
    if (!DisplayUnitsForConstants) text = WithoutConstantUnits(text);
    if (!text.empty()) texts.push_back(text);
  }
  // All texts are in hand by now, so the selection is gone even if the user stops the conversion
  // below.
  UnselectAll();
  std::string allLatex;
  std::optional<std::string> oneBinary;
  int converted = 0;
  for (const std::string& text : texts) {
    // The report leaves its LaTeX on the clipboard, from where the next line reads it back, so
    // each round replaces what the clipboard held.
    LatexReport(LatexReportOptions{}, true, text + "\r\n");
    const std::string tex = UI().ClipboardText().value_or("");
    std::optional<std::string> bytes = EquationEditorBytes(tex);
    if (!bytes) {
      SetErrorArg(1, text);
      // Yes skips this text and goes on. Any other answer ends the loop, yet the texts converted
      // so far are still copied.
      if (ShowAlert(GetMessageText(MsgEquationNotTranslated), AlertWarningYesNo, true) != mrYes)
        break;
      continue;
    }
    allLatex += tex;
    // Keeps the bytes of the first converted text; they are used just when it remains the sole
    // one.
    if (converted++ == 0) oneBinary = std::move(bytes);
  }
  if (converted == 0) return;
  // The clipboard still holds the LaTeX of the last text tried, which the joined LaTeX replaces.
  UI().EmptyClipboard();
  UI().CopyTextToClipboard(allLatex, true);
  if (converted == 1) UI().CopyDataToClipboard(EquationPictureClipboardFormat, *oneBinary);
  ShowAlert(GetMessageText(MsgEquationsCopiedForEditor), AlertInformation, false);
}

void FormattedWindowModel::DecodeEquationEditorText() {
  MathTypeTextToByteList(UI().ClipboardText().value_or(""));
}

std::vector<FormattedCopyPiece> FormattedWindowModel::TakeCopyPieces(FormattedCanvas& canvas) {
  DrawWhole(canvas, DrawTarget::Picture);
  std::vector<FormattedCopyPiece> pieces;
  FormattedFonts fonts;  // size 13, font 1: the pictures' font
  // The font must be set before its height is measured on the next line.
  canvas.TextSizeStyle(fonts.FontSize, item_style::Normal);
  fonts.FontHeight = canvas.GetFontHeight("Hg");
  FormattedLayout layout(canvas, fonts);
  FormatPassState pass;
  for (const FormatRec& record : FirstFormatHndl) {
    FormattedCopyPiece piece;
    if (record.theEqn) {
      if (!record.theEqn->FormatEqnSelected) continue;
      record.theEqn->FormatEqnSelected = false;
      // A record without a block number, or with a tag that no block has, is laid out as part of
      // the main program.
      BlockRec* block = record.BlockNo != 0 ? BlockOfTag(std::abs(record.BlockNo)) : MainBlock;
      CurrentBlock = block ? block : MainBlock;
      // Cleared first, so that an error found after the layout belongs to this equation.
      ErrorState = 0;
      piece.equation = doFormatEqn(layout, pass, *record.theEqn, 0, std::abs(record.FuncNo));
      CurrentBlock = MainBlock;
      if (ErrorState != 0 || piece.equation.empty()) {
        // An equation that can't be laid out is left out of the copy, and its error is cleared so
        // that it does not carry over to later work.
        ErrorState = 0;
        continue;
      }
      const TRect bounds = ListBounds(piece.equation);
      // Moves the items so that the top is 0: a top of -12 shifts them down by 12. The bounds are
      // then measured again for the picture's size.
      ShiftV(piece.equation, -bounds.Top);
      piece.bounds = ListBounds(piece.equation);
      piece.eqn = record.theEqn;
    } else {
      piece.headerText = TextOfRecord(record, ClosingLine::Named);
      if (piece.headerText.empty()) continue;
    }
    pieces.push_back(std::move(piece));
  }
  UnselectAll();
  return pieces;
}

}  // namespace zol
