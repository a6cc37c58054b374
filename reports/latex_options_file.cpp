/*
 * Turns the report settings into fifteen lines of text and reads them back. Writing builds the
 * lines from one options record in a fixed order; reading hands each line, by its number, to a
 * small reader that works on a copy, so a line that does not parse costs its own settings and no
 * others. When the dialog opens, the settings that follow from the model are set first and the
 * file is read over them, since some lines are judged against what the options already hold. The
 * table choices live in the shared table records and in IntegralPrintSelected.
 */
#include "reports/latex_options_file.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "core/alerts.h"
#include "core/charsets.h"
#include "core/error_state.h"
#include "core/file_names.h"
#include "core/file_replace.h"
#include "core/folders.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model_status.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/text_helpers.h"
#include "core/windows/solution_window.h"
#include "reports/latex_report.h"
#include "tables/table_form.h"

namespace zol {

namespace {

// Lines past this number are ignored. A file with fewer lines is read as far as it goes, and the
// missing ones are not reported as unread.
constexpr int OptionLineCount = 15;
constexpr const char* VersionLine = "1   //Version number: do not change";

std::string FlagText(bool on) { return on ? "1 " : "0 "; }

// The two-character fields of a flag line, each without its blanks.
std::vector<std::string> Fields(std::string text) {
  // A blank in front would shift the cuts by one and split the fields wrongly. The last field may
  // be one character long: "1 0 1" gives "1", "0", "1".
  TrimLeft(text);
  std::vector<std::string> fields;
  for (std::size_t i = 0; i < text.size(); i += 2) fields.push_back(TrimBlanks(text.substr(i, 2)));
  return fields;
}

bool IsFlag(const std::string& field) { return field == "0" || field == "1"; }

std::optional<int> NumberIn(const std::string& text, int low, int high) {
  std::int32_t n = 0;
  if (!TextToInt(TrimBlanks(text), n) || n < low || n > high) return std::nullopt;
  return n;
}

// "5.0 in": a width and its unit.
bool ReadWidth(const std::string& line, std::string& width, std::string& unit) {
  const std::size_t blank = line.find(' ');
  const std::string w = line.substr(0, blank);
  // A line without a blank is a width alone and keeps the unit already set. The width is not
  // checked to be a number here, just not to be empty.
  const std::string u = blank == std::string::npos ? unit : TrimBlanks(line.substr(blank + 1));
  if (w.empty() || (u != "in" && u != "cm")) return false;
  width = w;
  unit = u;
  return true;
}

bool ReadEquationFlags(const std::string& line, LatexReportOptions& o) {
  const std::vector<std::string> f = Fields(line);
  if (f.size() < 5 || !std::all_of(f.begin(), f.begin() + 5, IsFlag)) return false;
  // A "1" does not switch the equations on; PrepareReportChoices has set them on before the file
  // is read, so "0" is the one value with an effect.
  if (f[0] == "0") o.doEquations = false;
  o.HasEquationNumber = f[1] == "1";
  o.OneEquationperLine = f[2] == "1";
  o.CommentsSeparate = f[3] == "1";
  o.LeftJustified = f[4] == "1";
  return true;
}

bool ReadCount(const std::string& text, int high, int& target) {
  const std::optional<int> n = NumberIn(text, 1, high);
  if (n) target = *n;
  return n.has_value();
}

// "10 0 1 75": font size, Color, Number pages, JPEG quality; a field is read
// only while more than two characters remain.
bool ReadDocumentSettings(std::string line, LatexReportOptions& o) {
  TrimLeft(line);
  // Traced for "10 0 1 75": size 10 leaves "0 1 75", colour off leaves "1 75", page numbers on
  // leaves "75" as the quality. With "10" alone the defaults below stand: no colour, page numbers,
  // quality 75.
  const std::optional<int> size = NumberIn(line.substr(0, 2), 10, 12);
  if (!size) return false;
  std::string rest = line.size() > 2 ? line.substr(2) : std::string();
  TrimLeft(rest);
  bool color = false;
  bool pageNumbers = true;
  bool missing = true;  // a field too short: it and all after it
  if (rest.size() > 2) {
    color = TrimBlanks(rest.substr(0, 2)) == "1";
    rest.erase(0, 2);
    if (rest.size() > 2) {
      pageNumbers = TrimBlanks(rest.substr(0, 2)) != "0";
      rest.erase(0, 2);
      missing = false;
    }
  }
  int quality = 75;
  if (!missing && !TrimBlanks(rest).empty()) {
    const std::optional<int> q = NumberIn(rest, 1, 99);
    if (!q) return false;
    quality = *q;
  }
  o.FontSize = *size;
  o.doColor = color;
  o.PageNumbers = pageNumbers;
  o.JPGQuality = quality;
  return true;
}

// "in 6.5 9 1.0 1.0" and " L" for landscape; either decimal separator.
bool ReadMargins(std::string line, LatexReportOptions& o) {
  TrimLeft(line);
  // "6.5" becomes "6,5" where the decimal character is a comma. The margins stay text here;
  // LengthInInches in the report turns them into numbers.
  std::replace(line.begin(), line.end(), DecimalChar == ',' ? '.' : ',', DecimalChar);
  const std::string unit = line.substr(0, 2);
  if ((unit != "in" && unit != "cm") || line.size() < 4) return false;
  std::istringstream words(line.substr(3));
  std::vector<std::string> w;
  for (std::string word; words >> word;) w.push_back(word);
  if (w.size() < 4) return false;
  o.MarginUnit = unit;
  o.TextWidth = w[0];
  o.TextHeight = w[1];
  o.LeftMargin = w[2];
  o.TopMargin = w[3];
  o.LandScape = w.size() > 4 && w[4] == "L";
  return true;
}

bool ReadPdfFlags(const std::string& line, LatexReportOptions& o) {
  const std::vector<std::string> f = Fields(line);
  // Two flags are enough; without a third, DeleteTEX keeps its value. A third that is present must
  // be 0 or 1 as well.
  if (f.size() < 2 ||
      !std::all_of(f.begin(), f.begin() + std::min<std::size_t>(f.size(), 3), IsFlag))
    return false;
  o.doPDF = f[0] == "1";
  o.ShowPDF = f[1] == "1";
  if (f.size() > 2) o.DeleteTEX = f[2] == "1";
  return true;
}

// One line into a copy of the options: false leaves them as they were.
bool ReadOptionLine(int number, const std::string& line, const std::vector<std::string>& lines,
                    LatexReportOptions& o) {
  switch (number) {
    case 1: return true;
    case 2: o.pdfLatexEXE = line; return true;
    case 3: return true;
    case 4:
      if (lines[2] == o.LatexFileName) o.Title = line;
      return true;
    case 5: return ReadWidth(line, o.DiagramWidth, o.DiagramWidthUnit);
    case 6: return ReadEquationFlags(line, o);
    case 7: {
      // The tab count in front may be 100 or more: the count follows its blank.
      const std::size_t blank = line.find(' ');
      // "12 3" has its blank at position 2, so the count is read from position 3. The number of
      // tabs in front is not taken back, as PrepareReportChoices works it out from the model.
      const std::size_t from = blank == std::string::npos ? 2 : blank + 1;
      return line.size() > from && ReadCount(line.substr(from), 8, o.NSolnCols);
    }
    case 8: return line.size() > 2 && ReadCount(line.substr(2), 20, o.NArrayCols);
    case 9: return ReadCount(line, 20, o.NParTableCols);
    case 10: return ReadCount(line, 20, o.NLookupCols);
    case 11: {
      const std::size_t blank = line.find(' ');
      return blank != std::string::npos && ReadCount(line.substr(blank + 1), 20, o.NIntegralCols);
    }
    case 12: return ReadWidth(line, o.PlotWidth, o.PlotWidthUnit);
    case 13: return ReadDocumentSettings(line, o);
    case 14: return ReadMargins(line, o);
    case 15: return ReadPdfFlags(line, o);
    default: return true;
  }
}

std::string ReadWholeFile(const std::string& name) {
  std::ifstream file(ResolveFilePath(name), std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

}  // namespace

// The position of a line here is its number in ReadOptionLine, so a change of order or format has
// to be made in both.
std::vector<std::string> LatexOptionLines(const LatexReportOptions& o) {
  return {VersionLine,
          o.pdfLatexEXE,
          o.LatexFileName,
          o.Title,
          o.DiagramWidth + " " + o.DiagramWidthUnit,
          FlagText(o.doEquations) + FlagText(o.HasEquationNumber) + FlagText(o.OneEquationperLine) +
              FlagText(o.CommentsSeparate) + FlagText(o.LeftJustified),
          std::to_string(o.NSolnWindows) + " " + std::to_string(o.NSolnCols),
          "1 " + std::to_string(o.NArrayCols),
          std::to_string(o.NParTableCols),
          std::to_string(o.NLookupCols),
          FlagText(o.doIntegralTable) + std::to_string(o.NIntegralCols),
          o.PlotWidth + " " + o.PlotWidthUnit,
          std::to_string(o.FontSize) + " " + FlagText(o.doColor) + FlagText(o.PageNumbers) +
              std::to_string(o.JPGQuality),
          o.MarginUnit + " " + o.TextWidth + " " + o.TextHeight + " " + o.LeftMargin + " " +
              o.TopMargin + (o.LandScape ? " L" : ""),
          FlagText(o.doPDF) + FlagText(o.ShowPDF) + FlagText(o.DeleteTEX)};
}

int ReadLatexOptionLines(const std::vector<std::string>& lines, LatexReportOptions& options) {
  int firstUnread = 0;
  const int count = std::min<int>(static_cast<int>(lines.size()), OptionLineCount);
  for (int number = 1; number <= count; ++number) {
    LatexReportOptions read = options;
    if (ReadOptionLine(number, lines[static_cast<std::size_t>(number - 1)], lines, read))
      options = read;
    else if (firstUnread == 0)
      firstUnread = number;
  }
  return firstUnread;
}

int ReadLatexOptionsText(const std::string& text, LatexReportOptions& options) {
  return ReadLatexOptionLines(SplitLines(text), options);
}

std::string FindLatexOptionsFile() {
  std::error_code ec;
  for (const std::string& folder : {UserConfigFolder(), ProgramFolder}) {
    // An empty folder would turn the name into one at the root of the file system.
    if (folder.empty()) continue;
    const std::string name = folder + "/" + LatexOptionsFileName;
    if (std::filesystem::is_regular_file(name, ec)) return name;
  }
  return {};
}

void LoadLatexOptionsFile(LatexReportOptions& options) {
  const std::string name = FindLatexOptionsFile();
  if (name.empty()) return;
  const int unread = ReadLatexOptionsText(ReadWholeFile(name), options);
  if (unread == 0) return;
  SetErrorArg(1, name);
  SetErrorArg(2, std::to_string(unread));
  ShowAlert(GetMessageText(WarnLatexOptionsLineUnread), AlertWarning, false);
}

void StoreLatexOptionsFile(const LatexReportOptions& options) {
  std::error_code ec;
  std::filesystem::create_directories(UserConfigFolder(), ec);
  std::string text;
  for (const std::string& line : LatexOptionLines(options)) text += line + "\r\n";
  ReplaceFile(UserConfigFolder() + "/" + LatexOptionsFileName, text);
}

bool SeveralSolutionTabs() {
  return FormatInfo.ShowLocal && WindowOf<SolutionWindow>().ReportTabs().size() > 1;
}

int ChosenSolutionTabs() {
  const std::vector<SolutionTabChoice> tabs = WindowOf<SolutionWindow>().ReportTabs();
  return static_cast<int>(
      std::count_if(tabs.begin(), tabs.end(), [](const auto& tab) { return tab.PrintSelected; }));
}

const TableForm* IntegralWithRunTabs() {
  const TableForm* integral = TableWindows[IntegralKind];
  // The order of the tests matters: the window and its data link may be null, and each is checked
  // before it is used.
  if (integral == nullptr || integral->FirstDataLink == nullptr ||
      integral->FirstDataLink->IntegralDataList.empty() || integral->Tabs.empty())
    return nullptr;
  return integral;
}

int ChosenIntegralTables() {
  const TableForm* integral = IntegralWithRunTabs();
  // Entry 1 stands for the single table, so the answer is 0 or 1.
  if (integral == nullptr) return TableWindows[IntegralKind] != nullptr && IntegralPrintSelected[1];
  // Entries count from 1 like the tabs, and tabs past MaxIntegralPrintTabs are left out. Three
  // tabs with the first and third chosen give 2.
  const int tabs = std::min<int>(static_cast<int>(integral->Tabs.size()), MaxIntegralPrintTabs);
  int chosen = 0;
  for (int i = 1; i <= tabs; ++i) chosen += IntegralPrintSelected[static_cast<std::size_t>(i)];
  return chosen;
}

void PrepareReportChoices(const std::string& modelFileName, LatexReportOptions& options) {
  options.LatexFileName =
      modelFileName.empty()
          ? std::string()
          : PathText(std::filesystem::path(modelFileName).replace_extension(".tex"));
  options.Title = ReportTitle(modelFileName);
  options.doEquations = true;
  options.NSolnWindows = !SolveSucceeded ? 0 : SeveralSolutionTabs() ? ChosenSolutionTabs() : 1;
  for (int kind : {ArraysKind, ParametricKind, LookupKind})
    for (auto& record : TableLists[kind]) record->PrintSelected = record->HoldPrintSelected;
  options.doIntegralTable = ChosenIntegralTables() > 0;
  LoadLatexOptionsFile(options);
}

void ChooseEveryTable(LatexReportOptions& options) {
  for (int kind : {ArraysKind, ParametricKind, LookupKind})
    for (auto& record : TableLists[kind]) record->PrintSelected = true;
  IntegralPrintSelected.fill(true);
  // Setting the entries is not enough: LatexReport skips the Integral kind unless this flag is
  // set.
  options.doIntegralTable = TableWindows[IntegralKind] != nullptr;
}

}  // namespace zol
