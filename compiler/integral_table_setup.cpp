/*
 * Reads the integral table directive and builds the hidden table window it describes. The text is
 * consumed from the front: first the integration variable with an optional increment, then the
 * columns, single variables or array ranges. FindIntegrationRecord picks the integral record that
 * the column numbers are collected in, and BuildIntegralTableWindow later reads them back from it.
 * Problems are shown as alerts, and an ErrorState above 0 after the last item means that no window
 * is built.
 */
#include "compiler/integral_table_setup.h"

#include <algorithm>
#include <optional>

#include "compiler/directive_parser.h"
#include "compiler/subscripts.h"
#include "compiler/table_ranges.h"
#include "core/alerts.h"
#include "core/charsets.h"
#include "core/error_state.h"
#include "core/integral_records.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/number_text.h"
#include "core/text_helpers.h"
#include "core/variable_lookup.h"
#include "tables/table_form.h"
#include "tables/table_windows.h"

namespace zol {

namespace {

constexpr std::int32_t IntegralTableRows = 21;
constexpr int HelpIntegralTable = 318;
// Widths the user gave a column that a new window keeps.
constexpr std::int32_t NarrowestKeptWidth = 21;
constexpr std::int32_t WidestKeptWidth = 240;

// The directive's state while its columns are read.
struct IntegralTableDefinition {
  // Points into MainBlock->IntegralInfo and owns nothing; recordNo is the same record's index,
  // counted from 1.
  IntegralInfoRec* record = nullptr;
  std::int32_t recordNo = 0;
  bool limitReached = false;
};

// The next item, cut off the front of the text.
std::string NextItem(std::string& text) {
  TrimLeft(text);
  // ItemEndPosition counts from 1, so less one it is the item's length. In "X1,Y" with a comma as
  // separator it gives 3: the item is the first 2 characters, and erasing 3 takes the separator
  // too.
  const auto end = static_cast<size_t>(ItemEndPosition(text) - 1);
  std::string item = text.substr(0, end);
  TrimLeft(item);
  text.erase(0, std::min(text.size(), end + 1));
  return item;
}

// The directive's text is upper case: a variable's own spelling is shown.
std::string SpelledName(const std::string& name) {
  const std::int32_t n = FindVariable(name);
  return n > 0 ? CurrentBlock->Variable[n]->Name : name;
}

// Message 604 for the increment in ErrorArgs[1]; no table follows.
void ReportBadIntegralIncrement() {
  // After OK, ErrorState stays as it was and only the table is dropped; another answer also stops
  // with ErrUserCancelled.
  if (ShowAlert(GetMessageText(ErrIntegralTableIncrement), AlertWarning, true) != mrOk) {
    ErrorState = ErrUserCancelled;
    IntegralTableDirectiveText.clear();
  }
}

// The increment text's value; nothing (604 shown) when it has none.
std::optional<Extended> IncrementValue(const std::string& text) {
  SetErrorArg(1, text.empty() ? "?" : SpelledName(text.substr(0, MaxNameLength)));
  Extended value = 0;
  const char first = text.empty() ? ' ' : UpperCase(text.substr(0, 1))[0];
  // A first letter means a variable name, in either case; anything else must read as a number. An
  // empty text fails both ways and is reported with "?".
  if (first < 'A' || first > 'Z') {
    if (!text.empty() && TextToNumber(text, value)) return value;
  } else if (const std::int32_t n = FindVariable(text); n > 0) {
    const VariableRec& var = *CurrentBlock->Variable[n];
    // A variable with InUse of 1 or more gives no increment and falls through to the message.
    if (var.InUse < 1) return var.Value;
  }
  ReportBadIntegralIncrement();
  return std::nullopt;
}

void CancelGivesStop(int answer) {
  if (answer != mrOk) ErrorState = ErrUserCancelled;
}

void AddIntegralTableColumn(const std::string& given, IntegralTableDefinition& table) {
  std::string name = given.substr(0, std::min<size_t>(given.size(), MaxNameLength));
  IntegralInfoRec& record = *table.record;
  // With the table full, the first surplus column gets past this test and shows the limit message
  // below; limitReached then makes later ones return silently.
  if (record.NTableVars + (table.limitReached ? 1 : 0) > MaxIntegralTableColumns) return;
  if (name.find_first_of("+-*/") != std::string::npos) {
    SetErrorArg(1, "IntegralTable");
    ErrorHelpContext = HelpIntegralTable;
    ShowAlert(
        GetMessageText(ErrDirectiveSyntax) + "  " + GetMessageText(MsgIntegralTableVariablesOnly),
        AlertError, true);
    ErrorState = ErrUserCancelled;
    return;
  }
  if (size_t open = name.find('['); open != std::string::npos) {
    bool holdsNames = false;
    if (ResolveSubscript(name, open, holdsNames) > 0) return;
    // Resolving the subscript rewrites the name, so its length is limited again before the lookup.
    name = name.substr(0, std::min<size_t>(name.size(), MaxNameLength));
  }
  const std::int32_t w = FindVariable(name);
  if (w < 1) {
    SetErrorArg(1, name);
    // OK leaves this column out and reading goes on; another answer sets ErrorState, so no window
    // is built.
    CancelGivesStop(
        ShowAlert(GetMessageText(WarnIntegralTableVariableMissing), AlertWarningOkCancel, true));
    return;
  }
  if (record.NTableVars + 1 > MaxIntegralTableColumns) {
    SetErrorArg(1, std::to_string(MaxIntegralTableColumns));
    SetErrorArg(2, "in the Integral table.  Remaining variables will not be included");
    table.limitReached = true;
    CancelGivesStop(ShowAlert(GetMessageText(ErrColumnLimit), AlertWarningOkCancel, true));
  } else {
    record.NTableVars += 1;
    record.TableVarNo[record.NTableVars] = static_cast<SmallInt>(w);
  }
  record.TableRow = 0;
}

void AddIntegralTableRange(const std::string& item, IntegralTableDefinition& table) {
  const std::vector<std::string> elements = ArrayRangeElements(item);
  if (ErrorState > 0) return;
  // X[1..5] has one index. X[1..2,1..3] holds a separator and so has two, and there the elements
  // after a failed one are still tried.
  const bool oneIndex = std::count(item.begin(), item.end(), ArgSeparator) == 0;
  for (const std::string& element : elements) {
    AddIntegralTableColumn(element.substr(0, MaxNameLength), table);
    // Along one index the first element that fails ends the range.
    if (oneIndex && ErrorState > 0) return;
  }
}

// Step 7: the hidden window, its columns named after their variables.
void BuildIntegralTableWindow(const IntegralTableDefinition& table) {
  const BlockRec& main = *MainBlock;
  const auto variable = [&](std::int32_t n) -> VariableRec* {
    // Null for a number outside the main block's variables, so that a link without a valid
    // variable is skipped.
    return n >= 1 && n <= main.NVars ? main.Variable[n] : nullptr;
  };
  NewTableKind = IntegralKind;
  // The widths are kept in the variables, not by position, so a column keeps its width when the
  // new table orders its variables differently. They must be read before the old window is
  // destroyed.
  if (TableForm* old = TableWindows[IntegralKind]) {
    std::int32_t n = 0;
    for (const TDataLink* link = old->FirstDataLink; link; link = link->Next) {
      ++n;
      if (VariableRec* v = variable(link->VarNo))
        v->IntegralColWidth = static_cast<SmallInt>(old->Grid.ColWidth(n));
    }
    DestroyTableWindow(IntegralKind);
    NewTableKind = IntegralKind;
  }
  const IntegralInfoRec& record = *table.record;
  // One column more than the listed variables, for the integration variable: three listed
  // variables give 4. CreateTableWindow takes no arguments, so kind and size have to be set before
  // the call.
  TableNC[IntegralKind] = record.NTableVars + 1;
  TableNR[IntegralKind] = IntegralTableRows;
  auto* window = static_cast<IntegralTableForm*>(CreateTableWindow());
  if (!window || ErrorState > 0) return;
  window->Hide();
  std::int32_t n = 0;
  for (TDataLink* link = window->FirstDataLink; link; link = link->Next, ++n) {
    // TableVarNo[0] is the integration variable, so link n takes entry n, while the grid's column
    // for it is n + 1.
    VariableRec* v = variable(record.TableVarNo[n]);
    if (!v) continue;
    link->Title = v->Name;
    link->VarNo = record.TableVarNo[n];
    link->LForm = v->DisplayF;
    if (v->IntegralColWidth >= NarrowestKeptWidth && v->IntegralColWidth <= WidestKeptWidth)
      window->Grid.SetColWidth(n + 1, v->IntegralColWidth);
  }
  window->StartRows(table.recordNo);
}

// Steps 1 to 4: the integration variable's record and the increment; false
// when no table is to be made.
bool FindIntegrationRecord(std::string& text, IntegralTableDefinition& table, Extended& step) {
  std::string variableName;
  step = 0;
  // With commas as separators, "X:0.1, T, Y" gives the variable X and step 0.1 and leaves "T, Y"
  // for the columns. Without a colon the step stays 0.
  if (const size_t colon = text.find(':'); colon != std::string::npos) {
    variableName = TrimBlanks(text.substr(0, colon));
    text.erase(0, colon + 1);
    TrimLeft(text);
    const auto end = static_cast<size_t>(ItemEndPosition(text) - 1);
    const std::string increment = text.substr(0, end);
    text.erase(0, std::min(text.size(), end + 1));
    TrimLeft(text);
    // A separator can still be in front when something else ended the increment. Left there, it
    // could make the first column item empty, which counts as a syntax error.
    if (text.starts_with(ArgSeparator)) {
      text.erase(0, 1);
      TrimLeft(text);
    }
    const std::optional<Extended> value = IncrementValue(increment);
    if (!value) return false;
    step = *value;
  } else {
    variableName = NextItem(text);
  }
  const std::int32_t v = FindVariable(variableName);
  std::int32_t records = 0;
  CountIntegrals(records);
  // Records count from 1. An unknown variable (v below 1) skips the search and gets the same
  // message as one that is not integrated over.
  for (std::int32_t k = 1; v > 0 && k <= records && k <= MaxIntegrals; ++k) {
    if (MainBlock->IntegralInfo[k].IntVarNo != v) continue;
    table.record = &MainBlock->IntegralInfo[k];
    table.recordNo = k;
    return true;
  }
  SetErrorArg(1, SpelledName(variableName));
  ShowAlert(GetMessageText(ErrIntegralTableNotIntegrationVariable), AlertWarning, true);
  IntegralTableDirectiveText.clear();
  return false;
}

}  // namespace

void SetUpIntegralTable() {
  if (IntegralTableDirectiveText.empty()) return;
  BlockRec* const block = CurrentBlock;
  // Column numbers must belong to the main block, where the window looks them up; the caller's
  // block is put back on both ways out.
  CurrentBlock = MainBlock;
  // A reference, not a copy: items cut off here are gone from the directive itself.
  std::string& text = IntegralTableDirectiveText;
  IntegralTableDefinition table;
  Extended step = 0;
  if (!FindIntegrationRecord(text, table, step)) {
    CurrentBlock = block;
    return;
  }
  IntegralInfoRec& record = *table.record;
  record.NTableVars = 0;
  record.TableVarNo[0] = static_cast<SmallInt>(record.IntVarNo);
  record.OutputInterval = step;
  // A step of 0, given or by default, selects every step instead of an interval.
  record.EveryStep = step == 0;
  while (true) {
    const std::string item = NextItem(text);
    // An empty item is an error only while no column has been stored; after that it is passed
    // over.
    if (item.empty() && record.NTableVars == 0) {
      SetErrorArg(1, "$IntegralTable");
      ShowAlert(GetMessageText(ErrDirectiveSyntax), AlertWarning, true);
      ErrorState = ErrUserCancelled;
      break;
    }
    if (item.find("..") != std::string::npos) {
      AddIntegralTableRange(item, table);
    } else if (!item.empty()) {
      AddIntegralTableColumn(item, table);
    }
    if (!TrimBlanks(text).empty()) continue;
    // Reached once the text is used up. If every listed variable was left out, NTableVars is 0 and
    // no window is made.
    if (record.NTableVars >= 1 && ErrorState <= 0) BuildIntegralTableWindow(table);
    break;
  }
  CurrentBlock = block;
}

}  // namespace zol
