/*
 * Checks the LaTeX report from single equation lines up to whole files and clipboard text.
 * Equation tests pass program text through WriteEquationsSection and look for pieces of the
 * result, while the preamble tests split the output into lines and compare them by position. The
 * last tests run LatexReport itself with a recording user interface, to see its alerts, its
 * clipboard text and the files it leaves. Decimal and language characters are global, so the
 * fixture resets them after each test.
 */
#include "reports/latex_report.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/charsets.h"
#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/message_ids.h"
#include "core/recording_user_interface.h"
#include "core/settings.h"
#include "core/text_helpers.h"
#include "core/user_interface.h"
#include "reports/latex_clipboard.h"
#include "reports/latex_line_writer.h"
#include "tests/reports/report_text.h"

namespace zol::test {
namespace {

class LatexReportTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetAllGlobalState(); }
  // Undoes UseDecimalComma, which changes both the language characters and DecimalChar; resetting
  // one alone would leave the two in disagreement.
  void TearDown() override {
    SetLanguageCharacters('.');
    DecimalChar = '.';
  }
  void UseDecimalComma() {
    SetLanguageCharacters(',');
    DecimalChar = ',';
  }
};

// The Equations section of a text whose lines are given with "\n".
std::string Section(const std::string& lines, LatexReportOptions options = {}) {
  std::string text;
  // The section is given CR LF line ends, so each "\n" of a test text is widened first.
  for (char c : lines) text += c == '\n' ? std::string("\r\n") : std::string(1, c);
  std::string out;
  WriteEquationsSection(text, options, options.doColor, true, out);
  return out;
}

struct LineCase {
  const char* Text;
  const char* Written;  // part of the section, "\n" for CR LF
};

// Looks for each expected piece anywhere in the section, so text around it is not checked. The
// expected "\n" is widened to CR LF just as Section does with its input; without that no piece
// spanning two lines could match.
void ExpectWritten(const std::vector<LineCase>& cases, const LatexReportOptions& options = {}) {
  for (const LineCase& c : cases) {
    std::string expected;
    for (const char* p = c.Written; *p; ++p)
      expected += *p == '\n' ? std::string("\r\n") : std::string(1, *p);
    EXPECT_NE(Section(c.Text, options).find(expected), std::string::npos)
        << "text: " << c.Text << "\nwritten:\n"
        << Section(c.Text, options);
  }
}

