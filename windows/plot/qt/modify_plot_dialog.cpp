/*
 * Puts a ModifyPlotForm on screen and lets the user edit it. The constructor hooks sub-dialogs
 * into the form, activates it, builds the widgets and connects them. From then on a user action
 * goes through Act, which pairs ReadControls (widgets to form), one handler of the form and Reload
 * (form to widgets). The form holds the state and takes the decisions; the widgets are a copy that
 * Reload rewrites. Right-button dragging in the curve list comes in through eventFilter instead,
 * and OK and Cancel have their own methods because they end the dialog.
 */
#include "windows/plot/qt/modify_plot_dialog.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "core/qt/line_drawing.h"
#include "core/qt/palette_colors.h"
#include "plot/qt/painter_canvas.h"
#include "platform/qt/qt_text.h"
#include "windows/plot/qt/automatic_plot_data_dialog.h"
#include "windows/plot/qt/error_bar_dialog.h"
#include "windows/plot/qt/object_dialog_view.h"
#include "windows/plot/qt/opening_combo_box.h"
#include "windows/plot/qt/setup_controls.h"
#include "windows/plot/qt/xyz_plot_setup_dialog.h"
#include "windows/plot/xyz_plot_setup.h"

namespace zol {

namespace {

// Size in pixels at which the pictures in the combo boxes are painted.
constexpr int ItemWidth = 60, ItemHeight = 20;
// DrawSamples paints pixmaps of this size, and the labels that show them are fixed to it, so a
// change here moves both together.
constexpr int ArrowSampleWidth = 150, ArrowSampleHeight = 40;
constexpr int SideEditWidth = 70;

// A group whose two or more selected curves share no axis setting: its
// caption greys.
void ShowGroup(QGroupBox* group, const PlotDialogControl& control) {
  // Disabling a QGroupBox also disables the widgets inside it, so the caption and the whole
  // content grey with this one call. A child that was disabled by itself stays disabled when the
  // group comes back.
  group->setVisible(control.Visible);
  group->setEnabled(control.Enabled);
}

// The colour number is captured by value, so the painting function does not depend on the caller's
// loop variable.
QIcon ColorSample(int colorNo) {
  return SampleIcon(ItemWidth, ItemHeight, [colorNo](QPainter& painter, const QRect& rect) {
    TModPlot::DrawColorSample(painter, colorNo, rect);
  });
}

// Adds the samples in the order of their colour numbers, so an item's index is the colour number
// and can be exchanged with the form's Value without a table. The callers ask for 16 entries, the
// border for 17.
void FillColorBox(QComboBox* box, int colors) {
  box->setIconSize(QSize(ItemWidth, 14));
  for (int i = 0; i < colors; ++i) box->addItem(ColorSample(i), QString());
}

// The border's and the grid's two line kinds: solid 1 and solid 2 wide
// (border) or dotted (grid).
void FillTwoLineBox(QComboBox* box, bool grid) {
  box->setIconSize(QSize(ItemWidth, 14));
  // The item index is the line kind the form stores: 0 is the thin solid line in both boxes, 1 is
  // the 2 wide line for the border and the 1 wide dotted line for the grid.
  for (int item = 0; item < 2; ++item)
    box->addItem(SampleIcon(ItemWidth, ItemHeight,
                            [item, grid](QPainter& painter, const QRect& rect) {
                              painter.fillRect(rect, Qt::white);
                              QPen pen(Qt::black, item == 1 && !grid ? 2 : 1);
                              if (item == 1 && grid) pen.setStyle(Qt::DotLine);
                              painter.setPen(pen);
                              const int y = rect.center().y();
                              // Leaves 5 pixels free at both ends so that the line does not touch
                              // the edge of the sample.
                              painter.drawLine(rect.left() + 5, y, rect.right() - 5, y);
                            }),
                 QString());
}

// The range also limits what Reload can show: a QSlider moves a value outside it to the nearest
// end, and ReadControls would then hand that end value back to the form.
QSlider* Track(int low, int high, QWidget* parent, Qt::Orientation orientation = Qt::Horizontal) {
  auto* track = new QSlider(orientation, parent);
  track->setRange(low, high);
  return track;
}

}  // namespace

// The order matters: the callbacks are set before FormActivate so that they are in place when it
// runs, and the widgets are filled by Reload at the end, when all of them exist and the form is
// activated. The callbacks capture this, so the form may call them only while the dialog lives.
TModPlot::TModPlot(ModifyPlotForm& form, QWidget* parent)
    : TDlgForm(ModifyPlotForm::HelpTopic, parent), form_(form) {
  const QFontMetrics metrics(font());
  ScreenAveCharWidth = metrics.averageCharWidth();
  ScreenLineHeight = metrics.height();
  // Cancel gives nullopt, which keeps it apart from an empty name confirmed with OK.
  form_.AskName = [this](const std::string& title, const std::string& prompt) {
    bool ok = false;
    const QString text = QInputDialog::getText(this, ToQString(title), ToQString(prompt),
                                               QLineEdit::Normal, QString(), &ok);
    return ok ? std::optional<std::string>(FromQString(text)) : std::nullopt;
  };
  // This and the next two callbacks pass the dialog as the parent, so that the windows they open
  // belong to it and not to the main window.
  form_.ShowContourSetup = [this](ContourSetupForm& setup) { ShowContourSetup(setup, this); };
  form_.ShowErrorBars = [this](ErrorBarForm& dialog) { return ShowErrorBarDialog(dialog, this); };
  form_.ShowAutomaticPlotData = [this](HotWirePropForm& dialog) {
    return ShowAutomaticPlotDataDialog(dialog, this);
  };
  form_.FormActivate();

  TitleEdit = new QLineEdit(this);
  TitleEdit->setMaxLength(CaptionCapacity);
  PlotListBox = new QListWidget(this);
  PlotListBox->setSelectionMode(QAbstractItemView::ExtendedSelection);
  // Mouse events in a scrolling list are delivered to its viewport, not to the list widget, so the
  // filter has to sit there; eventFilter compares with the same object.
  PlotListBox->viewport()->installEventFilter(this);
  Reordered = new QLabel(QStringLiteral("reordered"), this);
  Reordered->setStyleSheet(QStringLiteral("color: red"));
  Apply = new QPushButton(QStringLiteral("Apply"), this);
  Delete = new QPushButton(QStringLiteral("Delete"), this);
  DumpDataBtn = new QPushButton(QStringLiteral("Get Data"), this);
  OKBtn = new QPushButton(QStringLiteral("OK"), this);
  // Enter presses the default button, so it confirms the dialog when the focused widget does not
  // use the key for itself.
  OKBtn->setDefault(true);
  CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);

