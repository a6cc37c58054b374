// The Formatted Equations window without its view: the paint pass over the
// visible part, the selection and dragging of equations, headers and
// comments, the pop-up menu's state, the jumps to the Equations window and
// to bookmarks, and what each copy command takes and where it puts it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/types.h"
#include "windows/formatted/formatted_draw.h"
#include "windows/formatted/formatted_view.h"

namespace zol {

struct BookMarkRec;
struct CommentInfoRec;
struct EquationRec;

struct FormattedPoint {
  int X = 0, Y = 0;
};

// The items of the pop-up menu as they open.
struct FormattedPopup {
  bool jumpEnabled = false;
  EquationRec* jumpEquation = nullptr;  // the item's tag
  bool copyPictureEnabled = false;
  bool displayComments = false, unitsForConstants = false, unitsForVariables = false;
  // Caption and line of each bookmark, sorted by caption.
  std::vector<std::pair<std::string, std::int32_t>> bookmarks;
};

// One item of a copy as pictures: a header's text or an equation laid out
// at the top of its own picture.
struct FormattedCopyPiece {
  std::string headerText;
  ItemList equation;
  EquationRec* eqn = nullptr;
  TRect bounds;  // of the equation's drawn items
};

class FormattedWindowModel {
 public:
  // The window comes to the front: it takes a copy of the Equations text,
  // sorts the bookmarks and lays everything out at the next paint.
  void Activate();
  // Composes the view for the visible rectangle (view coordinates); Ctrl
  // held lays out every equation.  commentWidth: where comments wrap.
  void Paint(FormattedCanvas& canvas, const TRect& visible, bool ctrlHeld, int commentWidth);
  // The whole view in picture mode (exports); its size in MaxXPos and MaxVPos.
  void DrawWhole(FormattedCanvas& canvas, DrawTarget target);

  int MaxVPos = 0;  // the view's height after the last paint; 0 until painted
  int MaxXPos = 0;
  bool LayoutFailed = false;  // the window closes after the paint
  bool JumptoEqn = false;     // the next paint scrolls to the equation at the editor's caret
  std::string TxtBuffer;

  // The mouse, in view coordinates.
  void MouseDown(FormattedPoint at);
  void MouseMove(FormattedPoint at);
  void MouseUp(FormattedPoint at);
  bool Dragging() const { return movingEquation_ || movingComment_; }
  // The outline of the dragged item where it would land.
  TRect DragOutline() const;

  void SelectAll(FormattedCanvas& canvas);
  void UnselectAll();
  bool IsSelected(bool onlyEqns) const;

  FormattedPopup OpenPopup(FormattedPoint at) const;
  // Shows the equation's text selected in the Equations window.
  void JumpToEquation(EquationRec* eqn);
  // The vertical place of the bookmark on that line (0: none).
  std::int32_t BookmarkVPos(std::int32_t lineNo) const;
  // The top of the last main-program equation that starts before the
  // Equations editor's caret.
  std::int32_t JumpPosition() const;

  // The source texts of the selected items in view order, each followed by
  // a line break; the selections are cleared.
  std::string GetSelectedText();
  // "Copy as LaTeX": the selected texts as LaTeX on the clipboard.
  void CopyAsLaTeX();
  // The outside equation editor's format: one equation's bytes and its
  // LaTeX, or the LaTeX of several.
  void CopyForEquationEditor();
  // The clipboard's text in the outside editor's text form, decoded into
  // byte values on the clipboard (the picture copy with Shift and Ctrl).
  void DecodeEquationEditorText();
  // The selected items for a copy as pictures, laid out on canvas; the
  // selections are cleared.
  std::vector<FormattedCopyPiece> TakeCopyPieces(FormattedCanvas& canvas);

 private:
  TRect RecordBox(const FormatRec& record) const;
  FormattedPoint ItemOffset(const FormatRec& record) const;
  void ToggleSelection(const FormatRec& record);
  // The plain-text copies close a routine or block with a bare "End"; the
  // picture copy names it.
  enum class ClosingLine { Bare, Named };
  std::string TextOfRecord(const FormatRec& record, ClosingLine closing = ClosingLine::Bare);
  void MoveItem(const FormatRec& record, int dx, int dy);

  bool movingEquation_ = false, movingComment_ = false;
  std::optional<FormatRec> hitRecord_;
  CommentInfoRec* hitComment_ = nullptr;
  FormattedPoint hitPoint_, lastPoint_;
};

}  // namespace zol
