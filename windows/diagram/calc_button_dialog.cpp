#include "windows/diagram/calc_button_dialog.h"

#include "core/dialog_state.h"
#include "core/text_helpers.h"
#include "core/windows/parametric_table_window.h"
#include "diagram/diagram_records.h"
#include "windows/diagram/bounds_boxes.h"
#include "windows/diagram/button_picture_file.h"
#include "windows/diagram/check_box_dialog.h"
#include "windows/diagram/diagram_bindings.h"

namespace zol {

namespace {

constexpr int PictureFace = 2;
constexpr int FirstUncertaintyAction = 4;

}  // namespace

TCalcButtonDlg::TCalcButtonDlg() { DialogActive = true; }

TCalcButtonDlg::~TCalcButtonDlg() { DialogActive = false; }

void TCalcButtonDlg::FormActivate() {
  activating_ = true;
  Edit1 = theCaption;
  LeftE = std::to_string(LB);
  TopE = std::to_string(TB);
  WidthE = std::to_string(WB);
  HeightE = std::to_string(HB);
  FixCaption();
  LastInd = GlyphInd;
  SkipConfirmsCB = SkipConfirms;

  ParametricTableWindow& tables = WindowOf<ParametricTableWindow>();
  const std::int32_t count = tables.TableCount();
  TableIDBox.clear();
  TableIDBox.push_back(count >= 1 ? "All Parametric Tables" : "No Parametric Table");
  for (std::int32_t n = 1; n <= count; ++n) TableIDBox.push_back(tables.TableCaption(n));
  TableIDIndex = count >= 1 ? tables.TabIndex() + 1 : 0;
  TableIDBoxEnabled = TableIDBox.size() >= 3;
  RadioButton1Click(theAction);
  if (UsesTable(theAction))
    TableIDIndex =
        TableID >= 0 && TableID < static_cast<std::int32_t>(TableIDBox.size()) ? TableID : 0;

  HideB = isHidden;
  NameEdit = VarNo[0] > 0 ? ControlNameOfLeftVariable(VarNo[0]) : std::string();
  activating_ = false;
}

void TCalcButtonDlg::RadioButton1Click(int action) {
  theAction = action;
  TableIDBoxBeside = UsesTable(action) ? action : -1;
  SkipConfirmsEnabled = action < FirstUncertaintyAction;
  if (!SkipConfirmsEnabled) SkipConfirmsCB = false;
}

void TCalcButtonDlg::FixCaption() {
  if (GlyphInd == PictureFace) {
    Edit1 = GlyphFileName;
    Label1 = "Picture:";
  } else {
    Label1 = "Caption:";
  }
}

void TCalcButtonDlg::GlyphIndBChange(int face) {
  GlyphInd = face;
  FixCaption();
  if (face == PictureFace) {
    if (const auto chosen = ChooseButtonPicture()) PictureChosen(*chosen);
  } else if (LastInd == PictureFace) {
    Edit1.clear();
  }
  LastInd = face;
}

void TCalcButtonDlg::Edit1Enter() {
  FixCaption();
  if (GlyphInd != PictureFace || activating_) return;
  if (const auto chosen = ChooseButtonPicture()) PictureChosen(*chosen);
}

void TCalcButtonDlg::PictureChosen(const std::string& fileName) {
  GlyphFileName = fileName.substr(0, MaxItemText);
  LoadCalcButtonPicture();
}

void TCalcButtonDlg::LoadCalcButtonPicture() {
  const ButtonPictureSize size = MeasureButtonPicture(GlyphFileName);
  WidthE = std::to_string(size.Width);
  HeightE = std::to_string(size.Height);
  Edit1 = GlyphFileName;
}

bool TCalcButtonDlg::NameUnderlined() const { return !TrimBlanks(NameEdit).empty(); }

bool TCalcButtonDlg::OKBtnClick() {
  BoundsValues bounds{};
  static constexpr Field boxFields[] = {Field::Left, Field::Top, Field::Width, Field::Height};
  if (const int refused = ReadBoundsBoxes({LeftE, TopE, WidthE, HeightE}, bounds); refused >= 0) {
    ErrorField = boxFields[refused];
    return false;
  }
  std::array<SmallInt, 4> varNo = VarNo;
  SmallInt hideVarNo = HideVarNo;
  // Clearing the name unbinds the button, as in the other button dialogs.
  if (!BindDialogName(NameEdit, varNo, hideVarNo, nullptr)) {
    ErrorField = Field::Name;
    return false;
  }
  ErrorField = Field::None;
  theCaption = Edit1.substr(0, MaxItemText);
  if (GlyphInd != PictureFace) GlyphFileName.clear();
  SkipConfirms = SkipConfirmsCB;
  TableID = TableIDIndex;
  LB = bounds[0];
  TB = bounds[1];
  WB = bounds[2];
  HB = bounds[3];
  isHidden = HideB;
  VarNo = {varNo[0], varNo[1], 0, 0};
  HideVarNo = hideVarNo;
  return true;
}

void TCalcButtonDlg::DeleteBtnClick() {
  theCaption = "Calculate";
  theAction = 0;
}

}  // namespace zol
