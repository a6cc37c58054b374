// The model of "Find Minimum or Maximum" (TMinMaxDlg): the objective and the
// independent variables among the candidates that the degrees of freedom
// leave free, minimise or maximise, the method and its controls, the log
// file and, for a table run, the Parametric table's rows.  OK stores
// MinMaxSettings, checks the independent variables' bounds, writes the log
// header and records the macro line.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/types.h"

namespace zol {

struct MinMaxItem {
  std::string Text;
  std::int32_t VarNo = 0;
  bool Selected = false;
};

class MinMaxForm {
 public:
  // tableMode: the rows of the Parametric table are each optimised.
  explicit MinMaxForm(bool tableMode);
  ~MinMaxForm();
  MinMaxForm(const MinMaxForm&) = delete;
  MinMaxForm& operator=(const MinMaxForm&) = delete;

  static constexpr int SingleHelp = 46, TableHelp = 47;

  const bool TableMode;
  int HelpContext = SingleHelp;
  std::string Caption = "Find Minimum or Maximum";
  std::string TableIDBox;  // " " and the table's tab caption
  std::int32_t SpinFirst = 1, SpinLast = 1;
  bool Update = false;

  std::string SelectText, Label2Text;
  // Algorithm1..4 (methods 1..4).
  std::array<std::string, 4> AlgorithmCaption;
  std::array<bool, 4> AlgorithmVisible{};
  SmallInt Method = 1;
  bool Maximize = false;

  std::vector<std::int32_t> Candidates;  // sorted by name
  std::vector<MinMaxItem> ListBox1, ListBox2;
  std::int32_t ListBox1Index = -1;
  bool ShowArrays1 = true, ShowArrays2 = true;

  // Genetic method: the track bars and, while typed, the edits instead.
  int IndividualsTB = 4, GenerationsTB = 3, MaxMutationRateTB = 3;
  bool IndTyped = false, GenTyped = false, MutTyped = false;
  std::string IndEdit, GenEdit, MutEdit;
  bool GeneticControls() const { return Method == 3; }

  std::string MaxItV, TolV;
  bool StopOnError = false;
  int LogMode = 0;  // 0 none, 1 all points, 2 best points
  std::string LogFileName;
  std::string LogCaption() const;

  // "Bounds" needs the Variable Information dialog over the independent
  // variables: the view gives it, answering false on Cancel.  Until then
  // the button is disabled.
  std::function<bool()> SetBounds;
  bool BoundsEnabled() const { return static_cast<bool>(SetBounds); }

  void FormActivate();
  void ListBox1Click(std::int32_t index);
  // A click on an item toggles its selection.
  void ListBox2Click(std::int32_t index);
  void ShowArrays1CBClick(bool checked);
  void ShowArrays2CBClick(bool checked);
  void AlgorithmClick(SmallInt method);
  void IndPanelClick();
  void GenPanelClick();
  void MutPanelClick();
  // Unchecked, checked (all points), greyed (best points), unchecked.
  void LogFileCBClick();
  // The Variable Information dialog over the independent variables, again
  // after each limit it refuses (lower above upper), until the limits hold
  // (true) or it is cancelled.
  bool BoundsBClick();

  enum class Field { None, IndEdit, GenEdit, MutEdit, MaxItV, TolV };
  // The control refused by the last OK, to get the focus.
  Field Refused = Field::None;
  enum class OKOutcome { Close, StayOpen };
  OKOutcome OKBtnClick();
  void CancelBtnClick();

  // The line recorded for the settings OK stored.
  std::string MacroLine() const;

 private:
  void CollectCandidates();
  void FillList1();
  void FillList2();
  void SelectedIndependents();
  void ShowGenetic();
  bool ReadGenetic();
};

// A candidate's name with "@n\" of a Module or Subprogram replaced by its name.
std::string MinMaxDisplayName(const std::string& name);

}  // namespace zol
