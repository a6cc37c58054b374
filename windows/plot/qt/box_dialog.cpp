/*
 * Shows and edits the look, place and size of a box or ellipse through a dialog model. Load copies
 * the model to the widgets and ReadControls copies the widgets back. Changes that affect other
 * controls read first, call the model and then load, while simpler ones call the model and redraw
 * the sample. The sample keeps no state of its own and asks the model for a preview at each redraw
 * and paint. The loading_ flag stops the signals that Load itself causes from being taken as user
 * input.
 */
#include "windows/plot/qt/box_dialog.h"

#include <QEvent>
#include <QGridLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "core/qt/palette_colors.h"
#include "plot/qt/painter_canvas.h"
#include "platform/qt/qt_text.h"

namespace zol {

namespace {

// A box's line kinds Normal, Thick, Dotted and None.
constexpr int BoxLineSampleKinds[] = {1, 3, 2, 0};

}  // namespace

FacsimileView::FacsimileView(PlotBoxDialog& model, QWidget* parent)
    : QWidget(parent), model_(model) {
  Redraw();
}

// The widget takes the preview's size, so a change of shape also moves the layout around it.
// update() only schedules the paint, and paintEvent then fetches the preview again.
void FacsimileView::Redraw() {
  const ObjectPreview preview = model_.Facsimile();
  setFixedSize(preview.Width, preview.Height);
  update();
}

void FacsimileView::paintEvent(QPaintEvent*) {
  const ObjectPreview p = model_.Facsimile();
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Button));
  PainterCanvas canvas(painter);
  // A missing outline wins over the dotted flag: with Outline false the pen is None even when
  // Dotted is true.
  canvas.SetPen(p.LineColor, p.PenWidth,
                !p.Outline ? PenStyle::None
                : p.Dotted ? PenStyle::Dot
                           : PenStyle::Solid);
  // The cast needs the model's fill style numbers to match the values of BrushStyle.
  canvas.SetBrush(static_cast<BrushStyle>(p.FillStyle), p.FillColor);
  if (p.Ellipse)
    canvas.Ellipse(p.Shape);
  else
    canvas.RoundRect(p.Shape, p.Corner, p.Corner);
}

