/*
 * Shows a MeasuredUncertaintiesForm as a table and passes typing, clicks and cell moves to it. The
 * form decides what each cell holds; after a change Reload rebuilds the items from it and
 * SelectModelCell moves the current cell to where the form has it. Table rows count from 0 and
 * form rows from 1, so the handlers add 1 and the reload subtracts it. While loading_ is set,
 * changes made by the code itself are not taken for user input.
 */
#include "windows/dialogs/uncertainty/qt/measured_uncertainties.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScrollBar>
#include <QVBoxLayout>

#include "platform/qt/qt_text.h"

namespace zol {

namespace {

constexpr int ColumnWidth = 100;
using Form = MeasuredUncertaintiesForm;

}  // namespace

TMeasuredUncertainties::TMeasuredUncertainties(MeasuredUncertaintiesForm& form, QWidget* parent)
    : TDlgForm(form.HelpContext, parent), form_(form) {
  setWindowTitle(QStringLiteral("Uncertainties of Measured Variables"));
  // RowCount includes the header row, which the table widget draws separately.
  const int rows = form_.RowCount() - 1;
  Grid = new QTableWidget(rows, Form::ColCount, this);
  QStringList headers;
  for (int col = 0; col < Form::ColCount; ++col) {
    const std::string second = Form::Header(col, 1);
    // The second line goes below the first, as in "Absolute" over "Uncertainty".
    headers << ToQString(Form::Header(col, 0) + (second.empty() ? "" : "\n" + second));
  }
  Grid->setHorizontalHeaderLabels(headers);
  QFont bold = Grid->horizontalHeader()->font();
  bold.setBold(true);
  Grid->horizontalHeader()->setFont(bold);
  Grid->verticalHeader()->hide();
  for (int col = 0; col < Form::ColCount; ++col) Grid->setColumnWidth(col, ColumnWidth);
  Grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  Grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Grid->setSelectionMode(QAbstractItemView::SingleSelection);
  Grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                        QAbstractItemView::AnyKeyPressed);
  const int rowHeight = Grid->verticalHeader()->defaultSectionSize();
  // With no measured variables there is still room for one row, so the grid does not shrink to its
  // header.
  const int shown = std::max(form_.ShownRows(), 1);
  // With a header of 40 pixels, 8 rows of 30 and a frame of 1, the height is 40 + 240 + 2 + 1 =
  // 283.
  Grid->setFixedHeight(Grid->horizontalHeader()->sizeHint().height() + shown * rowHeight +
                       2 * Grid->frameWidth() + 1);
  // Five columns take 5 * 101 = 505 pixels. Room for the scroll bar is added when there are more
  // rows than are shown, since it would otherwise cover part of the last column.
  Grid->setFixedWidth(
      Form::ColCount * (ColumnWidth + 1) + 2 * Grid->frameWidth() +
      (form_.ShownRows() < rows ? Grid->verticalScrollBar()->sizeHint().width() : 0));
  Label1 = new QLabel(ToQString(Form::LabelText(logicalDpiY())), this);
  // Uses the same limit as LabelText, so the shorter text and the smaller font come together.
  if (logicalDpiY() > 100) {
    QFont smaller = Label1->font();
    smaller.setPointSizeF(smaller.pointSizeF() - 2);
    Label1->setFont(smaller);
  }
  OK = new QPushButton(QStringLiteral("OK"), this);
  Cancel = new QPushButton(QStringLiteral("Cancel"), this);
  OK->setDefault(true);
  auto* label = new QHBoxLayout;
  label->addSpacing(3 * ColumnWidth);
  label->addWidget(Label1);
  label->addStretch();
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(OK);
  buttons->addSpacing(ColumnWidth);
  buttons->addWidget(Cancel);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(label);
  layout->addWidget(Grid);
  layout->addLayout(buttons);

  Reload();
  SelectModelCell();
  // itemChanged is also raised when Reload sets items, hence the loading_ test. The row, column
  // and text are taken from the item before Enter runs, because Enter's Reload replaces that item.
  connect(Grid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
    if (loading_) return;
    const bool shiftCtrl =
        QApplication::keyboardModifiers().testFlags(Qt::ShiftModifier | Qt::ControlModifier);
    Enter(item->row() + 1, item->column(), FromQString(item->text()), shiftCtrl);
  });
  connect(Grid, &QTableWidget::cellClicked, this, [this](int row, int col) {
    form_.MouseDown(row + 1, col);
    Reload();
  });
  connect(Grid, &QTableWidget::currentCellChanged, this, [this](int row, int col) {
    // Qt reports row -1 when there is no current cell.
    if (loading_ || row < 0) return;
    // The table has already moved by now, so a refused move is undone by selecting the form's cell
    // again.
    if (!form_.SelectCell(row + 1, col)) SelectModelCell();
  });
  connect(OK, &QPushButton::clicked, this, [this] { OKClick(); });
  connect(Cancel, &QPushButton::clicked, this, [this] { CancelClick(); });
}

void TMeasuredUncertainties::Reload() {
  loading_ = true;
  for (int row = 1; row < form_.RowCount(); ++row)
    for (int col = 0; col < Form::ColCount; ++col) {
      auto* item = new QTableWidgetItem(ToQString(form_.CellText(row, col)));
      if (!form_.Editable(row, col)) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
      if (col < Form::UnitsCol) item->setBackground(palette().button());
      // The table owns its items and deletes the one that is replaced.
      Grid->setItem(row - 1, col, item);
    }
  loading_ = false;
}

void TMeasuredUncertainties::SelectModelCell() {
  // Without the flag, setting the cell would come back through currentCellChanged into SelectCell.
  loading_ = true;
  Grid->setCurrentCell(form_.SelRow - 1, form_.SelCol);
  loading_ = false;
}

void TMeasuredUncertainties::Enter(int row, int col, const std::string& text, bool shiftCtrl) {
  form_.SetEditText(row, col, text, shiftCtrl);
  // Units need no check; the uncertainty columns do.
  if (col >= Form::AbsoluteCol) form_.CheckEntry();
  Reload();
  SelectModelCell();
}

void TMeasuredUncertainties::OKClick() {
  if (form_.OKClick()) {
    accept();
    return;
  }
  // The form has selected the row that stopped OK, or the refused cell, and the table has to
  // follow.
  Reload();
  SelectModelCell();
}

void TMeasuredUncertainties::CancelClick() {
  // The variables were changed while typing, so they are restored before the dialog closes.
  form_.CancelClick();
  reject();
}

}  // namespace zol
