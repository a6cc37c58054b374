/*
 * Builds the LaTeX report in one string and writes it to disk at the end. LatexReport puts the
 * sections together in document order: preamble, diagram, equations, solution, tables, plots,
 * report text. The equations are scanned character by character into a LatexLineState, and
 * FlushLine hands over a finished line with its comment for translation. Special characters that
 * the translation passes would misread travel as marker bytes until a later step resolves them.
 * For the clipboard only the equations are made, through a temporary file.
 */
#include "reports/latex_report.h"

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "core/charsets.h"
#include "core/error_state.h"
#include "core/file_names.h"
#include "core/file_replace.h"
#include "core/io_errors.h"
#include "core/live_field_marks.h"
#include "core/message_ids.h"
#include "core/number_text.h"
#include "core/text_helpers.h"
#include "core/types.h"
#include "core/windows/report_window.h"
#include "reports/latex_clipboard.h"
#include "reports/latex_diagram.h"
#include "reports/latex_line_writer.h"
#include "reports/latex_name_passes.h"
#include "reports/latex_plots.h"
#include "reports/latex_solution_section.h"
#include "reports/latex_tables.h"
#include "reports/latex_text_helpers.h"

namespace zol {

namespace {

// The macros of the translation passes and the property macros.
constexpr std::array<const char*, 45> PreambleMacros = {
    "\\newcommand{\\abs}[1]{\\left|#1\\right|}",
    "\\newcommand{\\F}[1]{\\mbox{$#1$}}",
    "\\newcommand{\\K}[1]{\\mbox{\\sf#1\\ \\ \\mit}}",
    "\\newcommand{\\KS}[1]{\\mbox{\\sf\\ \\ #1\\ \\ \\mit}}",
    "\\newcommand{\\SC}[1]{\\mbox{`#1'}\\  }",
    "\\newcommand{\\V}[1]{\\mbox{$ #1 $}}",
    "\\newcommand{\\I}{\\mbox{\\hspace{0.20in}}}",
    "\\newcommand{\\temperature}{\\mathrm{T}}",
    "\\newcommand{\\pressure}{\\mathrm{P}}",
    "\\newcommand{\\volume}{\\mathrm{v}}",
    "\\newcommand{\\density}{\\mathrm{\\rho}}",
    "\\newcommand{\\intenergy}{\\mathrm{u}}",
    "\\newcommand{\\enthalpy}{\\mathrm{h}}",
    "\\newcommand{\\entropy}{\\mathrm{s}}",
    "\\newcommand{\\molarmass}{\\mathrm{MW}}",
    "\\newcommand{\\enthalpyfusion}{\\mathrm{\\Delta h_{fusion}}}",
    "\\newcommand{\\quality}{\\mathrm{x}}",
    "\\newcommand{\\viscosity}{\\mathrm{\\mu}}",
    "\\newcommand{\\conductivity}{\\mathrm{k}}",
    "\\newcommand{\\prandtl}{\\mathrm{P_r}}",
    "\\newcommand{\\cp}{\\mathrm{c_p}}",
    "\\newcommand{\\cv}{\\mathrm{c_v}}",
    "\\newcommand{\\specheat}{\\mathrm{c_p}}",
    "\\newcommand{\\soundspeed}{\\mathrm{c}}",
    "\\newcommand{\\wetbulb}{\\mathrm{wb}}",
    "\\newcommand{\\humrat}{\\mathrm{\\omega}}",
    "\\newcommand{\\acentricfactor}{\\mathrm{\\omega}}",
    "\\newcommand{\\relhum}{\\mathrm{\\phi}}",
    "\\newcommand{\\dewpoint}{\\mathrm{DP}}",
    "\\newcommand{\\volexpcoef}{\\mathrm{\\beta}}",
    "\\newcommand{\\compressibilityfactor}{\\mathrm{Z}}",
    "\\newcommand{\\surfacetension}{\\mathrm{\\gamma}}",
    "\\newcommand{\\tcrit}{\\mathrm{T_{crit}}}",
    "\\newcommand{\\pcrit}{\\mathrm{P_{crit}}}",
    "\\newcommand{\\vcrit}{\\mathrm{v_{crit}}}",
    "\\newcommand{\\ttriple}{\\mathrm{T_{triple}}}",
    "\\newcommand{\\fugacity}{\\mathrm{fugacity}}",
    "\\newcommand{\\tsat}{\\mathrm{T_{sat}}}",
    "\\newcommand{\\psat}{\\mathrm{P_{sat}}}",
    "\\newcommand{\\eklj}{\\mathrm{ek_{LJ}}}",
    "\\newcommand{\\sigmalj}{\\mathrm{\\sigma_{LJ}}}",
    // The property pass writes these four as well.
    "\\newcommand{\\isidealgas}{\\mathrm{IsIdealGas}}",
    "\\newcommand{\\dipole}{\\mathrm{Dipole}}",
    "\\newcommand{\\freezingpt}{\\mathrm{T_{freeze}}}",
    "\\newcommand{\\phasestr}{\\mathrm{Phase}}",
};

// \definecolor belongs to the color package, so WritePreamble writes these after loading it.
constexpr std::array<const char*, 14> ColorDefinitions = {
    "\\definecolor{silver}{rgb}{0.75,0.75,0.75}",
    "\\definecolor{gray}{rgb}{0.5,0.5,0.5}",
    "\\definecolor{aqua}{rgb}{0.5,1,1}",
    "\\definecolor{navy}{rgb}{0.0,0.0,0.5}",
    "\\definecolor{orange}{rgb}{1.0,0.5,0.0}",
    "\\definecolor{teal}{rgb}{0.25,0.5,0.5}",
    "\\definecolor{olive}{rgb}{0.5,0.5,0.0}",
    "\\definecolor{purple}{rgb}{0.5,0.0,0.5}",
    "\\definecolor{brown}{rgb}{0.5,0.25,0.0}",
    "\\definecolor{fuchsia}{rgb}{1.0,0.5,1.0}",
    "\\definecolor{buff}{rgb}{1.0,0.94,0.80}",
    "\\definecolor{lime}{rgb}{0.5,1.0,0.0}",
    // The Solution window's own colours.
    "\\definecolor{maroon}{rgb}{0.5,0.0,0.0}",
    "\\definecolor{lightyellow}{rgb}{1.0,1.0,0.81}",
};

// A length as typed, in inches: false when it is not a number.  Either
// decimal separator is read.
bool LengthInInches(std::string text, const std::string& unit, Extended& inches) {
  const char other = DecimalChar == ',' ? '.' : ',';
  std::replace(text.begin(), text.end(), other, DecimalChar);
  if (!TryTextToReal(TrimBlanks(text), inches)) return false;
  // A unit other than "in" counts as centimetres: "2,54" with "cm" gives 1 inch.
  if (unit != "in") inches /= 2.54L;
  return true;
}

// A preamble length: two significant digits, and "." whatever the locale,
// since LaTeX reads no other.
std::string LengthText(Extended inches) {
  // Auto writes a length below a millionth as a power of ten, which LaTeX
  // cannot read; centimetres turned to inches leave such rests near zero.
  if (std::fabs(inches) < 1E-6L) inches = 0;
  // AutoDigits is a global setting, so it is changed just for this one conversion and put back.
  const std::int32_t savedDigits = AutoDigits;
  AutoDigits = 2;
  std::string text = ValueToTextPlain({Auto, 2}, inches);
  AutoDigits = savedDigits;
  std::replace(text.begin(), text.end(), DecimalChar, '.');
  return text;
}

// A length that is not a number writes no line, and the document class's own value stands. The
// offset is in inches and is added after the conversion.
void WriteLength(std::string& out, const char* name, const std::string& typed,
                 const std::string& unit, Extended offset) {
  Extended inches = 0;
  if (LengthInInches(typed, unit, inches))
    WriteLine(out,
              std::string("\\setlength{\\") + name + "}{" + LengthText(inches + offset) + "in}");
}

// The equation separator of the locale.
char EquationSeparatorChar() { return DecimalChar == ',' ? ':' : ';'; }

// A line of the walk is complete: it and its comment are written.
void FlushLine(LatexLineState& state) {
  ReplaceAllText("**", "^", state.LineText);
  ReplaceAllText("**", "^", state.CommentBuffer);
  TrimLeft(state.LineText);
  // A directive is shown as typed: its backslashes are turned back from the marker byte, and the
  // line is then emptied so that the translation below has no equation to write.
  if (IsDirectiveLine(state.LineText)) {
    WriteTexLine(state, "\\begin{verbatim}");
    std::string directive = state.LineText;
    std::replace(directive.begin(), directive.end(), LatexTypedBackslash, '\\');
    WriteTexLine(state, directive);
    *state.TexFile += "\\end{verbatim}  ";
    state.LineText.clear();
  }
  std::replace(state.LineText.begin(), state.LineText.end(), '`', LatexBackQuote);
  std::replace(state.CommentBuffer.begin(), state.CommentBuffer.end(), '`', LatexBackQuote);
  TranslateEquationLine(state.LineText, state);
  // A "//" line or a directive writes no equation: the comment closed on it
  // goes with it, not into the next equation.
  state.AttachedComment.clear();
  // A comment with no equation on its line becomes a paragraph of its own, set off by 0.10 in and
  // not indented.
  if (state.LineText.empty() && !state.CommentBuffer.empty()) {
    WriteTexLine(state, "");
    WriteTexLine(state, "\\vspace{0.10in}");
    WriteTexLine(state, "\\noindent");
  }
  if (!state.CommentBuffer.empty()) TranslateEquationLine(state.CommentBuffer, state);
  state.LineText.clear();
  state.CommentBuffer.clear();
}

// The editor cannot type control bytes, and the passes use them as markers.
std::string WithoutStrayControlBytes(std::string text) {
  // The cast matters: where char is signed, a letter such as å is negative and would count as
  // below 0x20. Bytes 0x0E to 0x13, for one, would otherwise come out of ProtectSpecialChars as
  // escaped characters nobody typed.
  const auto stray = [](char c) {
    return static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\r' && c != '\n';
  };
  text.erase(std::remove_if(text.begin(), text.end(), stray), text.end());
  return text;
}

// A file name for the clipboard's LaTeX, private to this user.
std::string CreatePrivateTempFile(const std::string& content) {
  const char* tmp = std::getenv("TMPDIR");
  std::string name = std::string(tmp && *tmp ? tmp : "/tmp") + "/ZOLTmp-XXXXXX.tex";
  // The 4 is the length of ".tex", which mkstemps leaves in place behind the six characters it
  // fills in. The file is left to the caller to remove.
  const int fd = mkstemps(name.data(), 4);
  if (fd < 0) return {};
  const bool written =
      ::write(fd, content.data(), content.size()) == static_cast<ssize_t>(content.size());
  ::close(fd);
  if (!written) {
    std::remove(name.c_str());
    return {};
  }
  return name;
}

// An IO error number for the alert.
int IOErrorNumber(int error) { return error == EACCES || error == EPERM ? 5 : 2; }

bool WriteReportFile(const std::string& fileName, const std::string& content) {
  std::error_code ignored;
  const std::filesystem::path path = ResolveFilePath(fileName);
  // Makes just the last folder of the path. An error is left for ReplaceFile to meet.
  if (path.has_parent_path()) std::filesystem::create_directory(path.parent_path(), ignored);
  if (ReplaceFile(path, content)) return true;
  ErrorState = ErrUserCancelled;  // shown: the caller says nothing more
  return false;
}

}  // namespace

LatexLineContext ReportLineContext() { return MakeLatexLineContext(DecimalChar, ArgSeparator); }

std::string TitleText(const std::string& title) {
  std::string text;
  // One character at a time, so that the "$" and "\" of an escape are not escaped again: "A_1"
  // gives \mbox{A$\_$1}.
  for (char c : title) {
    switch (c) {
      case '$': text += "$\\$$"; break;
      case '\\': text += "$\\backslash$"; break;
      case '_': text += "$\\_$"; break;
      case '&': text += "$\\&$"; break;
      case '%': text += "$\\%$"; break;
      case '#': text += "$\\#$"; break;
      // A file name may hold these too; as they stand they break the box.
      case '{': text += "$\\{$"; break;
      case '}': text += "$\\}$"; break;
      case '^': text += "\\^{}"; break;
      default: text += c;
    }
  }
  return "\\mbox{" + text + "}";
}

std::string ReportTitle(const std::string& modelFileName) {
  std::string name = FilePart(modelFileName);
  // The ending is compared without regard to case: "Pump.zol" gives "Pump", while "Pump.txt" stays
  // whole.
  if (name.size() >= 4 && UpperCase(name.substr(name.size() - 4)) == ".ZOL")
    name.resize(name.size() - 4);
  return name;
}

void WritePreamble(const LatexReportOptions& options, std::string& out) {
  const std::string size = std::to_string(options.FontSize);
  WriteLine(out, "%LaTeX reported generated by ZOL");
  // fleqn sets displayed equations at the left, and \mathindent, a length that exists with this
  // option, takes away their indent.
  if (options.LeftJustified) {
    WriteLine(out, "\\documentclass[" + size + "pt,fleqn]{article}");
    WriteLine(out, "\\mathindent 0.0in");
  } else {
    WriteLine(out, "\\documentclass[" + size + "pt]{article}");
  }
  if (options.LandScape) {
    WriteLine(out, "\\usepackage{lscape}");
    WriteLine(out, "\\landscape");
  }
  if (!options.PageNumbers) WriteLine(out, "\\pagestyle{empty}");
  for (const char* line : {"\\usepackage[ansinew]{inputenc}", "\\usepackage{times}",
                           "\\usepackage{graphicx}", "\\usepackage{color}"})
    WriteLine(out, line);
  for (const char* line : ColorDefinitions) WriteLine(out, line);
  const std::string& unit = options.MarginUnit;
  // The offsets are in inches whatever the margin unit: a top margin of 2.54 cm gives 1 - 1.6 =
  // -0.6in.
  WriteLength(out, "headsep", options.TopMargin, unit, -1.6L);
  WriteLength(out, "textheight", options.TextHeight, unit, 0);
  if (!options.LandScape) WriteLine(out, "\\setlength{\\footskip}{1.0 in}");
  WriteLength(out, "oddsidemargin", options.LeftMargin, unit, -1.2L);
  WriteLength(out, "evensidemargin", options.LeftMargin, unit, -1.2L);
  WriteLength(out, "textwidth", options.TextWidth, unit, 0.3L);
  WriteLine(out, "\\usepackage{longtable}");
  for (const char* line : PreambleMacros) WriteLine(out, line);
  WriteLine(out, "\\begin{document}");
  std::string title = options.Title;
  TrimLeft(title);
  // The cut comes before TitleText, so it cannot fall in the middle of an escape such as $\&$.
  if (title.size() > 255) title.resize(255);
  if (title.empty()) return;
  WriteLine(out, "\\begin{center}");
  WriteLine(out, "\\bf " + TitleText(title));
  WriteLine(out, "\\vspace{0.2 in}");
  WriteLine(out, "\\end{center}");
}

void WriteEquationsSection(const std::string& equationsText, const LatexReportOptions& options,
                           bool doColor, bool toClipboard, std::string& out) {
  if (!toClipboard) WriteLine(out, "\\subsection*{Equations}");
  LatexLineState state;
  state.TexFile = &out;
  state.Options = &options;
  state.doColor = doColor;
  state.Context = ReportLineContext();
  state.EquationsText = WithoutStrayControlBytes(equationsText);
  const std::string& text = state.EquationsText;
  const char separator = EquationSeparatorChar();
  while (state.ScanPos < text.size()) {
    // ScanPos is moved on at once, so a reader called below starts just after the opening
    // character, and the loop goes on from wherever it leaves ScanPos.
    const char c = text[state.ScanPos++];
    // CR ends a line and the LF after it is dropped, so a CR LF pair flushes once.
    if (c == '\0' || c == '\n') continue;
    if (c == '\r') {
      FlushLine(state);
    } else if (c == '"') {
      ReadQuotedComment(state);
    } else if ((c == ':' || c == ';') && c == separator) {
      if (options.OneEquationperLine) {
        FlushLine(state);
      } else {
        state.LineText += c;
        state.LineText += " \\I ";
      }
    } else if (c == '[' && !IsDirectiveLine(state.LineText) && IsUnitsBracket(state)) {
      // A "[" in a directive, or one that IsUnitsBracket turns down, falls through to the last
      // branch and stays in the line.
      ReadUnitsBracket(state);
    } else if (c == '\\') {
      // As a marker byte a typed backslash cannot be taken for one that starts a LaTeX command.
      state.LineText += LatexTypedBackslash;
    } else if (c == '{') {
      SkipBraceComment(state);
    } else {
      state.LineText += c;
    }
  }
  // The last line need not end in CR; without this call it would be lost.
  FlushLine(state);
  WriteLine(out, "");
}

std::string StripLiveFieldMarks(std::string line) { return WithoutLiveFieldMarks(std::move(line)); }

std::string WriteReportText(const std::string& text, const LatexLineContext& context) {
  std::string out;
  for (char c : text) {
    // The LF that follows a CR is kept and ends the command name: without it "\newline" and the
    // next word would run together.
    if (c == '\r') {
      out += "\\newline";
    } else {
      out += c;
    }
  }
  // "$" goes first because the replacements after it bring in "$" signs of their own. The braces
  // are done before the passes, whose groups need theirs left alone.
  out = ReplaceAllNoCase("$", "$\\$$", out);
  for (const char* special : {"}", "{", "&", "#", "%"}) {
    const std::string s = special;
    out = ReplaceAllNoCase(s, "$\\" + s + "$", out);
  }
  out = TranslateSuperscripts(out, LatexMode::Text, '^', context);
  out = TranslateSuperscripts(out, LatexMode::Text, '|', context);
  // Primes and accents are suffixes with an underscore, so they come before TranslateSubscripts,
  // which would otherwise make m_dot an m with a subscript.
  out = TranslatePrimes(out);
  out = TranslateGreekNames(out, LatexMode::Text, context);
  for (const char* accent : {"dot", "ddot", "bar", "hat", "tilde"})
    out = TranslateAccent(out, std::string("_") + accent, std::string("\\") + accent,
                          LatexMode::Text, context);
  // The longest arrow goes first: "->" would take the end of "<->" and leave a stray "<". The
  // single signs come last for the same reason.
  out = ReplaceAllNoCase("<->", "$\\leftrightarrow$", out);
  out = ReplaceAllNoCase("->", "$\\rightarrow$", out);
  out = ReplaceAllNoCase("<-", "$\\leftarrow$", out);
  out = ReplaceAllNoCase("<", "$<$", out);
  out = ReplaceAllNoCase(">", "$>$", out);
  out = ProtectSpecialChars(out, ProtectDirection::Restore);
  out = TranslateSubscripts(out, LatexMode::Text);
  out = TranslateRingA(out, LatexMode::Text);
  std::string result;
  // The markers are resolved after the last pass, so that no pass works on the characters put in
  // here. The list separator, as in T_{sat,2}, becomes the argument separator of the context.
  for (char c : out) {
    switch (c) {
      case LatexTypedBackslash: result += " \\backslash "; break;
      case LatexListSeparator: result += context.ArgSeparator; break;
      case LatexBackQuote: result += '\''; break;
      case LatexInfinity: result += "\\infty"; break;
      case '\t': result += "\\hspace{0.20in}"; break;
      case '\xB1': result += "$\\pm$"; break;
      default: result += c;
    }
  }
  return result;
}

void WriteReportSection(const std::string& reportText, std::string& out) {
  if (reportText.empty()) return;
  std::string text;
  for (const std::string& line : SplitLines(reportText)) {
    // Lines are joined with CR LF because WriteReportText makes its line breaks from CR.
    if (!text.empty()) text += "\r\n";
    text += StripLiveFieldMarks(line);
  }
  WriteLine(out, "\\subsection*{Report}");
  WriteLine(out, WriteReportText(text, ReportLineContext()));
  WriteLine(out, "");
}

namespace {

// The report's name without ".tex", "." as "_", then suffix; no "-", blank
// or "#" (LaTeX's picture names refuse them).
std::string PictureName(const std::string& latexFileName, const std::string& suffix) {
  std::string name = FilePart(latexFileName);
  // Takes off four characters, the length of ".tex", whatever they are. With "_P3.jpg", "my
  // run.v2.tex" becomes "my run.v2", then "my run_v2", and in the end "myrun_v2_P3.jpg".
  name.resize(name.size() >= 4 ? name.size() - 4 : 0);
  // Done before the suffix is added, so that the dot of ".jpg" stays.
  std::replace(name.begin(), name.end(), '.', '_');
  name += suffix;
  std::erase_if(name, [](char c) { return c == '-' || c == ' ' || c == '#'; });
  return name;
}

}  // namespace

std::string PlotPictureName(const std::string& latexFileName, int n) {
  return PictureName(latexFileName, "_P" + std::to_string(n) + ".jpg");
}

std::string DiagramPictureName(const std::string& latexFileName) {
  return PictureName(latexFileName, "_D.jpg");
}

std::string DiagramWidthText(const LatexReportOptions& options) {
  Extended width = 0;
  // The converted value serves only as a test that the text is a number; the width goes out as
  // typed, "12" and "cm" giving "12cm".
  if (!LengthInInches(options.DiagramWidth, "in", width)) return "6in";
  return options.DiagramWidth + options.DiagramWidthUnit;
}

void LatexReport(const LatexReportOptions& options, bool toClipboard,
                 const std::string& equationsText) {
  std::string out;
  if (toClipboard) {
    // The clipboard text has no preamble and no heading, and its colour is on whatever doColor
    // says.
    WriteEquationsSection(equationsText, options, true, true, out);
    const std::string fileName = CreatePrivateTempFile(out);
    if (fileName.empty()) {
      ReportIOError(IOErrorNumber(errno));
      SetErrorIfNone(ErrUserCancelled);
      return;
    }
    ConvertTexFileForClipboard(fileName);
    std::remove(fileName.c_str());
    return;
  }
  WritePreamble(options, out);
  if (options.doDiagram) WriteDiagram(options, out);
  if (options.doEquations)
    WriteEquationsSection(equationsText, options, options.doColor, false, out);
  if (options.NSolnWindows > 0) WriteSolutionSection(options, out);
  for (int kind : {ArraysKind, ParametricKind, IntegralKind, LookupKind}) {
    if (kind == IntegralKind ? !options.doIntegralTable : TableLists[kind].empty()) continue;
    WriteTablesOfKind(kind, options, out);
  }
  WritePlots(options, out);
  // The report exists with or without a display.
  if (options.doReport) WriteReportSection(WindowOf<ReportWindow>().Text(), out);
  // Closes the \landscape written in the preamble and has to stand before the end of the document.
  if (options.LandScape) WriteLine(out, "\\endlandscape");
  WriteLine(out, "\\end{document}");
  WriteReportFile(options.LatexFileName, out);
}

}  // namespace zol