TPlotBoxDlg::TPlotBoxDlg(PlotBoxDialog& model, QWidget* parent)
    : ObjectDialogView(model, parent), model_(model) {
  // The model is activated before any widget exists, because the FacsimileView constructor already
  // asks it for a preview to size itself.
  model_.FormActivate();
  GroupBox1 = new QGroupBox(QStringLiteral("Type"), this);
  auto* type = new QVBoxLayout(GroupBox1);
  Image2 = new FacsimileView(model_, GroupBox1);
  CurveBar = new QSlider(Qt::Horizontal, GroupBox1);
  CurveBar->setRange(0, 100);
  type->addWidget(Image2, 0, Qt::AlignHCenter);
  type->addWidget(CurveBar);

  const LineGroupView line = MakeLineGroup(this, BoxLineSampleKinds);
  GridLineBox = line.Group;
  LineColorBox = line.ColorBox;
  LineBox = line.TypeBox;
  LineColorLabel = line.ColorLabel;
  LineTypeLabel = line.TypeLabel;
  const FillGroupView fill = MakeFillGroup(this);
  FillBox = fill.Group;
  FillColorBox = fill.ColorBox;
  FillStyleBox = fill.StyleBox;
  TransparentCB = fill.Transparent;
  FillColorLabel = fill.ColorLabel;
  FillTypeLabel = fill.TypeLabel;

  BoundsG =
      MakeEditPairGroup(this, "Location (pixels)", LeftLabel, "Left", LeftE, TopLabel, "Top", TopE);
  SizeG = MakeEditPairGroup(this, "Size (pixels)", WidthLabel, "Width", WidthE, HeightLabel,
                            "Height", HeightE);
  AspectCB = new QCheckBox(QStringLiteral("Fix aspect ratio"), SizeG);
  // The cast relies on MakeEditPairGroup giving the group a QGridLayout. The check box goes in row
  // 2 and spans both columns.
  static_cast<QGridLayout*>(SizeG->layout())->addWidget(AspectCB, 2, 0, 1, 2);
  FillWindowCB = new QCheckBox(QStringLiteral("Set width to fill window"), this);
  AngleGroup = new QGroupBox(QStringLiteral("Angle (deg)"), this);
  AngleEdit = new QLineEdit(AngleGroup);
  (new QVBoxLayout(AngleGroup))->addWidget(AngleEdit);
  PMetaTransparent = new QCheckBox(QStringLiteral("Transparent"), this);

  auto* layout = new QVBoxLayout(this);
  auto* looks = new QHBoxLayout;
  looks->addWidget(GroupBox1);
  looks->addWidget(GridLineBox);
  looks->addWidget(FillBox);
  layout->addLayout(looks);
  auto* place = new QHBoxLayout;
  place->addWidget(BoundsG);
  place->addWidget(SizeG);
  place->addWidget(AngleGroup);
  layout->addLayout(place);
  layout->addWidget(FillWindowCB);
  layout->addWidget(PMetaTransparent);
  AddCommonRows(layout);
  for (const auto& [edit, control] :
       std::initializer_list<std::pair<QLineEdit*, ObjectDialogControl*>>{
           {LeftE, &model_.LeftE},
           {TopE, &model_.TopE},
           {WidthE, &model_.WidthE},
           {HeightE, &model_.HeightE},
           {AngleEdit, &model_.AngleEdit}})
    BindEdit(edit, *control);
  for (const auto& [caption, control] :
       std::initializer_list<std::pair<QWidget*, const ObjectDialogControl*>>{
           {LeftLabel, &model_.LeftLabel},
           {TopLabel, &model_.TopLabel},
           {WidthLabel, &model_.WidthLabel},
           {HeightLabel, &model_.HeightLabel},
           {LineColorLabel, &model_.LineColorLabel},
           {FillColorLabel, &model_.FillColorLabel},
           {LineTypeLabel, &model_.LineTypeLabel},
           {FillTypeLabel, &model_.FillTypeLabel},
           {FillBox, &model_.FillGroup},
           {GridLineBox, &model_.LineGroup},
           {TransparentCB, &model_.TransparentCB},
           {AngleGroup, &model_.AngleCaption}})
    BindCue(caption, *control);

  // The slider's valueChanged also fires when Load calls setValue. Without the guard, ReadControls
  // would then copy widgets that Load has not yet filled over the model's values.
  const auto redraw = [this] {
    if (loading_) return;
    ReadControls();
    Load();
  };
  connect(CurveBar, &QSlider::valueChanged, this, redraw);
  // The model gets the new index directly and just the sample is redrawn, so text typed in the
  // other controls is left as it stands.
  connect(LineBox, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (loading_) return;
    model_.LineBoxChange(index);
    Image2->Redraw();
  });
  // A combo box reports index -1 when it has no current entry, for instance after being cleared,
  // and that is not a choice to pass on. For a real choice the widgets are read first, so that the
  // Load that follows does not replace pending edits with older model values.
  connect(FillStyleBox, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (loading_ || index < 0) return;
    ReadControls();
    model_.FillStyleBoxChange(index);
    Load();
  });
  LineColorBox->onChosen = [this](TColor color) {
    model_.LineColorChosen(color);
    Image2->Redraw();
  };
  // Unlike the line color, a new fill color needs a full Load, because the fill style list is
  // rebuilt from that color. Reading the controls first keeps the user's other edits through it.
  FillColorBox->onChosen = [this](TColor color) {
    ReadControls();
    model_.FillColorChosen(color);
    Load();
  };
  for (QLineEdit* edit : {WidthE, HeightE}) edit->installEventFilter(this);
  // textEdited fires for typing but not for setText, so writing the other size here does not call
  // its handler in turn. The aspect check box has no handler of its own, so its state is handed to
  // the model just before the model works out the height.
  connect(WidthE, &QLineEdit::textEdited, this, [this](const QString& text) {
    model_.AspectCB.Checked = AspectCB->isChecked();
    model_.WidthEChange(FromQString(text));
    HeightE->setText(ToQString(model_.HeightE.Text));
  });
  connect(HeightE, &QLineEdit::textEdited, this, [this](const QString& text) {
    model_.AspectCB.Checked = AspectCB->isChecked();
    model_.HeightEChange(FromQString(text));
    WidthE->setText(ToQString(model_.WidthE.Text));
  });
  // The width is shown again straight away because the model may change it along with the check
  // box.
  connect(FillWindowCB, &QCheckBox::toggled, this, [this](bool checked) {
    model_.FillWindowCBClick(checked);
    WidthE->setText(ToQString(model_.WidthE.Text));
  });
  Load();
}