// A line ending in "&" goes into an unnumbered displaymath and still uses up a number, so the last
// part of "a = b + &" and "c" is labelled 2, not 1. A parenthesis open at the break is closed with
// "\right." and reopened with "\left.", because LaTeX requires the two to pair within one formula.
// A second underscore joins the same subscript: T_sat_2 becomes T_{sat,2}.
TEST_F(LatexReportTest, EnvironmentsContinuationAndUnits) {
  ExpectWritten({
      {"x = 3", "\\begin{equation}\n\\label{ZOL Eqn:1}\nx = 3 \n\\end{equation}\n"},
      {"a = b + &\nc",
       "\\begin{displaymath} \na = b +  \n\\end{displaymath}\n"
       "\\begin{equation}\n\\I \\label{ZOL Eqn:2}\nc \n\\end{equation}"},
      {"y = (a + b &\nc)", " \\right.\n\\end{displaymath}"},
      {"y = (a + b &\nc)", "\\left. c \\right)"},
      {"x = 5 [m/s]", "x = 5   \\   \\left[ \\rm m/s \\right]"},
      {"x = 5 \"[m/s]\"", "x = 5   \\   \\left[ \\rm m/s \\right]"},
      {"x = 5 [kJ/kg-K]", "\\left[ \\rm kJ/kg^{} \\! \\cdot \\!K \\right]"},
      {"a = 5 [m/s2]", "\\left[ \\rm m/s^{2} \\right]"},
      {"a = 5 [m s-2]", "\\left[ \\rm m s^{-2} \\right]"},
      {"y = x[2]", "y = x_{2}"},
      {"y = 2*x^2", "y = 2\\cdot x^{2}"},
      {"y = sin(x)", "\\sin{ \\left( x \\right) }"},
      {"y = cos(x)", "\\mbox{Cos}{ \\left( x \\right) }"},
      {"y = log10(x)", "y = \\log_{10} { \\left( x \\right) }"},
      {"y = abs(x - 1)^2", "y = \\abs{x - 1}^{2}"},
      {"\"a ^ b ~c d^e\"", "\\rm a \\textasciicircum{} b \\textasciitilde{}c d$^{e}$"},
      {"T_sat_2 = 1", "T_{sat,2}"},
      {"s$ = 'a' + 'b'", "\\SC{a} + \\SC{b}"},
      {"s$ = 'a}b'", "\\SC{a\\textbraceright{}b}"},
      // The parentheses of a string constant are characters, not fences.
      {"s$ = '(a' + 'b'", "}\ns\\$ = \\SC{(a} + \\SC{b} \n\\end{equation}"},
      {"\"Don't\"", "\\rm Don't\n"},
      {"\"!Bold\"", "\\bf Bold\n"},
      {"Endpoint = 1", "\\V{Endpoint}  = 1"},
  });
  // Without numbers even a complete equation uses displaymath and gets no label.
  LatexReportOptions unnumbered;
  unnumbered.HasEquationNumber = false;
  ExpectWritten({{"x = 3", "\\begin{displaymath} \nx = 3 \n\\end{displaymath}\n"}}, unnumbered);
  LatexReportOptions colour;
  colour.doColor = true;
  ExpectWritten(
      {{"\"note\"", "{\\color{blue} \\rm note}\n"}, {"\"!note\"", "{\\color{red} \\bf note}\n"}},
      colour);
  // A line commented out with "//" leaves just a line end behind.
  EXPECT_EQ(Section("// x = 3"), "\r\n");
}

// Each "\I" is one level of indent. The header and END have none, IF, ELSE and ENDIF have one, and
// the assignments inside the branches have two.
TEST_F(LatexReportTest, ProcedureBodiesAreIndentedByBlock) {
  const std::string out =
      Section("PROCEDURE p(x: y)\nIF x > 0 THEN\ny := 1\nELSE\ny := 2\nENDIF\nEND\nz = 1");
  std::vector<std::string> labels;
  // Keeps the label lines alone, one for each of the eight source lines, so the indent in front of
  // each label can be compared in order.
  for (const std::string& line : Lines(out))
    if (line.find("\\label{") != std::string::npos) labels.push_back(line);
  ASSERT_EQ(labels.size(), 8u) << out;
  const std::vector<std::string> expected = {"\\label{ZOL Eqn:1}",         "\\I \\label{ZOL Eqn:2}",
                                             "\\I \\I \\label{ZOL Eqn:3}", "\\I \\label{ZOL Eqn:4}",
                                             "\\I \\I \\label{ZOL Eqn:5}", "\\I \\label{ZOL Eqn:6}",
                                             "\\label{ZOL Eqn:7}",         "\\label{ZOL Eqn:8}"};
  EXPECT_EQ(labels, expected);
  // A gap follows the closing END before the next equation, whose number runs on from the
  // procedure's.
  EXPECT_NE(
      out.find("\\end{equation}\r\n\\vspace{0.1 in}\r\n\\begin{equation}\r\n\\label{ZOL Eqn:8}"),
      std::string::npos)
      << out;
  EXPECT_NE(out.find("\\K{If}"), std::string::npos) << out;
}

