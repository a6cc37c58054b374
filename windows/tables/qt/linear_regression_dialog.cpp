/*
 * Runs a linear regression from a dialog, paints its equation and shows the resulting statistics
 * in a second dialog. The model holds the state: handlers pass the user's action to it, and most
 * then call Sync, which copies the model into the controls and lays the picture out again. Sync
 * blocks the signals of the inputs it sets, so that its own changes do not return as user input.
 * The model must be activated before the dialog is built and must outlive it, as the dialog and
 * the picture keep references to it.
 */
#include "windows/tables/qt/linear_regression_dialog.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "core/dialog_state.h"
#include "core/equation_fonts.h"
#include "core/window_places.h"
#include "platform/qt/qt_text.h"
#include "windows/tables/qt/table_window_lists.h"

namespace zol {

namespace {

// Measuring and painting both take their font from here. If they differed, glyphs would no longer
// fit the positions the model worked out.
QFont PictureFont(int points) {
  QFont font(QStringLiteral("Arial"));
  font.setPointSize(points);
  return font;
}

// Gives the model's layout the text widths of the Qt font, in pixels, so that the model can place
// glyphs without using Qt itself.
class QtRegressionMetrics : public RegressionMetrics {
 public:
  int TextWidth(std::string_view text, int points) const override {
    return QFontMetrics(PictureFont(points)).horizontalAdvance(ToQString(std::string(text)));
  }
};

// The range goes in before the value because setValue clamps to the current range: with 1 to 10
// still set, a new value of 30 would end as 10. Signals are blocked because a range change can
// also move the old value, and the handler would write that into the model.
void SyncSpin(QSpinBox* spin, int low, int high, int value) {
  const QSignalBlocker quiet(spin);
  spin->setRange(low, high);
  spin->setValue(value);
}

}  // namespace

RegressionPicture::RegressionPicture(LinearRegressionForm& model, QWidget* parent)
    : QWidget(parent), model_(model) {
  // The paint event fills the whole widget with white, so a background fill by Qt is not needed.
  setAutoFillBackground(false);
}

// Keeps the layout for paintEvent, which only draws it. The height is at least 40 pixels: a
// picture 25 high gets 40, one 120 high keeps 120. The explicit update is needed because a resize
// to the same size causes no repaint.
void RegressionPicture::Relayout(int clientWidth) {
  clientWidth_ = clientWidth;
  picture_ = model_.DrawEqn(QtRegressionMetrics(), clientWidth);
  resize(clientWidth, std::max(picture_.Height, 40));
  update();
}

void RegressionPicture::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  painter.setPen(picture_.Fitted ? Qt::black : Qt::blue);
  for (const EquationGlyph& glyph : picture_.Glyphs) {
    const QFont font = PictureFont(glyph.Points);
    painter.setFont(font);
    // The layout gives the top of the text but drawText wants the baseline, so the ascent is
    // added: a top of 10 and an ascent of 12 draw at 22.
    painter.drawText(glyph.X, glyph.Y + QFontMetrics(font).ascent(), ToQString(glyph.Text));
  }
  painter.setPen(QPen(Qt::red, 1));
  for (const TRect& r : picture_.Crosses) {
    // Right and Bottom lie one past the last pixel, while a QRect made from two points includes
    // both. Left 10 and Right 20 thus become 10 to 19, a width of 10.
    const QRect box(QPoint(r.Left, r.Top), QPoint(r.Right - 1, r.Bottom - 1));
    painter.drawRect(box);
    painter.drawLine(box.topLeft(), box.bottomRight());
    painter.drawLine(box.topRight(), box.bottomLeft());
  }
  if (picture_.HasFrame) {
    painter.setPen(QPen(Qt::black, 1));
    const TRect& r = picture_.Frame;
    painter.drawRect(QRect(QPoint(r.Left, r.Top), QPoint(r.Right - 1, r.Bottom - 1)));
  }
}

// The layout is drawn from the widget's own origin, so the mouse position needs no correction for
// scrolling. The picture finds the dialog through its top-level window; in any other window the
// model would still get the click, but no controls would be refreshed.
void RegressionPicture::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  model_.ImageMouseDown(at.x(), at.y());
  if (auto* dialog = dynamic_cast<TLinearRegressionDlg*>(window())) dialog->Sync();
}