// Focus events from the two size edits are watched here. Both texts are copied to the model before
// WidthEEnter, which serves either edit, so that it sees the sizes on screen at that moment. The
// event then goes on to the base class, so the edit still gets its focus.
bool TPlotBoxDlg::eventFilter(QObject* watched, QEvent* event) {
  // Entering either size edit holds both sizes for the aspect ratio.
  if (event->type() == QEvent::FocusIn && (watched == WidthE || watched == HeightE)) {
    model_.WidthE.Text = FromQString(WidthE->text());
    model_.HeightE.Text = FromQString(HeightE->text());
    model_.WidthEEnter();
  }
  return ObjectDialogView::eventFilter(watched, event);
}

// Every widget setter here must stay between the two loading_ assignments, since setValue and
// setCurrentIndex emit the same signals as a user's change. The sample is redrawn last, once the
// widgets match the model.
void TPlotBoxDlg::Load() {
  loading_ = true;
  LoadCommon();
  ShowControl(GroupBox1, model_.TypeGroup);
  ShowControl(CurveBar, model_.CurveBar);
  CurveBar->setValue(model_.CurveBar.Value);
  ShowControl(GridLineBox, model_.LineGroup);
  LineColorBox->SetColor(model_.LineColor);
  LineBox->setCurrentIndex(model_.LineBox.Value);
  ShowControl(FillBox, model_.FillGroup);
  FillColorBox->SetColor(model_.FillColor);
  FillFillStyleBox(FillStyleBox, model_.FillColor, model_.FillStyleBox.Value);
  TransparentCB->setChecked(model_.TransparentCB.Checked);
  ShowControl(BoundsG, model_.LocationGroup);
  AspectCB->setChecked(model_.AspectCB.Checked);
  ShowControl(FillWindowCB, model_.FillWindowCB);
  FillWindowCB->setChecked(model_.FillWindowCB.Checked);
  ShowControl(AngleGroup, model_.AngleGroup);
  ShowControl(PMetaTransparent, model_.PMetaTransparent);
  PMetaTransparent->setChecked(model_.PMetaTransparent.Checked);
  Image2->Redraw();
  loading_ = false;
}

void TPlotBoxDlg::ReadControls() {
  ReadCommon();
  model_.CurveBar.Value = CurveBar->value();
  model_.LineBox.Value = LineBox->currentIndex();
  // An empty choice, index -1, is stored as style 0, so the model does not receive a negative
  // index.
  model_.FillStyleBox.Value = std::max(FillStyleBox->currentIndex(), 0);
  model_.TransparentCB.Checked = TransparentCB->isChecked();
  model_.AspectCB.Checked = AspectCB->isChecked();
  // FillWindowCB is not read here, as its toggled handler passes each change to the model.
  model_.PMetaTransparent.Checked = PMetaTransparent->isChecked();
}

}  // namespace zol