TEST_F(LatexReportTest, SeparatorsDirectivesAndComments) {
  EXPECT_EQ(Section("x = 1; y = 2").find("\\label{ZOL Eqn:2}") != std::string::npos, true);
  LatexReportOptions joined;
  // With this option off the two equations share one environment and one number, separated by ";
  // \I".
  joined.OneEquationperLine = false;
  const std::string one = Section("x = 1; y = 2", joined);
  EXPECT_EQ(one.find("ZOL Eqn:2"), std::string::npos) << one;
  EXPECT_NE(one.find("; \\I  y = 2"), std::string::npos) << one;

  ExpectWritten({{"$INCLUDE lib.txt", "\\begin{verbatim}\n$INCLUDE lib.txt\n\\end{verbatim}  "},
                 // A directive keeps a bracket after a number as typed.
                 {"$Constant g = 9.81 [m/s^2]", "\n$Constant g = 9.81 [m/s^2]\n"},
                 {"\"alone\"", "\n\\vspace{0.10in}\n\\noindent\n\\rm alone\n"}});
  EXPECT_EQ(Section("{a brace\ncomment over\nthree lines}"), "\r\n");
  // The comment of a line that writes no equation stays with that line.
  for (const char* first : {"// x = 1 \"old note\"", "$TabStops 1 in \"old note\""}) {
    const std::string next = Section(std::string(first) + "\ny = 2");
    EXPECT_EQ(next.find("old note"), std::string::npos) << next;
    // The line end right after "y = 2 " shows that the old note was not attached to the next
    // equation.
    EXPECT_NE(next.find("y = 2 \r\n\\end{equation}"), std::string::npos) << next;
  }
  // A stray control byte in the source must vanish without disturbing the equation around it.
  const std::string stray = Section(std::string("x = 1\x1C"));
  EXPECT_NE(stray.find("x = 1 \r\n"), std::string::npos) << stray;

  UseDecimalComma();
  // With the comma as decimal sign, "1,5" stays one number and the colon ends the equation, so y =
  // 2 gets number 2.
  const std::string comma = Section("x = 1,5: y = 2");
  EXPECT_NE(comma.find("x = 1,5 "), std::string::npos) << comma;
  EXPECT_NE(comma.find("ZOL Eqn:2"), std::string::npos) << comma;
}

// The text mixes units, powers, subscripts, quotes, a string constant, function calls and an index
// range, so that many kinds of markup pass through the writer in one run.
TEST_F(LatexReportTest, NoMarkerByteReachesTheReport) {
  const std::string out = Section(
      "\"! T_1 `q` 'x' a^2 h|o [m]\"\nx = 5 [kJ/kg-K] \"with T_in^2 & h|o\"\n"
      "y = 1.5E-3 + convert(m, ft) * 'b' + integral(x, x, 0, 1)\nz = x[1..2] + f(a=1)");
  for (std::size_t i = 0; i < out.size(); ++i) {
    const unsigned char c = out[i];
    // CR is 0x0D and lies in the forbidden range, so it is let through when LF follows; a lone CR
    // fails. LF, 0x0A, is just below the range.
    if (c == '\r' && i + 1 < out.size() && out[i + 1] == '\n') continue;
    EXPECT_FALSE(c >= 0x0B && c <= 0x1F) << "byte " << int(c) << " at " << i << " of\n" << out;
  }
}

std::vector<std::string> PreambleLines(const LatexReportOptions& options) {
  std::string out;
  WritePreamble(options, out);
  return Lines(out);
}