  // Plot Options: the shown curve's settings.
  GroupBox3 = new QGroupBox(QStringLiteral("Plot Options"), this);
  auto* lineGroup = new QGroupBox(QStringLiteral("Line"), GroupBox3);
  LineBox = new QComboBox(lineGroup);
  LineBox->setIconSize(QSize(ItemWidth, 14));
  // The item's index is the style number the form stores. Style 0 also gets the text "None", since
  // its sample alone would not explain itself.
  for (int style = 0; style < static_cast<int>(ModifyPlotForm::LineNames().size()); ++style)
    LineBox->addItem(SampleIcon(ItemWidth, ItemHeight,
                                [style](QPainter& painter, const QRect& rect) {
                                  DrawLineSample(painter, style, rect);
                                }),
                     style == 0 ? QStringLiteral("None") : QString());
  ColorBox = new QComboBox(lineGroup);
  FillColorBox(ColorBox, 16);
  auto* lineLayout = new QVBoxLayout(lineGroup);
  lineLayout->addWidget(LineBox);
  lineLayout->addWidget(ColorBox);
  auto* symbolGroup = new QGroupBox(QStringLiteral("Symbol"), GroupBox3);
  auto* symbols = new OpeningComboBox(symbolGroup);
  // Goes through Act like a click, so the form sees the current widgets first and the Reload
  // afterwards rebuilds the symbol pictures.
  symbols->Opening = [this] { Act([this] { form_.SymbolBoxDropDown(); }); };
  SymbolBox = symbols;
  SymbolBox->setIconSize(QSize(ItemWidth, ItemHeight));
  SizeTrack = Track(ModifyPlotForm::MinSymbolSize, ModifyPlotForm::MaxSymbolSize, symbolGroup);
  ShowSymbolEdit = new QLineEdit(symbolGroup);
  // Up to three digits and nothing else; a Qt input mask would refuse the
  // shorter entries at Enter.
  ShowSymbolEdit->setValidator(new QRegularExpressionValidator(
      QRegularExpression(QStringLiteral("[0-9]{0,3}")), ShowSymbolEdit));
  ShowSymbolEdit->setMaximumWidth(40);
  SpinShowUp = new QToolButton(symbolGroup);
  SpinShowUp->setArrowType(Qt::UpArrow);
  SpinShowDown = new QToolButton(symbolGroup);
  SpinShowDown->setArrowType(Qt::DownArrow);
  auto* symbolLayout = new QVBoxLayout(symbolGroup);
  symbolLayout->addWidget(SymbolBox);
  symbolLayout->addWidget(SizeTrack);
  auto* every = new QHBoxLayout;
  every->addWidget(new QLabel(QStringLiteral("Show every"), symbolGroup));
  every->addWidget(ShowSymbolEdit);
  every->addWidget(SpinShowUp);
  every->addWidget(SpinShowDown);
  every->addWidget(new QLabel(QStringLiteral("points"), symbolGroup));
  symbolLayout->addLayout(every);
  SmoothingBox = new QGroupBox(QStringLiteral("Smoothing"), GroupBox3);
  SmoothChkBox = new QCheckBox(SmoothingBox);
  SplineBox = new QComboBox(SmoothingBox);
  SplineBox->addItems(
      {QStringLiteral("Cubic spline"), QStringLiteral("Poly fit"), QStringLiteral("Moving Avg")});
  SmoothPts = new QSpinBox(SmoothingBox);
  // At least one point. The spin box clamps to this range, whether the value comes from the user
  // or from Reload.
  SmoothPts->setRange(1, ModifyPlotForm::MaxSmoothPts);
  auto* smoothLayout = new QHBoxLayout(SmoothingBox);
  smoothLayout->addWidget(SmoothChkBox);
  smoothLayout->addWidget(SplineBox);
  smoothLayout->addWidget(SmoothPts);
  AutoUpdateBox = new QGroupBox(GroupBox3);
  AutoUpdate = new QCheckBox(QStringLiteral("Automatic update"), AutoUpdateBox);
  HotWirePropsB = new QPushButton(QStringLiteral("Data"), AutoUpdateBox);
  auto* autoLayout = new QHBoxLayout(AutoUpdateBox);
  autoLayout->addWidget(AutoUpdate);
  autoLayout->addWidget(HotWirePropsB);
  // Radio buttons exclude each other within one parent. The X and the Y pair need separate group
  // boxes, or choosing Y1 would clear the choice of X1 or X2.
  XAXISBox = new QGroupBox(QStringLiteral("X-axis"), GroupBox3);
  X1RB = new QRadioButton(QStringLiteral("X1"), XAXISBox);
  X2RB = new QRadioButton(QStringLiteral("X2"), XAXISBox);
  auto* xLayout = new QHBoxLayout(XAXISBox);
  xLayout->addWidget(X1RB);
  xLayout->addWidget(X2RB);
  YAxisBox = new QGroupBox(QStringLiteral("Y-axis"), GroupBox3);
  Y1RB = new QRadioButton(QStringLiteral("Y1"), YAxisBox);
  Y2RB = new QRadioButton(QStringLiteral("Y2"), YAxisBox);
  auto* yLayout = new QHBoxLayout(YAxisBox);
  yLayout->addWidget(Y1RB);
  yLayout->addWidget(Y2RB);
  ErrorBarGB = new QGroupBox(QStringLiteral("Error bars"), GroupBox3);
  ErrorBarsXCB = new QCheckBox(QStringLiteral("X-axis"), ErrorBarGB);
  ErrorBarsYCB = new QCheckBox(QStringLiteral("Y-axis"), ErrorBarGB);
  auto* barLayout = new QHBoxLayout(ErrorBarGB);
  barLayout->addWidget(ErrorBarsXCB);
  barLayout->addWidget(ErrorBarsYCB);
  auto* optionsLayout = new QGridLayout(GroupBox3);
  optionsLayout->addWidget(lineGroup, 0, 0);
  optionsLayout->addWidget(symbolGroup, 0, 1);
  optionsLayout->addWidget(SmoothingBox, 1, 0, 1, 2);
  optionsLayout->addWidget(AutoUpdateBox, 2, 0, 1, 2);
  optionsLayout->addWidget(XAXISBox, 3, 0);
  optionsLayout->addWidget(YAxisBox, 3, 1);
  optionsLayout->addWidget(ErrorBarGB, 4, 0, 1, 2);

