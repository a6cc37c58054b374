/*
 * Recognises "$" lines and runs one handler for each. ParseDirective strips the blanks and the
 * "$", makes an upper-case copy and walks a constant table from the top; the first row that
 * accepts the text is applied at once. Handlers get both spellings of the line and work through
 * global settings, the current block or functions of other units. The "$DOLAST" rows only change
 * shared section state, which the reset hook also returns to its start values. DirectiveRowOf
 * makes the same lookup without applying anything.
 */
#include "compiler/directive_parser.h"

#include <algorithm>
#include <array>

#include "compiler/conditional_text.h"
#include "compiler/recorded_directives.h"
#include "compiler/reference_directive.h"
#include "compiler/settings_directives.h"
#include "compiler/window_directives.h"
#include "core/bookmarks.h"
#include "core/charsets.h"
#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/message_ids.h"
#include "core/model.h"
#include "core/program_flags.h"
#include "core/settings.h"
#include "core/text_helpers.h"

namespace zol {

bool InDoLastSection = false;
std::optional<std::vector<std::string>> DoLastLines;
std::string IntegralTableDirectiveText;

// Returns the section state and the table argument to "none". DoLastPresent belongs to
// core/model_status.h and is not cleared here.
static void ResetDirectiveState() {
  InDoLastSection = false;
  DoLastLines.reset();
  IntegralTableDirectiveText.clear();
}
ZOL_RESET_HOOK(ResetDirectiveState)

std::optional<bool> OnOffArgument(const std::string& dirText) {
  // The argument starts after the first blank: "WARN  ON" leaves " ON", which becomes "ON" once
  // its blanks are gone. "WARNON" has no blank and gives nothing. The comparison is
  // case-sensitive, so callers pass the upper-case text.
  const size_t blank = dirText.find(' ');
  if (blank == std::string::npos) return std::nullopt;
  std::string argument = dirText.substr(blank + 1);
  RemoveBlanks(argument);
  if (argument == "ON") return true;
  if (argument == "OFF") return false;
  return std::nullopt;
}

// Only square brackets count as nesting. With a comma as separator, "a[1,2],b" gives 6: the comma
// at 3 is met at depth 1 and passed over.
size_t FindTopLevelSeparator(std::string_view text) {
  int depth = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '[') {
      ++depth;
    } else if (text[i] == ']') {
      --depth;
    } else if (text[i] == ArgSeparator && depth == 0) {
      return i;
    }
  }
  return std::string_view::npos;
}

