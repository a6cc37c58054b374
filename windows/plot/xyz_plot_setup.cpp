/*
 * Runs the dialog that sets up a contour, banded or 3D point plot, taking its data from three
 * table columns or from a table's whole grid. Activation settles the table kind in TN first, then
 * the tab, the column lists, the row range and last the axis limits, because each step reads what
 * the one before it set. The handlers repeat the tail of that chain from the point where the user
 * changed something. Choices that outlive a form sit in the namespace-level Contour variables,
 * which activation reads back. The update, overlay and macro flags must therefore be set before
 * FormActivate runs.
 */
#include "windows/plot/xyz_plot_setup.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/color_words.h"
#include "core/dialog_state.h"
#include "core/global_reset.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/program_flags.h"
#include "core/settings.h"
#include "core/sounds.h"
#include "core/user_interface.h"
#include "plot/plot_drawing_state.h"
#include "plot/plot_list.h"
#include "plot/plot_symbols.h"
#include "tables/table_form.h"
#include "tables/table_store.h"

namespace zol {

int ContourResolution = 25;
bool ContourBandsOn = false, Contour3DSurfaceOn = false, Contour3DPointsOn = false;
bool ContourLabelsOn = true;
bool Contour2DData = false;
// These are positions in the dialog's lists, apart from the table kind, and -1 means nothing is
// remembered.
int ContourLastTableKind = -1;
int ContourLastXItem = -1, ContourLastYItem = -1, ContourLastZItem = -1;
int ContourLastMethod = -1;
int ContourLastTab = -1;

namespace {

// Clears only the choices tied to particular tables and columns. Resolution, labels and plot kind
// stay as they are, unless ResetContourSettings makes the call.
void ResetModelChoices() {
  Contour2DData = false;
  ContourLastTableKind = ContourLastXItem = ContourLastYItem = ContourLastZItem = -1;
  ContourLastMethod = ContourLastTab = -1;
}

void ResetContourSettings() {
  ContourResolution = 25;
  ContourBandsOn = Contour3DSurfaceOn = Contour3DPointsOn = false;
  ContourLabelsOn = true;
  ResetModelChoices();
}

ZOL_RESET_HOOK(ResetContourSettings)
ZOL_MODEL_RESET_HOOK(ResetModelChoices)

constexpr int DefaultDigits = 3;

// The usual "no selection" value of -1 fails here, and so does every index into an empty list.
bool ValidIndex(int i, const SetupList& list) { return i >= 0 && i < list.Count(); }

}  // namespace

ContourSetupForm::ContourSetupForm() {
  DialogActive = true;
  ProgressPanel.Visible = false;
  // Both 3D buttons start hidden. FormActivate brings back only Plot3DPtsRB, and only for an
  // overlay on a 3D plot.
  Plot3DRB.Visible = Plot3DRB.Enabled = false;
  Plot3DPtsRB.Visible = Plot3DPtsRB.Enabled = false;
  // The order matters, since code works with the index: MethodBoxChange treats entry 1, the
  // polynomial, differently from the others.
  for (const char* m : {"Radial basis function", "Bi-quadratic polynomial", ""}) MethodBox.Add(m);
  MethodBox.ItemIndex = 0;
  ResolutionInd.Value = 15;
  SmoothIndic.Value = 0;
  // Entry n is the text of number n, so ItemIndex can go to DrawPlotSymbol as the color without a
  // lookup.
  for (int c = 0; c <= 15; ++c) ColorBox.Add(std::to_string(c));
  ColorBox.ItemIndex = 0;
  for (const char* l : {"None", "Solid", "Thick"}) LineBox.Add(l);
  LineBox.ItemIndex = 0;
  for (const char* s : {"None", "Sphere"}) SymbolBox.Add(s);
  SymbolBox.ItemIndex = 1;
  SizeTrack.Value = 8;
  PointsBox.Visible = false;
  ColBox2D.Visible = RowBox2D.Visible = false;
  FirstCol2D.Text = "1";
  LastCol2D.Text = "20";
  MinXV.Text = MinYV.Text = MinZV.Text = "0";
  MaxXV.Text = MaxYV.Text = MaxZV.Text = "1";
  IntervalVX.Text = IntervalVY.Text = IntervalVZ.Text = ".1";
  LinesB.Checked = true;
  LegendBox.Text = "Label contours";
  ColumnsRB.Checked = true;
}

ContourSetupForm::~ContourSetupForm() { DialogActive = false; }

bool ContourSetupForm::CtrlHeld() const { return UI().ModifierKeyDown(ModifierKey::Ctrl); }
bool ContourSetupForm::MacroActive() const {
  return MacroRunning || MacroWindowRun || DrivenByMacro;
}

// Returns null both for a TN outside the table kinds, such as the 0 used when no table exists, and
// for a kind whose window does not exist. Callers must test the result.
TableForm* ContourSetupForm::Table() const {
  return TN >= ParametricKind && TN <= IntegralKind ? TableWindows[TN] : nullptr;
}

// Counts columns from 1, while the list boxes count from 0, so list entry 2 is column 3, reached
// by following Next twice. A number past the end of the chain gives null.
TDataLink* ContourSetupForm::ColumnLink(int n) const {
  const TableForm* table = Table();
  if (!table || n < 1) return nullptr;
  TDataLink* l = table->FirstDataLink;
  for (int i = 1; l && i < n; ++i) l = l->Next;
  return l;
}

// Clearing ModalResult cancels the pending close, so the dialog stays open with the offending
// control recorded in Focused.
void ContourSetupForm::Refuse(const void* control, bool sound) {
  Focused = control;
  ModalResult = Result::None;
  if (sound) PlaySoundNumber(FormatInfo.Sounds[1]);
}

// --- activation

void ContourSetupForm::FormActivate() {
  // An update without a curve given starts from the shown plot's first.
  if (isUpdate && !aPlotInfo.XYData[2] && WorkingPlot.PlotWInfo.FirstPlotInfo) {
    aPlotInfo = *WorkingPlot.PlotWInfo.FirstPlotInfo;
    // The copied record still points at the plot's second curve. Cutting the link makes it a
    // single curve of its own.
    aPlotInfo.next = nullptr;
  }
  LinesB.Checked = true;
  doPlotDataWarnings = true;
  const PlotInfoRec* first = WorkingPlot.PlotWInfo.FirstPlotInfo;
  const bool overlay3D = isOverlay && first && first->PlotType == PlotTypeInd::Plot3D;
  if (isOverlay) {
    GroupBox6.Enabled = false;
    // An overlay cannot change the kind of the plot beneath it, so the kind buttons are locked.
    // Over a 3D plot the point kind is then selected by code.
    for (SetupControl* b : {&LinesB, &BandsB, &GradientRB, &Plot3DRB}) b->Enabled = false;
    if (overlay3D) {
      Plot3DPtsRB.Visible = true;
      Plot3DPtsRBClick();
      LegendBox.Checked = ContourLabelsOn = false;
    }
  }
  if (!overlay3D) {
    Plot3DPtsRB.Checked = Plot3DPtsRB.Enabled = Plot3DPtsRB.Visible = false;
    Contour3DPointsOn = false;
  }
  Plot3DRB.Checked = Plot3DRB.Enabled = Plot3DRB.Visible = false;
  inActivate = true;
  DrawScale = 1;
  ResolutionInd.Value = ContourResolution;
  if (isUpdate) {
    // For contour curves this value array also carries settings: elements 3 and 4 are the Z
    // limits, -99 in element 9 marks whole-grid data, and a positive element 11 marks a gradient.
    // Shorter arrays occur, so the size is tested before each element is read.
    const CurveValues* y = aPlotInfo.XYData[2] ? &*aPlotInfo.XYData[2] : nullptr;
    is2D = Contour2DData = y && y->size() >= 10 && (*y)[9] == -99;
    ContourBandsOn = aPlotInfo.PlotType == PlotTypeInd::BandedPlot;
    if (ContourBandsOn) ChooseKind(true, false);
    GradientRB.Checked = ContourBandsOn && y && y->size() >= 12 && (*y)[11] > 0;
    BandsB.Checked = ContourBandsOn && !GradientRB.Checked;
    SmoothIndic.Value = aPlotInfo.CanSmooth;
  } else {
    LegendBox.Checked = ContourLabelsOn;
  }

  // The table kinds that exist; the last plot's kind first, as the rest
  // of its choices are restored in its lists.
  if (!DrivenByMacro)
    TN = ContourLastTableKind >= ParametricKind && ContourLastTableKind <= IntegralKind &&
                 TableWindows[ContourLastTableKind] && !isUpdate
             ? ContourLastTableKind
             : ParametricKind;
  if (isUpdate && aPlotInfo.TableNo >= ParametricKind && aPlotInfo.TableNo <= IntegralKind &&
      TableWindows[aPlotInfo.TableNo])
    TN = aPlotInfo.TableNo;
  WhichTableBox.Clear();
  // Runs parallel to WhichTableBox, because kinds without a window are skipped and a box position
  // is not a kind number. If the second kind is absent, box entry 1 is the third kind and
  // WhichTableKinds[1] holds its number.
  WhichTableKinds.clear();
  for (int kind = ParametricKind; kind <= IntegralKind; ++kind) {
    if (!TableWindows[kind]) continue;
    WhichTableBox.Add(TableWindows[kind]->Caption.empty() ? TableKindName(kind)
                                                          : TableWindows[kind]->Caption);
    WhichTableKinds.push_back(kind);
    if (kind == TN) WhichTableBox.ItemIndex = WhichTableBox.Count() - 1;
  }
  // The wanted kind has no window, so the first existing one is taken. TN becomes 0 if there are
  // none, which makes Table() return null.
  if (WhichTableBox.ItemIndex < 0) {
    WhichTableBox.ItemIndex = 0;
    TN = WhichTableKinds.empty() ? 0 : WhichTableKinds[0];
  }
  if (Contour2DData) {
    TableRB.Checked = true;
    ColumnsRB.Checked = false;
    TableRBClick();
  }
  // Tab, lists, remembered choice, rows: restoring a choice needs filled lists and may itself
  // switch the tab, so the row range is settled after it.
  TableIDFill();
  // Keeps the index within the three entries: -1 becomes 0 and 5 becomes 2.
  MethodBox.ItemIndex = ContourLastMethod < 0 ? 0 : std::min(ContourLastMethod, 2);
  MethodBoxChange();
  SetLists();
  if (!DrivenByMacro) RestoreRememberedChoice();
  SetRows();
  // A new plot opens with LinesB checked, so a bands flag left over from the previous dialog must
  // be dropped here.
  ContourBandsOn = isUpdate && aPlotInfo.PlotType == PlotTypeInd::BandedPlot;

  Caption = "X-Y-Z Plot Setup";
  LinearY.Visible = LogY.Visible = true;
  for (SetupControl* c :
       {&MinXV, &MaxXV, &MinYV, &MaxYV, &LinearX, &LogX, &LinearY, &LogY, &IntervalVX, &IntervalVY})
    c->Enabled = true;
  IntervalVX.Text.clear();
  IntervalVY.Text.clear();
  if (isUpdate) {
    // The curve's own limits are loaded before the MinMax calls below, X and Y from the record and
    // Z from the value array.
    for (int a = 1; a <= 2; ++a) {
      tMinV[a] = aPlotInfo.MinV[a];
      tMaxV[a] = aPlotInfo.MaxV[a];
    }
    const CurveValues* y = aPlotInfo.XYData[2] ? &*aPlotInfo.XYData[2] : nullptr;
    if (y && y->size() >= 5) {
      tMinV[3] = (*y)[3];
      tMaxV[3] = (*y)[4];
    }
  }
  MinMax(1);
  MinMax(2);
  // The earlier call ran before SetRows had set the row and column range that TableRBClick copies.
  // Repeating it after MinMax for X and Y also leaves those axes with row and column numbers as
  // limits.
  if (Contour2DData) TableRBClick();
  MinMax(3);
  LinearX.Checked = LinearY.Checked = true;
  LogX.Checked = LogY.Checked = false;
  XStylebox.Text = YStyleBox.Text = "A";
  XDigitBox.Text = YDigitBox.Text = std::to_string(DefaultDigits);
  XDigitBox.Enabled = YDigitBox.Enabled = false;
  if (!ContourBandsOn && !Contour3DPointsOn) {
    GridX.Checked = GridY.Checked = FormatInfo.GridLineNo >= 0;
    GridX.Visible = GridY.Visible = true;
  }
  if (isUpdate) {
    TitleEdit.Text = WorkingPlot.UserCaption;
    DescriptionEdit.Text = WorkingPlot.PlotWInfo.Description;
    doPrintCB.Checked = WorkingPlot.PlotWInfo.PrintDescription;
  } else {
    // With three plots in the list the suggested title is "Plot 4".
    TitleEdit.Text = "Plot " + std::to_string(PlotList.size() + 1);
    DescriptionEdit.Text.clear();
    doPrintCB.Checked = false;
  }
  // Cleared after the fields are filled, so marks set during activation do not count as limits the
  // user typed.
  LimitTyped = {};
  OKBtn.Enabled = ValidIndex(ListBoxX.ItemIndex, ListBoxX) &&
                  ValidIndex(ListBoxY.ItemIndex, ListBoxY) &&
                  (is2D || ValidIndex(ListBoxZ.ItemIndex, ListBoxZ));
  inActivate = false;
}

// The columns an update names, or the last plot's choices when they fit
// the lists.
void ContourSetupForm::RestoreRememberedChoice() {
  // The value 999 in element 20 says that elements 21 to 24 hold the tab and the X, Y and Z list
  // positions. They are stored as floating-point numbers and rounded before the cast, since 2.9999
  // would otherwise be cut to 2.
  if (isUpdate && aPlotInfo.PlotType == PlotTypeInd::BandedPlot && aPlotInfo.XYData[2] &&
      aPlotInfo.XYData[2]->size() >= 25 && (*aPlotInfo.XYData[2])[20] == 999) {
    const CurveValues& y = *aPlotInfo.XYData[2];
    ContourLastTab = static_cast<int>(std::nearbyint(y[21]));
    ContourLastXItem = static_cast<int>(std::nearbyint(y[22]));
    ContourLastYItem = static_cast<int>(std::nearbyint(y[23]));
    ContourLastZItem = static_cast<int>(std::nearbyint(y[24]));
  }
  // Matches without regard to case and takes the first hit. An unknown name leaves nothing
  // selected, which keeps OK disabled at the end of activation.
  const auto byName = [](SetupList& list, const std::string& name) {
    for (int i = 0; i < list.Count(); ++i)
      if (UpperCase(list.Items[static_cast<std::size_t>(i)]) == UpperCase(name)) {
        list.Choose(i);
        return;
      }
    list.ItemIndex = -1;
  };
  // An update finds its columns by name, which still works if their positions have moved. The
  // positions read above stay in the Contour variables.
  if (isUpdate && !is2D) {
    byName(ListBoxX, aPlotInfo.AxisName[1]);
    byName(ListBoxY, aPlotInfo.AxisName[2]);
    byName(ListBoxZ, aPlotInfo.ContourVarAxisName);
    return;
  }
  // Remembered positions mean nothing in a table of another kind.
  if (ContourLastTableKind < 1 || ContourLastTableKind != TN) return;
  if (ValidIndex(ContourLastTab, TableIDBox) && ContourLastTab != TableIDBox.ItemIndex) {
    TableIDBox.ItemIndex = ContourLastTab;
    // Switching the tab refills the column lists, so the column positions are checked only after
    // this call.
    TableIDBoxChange();
  }
  if (isUpdate) return;
  // All three or none: one position that no longer fits leaves the defaults from SetLists in
  // place.
  if (ValidIndex(ContourLastXItem, ListBoxX) && ValidIndex(ContourLastYItem, ListBoxY) &&
      ValidIndex(ContourLastZItem, ListBoxZ)) {
    ListBoxX.Choose(ContourLastXItem);
    ListBoxY.Choose(ContourLastYItem);
    ListBoxZ.Choose(ContourLastZItem);
  }
}

// Can return without reaching TableIDBoxChange, so callers must run SetRows and SetLists
// themselves afterwards.
void ContourSetupForm::TableIDFill() {
  TableIDBox.Clear();
  TableForm* table = Table();
  if (!table) {
    TableRB.Checked = false;
    ColumnsRB.Checked = true;
    TableIDBox.Visible = false;
    return;
  }
  // These tables offer no choice of tab, so the box is hidden and TableIDBoxChange will not try to
  // switch one.
  if (TN == ArraysKind || (TN == IntegralKind && table->Tabs.size() < 2)) {
    TableIDBox.Visible = false;
    return;
  }
  TableIDBox.Visible = true;
  for (const std::string& tab : table->Tabs) TableIDBox.Add(tab);
  // Each table kind remembers its own tab. A position that no longer exists falls back to the
  // first tab, or to -1 when there are no tabs.
  int index = TableIDBoxIndex[static_cast<std::size_t>(TN)];
  if (!ValidIndex(index, TableIDBox)) index = TableIDBox.Count() > 0 ? 0 : -1;
  TableIDBox.ItemIndex = index;
  // While a macro is active the box only shows an index. The table's real tab and the remembered
  // one are left alone.
  if (!MacroActive()) {
    TableIDBoxIndex[static_cast<std::size_t>(TN)] = index;
    TableIDBoxChange();
  }
}

void ContourSetupForm::SetRows() {
  const TableForm* table = Table();
  if (!table) {
    GroupRowBox.Visible = GroupTypeBox.Visible = TableIDBox.Visible = false;
    return;
  }
  const std::int32_t rows = TableNR[TN];
  Offset = 0;
  if (TN == ParametricKind) {
    // Starts from the range of the last run, held within the table. With 20 rows, FirstRun 3 and
    // LastRun 25 give rows 3 to 20, and a FirstRun of 0 becomes 1.
    FirstPt = std::max(FirstRun, 1);
    LastPt = LastRun >= FirstPt && LastRun <= rows ? LastRun : rows;
  } else if (TN == ArraysKind) {
    // Array rows are numbered from MinArrayNumber, and Offset turns such a number into a row
    // counted from 1. With 10 rows and a minimum of 0, the points run from 0 to 9 and Offset is 1.
    Offset = 1 - MinArrayNumber;
    FirstPt = MinArrayNumber;
    LastPt = rows + MinArrayNumber - 1;
  } else {
    FirstPt = 1;
    LastPt = rows;
  }
  GroupRowBox.Visible = GroupTypeBox.Visible = true;
  FirstCol = 1;
  LastCol = TableNC[TN];
  if (is2D) {
    FirstRow2D.Text = std::to_string(FirstPt);
    LastRow2D.Text = std::to_string(LastPt);
    FirstCol2D.Text = "1";
    LastCol2D.Text = std::to_string(TableNC[TN]);
    GroupRowBox.Visible = false;
  }
  // TableRBClick copies these two values into its row fields, so they must be current before it is
  // called.
  SpinFirst.Value = FirstPt;
  SpinLast.Value = LastPt;
  // 3D points are drawn from columns only, so the whole-grid choice is withdrawn.
  if (Plot3DPtsRB.Checked) {
    ColumnsRB.Checked = true;
    TableRB.Checked = false;
    GroupTypeBox.Visible = false;
  }
}

// Adds one entry for every link, with an empty name if the variable is not found, so list
// positions keep matching the order of the links. The second argument marks string columns, which
// ChooseColumn refuses.
void ContourSetupForm::FillList(SetupList& list) {
  list.Clear();
  const TableForm* table = Table();
  for (const TDataLink* l = table ? table->FirstDataLink : nullptr; l; l = l->Next) {
    if (TN == ParametricKind || TN == IntegralKind) {
      const VariableRec* v = MainVar(l->VarNo);
      list.Add(v ? v->Name : "", TN == ParametricKind && v && v->isStringVar);
    } else {
      list.Add(DataLinkColumnName(l), l->isStrVar);
    }
  }
}

// Keeps the X column across a refill if its position still exists, but puts Y and Z back on the
// second and third columns. In a table with two columns the Z pick is skipped.
void ContourSetupForm::SetLists() {
  const int keptX = ListBoxX.ItemIndex;
  FillList(ListBoxX);
  FillList(ListBoxY);
  FillList(ListBoxZ);
  const auto pick = [](SetupList& list, int i) {
    if (ValidIndex(i, list)) list.Choose(i);
  };
  pick(ListBoxX, ValidIndex(keptX, ListBoxX) ? keptX : 0);
  pick(ListBoxY, 1);
  pick(ListBoxZ, 2);
}

// --- handlers

void ContourSetupForm::WhichTableBoxChange() {
  // Saves the tab of the table being left. This must come before TN changes, or it would be stored
  // under the new kind.
  if (TN > 0 && TableIDBox.Visible)
    TableIDBoxIndex[static_cast<std::size_t>(TN)] = TableIDBox.ItemIndex;
  if (ValidIndex(WhichTableBox.ItemIndex, WhichTableBox))
    TN = WhichTableKinds[static_cast<std::size_t>(WhichTableBox.ItemIndex)];
  // Stops SetLists from carrying the old table's X position over to the new one.
  ListBoxX.ItemIndex = -1;
  TableIDFill();
  SetRows();
  SetLists();
  if (is2D) TableRBClick();
  MinMax(1);
  MinMax(2);
  MinMax(3);
}

void ContourSetupForm::TableIDBoxChange() {
  TableForm* table = Table();
  if (!table) return;
  if (TableIDBox.Visible && ValidIndex(TableIDBox.ItemIndex, TableIDBox) &&
      TableIDBox.ItemIndex != table->TabIndex) {
    // The table itself must switch first, because the row count and column links read below depend
    // on its tab.
    table->TabIndex = TableIDBox.ItemIndex;
    table->TabControl1Change();
  }
  SetRows();
  SetLists();
  // Holding Ctrl keeps the present limits while the table or column changes.
  if (!CtrlHeld()) {
    if (is2D) TableRBClick();
    MinMax(1);
    MinMax(2);
    MinMax(3);
  }
  LimitTyped = {};
}

namespace {

// A click on a list: a string column cannot be chosen.
bool ChooseColumn(SetupList& list, SetupControl& ok) {
  const int i = list.ItemIndex;
  if (ValidIndex(i, list) && list.Marked[static_cast<std::size_t>(i)]) {
    PlaySoundNumber(FormatInfo.Sounds[UnexpectedEventSound]);
    list.ItemIndex = -1;
    // The selection is held in both ItemIndex and the Selected flags, so both are cleared.
    list.Selected.assign(list.Items.size(), false);
    ok.Enabled = false;
    return false;
  }
  return true;
}

}  // namespace

void ContourSetupForm::ColumnClick(int axis) {
  SetupList& list = axis == 1 ? ListBoxX : axis == 2 ? ListBoxY : ListBoxZ;
  if (!ChooseColumn(list, OKBtn)) return;
  OKBtn.Enabled = ListBoxX.ItemIndex >= 0 && ListBoxY.ItemIndex >= 0 && ListBoxZ.ItemIndex >= 0;
  if (!CtrlHeld()) MinMax(axis);
  const auto a = static_cast<std::size_t>(axis);
  // Only this axis loses its typed marks; limits typed for the other two still count.
  LimitTyped[a] = {};
}

void ContourSetupForm::ChooseScale(int axis, bool log) {
  const bool x = axis == 1;
  (x ? LogX : LogY).Checked = log;
  (x ? LinearX : LinearY).Checked = !log;
  (x ? IntervalVX : IntervalVY).Visible = !log;
  // Called after the scale buttons are set, so the limits are worked out with the new scale in
  // place.
  MinMax(axis);
  if (!log) return;
  // Logarithmic scale numbers are written automatically.
  (x ? XStylebox : YStyleBox).Text = "A";
  (x ? XDigitBox : YDigitBox).Enabled = false;
}

void ContourSetupForm::SetXStyle(char letter) {
  XStylebox.Text = std::string(1, letter);
  // Style A is automatic, so a digit count applies only to the other letters.
  XDigitBox.Enabled = letter != 'A';
}

void ContourSetupForm::SetYStyle(char letter) {
  YStyleBox.Text = std::string(1, letter);
  YDigitBox.Enabled = letter != 'A';
}

void ContourSetupForm::ColumnsRBClick() {
  ColumnsRB.Checked = true;
  TableRB.Checked = false;
  ListBoxX.Visible = ListBoxY.Visible = ListBoxZ.Visible = true;
  GroupRowBox.Visible = true;
  RowBox2D.Visible = ColBox2D.Visible = false;
  Contour2DData = false;
  // Grid mode had replaced the X and Y limits with row and column numbers, so leaving it
  // recalculates both, even with Ctrl held. Coming from column mode they are left as they are.
  const bool was2D = is2D;
  is2D = false;
  if (was2D) {
    MinMax(1);
    MinMax(2);
  }
  if (!CtrlHeld()) MinMax(3);
  GroupBox3 = "Contour Variable";
  OKBtn.Enabled = ListBoxX.ItemIndex >= 0 && ListBoxY.ItemIndex >= 0 && ListBoxZ.ItemIndex >= 0;
}

void ContourSetupForm::TableRBClick() {
  TableRB.Checked = true;
  ColumnsRB.Checked = false;
  ListBoxX.Visible = ListBoxY.Visible = ListBoxZ.Visible = false;
  // X counts columns and Y counts rows, each from 1. The interval is a tenth of the count in whole
  // numbers but at least 1: 45 rows give 4, and 7 rows give 1.
  const std::int32_t rows = std::max(TableNR[TN], 0), columns = std::max(TableNC[TN], 0);
  MinYV.Text = "1";
  MaxYV.Text = std::to_string(rows);
  IntervalVY.Text = std::to_string(std::max(rows / 10, 1));
  MinXV.Text = "1";
  MaxXV.Text = std::to_string(columns);
  IntervalVX.Text = std::to_string(std::max(columns / 10, 1));
  is2D = Contour2DData = true;
  GroupRowBox.Visible = false;
  RowBox2D.Visible = ColBox2D.Visible = true;
  FirstRow2D.Text = std::to_string(SpinFirst.Value);
  LastRow2D.Text = std::to_string(SpinLast.Value);
  FirstCol2D.Text = std::to_string(FirstCol);
  LastCol2D.Text = std::to_string(LastCol);
  if (!CtrlHeld()) MinMax(3);
  GroupBox3 = "Z-Axis";
  LegendBox.Visible = !Plot3DPtsRB.Checked;
  // The grid supplies all the values, so no column needs to be selected.
  OKBtn.Enabled = true;
}

// Sets the three kind flags together so that bands and 3D points do not stay on from an earlier
// choice. The radio buttons are left to the caller.
void ContourSetupForm::ChooseKind(bool bands, bool points) {
  ContourBandsOn = bands;
  Contour3DSurfaceOn = false;
  Contour3DPointsOn = points;
  PointsBox.Visible = points;
  ResolutionBox.Visible = !points;
}

void ContourSetupForm::LinesBClick() {
  LinesB.Checked = true;
  BandsB.Checked = GradientRB.Checked = false;
  ChooseKind(false, false);
  GridX.Visible = GridY.Visible = true;
  LegendBox.Text = GetMessageText(MsgIncludeLegend);
  // Brings back controls that Plot3DPtsRBClick hides.
  LegendBox.Visible = GroupTypeBox.Visible = IntervalVZ.Visible = true;
  GroupBox3 = is2D ? "Z-Axis" : "Contour Variable";
}

// Plain bands and gradient share the flag ContourBandsOn; only the checked button tells them
// apart.
void ContourSetupForm::ChooseBands(bool gradient) {
  LinesB.Checked = false;
  BandsB.Checked = !gradient;
  GradientRB.Checked = gradient;
  ChooseKind(true, false);
  GridX.Visible = GridY.Visible = true;
  LegendBox.Text = GetMessageText(MsgIncludeLegend);
  LegendBox.Visible = GroupTypeBox.Visible = IntervalVZ.Visible = true;
  MethodBoxChange();
  GroupBox3 = is2D ? "Z-Axis" : "Contour Variable";
}

// Also called by FormActivate for an overlay on a 3D plot. It hides the number styles, grid,
// legend and intervals and forces column data.
void ContourSetupForm::Plot3DPtsRBClick() {
  Plot3DPtsRB.Checked = true;
  LinesB.Checked = BandsB.Checked = GradientRB.Checked = false;
  ChooseKind(false, true);
  XStylebox.Visible = YStyleBox.Visible = XDigitBox.Visible = YDigitBox.Visible = false;
  GridX.Visible = GridY.Visible = false;
  LegendBox.Visible = LegendBox.Checked = false;
  GroupTypeBox.Visible = false;
  IntervalVX.Visible = IntervalVY.Visible = IntervalVZ.Visible = false;
  GroupBox3 = "Z-Axis";
  ColumnsRB.Checked = true;
  TableRB.Checked = false;
}

// The polynomial, entry 1, is the one method shown without a smoothing setting.
void ContourSetupForm::MethodBoxChange() { SmoothIndic.Visible = MethodBox.ItemIndex != 1; }

// Takes axis 1 to 3 and which 0 to 2, for minimum, maximum and interval. Neither is checked here,
// so callers must stay in range.
const SetupControl& ContourSetupForm::LimitField(int axis, int which) const {
  const SetupControl* fields[3][3] = {
      {&MinXV, &MaxXV, &IntervalVX}, {&MinYV, &MaxYV, &IntervalVY}, {&MinZV, &MaxZV, &IntervalVZ}};
  return *fields[axis - 1][which];
}

SetupControl& ContourSetupForm::LimitField(int axis, int which) {
  // std::as_const selects the const overload; without it this function would call itself forever.
  // Casting const away is valid because this object is not const here.
  return const_cast<SetupControl&>(std::as_const(*this).LimitField(axis, which));
}

// Axis 2 with which 1 gives "YMAX".
std::string ContourSetupForm::LimitKeyword(int axis, int which) {
  const char* fields[] = {"MIN", "MAX", "INT"};
  return std::string(1, "XYZ"[axis - 1]) + fields[which];
}

void ContourSetupForm::EditChanged(int axis, int which) {
  if (axis < 1 || axis > 3 || which < 0 || which > 2) return;
  // The first index is the axis number itself, not the number less one as in LimitField.
  LimitTyped[static_cast<std::size_t>(axis)][static_cast<std::size_t>(which)] = true;
}

void ContourSetupForm::DrawSymbolEntry(PlotCanvas& canvas, int entry, int x, int y,
                                       const TRect& cell) const {
  constexpr int SphereSymbol = 8;
  // Entry 0 is "None" and draws nothing. Entry 1, the sphere, maps to symbol 8, and a later entry
  // would take the next number.
  if (entry < 1) return;
  // The scale is shared drawing state, so it is set back to 1 to show the sample at its plain
  // size.
  DrawScale = 1;
  DrawPlotSymbol(canvas, x, y, SphereSymbol + entry - 1, ColorBox.ItemIndex, SizeTrack.Value, 0,
                 cell, 0);
}

void ContourSetupForm::AbortBtnClick() {
  ModalResult = Result::None;
  PlaySoundNumber(FormatInfo.Sounds[1]);
  // Only raises the flag; nothing is stopped in this function, and the dialog stays open because
  // ModalResult is cleared.
  Abort = true;
  ProgressPanel.Visible = false;
}

}  // namespace zol