TLinearRegressionDlg::TLinearRegressionDlg(LinearRegressionForm& model, QWidget* parent)
    : TDlgForm(LinearRegressionForm::HelpTopic, parent), model_(model) {
  // Stays set for the life of the dialog and is cleared by the destructor, however the dialog was
  // closed.
  DialogActive = true;
  setWindowTitle(QStringLiteral("Linear Regression"));
  WhichTableBox = new QComboBox(this);
  TableIDBox = new QComboBox(this);
  ListBox1 = new QListWidget(this);
  ListBox2 = new QListWidget(this);
  // In this mode a plain click switches one item on or off, so several independent variables can
  // be chosen without a modifier key.
  ListBox2->setSelectionMode(QAbstractItemView::MultiSelection);
  SpinFirst = new QSpinBox(this);
  SpinLast = new QSpinBox(this);
  SpinDIG = new QSpinBox(this);
  SpinDIG->setRange(0, MaxRegressionOrder);
  CrossTermsBox = new QCheckBox(QStringLiteral("Include cross-terms"), this);
  ScrollBox = new QScrollArea(this);
  // The picture is always laid out to the width of the viewport, so there is nothing to scroll
  // sideways.
  ScrollBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ScrollBox->setBackgroundRole(QPalette::Base);
  Image = new RegressionPicture(model_, ScrollBox);
  // The scroll area takes ownership of the picture and, by default, leaves its size alone, so the
  // size set by Relayout holds.
  ScrollBox->setWidget(Image);
  ScrollBox->setMinimumHeight(90);
  OKBtn = new QPushButton(QStringLiteral("Fit"), this);
  Cancel = new QPushButton(QStringLiteral("Cancel"), this);
  ExcludeBtn = new QPushButton(QStringLiteral("Exclude"), this);
  StatsBtn = new QPushButton(QStringLiteral("Stats"), this);

  auto* tables = new QHBoxLayout;
  tables->addWidget(WhichTableBox, 1);
  tables->addWidget(TableIDBox, 1);
  auto* lists = new QGridLayout;
  lists->addWidget(new QLabel(QStringLiteral("Dependent variable"), this), 0, 0);
  lists->addWidget(new QLabel(QStringLiteral("Independent variable(s)"), this), 0, 1);
  lists->addWidget(ListBox1, 1, 0);
  lists->addWidget(ListBox2, 1, 1);
  auto* rows = new QHBoxLayout;
  rows->addWidget(new QLabel(QStringLiteral("First Row"), this));
  rows->addWidget(SpinFirst);
  rows->addWidget(new QLabel(QStringLiteral("Last Row"), this));
  rows->addWidget(SpinLast);
  rows->addStretch();
  auto* form = new QGroupBox(QStringLiteral("Equation form"), this);
  auto* formLayout = new QHBoxLayout(form);
  formLayout->addWidget(new QLabel(QStringLiteral("Polynomial order"), form));
  formLayout->addWidget(SpinDIG);
  formLayout->addWidget(CrossTermsBox);
  formLayout->addStretch();
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(OKBtn);
  buttons->addWidget(Cancel);
  buttons->addWidget(ExcludeBtn);
  buttons->addWidget(StatsBtn);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(tables);
  layout->addLayout(lists);
  layout->addLayout(rows);
  layout->addWidget(form);
  layout->addWidget(ScrollBox, 1);
  layout->addLayout(buttons);
  resize(460, 440);
  // The controls are filled before the handlers are connected, so the first fill cannot reach the
  // model as input.
  Sync();

  ConnectTableWindowLists(this, WhichTableBox, TableIDBox, model_, [this] { Sync(); });
  connect(ListBox1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    model_.ListBox1Click(ListBox1->row(item));
    Sync();
  });
  connect(ListBox2, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    model_.ListBox2Click(ListBox2->row(item));
    Sync();
  });
  // The row limits are only stored, with no Sync; the model can refuse them later, when OKBtnClick
  // runs.
  connect(SpinFirst, &QSpinBox::valueChanged, this, [this](int v) { model_.SpinFirst = v; });
  connect(SpinLast, &QSpinBox::valueChanged, this, [this](int v) { model_.SpinLast = v; });
  // The model changes its order by up and down clicks only, so a typed number is reached by
  // repeating them: from 1 to 3 takes two up clicks if each adds one. The loops end only when
  // Order arrives at the value, so the spin range must stay within what the model can reach.
  connect(SpinDIG, &QSpinBox::valueChanged, this, [this](int v) {
    while (model_.Order() < v) model_.SpinDIGUpClick();
    while (model_.Order() > v) model_.SpinDIGDownClick();
    Sync();
  });
  connect(CrossTermsBox, &QCheckBox::clicked, this, [this](bool on) {
    model_.CrossTermsBoxClick(on);
    Sync();
  });
  connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
  connect(Cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(ExcludeBtn, &QPushButton::clicked, this, [this] {
    model_.ExcludeBtnClick();
    Sync();
  });
  connect(StatsBtn, &QPushButton::clicked, this, [this] { StatsBtnClick(); });
}

