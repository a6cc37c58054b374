// The whole Formatted Equations view composed in one pass, drawn on the
// recording canvas (fake metrics: size 13, a character 6 wide, FontHeight
// 17, LineStep 13).
#include "windows/formatted/formatted_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compiler/conditional_text.h"
#include "compiler/setup_pass.h"
#include "core/bookmarks.h"
#include "core/error_state.h"
#include "core/model.h"
#include "core/print_job.h"
#include "core/settings.h"
#include "tests/support/compile_statement.h"
#include "tests/support/recording_formatted_canvas.h"
#include "tests/support/solve_text.h"
#include "tests/support/units_table.h"

namespace zol {
namespace {

using Kind = test::FormattedCall::Kind;

class FormattedViewPass : public ::testing::Test {
 protected:
  void SetUp() override { test::LoadShippedUnitsTable(); }

  test::RecordingFormattedCanvas canvas;
  FormattedLayout layout{canvas};
  FormattedDrawer drawer{layout, canvas};
  FormattedView view{drawer, 13};

  void Compose(const std::vector<std::string>& lines) {
    test::CheckLines(lines);
    ASSERT_EQ(ErrorState, 0);
    Draw();
  }
  void Draw(TRect display = {0, 0, 32766, 32766}) {
    canvas.Calls.clear();
    view.TxtBuffer = EquationsText;
    view.CurrentLine = 5;
    view.DrawFormatEqns(display);
  }
  const test::FormattedCall* TextCall(const std::string& text) const {
    for (const auto& call : canvas.Calls)
      if (call.What == Kind::Text && call.Text == text) return &call;
    return nullptr;
  }
  std::string AllText() const {
    std::string all;
    for (const std::string& text : canvas.Texts()) all += text;
    return all;
  }
};

TEST_F(FormattedViewPass, EquationsOfOneLineStandSideBySide) {
  Compose({"a = 1; b = 2"});
  ASSERT_EQ(FirstFormatHndl.size(), 2u);
  const FormatRec& a = FirstFormatHndl[0];
  const FormatRec& b = FirstFormatHndl[1];
  EXPECT_EQ(a.theBox.Top, b.theBox.Top);
  EXPECT_EQ(b.theBox.Left + 3, a.theBox.Right + 10 + 10);
  // The boxes are the drawn bounds inflated by 3 and 1, placed at x.
  EXPECT_EQ(a.theBox.Left, 10 - 3);
  EXPECT_EQ(a.theEqn, MainBlock->FirstEqnHndl);
}

TEST_F(FormattedViewPass, HeadersOfRoutinesAndModules) {
  struct Case {
    const char* name;
    std::vector<std::string> lines;
    std::string header, footer;
  };
  const std::vector<Case> cases = {
      {"procedure",
       {"PROCEDURE p(a, b : c)", "c := a + b", "END", "CALL p(1, 2 : z)"},
       "Procedurep (a, b : c)",
       "Endp"},
      {"function", {"FUNCTION f(a)", "f := 2*a", "END", "y = f(3)"}, "Functionf (a)", "Endf"},
      {"module", {"MODULE m(a : b)", "b = 2*a", "END", "CALL m(1 : z)"}, "MODULEm (a : b)", "ENDm"},
      {"module without colon",
       {"MODULE m(a, b)", "b = 2*a", "END", "CALL m(1, z)"},
       "MODULEm (a, b)",
       "ENDm"},
      // An array range stands once in the list, as the header wrote it (its
      // bracket shown as a subscript).
      {"procedure with a range",
       {"PROCEDURE p(x[1..3] : c)", "c := x[1] + x[3]", "END", "CALL p(1, 2, 3 : z)"},
       "Procedurep (x1..3 : c)",
       "Endp"},
      {"module with a range",
       {"MODULE m(x[1..2] : b)", "b = x[1] + x[2]", "END", "CALL m(1, 2 : z)"},
       "MODULEm (x1..2 : b)",
       "ENDm"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Compose(c.lines);
    std::vector<const FormatRec*> headers;
    for (const FormatRec& record : FirstFormatHndl)
      if (!record.theEqn) headers.push_back(&record);
    ASSERT_EQ(headers.size(), 2u);
    const std::string all = AllText();
    EXPECT_NE(all.find(c.header), std::string::npos) << all;
    EXPECT_NE(all.find(c.footer), std::string::npos) << all;
    // The name is bold, 10 after the word.
    const auto* word = TextCall(c.header.substr(0, c.header.find_first_of("pfm")));
    ASSERT_NE(word, nullptr);
    const auto* name = TextCall(c.header.substr(c.header.find_first_of("pfm"), 1));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->Style, item_style::Bold);
    EXPECT_EQ(name->X, word->X + 6 * static_cast<int>(word->Text.size()) + 10);
    // A header's record box: inflated by 3 and 4, opening and closing
    // records signed.
    EXPECT_EQ(headers[0]->theBox.Left, 10 - 3);
    EXPECT_EQ(headers[0]->theBox.Bottom - headers[0]->theBox.Top, 17 + 8);
    const bool module = c.header[0] == 'M';
    EXPECT_EQ(module ? headers[0]->BlockNo : headers[0]->FuncNo,
              -(module ? headers[1]->BlockNo : headers[1]->FuncNo));
  }
}

TEST_F(FormattedViewPass, IncludedFilesAndUncompiledLinesFrameTheView) {
  test::CheckLines({"x = 1"});
  IncludedFiles = {{"$INCLUDE lib.txt", 1}};
  Draw();
  const auto* include = TextCall("$INCLUDE lib.txt");
  ASSERT_NE(include, nullptr);
  EXPECT_EQ(include->X, 10);
  EXPECT_EQ(include->Color, (RgbColor{0, 128, 0}));
  EXPECT_EQ(TextCall("Uncompiled equations within $IF conditional statements"), nullptr);
  const std::string last = canvas.Texts().back();

  SkippedLines = {"y = 2"};
  Draw();
  const auto* heading = TextCall("Uncompiled equations within $IF conditional statements");
  ASSERT_NE(heading, nullptr);
  EXPECT_EQ(heading->Style, item_style::Underlined);
  EXPECT_EQ(heading->Color, (RgbColor{0, 0, 0}));
  EXPECT_EQ(canvas.Calls.back().Text, "y = 2");
  EXPECT_EQ(canvas.Calls.back().Color, (RgbColor{192, 192, 192}));
}

TEST_F(FormattedViewPass, BookmarksAttachToTheFirstRecordAtOrAfterTheirLine) {
  test::CheckLines({"a = 1", "b = 2", "c = 3", "d = 4", "e = 5"});
  BookMarkRec mark;
  mark.Caption = "Four";
  mark.LineNo = 4;
  BookMarkList = {mark};
  Draw();
  ASSERT_EQ(FirstFormatHndl.size(), 5u);
  for (size_t k = 0; k < FirstFormatHndl.size(); ++k)
    EXPECT_EQ(FirstFormatHndl[k].BookMark != nullptr, FirstFormatHndl[k].theEqn->LineNo == 4);
  EXPECT_EQ(BookMarkList[0].VPos, FirstFormatHndl[2].theBox.Top);

  // A bookmark past the last equation finds no record.
  BookMarkList[0].LineNo = 40;
  Draw();
  for (const FormatRec& record : FirstFormatHndl) EXPECT_EQ(record.BookMark, nullptr);
}

TEST_F(FormattedViewPass, AScrolledPassLaysOutOnlyWhatItShows) {
  std::vector<std::string> lines;
  for (int k = 1; k <= 500; ++k)
    lines.push_back("x" + std::to_string(k) + " = " + std::to_string(k));
  Compose(lines);
  EXPECT_EQ(view.LaidOut, 500);
  const int height = view.CurrentLine;
  Draw({0, height / 2, 800, height / 2 + 400});
  EXPECT_GT(view.LaidOut, 5);
  EXPECT_LT(view.LaidOut, 40);
  EXPECT_EQ(view.CurrentLine, height);
  view.LayOutAll = true;
  Draw({0, height / 2, 800, height / 2 + 400});
  EXPECT_EQ(view.LaidOut, 500);
}

TEST_F(FormattedViewPass, ALayoutErrorIsReportedAndEndsThePass) {
  test::CheckLines({"a = 1", "b = 2", "c = 3"});
  // The third equation's code is damaged.
  EquationRec* third = MainBlock->FirstEqnHndl->NextEqn->NextEqn;
  third->PolArray.assign(4, 0);
  third->PolArray[0] = 199;
  third->NPols = 1;
  Draw();
  EXPECT_TRUE(view.LayoutFailed);
  EXPECT_EQ(FirstFormatHndl.size(), 2u);
  EXPECT_EQ(ErrorState, 0);
}

// Comments in their places (their fake width is 6 a character).
TEST_F(FormattedViewPass, CommentsStandWhereTheTextHasThem) {
  Compose({"\"first\"", "x = 1 \"after\"", "\"before\" y = 2", "\"T_dot and m^2 and q[in]\"",
           "z = 3 {hidden}"});
  const auto* first = TextCall("first");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->X, 10);
  const FormatRec& x = FirstFormatHndl[0];
  // The line after "first" is two line steps down.
  EXPECT_EQ(x.theBox.Top + 1, first->Y + 2 * 13);

