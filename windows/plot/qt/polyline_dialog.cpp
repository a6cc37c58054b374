/*
 * Puts the poly-line dialog's widgets over a PolyLineDialog model, held by reference, so the model
 * must outlive the dialog. The constructor activates the model, builds the line, fill and location
 * groups, binds edits and captions to the model's controls and ends with Load, which copies the
 * model into the widgets. ReadControls copies the widgets back. A chosen color goes to the model
 * at once through onChosen, so ReadControls leaves the two colors out.
 */
#include "windows/plot/qt/polyline_dialog.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "platform/qt/qt_text.h"

namespace zol {

TPolyLineDlg::TPolyLineDlg(PolyLineDialog& model, QWidget* parent)
    : ObjectDialogView(model, parent), model_(model) {
  model_.FormActivate();
  const LineGroupView line = MakeLineGroup(this, ObjectLineSampleKinds);
  GridLineBox = line.Group;
  LineColorBox = line.ColorBox;
  LineColorBox->onChosen = [this](TColor color) { model_.LineColor = color; };
  LineBox = line.TypeBox;
  LineColorLabel = line.ColorLabel;
  LineTypeLabel = line.TypeLabel;
  SmoothBox = new QCheckBox(QStringLiteral("Smooth"), GridLineBox);
  line.Grid->addWidget(SmoothBox, 2, 0, 1, 2);
  const FillGroupView fill = MakeFillGroup(this);
  FillBox = fill.Group;
  FillColorBox = fill.ColorBox;
  FillStyleBox = fill.StyleBox;
  TransparentCB = fill.Transparent;
  FillColorLabel = fill.ColorLabel;
  FillTypeLabel = fill.TypeLabel;
  FillColorBox->onChosen = [this](TColor color) {
    // The refill below takes its style index from the model, so the index on screen is saved
    // first; otherwise a style picked but not yet read back would be lost. The list is then drawn
    // from the color and style the model holds after FillColorChosen.
    model_.FillStyleBox.Value = FillStyleBox->currentIndex();
    model_.FillColorChosen(color);
    FillFillStyleBox(FillStyleBox, model_.FillColor, model_.FillStyleBox.Value);
  };

  BoundsG =
      MakeEditPairGroup(this, "Location (pixels)", LeftLabel, "Left", LeftE, TopLabel, "Top", TopE);

  auto* layout = new QVBoxLayout(this);
  auto* looks = new QHBoxLayout;
  looks->addWidget(GridLineBox);
  looks->addWidget(FillBox);
  layout->addLayout(looks);
  layout->addWidget(BoundsG);
  AddCommonRows(layout);
  BindEdit(LeftE, model_.LeftE);
  BindEdit(TopE, model_.TopE);
  for (const auto& [caption, control] :
       std::initializer_list<std::pair<QWidget*, const ObjectDialogControl*>>{
           {LineColorLabel, &model_.LineColorLabel},
           {FillColorLabel, &model_.FillColorLabel},
           {LineTypeLabel, &model_.LineTypeLabel},
           {FillTypeLabel, &model_.FillTypeLabel},
           {TransparentCB, &model_.TransparentCB},
           {LeftLabel, &model_.LeftLabel},
           {TopLabel, &model_.TopLabel}})
    BindCue(caption, *control);
  Load();
}

void TPolyLineDlg::Load() {
  LoadCommon();
  LineColorBox->SetColor(model_.LineColor);
  LineBox->setCurrentIndex(model_.LineBox.Value);
  ShowControl(SmoothBox, model_.SmoothBox);
  SmoothBox->setChecked(model_.SmoothBox.Checked);
  ShowControl(FillBox, model_.FillBox);
  FillColorBox->SetColor(model_.FillColor);
  FillFillStyleBox(FillStyleBox, model_.FillColor, model_.FillStyleBox.Value);
  TransparentCB->setChecked(model_.TransparentCB.Checked);
  ShowControl(BoundsG, model_.BoundsG);
}

void TPolyLineDlg::ReadControls() {
  ReadCommon();
  model_.LineBox.Value = LineBox->currentIndex();
  model_.SmoothBox.Checked = SmoothBox->isChecked();
  // A combo box with no current entry reports -1, which is stored as 0, the first style; an index
  // of 3 stays 3.
  model_.FillStyleBox.Value = std::max(FillStyleBox->currentIndex(), 0);
  model_.TransparentCB.Checked = TransparentCB->isChecked();
}

}  // namespace zol
