/*
 * Moves a plot object's settings between its record and the dialog's controls: FormActivate loads
 * them, the change handlers keep the controls in step with one another, and OKBtnClick writes them
 * back. isDiagramW selects between two modes: the Diagram window works with the angle and a name
 * linked to variables, the other mode stores an animation frame. Activation has to come first,
 * because it finds aPlotObjectPtr, without which no object value is loaded or stored. Facsimile
 * builds the sample from the current choices and takes just an ellipse's proportions from the
 * object.
 */
#include "windows/plot/box_dialog.h"

#include <algorithm>
#include <cmath>

#include "core/model.h"
#include "core/number_text.h"
#include "core/text_helpers.h"
#include "plot/plot_list.h"
#include "plot/plot_objects.h"
#include "plot/plot_undo.h"

namespace zol {

namespace {

constexpr TColor White = 0xFFFFFF;
constexpr int FillNone = 0;
// The previews: a box in a 69 by 45 picture, an ellipse in 69 by 69 that
// keeps the object's proportions inside a 60-pixel square at (5, 5).
constexpr int PreviewWidth = 69, BoxPreviewHeight = 45, EllipsePreviewSize = 69;
constexpr int EllipseSquare = 60, EllipseInset = 5;

// Keeps a coordinate within -32600 to 32600 before it is narrowed, so a large entry stops at the
// edge instead of wrapping round. The argument has 64 bits because OKBtnClick passes sums: a left
// of 32000 with a width of 1000 gives 32600.
SmallInt Side(std::int64_t value) {
  return static_cast<SmallInt>(std::clamp<std::int64_t>(value, -32600, 32600));
}

// round() of the plot code: halves go to the even neighbour.
int RoundEven(double value) { return static_cast<int>(std::nearbyint(value)); }

}  // namespace

bool PlotBoxDialog::IsEllipse() const {
  return aPlotObjectPtr && aPlotObjectPtr->ObjectType == PlotObjecttype::PCircle;
}

void PlotBoxDialog::FormActivate() {
  FindEditedObject();
  if (isDiagramW) {
    HideB.Visible = true;
    AngleGroup.Visible = ObjectNameGroup.Visible = true;
    Caption = "Diagram Object Characteristics";
  } else {
    Caption = "Plot Object Characteristics";
  }
  DeleteBtn.Visible = true;
  const bool several = NSelected >= 2;
  // Place and angle are closed for several objects, since OK gives the others the look of the
  // edited one but leaves their rectangles alone.
  LocationGroup.Enabled = AngleGroup.Enabled = !several;
  if (several) ObjectNameGroup.Enabled = false;
  if (!aPlotObjectPtr) return;
  PlotObjectRec& object = *aPlotObjectPtr;
  HelpTopic = IsEllipse() ? 239 : 238;
  LoadAnimationFrame();
  AngleEdit.Text = std::to_string(object.Angle < -360 || object.Angle > 360 ? 0 : object.Angle);

  const bool picture = object.ObjectType == PlotObjecttype::PMeta;
  const bool richText = object.ObjectType == PlotObjecttype::PRTF;
  TypeGroup.Visible = LineGroup.Visible = FillGroup.Visible = !picture && !richText;
  if (richText) {
    FillWindowCB.Visible = true;
    FillWindowCB.Checked = object.AutoSizeRTF;
    AngleGroup.Visible = false;
  }
  if (picture) {
    PMetaTransparent.Visible = true;
    PMetaTransparent.Checked = object.isTransparent;
  }

  // r refers to the object's own rectangle, so the swaps change the object at activation, not at
  // OK. Left 80 and Right 20 become 20 and 80, and the width shown is 60 rather than -60.
  SmallRect& r = object.theRect;
  if (r.Right < r.Left) std::swap(r.Left, r.Right);
  if (r.Bottom < r.Top) std::swap(r.Top, r.Bottom);
  const std::int32_t nVars = MainBlock ? MainBlock->NVars : 0;
  // A variable number outside 0 to NVars is cleared to 0 in the object itself. Without a MainBlock
  // the limit is 0, so no link is kept.
  for (SmallInt& varNo : object.VarNo)
    if (varNo < 0 || varNo > nVars) varNo = 0;
  LeftE.Text = std::to_string(r.Left);
  TopE.Text = std::to_string(r.Top);
  WidthE.Text = std::to_string(r.Right - r.Left);
  HeightE.Text = std::to_string(r.Bottom - r.Top);
  if (ObjectNameGroup.Visible && !several) NameEdit.Text = NameFromLink(".LEFT");

  LoadLockAndHide();
  LineColor = object.LineColor;
  // The object counts line types from 1 to 4, LineBox from 0 to 3; OKBtnClick adds the 1 back. An
  // unknown number becomes type 1.
  if (object.LineNo < 1 || object.LineNo > 4) object.LineNo = 1;
  LineBox.Value = object.LineNo - 1;
  FillColor = object.FillColor;
  FillStyleBox.Value = std::clamp<int>(object.FillStyleNo, 0, 7);
  TransparentCB.Checked = object.isTransparent;
  CurveBar.Visible = !IsEllipse();
  if (!IsEllipse()) CurveBar.Value = std::clamp<int>(object.Curvature, 0, 100);
  // Runs after NameEdit is filled, so that the captions match the name shown.
  NameEditChange();
}

void PlotBoxDialog::NameEditChange() {
  UnderlineCaptions({&LeftLabel, &TopLabel, &WidthLabel, &HeightLabel, &LineColorLabel,
                     &FillColorLabel, &LineTypeLabel, &FillTypeLabel, &FillGroup, &LineGroup,
                     &HideB, &TransparentCB, &AngleCaption});
  AngleCaption.Visible = AngleCaption.Underlined;
}

void PlotBoxDialog::LineBoxChange(int index) { LineBox.Value = std::clamp(index, 0, 3); }

// Choosing no fill also resets the colour to white; the other styles keep the colour already
// chosen.
void PlotBoxDialog::FillStyleBoxChange(int index) {
  FillStyleBox.Value = std::clamp(index, 0, 7);
  if (FillStyleBox.Value == FillNone) FillColor = White;
}

void PlotBoxDialog::LineColorChosen(TColor color) { LineColor = color; }

void PlotBoxDialog::FillColorChosen(TColor color) {
  ChooseFillColor(color, FillColor, FillStyleBox);
}

// The held texts are the base for FollowSize. They stay fixed while the user types, so each change
// scales from the sizes at entry and rounding errors do not add up.
void PlotBoxDialog::WidthEEnter() {
  HoldWidth = WidthE.Text;
  HoldHeight = HeightE.Text;
}

// Scales the other size by the ratio of the new value to the held one: with 200 by 50 held, a
// width of 300 gives 300 / 200 * 50 = 75. Text that is not a number, or a held size of 0, leaves
// the other edit as it is, so a half-typed entry does no harm.
void PlotBoxDialog::FollowSize(const std::string& changed, const std::string& heldChanged,
                               const std::string& heldOther, ObjectDialogControl& other) {
  if (!AspectCB.Checked || noChange) return;
  std::int32_t now = 0, was = 0, otherWas = 0;
  if (!TextToInt(TrimBlanks(changed), now) || !TextToInt(TrimBlanks(heldChanged), was) ||
      !TextToInt(TrimBlanks(heldOther), otherWas) || was == 0)
    return;
  // Stops a change handler set off by the new text from scaling the first edit back in turn.
  noChange = true;
  other.Text = std::to_string(RoundEven(static_cast<double>(now) / was * otherWas));
  noChange = false;
}

void PlotBoxDialog::WidthEChange(const std::string& text) {
  WidthE.Text = text;
  FollowSize(text, HoldWidth, HoldHeight, HeightE);
}

void PlotBoxDialog::HeightEChange(const std::string& text) {
  HeightE.Text = text;
  FollowSize(text, HoldHeight, HoldWidth, WidthE);
}

void PlotBoxDialog::FillWindowCBClick(bool checked) {
  FillWindowCB.Checked = checked;
  // Goes through WidthEChange rather than setting the text, so the height follows while the aspect
  // ratio is fixed.
  if (checked && isDiagramW && theDiagramForm)
    WidthEChange(std::to_string(theDiagramForm->ClientWidth()));
}

ObjectPreview PlotBoxDialog::Facsimile() const {
  ObjectPreview p;
  p.Ellipse = IsEllipse();
  p.Outline = LineBox.Value != 3;
  p.PenWidth = LineBox.Value == 1 ? 2 : 1;
  p.Dotted = LineBox.Value == 2;
  p.LineColor = LineColor;
  p.FillColor = FillColor;
  p.FillStyle = FillStyleBox.Value;
  p.Width = PreviewWidth;
  if (!p.Ellipse) {
    p.Height = BoxPreviewHeight;
    p.Shape = {5, 10, 64, 40};
    p.Corner = CurveBar.Value;
    return p;
  }
  p.Height = EllipsePreviewSize;
  // The longer side takes the full 60 pixels and the shorter is scaled and centred. A 200 by 100
  // object gives w 60 and h 30, hence the shape 5, 20, 65, 50. When both sides are 0 neither
  // division runs and a circle remains.
  int w = EllipseSquare, h = EllipseSquare;
  if (aPlotObjectPtr) {
    const SmallRect& r = aPlotObjectPtr->theRect;
    const int width = std::abs(r.Right - r.Left), height = std::abs(r.Bottom - r.Top);
    if (width >= height && width > 0)
      h = RoundEven(static_cast<double>(EllipseSquare) * height / width);
    else if (height > 0)
      w = RoundEven(static_cast<double>(EllipseSquare) * width / height);
  }
  const int left = EllipseInset + (EllipseSquare - w) / 2,
            top = EllipseInset + (EllipseSquare - h) / 2;
  p.Shape = {left, top, left + w, top + h};
  return p;
}

// Empty text means 0, and text that starts with neither a digit nor a minus sign leaves the
// object's angle unchanged. Angles above 360 lose whole turns: 725 becomes 5, while 360 itself
// stays.
void PlotBoxDialog::ApplyAngle() {
  const std::string text = TrimBlanks(AngleEdit.Text);
  PlotObjectRec& object = *aPlotObjectPtr;
  if (text.empty()) {
    object.Angle = 0;
    return;
  }
  if (std::string("-0123456789").find(text.front()) == std::string::npos) return;
  std::int32_t angle = 0;
  if (!TextToInt(text, angle)) {
    // Refused without focus: the name and the copying still run.
    ObjectDialogControl* refused = Refused;
    Refuse(AngleEdit);
    Refused = refused;
    return;
  }
  while (angle > 360) angle -= 360;
  object.Angle = static_cast<SmallInt>(std::max(angle, -32768));
}

// The look is stored before the sizes are read. If ReadSide rejects a size, the object therefore
// keeps its new look with its old rectangle, and the angle, the name and the other selected
// objects are not touched.
void PlotBoxDialog::OKBtnClick() {
  Refused = nullptr;
  ModalResult = Result::OK;
  if (!aPlotObjectPtr) return;
  PlotObjectRec& object = *aPlotObjectPtr;
  const bool box = object.ObjectType == PlotObjecttype::PBox;
  const bool picture = object.ObjectType == PlotObjecttype::PMeta;
  object.ArrowHead = ArrowHeadType::none;
  object.oldColorNo = 0;
  object.LineColor = LineColor;
  object.LineNo = static_cast<SmallInt>(LineBox.Value + 1);
  StoreLockAndHide();
  object.FillColor = FillColor;
  object.FillStyleNo = static_cast<SmallInt>(FillStyleBox.Value);
  // Activation shows PMetaTransparent for pictures, whose fill group is hidden, so the visible box
  // is the one that decides.
  object.isTransparent =
      PMetaTransparent.Visible ? PMetaTransparent.Checked : TransparentCB.Checked;
  if (box) object.Curvature = static_cast<SmallInt>(CurveBar.Value);
  if (IsEllipse()) object.Curvature = 0;

  std::int32_t left = 0, top = 0, width = 0, height = 0;
  if (!ReadSide(LeftE, left) || !ReadSide(TopE, top) || !ReadSide(WidthE, width) ||
      !ReadSide(HeightE, height)) {
    StoreObjects();
    return;
  }
  object.theRect = {Side(left), Side(top), Side(std::int64_t{left} + width),
                    Side(std::int64_t{top} + height)};
  if (picture) FitPictureToRect(object);
  if (object.ObjectType == PlotObjecttype::PRTF) object.AutoSizeRTF = FillWindowCB.Checked;

  const std::vector<PlotObjectRec*> others = OtherSelected();
  if (isDiagramW) {
    if (NSelected <= 1) {
      ApplyAngle();
      // Pairs each property suffix with the object's variable-number field for it. If the name is
      // not accepted, the objects are still stored, but the selection stays.
      if (!ApplyName(true, {{".left", &object.VarNo[1], false, 0, false},
                            {".top", &object.VarNo[2], false, 0, false},
                            {".width", &object.VarNo[3], false, 0, false},
                            {".height", &object.VarNo[4], false, 0, false},
                            {".angle", &object.AngleVarNo, false, 0, false},
                            {".fillColor", &object.FillColorVarNo, false, 0, false},
                            {".lineColor", &object.LineColorVarNo, false, 0, false},
                            {".FillType", &object.FillStyleVarNo, false, 0, false},
                            {".LineType", &object.LineVarNo, false, 0, false},
                            {".Transparent", &object.TransparentVarNo, false, 0, false},
                            {".hide", &object.HideVarNo, true, 0, false}}))
        return StoreObjects();
    }
  } else {
    StoreAnimationFrame();
  }
  for (PlotObjectRec* other : others) {
    other->LineNo = object.LineNo;
    other->LineColor = object.LineColor;
    other->oldColorNo = object.oldColorNo;
    other->FillColor = object.FillColor;
    other->FillStyleNo = object.FillStyleNo;
    // Outside the Diagram window a line among the others keeps its curvature and arrow heads. A
    // picture passes on no curvature, as its own was not set here.
    if (isDiagramW || other->ObjectType != PlotObjecttype::PLine) {
      if (!picture) other->Curvature = object.Curvature;
      other->ArrowHead = ArrowHeadType::none;
    }
    other->Locked = object.Locked;
    if (!isDiagramW) {
      other->Hide = object.Hide;
      if (AnimationGroup.Visible) other->AnimateOrder = object.AnimateOrder;
    }
  }
  if (isDiagramW) {
    if (theDiagramForm) theDiagramForm->UnselectAll();
  } else {
    UnselectAll();
  }
  StoreObjects();
}

}  // namespace zol
