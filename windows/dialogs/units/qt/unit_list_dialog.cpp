/*
 * Shows the unit-string picker and places it next to whatever asked for it. Each list command runs
 * on Form and is followed by Reload, which rebuilds the list, the caption and the Exit button from
 * Form; commands that need the selected line call TakeSelection first. Closing passes through
 * done, which keeps the edited list unless the result is Rejected. PickUnits and PickUnitsAtMouse
 * differ in the position they propose, while ShowPicker limits it to the screen and runs the
 * dialog. AttachUnitsList joins the picker to a line edit through a menu and a double click.
 */
#include "windows/dialogs/units/qt/unit_list_dialog.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QEvent>
#include <QInputDialog>
#include <QMenu>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

#include "platform/qt/qt_text.h"

namespace zol {

TSelUnitsDlg::TSelUnitsDlg(QWidget* parent) : TDlgForm(SelUnitsForm::HelpContext, parent) {
  setWindowTitle(ToQString(Form.Caption));
  ListBox1 = new QListWidget(this);
  ListBox1->setMinimumSize(150, 220);
  PasteB = new QPushButton(QStringLiteral("Paste"), this);
  PasteB->setDefault(true);
  CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
  GroupBox1 = new QGroupBox(this);
  const auto button = [this](const char* caption, const char* hint) {
    auto* b = new QPushButton(QString::fromLatin1(caption), GroupBox1);
    b->setToolTip(QString::fromLatin1(hint));
    // Without this a focused command button would take the Enter key from Paste, the default
    // button.
    b->setAutoDefault(false);
    return b;
  };
  Load = button("Load", "Load unit file");
  SaveB = button("Save ", "Save unit file");
  IncludeBtn = button("Add New", "Add a new unit");
  MergeB = button("Merge", "Merge variables in current file");
  ExcludeBtn = button("Remove", "Remove unit from list");
  ClearB = button("Clear All", "Remove all units from list");
  ExitB = button("Exit", "Save changes and exit without pasting");
  auto* commands = new QVBoxLayout(GroupBox1);
  for (QPushButton* b : {Load, SaveB, IncludeBtn, MergeB, ExcludeBtn, ClearB, ExitB})
    commands->addWidget(b);
  auto* side = new QVBoxLayout;
  side->addWidget(PasteB);
  side->addWidget(CancelBtn);
  side->addWidget(GroupBox1);
  side->addStretch();
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(ListBox1, 1);
  layout->addLayout(side);
  Reload();
  ListBox1->setFocus();

  connect(PasteB, &QPushButton::clicked, this, [this] {
    // The model knows the selection only as an index, so it must be fetched before PasteClick
    // looks up the string.
    TakeSelection();
    Form.PasteClick();
    accept();
  });
  connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem*) {
    TakeSelection();
    Form.PasteClick();
    accept();
  });
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  connect(IncludeBtn, &QPushButton::clicked, this, [this] {
    bool ok = false;
    const QString text = QInputDialog::getText(this, QStringLiteral("New Unit String"),
                                               QStringLiteral("Enter a unit designation"),
                                               QLineEdit::Normal, QString(), &ok);
    // A cancelled input box is passed on as nullopt and not as an empty string, so the model can
    // tell the two apart. It enables Exit in either case.
    Form.AddNewClick(ok ? std::optional<std::string>(FromQString(text)) : std::nullopt);
    Reload();
  });
  // Wires a button to a model method without arguments: selection in, command, display out. The
  // member pointer is captured by value because the connection outlives this lambda's call.
  const auto command = [this](QPushButton* b, void (SelUnitsForm::*run)()) {
    connect(b, &QPushButton::clicked, this, [this, run] {
      TakeSelection();
      (Form.*run)();
      Reload();
    });
  };
  command(MergeB, &SelUnitsForm::MergeClick);
  command(ExcludeBtn, &SelUnitsForm::RemoveClick);
  command(ClearB, &SelUnitsForm::ClearAllClick);
  command(Load, &SelUnitsForm::LoadClick);
  connect(SaveB, &QPushButton::clicked, this, [this] {
    // A save that was cancelled or failed leaves the dialog open, but the model has enabled Exit
    // by then, and Reload shows that.
    if (Form.SaveClick()) return done(Ignore);
    Reload();
  });
  connect(ExitB, &QPushButton::clicked, this, [this] { done(Ignore); });
}

// Gives Form the row of the selected line, or -1 when nothing is selected. The row can serve as an
// index into Form.List because Reload adds the strings in that order.
void TSelUnitsDlg::TakeSelection() {
  const QList<QListWidgetItem*> chosen = ListBox1->selectedItems();
  Form.Selected = chosen.isEmpty() ? -1 : ListBox1->row(chosen.front());
}

void TSelUnitsDlg::Reload() {
  ListBox1->clear();
  for (const std::string& units : Form.List) ListBox1->addItem(ToQString(units));
  // After a command Form.Selected may be -1, for instance when the list was cleared; no line is
  // made current then.
  if (Form.Selected >= 0 && Form.Selected < ListBox1->count())
    ListBox1->setCurrentRow(Form.Selected);
  setWindowTitle(ToQString(Form.Caption));
  ExitB->setEnabled(Form.ExitEnabled);
}

