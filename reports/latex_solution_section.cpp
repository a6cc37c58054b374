/*
 * Turns the solved values of a model into the LaTeX of the report's Solution section.
 * WriteSolutionSection walks the chosen Solution tabs and sends each one, by its number, to the
 * writer for a block, a module, a routine, the key variables or the uncertainty analysis. These
 * writers open a longtable, append entries to the shared output string and close the table.
 * WriteVariableLine formats each value entry, joining a translated name, a value and bracketed
 * units into one math expression. The data is read from global model state such as MainBlock,
 * BlockList and UserFunctions, so the solution must be in place before the call.
 */
#include "reports/latex_solution_section.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cctype>
#include <cstdlib>
#include <string_view>

#include "compiler/uncertainty_propagation.h"
#include "core/model.h"
#include "core/module_local_names.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/solution_format_codes.h"
#include "core/string_pool.h"
#include "core/text_helpers.h"
#include "core/variable_comments.h"
#include "core/windows/solution_window.h"
#include "reports/latex_call_passes.h"
#include "reports/latex_line_writer.h"
#include "reports/latex_name_passes.h"
#include "reports/latex_report.h"
#include "reports/latex_text_helpers.h"

namespace zol {

namespace {

// These two tab numbers are positive, as block numbers are, so WriteSolutionSection has to test
// them before it takes a positive number as an index into BlockList.
constexpr std::int32_t KeyVariablesTab = 991;
constexpr std::int32_t UncertaintyTab = 999;
constexpr std::size_t MaxKeyVariables = 500;
// A value the solver could not settle shows the value held before.
constexpr Extended HeldValueMarker = -9999;

// By default longtable centres itself with stretchable space on both sides; zero lengths set it at
// the left margin instead. Each column is left-aligned, so columns = 3 gives the specification
// "lll".
void BeginTable(std::string& out, int columns) {
  WriteLine(out, "\\setlength\\LTleft{0pt}");
  WriteLine(out, "\\setlength\\LTright{0pt}");
  WriteLine(out, "\\begin{longtable}{" + std::string(static_cast<std::size_t>(columns), 'l') + "}");
}

// The last entry of a list usually ends without a line break, so one is added here to put
// \end{longtable} on its own line.
void EndTable(std::string& out) {
  if (!out.empty() && out.back() != '\n') out += "\r\n";
  WriteLine(out, "\\end{longtable}");
}

// The space argument is a complete \vspace command; the callers pass negative lengths to pull the
// table up towards its heading.
void Heading(std::string& out, const std::string& text, const char* space) {
  WriteLine(out, "\\subsubsection*{" + text + "}");
  WriteLine(out, space);
}

// The separators after an entry: a row ends after n entries, and nothing
// follows the entry at the last position of the list.
struct EntrySeparators {
  int columns;
  int count = 0;
  void After(bool last, std::string& out) {
    ++count;
    if (last) return;
    if (count >= columns) {
      out += " \\\\\r\n";
      count = 0;
    } else {
      out += " & \r\n";
    }
  }
};

// The clamp keeps the longtable's column specification from being empty or oversized: 0 gives 1
// column and 12 gives 8.
int SolutionColumns(const LatexReportOptions& options) {
  return std::clamp(options.NSolnCols, 1, 8);
}

Extended ShownValue(const VariableRec& v) {
  return v.Value == HeldValueMarker ? v.HoldValue : v.Value;
}

// A varNo of 0 leaves the uncertainty out of the entry. Any other number must be the variable's
// index in the main block, because that is where UncertaintyText looks it up.
std::string VariableEntry(const VariableRec& v, const std::string& name, std::int32_t varNo,
                          const LatexReportOptions& options) {
  return WriteVariableLine(name, v.Show, v.isStringVar, varNo, v.Units, v.DisplayF, ShownValue(v),
                           options);
}

bool IsHiddenName(const std::string& name) { return !name.empty() && name[0] == '@'; }

// The characters that LaTeX reads as commands, written as themselves.
bool IsLatexSpecial(char c) { return std::string_view("$%#&{}").find(c) != std::string_view::npos; }

// "^" exponents of a units text in braces: ^-2 gives ^{-2}, ^(..) gives
// ^{(..)}, ^2 gives ^{2} up to the next "/", "-", blank or "*".
std::string BracedExponents(const std::string& units) {
  // Each branch copies the exponent in braces and sets i to its last character, so the loop
  // resumes just after it. For "m/s^2-K" the exponent stops at the "-" and the result is
  // "m/s^{2}-K". A "^" at the very end stays as it is, and an unclosed "(" takes the rest of the
  // text.
  std::string out;
  for (std::size_t i = 0; i < units.size(); ++i) {
    const char c = units[i];
    out += c;
    if (c != '^' || i + 1 >= units.size()) continue;
    if (units[i + 1] == '-') {
      std::size_t end = i + 2;
      while (end < units.size() && (std::isdigit(static_cast<unsigned char>(units[end])) ||
                                    units[end] == '.' || units[end] == ','))
        ++end;
      out += "{" + units.substr(i + 1, end - i - 1) + "}";
      i = end - 1;
    } else if (units[i + 1] == '(') {
      const std::size_t close = units.find(')', i + 1);
      const std::size_t end = close == std::string::npos ? units.size() : close + 1;
      out += "{" + units.substr(i + 1, end - i - 1) + "}";
      i = end - 1;
    } else {
      std::size_t end = units.find_first_of("/- *", i + 1);
      if (end == std::string::npos) end = units.size();
      out += "{" + units.substr(i + 1, end - i - 1) + "}";
      i = end - 1;
    }
  }
  return out;
}

// A "-" between units is a hyphen in text; the minus of a braced exponent
// stays a minus.
std::string HyphensBoxed(const std::string& text) {
  // The test for a preceding "{" relies on BracedExponents having run first: "N-m" becomes "N
  // \mbox{-} m", while the minus in "s^{-1}" is kept.
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '-' && !(i > 0 && text[i - 1] == '{'))
      out += " \\mbox{-} ";
    else
      out += text[i];
  }
  return out;
}

