/*
 * Builds the plot set-up dialog and keeps its widgets in step with a PlotSetupForm, the model that
 * holds the values and makes the decisions. The constructor gives the form its questions and a
 * measuring canvas, activates it, creates the widgets, fills them through Reload and connects
 * their signals last. User actions go through Act, which is built on ReadControls (widgets to
 * model) and Reload (model to widgets). OK does the same round by itself and closes the dialog
 * only when the model's result is OK. The list samples are painted by DrawSetupListEntry into
 * icons for the combo boxes.
 */
#include "windows/plot/qt/plot_setup_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QPainter>
#include <QPixmap>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "core/message_ids.h"
#include "core/messages.h"
#include "core/qt/line_drawing.h"
#include "core/qt/palette_colors.h"
#include "platform/qt/qt_text.h"
#include "windows/plot/qt/opening_combo_box.h"
#include "windows/plot/qt/setup_controls.h"
#include "plot/qt/painter_canvas.h"

namespace zol {

namespace {

// Used for both the pixmap and the combo box icon size, so that the samples are shown without
// scaling.
constexpr int SampleWidth = 64, SampleHeight = 16;

// Numbers outside 16 to 20 give no brush, so the shape is drawn as an outline with the background
// showing through.
Qt::BrushStyle BarPattern(int symbolNo) {
  switch (symbolNo) {
    case 16: return Qt::SolidPattern;
    case 17: return Qt::DiagCrossPattern;
    case 18: return Qt::BDiagPattern;
    case 19: return Qt::FDiagPattern;
    case 20: return Qt::CrossPattern;
    default: return Qt::NoBrush;
  }
}

// Rows beyond the end of list.Selected are deselected: with five rows and two flags, rows 2 to 4
// end up unselected. Selecting rows emits signals, which Reload blocks for both lists.
void ShowListWidget(QListWidget* widget, const SetupList& list) {
  ShowListEntries(widget, list);
  for (int i = 0; i < widget->count(); ++i)
    widget->item(i)->setSelected(static_cast<std::size_t>(i) < list.Selected.size() &&
                                 list.Selected[static_cast<std::size_t>(i)]);
}

QIcon SetupSampleIcon(SetupListKind kind, int entry, const QString& text) {
  QPixmap pixmap(SampleWidth, SampleHeight);
  // A new pixmap has undefined contents, and text entries and unfilled shapes leave much of it
  // unpainted.
  pixmap.fill(Qt::white);
  QPainter painter(&pixmap);
  DrawSetupListEntry(painter, kind, entry, text, pixmap.rect(), false);
  return QIcon(pixmap);
}

void ShowSamples(QComboBox* box, const SetupList& list, SetupListKind kind) {
  ShowList(box, list);
  box->setIconSize(QSize(SampleWidth, SampleHeight));
  // The rows index list.Items directly, so ShowList must leave no more rows in the box than the
  // list has items.
  for (int i = 0; i < box->count(); ++i) {
    const QString text = ToQString(list.Items[static_cast<std::size_t>(i)]);
    // Bar fills are numbered from 16 in BarPattern, so row 0 is drawn as 16 (solid) and row 2 as
    // 18 (backward diagonal). The other lists use the row itself.
    const int entry = kind == SetupListKind::Bar ? i + 16 : i;
    box->setItemIcon(i, SetupSampleIcon(kind, entry, text));
    // The sample stands in for the text, even for the worded entries, which are painted into the
    // icon. Only line rows keep their text beside it. After this the row's wording is found in
    // list.Items, not in the box.
    if (kind != SetupListKind::Line) box->setItemText(i, QString());
  }
}

}  // namespace

void DrawSetupListEntry(QPainter& painter, SetupListKind kind, int entry, const QString& text,
                        const QRect& rect, bool selected) {
  // The automatic entry is known by its wording, not its position, so it works in lists of
  // different lengths. The item must hold exactly this message's text.
  const bool isAuto = text == ToQString(GetMessageText(MsgAuto));
  // A 64 by 16 sample leaves 56 by 12 for text, bars and swatches.
  const QRect inner = rect.adjusted(4, 2, -4, -2);
  // Entry 0 means none only in the symbol list; in the others it is an ordinary entry and goes on
  // to the switch.
  if (isAuto || (kind == SetupListKind::Symbol && entry == 0)) {
    painter.setPen(Qt::black);
    painter.drawText(inner, Qt::AlignVCenter | Qt::AlignLeft,
                     isAuto ? text : ToQString(GetMessageText(MsgNone)));
    return;
  }
  switch (kind) {
    case SetupListKind::Line:
      DrawLineStyleSample(painter, entry, rect, true, selected ? 17 : 0);
      return;
    case SetupListKind::Symbol:
      // Symbols below 16 are drawn by the plot's own symbol code. From 16 on they fall through to
      // share the fill patterns of the bars, so symbol 17 is a triangle with the diagonal cross
      // fill.
      if (entry < 16) {
        PainterCanvas canvas(painter);
        const TRect cell{rect.left(), rect.top(), rect.right(), rect.bottom()};
        DrawSymbolEntry(canvas, rect.center().x(), rect.center().y(), entry, cell);
        return;
      }
      [[fallthrough]];
    case SetupListKind::Bar: {
      painter.setPen(Qt::black);
      painter.setBrush(QBrush(Qt::black, BarPattern(entry)));
      // Both kinds arrive here, so the shape is chosen again. In a 64 by 16 sample at the origin
      // the centre is (31, 7), and the triangle runs from (25, 12) and (37, 12) up to (31, 1),
      // inside the height.
      if (kind == SetupListKind::Symbol) {
        const QPoint c = rect.center();
        painter.drawPolygon(QPolygon({QPoint(c.x() - 6, c.y() + 5), QPoint(c.x() + 6, c.y() + 5),
                                      QPoint(c.x(), c.y() - 6)}));
      } else {
        painter.drawRect(inner);
      }
      return;
    }
    case SetupListKind::Color:
      painter.setPen(Qt::black);
      painter.setBrush(entry == 0 ? QColor(Qt::black) : ColorNoToColor(entry));
      painter.drawRect(inner);
      return;
  }
}

// The caller must set the plot kind in the form beforehand, since it is read even for the base
// class and the form is activated below. The form is held by reference and must outlive the
// dialog.
TPlotSetupDlg::TPlotSetupDlg(PlotSetupForm& form, QWidget* parent)
    : TDlgForm(form.isBarPlot ? 226 : 225, parent), form_(form) {
  // Called by the model when it needs a label. The title is changed only on OK; on cancel it stays
  // as it was and the model gets false.
  form_.AskYAxisLabel = [this](std::string& title) {
    bool ok = false;
    const QString text = QInputDialog::getText(this, ToQString(GetMessageText(MsgEnterYAxisLabel)),
                                               QString(), QLineEdit::Normal, ToQString(title), &ok);
    if (ok) title = FromQString(text);
    return ok;
  };
  form_.AskSkip = [this](SkipStrLabelForm& skip) {
    bool ok = false;
    const int value = QInputDialog::getInt(this, QStringLiteral("String Label Setup"),
                                           ToQString(skip.Label1 + "\n" + skip.Label3),
                                           skip.SkipEdit, 0, 10000, 1, &ok);
    if (ok) skip.SkipEdit = value;
    return ok;
  };
  // Nothing is shown from this one-pixel pixmap; it only gives the canvas a live painter for
  // measuring text. The members are declared pixmap, painter, canvas, so they are destroyed in
  // reverse and the painter ends before its pixmap goes.
  measurePixmap_ = std::make_unique<QPixmap>(1, 1);
  measurePainter_ = std::make_unique<QPainter>(measurePixmap_.get());
  measureCanvas_ = std::make_unique<PainterCanvas>(*measurePainter_);
  form_.MeasureCanvas = measureCanvas_.get();
  // Activation comes before the form's texts are read. The group titles and the symbol label are
  // read once below and no member keeps their widgets, so a later change to them in the model does
  // not reach the screen.
  form_.FormActivate();
  HelpContext = form_.HelpTopic;

  TitleEdit = new QLineEdit(this);
  TitleEdit->setMaxLength(80);
  DescriptionEdit = new QLineEdit(this);
  DescriptionEdit->setMaxLength(255);
  doPrintCB = new QCheckBox(QStringLiteral("Print Description with plot"), this);
  WhichTableBox = new QComboBox(this);
  TableIDBox = new QComboBox(this);
  SpinFirst = new QSpinBox(this);
  SpinLast = new QSpinBox(this);
  // The ranges must be set before the first Reload: a spin box starts with 0 to 99 and would turn
  // run 150 into 99.
  SpinFirst->setRange(-99999, 99999);
  SpinLast->setRange(-99999, 99999);
  ListBoxX = new QListWidget(this);
  ListBoxY = new QListWidget(this);
  // Each click toggles one row and leaves the others, so several Y variables can be chosen. The X
  // list keeps the default single selection.
  ListBoxY->setSelectionMode(QAbstractItemView::MultiSelection);

  auto* xGroup = new QGroupBox(ToQString(form_.GroupBox1), this);
  auto* yGroup = new QGroupBox(ToQString(form_.GroupBox2), this);
  MinXV = new QLineEdit(xGroup);
  MaxXV = new QLineEdit(xGroup);
  IntervalVX = new QLineEdit(xGroup);
  IntervalXLabel = new QLabel(xGroup);
  SpinSegments = new QSpinBox(xGroup);
  SpinSegments->setRange(2, 36);
  SpinSegments->setSingleStep(2);
  // Created without text because Reload takes it from the model. Radio buttons exclude each other
  // within one parent, so the X pair and the Y pair stay independent.
  LinearX = new QRadioButton(xGroup);
  LogX = new QRadioButton(xGroup);
  GridX = new QCheckBox(QStringLiteral("Grid lines"), xGroup);
  XStylebox = new QPushButton(xGroup);
  XDigitBox = new QPushButton(xGroup);
  XScaleBox = new QComboBox(xGroup);
  MinYV = new QLineEdit(yGroup);
  MaxYV = new QLineEdit(yGroup);
  IntervalVY = new QLineEdit(yGroup);
  LinearY = new QRadioButton(QStringLiteral("Linear"), yGroup);
  LogY = new QRadioButton(QStringLiteral("Log"), yGroup);
  GridY = new QCheckBox(QStringLiteral("Grid lines"), yGroup);
  YStyleBox = new QPushButton(yGroup);
  YDigitBox = new QPushButton(yGroup);
  YScaleBox = new QComboBox(yGroup);
  for (QPushButton* b : {XStylebox, XDigitBox, YStyleBox, YDigitBox}) b->setMaximumWidth(28);
  // Both axis groups share this layout; the Y group passes null for segments, as it has no such
  // control.
  const auto axisLayout = [](QGroupBox* group, QLineEdit* min, QLineEdit* max,
                             QWidget* intervalLabel, QWidget* interval, QWidget* segments,
                             QRadioButton* linear, QRadioButton* log, QCheckBox* grid,
                             QPushButton* style, QPushButton* digits, QComboBox* scale) {
    auto* g = new QGridLayout(group);
    LayOutAxisRows(g, 0, min, max, intervalLabel, interval, linear, log, grid);
    if (segments) g->addWidget(segments, 2, 1);
    auto* format = new QHBoxLayout;
    format->addWidget(style);
    format->addWidget(digits);
    format->addWidget(scale);
    g->addLayout(format, 3, 0, 1, 3);
  };
  axisLayout(xGroup, MinXV, MaxXV, IntervalXLabel, IntervalVX, SpinSegments, LinearX, LogX, GridX,
             XStylebox, XDigitBox, XScaleBox);
  axisLayout(yGroup, MinYV, MaxYV, new QLabel(QStringLiteral("Interval"), yGroup), IntervalVY,
             nullptr, LinearY, LogY, GridY, YStyleBox, YDigitBox, YScaleBox);

  AxisLabelsBoxX = new QGroupBox(QStringLiteral("Axis Labels"), this);
  SFontBoxX = new QComboBox(AxisLabelsBoxX);
  StyleBoxX = new QComboBox(AxisLabelsBoxX);
  SizeVX = new QSpinBox(AxisLabelsBoxX);
  SizeVX->setRange(6, 24);
  OrientationBoxX = new QComboBox(AxisLabelsBoxX);
  auto* labels = new QHBoxLayout(AxisLabelsBoxX);
  for (QWidget* w : std::initializer_list<QWidget*>{SFontBoxX, StyleBoxX, SizeVX, OrientationBoxX})
    labels->addWidget(w);

  LineBox = new QComboBox(this);
  auto* symbols = new OpeningComboBox(this);
  // The hook belongs to OpeningComboBox, so it is set through the local pointer before the box is
  // stored as a plain QComboBox.
  symbols->Opening = [this] { Act([this] { form_.SymbolBoxDropDown(); }); };
  SymbolBox = symbols;
  BarBox = new QComboBox(this);
  ColorBox = new QComboBox(this);
  SmoothingBox = new QCheckBox(QStringLiteral("Spline fit"), this);
  AutoUpdate = new QCheckBox(QStringLiteral("Automatic update"), this);
  LegendBox = new QCheckBox(QStringLiteral("Add legend item"), this);
  ErrorBarsCB = new QCheckBox(QStringLiteral("Show error bars"), this);
  LabelPointCB = new QCheckBox(QStringLiteral("Show array indices"), this);
  OKBtn = new QPushButton(QStringLiteral("OK"), this);
  CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
  OKBtn->setDefault(true);

  auto* top = new QGridLayout;
  top->addWidget(new QLabel(QStringLiteral("Tab Name:"), this), 0, 0);
  top->addWidget(TitleEdit, 0, 1);
  top->addWidget(WhichTableBox, 0, 2);
  top->addWidget(TableIDBox, 0, 3);
  top->addWidget(new QLabel(QStringLiteral("Description"), this), 1, 0);
  top->addWidget(DescriptionEdit, 1, 1, 1, 3);
  top->addWidget(doPrintCB, 2, 1);
  auto* runs = new QHBoxLayout;
  runs->addWidget(new QLabel(QStringLiteral("First Run"), this));
  runs->addWidget(SpinFirst);
  runs->addWidget(new QLabel(QStringLiteral("Last Run"), this));
  runs->addWidget(SpinLast);
  top->addLayout(runs, 2, 2, 1, 2);
  auto* xColumn = new QVBoxLayout;
  xColumn->addWidget(new QLabel(QStringLiteral("X-Axis"), this));
  xColumn->addWidget(ListBoxX);
  xColumn->addWidget(xGroup);
  xColumn->addWidget(AxisLabelsBoxX);
  auto* yColumn = new QVBoxLayout;
  yColumn->addWidget(new QLabel(QStringLiteral("Y-Axis"), this));
  yColumn->addWidget(ListBoxY);
  yColumn->addWidget(yGroup);
  auto* columns = new QHBoxLayout;
  columns->addLayout(xColumn);
  columns->addLayout(yColumn);
  auto* style = new QGridLayout;
  style->addWidget(new QLabel(QStringLiteral("Line"), this), 0, 0);
  style->addWidget(LineBox, 0, 1);
  style->addWidget(new QLabel(ToQString(form_.SymbolBarL), this), 1, 0);
  style->addWidget(SymbolBox, 1, 1);
  // Shares the grid cell of SymbolBox; the two would overlap if both were visible.
  style->addWidget(BarBox, 1, 1);
  style->addWidget(new QLabel(QStringLiteral("Color"), this), 2, 0);
  style->addWidget(ColorBox, 2, 1);
  style->addWidget(SmoothingBox, 0, 2);
  style->addWidget(AutoUpdate, 1, 2);
  style->addWidget(LegendBox, 2, 2);
  style->addWidget(ErrorBarsCB, 0, 3);
  style->addWidget(LabelPointCB, 1, 3);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(OKBtn);
  buttons->addWidget(CancelBtn);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(columns);
  layout->addLayout(style);
  layout->addLayout(buttons);
  setWindowTitle(ToQString(form_.Caption));
  // Filled before the connections below are made, so this first load cannot set off those
  // handlers.
  Reload();

  ConnectSharedControls(this, form_, [this](auto change) { Act(change); });
  connect(ListBoxY, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    // The row is taken before Act runs, because a reload may rebuild the list and leave the item
    // pointer dangling.
    const int row = ListBoxY->row(item);
    Act([this, row] { form_.ClickY(row); });
  });
  // The activated signal comes only from the user's choice, not from setCurrentIndex, so a reload
  // does not call the handler again. It also comes when the same entry is picked once more.
  connect(XScaleBox, qOverload<int>(&QComboBox::activated), this,
          [this] { Act([this] { form_.XScaleBoxChange(); }); });
  connect(YScaleBox, qOverload<int>(&QComboBox::activated), this,
          [this] { Act([this] { form_.YScaleBoxChange(); }); });
  connect(SymbolBox, qOverload<int>(&QComboBox::activated), this,
          [this] { Act([this] { form_.SymbolBoxChange(); }); });
  connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
  connect(CancelBtn, &QPushButton::clicked, this, [this] { reject(); });
  TitleEdit->setFocus();
}

