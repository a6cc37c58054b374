/*
 * Shows the variable information grid with its headings, menus and buttons, and passes what the
 * user does to VarInfoModel. Most handlers change the model and then call Refresh, which sets the
 * check boxes, buttons, headings and grid from it again. GridMouseDown makes the pressed row
 * current before it opens a menu, because the menu handlers act on the grid's current row. OK,
 * Apply and Print go through ApplyTheChanges, which may refuse and keep the dialog open. The two
 * functions at the end prepare the model and run the dialog.
 */
#include "windows/dialogs/var_info/qt/var_info_dialog.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>

#include "core/folders.h"
#include "core/held_value.h"
#include "core/settings.h"
#include "core/sounds.h"
#include "platform/qt/qt_text.h"
#include "windows/dialogs/units/qt/unit_list_dialog.h"

namespace zol {

// Keeps a reference to the model, which must therefore outlive the dialog. ShowItem comes last,
// since it uses the grid, the headings and HoldMainWidth.
TVarInfoDlg::TVarInfoDlg(VarInfoModel& model, QWidget* parent)
    : TDlgForm(VarInfoHelpContext, parent), model_(model), PMinWidth(VarInfoScaled(640)) {
  setObjectName(QString::fromLatin1(ObjectName));
  setWindowTitle(QString::fromLatin1(VarInfoCaption));
  QFont formFont(QStringLiteral("Arial"));
  formFont.setPixelSize(VarInfoScaled(11));
  formFont.setBold(true);
  setFont(formFont);

  Panel1 = new QWidget(this);
  Panel1->setFixedHeight(VarInfoScaled(63));
  ShowArrayElmtsCB = new QCheckBox(QStringLiteral("Show array variables"), Panel1);
  ShowArrayElmtsCB->move(VarInfoScaled(8), VarInfoScaled(3));
  ShowStringVarsCB = new QCheckBox(QStringLiteral("Show string variables"), Panel1);
  ShowStringVarsCB->move(VarInfoScaled(8), VarInfoScaled(21));
  BlocksBox = new QComboBox(Panel1);
  BlocksBox->setMinimumWidth(VarInfoScaled(180));
  // Added in the model's order, so a position in the box is also the item number given to
  // ChooseItem.
  for (const VarInfoItem& item : model_.Items()) BlocksBox->addItem(ToQString(item.caption));
  BlocksBox->setVisible(model_.BlocksBoxVisible());
  GuessVBox = new QComboBox(Panel1);
  GuessVBox->addItems({QStringLiteral("  Guess"), QStringLiteral("  Value")});
  OpenVarInfoFile = new QToolButton(Panel1);
  OpenVarInfoFile->setText(QStringLiteral("Open"));
  OpenVarInfoFile->setToolTip(QStringLiteral("Open Variable Info file"));
  SaveVarInfoFile = new QToolButton(Panel1);
  SaveVarInfoFile->setText(QStringLiteral("Save"));
  SaveVarInfoFile->setToolTip(QStringLiteral("Save Variable Info file"));
  variableHeading_ = new QLabel(QStringLiteral("Variable"), Panel1);
  // Each label is stored with its column, from which PlaceHeadings later takes the position and
  // visibility.
  headings_.push_back({static_cast<QLabel*>(variableHeading_), NameColumn});
  headings_.push_back({new QLabel(QStringLiteral("Lower"), Panel1), LowerColumn});
  headings_.push_back({new QLabel(QStringLiteral("Upper"), Panel1), UpperColumn});
  headings_.push_back({new QLabel(QStringLiteral("Display"), Panel1), ModeColumn});
  headings_.push_back({new QLabel(QStringLiteral("Units"), Panel1), UnitsColumn});
  KeyLabel = new QLabel(QStringLiteral("Key"), Panel1);
  headings_.push_back({KeyLabel, KeyColumn});
  headings_.push_back({new QLabel(QStringLiteral("Comment"), Panel1), CommentColumn});

  Grid = new TVarInfoGrid(model_, this);
  Grid->onPress = [this](int row, int col, Qt::MouseButton button) {
    GridMouseDown(row, col, button);
  };

  Panel2 = new QWidget(this);
  Panel2->setFixedHeight(VarInfoScaled(40));
  OKBtn = new QPushButton(QStringLiteral("OK"), Panel2);
  ApplyBtn = new QPushButton(QStringLiteral("Apply"), Panel2);
  PrintBtn = new QPushButton(QStringLiteral("Print"), Panel2);
  UpdateBtn = new QPushButton(QStringLiteral("Update"), Panel2);
  CancelBtn = new QPushButton(QStringLiteral("Cancel"), Panel2);
  auto* buttons = new QHBoxLayout(Panel2);
  for (QPushButton* button : {OKBtn, ApplyBtn, PrintBtn, UpdateBtn, CancelBtn}) {
    // Keeps Enter, pressed while editing in the grid, from triggering a button.
    button->setAutoDefault(false);
    buttons->addStretch();
    buttons->addWidget(button);
  }
  buttons->addStretch();

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(Panel1);
  layout->addWidget(Grid, 1);
  layout->addWidget(Panel2);

  // The number beside each text is the tag that the chosen handler receives and that
  // CheckMenuItems compares with the model's answer.
  StyleMenu = MakeMenu(
      {{"&Auto", 1}, {"&Fixed decimal", 2}, {"&Exponential", 3}, {"En&gineering", 4}, {"&Time", 5}},
      &TVarInfoDlg::F1Click, &TVarInfoDlg::StyleMenuPopup, &TVarInfoDlg::Copytorowsbelow1Click);
  std::vector<std::pair<const char*, int>> digits;
  static const char* const DigitTexts[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
  for (int d = 0; d <= 9; ++d) digits.push_back({DigitTexts[d], d});
  DigitMenu = MakeMenu(digits, &TVarInfoDlg::N01Click, &TVarInfoDlg::DigitMenuPopup,
                       &TVarInfoDlg::Copytorowsbelow2Click);
  // Shares its handlers with the digits menu: a choice of time format also goes to ChooseDigits,
  // with tag 1 or 2.
  TimePopup = MakeMenu({{"Hr:Min", 1}, {"Hr:Min:Sec", 2}}, &TVarInfoDlg::N01Click,
                       &TVarInfoDlg::DigitMenuPopup, &TVarInfoDlg::Copytorowsbelow2Click);
  // A negative tag makes a separator, so Hidden can use 0.
  ShowMenu = MakeMenu(
      {{"Normal", 1}, {"Underline", 2}, {"Bold", 3}, {"Boxed", 4}, {"-", -1}, {"Hidden", 0}},
      &TVarInfoDlg::Normal1Click, &TVarInfoDlg::ShowMenuPopup, &TVarInfoDlg::Copytorowsbelow3Click);

  // The activated and clicked signals come from the user's actions alone, so ShowItem and Refresh
  // can set these controls without running the handlers again.
  connect(BlocksBox, &QComboBox::activated, this, [this](int index) { BlocksBoxChange(index); });
  connect(GuessVBox, &QComboBox::activated, this, [this](int index) { GuessVBoxChange(index); });
  connect(ShowArrayElmtsCB, &QCheckBox::clicked, this,
          [this](bool checked) { ShowArrayElmtsCBClick(checked); });
  connect(ShowStringVarsCB, &QCheckBox::clicked, this,
          [this](bool checked) { ShowStringVarsCBClick(checked); });
  connect(OpenVarInfoFile, &QToolButton::clicked, this, [this] { OpenVarInfoFileClick(); });
  connect(SaveVarInfoFile, &QToolButton::clicked, this, [this] { SaveVarInfoFileClick(); });
  connect(UpdateBtn, &QPushButton::clicked, this, [this] { UpdateBtnClick(); });
  connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
  connect(ApplyBtn, &QPushButton::clicked, this, [this] { ApplyBtnClick(); });
  connect(PrintBtn, &QPushButton::clicked, this, [this] { PrintBtnClick(); });
  connect(CancelBtn, &QPushButton::clicked, this, &TVarInfoDlg::reject);

  setMinimumSize(PMinWidth, VarInfoScaled(200));
  resize(VarInfoScaled(790), VarInfoScaled(354));
  // The size stored by the last successful apply; 0 or less means there is none and the default
  // above stands.
  if (VarInfoDlgHeight > 0) resize(width(), VarInfoDlgHeight);
  if (VarInfoDlgWidth > 0) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // A width stored on a larger screen is cut to the primary screen's available width.
    resize(screen != nullptr ? std::min(VarInfoDlgWidth, screen->availableGeometry().width())
                             : VarInfoDlgWidth,
           height());
  }
  // Taken before ShowItem, which may narrow the dialog to PMinWidth for an item other than the
  // main program.
  HoldMainWidth = width();
  BlocksBox->setCurrentIndex(model_.ChosenItem());
  ShowItem();
}

// Builds one of the pop-up menus: a checkable line per item, then "Copy to rows below". The popup
// handler runs on aboutToShow, so the check marks are renewed just before the menu appears.
QMenu* TVarInfoDlg::MakeMenu(const std::vector<std::pair<const char*, int>>& items,
                             ChoiceHandler choose, Handler popup, Handler copyDown) {
  auto* menu = new QMenu(this);
  for (const auto& item : items) {
    // Not a structured binding: clang 14 cannot capture one in a lambda.
    const char* text = item.first;
    const int tag = item.second;
    if (tag < 0) {
      menu->addSeparator();
      continue;
    }
    QAction* action = menu->addAction(QString::fromLatin1(text));
    action->setCheckable(true);
    action->setData(tag);
    // The tag is captured by value, so each line keeps its own.
    connect(action, &QAction::triggered, this, [this, choose, tag] { (this->*choose)(tag); });
  }
  menu->addSeparator();
  connect(menu->addAction(QStringLiteral("Copy to rows below")), &QAction::triggered, this,
          copyDown);
  connect(menu, &QMenu::aboutToShow, this, popup);
  return menu;
}

// The menu does not know its row; it is the current one, set by GridMouseDown before the menu
// opened.
void TVarInfoDlg::F1Click(int tag) {
  model_.ChooseStyle(Grid->CurrentRow(), tag);
  Refresh();
}

void TVarInfoDlg::N01Click(int tag) {
  model_.ChooseDigits(Grid->CurrentRow(), tag);
  Refresh();
}

void TVarInfoDlg::Normal1Click(int tag) {
  model_.ChooseDisplayMode(Grid->CurrentRow(), tag);
  Refresh();
}

void TVarInfoDlg::StyleMenuPopup() { CheckMenuItems(StyleMenu, VarInfoMenu::Style); }

// Serves both the digits and the time menu and renews the marks of both, whichever is opening.
void TVarInfoDlg::DigitMenuPopup() {
  CheckMenuItems(DigitMenu, VarInfoMenu::Digits);
  CheckMenuItems(TimePopup, VarInfoMenu::Time);
}

void TVarInfoDlg::ShowMenuPopup() { CheckMenuItems(ShowMenu, VarInfoMenu::Display); }

// Qt toggles a checkable line when it is chosen, so the marks are set again from the model at each
// opening. At most the lines whose tag equals the model's answer are checked.
void TVarInfoDlg::CheckMenuItems(QMenu* menu, VarInfoMenu kind) {
  const int checked = model_.CheckedItem(kind, Grid->CurrentRow());
  // The separators and the copy line are not checkable and are passed over.
  for (QAction* action : menu->actions())
    if (action->isCheckable()) action->setChecked(action->data().toInt() == checked);
}

void TVarInfoDlg::Copytorowsbelow1Click() {
  model_.CopyToRowsBelow(VarInfoMenu::Style, Grid->CurrentRow());
  Refresh();
}

void TVarInfoDlg::Copytorowsbelow2Click() {
  model_.CopyToRowsBelow(VarInfoMenu::Digits, Grid->CurrentRow());
  Refresh();
}

void TVarInfoDlg::Copytorowsbelow3Click() {
  model_.CopyToRowsBelow(VarInfoMenu::Display, Grid->CurrentRow());
  Refresh();
}

// Translates the model's menu kind into the widget; null means the cell has no menu.
QMenu* TVarInfoDlg::MenuOf(VarInfoMenu menu) const {
  switch (menu) {
    case VarInfoMenu::Style: return StyleMenu;
    case VarInfoMenu::Digits: return DigitMenu;
    case VarInfoMenu::Time: return TimePopup;
    case VarInfoMenu::Display: return ShowMenu;
    default: return nullptr;
  }
}

void TVarInfoDlg::GuessVBoxChange(int index) {
  // Position 0 of the box is Guess, 1 is Value.
  model_.ShowValue = index == 1;
  Refresh();
}

void TVarInfoDlg::ShowArrayElmtsCBClick(bool checked) {
  model_.SetShowArrays(checked);
  Refresh();
}

void TVarInfoDlg::ShowStringVarsCBClick(bool checked) {
  model_.SetShowStrings(checked);
  Refresh();
}

void TVarInfoDlg::OpenVarInfoFileClick() {
  model_.OpenFile();
  Refresh();
}

void TVarInfoDlg::SaveVarInfoFileClick() { model_.SaveFile(); }

void TVarInfoDlg::UpdateBtnClick() {
  model_.Update();
  Refresh();
}

void TVarInfoDlg::BlocksBoxChange(int index) {
  // Other items are shown at exactly PMinWidth, so a larger width can only belong to the main
  // program. The test keeps the narrow width from replacing the one to come back to.
  if (width() > PMinWidth) HoldMainWidth = width();
  model_.ChooseItem(index);
  ShowItem();
}

// Fits the dialog to the chosen item: first the width, then the grid's layout, then the starting
// cell. The layout must be renewed before the cell is set, as the new item can have other rows and
// columns.
void TVarInfoDlg::ShowItem() {
  const bool main = model_.ShowsMainProgram();
  GuessVBox->setEnabled(model_.GuessChoiceEnabled());
  // Where there is no choice, the box goes back to Guess.
  if (!model_.GuessChoiceEnabled()) GuessVBox->setCurrentIndex(0);
  if (main) {
    // The limit must be raised before resizing, or the width would stay held at PMinWidth after
    // another item was shown.
    setMaximumWidth(32700);
    resize(HoldMainWidth, height());
  } else {
    // As the minimum width is PMinWidth too, the user can change the height but not the width
    // here.
    setMaximumWidth(PMinWidth);
    resize(PMinWidth, height());
  }
  Grid->Relayout();
  Grid->SetTopRow(model_.StartRow());
  // When the grid refuses the model's starting cell, the Units column of that row is tried
  // instead.
  if (!Grid->SetCurrent(model_.StartRow(), model_.StartColumn()))
    Grid->SetCurrent(model_.StartRow(), UnitsColumn);
  Refresh();
}

// Brings all that depends on the model up to date. The grid is laid out before the headings are
// placed, because they read its column positions.
void TVarInfoDlg::Refresh() {
  ShowArrayElmtsCB->setChecked(model_.ShowArrays());
  ShowArrayElmtsCB->setEnabled(model_.ArraysEnabled());
  ShowStringVarsCB->setChecked(model_.ShowStrings());
  ShowStringVarsCB->setEnabled(model_.StringsEnabled());
  UpdateBtn->setEnabled(model_.UpdateEnabled());
  Grid->Relayout();
  PlaceHeadings();
  Grid->viewport()->update();
}

void TVarInfoDlg::PlaceHeadings() {
  // Column positions count from the grid's viewport while the labels lie in Panel1. Both panel and
  // grid start at the dialog's left edge, so this offset converts one into the other.
  const int gridLeft = Grid->x() + Grid->viewport()->x();
  const int y = Panel1->height() - VarInfoScaled(20);
  // Labels are centred over their columns: a column from 100 to 160 and a label 40 wide give x =
  // (100 + 160 - 40) / 2 = 110. Comment is set at the left instead, and columns the item lacks
  // lose their label.
  for (const auto& [label, col] : headings_) {
    const bool shown = col < model_.ColumnCount();
    label->setVisible(shown);
    if (!shown) continue;
    label->adjustSize();
    // "Display" spans the style, digits and mode columns.
    const int left = Grid->ColumnLeft(col == ModeColumn ? StyleColumn : col);
    const int right = Grid->ColumnLeft(col) + Grid->ColumnWidth(col);
    const int x =
        col == CommentColumn ? left + VarInfoScaled(4) : (left + right - label->width()) / 2;
    label->move(gridLeft + x, y);
  }
  // Overrides what the loop set for this label: at the narrow width Key stays hidden even if the
  // column exists.
  KeyLabel->setVisible(model_.ColumnCount() > KeyColumn && width() > PMinWidth);
  GuessVBox->adjustSize();
  // The Guess column has a combo box for its heading, so it is centred separately.
  const int guessCentre =
      gridLeft + Grid->ColumnLeft(GuessColumn) + Grid->ColumnWidth(GuessColumn) / 2;
  GuessVBox->move(guessCentre - GuessVBox->width() / 2 + VarInfoScaled(4), y - VarInfoScaled(4));
  BlocksBox->adjustSize();
  BlocksBox->move((width() - BlocksBox->width()) / 2 + VarInfoScaled(10), VarInfoScaled(4));
  // Placed from the right edge, with Open measured from Save; both must be moved again when the
  // width changes.
  SaveVarInfoFile->move(width() - VarInfoScaled(40), VarInfoScaled(4));
  OpenVarInfoFile->move(SaveVarInfoFile->x() - VarInfoScaled(44), VarInfoScaled(4));
}

void TVarInfoDlg::resizeEvent(QResizeEvent* event) {
  TDlgForm::resizeEvent(event);
  // Laid out again first, so that the headings follow the columns of the new size.
  Grid->Relayout();
  PlaceHeadings();
}

// FormMouseWheel: the wheel anywhere over the dialog turns the grid.
void TVarInfoDlg::wheelEvent(QWheelEvent* event) {
  // The event is accepted so that it does not travel on to the parent window.
  Grid->ScrollByWheel(event->angleDelta().y());
  event->accept();
}

// Decides what a press in the grid does. The right button on Units opens the units picker, the
// style, digits and mode columns open a menu, Key toggles at once, and any other cell becomes
// current. Presses below the last variable are ignored.
void TVarInfoDlg::GridMouseDown(int row, int col, Qt::MouseButton button) {
  if (row >= model_.NVarNoArray()) return;
  if (button == Qt::RightButton && col == UnitsColumn) {
    if (!UnitsListAvailable()) return;
    // The picker is proposed at the dialog's top right corner, 36 pixels higher; PickUnits moves
    // it to the left side if it would not fit.
    const QPoint at(frameGeometry().right(), frameGeometry().top() - 36);
    // Without a pick the cell keeps its units.
    if (const std::optional<std::string> units = PickUnits(this, at)) {
      model_.SetUnits(row, *units);
      Refresh();
    }
    return;
  }
  if (col == StyleColumn || col == DigitsColumn || col == ModeColumn || col == KeyColumn) {
    // The row becomes current; the column stays where it was.
    if (!Grid->SetCurrent(row, Grid->CurrentColumn())) Grid->SetCurrent(row, UnitsColumn);
    if (col == KeyColumn) {
      model_.ToggleKey(row);
      Refresh();
      return;
    }
    // The row counts as well as the column, since the model can answer with a different menu for
    // different rows.
    QMenu* menu = MenuOf(model_.MenuOfCell(col, row));
    if (menu == nullptr) return;
    // popup returns at once and the choice arrives later, which is why the row had to be made
    // current beforehand.
    menu->popup(Grid->viewport()->mapToGlobal(Grid->CellRect(row, col).topLeft()));
    return;
  }
  Grid->SetCurrent(row, col);
}

// Hands the grid's contents to the model and returns whether it accepted them. Apply passes true;
// OK and Print, which close the dialog afterwards, pass false.
bool TVarInfoDlg::ApplyTheChanges(bool apply) {
  // An open cell editor is closed first, so the model is not checked while a cell is still being
  // edited.
  Grid->CloseEditor();
  if (model_.ApplyChanges(apply)) {
    // The size and the two check boxes are remembered for the next opening only on success; after
    // Cancel the earlier values stand, unless Apply was used before.
    VarInfoDlgHeight = height();
    VarInfoDlgWidth = width();
    VarInfoShowArrays = model_.ShowArrays();
    VarInfoShowStrings = model_.ShowStrings();
    return true;
  }
  // Back to the cell whose text was refused.
  if (model_.ErrCol >= 1) Grid->SetCurrent(model_.ErrRow, model_.ErrCol);
  Refresh();
  return false;
}

void TVarInfoDlg::ApplyBtnClick() {
  // The result is not needed: the dialog stays open either way, and a refusal has already moved to
  // the cell at fault.
  ApplyTheChanges(true);
  Refresh();
}

void TVarInfoDlg::PrintBtnClick() {
  // Held across the apply step and put back before printing, so that Print runs with the block
  // that was current when the button was pressed.
  BlockRec* const shown = CurrentBlock;
  if (!ApplyTheChanges(false)) return;
  CurrentBlock = shown;
  model_.Print();
  model_.Close();
  accept();
}

void TVarInfoDlg::OKBtnClick() {
  // A refusal leaves the dialog open at the refused cell.
  if (!ApplyTheChanges(false)) return;
  model_.Close();
  accept();
}

void TVarInfoDlg::CancelBtnClick() {
  // Cancel comes before Close, while the model is still open.
  model_.Cancel();
  model_.Close();
}

// Cancel, Esc and the close box.
void TVarInfoDlg::reject() {
  // The model is dealt with before the base class ends exec.
  CancelBtnClick();
  TDlgForm::reject();
}

// Runs the dialog on a model of its own and returns true after OK or Print. The model is declared
// before the dialog and so is destroyed after it, as the dialog's reference requires.
bool ShowVariableInformation(QWidget* parent, const VarInfoOpening& opening,
                             const VarInfoStart& start) {
  VarInfoModel model(opening);
  if (start.blockTag >= 0) {
    const int item = model.ItemOfBlock(start.blockTag);
    // Chosen before the dialog is built, because its constructor shows the model's chosen item. An
    // unknown block leaves the model's own choice.
    if (item >= 0) model.ChooseItem(item);
  }
  TVarInfoDlg dialog(model, parent);
  if (start.varNo > 0) {
    // Looked up once the item is settled. A negative row means the variable is not among the rows,
    // and the starting cell set by ShowItem remains.
    const int row = model.RowOfVariable(start.varNo);
    if (row >= 0) {
      dialog.Grid->SetTopRow(row);
      dialog.Grid->SetCurrent(row, start.column);
    }
  }
  return dialog.exec() == QDialog::Accepted;
}

// Opens the same dialog for the variables of one equation. It returns false both when there are
// none to show and when the user cancels.
bool ShowEquationVariableUnits(QWidget* parent, BlockRec& block, const EquationRec& eqn) {
  const std::vector<std::int32_t> variables = EquationVariablesForUnits(block, eqn);
  if (variables.empty()) return false;  // message 467 shown
  // The block and the units mode are set before the model is created, and these locals last until
  // the dialog has closed.
  const Held<BlockRec*> current(CurrentBlock, &block);
  const Held<bool> unitsMode(VarInfoUnitsMode, true);
  VarInfoOpening opening;
  opening.onlyVariables = variables;
  if (!ShowVariableInformation(parent, opening)) return false;
  // Reached only after the changes were accepted; a cancelled dialog leaves the units' checked
  // state alone.
  MarkUnitsUnchecked();
  return true;
}

}  // namespace zol
