// The model of the box and ellipse dialog (TPlotBoxDlg): a box's corner
// rounding, outline and fill, its place and size (optionally keeping the
// aspect ratio), locking and the animation frame; pictures show only their
// place and size.  In a Diagram window it also edits rich-text objects, the
// angle, Hide and a Name that links the object's properties to model
// variables.  With several objects selected the others take the look of
// the edited one.
#pragma once

#include <string>

#include "windows/plot/object_dialog_common.h"

namespace zol {

// The sample of the box or ellipse drawn beside the type group.
struct ObjectPreview {
  int Width = 0, Height = 0;  // the picture
  bool Ellipse = false;
  TRect Shape;
  int Corner = 0;       // a box's corner diameter
  bool Outline = true;  // line type "None": no outline
  int PenWidth = 1;     // "Thick": 2
  bool Dotted = false;  // "Dotted"
  TColor LineColor = 0;
  TColor FillColor = 0;
  int FillStyle = 0;  // 0 none, 1 solid, 2..7 hatches
};

class PlotBoxDialog : public ObjectDialogBase {
 public:
  PlotBoxDialog()
      : ObjectDialogBase({PlotObjecttype::PBox, PlotObjecttype::PCircle, PlotObjecttype::PMeta,
                          PlotObjecttype::PRTF}) {}

  ObjectDialogControl TypeGroup, CurveBar{"", false, true, true, false, 2};  // 0 to 100
  ObjectDialogControl LineGroup, LineBox;                                    // Value: LineNo - 1
  ObjectDialogControl FillGroup, FillStyleBox, TransparentCB;
  TColor LineColor = 0, FillColor = 0;
  ObjectDialogControl LocationGroup, LeftE, TopE, WidthE, HeightE, AspectCB{"", true};
  ObjectDialogControl FillWindowCB{"", false, false};
  ObjectDialogControl AngleGroup{"", false, false}, AngleEdit;
  ObjectDialogControl PMetaTransparent{"", false, false};
  // The captions the name drives; AngleCaption stands for the underlined
  // picture of the angle's caption.
  ObjectDialogControl LeftLabel, TopLabel, WidthLabel, HeightLabel, LineColorLabel, FillColorLabel,
      LineTypeLabel, FillTypeLabel, AngleCaption;
  std::string HoldWidth, HoldHeight;
  bool noChange = false;

  void FormActivate();
  void OKBtnClick() override;
  void NameEditChange() override;
  // The choices of the lists and colour boxes.
  void LineBoxChange(int index);
  void FillStyleBoxChange(int index);
  void LineColorChosen(TColor color);
  void FillColorChosen(TColor color);
  // Entering either size edit holds both sizes; a change of one follows
  // with the other while the aspect ratio is fixed.
  void WidthEEnter();
  void WidthEChange(const std::string& text);
  void HeightEChange(const std::string& text);
  void FillWindowCBClick(bool checked);

  // The preview of the object's kind with the dialog's settings.
  ObjectPreview Facsimile() const;
  bool IsEllipse() const;

 private:
  void FollowSize(const std::string& changed, const std::string& heldChanged,
                  const std::string& heldOther, ObjectDialogControl& other);
  void ApplyAngle();
};

}  // namespace zol
