/*
 * Shows the variables of one routine equation in a grid of names and units and passes edited units
 * back on OK. OpenRoutineUnits fills a FuncProcUnitsForm with the rows, and TFuncProcUnits builds
 * the grid from it. Edits stay in the grid until OK copies them into form_.Units and calls
 * OKBtnClick, so Cancel changes no variable. Grid row r must remain the variable at index r of the
 * form's lists.
 */
#include "windows/debug/qt/routine_units_dialog.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "core/model.h"
#include "core/qt/dialog_controls.h"
#include "platform/qt/qt_text.h"
#include "windows/dialogs/units/qt/unit_list_dialog.h"

namespace zol {

namespace {

constexpr int RowHeight = 24;
constexpr int NameWidth = 128, UnitsWidth = 206;
constexpr int ScrollBarWidth = 18;

}  // namespace

TFuncProcUnits::TFuncProcUnits(FuncProcUnitsForm& form, QWidget* parent)
    : TDlgForm(0, parent), form_(form) {
  setWindowTitle(ToQString(form_.Caption));
  // Fills Names and Units, so it has to run before the rows are counted and the cells made.
  form_.Activate();
  const int rows = static_cast<int>(form_.Names.size());
  Grid = new QTableWidget(rows, 2, this);
  Grid->setHorizontalHeaderLabels({QStringLiteral("VARIABLE"), QStringLiteral("UNITS")});
  Grid->verticalHeader()->hide();
  Grid->horizontalHeader()->setFixedHeight(RowHeight);
  Grid->setColumnWidth(0, NameWidth);
  Grid->setColumnWidth(1, UnitsWidth);
  Grid->setSelectionMode(QAbstractItemView::SingleSelection);
  for (int r = 0; r < rows; ++r) {
    Grid->setRowHeight(r, RowHeight);
    auto* name = new QTableWidgetItem(ToQString(form_.Names[static_cast<std::size_t>(r)]));
    name->setFlags(Qt::ItemIsEnabled);  // the names cannot be selected
    name->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Grid->setItem(r, 0, name);
    auto* units = new QTableWidgetItem(ToQString(form_.Units[static_cast<std::size_t>(r)]));
    units->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Grid->setItem(r, 1, units);
  }
  // A short list: the grid shrinks to its rows and loses its scroll bar.
  const int shownRows = form_.ScrollBar() ? FuncProcUnitsForm::VisibleRows : rows + 1;
  Grid->setVerticalScrollBarPolicy(form_.ScrollBar() ? Qt::ScrollBarAlwaysOn
                                                     : Qt::ScrollBarAlwaysOff);
  Grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Three variables and the header make 4 * 24 = 96 pixels plus the frame and one more. From four
  // variables on the height stays at 5 * 24 = 120 and the width grows by the scroll bar's 18.
  Grid->setFixedSize(
      NameWidth + UnitsWidth + 2 * Grid->frameWidth() + (form_.ScrollBar() ? ScrollBarWidth : 0),
      shownRows * RowHeight + 2 * Grid->frameWidth() + 1);
  // Mouse presses in the cells arrive at the viewport rather than at the table, so eventFilter has
  // to watch the viewport.
  Grid->viewport()->installEventFilter(this);
  if (rows > 0) Grid->setCurrentCell(0, 1);
  OKBtn = new QPushButton(QStringLiteral("OK"), this);
  OKBtn->setDefault(true);
  CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
  QHBoxLayout* buttons = CenteredButtonRow({OKBtn, CancelBtn});
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Grid);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(Grid, &QTableWidget::cellDoubleClicked, this, [this](int row, int col) {
    if (col == 1) PickUnitsForRow(row);
  });
  connect(OKBtn, &QPushButton::clicked, this, [this] {
    Grid->setCurrentItem(nullptr);  // an open cell editor hands its text over
    for (int r = 0; r < Grid->rowCount(); ++r)
      form_.Units[static_cast<std::size_t>(r)] = FromQString(Grid->item(r, 1)->text());
    // Reads form_.Units, so the loop above must have copied every cell first.
    form_.OKBtnClick();
    accept();
  });
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void TFuncProcUnits::PickUnitsForRow(int row) {
  if (row < 0 || row >= Grid->rowCount()) return;
  Grid->setCurrentCell(row, 1);
  const QRect frame = frameGeometry();
  // The picker is placed from the dialog's top right corner, 36 pixels higher. When it returns no
  // value the cell keeps its text.
  if (const auto units = PickUnits(this, QPoint(frame.right(), frame.top() - 36)))
    Grid->item(row, 1)->setText(ToQString(*units));
}

// A right click on a UNITS cell opens the picker, and returning true keeps the table from handling
// that press as well. Other events take their normal course, so a left click still selects.
bool TFuncProcUnits::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Grid->viewport() && event->type() == QEvent::MouseButtonPress) {
    const auto* press = static_cast<QMouseEvent*>(event);
    const QModelIndex cell = Grid->indexAt(press->position().toPoint());
    if (press->button() == Qt::RightButton && cell.isValid() && cell.column() == 1) {
      PickUnitsForRow(cell.row());
      return true;
    }
  }
  return TDlgForm::eventFilter(watched, event);
}

bool OpenRoutineUnits(std::int32_t funcNo, const EquationRec& eqn, QWidget* parent) {
  // Declared before the dialog, which holds a reference to it, and therefore destroyed after it.
  FuncProcUnitsForm form;
  form.Caption = eqn.PEqn;
  form.FuncNo = funcNo;
  form.ParHndlList = RoutineUnitsList(funcNo, eqn);
  // With nothing to list no dialog is made, and the caller gets the same false as for a cancelled
  // one.
  if (form.ParHndlList.empty()) return false;
  TFuncProcUnits dialog(form, parent);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace zol
