/*
 * Works on the global ConstantsList in place while the Constants dialog is open. The constructor
 * copies the list to backup_, and sorting and adding then change the live list. DoneClick moves
 * the copy back, while PasteClick, StoreClick and FrameClose go through KeepList, which drops the
 * copy and clears the compiled model if positions may have changed.
 */
#include "windows/dialogs/constants/constants_form.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "core/file_names.h"
#include "core/folders.h"
#include "core/global_reset.h"
#include "core/model_disposal.h"
#include "core/number_text.h"
#include "core/program_flags.h"
#include "core/settings.h"
#include "core/string_pool.h"
#include "core/types.h"
#include "core/windows/equations_window.h"
#include "info/constants_file.h"

namespace zol {

ConstantsDialogGeometry ConstantsGeometry;

namespace {

// A fresh record has firstOpening set, so the next dialog opens with the designed sizes.
void ResetConstantsGeometry() { ConstantsGeometry = ConstantsDialogGeometry{}; }
ZOL_RESET_HOOK(ResetConstantsGeometry)

// The sort key of a text column: upper case, the first 30 characters.
std::string TextKey(const std::string& text) { return UpperCase(text.substr(0, 30)); }

// "Constants.txt" of the data folder can be written (or made).
bool ConstantsFileWritable() {
  const std::filesystem::path file = ExactFilePath(DataFolder + "/" + ConstantsFileName);
  std::error_code error;
  // When the file does not exist yet, write permission on its folder decides.
  const std::filesystem::path place =
      std::filesystem::exists(file, error) ? file : file.parent_path();
  return !place.empty() && ::access(place.c_str(), W_OK) == 0;
}

}  // namespace

ConstantsForm::ConstantsForm() {
  // The flags are cleared before the copy is made, so a restored list has them cleared as well.
  for (ConstantRec& constant : ConstantsList) constant.Changed = false;
  backup_ = ConstantsList;
  ConstantSortDirection = 1;
  AddEnabled = StoreEnabled = !DistributableMode && ConstantsFileWritable();
}

std::string ConstantsForm::CellText(int col, int row) const {
  if (col < 0 || col >= ColumnCount) return {};
  if (row == 0) return Headers[col];
  if (row < 1 || row >= RowCount()) return {};
  const ConstantRec& constant = ConstantsList[static_cast<std::size_t>(row - 1)];
  const bool isString = IsStringConstant(constant);
  switch (col) {
    case 0:
      // A name without its mark gets one for display: "R" is drawn as "R#", while "R#" and "T#$"
      // stay as they are.
      if (constant.Name.ends_with("#") || constant.Name.ends_with("#$")) return constant.Name;
      return constant.Name + "#";
    case 1: return constant.Description;
    default: {
      std::string units;
      const Extended value = ConstantValueInUnits(constant, units);
      if (col == 3) return isString ? "" : units;
      // A string constant's value is the number of its text in the string pool.
      if (isString) return GetPoolString(static_cast<std::int32_t>(value));
      return ValueToText(DecForm{Auto, static_cast<SmallInt>(AutoDigits)}, value);
    }
  }
}

void ConstantsForm::HeaderClick(int col) {
  if (col < 0 || col >= ColumnCount) return;
  // A press on a new column starts at 1, and further presses on it give -1, 1 and so on.
  ConstantSortDirection = col == LastHeaderClick ? -ConstantSortDirection : 1;
  LastHeaderClick = col;
  const int units = UnitSettings.Units;
  // Negative when a sorts before b in the ascending order.
  auto compare = [col, units](const ConstantRec& a, const ConstantRec& b) -> int {
    switch (col) {
      case 0: return TextKey(a.Name).compare(TextKey(b.Name));
      case 1: return TextKey(a.Description).compare(TextKey(b.Description));
      case 2: return a.Value[units] < b.Value[units] ? -1 : (b.Value[units] < a.Value[units]);
      default: return TextKey(a.Units[units]).compare(TextKey(b.Units[units]));
    }
  };
  const int direction = ConstantSortDirection;
  // The sign is flipped instead of the list reversed, so equal keys keep their present order in
  // both directions. A comparison of 5 with direction -1 gives -5, which puts a first.
  std::stable_sort(
      ConstantsList.begin(), ConstantsList.end(),
      [&](const ConstantRec& a, const ConstantRec& b) { return compare(a, b) * direction < 0; });
  reordered_ = true;
}

void ConstantsForm::KeepList() {
  backup_.clear();
  if (reordered_) ClearCompiledModel(0);
  reordered_ = false;
}

void ConstantsForm::PasteClick(int row) {
  // The list is kept before the row is checked, so a row out of range pastes nothing but still
  // gives up the backup.
  KeepList();
  if (row < 1 || row >= RowCount()) return;
  WindowOf<EquationsWindow>().InsertAtCaret(ConstantsList[static_cast<std::size_t>(row - 1)].Name);
}

void ConstantsForm::AddConstant(const ConstantRec& constant) {
  ConstantsList.push_back(constant);
  ConstantsList.back().Changed = true;
  reordered_ = true;
  // Row 0 is the header, so with 12 constants RowCount() is 13 and the new one is in row 12.
  SelectedRow = RowCount() - 1;
  PasteVisible = false;
  StoreVisible = true;
  DoneCaption = "Cancel";
}

bool ConstantsForm::StoreClick() {
  KeepList();
  return WriteConstantsFile();
}

void ConstantsForm::DoneClick() {
  ConstantsList = std::move(backup_);
  backup_.clear();
  reordered_ = false;
}

void ConstantsForm::FrameClose() { KeepList(); }

}  // namespace zol
