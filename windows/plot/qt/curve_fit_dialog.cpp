/*
 * Runs the curve fit dialog with its statistics and starting guess dialogs, each a set of widgets
 * over a form model. In the main dialog the handlers pass user actions to the form through Act,
 * and Reload brings the widgets back in line with the form. The form opens the two smaller dialogs
 * through ShownCurveFitForm, handing them the same Fit state. Those two copy their form's texts
 * into the widgets once and read them back when needed. ShowCurveFitDialog is the entry point and
 * makes its checks before anything is built.
 */
#include "windows/plot/qt/curve_fit_dialog.h"

#include <QApplication>
#include <algorithm>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "core/window_commands.h"
#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/program_flags.h"
#include "core/windows/plot_window.h"
#include "plot/qt/painter_canvas.h"
#include "platform/qt/qt_text.h"

namespace zol {

namespace {

// The preview box, drawn by the model on the button face.
class EquationPreview : public QWidget {
 public:
  // The form is held by reference and read at each paint, so a change to it shows after update()
  // alone.
  EquationPreview(const CurveFitForm& form, QWidget* parent) : QWidget(parent), form_(form) {
    setFixedSize(CurveFitForm::PreviewWidth, CurveFitForm::PreviewHeight);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Button));
    PainterCanvas canvas(painter);
    form_.DrawText(canvas);
  }

 private:
  const CurveFitForm& form_;
};

// Grid rows from 1 of the models are table rows from 0, under a header
// that holds the models' row 0; column 0 of the models is the row header.
template <size_t Columns>
void FillGrid(QTableWidget* grid,
              const std::array<std::array<std::string, Columns>, FitGridRows>& cells,
              bool editable) {
  // Row 0 and column 0 of the cells become headers, so the table is one smaller each way and every
  // index drops by one: cells[2][3] becomes the item at row 1, column 2. Code that reads the table
  // back must add the one again.
  grid->setRowCount(FitGridRows - 1);
  grid->setColumnCount(static_cast<int>(Columns) - 1);
  QStringList headers, rows;
  for (size_t c = 1; c < Columns; ++c) headers << ToQString(cells[0][c]);
  for (int r = 1; r < FitGridRows; ++r) rows << ToQString(cells[r][0]);
  grid->setHorizontalHeaderLabels(headers);
  grid->setVerticalHeaderLabels(rows);
  for (int r = 1; r < FitGridRows; ++r) {
    for (size_t c = 1; c < Columns; ++c) {
      auto* item = new QTableWidgetItem(ToQString(cells[r][c]));
      // Items are editable by default in Qt, so a read-only grid has to clear the flag on each
      // item.
      if (!editable) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
      grid->setItem(r - 1, static_cast<int>(c) - 1, item);
    }
  }
}

// Widths scaled from 96 pixels an inch to the screen's.
int Scaled(int pixels) {
  // The result is cut to a whole pixel, not rounded: at 120 dots an inch, 20 gives 25 and 107
  // gives 133, from 133.75. With no screen the width comes back unchanged.
  const QScreen* screen = QGuiApplication::primaryScreen();
  const double ppi = screen ? screen->logicalDotsPerInch() : 96;
  return static_cast<int>(pixels * ppi / 96);
}

}  // namespace

// The guess dialog runs modally, and the result tells the form whether the user accepted the
// guesses.
bool ShownCurveFitForm::ShowGuessDialog() {
  TcfGuessDlg guesses(Fit, &dialog_);
  return guesses.exec() == QDialog::Accepted;
}

void ShownCurveFitForm::ShowStatsDialog() {
  TCFStatsDlg stats(Fit, &dialog_);
  stats.exec();
}

// The dialog's constructor starts PaintEqn as null and creates the preview partway through, so a
// repaint asked for before then is skipped.
void ShownCurveFitForm::RepaintPreview() {
  if (dialog_.PaintEqn) dialog_.PaintEqn->update();
}

