/*
 * Shows a DistributableSetup in three tabs and passes the user's actions to it. Setup holds the
 * state: Read copies the widgets into it and Show copies it back, while the signal handlers wrap
 * their change to Setup in Act. The constructor builds the pages first, then connects their
 * widgets, then opens the document and shows it. Two things tie the widgets to Setup by number:
 * the tab order matches SetupTab, and the check boxes follow SwitchBoxes. OkClick closes the
 * dialog only when Setup reports the program written.
 */
#include "windows/dialogs/distributable/qt/standalone_dialog.h"

#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/dialog_state.h"
#include "platform/qt/qt_text.h"
#include "windows/dialogs/distributable/qt/library_notice_dialog.h"

namespace zol {

namespace {

QLineEdit* Field(QWidget* parent, int maxLength = 255) {
  auto* field = new QLineEdit(parent);
  field->setMaxLength(maxLength);
  return field;
}

}  // namespace

TStandAloneDlg::TStandAloneDlg(const std::string& documentPath,
                               std::vector<std::string> companionFiles, QWidget* parent)
    : QDialog(parent), companionFiles_(std::move(companionFiles)) {
  setWindowTitle(QStringLiteral("Distributable Program Setup"));
  Tabs = new QTabWidget(this);
  // The tab's index is cast to SetupTab and back, so the pages must be added in that enum's order.
  // The page functions also create the widgets connected below.
  Tabs->addTab(StartupPage(), QStringLiteral("Startup"));
  Tabs->addTab(FilePage(), QStringLiteral("File Information"));
  Tabs->addTab(ReorderPage(), QStringLiteral("View and Reorder Files"));

  OKBtn = new QPushButton(QStringLiteral("OK"), this);
  OKBtn->setDefault(true);
  CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
  DeleteBtn = new QPushButton(QStringLiteral("&Delete"), this);
  BrowseBtn = new QPushButton(QStringLiteral("Browse"), this);
  // Without a focus policy of its own, the button leaves the focus in the field that Browse is to
  // fill.
  BrowseBtn->setFocusPolicy(Qt::NoFocus);
  LoadMDIBtn = new QToolButton(this);
  LoadMDIBtn->setText(QStringLiteral("Load .MDI"));
  LoadMDIBtn->setToolTip(QStringLiteral("Load Make Distributable Information (.MDI) file"));
  SaveMDIBtn = new QToolButton(this);
  SaveMDIBtn->setText(QStringLiteral("Save .MDI"));
  SaveMDIBtn->setToolTip(QStringLiteral("Save Make Distributable Information (.MDI) file"));
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(LoadMDIBtn);
  buttons->addWidget(SaveMDIBtn);
  buttons->addStretch();
  for (QPushButton* button : {BrowseBtn, DeleteBtn, OKBtn, CancelBtn}) buttons->addWidget(button);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Tabs);
  layout->addLayout(buttons);