// QDialog's accept and reject both end here, so one test covers the ways out. Paste (Accepted) and
// Exit or Save (Ignore, 5) store the list; Cancel and Esc (Rejected) drop the changes.
void TSelUnitsDlg::done(int result) {
  if (result != QDialog::Rejected) Form.KeepChanges();
  TDlgForm::done(result);
}

QPoint PickerBeside(const QWidget& dialog, int besideWidth) {
  const QPoint corner = dialog.frameGeometry().topLeft();
  // For a dialog at (200, 100) and a width of 300 this gives (505, 64).
  return {corner.x() + besideWidth + 5, corner.y() - 36};
}

namespace {

// Shows the picker where place puts it for its size; the picked string
// after OK.
std::optional<std::string> ShowPicker(QWidget* caller,
                                      const std::function<QPoint(QSize, QRect)>& place) {
  TSelUnitsDlg dialog(caller);
  // The size must be settled before the position is worked out, as both place and the limits below
  // depend on it.
  dialog.adjustSize();
  QScreen* screen = caller ? caller->screen() : QGuiApplication::primaryScreen();
  const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
  const QSize size = dialog.frameSize();
  QPoint at = place(size, area);
  // Kept on the caller's screen.
  at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() - size.width())));
  // The inner std::max keeps the upper limit from falling below the lower one, which std::clamp
  // does not allow. With top 0, bottom 767 and a height of 400, y is held within 0 to 367; a
  // picker taller than the screen starts at the top edge.
  at.setY(std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() - size.height())));
  dialog.move(at);
  // Ignore counts as no pick here, although done has kept the edited list.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Form.Units;
}

}  // namespace

std::optional<std::string> PickUnits(QWidget* caller, QPoint topLeft) {
  // The lambda changes topLeft itself, which is this function's own copy. For x 1500, a picker 400
  // wide, a right edge at 1700 and a caller 600 wide, x becomes 1500 - (400 + 600 + 10) = 490.
  return ShowPicker(caller, [&](QSize size, QRect area) {
    // Moved to the other side of the caller when it would leave the screen.
    if (topLeft.x() + size.width() > area.right())
      topLeft.rx() -= size.width() + (caller ? caller->frameGeometry().width() : 0) + 10;
    return topLeft;
  });
}

std::optional<std::string> PickUnitsAtMouse(QWidget* caller, QPoint mouse) {
  return ShowPicker(caller, [&](QSize size, QRect area) {
    // A mouse at height 300 and a picker 400 high give y = 300 - 200 = 100.
    QPoint at(mouse.x(), std::max(10, mouse.y() - size.height() / 2));
    // With bottom 767, a y of 400 and a height of 400 would end at 800, so y becomes 767 - 400 -
    // 25 = 342.
    if (at.y() + size.height() > area.bottom()) at.setY(area.bottom() - size.height() - 25);
    // Turned to the left of the mouse, with a gap of 5 pixels.
    if (at.x() + size.width() > area.right()) at.rx() -= size.width() + 5;
    return at;
  });
}

namespace {

// Opens the picker on a double click in the edit.
class UnitsEditFilter : public QObject {
 public:
  // The edit is the filter's parent and deletes it, so the filter needs no other owner.
  UnitsEditFilter(QLineEdit& edit, std::function<void()> pick)
      : QObject(&edit), pick_(std::move(pick)) {}
  // Returning true consumes the double click, so the edit does not also select a word; other
  // events pass through.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::MouseButtonDblClick) return false;
    pick_();
    return true;
  }

 private:
  std::function<void()> pick_;
};

}  // namespace

void AttachUnitsList(QLineEdit& edit, QWidget& dialog, std::function<int()> besideWidth) {
  QLineEdit* const field = &edit;
  // Copied into both the menu connection and the filter, so it holds the edit as a pointer and the
  // dialog by reference; the dialog must live as long as the edit. besideWidth is called at each
  // opening and so gives the width of that moment.
  const auto pick = [field, &dialog, besideWidth] {
    // Cancel leaves the text alone, whereas Paste with no line selected returns an empty string
    // and clears the edit.
    if (const auto units = PickUnits(&dialog, PickerBeside(dialog, besideWidth())))
      field->setText(ToQString(*units));
  };
  auto* menu = new QMenu(field);
  QObject::connect(menu->addAction(QStringLiteral("Units List")), &QAction::triggered, field, pick);
  menu->addSeparator();
  QObject::connect(menu->addAction(QStringLiteral("Undo")), &QAction::triggered, field,
                   &QLineEdit::undo);
  QObject::connect(menu->addAction(QStringLiteral("Cut")), &QAction::triggered, field,
                   &QLineEdit::cut);
  QObject::connect(menu->addAction(QStringLiteral("Copy")), &QAction::triggered, field,
                   &QLineEdit::copy);
  QObject::connect(menu->addAction(QStringLiteral("Paste")), &QAction::triggered, field,
                   &QLineEdit::paste);
  menu->addSeparator();
  QObject::connect(menu->addAction(QStringLiteral("Select All")), &QAction::triggered, field,
                   &QLineEdit::selectAll);
  // Replaces the edit's standard menu: with this policy Qt emits the signal connected below
  // instead of showing its own.
  field->setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(field, &QWidget::customContextMenuRequested, field,
                   [field, menu](const QPoint& at) { menu->popup(field->mapToGlobal(at)); });
  field->installEventFilter(new UnitsEditFilter(edit, pick));
}

}  // namespace zol