TCurveFitDlg::TCurveFitDlg(QWidget* parent)
    : TDlgForm(CurveFitForm::HelpTopic, parent), PaintEqn(nullptr) {
  setWindowTitle(QStringLiteral("Curve Fit Plotted Data"));
  ListBox = new QListWidget(this);
  ListBox->setMinimumWidth(260);
  GroupBox1 = new QGroupBox(QStringLiteral("Equation form"), this);
  auto* kinds = new QGridLayout(GroupBox1);
  const char* captions[] = {"Polynomial order", "Exponential", "Power", "Logarithmic",
                            "Enter/edit equation"};
  // The form numbers the kinds from 1 in KindClick but from 0 in KindChecked. The "Power" button,
  // k = 2, therefore calls KindClick(3) and shows KindChecked[2], so captions and form must keep
  // the same order.
  for (int k = 0; k < 5; ++k) {
    KindButtons[k] = new QRadioButton(QString::fromLatin1(captions[k]), GroupBox1);
    kinds->addWidget(KindButtons[k], k, 0);
    connect(KindButtons[k], &QRadioButton::clicked, this,
            [this, k] { Act([&] { Form.KindClick(k + 1); }); });
  }
  PaintDIG = new QLabel(GroupBox1);
  PaintDIG->setFixedSize(18, 18);
  PaintDIG->setStyleSheet(QStringLiteral("background: white; border: 1px solid black;"));
  SpinUp = new QToolButton(GroupBox1);
  SpinUp->setArrowType(Qt::UpArrow);
  SpinDown = new QToolButton(GroupBox1);
  SpinDown->setArrowType(Qt::DownArrow);
  for (QToolButton* b : {SpinUp, SpinDown}) b->setFixedSize(16, 10);
  auto* spin = new QVBoxLayout;
  spin->setSpacing(0);
  spin->addWidget(SpinUp);
  spin->addWidget(SpinDown);
  auto* order = new QHBoxLayout;
  order->addWidget(PaintDIG);
  order->addLayout(spin);
  order->addStretch();
  kinds->addLayout(order, 0, 1);
  connect(SpinUp, &QToolButton::clicked, this, [this] { Act([&] { Form.SpinDIGUpClick(); }); });
  connect(SpinDown, &QToolButton::clicked, this, [this] { Act([&] { Form.SpinDIGDownClick(); }); });

  XName = new QLineEdit(this);
  YName = new QLineEdit(this);
  // textEdited reports typing but not setText, so Reload can write the names without calling the
  // form again.
  connect(XName, &QLineEdit::textEdited, this,
          [this](const QString& t) { Act([&] { Form.XNameChange(FromQString(t)); }); });
  connect(YName, &QLineEdit::textEdited, this,
          [this](const QString& t) { Act([&] { Form.YNameChange(FromQString(t)); }); });
  LegendBox = new QCheckBox(QStringLiteral("Place equation on plot"), this);
  CopyBox = new QCheckBox(QStringLiteral("Copy equation to Clipboard"), this);
  PaintEqn = new EquationPreview(Form, this);
  UserEqn = new QPlainTextEdit(this);
  UserEqn->setFixedSize(CurveFitForm::PreviewWidth, CurveFitForm::PreviewHeight);
  connect(UserEqn, &QPlainTextEdit::textChanged, this, [this] {
    // Line breaks are taken out of the copy sent to the form, not out of the widget. When the two
    // then differ, Reload writes the form's text back and the break disappears from the screen.
    std::string text = FromQString(UserEqn->toPlainText());
    // The memo keeps one line of at most 255 characters.
    text.erase(std::remove(text.begin(), text.end(), '\n'), text.end());
    Act([&] { Form.UserEqnChange(text); });
  });
  OKBtn = new QPushButton(QStringLiteral("Fit"), this);
  OKBtn->setDefault(true);
  StatsBtn = new QPushButton(QStringLiteral("Stats"), this);
  CancelBtn = new QPushButton(QStringLiteral("Exit"), this);
  RetryBtn = new QPushButton(QStringLiteral("Retry"), this);
  connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
  connect(StatsBtn, &QPushButton::clicked, this, [this] { Act([&] { Form.StatsBtnClick(); }); });
  // The call goes to the override of reject below, so this button and the Esc key take the same
  // path through the form.
  connect(CancelBtn, &QPushButton::clicked, this, [this] { reject(); });
  connect(RetryBtn, &QPushButton::clicked, this, [this] { Act([&] { Form.RetryBtnClick(); }); });
  connect(ListBox, &QListWidget::currentRowChanged, this,
          [this](int row) { Act([&] { Form.ListBoxClick(row); }); });

  auto* names = new QGridLayout;
  names->addWidget(new QLabel(QStringLiteral("X-Name"), this), 0, 0);
  names->addWidget(XName, 0, 1);
  names->addWidget(new QLabel(QStringLiteral("Y-Name"), this), 1, 0);
  names->addWidget(YName, 1, 1);
  auto* right = new QVBoxLayout;
  right->addWidget(GroupBox1);
  right->addLayout(names);
  right->addWidget(LegendBox);
  right->addWidget(CopyBox);
  auto* top = new QHBoxLayout;
  top->addWidget(ListBox);
  top->addLayout(right);
  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {OKBtn, StatsBtn, RetryBtn, CancelBtn}) buttons->addWidget(b);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(PaintEqn);
  layout->addWidget(UserEqn);
  layout->addLayout(buttons);

  // The form is activated once all the widgets and connections exist, and Reload then gives them
  // their first real contents.
  Form.FormActivate();
  Reload();
}