  connect(Tabs, &QTabWidget::currentChanged, this,
          [this](int tab) { Act([&] { Setup.ChangeTab(static_cast<SetupTab>(tab)); }); });
  // Setup.Slot still names the slot being left at this point; ChangeSlot needs that to store the
  // shown fields before it takes the new number.
  connect(FileSpin, &QSpinBox::valueChanged, this,
          [this](int slot) { Act([&] { Setup.ChangeSlot(slot); }); });
  // Index 4 here and index 5 in Show are places in SwitchBoxes: the first drives SetMaximize and
  // the second is enabled by AdjustEnabled. A change to the order of that table must be carried
  // over to both.
  connect(CB[4], &QCheckBox::toggled, this,
          [this](bool on) { Act([&] { Setup.SetMaximize(on); }); });
  for (QRadioButton* choice : {NoneRB, MessageRB, FigureRB})
    connect(choice, &QRadioButton::toggled, this, [this](bool on) {
      // A change of choice toggles two buttons, one off and one on, and only the one going on
      // counts. The action is empty because Read takes the choice from the buttons themselves.
      if (on) Act([] {});
    });
  connect(StartupMessage, &QPlainTextEdit::textChanged, this,
          [this] { Act([&] { Setup.TypeMessage(FromQString(StartupMessage->toPlainText())); }); });
  connect(BrowseBtn, &QPushButton::clicked, this, [this] { Act([&] { Setup.Browse(); }); });
  connect(DeleteBtn, &QPushButton::clicked, this, [this] {
    Act([&] {
      // The list's current row reaches Setup only where it is needed, so it is fetched before the
      // line is deleted; it is -1 when no line is current.
      Setup.Selected = ListBox->currentRow();
      Setup.DeleteReorderLine();
    });
  });
  connect(ShowFileNamesBtn, &QPushButton::clicked, this,
          [this] { Act([&] { Setup.ShowFileNames = true; }); });
  connect(ShowMenuNamesBtn, &QPushButton::clicked, this,
          [this] { Act([&] { Setup.ShowFileNames = false; }); });
  // A drag within the list has moved a line: the setup takes the new order.
  connect(ListBox->model(), &QAbstractItemModel::rowsMoved, this, [this] {
    // Each item carries its slot number under Qt::UserRole, as its text need not be unique:
    // separators all read "-". Dragging the third of slots 1, 2, 3 to the top leaves ReorderList
    // as 3, 1, 2. The slots themselves are not touched here.
    Act([&] {
      Setup.ReorderList.clear();
      for (int row = 0; row < ListBox->count(); ++row)
        Setup.ReorderList.push_back({ListBox->item(row)->data(Qt::UserRole).toInt()});
      Setup.Selected = ListBox->currentRow();
    });
  });
  connect(SaveMDIBtn, &QToolButton::clicked, this, [this] { Act([&] { Setup.SaveMDI(); }); });
  connect(LoadMDIBtn, &QToolButton::clicked, this, [this] { Act([&] { Setup.OpenMDI(); }); });
  connect(OKBtn, &QPushButton::clicked, this, [this] { OkClick(); });
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  // These fields decide what Browse fills, or that it fills nothing; the figure's target is set in
  // Read instead.
  for (QWidget* field : {static_cast<QWidget*>(FN1), static_cast<QWidget*>(FH1),
                         static_cast<QWidget*>(MN1), static_cast<QWidget*>(FileSpin)})
    field->installEventFilter(this);

  // Open must come before Show, which puts whatever Setup holds into the widgets.
  Setup.Open(documentPath);
  Show();
}

QWidget* TStandAloneDlg::StartupPage() {
  auto* page = new QWidget(this);
  EXEName = Field(page);
  auto* splashBox = new QGroupBox(QStringLiteral("Splash screen message"), page);
  auto* splashLayout = new QVBoxLayout(splashBox);
  // Taken by reference to the pointer, so that the new fields land in the member array.
  for (QLineEdit*& line : Splash) {
    line = Field(splashBox);
    splashLayout->addWidget(line);
  }
  ForceUSCB = new QCheckBox(QStringLiteral("US setting"), page);
  doZipCB = new QCheckBox(QStringLiteral("Create zip file"), page);
  auto* startBox = new QGroupBox(QStringLiteral("Startup message"), page);
  NoneRB = new QRadioButton(QStringLiteral("None"), startBox);
  MessageRB = new QRadioButton(QStringLiteral("Show following message"), startBox);
  FigureRB = new QRadioButton(
      QStringLiteral("Display figure in file  (click Browse to select file)"), startBox);
  auto* group = new QButtonGroup(startBox);
  for (QRadioButton* choice : {NoneRB, MessageRB, FigureRB}) group->addButton(choice);
  StartupMessage = new QPlainTextEdit(startBox);
  FigureNameEdit = Field(startBox);
  auto* startLayout = new QVBoxLayout(startBox);
  for (QWidget* widget :
       std::initializer_list<QWidget*>{NoneRB, MessageRB, StartupMessage, FigureRB, FigureNameEdit})
    startLayout->addWidget(widget);
  // The menu name has a limit of its own, MenuNameCapacity, in place of the default length of
  // Field.
  TXBMenuName = Field(page, static_cast<int>(MenuNameCapacity));
  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("EXE Name"), EXEName);
  form->addRow(QStringLiteral("Menu name"), TXBMenuName);
  auto* boxes = new QHBoxLayout;
  boxes->addWidget(ForceUSCB);
  boxes->addWidget(doZipCB);
  boxes->addStretch();
  auto* layout = new QVBoxLayout(page);
  layout->addLayout(form);
  layout->addWidget(splashBox);
  layout->addLayout(boxes);
  layout->addWidget(startBox);
  return page;
}

