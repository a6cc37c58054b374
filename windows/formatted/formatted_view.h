// One pass over the whole Formatted Equations view: the included-file
// lines, the sections of the user routines and Modules in the order the
// set-up pass met them, the main program, the trailing comments and the
// lines of inactive $IF branches.  Each equation is laid out, drawn and
// freed; the pass rebuilds the FormatRec list (FirstFormatHndl) that the
// window hit-tests, and stores each equation's drawn box so that the next
// screen pass lays out only what it shows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/types.h"
#include "windows/formatted/formatted_draw.h"
#include "windows/formatted/formatted_walk.h"

namespace zol {

struct BlockRec;
struct CommentInfoRec;
struct EquationRec;

// The window option "Display Comments" (program-wide, initially on).
extern bool DisplayComments;

// The printed pages a pass runs over: a new page begins, and the view goes
// on at the returned line of it.
class FormattedPrintPages {
 public:
  virtual ~FormattedPrintPages() = default;
  virtual int NewPage() = 0;
};

class FormattedView {
 public:
  FormattedView(FormattedDrawer& drawer, int lineStep)
      : LineStep(lineStep), D(drawer), L(drawer.L) {}

  // Set by the caller before the pass.
  bool toClip = false;          // only the selected items are drawn, for a copy
  bool DoUnselectClip = false;  // a copy clears the selections it takes
  bool LayOutAll = false;       // every equation is laid out (first paint, Ctrl held)
  bool doColor = true;          // comments in their colours
  int LeftMargin = 10;
  int CommentPageWidth = 999999;  // comments wrap short of this width
  int LineStep;
  int CurrentLine = 5;    // the running vertical position; the view's height after the pass
  std::string TxtBuffer;  // the Equations text (comments are read from it)
  // Printing: the pages, and the page's height in the view's units.
  FormattedPrintPages* Pages = nullptr;
  int PageHeight = 32000;
  int PageWidth = 999999;
  int RightMargin = 0;

  // Results of the pass.
  bool LayoutFailed = false;  // a layout error was reported; the window closes
  bool Cancelled = false;     // the print preview was cancelled or sent back
  TRect LastCommentBox{9999, 9999, 0, 0};
  // Equations laid out in the pass (the rest were skipped by their stored boxes).
  int LaidOut = 0;

  // Draws the view; displayRect (layout units) says what is seen: equations
  // whose stored box lies outside it are skipped cheaply.
  void DrawFormatEqns(const TRect& displayRect);
  void AdvanceY(int h);

 private:
  void DrawRoutineSection(std::int32_t funcNo);
  void DrawBlockSection(BlockRec& block);
  bool Stopped() const { return LayoutFailed || Cancelled; }
  void DrawEquationList(EquationRec* first, std::int32_t openFunction);
  // The equation shown after eqn: NextEqn, but an If's Else part that is
  // off the chain comes after its Then part.
  EquationRec* NextInList(EquationRec& eqn);
  void DrawOneEquation(EquationRec& eqn, EquationRec& shown, std::int32_t openFunction);
  // A printed equation wider than the page: cut after its last operator
  // that fits, each further part lowered and started at 4/3 of the margin.
  TRect DrawBrokenEquation(ItemList& list, int x, const EquationRec& eqn, int room);
  void DrawFuncHeader(bool doHeader, int startX, std::int32_t funcNo);
  void DrawBlockHeader(bool doHeader, int startX, int yPos, BlockRec& block);
  // The parameter list of a header: " (", the inputs, " : " (or a
  // separator) and the outputs, ")".
  void DrawParameterList(const std::vector<std::string>& ins, const std::vector<std::string>& outs,
                         bool colon);
  void DrawName(const std::string& name);
  // Appends a header's record and highlights it when selected.
  void AddHeaderRecord(TRect box, std::int32_t funcNo, std::int32_t blockNo, std::int32_t firstLine,
                       bool selected, int offsetX, int offsetY);
  void AttachBookmark(FormatRec& record, std::int32_t lineNo);
  void DrawTrailingLines();

  // Comments (formatted_comments.cpp).
  void DrawCommentsBefore(std::int32_t from, std::int32_t to);
  void SelectCommentFont(int type, bool small);
  // Draws one comment with its markup at the pen's place; its width.
  int DrawCommentText(CommentInfoRec& comment, const std::string& text, int x, int y);
  std::int32_t LineOf(std::int32_t position) const;

  FormattedDrawer& D;
  FormattedLayout& L;
  FormatPassState pass_;
  TRect display_;
  EquationRec* lastEqn_ = nullptr;
  std::int32_t prevLineNo_ = -1;
  TRect prevBox_;
  bool pending_ = false;
  CommentInfoRec* commentCursor_ = nullptr;
  int commentWidth_ = 0;
  std::int32_t lastEqnEnd_ = -1;  // the last character of the previous equation
  bool commentEndedOnBreak_ = false;
  size_t bookmarkIndex_ = 0;
  std::int32_t openFunction_ = 0;
  std::vector<std::int32_t> lineStarts_;
  // The Else part waiting for its Then part, and where the list resumes.
  EquationRec* pendingElse_ = nullptr;
  EquationRec* elseAfter_ = nullptr;
  EquationRec* elseShown_ = nullptr;
  EquationRec* resumeAfterElse_ = nullptr;
};

}  // namespace zol