// The order of the steps matters. Special characters are escaped before any LaTeX is added, so the
// braces and commands written here are not escaped themselves, and hyphens are boxed last, when
// exponents already have their braces. Empty units give an empty text with no brackets.
std::string UnitsEntryText(const std::string& units, bool doColor) {
  std::string text = BracedExponents(EscapeSpecialChars(units));
  text = ReplaceAllNoCase("*", " \\! \\cdot \\!", text);
  if (!text.empty()) {
    text = "\\left[" + text + "\\right]";
    if (doColor) text = "\\ {\\color{blue} " + text + "}";
  }
  return HyphensBoxed(ReplaceAllNoCase("ohm", "\\Omega", text));
}

std::string PooledStringText(Extended id) {
  const Extended rounded = std::round(id);
  if (rounded < 1 || rounded > StringValuesCount()) return "??";
  return GetPoolString(static_cast<std::int32_t>(rounded));
}

// Variable numbers start at 1. The null result covers both a missing main block and a number out
// of range, so callers need only this one check.
VariableRec* MainVariable(std::int32_t varNo) {
  if (MainBlock == nullptr || varNo < 1 || varNo > MainBlock->NVars) return nullptr;
  return MainBlock->Var(varNo);
}

// A colour must match an entry exactly; one that is not in the table falls back to black, so the
// name written to the document is always one from the table or "black".
std::string ColorName(const std::array<std::pair<RgbColor, const char*>, 15>& names, RgbColor c) {
  for (const auto& [rgb, name] : names)
    if (rgb == c) return name;
  return "black";
}

// The named colours of the preamble and the colour package that the
// Solution window's tables use.
constexpr std::array<std::pair<RgbColor, const char*>, 15> NamedColors{{
    {{0, 0, 0}, "black"},
    {{0, 0, 255}, "blue"},
    {{255, 0, 0}, "red"},
    {{0, 128, 0}, "green"},
    {{128, 0, 128}, "purple"},
    {{0, 0, 128}, "navy"},
    {{128, 128, 128}, "gray"},
    {{192, 192, 192}, "silver"},
    {{255, 0, 255}, "fuchsia"},
    {{128, 0, 0}, "maroon"},
    {{255, 255, 0}, "yellow"},
    {{0, 128, 128}, "teal"},
    {{0, 255, 255}, "aqua"},
    {{255, 255, 206}, "lightyellow"},
    {{255, 255, 255}, "white"},
}};

}  // namespace

std::string SolutionForeColorName(int index) {
  return ColorName(NamedColors, SolutionForeColor(index));
}

std::string SolutionBackColorName(int index) {
  return ColorName(NamedColors, SolutionBackColor(index));
}