QWidget* TStandAloneDlg::FilePage() {
  auto* page = new QWidget(this);
  FileSpin = new QSpinBox(page);
  // The same range as the record's slot numbers. Setting it lifts the spin box from its initial 0
  // to 1, which goes unnoticed as the signal is connected later.
  FileSpin->setRange(1, DistributableSlots);
  FN1 = Field(page);
  FH1 = Field(page);
  MN1 = Field(page);
  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("File number"), FileSpin);
  form->addRow(QStringLiteral("File name"), FN1);
  form->addRow(QStringLiteral("Help file"), FH1);
  form->addRow(QStringLiteral("Menu text"), MN1);
  auto* grid = new QGridLayout;
  for (int i = 0; i < SwitchBoxCount; ++i) {
    CB[i] = new QCheckBox(QString::fromLatin1(SwitchBoxes[i].caption), page);
    // Fills columns of seven from the top: box 6 ends the first column, and box 9 stands in row 2
    // of the second.
    grid->addWidget(CB[i], i % 7, i / 7);
  }
  auto* layout = new QVBoxLayout(page);
  layout->addLayout(form);
  layout->addLayout(grid);
  layout->addStretch();
  return page;
}

QWidget* TStandAloneDlg::ReorderPage() {
  auto* page = new QWidget(this);
  MenuName = new QLabel(page);
  ListBox = new QListWidget(page);
  // Lines can only be moved within the list, which is what the rowsMoved handler relies on to
  // rebuild the order.
  ListBox->setDragDropMode(QAbstractItemView::InternalMove);
  ShowFileNamesBtn = new QPushButton(QStringLiteral("Show file names"), page);
  ShowMenuNamesBtn = new QPushButton(QStringLiteral("Show menu names"), page);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(ShowFileNamesBtn);
  buttons->addWidget(ShowMenuNamesBtn);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(MenuName);
  layout->addWidget(ListBox);
  layout->addLayout(buttons);
  return page;
}

// Watches the focus entering the four fields of the File Information tab. The event is only
// observed: it goes on to the base class, so the field still gets its focus.
bool TStandAloneDlg::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) {
    Act([&] {
      // The menu text and the file number have nothing to browse for, so they clear the target.
      Setup.Target = watched == FN1   ? BrowseTarget::FileName
                     : watched == FH1 ? BrowseTarget::HelpFile
                                      : BrowseTarget::None;
      // Entering the file number means the slot may be about to change, so its fields are stored
      // while they still belong to it.
      if (watched == FileSpin) Setup.StoreSlot();
    });
  }
  return QDialog::eventFilter(watched, event);
}

// Copies the widgets into Setup. Slot and Tab are left out on purpose: they change through
// ChangeSlot and ChangeTab, which have to see the old value. Selected is likewise set by the
// handlers that use it.
void TStandAloneDlg::Read() {
  Setup.ExeName = FromQString(EXEName->text());
  for (std::size_t i = 0; i < Splash.size(); ++i) Setup.Splash[i] = FromQString(Splash[i]->text());
  Setup.USSetting = ForceUSCB->isChecked();
  const StartupChoice choice = MessageRB->isChecked()  ? StartupChoice::Message
                               : FigureRB->isChecked() ? StartupChoice::Figure
                                                       : StartupChoice::None;
  // The target follows the choice only at the moment it changes and only on the Startup tab;
  // otherwise each reading would overwrite the target set by the focus on the File Information
  // tab.
  if (choice != Setup.Choice && Setup.Tab == SetupTab::Startup)
    Setup.Target = choice == StartupChoice::Figure ? BrowseTarget::Figure : BrowseTarget::None;
  Setup.Choice = choice;
  Setup.StartupMessage = FromQString(StartupMessage->toPlainText());
  Setup.FigureName = FromQString(FigureNameEdit->text());
  Setup.Zip = doZipCB->isChecked();
  Setup.MenuName = FromQString(TXBMenuName->text());
  Setup.FileName = FromQString(FN1->text());
  Setup.HelpFile = FromQString(FH1->text());
  Setup.MenuText = FromQString(MN1->text());
  // The boxes stand in display order and Switches in SwitchRow order, so the table's row
  // translates between them, here and in Show.
  for (int i = 0; i < SwitchBoxCount; ++i)
    Setup.Switches[static_cast<int>(SwitchBoxes[i].row)] = CB[i]->isChecked() ? 1 : 0;
}