  // The colour-band options, shown in place of Plot Options.
  BandedLegendBox = new QCheckBox(QStringLiteral("Legend"), this);
  FullSpectrumCB = new QCheckBox(QStringLiteral("Full spectrum"), this);
  GradientCB = new QCheckBox(QStringLiteral("Gradient plot"), this);
  BandedUpdateButton = new QPushButton(QStringLiteral("Update Contours"), this);
  GradientBox = new QGroupBox(QStringLiteral("Gradient options"), this);
  // Starts at 1 and ends at MaxDensity, the limits that the spacing formula in DrawSamples relies
  // on.
  DensitySB = Track(1, ModifyPlotForm::MaxDensity, GradientBox);
  LengthSB = Track(ModifyPlotForm::MinLength, ModifyPlotForm::MaxLength, GradientBox);
  ArrowHeadSB =
      Track(ModifyPlotForm::MinArrowHead, ModifyPlotForm::MaxArrowHead, GradientBox, Qt::Vertical);
  // The vertical slider stands beside the length slider and its sample, spanning two grid rows;
  // the minimum height leaves it enough travel, 40 + 16 = 56 pixels.
  ArrowHeadSB->setMinimumHeight(ArrowSampleHeight + 16);
  ArrowDensityImage = new QLabel(GradientBox);
  ArrowDensityImage->setFixedSize(ArrowSampleWidth, ArrowSampleHeight);
  ArrowLengthImage = new QLabel(GradientBox);
  ArrowLengthImage->setFixedSize(ArrowSampleWidth, 16);
  SuperimposeCB = new QCheckBox(QStringLiteral("Show contours"), GradientBox);
  auto* gradientLayout = new QGridLayout(GradientBox);
  gradientLayout->addWidget(new QLabel(QStringLiteral("Arrow Density"), GradientBox), 0, 0);
  gradientLayout->addWidget(DensitySB, 1, 0);
  gradientLayout->addWidget(ArrowDensityImage, 2, 0);
  gradientLayout->addWidget(new QLabel(QStringLiteral(" Arrow Dimensions"), GradientBox), 3, 0);
  gradientLayout->addWidget(LengthSB, 4, 0);
  gradientLayout->addWidget(ArrowLengthImage, 5, 0);
  gradientLayout->addWidget(ArrowHeadSB, 4, 1, 2, 1);
  gradientLayout->addWidget(SuperimposeCB, 6, 0);