// Makes the math-mode form of a name through a chain of passes, each working on the result of the
// one before. The result has no "$" of its own around it, so the caller must place it inside math
// mode.
std::string TranslateVariableName(const std::string& text) {
  const LatexLineContext context = ReportLineContext();
  std::string name = TranslateGreekNames(text, LatexMode::Math, context);
  // Braces have to go at this point, because later passes add braces of their own, as in
  // "^{plus}", and those must survive.
  std::erase_if(name, [](char c) { return c == '{' || c == '}'; });
  name = EscapeSpecialChars(name);
  name = TranslatePrimes(name);
  for (const char* accent : {"dot", "ddot", "bar", "hat", "tilde"})
    name = TranslateAccent(name, std::string("_") + accent, std::string("\\") + accent,
                           LatexMode::Math, context);
  name = TranslateSuperscripts(name, LatexMode::Math, '|', context);
  name = TranslateSubscripts(name, LatexMode::Math);
  // Earlier passes leave single placeholder characters in the text. They are replaced here in one
  // sweep, with the argument separator taken from the decimal convention in force, before the
  // fractions are translated.
  std::string resolved;
  for (char c : name) {
    switch (c) {
      case '`': resolved += '\''; break;
      case LatexListSeparator: resolved += context.ArgSeparator; break;
      case LatexInfinity: resolved += "\\infty"; break;
      default: resolved += c;
    }
  }
  resolved = TranslateFractions(resolved, context);
  // The superscript words "plus" and "star" become their signs only now, when the superscript pass
  // has already put them in braces.
  ReplaceAllText("^{plus}", "^{+}", resolved);
  ReplaceAllText("^{star}", "^{*}", resolved);
  return resolved;
}

// Gives an empty text when there is nothing to show: no propagation results, a number outside the
// main block, a string variable or an uncertainty that was never set. A relative uncertainty is a
// fraction of the value, so 0.05 on a value of 200 is shown as 10.
std::string UncertaintyText(std::int32_t varNo, const LatexReportOptions& options) {
  if (!options.UncertaintyResultsReady) return {};
  const VariableRec* v = MainVariable(varNo);
  if (v == nullptr || v->isStringVar || v->Uncertainty == UnsetValue) return {};
  Extended u = v->Uncertainty;
  if (v->RelativeUC) u *= v->Value;
  return "\\pm " + ValueToText(v->DisplayF, u);
}

// Returns 0 for a calculated variable, the 1-based position for a measured one and -1 for neither.
// The calculated list is searched first and so wins if a variable is in both. Callers that want a
// measured variable must test for at least 1.
std::int32_t MeasuredVariableIndex(std::int32_t varNo) {
  for (std::int32_t i = 1; i <= UncertaintyCalcCount && i <= MaxUncertCalcVars; ++i)
    if (UncertaintyCalcVars[i] == varNo) return 0;
  for (std::int32_t j = 1; j <= UncertaintyMeasCount && j <= MaxUncertVars; ++j)
    if (UncertaintyMeasVars[j] == varNo) return j;
  return -1;
}

// Builds one entry, complete with its math delimiters. The code packs colours and highlighting,
// and its sign is dropped before unpacking. With no units, colour or highlight, x = 5 gives "${x=5
// \rm}$".
std::string WriteVariableLine(const std::string& name, int code, bool isString, std::int32_t varNo,
                              const std::string& units, DecForm displayF, Extended value,
                              const LatexReportOptions& options) {
  const FormatCode format = UnpackFormatCode(std::abs(code));
  const LatexLineContext context = ReportLineContext();
  // A backslash in a name would start a LaTeX command, so it is turned into a slash before the
  // translation.
  const std::string shownName = TranslateVariableName(ReplaceAllNoCase("\\", "/", name));

  std::string text = isString ? PooledStringText(value) : ValueToText(displayF, value);
  if (varNo >= 1) text += UncertaintyText(varNo, options);
  if (text.find("//") != std::string::npos) {
    text = TranslateVariableName(ReplaceAllNoCase(" ", "\\ ", text));
  } else {
    text = EscapeSpecialChars(text);
    if (isString) text = "\\SC{" + ReplaceAllNoCase("_", "\\_", text) + "}";
  }
  if (!isString) text = TranslateExponentNumbers(text, false, context);
  if (options.doColor && format.ForeColor != 0)
    text = "{\\color{" + SolutionForeColorName(format.ForeColor) + "}" + text + "}";

  // Background colour, like the text colour and the blue units, appears only when doColor is on;
  // index 0 means no background box.
  const std::string unitsText = UnitsEntryText(units, options.doColor);
  const int back = options.doColor ? format.BackColor : 0;
  std::string opening;
  std::string closing;
  switch (format.Highlight) {
    case 2: opening = "$\\underline{", closing = "}$"; break;
    case 3: opening = "$\\bf{", closing = "}$"; break;
    case 4: opening = "\\fbox{$", closing = "$}"; break;
    default: opening = "${", closing = "}$";
  }
  // The colour box also starts in text mode and therefore goes around the whole entry, with its
  // brace closed last.
  if (back != 0) {
    opening = "\\colorbox{" + SolutionBackColorName(back) + "}{" + opening;
    closing += "}";
  }
  return opening + shownName + "=" + text + " \\rm" + unitsText + closing;
}