TLinearRegressionDlg::~TLinearRegressionDlg() { DialogActive = false; }

// Call this after any change to the model that the controls should show. It is safe to repeat,
// since it only reads the model's state into the widgets and lays out the picture.
void TLinearRegressionDlg::Sync() {
  ShowTableWindowLists(WhichTableBox, TableIDBox, model_);
  {
    const QSignalBlocker quiet1(ListBox1);
    const QSignalBlocker quiet2(ListBox2);
    // The count is compared first, so the first name is looked at only when both sides have one.
    // With no names on either side, nothing is rebuilt.
    if (ListBox1->count() != static_cast<int>(model_.Names.size()) ||
        (ListBox1->count() > 0 && FromQString(ListBox1->item(0)->text()) != model_.Names[0])) {
      ListBox1->clear();
      ListBox2->clear();
      for (const std::string& name : model_.Names) {
        ListBox1->addItem(ToQString(name));
        ListBox2->addItem(ToQString(name));
      }
    }
    // A negative Dependent means that no variable is chosen, and clearing first leaves the list
    // without a selection in that case.
    ListBox1->clearSelection();
    if (model_.Dependent >= 0) ListBox1->setCurrentRow(model_.Dependent);
    // Independent must hold a flag for each name, in the same order, as it is indexed by list row.
    for (int i = 0; i < ListBox2->count(); ++i)
      ListBox2->item(i)->setSelected(model_.Independent[static_cast<std::size_t>(i)]);
  }
  SyncSpin(SpinFirst, model_.SpinMin, model_.SpinMax, model_.SpinFirst);
  SyncSpin(SpinLast, model_.SpinMin, model_.SpinMax, model_.SpinLast);
  SyncSpin(SpinDIG, 0, MaxRegressionOrder, model_.Order());
  {
    const QSignalBlocker quiet(CrossTermsBox);
    CrossTermsBox->setChecked(model_.CrossTermsChecked);
    CrossTermsBox->setEnabled(model_.CrossTermsEnabled);
  }
  OKBtn->setText(ToQString(model_.OKCaption));
  OKBtn->setEnabled(model_.OKEnabled);
  Cancel->setText(ToQString(model_.CancelCaption));
  ExcludeBtn->setText(ToQString(model_.ExcludeCaption));
  ExcludeBtn->setEnabled(model_.ExcludeEnabled);
  StatsBtn->setEnabled(model_.StatsEnabled);
  // The viewport is narrower than the scroll area when the vertical bar shows, so its width is the
  // one the equation has to fit.
  Image->Relayout(ScrollBox->viewport()->width());
}

void TLinearRegressionDlg::resizeEvent(QResizeEvent* event) {
  TDlgForm::resizeEvent(event);
  Image->Relayout(ScrollBox->viewport()->width());
}

// Selecting the whole number lets the user type a new one straight over the refused one.
void TLinearRegressionDlg::Refuse(QSpinBox* spin) {
  spin->setFocus();
  spin->selectAll();
}

void TLinearRegressionDlg::StatsBtnClick() {
  TLinRegressStatsDlg stats(model_, this);
  stats.exec();
}