void TCurveFitDlg::Reload() {
  // currentRowChanged and textChanged also fire for changes made by code, so both widgets are
  // silenced while they are filled; otherwise Reload would call back into the form. The other
  // handlers use clicked or textEdited, which setters do not fire. The blockers lift when the
  // function returns.
  const QSignalBlocker list(ListBox), user(UserEqn);
  // The list is rebuilt just when the number of items differs, so its entries must keep their text
  // as long as the count stays the same.
  if (ListBox->count() != static_cast<int>(Form.ListItems.size())) {
    ListBox->clear();
    for (const std::string& item : Form.ListItems) ListBox->addItem(ToQString(item));
  }
  ListBox->setCurrentRow(Form.ListIndex);
  // Qt does not let the checked button of an exclusive set be unchecked directly. The switch
  // happens when the newly chosen button is set to true, which clears the old one, so the order of
  // the loop does not matter.
  for (int k = 0; k < 5; ++k) KindButtons[k]->setChecked(Form.KindChecked[k]);
  PaintDIG->setText(QStringLiteral(" %1").arg(Form.SpinTag));
  // Setting the text moves the cursor to the end, which would disturb someone typing in the middle
  // of a name. The edit is therefore left alone when it already matches the form.
  if (XName->text() != ToQString(Form.XName)) XName->setText(ToQString(Form.XName));
  if (YName->text() != ToQString(Form.YName)) YName->setText(ToQString(Form.YName));
  LegendBox->setChecked(Form.LegendChecked);
  LegendBox->setEnabled(Form.LegendEnabled);
  CopyBox->setChecked(Form.CopyChecked);
  CopyBox->setEnabled(Form.CopyEnabled);
  StatsBtn->setEnabled(Form.StatsEnabled);
  OKBtn->setText(ToQString(Form.OKCaption));
  OKBtn->setEnabled(Form.OKEnabled);
  RetryBtn->setVisible(Form.RetryVisible);
  PaintEqn->setVisible(Form.PaintEqnVisible);
  UserEqn->setVisible(Form.UserEqnVisible);
  if (FromQString(UserEqn->toPlainText()) != Form.UserEqnText)
    UserEqn->setPlainText(ToQString(Form.UserEqnText));
  // The request is good for one Reload: the flag is cleared here so that later reloads do not pull
  // the focus away from another control. It comes after setVisible because a hidden widget cannot
  // take the focus at once.
  if (Form.FocusUserEqn) {
    Form.FocusUserEqn = false;
    UserEqn->setFocus();
    UserEqn->selectAll();
  }
  PaintEqn->update();
}