void WriteBlockSolution(const BlockRec& block, const LatexReportOptions& options,
                        std::string& out) {
  // The main program is named only when local variables are shown, and no heading is written at
  // all unless the Solution window has at least two tabs.
  std::string heading;
  if (&block != MainBlock)
    heading = "Variables in Subprogram " + block.Name;
  else if (FormatInfo.ShowLocal)
    heading = "Variables in Main program";
  if (!heading.empty() && WindowOf<SolutionWindow>().ReportTabs().size() >= 2)
    Heading(out, heading, "\\vspace{-0.18 in}");
  const int columns = SolutionColumns(options);
  BeginTable(out, columns);
  EntrySeparators separators{columns};
  // AlphaVar is read from index 1, so its last usable index is size - 1. Taking the minimum keeps
  // the loop in bounds, and an empty list gives -1 and no passes.
  const int count = std::min<int>(block.NAlphaVar, static_cast<int>(block.AlphaVar.size()) - 1);
  for (int i = 1; i <= count; ++i) {
    const std::int32_t n = block.AlphaVar[i];
    if (n < 1 || n > block.NVars) continue;
    const VariableRec& v = *block.Var(n);
    // A Show code of 0 means the variable is not displayed, and names starting with "@" are left
    // out. Array elements, recognised by their "[", are skipped while the array window is in use.
    if (v.Show == 0 || IsHiddenName(v.Name)) continue;
    if (FormatInfo.UseArrayWindow && v.Name.find('[') != std::string::npos) continue;
    out += VariableEntry(v, v.Name, 0, options);
    separators.After(i == count, out);
  }
  EndTable(out);
}

// The variables of a module are stored in the main block, and ModuleCallOf reads the module's tag
// and the call number from each name. One headed table is written per call.
void WriteModuleSolutions(const BlockRec& block, const LatexReportOptions& options,
                          std::string& out) {
  if (MainBlock == nullptr) return;
  const BlockRec& main = *MainBlock;
  const int count = std::min<int>(main.NAlphaVar, static_cast<int>(main.AlphaVar.size()) - 1);
  const auto belongs = [&](std::int32_t n, int call) {
    if (n < 1 || n > main.NVars) return false;
    int tag = 0;
    int c = 0;
    ModuleCallOf(main.Var(n)->Name, tag, c);
    return tag == block.Tag && c == call;
  };
  // Calls are numbered from 1, and the first number that owns no variable ends the loop.
  for (int call = 1;; ++call) {
    bool hasLocals = false;
    for (int i = 1; i <= count && !hasLocals; ++i) hasLocals = belongs(main.AlphaVar[i], call);
    if (!hasLocals) break;
    std::string heading = "Variables in Module " + block.Name + ":" + std::to_string(call);
    // The statement list starts at 0, so call 1 takes entry 0. The bound check leaves the
    // statement out of the heading when the list is shorter.
    if (call <= static_cast<int>(block.CallStatementList.size()))
      heading += "  (" + block.CallStatementList[call - 1] + ")";
    Heading(out, heading, "\\vspace{-0.2in}");
    const int columns = SolutionColumns(options);
    BeginTable(out, columns);
    EntrySeparators separators{columns};
    for (int i = 1; i <= count; ++i) {
      const std::int32_t n = main.AlphaVar[i];
      if (!belongs(n, call)) continue;
      const VariableRec& v = *main.Var(n);
      // Only the part after the first "." is shown, since the heading already names the module and
      // the call.
      const std::size_t dot = v.Name.find('.');
      out +=
          VariableEntry(v, dot == std::string::npos ? v.Name : v.Name.substr(dot + 1), 0, options);
      separators.After(i == count, out);
    }
    EndTable(out);
  }
}