namespace {

// ---------------------------------------------------------------------------
// The rows this file handles itself.

void SetWarnings(const DirectiveText& line) {
  // A missing or unknown argument leaves both flags as they were and raises no error.
  if (const std::optional<bool> on = OnOffArgument(line.upper)) {
    FormatInfo.ShowWarnings = *on;
    AlwaysDisplayWarnings = *on;
  }
}

void SetShowLocal(const DirectiveText& line) {
  if (const std::optional<bool> on = OnOffArgument(line.upper)) FormatInfo.ShowLocal = *on;
}

void SetAutoUpdateGuesses(const DirectiveText&) { CurrentBlock->AutoUpdateGuesses = true; }

void StartDoLastSection(const DirectiveText&) {
  DoLastPresent = true;
  InDoLastSection = true;
  // A second "$DOLAST" drops the lines saved by the first. The optional is filled even before a
  // line is saved, so an empty section differs from no section.
  if (DoLastLines) {
    DoLastLines->clear();
  } else {
    DoLastLines.emplace();
  }
}

void EndDoLastSection(const DirectiveText&) {
  // The test is whether a "$DOLAST" was met in this set-up, not whether a section is open at this
  // moment. The section is closed after the error as well.
  if (!DoLastPresent) {
    SetError(ErrEndDoLastWithoutDoLast);
    ErrorHelpContext = HelpDoLast;
  }
  InDoLastSection = false;
}

// "$REAL" declares real variables only in the main program in complex mode;
// elsewhere the line is an equation.
bool InComplexMain(const std::string&) { return CurrentBlock->IsMain() && CurrentBlock->doComplex; }

// A handler that takes the upper-case text.
template <void (*Handler)(const std::string&)>
void WithDirText(const DirectiveText& line) {
  // Handler is a template argument, so each instance is a plain function that fits the apply
  // pointer and can stand in a constexpr table.
  Handler(line.upper);
}

template <bool Negate>
void OpenIf(const DirectiveText& line) {
  OpenConditional(line.upper, Negate);
}

// ---------------------------------------------------------------------------
// The table.

struct DirectiveRow {
  // Compared as a prefix, so "WARNINGS OFF" is taken by "WARN". A new keyword that begins with an
  // existing one must stand above it in the table.
  std::string_view keyword;
  std::string_view otherKeyword = {};  // a second spelling of the same directive
  bool trimmedText = false;            // the keyword is looked for after leading blanks
  // Whether a line whose keyword matched is this directive (null: always);
  // when not, the tests go on with the next row.
  bool (*takesLine)(const std::string& dirText) = nullptr;
  // Every row must set this: ParseDirective calls it without a null test.
  void (*apply)(const DirectiveText& line) = nullptr;
};

// In the order of testing: the first row that takes a line handles it, so
// "UNITS" catches UNITSYSTEM and "INTEGRAL" catches "$INTEGRALTABLE" only
// after "INTEGRALAUTOSTEP" has been tried.
constexpr std::array<DirectiveRow, 34> DirectiveRows{{
    {.keyword = "BOOKMARK", .apply = WithDirText<AddBookmark>},
    {.keyword = "WARN", .apply = SetWarnings},
    {.keyword = "REFERENCE", .apply = WithDirText<ReferenceDirective>},
    {.keyword = "LOCAL", .apply = SetShowLocal},
    {.keyword = "UPDATE", .apply = SetAutoUpdateGuesses},
    {.keyword = "CHECKUNITS", .apply = WithDirText<CheckUnitsDirective>},
    {.keyword = "AUTOSETUNITS", .apply = WithDirText<AutoSetUnitsDirective>},
    {.keyword = "STOPCRIT", .apply = WithDirText<StopCriteriaDirective>},
    {.keyword = "UNITS", .apply = WithDirText<UnitSystemDirective>},
    {.keyword = "PRIVATE", .apply = WithDirText<PrivateDirective>},
    {.keyword = "MAXCALLS", .apply = WithDirText<MaxCallsDirective>},
    {.keyword = "TRACE", .apply = WithDirText<TraceDirective>},
    {.keyword = "TABWIDTH", .otherKeyword = "TABSTOPS", .apply = WithDirText<TabStopsDirective>},
    {.keyword = "SAVE", .takesLine = IsSaveDirective, .apply = RecordSaveDirective},
    {.keyword = "INTEGRALAUTOSTEP", .apply = WithDirText<IntegralAutoStepDirective>},
    {.keyword = "INTEGRAL", .apply = RecordIntegralTable},
    {.keyword = "COPYTOLOOKUP", .apply = RecordCopyToLookup},
    {.keyword = "EXPORT", .apply = RecordExport},
    {.keyword = "IMPORT", .apply = RunImportDirective},
    {.keyword = "CONSTANT", .apply = RunConstantDirective},
    {.keyword = "SHOWWINDOW", .apply = WithDirText<ShowWindowDirective>},
    {.keyword = "HIDEWINDOW", .apply = WithDirText<HideWindowDirective>},
    {.keyword = "OPENLOOK", .apply = WithDirText<OpenLookupDirective>},
    {.keyword = "ARRAY", .apply = WithDirText<ArrayDirective>},
    {.keyword = "COMPLEX", .apply = WithDirText<ComplexDirective>},
    {.keyword = "REAL", .takesLine = InComplexMain, .apply = WithDirText<RealDirective>},
    {.keyword = "SUMROW", .apply = WithDirText<SumRowDirective>},
    {.keyword = "DOLAST", .apply = StartDoLastSection},
    {.keyword = "ENDDOLAST", .apply = EndDoLastSection},
    {.keyword = "REQUIREDOUT", .apply = WithDirText<RequiredOutputsDirective>},
    {.keyword = "IF ", .apply = OpenIf<false>},
    {.keyword = "IFNOT ", .apply = OpenIf<true>},
    {.keyword = "ELSE", .apply = [](const DirectiveText&) { SwitchConditional(); }},
    {.keyword = "END",
     .trimmedText = true,
     .apply = [](const DirectiveText&) { CloseConditional(); }},
}};

bool RowTakes(const DirectiveRow& row, const std::string& dirText) {
  std::string_view text = dirText;
  // On text that is all blanks the search gives npos; the minimum turns that into the full length,
  // so remove_prefix stays within the view.
  if (row.trimmedText) text.remove_prefix(std::min(text.size(), text.find_first_not_of(' ')));
  // An empty second spelling has to be ruled out first, since every text starts with an empty
  // string and the row would take any line.
  const bool keywordMatches = text.starts_with(row.keyword) ||
                              (!row.otherKeyword.empty() && text.starts_with(row.otherKeyword));
  // takesLine runs only after the keyword has matched, and it gets the text with its leading
  // blanks even when the row trims.
  return keywordMatches && (!row.takesLine || row.takesLine(dirText));
}

// The pointer leads into the constant table, so it stays valid and can be turned into a row
// number.
const DirectiveRow* RowOf(const std::string& dirText) {
  for (const DirectiveRow& row : DirectiveRows)
    if (RowTakes(row, dirText)) return &row;
  return nullptr;
}

}  // namespace

int DirectiveRowOf(const std::string& dirText) {
  const DirectiveRow* row = RowOf(dirText);
  // The distance from the start of the table counts from 0, and adding 1 frees 0 for "no row":
  // "WARN OFF" is in the second row and gives 2.
  return row ? static_cast<int>(row - DirectiveRows.data()) + 1 : 0;
}

void ParseDirective(const std::string& statement, bool& isDirective) {
  isDirective = false;
  // Most statements are no directive: told by their first character, uncopied.
  const size_t first = statement.find_first_not_of(' ');
  if (first == std::string::npos || statement[first] != '$') return;
  const std::string line = TrimBlanks(statement);
  if (line.empty() || line[0] != '$') return;
  // Blanks between "$" and the keyword are kept in both texts. "$ WARN ON" therefore matches no
  // row, while "$ END" is found by the row that trims.
  const DirectiveText text{line.substr(1), UpperCase(line.substr(1))};
  const DirectiveRow* row = RowOf(text.upper);
  // An unknown keyword is no error here: isDirective stays false and the caller still has the
  // statement to deal with.
  if (!row) return;
  // Set before the handler runs, so a directive that ends in an error still counts as taken.
  isDirective = true;
  row->apply(text);
}

}  // namespace zol