// The form decides whether the click ends the dialog. With any result but OK it stays open,
// showing whatever state the form has reached.
void TCurveFitDlg::OKBtnClick() {
  Act([&] { Form.OKBtnClick(); });
  if (Form.ModalResult == CurveFitForm::Result::OK) accept();
}

// Exit, Esc and closing the window all arrive here, so the form gets its cancel call before the
// base class ends the dialog.
void TCurveFitDlg::reject() {
  Act([&] { Form.CancelBtnClick(); });
  TDlgForm::reject();
}

TCFStatsDlg::TCFStatsDlg(const CurveFitState& fit, QWidget* parent)
    : TDlgForm(CurveFitStatsForm::HelpTopic, parent), Form(fit) {
  setWindowTitle(QStringLiteral("Curve Fit Statistics"));
  // Activation comes before the widgets are made, because the cells and labels are copied from the
  // form once and not refreshed later.
  Form.FormActivate();
  Grid = new QTableWidget(this);
  FillGrid(Grid, Form.Cells, false);
  // The form keeps the selection as one rectangle, so the grid must not allow separate blocks.
  Grid->setSelectionMode(QAbstractItemView::ContiguousSelection);
  Grid->verticalHeader()->setDefaultSectionSize(Scaled(20));
  Grid->verticalHeader()->setFixedWidth(Scaled(52));
  for (int c = 0; c < 2; ++c) Grid->setColumnWidth(c, Scaled(108));
  // The width is the row header, two columns and 8 spare pixels, 276 before scaling. FitGridRows
  // already counts the header row, so the height needs no extra row.
  Grid->setMinimumSize(Scaled(52 + 2 * 108 + 8), Scaled(20) * FitGridRows + 8);
  NoPts = new QLabel(ToQString(Form.NoPts), this);
  rms = new QLabel(ToQString(Form.rms), this);
  bias = new QLabel(ToQString(Form.bias), this);
  R2 = new QLabel(ToQString(Form.R2), this);
  Clipbox = new QCheckBox(QStringLiteral("Copy to Clipboard"), this);
  OKBtn = new QPushButton(QStringLiteral("OK"), this);
  OKBtn->setDefault(true);
  // The form sees the new selection first and may change its Clipbox flag in GridMouseUp, so the
  // check box is updated afterwards.
  connect(Grid, &QTableWidget::itemSelectionChanged, this, [this] {
    ReadSelection();
    Form.GridMouseUp();
    Clipbox->setChecked(Form.Clipbox);
  });
  // The selection and the check box go into the form before its OK handler runs, as that handler
  // works from the form and not from the widgets.
  connect(OKBtn, &QPushButton::clicked, this, [this] {
    ReadSelection();
    Form.Clipbox = Clipbox->isChecked();
    Form.OKBtnClick();
    accept();
  });
  auto* labels = new QVBoxLayout;
  for (QWidget* w : std::initializer_list<QWidget*>{NoPts, rms, bias, R2, Clipbox})
    labels->addWidget(w);
  labels->addStretch();
  labels->addWidget(OKBtn);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(Grid);
  layout->addLayout(labels);
}

// Adds one to each index to get from table to cell numbers, in the order left, top, right, bottom:
// table columns 0 to 1 and rows 2 to 4 become {1, 3, 2, 5}. With nothing selected the form keeps
// its earlier selection.
void TCFStatsDlg::ReadSelection() {
  const QList<QTableWidgetSelectionRange> ranges = Grid->selectedRanges();
  if (ranges.isEmpty()) return;
  const QTableWidgetSelectionRange& r = ranges.first();
  Form.Selection = {r.leftColumn() + 1, r.topRow() + 1, r.rightColumn() + 1, r.bottomRow() + 1};
}