// Copies Setup into the widgets, including what is visible and enabled.
void TStandAloneDlg::Show() {
  // Setting the spin box, tabs, check boxes and message fires the same signals as the user does;
  // showing_ marks the time during which they come from here.
  showing_ = true;
  EXEName->setText(ToQString(Setup.ExeName));
  for (std::size_t i = 0; i < Splash.size(); ++i) Splash[i]->setText(ToQString(Setup.Splash[i]));
  ForceUSCB->setChecked(Setup.USSetting);
  ForceUSCB->setEnabled(Setup.USEnabled);
  // In an exclusive group, unchecking the checked button has no effect; it is the one call with
  // true that moves the choice.
  NoneRB->setChecked(Setup.Choice == StartupChoice::None);
  MessageRB->setChecked(Setup.Choice == StartupChoice::Message);
  FigureRB->setChecked(Setup.Choice == StartupChoice::Figure);
  // Setting the text anew would send the cursor to the start and drop the undo history, so a text
  // that already agrees is left alone.
  if (FromQString(StartupMessage->toPlainText()) != Setup.StartupMessage)
    StartupMessage->setPlainText(ToQString(Setup.StartupMessage));
  StartupMessage->setVisible(Setup.Choice == StartupChoice::Message);
  FigureNameEdit->setText(ToQString(Setup.FigureName));
  FigureNameEdit->setVisible(Setup.Choice == StartupChoice::Figure);
  doZipCB->setChecked(Setup.Zip);
  doZipCB->setVisible(Setup.ZipVisible);
  TXBMenuName->setText(ToQString(Setup.MenuName));

  FileSpin->setValue(Setup.Slot);
  FN1->setText(ToQString(Setup.FileName));
  FH1->setText(ToQString(Setup.HelpFile));
  MN1->setText(ToQString(Setup.MenuText));
  for (int i = 0; i < SwitchBoxCount; ++i)
    CB[i]->setChecked(Setup.Switches[static_cast<int>(SwitchBoxes[i].row)] != 0);
  CB[5]->setEnabled(Setup.AdjustEnabled());

  const bool reorder = Setup.Tab == SetupTab::Reorder;
  Tabs->setCurrentIndex(static_cast<int>(Setup.Tab));
  MenuName->setText(ToQString(Setup.MenuName));
  ListBox->clear();
  const std::vector<std::string> texts = Setup.ReorderTexts();
  // Texts and ReorderList are matched by index, so ReorderTexts must give one text per line, in
  // the same order.
  for (std::size_t i = 0; i < texts.size(); ++i) {
    auto* item = new QListWidgetItem(ToQString(texts[i]), ListBox);
    item->setData(Qt::UserRole, Setup.ReorderList[i].slot);
  }
  // Clearing the list lost its current row, so it is set again from Selected; a negative value
  // means no line is selected.
  if (reorder && Setup.Selected >= 0) ListBox->setCurrentRow(Setup.Selected);
  DeleteBtn->setEnabled(reorder);
  ShowFileNamesBtn->setEnabled(!Setup.ShowFileNames);
  ShowMenuNamesBtn->setEnabled(Setup.ShowFileNames);
  // Browse needs a target and has no use on the reorder tab, just as Delete works only there.
  BrowseBtn->setEnabled(!reorder && Setup.Target != BrowseTarget::None);
  showing_ = false;
}

void TStandAloneDlg::OkClick() {
  bool written = false;
  // The notice dialog is opened from within Setup.Ok, with this dialog as its parent. The result
  // is carried out in written, so that accept is called only after Act has returned; false leaves
  // the dialog open with its entries.
  Act([&] {
    written =
        Setup.Ok([this](const std::string& exeName) { return AskLibraryNotice(exeName, this); },
                 companionFiles_);
  });
  if (written) accept();
}

// Runs the dialog modally. Its outcome is not passed on: Setup lives inside the dialog and goes
// with it, so a cancelled setup is forgotten unless it was saved as .MDI.
void ShowDistributableSetup(const std::string& documentPath,
                            const std::vector<std::string>& companionFiles, QWidget* parent) {
  TStandAloneDlg dialog(documentPath, companionFiles, parent);
  const bool wasOpen = DialogActive;
  DialogActive = true;
  dialog.exec();
  DialogActive = wasOpen;
}

}  // namespace zol