void WriteRoutineSolution(const UserFunctionRec& routine, const LatexReportOptions& options,
                          std::string& out) {
  const bool procedure = routine.NOuts > 0;
  Heading(out,
          std::string("Variables in ") + (procedure ? "Procedure " : "Function ") + routine.Name,
          "\\vspace{-0.2in}");
  const int columns = SolutionColumns(options);
  BeginTable(out, columns);
  EntrySeparators separators{columns};
  const ParRec* p = routine.FirstParHndl;
  // A routine with outputs counts as a procedure, and the first record of its parameter list is
  // not written; a function's list is written from its first record.
  if (procedure && p != nullptr) p = p->next;
  for (; p != nullptr; p = p->next) {
    out += WriteVariableLine(p->Name, p->Show, p->IsStringVar, 0, p->Units, p->DisplayF, p->Value,
                             options);
    separators.After(p->next == nullptr, out);
  }
  EndTable(out);
}

std::vector<std::int32_t> KeyVariableList() {
  std::vector<std::int32_t> list;
  if (MainBlock == nullptr) return list;
  const BlockRec& main = *MainBlock;
  const int count = std::min<int>(main.NAlphaVar, static_cast<int>(main.AlphaVar.size()) - 1);
  // The limit is applied while collecting in AlphaVar order, before the sort by key number. Only a
  // positive KeyVarNo marks a key variable.
  for (int i = 1; i <= count && list.size() < MaxKeyVariables; ++i) {
    const std::int32_t n = main.AlphaVar[i];
    if (n >= 1 && n <= main.NVars && main.Var(n)->KeyVarNo > 0) list.push_back(n);
  }
  // The stable sort keeps variables with the same key number in their AlphaVar order.
  std::stable_sort(list.begin(), list.end(), [&](std::int32_t a, std::int32_t b) {
    return main.Var(a)->KeyVarNo < main.Var(b)->KeyVarNo;
  });
  return list;
}

void WriteKeyVariables(const LatexReportOptions& options, std::string& out) {
  Heading(out, "Key Variables", "\\vspace{-0.18 in}");
  BeginTable(out, 2);
  for (std::int32_t n : KeyVariableList()) {
    const VariableRec& v = *MainBlock->Var(n);
    if (v.Show == 0 || IsHiddenName(v.Name)) continue;
    out += VariableEntry(v, v.Name, 0, options);
    out += " & \r\n";
    // Comments are indexed by variable number, and the list may be shorter than the variables; a
    // missing comment leaves the second cell empty.
    const std::string comment =
        n < static_cast<std::int32_t>(VariableComments.size()) ? VariableComments[n] : "";
    // An underscore opens math mode, and the next blank, "|" or the end of the comment closes it,
    // so "T_1 inlet" becomes "T$_1$ inlet". A "|" starts a new row with an empty first cell, which
    // keeps the continued comment in the second column.
    bool math = false;
    for (char c : comment) {
      if (c == '_' && !math) {
        out += '$';
        math = true;
      } else if ((c == ' ' || c == '|') && math) {
        // A row break or a column inside math mode would not compile.
        out += '$';
        math = false;
      }
      if (c == '|')
        out += "\\\\ & ";
      else if (IsLatexSpecial(c))
        out += std::string("\\") + c;  // a "%" or "&" typed in a comment is text
      else if (c == '\\')
        out += math ? "\\backslash " : "$\\backslash$";
      else if (c == '^' && !math)
        out += "\\^{}";
      else
        out += c;
    }
    if (math) out += '$';
    out += " \\\\\r\n";
  }
  EndTable(out);
}

