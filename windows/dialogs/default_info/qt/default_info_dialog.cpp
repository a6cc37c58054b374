/*
 * Shows the default entries in a table and turns presses, edits and button clicks into calls on a
 * DefaultInfoForm, which makes the actual changes. After a change Reload refills the table from
 * the form, with loading_ keeping those writes from being taken for user edits. Style and digits
 * are chosen from popup menus that act on the grid's current row. While the form remembers a
 * rejected number, the table is steered back to that cell.
 */
#include "windows/dialogs/default_info/qt/default_info_dialog.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

#include "platform/qt/qt_text.h"

namespace zol {

namespace {

constexpr int RowHeight = 19;
constexpr int ColumnWidths[DefaultInfoForm::ColCount] = {64, 85, 85, 85, 16, 16, 90};

}  // namespace

TDVarInfoDlg::TDVarInfoDlg(DefaultInfoForm& form, QWidget* parent)
    : TDlgForm(DefaultInfoForm::HelpContext, parent), form_(form) {
  setWindowTitle(QString::fromLatin1(DefaultInfoForm::Caption));
  Grid = new QTableWidget(DefaultInfoForm::RowCount, DefaultInfoForm::ColCount, this);
  Grid->horizontalHeader()->hide();
  Grid->verticalHeader()->hide();
  Grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Grid->setSelectionMode(QAbstractItemView::SingleSelection);
  for (int c = 0; c < DefaultInfoForm::ColCount; ++c) Grid->setColumnWidth(c, ColumnWidths[c]);
  for (int r = 0; r < DefaultInfoForm::RowCount; ++r) Grid->setRowHeight(r, RowHeight);
  // The column widths sum to 441 pixels, so the grid is at least 459 wide plus its frame. The
  // minimum height of 12 rows is 228 pixels, and the other rows are reached by scrolling.
  int width = 2 * Grid->frameWidth() + 18;
  for (int w : ColumnWidths) width += w;
  Grid->setMinimumWidth(width);
  Grid->setMinimumHeight(12 * RowHeight);
  StyleMenu = new QMenu(this);
  for (int i = 0; i < 4; ++i) {
    QAction* action = StyleMenu->addAction(QString::fromLatin1(DefaultInfoForm::StyleItems[i]));
    action->setCheckable(true);
    connect(action, &QAction::triggered, this, [this, i] {
      form_.StyleMenuClick(Grid->currentRow(), i);
      Reload();
    });
  }
  DigitMenu = new QMenu(this);
  for (int d = 0; d <= 9; ++d) {
    QAction* action = DigitMenu->addAction(QString::number(d));
    action->setCheckable(true);
    connect(action, &QAction::triggered, this, [this, d] {
      form_.DigitMenuClick(Grid->currentRow(), d);
      Reload();
    });
  }
  Store = new QPushButton(QStringLiteral("Store"), this);
  LoadBTN = new QPushButton(QStringLiteral("Load"), this);
  OKBtn = new QPushButton(QStringLiteral("OK"), this);
  CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
  OKBtn->setDefault(true);
  auto* labels = new QHBoxLayout;
  const char* captions[] = {"Letter", "Guess", "Lower", "Upper", "Display", "Units"};
  // The Display caption sits over both narrow columns. Its 44 and the 78 of Units add up to 122,
  // the same as the grid's 16 + 16 + 90, so captions and columns end together.
  const int spans[] = {64, 85, 85, 85, 44, 78};
  for (int i = 0; i < 6; ++i) {
    auto* label = new QLabel(QString::fromLatin1(captions[i]), this);
    label->setFixedWidth(spans[i]);
    label->setAlignment(Qt::AlignCenter);
    labels->addWidget(label);
  }
  labels->addStretch();
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Store);
  buttons->addWidget(LoadBTN);
  buttons->addStretch();
  buttons->addWidget(OKBtn);
  buttons->addWidget(CancelBtn);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(labels);
  layout->addWidget(Grid);
  layout->addLayout(buttons);
  Reload();
  // The cursor starts on the guess of letter A, because column 0 cannot be selected.
  Grid->setCurrentCell(0, 1);