// The callbacks capture this dialog and the canvas is owned by it, so the form must let go of them
// before the members are destroyed.
TPlotSetupDlg::~TPlotSetupDlg() {
  form_.MeasureCanvas = nullptr;
  form_.AskYAxisLabel = nullptr;
  form_.AskSkip = nullptr;
}

void TPlotSetupDlg::Reload() {
  // Setting values from code also emits signals, from spin boxes for example, so the flag stays up
  // for the whole refill. An early return added below would have to lower it first. The blockers
  // silence the two lists until the method returns.
  Act.Loading = true;
  const PlotSetupForm& f = form_;
  const QSignalBlocker blockX(ListBoxX), blockY(ListBoxY);
  ShowSharedControls(*this, f);
  ShowListWidget(ListBoxX, f.ListBoxX);
  ShowListWidget(ListBoxY, f.ListBoxY);
  ShowEdit(MinXV, f.MinXV);
  ShowEdit(MaxXV, f.MaxXV);
  // "2p" in the Symbol font reads 2 pi.
  if (f.MaxXV.Text == "2p") MaxXV->setText(QString::fromUtf8("2\u03C0"));
  ShowEdit(IntervalVX, f.IntervalVX);
  IntervalXLabel->setText(ToQString(f.IntervalXLabel.Text));
  // One label serves both the interval field and the segment count, so it shows when either does.
  IntervalXLabel->setVisible(f.IntervalVX.Visible || f.SpinSegments.Visible);
  ShowControl(SpinSegments, f.SpinSegments);
  SpinSegments->setValue(f.SpinSegments.Value);
  ShowEdit(MinYV, f.MinYV);
  ShowEdit(MaxYV, f.MaxYV);
  ShowEdit(IntervalVY, f.IntervalVY);
  for (auto [button, control] : {std::pair{LinearX, &f.LinearX}, std::pair{LogX, &f.LogX},
                                 std::pair{LinearY, &f.LinearY}, std::pair{LogY, &f.LogY}}) {
    ShowBox(button, *control);
    // An empty model text leaves the button as it is, which keeps the "Linear" and "Log" given to
    // the Y pair in the constructor.
    if (!control->Text.empty()) button->setText(ToQString(control->Text));
  }
  ShowList(XScaleBox, f.XScaleBox);
  ShowList(YScaleBox, f.YScaleBox);
  ShowControl(AxisLabelsBoxX, f.AxisLabelsBoxX);
  ShowList(SFontBoxX, f.SFontBoxX);
  ShowList(StyleBoxX, f.StyleBoxX);
  ShowList(OrientationBoxX, f.OrientationBoxX);
  SizeVX->setValue(f.SizeVX.Value);
  ShowSamples(LineBox, f.LineBox, SetupListKind::Line);
  ShowSamples(SymbolBox, f.SymbolBox, SetupListKind::Symbol);
  ShowSamples(BarBox, f.BarBox, SetupListKind::Bar);
  ShowSamples(ColorBox, f.ColorBox, SetupListKind::Color);
  ShowBox(SmoothingBox, f.SmoothingBox);
  ShowBox(AutoUpdate, f.AutoUpdate);
  ShowBox(LegendBox, f.LegendBox);
  ShowBox(ErrorBarsCB, f.ErrorBarsCB);
  ShowBox(LabelPointCB, f.LabelPointCB);
  OKBtn->setEnabled(f.OKBtn.Enabled);
  Act.Loading = false;
}