TEST_F(LatexReportTest, PreambleWithTheDialogDefaults) {
  LatexReportOptions options;
  options.Title = "names.txt";
  const std::vector<std::string> lines = PreambleLines(options);
  // The terms are the blocks in order, 78 lines in all. The 45 macros take indexes 28 to 72, then
  // comes \begin{document} and the four lines of the title block. The test stops on a wrong total
  // because the checks below use fixed indexes.
  ASSERT_EQ(lines.size(), 3u + 4 + 14 + 6 + 1 + 45 + 1 + 4);
  EXPECT_EQ(lines[0], "%LaTeX reported generated by ZOL");
  EXPECT_EQ(lines[1], "\\documentclass[10pt,fleqn]{article}");
  EXPECT_EQ(lines[2], "\\mathindent 0.0in");
  EXPECT_EQ(lines[3], "\\usepackage[ansinew]{inputenc}");
  EXPECT_EQ(lines[18], "\\definecolor{lime}{rgb}{0.5,1.0,0.0}");
  EXPECT_EQ(lines[19], "\\definecolor{maroon}{rgb}{0.5,0.0,0.0}");
  EXPECT_EQ(lines[20], "\\definecolor{lightyellow}{rgb}{1.0,1.0,0.81}");
  // From the default margins in inches: text width 6.5 gains 0.3 to give 6.8, left margin 1.0 less
  // 1.2 gives -0.2, and top margin 1.0 less 1.6 gives -0.6.
  const std::vector<std::string> geometry(lines.begin() + 21, lines.begin() + 27);
  EXPECT_EQ(geometry,
            (std::vector<std::string>{
                "\\setlength{\\headsep}{-0.6in}", "\\setlength{\\textheight}{9in}",
                "\\setlength{\\footskip}{1.0 in}", "\\setlength{\\oddsidemargin}{-0.2in}",
                "\\setlength{\\evensidemargin}{-0.2in}", "\\setlength{\\textwidth}{6.8in}"}));
  EXPECT_EQ(lines[27], "\\usepackage{longtable}");
  EXPECT_EQ(lines[28], "\\newcommand{\\abs}[1]{\\left|#1\\right|}");
  EXPECT_EQ(lines[68], "\\newcommand{\\sigmalj}{\\mathrm{\\sigma_{LJ}}}");
  EXPECT_EQ(lines[72], "\\newcommand{\\phasestr}{\\mathrm{Phase}}");
  const std::vector<std::string> tail(lines.end() - 5, lines.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"\\begin{document}", "\\begin{center}",
                                            "\\bf \\mbox{names.txt}", "\\vspace{0.2 in}",
                                            "\\end{center}"}));
}

