/*
 * Puts a ContourSetupForm on screen and keeps widgets and form in step. The form holds the state
 * and takes the decisions: Reload copies it into the widgets, ReadControls copies the widgets
 * back, and Act, built from these two, carries the clicks to the form's handlers. The constructor
 * activates the form, builds the widgets, fills them and connects the signals last. OK runs the
 * whole build inside OKBtnClick, and the form's ProcessEvents callback moves the progress bar and
 * lets an Abort click in meanwhile. The form is held by reference and must outlive the dialog.
 */
#include "windows/plot/qt/xyz_plot_setup_dialog.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "core/qt/line_drawing.h"
#include "core/qt/palette_colors.h"
#include "platform/qt/qt_text.h"
#include "windows/plot/qt/setup_controls.h"
#include "plot/qt/painter_canvas.h"

namespace zol {

namespace {

// Pixel size of the pictures in the colour and symbol lists; the pixmaps and the icon size of the
// boxes share it, so the pictures show unscaled.
constexpr int SwatchWidth = 48, SwatchHeight = 22;

// Fills a list from the form and selects its one chosen row. Without a choice the current row
// becomes -1, which ReadControls recognises and then leaves the form's choice alone.
void ShowSingleChoiceList(QListWidget* widget, const SetupList& list) {
  ShowListEntries(widget, list);
  widget->setCurrentRow(list.ItemIndex);
  if (list.ItemIndex < 0) widget->clearSelection();
}

QLineEdit* NewEdit(QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  edit->setMaximumWidth(90);
  return edit;
}

// Colour 0 is painted black here directly; the other numbers go through ColorNoToColor.
QIcon SwatchIcon(int colorNo) {
  QPixmap pixmap(SwatchWidth, SwatchHeight);
  pixmap.fill(Qt::white);
  QPainter painter(&pixmap);
  painter.setPen(Qt::white);
  painter.setBrush(colorNo == 0 ? QColor(Qt::black) : ColorNoToColor(colorNo));
  // QPainter outlines a rectangle one pixel beyond its width and height. The 48 by 22 pixmap is
  // adjusted to 45 by 19 at (1, 1), so the outline runs over x 1 to 46 and y 1 to 20 and leaves a
  // one-pixel margin on each side.
  painter.drawRect(pixmap.rect().adjusted(1, 1, -2, -2));
  return QIcon(pixmap);
}

}  // namespace

TContourSetupDlg::TContourSetupDlg(ContourSetupForm& form, QWidget* parent)
    : TDlgForm(227, parent), form_(form) {
  // The gridding reports here: it stores the percentage in ProgressPanel.Value and then calls
  // this. Only the bar is refreshed, and processEvents delivers a waiting Abort, Cancel or Esc
  // while OKBtnClick is still on the stack.
  form_.ProcessEvents = [this] {
    ProgressBar1->setValue(form_.ProgressPanel.Value);
    QApplication::processEvents();
  };
  // Runs before the widgets are made; the Reload further down shows what it left in the form.
  form_.FormActivate();

  TitleEdit = new QLineEdit(this);
  TitleEdit->setMaxLength(80);
  DescriptionEdit = new QLineEdit(this);
  DescriptionEdit->setMaxLength(255);
  doPrintCB = new QCheckBox(QStringLiteral("Print Description with plot"), this);

  auto* tableGroup = new QGroupBox(QStringLiteral("Table"), this);
  WhichTableBox = new QComboBox(tableGroup);
  TableIDBox = new QComboBox(tableGroup);
  auto* tableLayout = new QVBoxLayout(tableGroup);
  tableLayout->addWidget(WhichTableBox);
  tableLayout->addWidget(TableIDBox);
  GroupRowBox = new QGroupBox(QStringLiteral("Rows"), this);
  SpinFirst = new QSpinBox(GroupRowBox);
  SpinLast = new QSpinBox(GroupRowBox);
  // Rows below 1 can be entered because an Arrays table counts its rows from MinArrayNumber.
  // ReadRows compares the numbers with the table when OK is pressed.
  SpinFirst->setRange(-99999, 99999);
  SpinLast->setRange(-99999, 99999);
  auto* rowLayout = new QHBoxLayout(GroupRowBox);
  rowLayout->addWidget(SpinFirst);
  rowLayout->addWidget(new QLabel(QStringLiteral("to"), GroupRowBox));
  rowLayout->addWidget(SpinLast);
  GroupTypeBox = new QGroupBox(QStringLiteral("Type"), this);
  ColumnsRB = new QRadioButton(QStringLiteral("3-column data"), GroupTypeBox);
  TableRB = new QRadioButton(QStringLiteral("2-D table data"), GroupTypeBox);
  auto* typeLayout = new QVBoxLayout(GroupTypeBox);
  typeLayout->addWidget(ColumnsRB);
  typeLayout->addWidget(TableRB);

  // One axis box: its column list, limits, scale kind, grid and format.
  const auto axisBox = [this](const QString& title, QListWidget*& list, QLineEdit*& min,
                              QLineEdit*& max, QLineEdit*& interval, QRadioButton** linear,
                              QRadioButton** log, QCheckBox** grid, QPushButton** style,
                              QPushButton** digits, QGroupBox** box2D, QLineEdit** first2D,
                              QLineEdit** last2D, const QString& title2D) {
    // linear stands for the whole scale part and box2D for the whole range part. When linear is
    // null, log, grid, style and digits are not touched, and when box2D is null, first2D and
    // last2D are not, so each group is passed either complete or as nulls.
    auto* group = new QGroupBox(title, this);
    auto* g = new QGridLayout(group);
    list = new QListWidget(group);
    list->setMinimumHeight(90);
    g->addWidget(list, 0, 0, 1, 3);
    min = NewEdit(group);
    max = NewEdit(group);
    interval = NewEdit(group);
    auto* intervalCaption = new QLabel(QStringLiteral("Interval"), group);
    // The Z box takes this branch: it has limits and an interval, but no scale kind, grid lines or
    // number format.
    if (!linear) {
      LayOutAxisRows(g, 1, min, max, intervalCaption, interval, nullptr, nullptr, nullptr);
    } else {
      *linear = new QRadioButton(QStringLiteral("Linear"), group);
      *log = new QRadioButton(QStringLiteral("Log"), group);
      *grid = new QCheckBox(QStringLiteral("Grid lines"), group);
      LayOutAxisRows(g, 1, min, max, intervalCaption, interval, *linear, *log, *grid);
      *style = new QPushButton(group);
      *digits = new QPushButton(group);
      auto* format = new QHBoxLayout;
      format->addWidget(new QLabel(QStringLiteral("Format"), group));
      for (QPushButton* b : {*style, *digits}) {
        b->setMaximumWidth(28);
        format->addWidget(b);
      }
      g->addLayout(format, 4, 1, 1, 2);
    }
    if (box2D) {
      *box2D = new QGroupBox(title2D, group);
      *first2D = NewEdit(*box2D);
      *last2D = NewEdit(*box2D);
      auto* h = new QHBoxLayout(*box2D);
      h->addWidget(*first2D);
      h->addWidget(new QLabel(QStringLiteral("to"), *box2D));
      h->addWidget(*last2D);
      g->addWidget(*box2D, 5, 0, 1, 3);
    }
    return group;
  };
  QGroupBox* xGroup = axisBox(QStringLiteral("X-Axis"), ListBoxX, MinXV, MaxXV, IntervalVX,
                              &LinearX, &LogX, &GridX, &XStylebox, &XDigitBox, &ColBox2D,
                              &FirstCol2D, &LastCol2D, QStringLiteral("Columns"));
  QGroupBox* yGroup =
      axisBox(QStringLiteral("Y-Axis"), ListBoxY, MinYV, MaxYV, IntervalVY, &LinearY, &LogY, &GridY,
              &YStyleBox, &YDigitBox, &RowBox2D, &FirstRow2D, &LastRow2D, QStringLiteral("Rows"));
  // The title stays empty here because Reload sets it from the form.
  GroupBox3 = axisBox(QString(), ListBoxZ, MinZV, MaxZV, IntervalVZ, nullptr, nullptr, nullptr,
                      nullptr, nullptr, nullptr, nullptr, nullptr, QString());

  GroupBox6 = new QGroupBox(this);
  LinesB = new QRadioButton(QStringLiteral("Isometric Lines"), GroupBox6);
  BandsB = new QRadioButton(QStringLiteral("Color Bands"), GroupBox6);
  GradientRB = new QRadioButton(QStringLiteral("Gradient Plot"), GroupBox6);
  Plot3DPtsRB = new QRadioButton(QStringLiteral("3-D Points"), GroupBox6);
  LegendBox = new QCheckBox(GroupBox6);
  auto* kindLayout = new QVBoxLayout(GroupBox6);
  // The list type is spelled out because radio buttons and a check box have different pointer
  // types, from which a plain braced list cannot deduce one.
  for (QWidget* w :
       std::initializer_list<QWidget*>{LinesB, BandsB, GradientRB, Plot3DPtsRB, LegendBox})
    kindLayout->addWidget(w);

  ResolutionBox = new QGroupBox(this);
  MethodBox = new QComboBox(ResolutionBox);
  // Wide enough for the longest method's name.
  MethodBox->setMinimumWidth(
      MethodBox->fontMetrics().horizontalAdvance(QStringLiteral("Bi-quadratic polynomial")) + 40);
  ResolutionInd = new QSlider(Qt::Horizontal, ResolutionBox);
  // The slider holds a step, not a grid size; on OK ContourGridIntervals turns it into the number
  // of grid intervals.
  ResolutionInd->setRange(0, ContourResolutionMax);
  SmoothIndic = new QSlider(Qt::Horizontal, ResolutionBox);
  // The form divides this by 50 for the radial basis method, so the positions 0 to 5 mean a
  // smoothing of 0 to 0.1 in steps of 0.02.
  SmoothIndic->setRange(0, 5);
  SmoothIndic->setTickPosition(QSlider::TicksBelow);
  auto* resolutionLayout = new QGridLayout(ResolutionBox);
  resolutionLayout->addWidget(MethodBox, 0, 0, 1, 2);
  resolutionLayout->addWidget(new QLabel(QStringLiteral("Resolution"), ResolutionBox), 1, 0);
  resolutionLayout->addWidget(ResolutionInd, 1, 1);
  resolutionLayout->addWidget(new QLabel(QStringLiteral("Smoothing"), ResolutionBox), 2, 0);
  resolutionLayout->addWidget(SmoothIndic, 2, 1);

  PointsBox = new QGroupBox(this);
  ColorBox = new QComboBox(PointsBox);
  LineBox = new QComboBox(PointsBox);
  SymbolBox = new QComboBox(PointsBox);
  SizeTrack = new QSlider(Qt::Horizontal, PointsBox);
  SizeTrack->setRange(4, 18);
  for (QComboBox* box : {ColorBox, SymbolBox}) box->setIconSize(QSize(SwatchWidth, SwatchHeight));
  auto* pointsLayout = new QGridLayout(PointsBox);
  pointsLayout->addWidget(ColorBox, 0, 0);
  pointsLayout->addWidget(LineBox, 0, 1);
  pointsLayout->addWidget(SymbolBox, 1, 0);
  pointsLayout->addWidget(SizeTrack, 1, 1);

  ProgressPanel = new QGroupBox(this);
  ProgressBar1 = new QProgressBar(ProgressPanel);
  ProgressBar1->setRange(0, 100);
  AbortBtn = new QPushButton(QStringLiteral("Abort"), ProgressPanel);
  auto* progressLayout = new QHBoxLayout(ProgressPanel);
  progressLayout->addWidget(
      new QLabel(QStringLiteral("Calculations in progress...."), ProgressPanel));
  progressLayout->addWidget(ProgressBar1);
  progressLayout->addWidget(new QLabel(QStringLiteral("% Completed"), ProgressPanel));
  progressLayout->addWidget(AbortBtn);

  OKBtn = new QPushButton(QStringLiteral("OK"), this);
  CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
  OKBtn->setDefault(true);

  auto* top = new QGridLayout;
  top->addWidget(new QLabel(QStringLiteral("Tab Name: "), this), 0, 0);
  top->addWidget(TitleEdit, 0, 1);
  top->addWidget(new QLabel(QStringLiteral("Description:"), this), 1, 0);
  top->addWidget(DescriptionEdit, 1, 1);
  top->addWidget(doPrintCB, 2, 1);
  top->addWidget(tableGroup, 0, 2, 3, 1);
  top->addWidget(GroupRowBox, 0, 3, 2, 1);
  top->addWidget(GroupTypeBox, 0, 4, 3, 1);
  auto* axes = new QHBoxLayout;
  axes->addWidget(xGroup);
  axes->addWidget(yGroup);
  axes->addWidget(GroupBox3);
  auto* kinds = new QVBoxLayout;
  kinds->addWidget(GroupBox6);
  kinds->addWidget(ResolutionBox);
  kinds->addWidget(PointsBox);
  kinds->addStretch();
  axes->addLayout(kinds);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(ProgressPanel);
  buttons->addStretch();
  buttons->addWidget(OKBtn);
  buttons->addWidget(CancelBtn);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(axes);
  layout->addLayout(buttons);
  // Has to follow the making of all widgets and precede the loop below, which counts the colour
  // entries listed here. None of the connections below exists yet, so filling the widgets starts
  // none of their handlers.
  Reload();
  // The colour list keeps its sixteen entries, so their swatches are drawn once.
  for (int i = 0; i < ColorBox->count(); ++i) ColorBox->setItemIcon(i, SwatchIcon(i));

  ConnectSharedControls(this, form_, [this](auto change) { Act(change); });
  // The signals itemClicked, clicked and activated come from the user's actions and not from
  // setCurrentRow, setChecked or setCurrentIndex, so Reload can set these widgets without starting
  // the handlers again.
  connect(ListBoxY, &QListWidget::itemClicked, this,
          [this] { Act([this] { form_.ListBoxYClick(); }); });
  connect(ListBoxZ, &QListWidget::itemClicked, this,
          [this] { Act([this] { form_.ListBoxZClick(); }); });
  connect(ColumnsRB, &QRadioButton::clicked, this,
          [this] { Act([this] { form_.ColumnsRBClick(); }); });
  connect(TableRB, &QRadioButton::clicked, this, [this] { Act([this] { form_.TableRBClick(); }); });
  connect(LinesB, &QRadioButton::clicked, this, [this] { Act([this] { form_.LinesBClick(); }); });
  connect(BandsB, &QRadioButton::clicked, this, [this] { Act([this] { form_.BandsBClick(); }); });
  connect(GradientRB, &QRadioButton::clicked, this,
          [this] { Act([this] { form_.GradientRBClick(); }); });
  connect(MethodBox, qOverload<int>(&QComboBox::activated), this,
          [this] { Act([this] { form_.MethodBoxChange(); }); });
  // The form has no handler for a new colour or size. The empty step goes through Act for the sake
  // of ReadControls and Reload, which draws the symbol entries anew.
  connect(ColorBox, qOverload<int>(&QComboBox::activated), this, [this] { Act([] {}); });
  connect(SizeTrack, &QSlider::valueChanged, this, [this] { Act([] {}); });
  // The axis is 1 for X, 2 for Y and 3 for Z; the last number is 0 for the minimum, 1 for the
  // maximum and 2 for the interval. MacroLine walks LimitTyped with the same numbering, so both
  // must change together.
  ConnectEdit(MinXV, 1, 0);
  ConnectEdit(MaxXV, 1, 1);
  ConnectEdit(IntervalVX, 1, 2);
  ConnectEdit(MinYV, 2, 0);
  ConnectEdit(MaxYV, 2, 1);
  ConnectEdit(IntervalVY, 2, 2);
  ConnectEdit(MinZV, 3, 0);
  ConnectEdit(MaxZV, 3, 1);
  ConnectEdit(IntervalVZ, 3, 2);
  // The panel disappears at once, but the build ends only when the gridding next asks its progress
  // object whether it was aborted, or at the check after it.
  connect(AbortBtn, &QPushButton::clicked, this, [this] {
    form_.AbortBtnClick();
    ProgressPanel->setVisible(false);
  });
  connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
  // Goes through reject, as Esc does, so that both stop a running build instead of closing the
  // dialog under it.
  connect(CancelBtn, &QPushButton::clicked, this, [this] { reject(); });
  TitleEdit->setFocus();
}

// The callback captures this dialog, while a form prepared by the caller lives on. Without the
// reset a later build on that form would call into a destroyed dialog; the progress class tests
// for an empty callback.
TContourSetupDlg::~TContourSetupDlg() { form_.ProcessEvents = nullptr; }

void TContourSetupDlg::reject() {
  // Cancel or Esc while the plot is built stops it, as Abort does; the
  // dialog stays open.
  if (building_) {
    form_.AbortBtnClick();
    ProgressPanel->setVisible(false);
    return;
  }
  // With no build running the form hears of the cancel first, and then the base class closes the
  // dialog.
  form_.CancelBtnClick();
  TDlgForm::reject();
}

void TContourSetupDlg::ConnectEdit(QLineEdit* edit, int axis, int which) {
  // Only typing signals textEdited; the text itself reaches the model with
  // ReadControls, before any action.
  connect(edit, &QLineEdit::textEdited, this,
          [this, axis, which] { form_.EditChanged(axis, which); });
}

// The symbol entries in the chosen colour and size, on white.
void TContourSetupDlg::ShowSymbols() {
  for (int i = 0; i < SymbolBox->count(); ++i) {
    QPixmap pixmap(SwatchWidth, SwatchHeight);
    pixmap.fill(Qt::white);
    // Entry 0 stays a white field. The form draws the others centred at (24, 11), and the painter
    // ends with this block, so the drawing is complete before the pixmap becomes an icon.
    if (i > 0) {
      QPainter painter(&pixmap);
      PainterCanvas canvas(painter);
      const TRect cell{0, 0, SwatchWidth, SwatchHeight};
      form_.DrawSymbolEntry(canvas, i, SwatchWidth / 2, SwatchHeight / 2, cell);
    }
    SymbolBox->setItemIcon(i, QIcon(pixmap));
  }
}

// Copies the complete form into the widgets, whatever changed, so a handler in the form may alter
// any control without telling the dialog which one.
void TContourSetupDlg::Reload() {
  Act.Loading = true;
  const ContourSetupForm& f = form_;
  // These setters would signal a change. The size slider matters most: its valueChanged leads
  // through Act back to Reload. The blockers lift themselves when the function returns.
  const QSignalBlocker blockX(ListBoxX), blockY(ListBoxY), blockZ(ListBoxZ), blockSize(SizeTrack);
  setWindowTitle(ToQString(f.Caption));
  ShowSharedControls(*this, f);
  ShowControl(GroupRowBox, f.GroupRowBox);
  ShowControl(GroupTypeBox, f.GroupTypeBox);
  ColumnsRB->setChecked(f.ColumnsRB.Checked);
  TableRB->setChecked(f.TableRB.Checked);
  ShowSingleChoiceList(ListBoxX, f.ListBoxX);
  ShowSingleChoiceList(ListBoxY, f.ListBoxY);
  ShowSingleChoiceList(ListBoxZ, f.ListBoxZ);
  for (auto [edit, control] : Edits()) ShowEdit(edit, *control);
  ShowControl(ColBox2D, f.ColBox2D);
  ShowControl(RowBox2D, f.RowBox2D);
  for (auto [button, control] : {std::pair{LinearX, &f.LinearX}, std::pair{LogX, &f.LogX},
                                 std::pair{LinearY, &f.LinearY}, std::pair{LogY, &f.LogY}})
    ShowBox(button, *control);
  GroupBox3->setTitle(ToQString(f.GroupBox3));
  GroupBox6->setEnabled(f.GroupBox6.Enabled);
  for (auto [button, control] :
       {std::pair{LinesB, &f.LinesB}, std::pair{BandsB, &f.BandsB},
        std::pair{GradientRB, &f.GradientRB}, std::pair{Plot3DPtsRB, &f.Plot3DPtsRB}})
    ShowBox(button, *control);
  ShowBox(LegendBox, f.LegendBox);
  LegendBox->setText(ToQString(f.LegendBox.Text));
  ShowControl(ResolutionBox, f.ResolutionBox);
  ShowList(MethodBox, f.MethodBox);
  ResolutionInd->setValue(f.ResolutionInd.Value);
  ShowControl(SmoothIndic, f.SmoothIndic);
  SmoothIndic->setValue(f.SmoothIndic.Value);
  ShowControl(PointsBox, f.PointsBox);
  ShowList(ColorBox, f.ColorBox);
  ShowList(LineBox, f.LineBox);
  ShowList(SymbolBox, f.SymbolBox);
  SizeTrack->setValue(f.SizeTrack.Value);
  // Comes after SymbolBox is filled, because it gives icons to the entries that exist by then.
  ShowSymbols();
  // From here the form decides again about the progress panel and the OK button, which OKBtnClick
  // had switched on the widgets alone.
  ProgressPanel->setVisible(f.ProgressPanel.Visible);
  ProgressBar1->setValue(f.ProgressPanel.Value);
  OKBtn->setEnabled(f.OKBtn.Enabled);
  Act.Loading = false;
}

// Copies the widgets into the form without judging them: texts go over as typed, and numbers are
// parsed only on OK. ColumnsRB, TableRB, LinesB, BandsB and GradientRB are not copied in this
// function, since their clicks have handlers in the form.
void TContourSetupDlg::ReadControls() {
  ContourSetupForm& f = form_;
  ReadSharedControls(*this, f);
  for (auto [widget, list] : {std::pair{ListBoxX, &f.ListBoxX}, std::pair{ListBoxY, &f.ListBoxY},
                              std::pair{ListBoxZ, &f.ListBoxZ}})
    if (widget->currentRow() >= 0) list->Choose(widget->currentRow());
  for (auto [edit, control] : Edits()) control->Text = FromQString(edit->text());
  f.LegendBox.Checked = LegendBox->isChecked();
  f.MethodBox.ItemIndex = MethodBox->currentIndex();
  f.ResolutionInd.Value = ResolutionInd->value();
  f.SmoothIndic.Value = SmoothIndic->value();
  f.ColorBox.ItemIndex = ColorBox->currentIndex();
  f.LineBox.ItemIndex = LineBox->currentIndex();
  f.SymbolBox.ItemIndex = SymbolBox->currentIndex();
  f.SizeTrack.Value = SizeTrack->value();
}

// Reload, ReadControls and WidgetOf all go through this list, so a limit or range edit left out of
// it would be neither shown, read nor focused after a refusal. The control pointers lead into
// form_ itself, so writing through them changes the form.
std::vector<std::pair<QLineEdit*, SetupControl*>> TContourSetupDlg::Edits() {
  ContourSetupForm& f = form_;
  return {{MinXV, &f.MinXV},           {MaxXV, &f.MaxXV},         {IntervalVX, &f.IntervalVX},
          {MinYV, &f.MinYV},           {MaxYV, &f.MaxYV},         {IntervalVY, &f.IntervalVY},
          {MinZV, &f.MinZV},           {MaxZV, &f.MaxZV},         {IntervalVZ, &f.IntervalVZ},
          {FirstCol2D, &f.FirstCol2D}, {LastCol2D, &f.LastCol2D}, {FirstRow2D, &f.FirstRow2D},
          {LastRow2D, &f.LastRow2D}};
}

// The form names the refused field by its bare address, because spin boxes and edits are different
// types; comparing addresses finds the widget. When &form_.MinZV was refused, the result is the
// MinZV edit. A null or unlisted address gives nullptr.
QWidget* TContourSetupDlg::WidgetOf(const void* control) {
  if (control == &form_.SpinFirst) return SpinFirst;
  if (control == &form_.SpinLast) return SpinLast;
  for (auto [edit, c] : Edits())
    if (c == control) return edit;
  return nullptr;
}

// Runs the build from start to end within this call. The fields are read first, since the form
// checks its own copies and not the widgets.
void TContourSetupDlg::OKBtnClick() {
  ReadControls();
  // Window messages get through during the build, so a disabled button keeps a second press from
  // starting another build inside the first.
  OKBtn->setEnabled(false);
  ProgressPanel->setVisible(true);
  // While this is set, reject aborts the build instead of closing the dialog.
  building_ = true;
  form_.OKBtnClick();
  building_ = false;
  if (form_.ModalResult == ContourSetupForm::Result::OK) {
    accept();
    return;
  }
  // A refused press shows the form as it now stands. The focus moves only afterwards, since a
  // widget must be enabled to take it.
  Reload();
  FocusRefused(WidgetOf(form_.Focused));
}

// The form is local to this call and outlives the dialog, which exists only inside the call below.
bool ShowContourSetup(bool isUpdate, bool isOverlay, QWidget* parent) {
  ContourSetupForm form;
  form.isUpdate = isUpdate;
  form.isOverlay = isOverlay;
  return ShowContourSetup(form, parent);
}

// exec returns when the dialog has closed. What was entered stays in the caller's form, and the
// dialog's destructor takes its callback out of it.
bool ShowContourSetup(ContourSetupForm& form, QWidget* parent) {
  TContourSetupDlg dialog(form, parent);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace zol