  connect(Grid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
    // itemChanged is also emitted for the setText and setForeground calls in Reload. Without this
    // test the formatted display text would be read back as an edit and Reload would be entered
    // again from within itself.
    if (loading_) return;
    form_.SetEditText(item->column(), item->row(), FromQString(item->text()));
    Reload();
  });
  connect(Grid, &QTableWidget::cellPressed, this,
          [this](int row, int col) { GridMouseDown(row, col); });
  connect(OKBtn, &QPushButton::clicked, this, [this] {
    if (form_.OKBtnClick())
      accept();
    else
      ReturnToErrorCell();
  });
  connect(Store, &QPushButton::clicked, this, [this] {
    // A true result closes the dialog; otherwise the grid is refreshed and a rejected number gets
    // the focus back.
    if (form_.StoreClick()) return accept();
    Reload();
    ReturnToErrorCell();
  });
  connect(LoadBTN, &QPushButton::clicked, this, [this] {
    form_.LoadBTNClick();
    Reload();
  });
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void TDVarInfoDlg::Reload() {
  loading_ = true;
  for (int r = 0; r < DefaultInfoForm::RowCount; ++r)
    for (int c = 0; c < DefaultInfoForm::ColCount; ++c) {
      QTableWidgetItem* item = Grid->item(r, c);
      // Items are created on the first pass and reused later; the table owns them after setItem.
      // Columns 0, 4 and 5 stay enabled though not editable, so presses on them still reach
      // GridMouseDown.
      if (!item) {
        item = new QTableWidgetItem;
        Qt::ItemFlags flags = Qt::ItemIsEnabled;
        if (DefaultInfoForm::Selectable(c)) flags |= Qt::ItemIsSelectable | Qt::ItemIsEditable;
        item->setFlags(flags);
        item->setTextAlignment(c == 0 || c == 4 || c == 5 ? Qt::AlignCenter
                               : c == 6                   ? Qt::AlignLeft | Qt::AlignVCenter
                                                          : Qt::AlignRight | Qt::AlignVCenter);
        Grid->setItem(r, c, item);
      }
      // A rejected entry stays as typed until it is corrected.
      if (r == form_.ErrRow && c == form_.ErrCol) continue;
      item->setText(ToQString(form_.CellText(c, r)));
      item->setForeground(form_.CellGrey(c, r) ? QColor(Qt::gray) : QColor(Qt::black));
    }
  loading_ = false;
}

void TDVarInfoDlg::ReturnToErrorCell() {
  if (form_.ErrRow < 0) return;
  Grid->setCurrentCell(form_.ErrRow, form_.ErrCol);
  Grid->editItem(Grid->item(form_.ErrRow, form_.ErrCol));
}

void TDVarInfoDlg::GridMouseDown(int row, int col) {
  if (form_.ErrRow >= 0) {
    // SelectCell clears ErrRow and ErrCol when it refuses, so the position has to be copied before
    // the call.
    const int errRow = form_.ErrRow, errCol = form_.ErrCol;
    if (!form_.SelectCell(col, row)) {
      Grid->setCurrentCell(errRow, errCol);
      Grid->editItem(Grid->item(errRow, errCol));
      return;
    }
  }
  if (col != 4 && col != 5) return;
  if (col == 5 && !form_.DigitMenuOffered(row)) return;
  // The menu actions read currentRow when triggered, so the pressed row must become current before
  // the menu opens.
  Grid->setCurrentCell(row, col);
  QMenu* menu = col == 4 ? StyleMenu : DigitMenu;
  const QList<QAction*> actions = menu->actions();
  // Both values double as the position of the action to tick: StyleItem follows the order of
  // StyleItems, and digit d is action d.
  const int checked =
      col == 4 ? form_.StyleItem(row) : DefaultVarInfo[static_cast<size_t>(row)].DisplayF.Digits;
  for (int i = 0; i < actions.size(); ++i) actions[i]->setChecked(i == checked);
  const QRect cell = Grid->visualRect(Grid->model()->index(row, col));
  // popup returns at once; the choice arrives later through the triggered handlers.
  menu->popup(Grid->viewport()->mapToGlobal(cell.topLeft()));
}

// Restoring the entries here instead of in the Cancel click covers each path that ends in
// reject().
void TDVarInfoDlg::reject() {
  form_.CancelBtnClick();
  TDlgForm::reject();
}

bool OpenDefaultInfo(QWidget* parent) {
  // The dialog keeps a reference to the form, so the form is declared first and destroyed last.
  // Building it here also takes a new Backup for each opening.
  DefaultInfoForm form;
  TDVarInfoDlg dialog(form, parent);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace zol