  // Border, grid lines, ticks and size.
  BorderBox = new QGroupBox(QStringLiteral("Border"), this);
  BorderLineBox = new QComboBox(BorderBox);
  FillTwoLineBox(BorderLineBox, false);
  BorderColorBox = new QComboBox(BorderBox);
  // One entry more than the curve and grid boxes have, so index 16 exists only for the border.
  FillColorBox(BorderColorBox, 17);
  WidthL = new QLabel(QStringLiteral("Width"), BorderBox);
  Width = new QLineEdit(BorderBox);
  WidthUnits = new QPushButton(BorderBox);
  HeightL = new QLabel(QStringLiteral("Height"), BorderBox);
  Height = new QLineEdit(BorderBox);
  HeightLabel = new QLabel(BorderBox);
  for (QLineEdit* side : {Width, Height}) side->setMinimumWidth(SideEditWidth);
  auto* borderLayout = new QGridLayout(BorderBox);
  borderLayout->addWidget(BorderLineBox, 0, 0);
  borderLayout->addWidget(BorderColorBox, 0, 1, 1, 2);
  borderLayout->addWidget(WidthL, 1, 0);
  borderLayout->addWidget(Width, 1, 1);
  borderLayout->addWidget(WidthUnits, 1, 2);
  borderLayout->addWidget(HeightL, 2, 0);
  borderLayout->addWidget(Height, 2, 1);
  borderLayout->addWidget(HeightLabel, 2, 2);
  GridLinesBox = new QGroupBox(QStringLiteral("Grid lines"), this);
  GridLineBox = new QComboBox(GridLinesBox);
  FillTwoLineBox(GridLineBox, true);
  GridColorBox = new QComboBox(GridLinesBox);
  FillColorBox(GridColorBox, 16);
  auto* gridLayout = new QHBoxLayout(GridLinesBox);
  gridLayout->addWidget(GridLineBox);
  gridLayout->addWidget(GridColorBox);
  TickBox = new QGroupBox(QStringLiteral("Tick Size"), this);
  MajorTickSpin = new QSpinBox(TickBox);
  MajorTickSpin->setRange(0, 99);
  MinorTickSpin = new QSpinBox(TickBox);
  MinorTickSpin->setRange(0, 99);
  auto* tickLayout = new QHBoxLayout(TickBox);
  tickLayout->addWidget(MajorTickSpin);
  tickLayout->addWidget(MinorTickSpin);
  XChange = new QCheckBox(QStringLiteral("Exchange X and Y"), this);
  WhiteBG = new QCheckBox(QStringLiteral("White background"), this);
  AnimationGroup = new QGroupBox(QStringLiteral("Time Sequence Display"), this);
  EqualGreaterCB = new QComboBox(AnimationGroup);
  EqualGreaterCB->addItems({QStringLiteral(" ="), QStringLiteral(">=")});
  SpinFrame = new QSpinBox(AnimationGroup);
  SpinFrame->setRange(0, ModifyPlotForm::MaxFrame);
  auto* animationLayout = new QHBoxLayout(AnimationGroup);
  animationLayout->addWidget(new QLabel(QStringLiteral("Display if frame #"), AnimationGroup));
  animationLayout->addWidget(EqualGreaterCB);
  animationLayout->addWidget(SpinFrame);

  // Two columns: the left one holds the curve list with the options of the shown plot kind, the
  // right one the settings of the plot as a whole. Curve and colour-band options are both in the
  // layout; hidden widgets take no room in it.
  auto* layout = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  auto* title = new QHBoxLayout;
  title->addWidget(new QLabel(QStringLiteral("Title:"), this));
  title->addWidget(TitleEdit);
  left->addLayout(title);
  left->addWidget(PlotListBox);
  auto* listButtons = new QHBoxLayout;
  listButtons->addWidget(Apply);
  listButtons->addWidget(Delete);
  listButtons->addWidget(DumpDataBtn);
  listButtons->addWidget(Reordered);
  listButtons->addStretch();
  left->addLayout(listButtons);
  left->addWidget(GroupBox3);
  left->addWidget(BandedLegendBox);
  left->addWidget(FullSpectrumCB);
  left->addWidget(GradientCB);
  left->addWidget(GradientBox);
  left->addWidget(BandedUpdateButton);
  left->addStretch();
  auto* right = new QVBoxLayout;
  right->addWidget(BorderBox);
  right->addWidget(GridLinesBox);
  right->addWidget(TickBox);
  right->addWidget(XChange);
  right->addWidget(WhiteBG);
  right->addWidget(AnimationGroup);
  right->addStretch();
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(OKBtn);
  buttons->addWidget(CancelBtn);
  right->addLayout(buttons);
  layout->addLayout(left);
  layout->addLayout(right);