  const auto* after = TextCall("after");
  ASSERT_NE(after, nullptr);
  EXPECT_EQ(after->X, x.theBox.Right + 10);
  EXPECT_EQ(after->Y, (x.theBox.Top + x.theBox.Bottom) / 2 - 17 / 4 - 1 - 3);

  const auto* before = TextCall("before");
  ASSERT_NE(before, nullptr);
  EXPECT_EQ(before->X, 10);
  const FormatRec& y = FirstFormatHndl[1];
  EXPECT_EQ(y.theBox.Left + 3, 10 + 6 * 6 + 15);

  // T with a dot, m with a raised 2, q with a lowered "in".
  const auto* t = TextCall("T");
  ASSERT_NE(t, nullptr);
  ASSERT_FALSE(canvas.Of(Kind::Circle).empty());
  EXPECT_EQ(canvas.Of(Kind::Circle)[0].X, t->X + 3);
  const auto* m = TextCall("m");
  ASSERT_NE(m, nullptr);
  const auto* two = m + 1;
  ASSERT_EQ(two->Text, "2");
  EXPECT_LT(two->Y, m->Y);
  EXPECT_LT(two->Size, 13);
  const auto* in = TextCall("in");
  ASSERT_NE(in, nullptr);
  EXPECT_GT(in->Y, m->Y);

