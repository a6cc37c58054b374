// Plot templates: the writer against a file transcribed by hand from the
// format's table, and the reader's rules, each as a one-line change to that
// file applied to the same fixture plot.
#include "plot/plot_template.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "core/settings.h"
#include "plot/plot_list.h"
#include "tests/fuzz/plot_template_fuzz_driver.h"
#include "tests/support/fixture.h"
#include "tests/support/fuzz_corpus.h"

namespace zol {
namespace {

// Binary mode keeps the \r\n line ends, which the comparison with the writer and the line search
// in WithLine both need.
std::string Golden() {
  std::ifstream in(test::FixturePath("plot_template.ept"), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

std::string Written() {
  std::ostringstream out;
  WritePlotTemplate(out);
  return out.str();
}

// The golden file (or another) with line n (from 1) replaced.
std::string WithLine(int n, const std::string& text, std::string file = Golden()) {
  // start moves past n - 1 line ends and end stops before the next one, so line n keeps its \r\n
  // and the lines after it keep their numbers. The file must have a line n closed by \r\n.
  std::size_t start = 0;
  for (int i = 1; i < n; ++i) start = file.find("\r\n", start) + 2;
  const std::size_t end = file.find("\r\n", start);
  return file.substr(0, start) + text + file.substr(end);
}

void Apply(const std::string& text) {
  std::istringstream in(text);
  PlotTemplateWindow window;
  ReadPlotTemplate(in, window);
}

// Counts from 1, while Text counts from 0. The chain must have at least i curves, as the walk does
// not look for its end.
PlotInfoRec& Curve(int i) {
  PlotInfoRec* c = WorkingPlot.PlotWInfo.FirstPlotInfo;
  while (--i > 0) c = c->next;
  return *c;
}

PlotTextRec& Text(int i) { return *(*WorkingPlot.PlotTextList)[static_cast<std::size_t>(i)]; }

TEST(PlotTemplate, TheWrittenFileIsTheFormatsTable) {
  fuzz::MakeTemplateFixturePlot();
  EXPECT_EQ(Written(), Golden());
}

TEST(PlotTemplate, WithoutTextItemsTheAxisDefaultsAreWritten) {
  fuzz::MakeTemplateFixturePlot();
  WorkingPlot.PlotTextList->clear();
  FormatInfo.AxisFontNo[1] = 3;
  FormatInfo.AxisSizeNo[1] = 18;
  FormatInfo.AxisStyleNo[1] = 2;
  FormatInfo.AxisColorNo[1] = 4;
  const std::string file = Written();
  EXPECT_NE(file.find("\r\n3  \\\\Axis label text font"), std::string::npos);
  EXPECT_NE(file.find("\r\n18  \\\\Axis label size"), std::string::npos);
  EXPECT_NE(file.find("\r\n2  \\\\Axis label style"), std::string::npos);
  EXPECT_NE(file.find("\r\n16  \\\\Legend size"), std::string::npos);
  EXPECT_NE(file.find("\r\n-4  \\\\Legend color"), std::string::npos);
}

TEST(PlotTemplate, TheReaderAppliesEachLineByItsRule) {
  struct Case {
    const char* name;
    int line;
    std::string text;
    std::function<void()> check;
    // Set before the apply, where the fixture plot already holds the file's
    // values and a wrong reader would go unseen.
    std::function<void()> prepare = [] {};
  };
  const std::vector<Case> cases = {
      {"-99 leaves the major tick size", 11, "-99  \\\\major",
       [] { EXPECT_EQ(WorkingPlot.PlotWInfo.MajorTickSize, 5); }},
      {"a tick size is taken", 11, "-4",
       [] { EXPECT_EQ(WorkingPlot.PlotWInfo.MajorTickSize, -4); }},
      {"a symbol size of 2 becomes 4", 19, "2",
       [] {
         // One size line serves both curves. A size taken from it is held between 4 and 18, as
         // this case and the next show.
         EXPECT_EQ(Curve(1).SymbolSize, 4);
         EXPECT_EQ(Curve(2).SymbolSize, 4);
       }},
      {"a symbol size of 30 becomes 18", 19, "30", [] { EXPECT_EQ(Curve(2).SymbolSize, 18); }},
      {"a symbol size of 0 changes nothing", 19, "0", [] { EXPECT_EQ(Curve(1).SymbolSize, 7); }},
      {"a symbol size of -99 changes nothing", 19, "-99",
       [] { EXPECT_EQ(Curve(1).SymbolSize, 7); }},
      {"-99 as axis size is 99 with centring", 14, "-99",
       [] {
         // The minus sign asks for centring and 99 is the size. The plot rectangle's middle is (60
         // + 560) / 2 = 310, and the left edge at 260 lies 50 before it.
         EXPECT_EQ(WorkingPlot.PlotWInfo.AxisSizeNo, (std::array<SmallInt, 4>{99, 99, 99, 99}));
         EXPECT_EQ(Text(0).theRect.Left, 260);
       }},
      {"a positive axis size does not centre", 14, "12",
       [] {
         EXPECT_EQ(WorkingPlot.PlotWInfo.AxisSizeNo[0], 12);
         EXPECT_EQ(Text(0).theRect.Left, 100);
       }},
      {"an axis-label style of 0 leaves the labels alone", 22, "0",
       [] { EXPECT_EQ(Text(1).StyleNo, 2); }, [] { Text(1).StyleNo = 2; }},
      {"an axis-label style is given to the labels", 22, "9",
       [] { EXPECT_EQ(Text(1).StyleNo, 7); }},
      {"abc leaves the minor tick size", 12, "abc  \\\\minor",
       [] { EXPECT_EQ(WorkingPlot.PlotWInfo.MinorTickSize, 3); }},
      {"a plot rectangle width of 0 is ignored", 4, "0 350",
       [] {
         const SmallRect& r = WorkingPlot.PlotWInfo.PlotClipRect;
         EXPECT_EQ(r.Right, 560);
         EXPECT_EQ(r.Bottom, 390);
       }},
      {"a window width of 0 is ignored", 2, "0 500",
       [] { EXPECT_EQ(WorkingPlot.PlotWInfo.PlotWindowWidth, 700); }},
      {"a new plot rectangle", 4, "400 300",
       [] {
         // The line gives width and height, measured from the corner at (60, 40): 60 + 400 = 460
         // and 40 + 300 = 340.
         const SmallRect& r = WorkingPlot.PlotWInfo.PlotClipRect;
         EXPECT_EQ(r.Right, 460);
         EXPECT_EQ(r.Bottom, 340);
       }},
      {"auto scaling in the file's axis order", 5, "0 1 1 0",
       [] {
         // A plain copy of 0 1 1 0 would give false, true, true, false and an inverted one true,
         // false, false, true; the expected pattern needs the axes reordered.
         EXPECT_EQ(WorkingPlot.PlotWInfo.AutoAxisScaling,
                   (std::array<bool, 4>{true, false, true, false}));
       }},
      {"a template of one curve changes only the first", 28, "1",
       [] {
         EXPECT_EQ(Curve(1).LineNo, 0);
         EXPECT_EQ(Curve(2).LineNo, 3);
         EXPECT_EQ(Curve(2).ColorNo, 6);
       },
       [] {
         Curve(1).LineNo = 4;
         Curve(2).LineNo = 3;
         Curve(2).ColorNo = 6;
       }},
      {"curve values below 0 are not applied", 29, "-1 -1 5",
       [] {
         EXPECT_EQ(Curve(1).SymbolNo, 8);
         EXPECT_EQ(Curve(1).ColorNo, 5);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Plot and settings are global, so a reset comes before each case. prepare must follow the
    // fixture, which would overwrite its values, and come before the apply.
    ResetAllGlobalState();
    fuzz::MakeTemplateFixturePlot();
    c.prepare();
    Apply(WithLine(c.line, c.text));
    c.check();
  }
}

TEST(PlotTemplate, LegendsAndLabelsTakeTheirOwnSettings) {
  fuzz::MakeTemplateFixturePlot();
  // A legend inside the plot rectangle.
  auto legend = std::make_unique<PlotTextRec>(Text(1));
  legend->theRect = {300, 100, 360, 120};
  // Style 2 makes the effect visible: a legend style of 0 turns it into 0, whereas an axis-label
  // style of 0 leaves the label's own.
  legend->StyleNo = 2;
  WorkingPlot.PlotTextList->push_back(std::move(legend));
  Apply(WithLine(26, "0"));
  EXPECT_EQ(Text(2).StyleNo, 0) << "a legend style of 0 sets no style";
  EXPECT_EQ(Text(2).ColorNo, 1) << "the written legend colour is negated: not applied";
  EXPECT_EQ(Text(0).StyleNo, 3) << "labels take the label style";
}

TEST(PlotTemplate, CurveCountsAndShortFiles) {
  // One of three curve lines applied to a plot of one curve.
  fuzz::MakeTemplateFixturePlot();
  FreeCurveChain(Curve(1).next);
  std::string file = WithLine(28, "3");
  // The first curve line becomes 3 3 3, and a third line goes in before the -999 so that there are
  // as many lines as the count says. The single curve must take the first line's 3, not the last
  // line's 2.
  file.replace(file.find("0 8 0  "), 5, "3 3 3");
  file.insert(file.find("-999"), "2 2 2\r\n");
  Apply(file);
  EXPECT_EQ(Curve(1).LineNo, 3);
  EXPECT_EQ(Curve(1).next, nullptr);

  // A file cut after line 20 reads the rest as 0.
  ResetAllGlobalState();
  fuzz::MakeTemplateFixturePlot();
  const std::string golden = Golden();
  std::size_t end = 0;
  for (int i = 0; i < 20; ++i) end = golden.find("\r\n", end) + 2;
  Apply(golden.substr(0, end));
  EXPECT_EQ(Text(0).SizeNo, 0) << "line 21 read as 0";
  EXPECT_EQ(Curve(1).LineNo, 0);
  EXPECT_EQ(Curve(2).LineNo, 1) << "no curve lines";
}

// A plot rectangle past the coordinates a plot holds would be cut or empty: the
// template is refused at that line and the plot keeps its window size and
// rectangle.
TEST(PlotTemplate, ARectangleBeyondTheCoordinatesIsRefused) {
  const struct {
    std::string corner;
    std::string extent;
    int refusedAt;
  } cases[] = {{"32767 32767", "400 300", 4},
               {"100 32700", "400 300", 4},
               {"30000 20", "2768 300", 4},
               {"100 20", "400 300", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.corner + " / " + c.extent);
    ResetAllGlobalState();
    fuzz::MakeTemplateFixturePlot();
    // w follows the live plot, while clip and width are copies from before the read to compare it
    // with.
    const PlotWInfoRec& w = WorkingPlot.PlotWInfo;
    const SmallRect clip = w.PlotClipRect;
    const SmallInt width = w.PlotWindowWidth;
    std::istringstream in(WithLine(3, c.corner, WithLine(4, c.extent)));
    PlotTemplateWindow window;
    EXPECT_EQ(ReadPlotTemplate(in, window), c.refusedAt);
    if (c.refusedAt > 0) {
      EXPECT_EQ(w.PlotWindowWidth, width);
      EXPECT_EQ(w.PlotClipRect.Left, clip.Left);
      EXPECT_EQ(w.PlotClipRect.Bottom, clip.Bottom);
    } else {
      EXPECT_EQ(w.PlotClipRect.Left, 100);
      EXPECT_EQ(w.PlotClipRect.Bottom, 320);
    }
  }
}

TEST(PlotTemplate, CentringRemovesEnclosingBoldCodes) {
  fuzz::MakeTemplateFixturePlot();
  WorkingPlot.PlotWInfo.AxisStyleNo.fill(0);
  Text(0).theText = "\\bX\\b";
  Apply(WithLine(15, "-99"));
  EXPECT_EQ(Text(0).theText, "X");
  // Text 0 is centred across the rectangle, at 310, and text 1 down it, at 215.
  EXPECT_EQ((Text(0).theRect.Left + Text(0).theRect.Right) / 2, (60 + 560) / 2);
  EXPECT_EQ((Text(1).theRect.Top + Text(1).theRect.Bottom) / 2, (40 + 390) / 2);
}

// A replay result of 0 fails, so an empty corpus cannot pass.
TEST(PlotTemplateFuzzCorpus, EveryInputRunsThrough) {
  EXPECT_GT(test::ReplayFuzzCorpus("plot_template_fuzz_corpus", fuzz::RunPlotTemplateInput), 0);
}

}  // namespace
}  // namespace zol