// The reverse of Reload. It must run before a model handler, or the handler works on old values
// and the following Reload overwrites what the user typed.
void TPlotSetupDlg::ReadControls() {
  PlotSetupForm& f = form_;
  ReadSharedControls(*this, f);
  // With no current row the index is -1, and the model keeps its earlier choice.
  if (ListBoxX->currentRow() >= 0) f.ListBoxX.Choose(ListBoxX->currentRow());
  f.MinXV.Text = FromQString(MinXV->text());
  // The pi text is only how the model's "2p" is displayed. While it stands in the field the model
  // keeps "2p", which Reload compares against; typing 6 instead stores "6".
  if (MaxXV->text() != QString::fromUtf8("2\u03C0")) f.MaxXV.Text = FromQString(MaxXV->text());
  f.IntervalVX.Text = FromQString(IntervalVX->text());
  f.SpinSegments.Value = SpinSegments->value();
  f.MinYV.Text = FromQString(MinYV->text());
  f.MaxYV.Text = FromQString(MaxYV->text());
  f.IntervalVY.Text = FromQString(IntervalVY->text());
  // A box with no current entry gives -1, which is stored as it is.
  f.XScaleBox.ItemIndex = XScaleBox->currentIndex();
  f.YScaleBox.ItemIndex = YScaleBox->currentIndex();
  f.SFontBoxX.ItemIndex = SFontBoxX->currentIndex();
  f.StyleBoxX.ItemIndex = StyleBoxX->currentIndex();
  f.OrientationBoxX.ItemIndex = OrientationBoxX->currentIndex();
  f.SizeVX.Value = SizeVX->value();
  f.LineBox.ItemIndex = LineBox->currentIndex();
  f.SymbolBox.ItemIndex = SymbolBox->currentIndex();
  f.BarBox.ItemIndex = BarBox->currentIndex();
  f.ColorBox.ItemIndex = ColorBox->currentIndex();
  f.SmoothingBox.Checked = SmoothingBox->isChecked();
  f.AutoUpdate.Checked = AutoUpdate->isChecked();
  f.LegendBox.Checked = LegendBox->isChecked();
  f.ErrorBarsCB.Checked = ErrorBarsCB->isChecked();
  f.LabelPointCB.Checked = LabelPointCB->isChecked();
}