// Writes a row for each calculated variable, followed by one row for each measured variable with
// its value, the partial derivative and its share of the uncertainty. The main block number is
// passed on, so these entries carry their uncertainties.
void WriteUncertaintySection(const LatexReportOptions& options, std::string& out) {
  Heading(out, "Uncertainty Analysis", "\\vspace{-0.2in}");
  BeginTable(out, 3);
  WriteLine(out,
            "Variable+Uncertainty & \\hspace{0.5in} Partial Derivative & \\hspace{0.5in} \\% of "
            "Uncertainty \\\\");
  const BlockRec* main = MainBlock;
  const int count =
      main ? std::min<int>(main->NAlphaVar, static_cast<int>(main->AlphaVar.size()) - 1) : 0;
  for (std::int32_t k = 1; k <= UncertaintyCalcCount && k <= MaxUncertCalcVars; ++k) {
    const VariableRec* result = MainVariable(UncertaintyCalcVars[k]);
    if (result == nullptr) continue;
    out += VariableEntry(*result, result->Name, UncertaintyCalcVars[k], options);
    out += " \\\\\r\n";
    for (int i = 1; i <= count; ++i) {
      const std::int32_t n = main->AlphaVar[i];
      // The index j is the measured variable's column in UncertaintyDerivatives, with k as the
      // row; 0 and -1 both skip the variable.
      const std::int32_t j = MeasuredVariableIndex(n);
      const VariableRec* measured = MainVariable(n);
      if (j < 1 || measured == nullptr) continue;
      out += VariableEntry(*measured, measured->Name, n, options);
      out += " & \r\n";
      const Extended derivative = static_cast<std::size_t>(k) < UncertaintyDerivatives.size()
                                      ? UncertaintyDerivatives[k][j]
                                      : 0;
      const std::string label = "{\\partial} " + TranslateVariableName(result->Name) + " / " +
                                "{\\partial }" + TranslateVariableName(measured->Name);
      WriteLine(out, "\\hspace{0.5in}");
      out += "${" + label + " = " + ValueToText(measured->DisplayF, derivative) + " \\rm" + "}$";
      out += " & ";
      Extended u = measured->Uncertainty == UnsetValue ? 0 : measured->Uncertainty;
      if (measured->RelativeUC) u *= measured->Value;
      const Extended total = result->Uncertainty == UnsetValue ? 0 : result->Uncertainty;
      // The share is the squared contribution over the squared total: a derivative of 2, an
      // uncertainty of 0.5 and a total of 2 give 1 / 4 * 100 = 25 percent. A total of zero gives 0
      // instead of a division by zero.
      const Extended share =
          std::fabs(total) > 0 ? std::pow(derivative * u, 2) / (total * total) * 100 : 0;
      WriteLine(out, "\\hspace{0.5in}");
      out += ValueToText({FixedDecimal, 2}, share) + " \\%";
      out += " \\\\\r\n";
    }
  }
  EndTable(out);
}

void WriteSolutionSection(const LatexReportOptions& options, std::string& out) {
  WriteLine(out, "\\subsection*{Solution}");
  if (MainBlock == nullptr) return;
  const std::vector<SolutionTabChoice> tabs = WindowOf<SolutionWindow>().ReportTabs();
  // With a single tab, or with local variables turned off, only the main block is written and the
  // tab selection is not consulted.
  if (tabs.size() <= 1 || !FormatInfo.ShowLocal) {
    WriteBlockSolution(*MainBlock, options, out);
    return;
  }
  for (const SolutionTabChoice& tab : tabs) {
    if (!tab.PrintSelected) continue;
    // The sign of the number selects the source: 0 is the main program, a positive number indexes
    // BlockList and a negative one, negated, indexes UserFunctions. Tab -3 is thus
    // UserFunctions[3]. Numbers beyond either list and null entries are skipped.
    if (tab.Number == 0) {
      WriteBlockSolution(*MainBlock, options, out);
    } else if (tab.Number == KeyVariablesTab) {
      WriteKeyVariables(options, out);
    } else if (tab.Number == UncertaintyTab) {
      WriteUncertaintySection(options, out);
    } else if (tab.Number > 0) {
      if (static_cast<std::size_t>(tab.Number) >= BlockList.size()) continue;
      const BlockRec* block = BlockList[tab.Number];
      if (block == nullptr) continue;
      if (block->isSubProgram)
        WriteBlockSolution(*block, options, out);
      else
        WriteModuleSolutions(*block, options, out);
    } else {
      const std::int32_t j = -tab.Number;
      if (static_cast<std::size_t>(j) >= UserFunctions.size()) continue;
      const UserFunctionRec* routine = UserFunctions[j];
      // Routines from a library, and those the model does not call, get no table even when their
      // tab is selected.
      if (routine != nullptr && !routine->FromLibrary && routine->IsCalled)
        WriteRoutineSolution(*routine, options, out);
    }
  }
}

}  // namespace zol