  // itemClicked comes after the list has updated its selection, so ReadControls inside Act passes
  // on the new one. A handler at the mouse press would still see the old selection.
  connect(PlotListBox, &QListWidget::itemClicked, this,
          [this](QListWidgetItem*) { Act([this] { form_.PlotListBoxClick(); }); });
  // FocusRefused has to follow Act, because the Reload in Act sets the edits' text anew, and
  // setText drops the selection that FocusRefused makes.
  connect(Apply, &QPushButton::clicked, this, [this] {
    Act([this] { form_.ApplyClick(); });
    FocusRefused();
  });
  connect(Delete, &QPushButton::clicked, this, [this] { Act([this] { form_.DeleteClick(); }); });
  // The handler can end the dialog: when it leaves OK in ModalResult, the dialog closes as
  // accepted, just as with the OK button.
  connect(DumpDataBtn, &QPushButton::clicked, this, [this] {
    Act([this] { form_.DumpDataBtnClick(); });
    if (form_.ModalResult == ModifyPlotForm::Result::OK) accept();
  });
  connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
  connect(CancelBtn, &QPushButton::clicked, this, [this] { reject(); });
  // activated is sent for a choice by the user, not for setCurrentIndex, so filling the combo
  // boxes in Reload does not come back as a step.
  connect(SymbolBox, &QComboBox::activated, this,
          [this](int) { Act([this] { form_.SymbolBoxChange(); }); });
  // The step is FillSymbolBox itself: Act has by then read the new colour into the form, so the
  // symbol pictures are redrawn by a form that knows it. The size slider below works the same way.
  connect(ColorBox, &QComboBox::activated, this, [this](int) { Act([this] { FillSymbolBox(); }); });
  // Unlike activated or clicked, valueChanged is also sent when the program sets a new value.
  // Reload does that for the sliders and SmoothPts, which is why it raises Act.Loading meanwhile.
  connect(SizeTrack, &QSlider::valueChanged, this,
          [this](int) { Act([this] { FillSymbolBox(); }); });
  connect(SpinShowUp, &QToolButton::clicked, this,
          [this] { Act([this] { form_.SpinShowUpClick(); }); });
  connect(SpinShowDown, &QToolButton::clicked, this,
          [this] { Act([this] { form_.SpinShowDownClick(); }); });
  // editingFinished comes at Enter or when the focus leaves, so a half-typed number is not treated
  // as a step. The validator accepts an empty field too, so the handler can receive empty text.
  connect(ShowSymbolEdit, &QLineEdit::editingFinished, this,
          [this] { Act([this] { form_.ShowSymbolEditExit(); }); });
  // clicked rather than toggled: toggled would also be sent when the program changes the box.
  connect(SmoothChkBox, &QCheckBox::clicked, this,
          [this] { Act([this] { form_.SmoothChkBoxClick(); }); });
  connect(SplineBox, &QComboBox::activated, this,
          [this](int) { Act([this] { form_.SplineBoxChange(); }); });
  connect(SmoothPts, &QSpinBox::valueChanged, this,
          [this](int) { Act([this] { form_.SmoothPtsChange(); }); });
  connect(AutoUpdate, &QCheckBox::clicked, this,
          [this] { Act([this] { form_.AutoUpdateClick(); }); });
  connect(HotWirePropsB, &QPushButton::clicked, this,
          [this] { Act([this] { form_.HotWirePropsBClick(); }); });
  // The argument names the axis: 1 for X here, 2 for Y in the next connection.
  connect(ErrorBarsXCB, &QCheckBox::clicked, this,
          [this] { Act([this] { form_.ErrorBarsClick(1); }); });
  connect(ErrorBarsYCB, &QCheckBox::clicked, this,
          [this] { Act([this] { form_.ErrorBarsClick(2); }); });
  // Changing the units can leave a refused width or height as Apply can, so the focus is moved
  // afterwards here too.
  connect(WidthUnits, &QPushButton::clicked, this, [this] {
    Act([this] { form_.WidthUnitsClick(); });
    FocusRefused();
  });
  connect(BandedLegendBox, &QCheckBox::clicked, this,
          [this] { Act([this] { form_.BandedLegendBoxClick(); }); });
  connect(FullSpectrumCB, &QCheckBox::clicked, this,
          [this] { Act([this] { form_.FullSpectrumCBClick(); }); });
  connect(GradientCB, &QCheckBox::clicked, this,
          [this] { Act([this] { form_.GradientCBClick(); }); });
  connect(SuperimposeCB, &QCheckBox::clicked, this,
          [this] { Act([this] { form_.SuperimposeCBClick(); }); });
  // A slider sends valueChanged while it is being dragged, so the arrow samples follow the handle
  // through the Reload of each step.
  connect(LengthSB, &QSlider::valueChanged, this,
          [this](int) { Act([this] { form_.LengthSBChange(); }); });
  connect(DensitySB, &QSlider::valueChanged, this,
          [this](int) { Act([this] { form_.DensitySBChange(); }); });
  connect(ArrowHeadSB, &QSlider::valueChanged, this,
          [this](int) { Act([this] { form_.ArrowHeadSBChange(); }); });
  connect(BandedUpdateButton, &QPushButton::clicked, this,
          [this] { Act([this] { form_.BandedUpdateButtonClick(); }); });
  // The first fill; until here the widgets hold their Qt defaults and not the form's values.
  Reload();
}

// Colour 0 is painted black directly and not through ColorNoToColor. The frame is drawn one pixel
// smaller because a 1 wide outline covers one pixel more than the rectangle's width and height: 60
// by 20 becomes 59 by 19, and the frame ends on the last column and row.
void TModPlot::DrawColorSample(QPainter& painter, int colorNo, const QRect& rect) {
  painter.fillRect(rect, colorNo == 0 ? QColor(Qt::black) : ColorNoToColor(colorNo));
  painter.setPen(Qt::white);
  painter.drawRect(rect.adjusted(0, 0, -1, -1));
}

void TModPlot::DrawLineSample(QPainter& painter, int lineKind, const QRect& rect) {
  DrawLineStyleSample(painter, lineKind, rect, true, 0);
}

// Rebuilds the list, since the pictures depend on the form's present settings. Clearing loses the
// current index, so it is saved first and set again; an empty box gives -1, and then the form's
// value is taken. Run as a step of Act, this keeps the user's choice.
void TModPlot::FillSymbolBox() {
  const int index = SymbolBox->currentIndex();
  SymbolBox->clear();
  // "None" takes index 0, so that symbols 1 to 21 have their own number as index.
  SymbolBox->addItem(QStringLiteral("None"));
  for (int item = 1; item <= 21; ++item)
    SymbolBox->addItem(SampleIcon(ItemWidth, ItemHeight,
                                  [this, item](QPainter& painter, const QRect& rect) {
                                    painter.fillRect(rect, Qt::white);
                                    PainterCanvas canvas(painter);
                                    // right() and bottom() of a QRect are the last pixel inside,
                                    // not one past it: a sample 60 wide starting at 0 passes 0 and
                                    // 59.
                                    form_.DrawSymbolEntry(
                                        canvas, item,
                                        {rect.left(), rect.top(), rect.right(), rect.bottom()});
                                  }),
                       QString());
  SymbolBox->setCurrentIndex(index < 0 ? form_.SymbolBox.Value : index);
}