bool HasLine(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST_F(LatexReportTest, PreambleVariants) {
  LatexReportOptions cm;
  cm.MarginUnit = "cm";
  // 16.51 cm is 6.5 in, so the result has to equal the one for the default in inches.
  cm.TextWidth = "16.51";
  EXPECT_TRUE(HasLine(PreambleLines(cm), "\\setlength{\\textwidth}{6.8in}"));
  // Lengths a rest away from zero: 3.048 cm less 1.2 in leaves -1E-19 in.
  LatexReportOptions nearZero = cm;
  // 4.0640003 cm is about 1.6000001 in; less 1.6 the tiny rest must print as a plain 0in, not in
  // exponent form, which TeX cannot read as a length.
  nearZero.TopMargin = "4.0640003";
  nearZero.LeftMargin = "3.048";
  const std::vector<std::string> near = PreambleLines(nearZero);
  EXPECT_TRUE(HasLine(near, "\\setlength{\\headsep}{0in}"));
  EXPECT_TRUE(HasLine(near, "\\setlength{\\oddsidemargin}{0in}"));

  LatexReportOptions landscape;
  landscape.LandScape = true;
  // Not a number, so the side margin computed from the default must not appear.
  landscape.LeftMargin = "one";
  landscape.PageNumbers = false;
  landscape.LeftJustified = false;
  const std::vector<std::string> lines = PreambleLines(landscape);
  EXPECT_EQ(lines[0], "%LaTeX reported generated by ZOL");
  // Turning LeftJustified off drops both the fleqn option and the \mathindent line, which is why
  // the landscape package moves up to index 2.
  EXPECT_EQ(lines[1], "\\documentclass[10pt]{article}");
  EXPECT_EQ(lines[2], "\\usepackage{lscape}");
  EXPECT_EQ(lines[3], "\\landscape");
  EXPECT_EQ(lines[4], "\\pagestyle{empty}");
  EXPECT_FALSE(HasLine(lines, "\\setlength{\\footskip}{1.0 in}"));
  EXPECT_FALSE(HasLine(lines, "\\setlength{\\oddsidemargin}{-0.2in}"));
  EXPECT_EQ(lines.back(), "\\begin{document}");  // no title, no centre block

  // Characters special to LaTeX are escaped one by one, here inside small math groups, and the
  // rest of the title is kept as typed.
  EXPECT_EQ(TitleText("Cost $ & 5%_a"), "\\mbox{Cost $\\$$ $\\&$ 5$\\%$$\\_$a}");
  EXPECT_EQ(TitleText("x^2 {a}.txt"), "\\mbox{x\\^{}2 $\\{$a$\\}$.txt}");
  EXPECT_EQ(ReportTitle("/w/pump.txt"), "pump.txt");
  // The model's own extension is cut off, while "pump.txt" above keeps its ending.
  EXPECT_EQ(ReportTitle("/w/Pump.zol"), "Pump");

  UseDecimalComma();
  // Lengths are read with the decimal comma, but the LaTeX output must still use the point.
  cm.TextWidth = "16,51";
  EXPECT_TRUE(HasLine(PreambleLines(cm), "\\setlength{\\textwidth}{6.8in}"));
}

TEST_F(LatexReportTest, PicturesAndReportText) {
  EXPECT_EQ(PlotPictureName("/r/Pump-Test 1.2.tex", 1), "PumpTest1_2_P1.jpg");
  EXPECT_EQ(DiagramPictureName("/r/Pump-Test 1.2.tex"), "PumpTest1_2_D.jpg");
  EXPECT_EQ(PlotPictureName("Lab #3.tex", 3), "Lab3_P3.jpg");
  LatexReportOptions options;
  EXPECT_EQ(DiagramWidthText(options), "5.0in");
  options.DiagramWidth = "wide";
  // A width that is no number falls back to 6in, which differs from the default of 5.0in.
  EXPECT_EQ(DiagramWidthText(options), "6in");

  // The marks on both sides of the live value go, digits included, and just the value 373.15
  // stays.
  EXPECT_EQ(StripLiveFieldMarks("T = ##01_12_373.15##99 K"), "T = 373.15 K");
  // A carriage return on its own becomes \newline, and byte 0xB1, the plus-minus sign in the
  // ansinew encoding, becomes \pm.
  EXPECT_EQ(WriteReportText("a\rcost $5 \xB1 1", ReportLineContext()),
            "a\\newlinecost $\\$$5 $\\pm$ 1");
  std::string out;
  // Empty report text writes nothing at all, not even a heading.
  WriteReportSection("", out);
  EXPECT_EQ(out, "");
}

// Clipboard text travels without the preamble that defines these macros, so each is replaced by
// plain LaTeX. Colour commands are removed but their braces stay, as in "{ x}".
TEST_F(LatexReportTest, ReportMacrosExpandToPlainLatex) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"\\K{if}", "\\mbox{if\\ }"},
      {"\\KS{then}", "\\mbox{\\ then\\ }"},
      {"\\V{Rate}", "\\mbox{\\it Rate}"},
      {"\\I x", "\\mbox{\\hspace{0.20in}} x"},
      {"\\SC{ab}", "\\mbox{'ab'}\\ "},
      {"\\SC{a\\textbraceright{}b}", "\\mbox{'a\\textbraceright{}b'}\\ "},
      {"\\abs{x}", "\\left|x\\right|"},
      {"\\enthalpy (", "\\mbox{h} ("},
      {"\\tcrit (", "\\mbox{T}_{crit} ("},
      {"\\phasestr (", "\\mbox{Phase} ("},
      {"{\\color{red} x}", "{ x}"},
      {"a\\!b^{}", "ab"},
  };
  for (const auto& [macro, plain] : cases) EXPECT_EQ(ExpandReportMacros(macro), plain) << macro;
}