// The model decides what the button does in its present state. Only Copied closes the dialog; the
// other outcomes end in Sync, which shows the captions and enabled states the model has now, and a
// refused row also gets the focus.
void TLinearRegressionDlg::OKBtnClick() {
  switch (model_.OKBtnClick()) {
    case LinearRegressionForm::OKOutcome::Copied: accept(); return;
    case LinearRegressionForm::OKOutcome::FirstRefused: Refuse(SpinFirst); break;
    case LinearRegressionForm::OKOutcome::LastRefused: Refuse(SpinLast); break;
    case LinearRegressionForm::OKOutcome::Fitted:
    case LinearRegressionForm::OKOutcome::Failed: break;
  }
  Sync();
}

// The statistics are kept in the dialog, so the labels, the grid and the clipboard copy all use
// the same set.
TLinRegressStatsDlg::TLinRegressStatsDlg(const LinearRegressionForm& model, QWidget* parent)
    : TDlgForm(LinearRegressionForm::HelpTopic, parent), stats_(model.Stats()) {
  setWindowTitle(QStringLiteral("Linear Regression Coefficients"));
  // The statistics stand in a lowered bevel beside the grid.
  Bevel = new QFrame(this);
  Bevel->setFrameShape(QFrame::Box);
  Bevel->setFrameShadow(QFrame::Sunken);
  NoPts = new QLabel(ToQString(stats_.NoPts), Bevel);
  rms = new QLabel(ToQString(stats_.rms), Bevel);
  bias = new QLabel(ToQString(stats_.bias), Bevel);
  R2 = new QLabel(ToQString(stats_.R2), Bevel);
  auto* figures = new QVBoxLayout(Bevel);
  for (QLabel* label : {NoPts, rms, bias, R2}) figures->addWidget(label);
  const int rowCount = static_cast<int>(stats_.Cells.size());
  Grid = new QTableWidget(rowCount, 3, this);
  Grid->horizontalHeader()->hide();
  Grid->verticalHeader()->hide();
  Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // The sizes are those of a 96 pixels-per-inch screen, scaled to this one.
  const auto scaled = [](int pixels) { return pixels * ScreenDpi() / 96; };
  // Sizes scale in whole pixels: at 144 pixels per inch a width of 52 becomes 52 * 144 / 96 = 78.
  Grid->setColumnWidth(0, scaled(52));
  Grid->setColumnWidth(1, scaled(108));
  Grid->setColumnWidth(2, scaled(108));
  for (int r = 0; r < rowCount; ++r) {
    Grid->setRowHeight(r, scaled(20));
    for (int c = 0; c < 3; ++c)
      Grid->setItem(r, c,
                    new QTableWidgetItem(ToQString(stats_.Cells[static_cast<std::size_t>(r)][c])));
  }
  // The columns take 52 + 108 + 108 = 268 of the 292 units, which leaves 24 for the frame and the
  // scroll bar.
  Grid->setFixedWidth(scaled(292));
  Bevel->setFixedWidth(scaled(137));
  Grid->setVerticalScrollBarPolicy(rowCount >= 8 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  Clipbox = new QCheckBox(QStringLiteral("Copy to Clipboard"), this);
  OKBtn = new QPushButton(QStringLiteral("OK"), this);
  auto* facts = new QVBoxLayout;
  for (QWidget* w : std::initializer_list<QWidget*>{Bevel, Clipbox, OKBtn}) facts->addWidget(w);
  facts->addStretch();
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(Grid);
  layout->addLayout(facts);
  // The height grows by 20 for each row up to a limit: 5 rows give 140, while 10 or more give 240,
  // and the grid scrolls.
  resize(scaled(478), scaled(std::min(20 * rowCount + 40, 240)));
  // The box is read only on OK, so closing the dialog in another way copies nothing.
  connect(OKBtn, &QPushButton::clicked, this, [this] {
    if (Clipbox->isChecked()) LinearRegressionForm::CopytoClip(stats_);
    accept();
  });
}

// The model is declared before the dialog and so is destroyed after it. It is activated first
// because the dialog's constructor already reads it.
void OpenLinearRegression(QWidget* parent) {
  LinearRegressionForm model;
  model.FormActivate(Places().FrontWindowNo());
  TLinearRegressionDlg dialog(model, parent);
  dialog.exec();
}

}  // namespace zol