TcfGuessDlg::TcfGuessDlg(const CurveFitState& fit, QWidget* parent)
    : TDlgForm(CurveFitGuessForm::HelpTopic, parent), Form(fit) {
  // The form must be active before its caption, cells and limits are read into the widgets below.
  Form.FormActivate();
  setWindowTitle(ToQString(Form.Caption));
  Grid = new QTableWidget(this);
  FillGrid(Grid, Form.Cells, true);
  Grid->verticalHeader()->setDefaultSectionSize(Scaled(20));
  Grid->verticalHeader()->setFixedWidth(Scaled(50));
  for (int c = 0; c < 3; ++c) Grid->setColumnWidth(c, Scaled(107));
  Grid->setMinimumSize(Scaled(50 + 3 * 107 + 8), Scaled(20) * FitGridRows + 8);
  MaxIt = new QLineEdit(ToQString(Form.MaxIt), this);
  tol = new QLineEdit(ToQString(Form.tol), this);
  OKBtn = new QPushButton(QStringLiteral("OK"), this);
  OKBtn->setDefault(true);
  CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
  connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
  connect(CancelBtn, &QPushButton::clicked, this, [this] { reject(); });
  auto* edits = new QHBoxLayout;
  edits->addWidget(new QLabel(QStringLiteral("Maximum Iterations = "), this));
  edits->addWidget(MaxIt);
  edits->addWidget(new QLabel(QStringLiteral("Stopping tolerance ="), this));
  edits->addWidget(tol);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(OKBtn);
  buttons->addWidget(CancelBtn);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Grid);
  layout->addLayout(edits);
  layout->addLayout(buttons);
}

// Copies the grid and both edits into the form, then lets the form accept or refuse them. Table
// item (0, 0) goes to Cells[1][1], and the header row and column are not read back. A position
// without an item leaves its cell as it was.
void TcfGuessDlg::OKBtnClick() {
  for (int r = 1; r < FitGridRows; ++r)
    for (int c = 1; c < 4; ++c)
      if (const QTableWidgetItem* item = Grid->item(r - 1, c - 1))
        Form.Cells[r][c] = FromQString(item->text());
  Form.MaxIt = FromQString(MaxIt->text());
  Form.tol = FromQString(tol->text());
  if (Form.OKBtnClick()) {
    accept();
    return;
  }
  // After a refusal the dialog stays open with the entries intact, and the focus goes to the one
  // the form names.
  switch (Form.Refused) {
    case CurveFitGuessForm::Focus::Grid:
      // The form counts cells with the headers included, so Top 3 and Left 2 select table row 2,
      // column 1.
      Grid->setCurrentCell(Form.Selection.Top - 1, Form.Selection.Left - 1);
      Grid->setFocus();
      break;
    case CurveFitGuessForm::Focus::MaxIt:
      MaxIt->setFocus();
      MaxIt->selectAll();
      break;
    case CurveFitGuessForm::Focus::Tol:
      tol->setFocus();
      tol->selectAll();
      break;
    case CurveFitGuessForm::Focus::None: break;
  }
}

void ShowCurveFitDialog(QWidget* parent) {
  // The fit changes the model's plots: refused during a calculation or a
  // print job like every such command.
  if (!ModelChangeAllowed()) return;
  // A plot has to be selected before the dialog is built, since the constructor already activates
  // the form. If that fails, nothing is shown.
  if (!SelectCurveFitPlot()) return;
  PlotWindow& plots = WindowOf<PlotWindow>();
  plots.ShowFocus();
  TCurveFitDlg dialog(parent);
  // Leaving by Exit returns here; the plot window is brought forward a second time just after an
  // accepted fit.
  if (dialog.exec() != QDialog::Accepted) return;
  plots.ShowFocus();
}

}  // namespace zol