TEST_F(LatexReportTest, ClipboardModeColoursAndLeavesNoFile) {
  RecordingUserInterface ui;
  SetUserInterface(&ui);
  const auto tmp = std::filesystem::temp_directory_path() / "zol_latex_clipboard";
  std::filesystem::create_directories(tmp);
  // Sends temporary files to an empty folder of the test's own, so the check at the end can notice
  // one left behind.
  setenv("TMPDIR", tmp.c_str(), 1);
  LatexReport(LatexReportOptions{}, true, "x = 3 \"note\"\r\n\"alone\"");
  unsetenv("TMPDIR");
  // The interface is a local object, and it is unregistered before the first ASSERT, which could
  // leave the test early.
  SetUserInterface(nullptr);
  ASSERT_EQ(ui.clipboard.size(), 1u);
  const std::string& text = ui.clipboard[0];
  EXPECT_EQ(text.find("\\subsection"), std::string::npos);
  EXPECT_EQ(text.find("\\documentclass"), std::string::npos);
  // The brace followed by a blank is what remains of a colour group, although doColor is off in
  // the options passed in.
  EXPECT_NE(text.find("{ \\mbox{\\mbox{\\hspace{0.20in}} note}}"), std::string::npos) << text;
  EXPECT_NE(text.find("{ \\rm alone}"), std::string::npos) << text;
  EXPECT_TRUE(std::filesystem::is_empty(tmp));
  std::filesystem::remove_all(tmp);
}

TEST_F(LatexReportTest, AMissingFolderIsCreatedOneLevelDeep) {
  RecordingUserInterface ui;
  SetUserInterface(&ui);
  const auto root = std::filesystem::temp_directory_path() / "zol_latex_folders";
  // Clears what an interrupted earlier run may have left, so the "new" folder is truly missing.
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root);
  LatexReportOptions options;
  options.LatexFileName = (root / "new" / "r.tex").string();
  LatexReport(options, false, "x = 3");
  EXPECT_EQ(ErrorState, 0);
  EXPECT_TRUE(std::filesystem::is_regular_file(options.LatexFileName));
  EXPECT_TRUE(ui.alerts.empty());

  // Here two levels are missing. The report gives up with one alert and the cancelled state, and
  // must not leave even the first folder behind.
  options.LatexFileName = (root / "a" / "b" / "r.tex").string();
  LatexReport(options, false, "x = 3");
  SetUserInterface(nullptr);
  EXPECT_EQ(ErrorState, ErrUserCancelled);
  EXPECT_EQ(ui.alerts.size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(root / "a"));
  std::filesystem::remove_all(root);
}

TEST_F(LatexReportTest, ColourTables) {
  const std::vector<std::string> text = {"blue",  "red",    "green",  "purple", "brown",   "yellow",
                                         "green", "olive",  "cyan",   "gray",   "fuchsia", "navy",
                                         "teal",  "silver", "orange", "white"};
  const std::vector<std::string> highlight = {"yellow", "silver", "teal",  "aqua", "fuchsia",
                                              "red",    "green",  "olive", "navy"};
  const std::vector<std::string> cell = {"aqua",    "gray", "yellow", "teal",
                                         "fuchsia", "lime", "buff"};
  // Runs from one below the first colour to one above the last of the longest table; numbers
  // outside a table fall back to black for text and white for the others.
  for (int n = 0; n <= 17; ++n) {
    // For 0 this wraps to a huge index, but the range test in each conditional keeps it from being
    // used.
    const std::size_t i = static_cast<std::size_t>(n - 1);
    EXPECT_EQ(TextColorName(n), n >= 1 && n <= 16 ? text[i] : "black") << n;
    EXPECT_EQ(HighlightColorName(n), n >= 1 && n <= 9 ? highlight[i] : "white") << n;
    EXPECT_EQ(CellColorName(n), n >= 1 && n <= 7 ? cell[i] : "white") << n;
  }
}

}  // namespace
}  // namespace zol::test
