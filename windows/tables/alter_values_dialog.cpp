/*
 * Clears or fills one column over a range of runs in one or several Parametric tables, and can put
 * everything back. The table functions work on whichever table is shown, so each step first shows
 * the table it means, and the destructor returns to the one shown at the opening. The constructor
 * snapshots every column before anything can change. Filling checks all chosen tables first and
 * writes afterwards; Cancel writes the snapshots back, which also undoes earlier uses of Apply.
 */
#include "windows/tables/alter_values_dialog.h"

#include <algorithm>

#include "core/number_text.h"
#include "core/program_flags.h"
#include "core/settings.h"
#include "core/sounds.h"
#include "core/types.h"
#include "tables/table_form.h"
#include "windows/tables/column_fill.h"
#include "windows/tables/table_window_helpers.h"

namespace zol {

namespace {

bool StringColumn(const TDataLink& link) { return link.isStrVar || link.LForm.Style == StrVar; }

}  // namespace

bool PrepareAlterValues() {
  TableForm* table = ParametricWindow();
  return !CalcInProgress && table && table->RegisterEdit();
}

AlterValuesForm::AlterValuesForm() {
  TableForm* table = ParametricWindow();
  if (!table) return;
  ID_ = table->MultipleTableID;
  const auto count = static_cast<std::int32_t>(table->Tabs.size());
  for (std::int32_t t = 1; t <= count; ++t) {
    // TableNC and the column snapshot refer to the shown table, so each table has to be shown
    // before its columns are read.
    table->ShowTable(t);
    std::vector<ColumnSnapshot>& columns = snapshots_.emplace_back();
    for (std::int32_t c = 1; c <= TableNC[ParametricKind]; ++c)
      columns.push_back(TakeColumnSnapshot(*table, c));
  }
  // Back to the opening table before the lists are filled, since ListColumns and FillFirstValue
  // read the shown table.
  if (table->MultipleTableID != ID_) table->ShowTable(ID_);
  TableIDBox.Fill(ParametricKind);
  ListColumns();
  SpinFirst = std::clamp<std::int32_t>(FirstRun, 1, MaxFirstRun);
  // Without a remembered last run the range reaches the table's last run, and it is at least 1
  // even for a table without runs.
  SpinLast = LastRun >= 1 ? std::min(LastRun, MaxLastRun) : std::max(TableNR[ParametricKind], 1);
  FillFirstValue();
}

AlterValuesForm::~AlterValuesForm() {
  TableForm* table = ParametricWindow();
  // The window may be gone or hold fewer tables by now, and ID_ is still 0 when there was no
  // window at the opening; nothing is shown again then.
  if (table && ID_ >= 1 && ID_ <= static_cast<std::int32_t>(table->Tabs.size()) &&
      table->MultipleTableID != ID_)
    table->ShowTable(ID_);
}

void AlterValuesForm::ListColumns() {
  ListBox.clear();
  ItemIndex = 0;
  if (TableForm* table = ParametricWindow())
    for (const TDataLink* link = table->FirstDataLink; link; link = link->Next)
      ListBox.push_back(link->Title);
}

void AlterValuesForm::FillFirstValue() {
  TableForm* table = ParametricWindow();
  // ListBox counts from 0 while the table's columns count from 1.
  const TDataLink* link = table ? table->theDataLink(ItemIndex + 1) : nullptr;
  if (!link) return;
  FirstValue.clear();
  // Runs are stored from index 1, so a column with a first run has at least two entries. An unset
  // first run leaves the entry empty.
  if (link->Data.size() > 1 && link->Data[1] != UnsetValue)
    FirstValue = RemoveThousandsChars(ValueToText(link->LForm, link->Data[1]));
  SetValuesEnabled = !StringColumn(*link);
  // Only switched off here: choosing a numeric column afterwards enables the choice again but
  // leaves it at clearing.
  if (!SetValuesEnabled) SetValues = false;
}

void AlterValuesForm::ListBoxClick(std::int32_t index) {
  if (index < 0 || index >= static_cast<std::int32_t>(ListBox.size())) return;
  ItemIndex = index;
  FillFirstValue();
}

void AlterValuesForm::TableIDBoxChange() {
  TableForm* table = ParametricWindow();
  if (!table || TableIDBox.Current < 1 || TableIDBox.Current > TableIDBox.TableCount()) return;
  if (table->MultipleTableID != TableIDBox.Current) table->ShowTable(TableIDBox.Current);
  ListColumns();
  SpinFirst = 1;
  SpinLast = std::max(TableNR[ParametricKind], 1);
  FillFirstValue();
}

bool AlterValuesForm::Refuse(ChangeField field) {
  Focus = field;
  PlaySoundNumber(FormatInfo.Sounds[1]);
  return false;
}

bool AlterValuesForm::FillTable() {
  Focus = ChangeField::None;
  TableForm* table = ParametricWindow();
  if (!table || ItemIndex < 0 || ItemIndex >= static_cast<std::int32_t>(ListBox.size()))
    return true;
  const std::string name = UpperCase(ListBox[ItemIndex]);
  const bool log = SetValues && theIncType == LastValuelog;
  const std::vector<bool> chosen = TableIDBox.ChosenTables();
  // Every entry is checked, against every chosen table's runs, before any
  // cell changes.
  Extended a = 0, b = 0;
  std::vector<std::int32_t> lastRuns(chosen.size());
  for (std::size_t t = 0; t < chosen.size(); ++t) {
    if (!chosen[t]) continue;
    table->ShowTable(static_cast<std::int32_t>(t) + 1);
    // The last run is cut to each table's own length: 50 becomes 20 in a table of 20 runs. A first
    // run of 25 is then refused, because nothing would be left to fill. A logarithmic fill needs
    // at least two runs, so equal first and last runs are refused too.
    lastRuns[t] = std::min(SpinLast, TableNR[ParametricKind]);
    if (lastRuns[t] < SpinFirst || (log && SpinFirst >= lastRuns[t]))
      return Refuse(ChangeField::LastRunV);
    // Clearing uses neither number, so their text is not even parsed.
    if (!SetValues) continue;
    if (!TextToNumber(FirstValue, a)) return Refuse(ChangeField::FirstValue);
    if (!TextToNumber(IncorLast, b)) return Refuse(ChangeField::IncorLast);
    if (const ChangeField problem = log ? LogFillProblem(a, b) : ChangeField::None;
        problem != ChangeField::None)
      return Refuse(problem);
  }
  for (std::size_t t = 0; t < chosen.size(); ++t) {
    if (!chosen[t]) continue;
    table->ShowTable(static_cast<std::int32_t>(t) + 1);
    // These globals are read by FillShownTable and also offered as the range when the dialog is
    // next opened.
    FirstRun = SpinFirst;
    LastRun = lastRuns[t];
    // A chosen table without a column of that title only sounds the error; the remaining tables
    // are still filled and the result stays true.
    if (!FillShownTable(name, a, b)) PlaySoundNumber(FormatInfo.Sounds[UnexpectedEventSound]);
  }
  return true;
}

// The column of the shown table whose title is the chosen name: each table
// orders its columns its own way.
bool AlterValuesForm::FillShownTable(const std::string& name, Extended a, Extended b) {
  TableForm& table = *ParametricWindow();
  std::int32_t column = 0;
  for (const TDataLink* link = table.FirstDataLink; link; link = link->Next)
    if (UpperCase(link->Title) == name) column = link->Column;
  TDataLink* link = table.theDataLink(column);
  if (!link) return false;
  // Limited to the cells the column really has, as row indexes its data directly.
  const std::int32_t last =
      std::min<std::int32_t>(LastRun, static_cast<std::int32_t>(link->Data.size()) - 1);
  ColumnFill fill{a, b, theIncType, FillPattern::None, 10, FirstRun, last};
  const std::vector<Extended> values = SetValues ? ColumnFillValues(fill) : std::vector<Extended>{};
  for (std::int32_t row = FirstRun; row <= last; ++row) {
    // Read before the flag is overwritten below. The run is cleared when a value is entered or an
    // entered one removed; emptying a cell that was not entered leaves the run alone.
    const bool entered = link->TableConst[row] != 0;
    // The values count from 0 for the first run: with FirstRun 3, run 5 takes values[2].
    link->Data[row] = SetValues ? values[static_cast<size_t>(row - FirstRun)] : UnsetValue;
    link->TableConst[row] = SetValues;
    if (SetValues || entered) table.ClearTableRun(row);
  }
  if (table.NExtraRows > 0)
    for (std::int32_t c = 1; c <= TableNC[ParametricKind]; ++c) table.FillSumAvg(c);
  return true;
}

bool AlterValuesForm::OKBtnClick() {
  const bool done = FillTable();
  DocumentSaved = false;
  return done;
}

void AlterValuesForm::CancelBtnClick() {
  TableForm* table = ParametricWindow();
  if (!table) return;
  // Snapshots are matched to tables by position, so only positions present both at the opening and
  // now are restored.
  const auto count = std::min(snapshots_.size(), table->Tabs.size());
  for (std::size_t t = 0; t < count; ++t) {
    table->ShowTable(static_cast<std::int32_t>(t) + 1);
    for (const ColumnSnapshot& snapshot : snapshots_[t]) RestoreColumnSnapshot(*table, snapshot);
  }
}

}  // namespace zol
