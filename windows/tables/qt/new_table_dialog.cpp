/*
 * Puts a NewTableForm on screen and turns clicks, drags and double clicks into calls on it. The
 * form holds the state: a handler changes the form first, then Reload rebuilds both lists and
 * SetButtons sets what is enabled. The name and run count go the other way, written to the form as
 * they are edited. The form is held by reference and must outlive the dialog, whose destructor
 * still calls it.
 */
#include "windows/tables/qt/new_table_dialog.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "platform/qt/qt_text.h"

namespace zol {

TNewTableDlg::TNewTableDlg(NewTableForm& form, QWidget* parent)
    : TDlgForm(NewTableForm::HelpContext, parent), form_(form) {
  // Activation comes first because the caption, name, run count and lists below are read from the
  // form it prepares.
  form_.FormActivate();
  setWindowTitle(ToQString(form_.Caption()));
  TableNameNewL = new QLabel(QStringLiteral("Table:"), this);
  TableNameEdit = new QLineEdit(ToQString(form_.TableNameEdit), this);
  RunsLabel = new QLabel(QStringLiteral("No. of Runs"), this);
  SpinRuns = new QSpinBox(this);
  SpinRuns->setRange(1, NewTableForm::MaxRuns);
  SpinRuns->setValue(form_.SpinRuns);
  TableNameInsertL = new QLabel(QStringLiteral("Table:"), this);
  TableIDBox = new TableChoiceBox(form_.TableIDBox, this);
  TableIDBox->setMinimumWidth(200);
  VarList = new QListWidget(this);
  TableList = new QListWidget(this);
  // Item views get their mouse events on the viewport, not on the list itself, so that is where
  // the filter has to sit.
  for (QListWidget* list : {VarList, TableList}) {
    list->setSelectionMode(QAbstractItemView::MultiSelection);
    list->viewport()->installEventFilter(this);
    list->setMinimumHeight(180);
  }
  IncludeBtn = new QPushButton(QStringLiteral("Add"), this);
  IncludeBtn->setToolTip(QStringLiteral("Include variable in table"));
  ExcludeBtn = new QPushButton(QStringLiteral("Remove"), this);
  ExcludeBtn->setToolTip(QStringLiteral("Remove variable from table"));
  ShowArrayVars = new QCheckBox(QStringLiteral("Show Array Variables"), this);
  ShowArrayVars->setChecked(form_.ShowArrayVars);
  Apply = new QPushButton(QStringLiteral("Apply"), this);
  OKBtn = new QPushButton(QStringLiteral("OK"), this);
  CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
  OKBtn->setDefault(true);

  auto* top = new QHBoxLayout;
  top->addWidget(TableNameNewL);
  top->addWidget(TableNameEdit);
  top->addWidget(TableNameInsertL);
  top->addWidget(TableIDBox);
  top->addStretch();
  top->addWidget(RunsLabel);
  top->addWidget(SpinRuns);
  auto* lists = new QGridLayout;
  lists->addWidget(new QLabel(QStringLiteral("Variables in equations"), this), 0, 0);
  lists->addWidget(new QLabel(QStringLiteral("Variables in table"), this), 0, 2);
  lists->addWidget(VarList, 1, 0);
  auto* moves = new QVBoxLayout;
  moves->addStretch();
  moves->addWidget(IncludeBtn);
  moves->addWidget(ExcludeBtn);
  moves->addStretch();
  lists->addLayout(moves, 1, 1);
  lists->addWidget(TableList, 1, 2);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(ShowArrayVars);
  buttons->addStretch();
  buttons->addWidget(Apply);
  buttons->addWidget(OKBtn);
  buttons->addWidget(CancelBtn);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(lists);
  layout->addLayout(buttons);

  // One dialog serves two uses: a new table shows name and runs, insert mode shows the table box
  // and Apply. The unused widgets exist but stay hidden.
  const bool insert = form_.InsertVars;
  for (QWidget* w : {static_cast<QWidget*>(TableNameNewL), static_cast<QWidget*>(TableNameEdit),
                     static_cast<QWidget*>(RunsLabel), static_cast<QWidget*>(SpinRuns)})
    w->setVisible(!insert);
  for (QWidget* w : {static_cast<QWidget*>(TableNameInsertL), static_cast<QWidget*>(TableIDBox),
                     static_cast<QWidget*>(Apply)})
    w->setVisible(insert);

  connect(IncludeBtn, &QPushButton::clicked, this, [this] {
    form_.IncludeBtnClick();
    Reload();
  });
  connect(ExcludeBtn, &QPushButton::clicked, this, [this] {
    form_.ExcludeBtnClick();
    Reload();
  });
  connect(ShowArrayVars, &QCheckBox::clicked, this, [this](bool on) {
    form_.SetShowArrayVars(on);
    Reload();
  });
  connect(TableNameEdit, &QLineEdit::textChanged, this,
          [this](const QString& text) { form_.TableNameEdit = FromQString(text); });
  connect(SpinRuns, &QSpinBox::valueChanged, this, [this](int runs) { form_.SpinRuns = runs; });
  // Showing another table can change the lists and gets a full Reload, while a mere change of
  // choice below touches only the buttons.
  TableIDBox->TableShown = [this](std::int32_t n) {
    form_.ShowChosenTable(n);
    Reload();
  };
  TableIDBox->ChoiceChanged = [this] { SetButtons(); };
  connect(Apply, &QPushButton::clicked, this, [this] {
    form_.ApplyClick();
    Reload();
  });
  connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
  connect(CancelBtn, &QPushButton::clicked, this, &TNewTableDlg::reject);
  Reload();
}

TNewTableDlg::~TNewTableDlg() { form_.FormDestroy(); }

// Rows are added in the order of the form's vectors, so a row number in a list is also the index
// into the form's vector; eventFilter relies on this.
void TNewTableDlg::Reload() {
  const auto fill = [](QListWidget& list, const std::vector<VariableItem>& items) {
    const QSignalBlocker quiet(&list);
    list.clear();
    for (const VariableItem& item : items) {
      // The item is put into the list by its constructor, because setSelected does nothing on an
      // item that has no list.
      auto* row = new QListWidgetItem(ToQString(item.Text), &list);
      row->setSelected(item.Selected);
    }
  };
  fill(*VarList, form_.VarList);
  fill(*TableList, form_.TableList);
  SetButtons();
}

void TNewTableDlg::SetButtons() {
  OKBtn->setEnabled(form_.OKEnabled() && (!form_.InsertVars || form_.TableIDBox.AllowsOK()));
  Apply->setEnabled(form_.ApplyEnabled());
  IncludeBtn->setEnabled(form_.IncludeEnabled());
  ExcludeBtn->setEnabled(form_.ExcludeEnabled());
}

VariableListId TNewTableDlg::ListOf(QObject* viewport) const {
  return viewport == VarList->viewport() ? VariableListId::Equations : VariableListId::Table;
}

bool TNewTableDlg::eventFilter(QObject* watched, QEvent* event) {
  if (watched != VarList->viewport() && watched != TableList->viewport())
    return TDlgForm::eventFilter(watched, event);
  auto* list = watched == VarList->viewport() ? VarList : TableList;
  const VariableListId id = ListOf(watched);
  const int code = id == VariableListId::Equations ? 1 : 2;
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() != Qt::LeftButton) return true;
      const QModelIndex index = list->indexAt(mouse->position().toPoint());
      if (index.isValid()) {
        form_.ClickItem(id, index.row(), mouse->modifiers() & Qt::ShiftModifier);
        Reload();
      }
      isDown_ = code;
      down_ = mouse->globalPosition().toPoint();
      return true;
    }
    case QEvent::MouseMove: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      // A drag starts once the mouse is more than 5 pixels away, counted as horizontal plus
      // vertical distance: 3 right and 2 down is 5 and still a click, 4 and 2 is 6 and a drag.
      // Screen coordinates keep the distance right after the pointer leaves the viewport.
      if (isDown_ != 0 && isDrag_ == 0 && (mouse->buttons() & Qt::LeftButton) &&
          (mouse->globalPosition().toPoint() - down_).manhattanLength() > 5)
        isDrag_ = isDown_;
      return true;
    }
    case QEvent::MouseButtonRelease: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      // The codes are cleared before the drop is handled, so no way out leaves a drag behind. Qt
      // sends the release to the viewport that got the press, hence the search for the target
      // below.
      const int drag = isDrag_;
      isDown_ = isDrag_ = 0;
      if (drag == 0) return true;
      // The drop goes to the list under the mouse.
      const QPoint global = mouse->globalPosition().toPoint();
      for (QListWidget* target : {VarList, TableList}) {
        const QPoint at = target->viewport()->mapFromGlobal(global);
        if (!target->viewport()->rect().contains(at)) continue;
        const QModelIndex index = target->indexAt(at);
        // A drop where there is no row counts as one on the last row; in an empty list that is row
        // -1, which DropOn receives as is.
        const int row = index.isValid() ? index.row() : target->count() - 1;
        form_.DropOn(ListOf(target->viewport()),
                     drag == 1 ? VariableListId::Equations : VariableListId::Table, row);
        Reload();
        break;
      }
      return true;
    }
    case QEvent::MouseButtonDblClick: {
      // The item double-clicked moves, whatever its first click did.
      const QModelIndex index =
          list->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
      const auto& items = id == VariableListId::Equations ? form_.VarList : form_.TableList;
      // An item the first press left unselected is clicked once more in the form, without Shift,
      // before the move.
      if (index.isValid() && !items[static_cast<std::size_t>(index.row())].Selected)
        form_.ClickItem(id, index.row(), false);
      if (id == VariableListId::Equations)
        form_.IncludeBtnClick();
      else
        form_.ExcludeBtnClick();
      Reload();
      return true;
    }
    default: return TDlgForm::eventFilter(watched, event);
  }
}

// The form decides the outcome: Close ends the dialog, a missing name keeps it open with the focus
// in the name field, StayOpen redraws what the form now holds.
void TNewTableDlg::OKBtnClick() {
  switch (form_.OKBtnClick()) {
    case NewTableForm::OKOutcome::Close: accept(); return;
    case NewTableForm::OKOutcome::NameMissing: TableNameEdit->setFocus(); return;
    case NewTableForm::OKOutcome::StayOpen: Reload(); return;
  }
}

// The Cancel button and QDialog's Escape key both arrive here, so the form hears of the cancel
// before the dialog closes.
void TNewTableDlg::reject() {
  form_.CancelBtnClick();
  TDlgForm::reject();
}

}  // namespace zol