// Controls are matched by address, so the pointer must be to a member of this same form. Null or a
// control outside the table gives null. A further field that should receive the focus after a
// refusal needs an entry here.
QWidget* TPlotSetupDlg::WidgetOf(const void* control) {
  const PlotSetupForm& f = form_;
  const std::pair<const void*, QWidget*> widgets[] = {
      {&f.SpinFirst, SpinFirst}, {&f.SpinLast, SpinLast},     {&f.MinXV, MinXV},
      {&f.MaxXV, MaxXV},         {&f.IntervalVX, IntervalVX}, {&f.MinYV, MinYV},
      {&f.MaxYV, MaxYV},         {&f.IntervalVY, IntervalVY}, {&f.TitleEdit, TitleEdit}};
  for (auto [c, w] : widgets)
    if (c == control) return w;
  return nullptr;
}

void TPlotSetupDlg::OKBtnClick() {
  ReadControls();
  form_.OKBtnClick();
  // Any other result means the model did not accept the input. The dialog then stays open, shows
  // the model's current values and passes the widget of the control named in Focused to
  // FocusRefused, after the reload so that the refill cannot disturb it.
  if (form_.ModalResult == PlotSetupForm::Result::OK) {
    accept();
    return;
  }
  Reload();
  FocusRefused(WidgetOf(form_.Focused));
}

// QDialog also calls this for the Escape key, so the model hears of the cancel however it comes,
// before the dialog closes.
void TPlotSetupDlg::reject() {
  form_.CancelBtnClick();
  TDlgForm::reject();
}

bool ShowPlotSetup(bool barPlot, bool polarPlot, bool overlay, QWidget* parent) {
  // Declared before the dialog, so it is destroyed after it and is still there when the dialog's
  // destructor clears the callbacks. The three flags are set in between because the constructor
  // already uses the form.
  PlotSetupForm form;
  form.isBarPlot = barPlot;
  form.isPolarPlot = polarPlot;
  form.IsOverlay = overlay;
  TPlotSetupDlg dialog(form, parent);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace zol