// Paints both arrow samples from the form's values, not from the sliders, so the form must be up
// to date before the call.
void TModPlot::DrawSamples() {
  // The arrow length with its head, and the arrows' spacing.
  QPixmap length(ArrowSampleWidth, 16);
  length.fill(palette().color(QPalette::Button));
  {
    // The inner block ends the painter before the pixmap is handed to the label; a pixmap should
    // not be used elsewhere while a painter is active on it.
    QPainter painter(&length);
    painter.setPen(Qt::black);
    // The length value is taken as pixels: the arrow runs along the middle of the 16 high pixmap
    // from x = 0 to that value, with its head at the right end.
    const QPoint start(0, 8), end(form_.LengthSB.Value, 8);
    painter.drawLine(start, end);
    DrawArrowHead(painter, start, end, form_.ArrowSize, 0, ArrowHeadType::Filled, 1);
  }
  ArrowLengthImage->setPixmap(length);
  QPixmap density(ArrowSampleWidth, ArrowSampleHeight);
  density.fill(palette().color(QPalette::Button));
  {
    QPainter painter(&density);
    painter.setPen(Qt::black);
    const int max = ModifyPlotForm::MaxDensity, position = form_.DensitySB.Value;
    // The distance between arrows in pixels: 8 at the highest density, 16 one step below, and 8
    // more for each further step. The position must not exceed MaxDensity: one above it s would be
    // 0 and the loop below would not advance.
    const int s = (max - position + 1) * 8;
    // The start works out to x = 2 at every density, because all of s but 8 cancels the first term
    // and 8 - 6 is left. At the highest density arrows stand at 2, 10 and so on to 146, 19 in the
    // 150 pixels; one step lower there are 10.
    for (int x = (position - max) * 8 - 6 + s; x < ArrowSampleWidth; x += s) {
      // The arrow points upwards, from 5 pixels above the lower edge to the top.
      const QPoint start(x, ArrowSampleHeight - 5), end(x, 0);
      painter.drawLine(start, end);
      DrawArrowHead(painter, start, end, form_.ArrowSize, 0, ArrowHeadType::Filled, 1);
    }
  }
  ArrowDensityImage->setPixmap(density);
}