  EXPECT_EQ(AllText().find("hidden"), std::string::npos);

  const int height = view.CurrentLine;
  DisplayComments = false;
  Draw();
  EXPECT_EQ(TextCall("first"), nullptr);
  EXPECT_LT(view.CurrentLine, height);
  EXPECT_EQ(FirstFormatHndl[1].theBox.Left, 10 - 3);
}

TEST_F(FormattedViewPass, CommentsBehindOneEquationFollowEachOtherInTheirFace) {
  FormatInfo.PFontNo = 2;
  Compose({"x = 1 \"one\" \"two\"", "y = 2"});
  const auto* one = TextCall("one");
  const auto* two = TextCall("two");
  ASSERT_TRUE(one && two);
  EXPECT_EQ(two->Y, one->Y);
  EXPECT_EQ(two->X, one->X + 3 * 6 + 12);
  // Comments in the preferences' face, equations in font 1.
  EXPECT_EQ(one->Face, 2);
  EXPECT_EQ(TextCall("x")->Face, 1);
  EXPECT_EQ(TextCall("y")->Face, 1);
}

TEST_F(FormattedViewPass, BracketsInACommentReadAsUnits) {
  Compose({"\"area [m2] and rate [s-1]\"", "x = 1"});
  const auto* m = TextCall("m");
  const auto* two = TextCall("2");
  const auto* s = TextCall("s");
  const auto* minus = TextCall("-");
  ASSERT_TRUE(m && two && s && minus) << AllText();
  EXPECT_LT(two->Y, m->Y);
  EXPECT_LT(minus->Y, s->Y);
  EXPECT_NE(TextCall("]"), nullptr);
}

// If, Then and Else in a routine: a one-line If keeps its branches beside it
// (an IFNOT's Else part lies off the chain of equations), an If of several
// lines indents its branches under If, Else and EndIf.
TEST_F(FormattedViewPass, IfThenElseInRoutines) {
  Compose({"FUNCTION g(x)", "IFNOT x >= 3 THEN g := 1 ELSE g := 2", "IF g > 1 THEN", "g := g*2",
           "ELSE", "g := 0", "ENDIF", "END", "y = g(5)"});
  std::vector<const FormatRec*> lines;
  for (const FormatRec& record : FirstFormatHndl)
    if (record.theEqn && record.FuncNo == 1) lines.push_back(&record);
  const auto find = [&](const char* text) -> const FormatRec* {
    for (const FormatRec* line : lines)
      if (line->theEqn->PEqn.find(text) != std::string::npos) return line;
    return nullptr;
  };
  const FormatRec* one = find("g:=1");
  const FormatRec* two = find("g:=2");
  const FormatRec* twice = find("g:=g*2");
  const FormatRec* zero = find("g:=0");
  ASSERT_TRUE(one && two && twice && zero) << AllText();
  const FormatRec& firstIf = *lines[0];
  EXPECT_EQ(one->theBox.Top, firstIf.theBox.Top);
  EXPECT_EQ(two->theBox.Top, firstIf.theBox.Top);
  EXPECT_GT(two->theBox.Left, one->theBox.Left);
  // The second If starts at the routine's margin; its branches are indented.
  const std::string all = AllText();
  EXPECT_NE(all.find("Else"), std::string::npos) << all;
  EXPECT_NE(all.find("EndIf"), std::string::npos) << all;
  EXPECT_GT(twice->theBox.Top, two->theBox.Bottom);
  EXPECT_GT(twice->theBox.Left, firstIf.theBox.Left);
  EXPECT_EQ(zero->theBox.Left, twice->theBox.Left);
  EXPECT_GT(zero->theBox.Top, twice->theBox.Top);
}

// The statement compiler keeps a one-line If's Else part off the chain of
// equations (its Then part links past it): it shows after the Then part.
TEST_F(FormattedViewPass, AnElseOffTheChainShowsAfterItsThenPart) {
  test::EnterFunction();
  ASSERT_TRUE(test::Compile("IF x>0 THEN y:=1 ELSE y:=2", 2));
  ASSERT_TRUE(test::Compile("z := 3", 3));
  ASSERT_TRUE(UserFunctions[1]->FirstEqnHndl->TestHndl);
  ASSERT_TRUE(UserFunctions[1]->FirstEqnHndl->TestHndl->ElseOffChain);
  CurrentRoutine = 0;
  RoutineOrder = {"FuncProc 1"};
  Draw();
  const auto* one = TextCall("1");
  const auto* two = TextCall("2");
  const auto* three = TextCall("3");
  ASSERT_TRUE(one && two && three) << AllText();
  EXPECT_LT(one->X, two->X);
  EXPECT_GT(three->Y, two->Y);
  EXPECT_EQ(AllText().find("3"), AllText().rfind("3"));  // drawn once
}

TEST_F(FormattedViewPass, ALongCommentWrapsAtThePageWidth) {
  std::string words;
  while (words.size() < 2000) words += "word ";
  Compose({"\"" + words + "\"", "x = 1"});
  view.CommentPageWidth = 600;
  Draw();
  int lines = 0, lastY = -1000;
  for (const auto& call : canvas.Of(Kind::Text)) {
    EXPECT_LE(call.X + 6 * static_cast<int>(call.Text.size()), 600) << call.X << " " << call.Text;
    if (call.Y != lastY) ++lines, lastY = call.Y;
  }
  EXPECT_GT(lines, 20);

  // Without a blank the text wraps all the same.
  Compose({"\"" + std::string(2000, 'w') + "\"", "x = 1"});
  view.CommentPageWidth = 600;
  Draw();
  for (const auto& call : canvas.Of(Kind::Text))
    EXPECT_LE(call.X + 6 * static_cast<int>(call.Text.size()), 600);
}

// Printed on a page 600 wide, an equation wider than the page is cut after
// an operator.
TEST_F(FormattedViewPass, PrintedEquationsStayOnThePage) {
  struct Pages : FormattedPrintPages {
    int pages = 1;
    int NewPage() override { return ++pages, 0; }
  } pages;
  std::string sum = "w = x1";
  for (int k = 2; k <= 40; ++k) sum += " + x" + std::to_string(k);
  test::CheckLines(
      {"a = 123456*u + 234567*u + 345678*u + 456789*u; "
       "b = 987654*u + 876543*u + 765432*u + 654321*u",
       sum});
  ASSERT_EQ(ErrorState, 0);
  drawer.Target = DrawTarget::Printer;
  view.Pages = &pages;
  view.PageWidth = 600;
  view.PageHeight = 800;
  view.LeftMargin = 30;
  Draw();
  // Every piece of the long sum stays inside the page; the later pieces
  // start at 4/3 of the margin.
  int pieces = 0;
  for (const auto& call : canvas.Of(Kind::Text)) {
    EXPECT_LE(call.X + 6 * static_cast<int>(call.Text.size()), 600) << call.Text;
    if (call.Text == "w") ++pieces;
  }
  EXPECT_EQ(pieces, 1);
  bool restarted = false;
  for (const auto& call : canvas.Of(Kind::Text)) restarted = restarted || call.X == 40;
  EXPECT_TRUE(restarted);
  // The pair of one source line does not fit side by side: b goes below a,
  // at the margin.
  ASSERT_GE(FirstFormatHndl.size(), 2u);
  const FormatRec& a = FirstFormatHndl[0];
  const FormatRec& b = FirstFormatHndl[1];
  EXPECT_EQ(b.theBox.Left, 30 - 3);
  EXPECT_GE(b.theBox.Top, a.theBox.Bottom - 2);

  // A preview sent away ends the pass before the first equation is drawn.
  PreviewAction = PreviewCancel;
  Draw();
  PreviewAction = 0;
  EXPECT_TRUE(view.Cancelled);
  EXPECT_TRUE(FirstFormatHndl.empty());
  EXPECT_TRUE(canvas.Of(Kind::Text).empty());
}

}  // namespace
}  // namespace zol