// Copies the form into the widgets and overwrites what they showed, so input not yet read is lost;
// callers run ReadControls first. Loading is true throughout, because setting sliders and spin
// boxes sends the same signals as the user does.
void TModPlot::Reload() {
  Act.Loading = true;
  setWindowTitle(ToQString(form_.Caption));
  TitleEdit->setText(ToQString(form_.TitleEdit.Text));
  const SetupList& list = form_.PlotListBox;
  PlotListBox->clear();
  // The list is rebuilt with the form's rows in the same order, so a row number means the same
  // curve on both sides. Selected may be shorter than Items; rows beyond its end are shown
  // unselected.
  for (int i = 0; i < list.Count(); ++i) {
    PlotListBox->addItem(ToQString(list.Items[static_cast<std::size_t>(i)]));
    PlotListBox->item(i)->setSelected(i < static_cast<int>(list.Selected.size()) &&
                                      list.Selected[static_cast<std::size_t>(i)]);
  }
  // NoUpdate moves the current row without touching the selection just restored; a plain
  // setCurrentRow would select that row and clear the others. A negative ItemIndex means that
  // there is no current row.
  if (list.ItemIndex >= 0)
    PlotListBox->setCurrentRow(list.ItemIndex, QItemSelectionModel::NoUpdate);
  Reordered->setVisible(form_.Reordered.Visible);
  OKBtn->setEnabled(form_.OKBtn.Enabled);
  Delete->setEnabled(form_.DeleteBtn.Enabled);
  DumpDataBtn->setEnabled(form_.DumpDataBtn.Enabled);

  ShowGroup(GroupBox3, form_.GroupBox3);
  LineBox->setCurrentIndex(form_.LineBox.Value);
  ColorBox->setCurrentIndex(form_.ColorBox.Value);
  SizeTrack->setValue(form_.SizeTrack.Value);
  SizeTrack->setEnabled(form_.SizeTrack.Enabled);
  FillSymbolBox();
  // FillSymbolBox kept the index the widget had before, so the form's value is set over it here.
  SymbolBox->setCurrentIndex(form_.SymbolBox.Value);
  ShowSymbolEdit->setText(ToQString(form_.ShowSymbolEdit.Text));
  ShowSymbolEdit->setEnabled(form_.ShowSymbolEdit.Enabled);
  SpinShowUp->setEnabled(form_.SpinShow.Enabled);
  SpinShowDown->setEnabled(form_.SpinShow.Enabled);
  ShowGroup(SmoothingBox, form_.SmoothingBox);
  ShowBox(SmoothChkBox, form_.SmoothChkBox);
  SplineBox->setCurrentIndex(form_.SplineBox.Value);
  ShowControl(SplineBox, form_.SplineBox);
  SmoothPts->setValue(form_.SmoothPts.Value);
  ShowControl(SmoothPts, form_.SmoothPts);
  ShowBox(AutoUpdate, form_.AutoUpdate);
  ShowControl(HotWirePropsB, form_.HotWirePropsB);
  ShowGroup(XAXISBox, form_.XAXISBox);
  ShowGroup(YAxisBox, form_.YAxisBox);
  ShowGroup(ErrorBarGB, form_.ErrorBarGB);
  for (auto [radio, control] : {std::pair{X1RB, &form_.X1RB}, std::pair{X2RB, &form_.X2RB},
                                std::pair{Y1RB, &form_.Y1RB}, std::pair{Y2RB, &form_.Y2RB}})
    ShowBox(radio, *control);
  ShowBox(ErrorBarsXCB, form_.ErrorBarsXCB);
  ShowBox(ErrorBarsYCB, form_.ErrorBarsYCB);

  ShowBox(BandedLegendBox, form_.BandedLegendBox);
  ShowBox(FullSpectrumCB, form_.FullSpectrumCB);
  ShowBox(GradientCB, form_.GradientCB);
  ShowControl(BandedUpdateButton, form_.BandedUpdateButton);
  ShowGroup(GradientBox, form_.GradientBox);
  DensitySB->setValue(form_.DensitySB.Value);
  LengthSB->setValue(form_.LengthSB.Value);
  ArrowHeadSB->setValue(form_.ArrowHeadSB.Value);
  ShowBox(SuperimposeCB, form_.SuperimposeCB);
  DrawSamples();

  BorderLineBox->setCurrentIndex(form_.BorderLineBox.Value);
  BorderColorBox->setCurrentIndex(form_.BorderColorBox.Value);
  WidthL->setText(ToQString(form_.WidthL.Text));
  Width->setText(ToQString(form_.Width.Text));
  WidthUnits->setText(ToQString(form_.WidthUnits.Text));
  HeightLabel->setText(ToQString(form_.HeightLabel.Text));
  Height->setText(ToQString(form_.Height.Text));
  for (auto [widget, control] : {std::pair<QWidget*, PlotDialogControl*>{HeightL, &form_.HeightL},
                                 {Height, &form_.Height},
                                 {HeightLabel, &form_.HeightLabel}})
    ShowControl(widget, *control);
  GridLineBox->setCurrentIndex(form_.GridLineBox.Value);
  GridColorBox->setCurrentIndex(form_.GridColorBox.Value);
  ShowGroup(TickBox, form_.TickBox);
  MajorTickSpin->setValue(form_.MajorTickSpin.Value);
  MinorTickSpin->setValue(form_.MinorTickSpin.Value);
  ShowBox(XChange, form_.XChange);
  ShowBox(WhiteBG, form_.WhiteBG);
  ShowGroup(AnimationGroup, form_.AnimationGroup);
  EqualGreaterCB->setCurrentIndex(form_.EqualGreaterCB.Value);
  SpinFrame->setValue(form_.SpinFrame.Value);
  // Groups shown since the last look (the gradient options) get their room.
  // (The dialog's size is fixed once shown.)
  layout()->activate();
  // The dialog grows but does not shrink: at 600 by 500 with a hint of 640 by 480 it becomes 640
  // by 500. Hiding a group therefore leaves the size as it is.
  const QSize wanted = size().expandedTo(sizeHint());
  // Once the size is fixed, resize could not go beyond it, so the fixed size itself is raised.
  // Before the first show a plain resize is enough.
  if (isVisible())
    setFixedSize(wanted);
  else
    resize(wanted);
  Act.Loading = false;
}

// The reverse of Reload. Several widgets, such as the line style, the axis radio buttons and the
// border, grid and tick settings, have no signal connected and reach the form only here. A new
// editable control has to be added in both methods, or the next Reload puts its old value back.
void TModPlot::ReadControls() {
  form_.TitleEdit.Text = FromQString(TitleEdit->text());
  SetupList& list = form_.PlotListBox;
  // Stops at the shorter of the two lists, so Selected is neither overrun nor resized.
  for (int i = 0; i < PlotListBox->count() && i < static_cast<int>(list.Selected.size()); ++i)
    list.Selected[static_cast<std::size_t>(i)] = PlotListBox->item(i)->isSelected();
  list.ItemIndex = PlotListBox->currentRow();
  // A combo box without a choice returns -1. For line, colour and symbol the form gets 0 instead,
  // which is "None" for line and symbol and colour 0 for the colour.
  form_.LineBox.Value = std::max(LineBox->currentIndex(), 0);
  form_.ColorBox.Value = std::max(ColorBox->currentIndex(), 0);
  form_.SymbolBox.Value = std::max(SymbolBox->currentIndex(), 0);
  form_.SizeTrack.Value = SizeTrack->value();
  form_.ShowSymbolEdit.Text = FromQString(ShowSymbolEdit->text());
  form_.SmoothChkBox.Checked = SmoothChkBox->isChecked();
  form_.SplineBox.Value = SplineBox->currentIndex();
  form_.SmoothPts.Value = SmoothPts->value();
  form_.AutoUpdate.Checked = AutoUpdate->isChecked();
  form_.X1RB.Checked = X1RB->isChecked();
  form_.X2RB.Checked = X2RB->isChecked();
  form_.Y1RB.Checked = Y1RB->isChecked();
  form_.Y2RB.Checked = Y2RB->isChecked();
  form_.ErrorBarsXCB.Checked = ErrorBarsXCB->isChecked();
  form_.ErrorBarsYCB.Checked = ErrorBarsYCB->isChecked();
  form_.BandedLegendBox.Checked = BandedLegendBox->isChecked();
  form_.FullSpectrumCB.Checked = FullSpectrumCB->isChecked();
  form_.GradientCB.Checked = GradientCB->isChecked();
  form_.SuperimposeCB.Checked = SuperimposeCB->isChecked();
  form_.DensitySB.Value = DensitySB->value();
  form_.LengthSB.Value = LengthSB->value();
  form_.ArrowHeadSB.Value = ArrowHeadSB->value();
  form_.BorderLineBox.Value = BorderLineBox->currentIndex();
  form_.BorderColorBox.Value = BorderColorBox->currentIndex();
  // Width and height are passed on as typed. The form judges them in its handlers and names a
  // rejected one in Refused, which FocusRefused looks up.
  form_.Width.Text = FromQString(Width->text());
  form_.Height.Text = FromQString(Height->text());
  form_.GridLineBox.Value = GridLineBox->currentIndex();
  form_.GridColorBox.Value = GridColorBox->currentIndex();
  form_.MajorTickSpin.Value = MajorTickSpin->value();
  form_.MinorTickSpin.Value = MinorTickSpin->value();
  form_.XChange.Checked = XChange->isChecked();
  form_.WhiteBG.Checked = WhiteBG->isChecked();
  form_.EqualGreaterCB.Value = EqualGreaterCB->currentIndex();
  form_.SpinFrame.Value = SpinFrame->value();
}

// Implements reordering of curves with the right button. Returning true keeps an event from the
// list, false lets the list handle it as usual.
bool TModPlot::eventFilter(QObject* watched, QEvent* event) {
  if (watched != PlotListBox->viewport()) return TDlgForm::eventFilter(watched, event);
  const auto* mouse = dynamic_cast<QMouseEvent*>(event);
  if (!mouse) return TDlgForm::eventFilter(watched, event);
  const QPoint at = mouse->position().toPoint();
  // For a move event button() is NoButton, so this tells the buttons apart at press and release;
  // during moves the form's isDrag counts.
  const bool right = mouse->button() == Qt::RightButton;
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      // The form must know the selection as it is before this press, because the list has not
      // handled the event yet.
      ReadControls();
      // The row is -1 when the press is on the empty area below the items.
      form_.PlotListBoxMouseDown(right, PlotListBox->indexAt(at).row(), at.x(), at.y());
      // The left button stays with the list, which does the selecting; its result reaches the form
      // through itemClicked. The right press is consumed, so it leaves the selection to the form.
      if (!right) return false;
      Reload();
      return true;
    case QEvent::MouseMove:
      if (form_.PlotListBoxMouseMove(at.x(), at.y())) PlotListBox->setCursor(Qt::DragMoveCursor);
      // During a drag the list does not see the moves and so cannot change the selection or scroll
      // along.
      return form_.isDrag;
    case QEvent::MouseButtonRelease: {
      if (!right) return false;
      if (form_.isDrag) {
        // The drop row: under the point, else the last row.
        const int row = PlotListBox->indexAt(at).row();
        // A drop below the last item counts as a drop on it: with 4 rows, row -1 becomes 3.
        form_.PlotListDragDrop(row < 0 ? PlotListBox->count() - 1 : row);
        PlotListBox->unsetCursor();
      }
      // Called after the drop, and also for a right click without a drag; the Reload that follows
      // shows the order and selection the form has settled on.
      form_.PlotListBoxMouseUp(true);
      Reload();
      return true;
    }
    // The second press of a double click has its own event type and takes this path, so it does
    // not start a drag.
    default: return TDlgForm::eventFilter(watched, event);
  }
}

// Finds the edit by comparing addresses: Refused points at one of the form's own controls. With no
// refusal, or one of another control, the focus stays where it is. Selecting the text lets the
// user type over the rejected value.
void TModPlot::FocusRefused() {
  QLineEdit* edit = form_.Refused == &form_.Width    ? Width
                    : form_.Refused == &form_.Height ? Height
                                                     : nullptr;
  if (!edit) return;
  edit->setFocus();
  edit->selectAll();
}

// Does not use Act, since after success the dialog closes and needs no Reload. When the form does
// not set OK, the dialog stays open, shows the form's state and puts the cursor in the refused
// field, in that order.
void TModPlot::OKBtnClick() {
  ReadControls();
  form_.OKBtnClick();
  if (form_.ModalResult == ModifyPlotForm::Result::OK) {
    accept();
    return;
  }
  Reload();
  FocusRefused();
}

// Qt sends Esc and the close button of the window here as well, so the form's cancel handler runs
// for these too and not just for the Cancel button. accept() does not pass through here.
void TModPlot::reject() {
  form_.CancelBtnClick();
  TDlgForm::reject();
}

bool ShowModifyPlotDialog(QWidget* parent) {
  // The form is declared before the dialog and so destroyed after it, which the dialog needs as it
  // works on the form to its end.
  ModifyPlotForm form;
  TModPlot dialog(form, parent);
  // exec blocks until accept or reject. The result is true after OK and also when Get Data closed
  // the dialog.
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace zol
