/*
 * Shows a link button's settings as widgets and carries them to and from the TDiagLinkButtonDlg
 * model. FollowModel writes the model into the widgets and TakeEntries writes the widgets back,
 * each after its base class part. An action that changes the model is a round trip: take the
 * entries, let the model act, follow the model. Without the first step the last would overwrite
 * what the user had typed. Kinds count from 1 in the model and from 0 in KindButtons.
 */
#include "windows/diagram/qt/link_button_dialog_view.h"

#include <QFileDialog>
#include <QGridLayout>
#include <vector>

#include "core/number_text.h"
#include "platform/qt/qt_text.h"
#include "windows/diagram/qt/standard_picture_image.h"

namespace zol {

namespace {

constexpr int LinkButtonDialogHelp = 320;

// "Name (.EXT)|*.EXT|..." as the name filters of a file dialog.
QStringList NameFilters(const std::string& filter) {
  const QStringList parts = ToQString(filter).split(QLatin1Char('|'));
  QStringList filters;
  // The parts alternate between name and pattern: "Name (.EXT)|*.EXT" gives the one filter "Name
  // (.EXT) (*.EXT)", and Qt takes the pattern from the last parentheses. A part left without a
  // partner is dropped.
  for (int n = 0; n + 1 < parts.size(); n += 2)
    filters << QStringLiteral("%1 (%2)").arg(parts[n], parts[n + 1]);
  return filters;
}

}  // namespace

TDiagLinkButtonDlgForm::TDiagLinkButtonDlgForm(TDiagLinkButtonDlg& dialog, QWidget* parent)
    : ButtonDialogForm(dialog, LinkButtonDialogHelp, QStringLiteral("Link Button Properties"),
                       TDiagLinkButtonDlg::DeleteResult, parent),
      dialog_(dialog) {
  AddTransparentFace();
  ImageBox = new QComboBox(this);
  // The index is the icon number itself, so it passes to and from the model unchanged. Entry 0 has
  // no picture.
  for (int n = 0; n < TDiagLinkButtonDlg::IconEntries; ++n) {
    const QString text = QString::number(n);
    if (n == 0) {
      ImageBox->addItem(text);
    } else {
      ImageBox->addItem(StandardPictureImage({StandardPictureKind::Link, n}, 16, 2), text);
    }
  }
  Extras()->addWidget(ImageBox);

  auto* group = new QGroupBox(this);
  auto* grid = new QGridLayout(group);
  const char* const kinds[] = {"Start External Program",  "Open ZOL File",
                               "Open Distributable File", "Open Child Window",
                               "Play Macro (adapted)",    "Open Lookup File"};
  for (int n = 0; n < 6; ++n) {
    KindButtons[n] = new QRadioButton(QString::fromLatin1(kinds[n]), group);
    grid->addWidget(KindButtons[n], n, 0);
    // setChecked does not emit clicked, so FollowModel can set the buttons without starting
    // KindClick again.
    connect(KindButtons[n], &QRadioButton::clicked, this, [this, n] { KindClick(n + 1); });
  }
  ExternalEdit = new QLineEdit(group);
  BrowseExt = new QPushButton(QStringLiteral("Browse"), group);
  OpenZOLEdit = new QLineEdit(group);
  BrowseZOL = new QPushButton(QStringLiteral("Browse"), group);
  DistribEdit = new QSpinBox(group);
  DistribEdit->setRange(1, 100);
  ChildNameList = new QComboBox(group);
  MacroInfoEdit = new QLineEdit(group);
  BrowseEMF = new QPushButton(QStringLiteral("Browse"), group);
  LookupFileCB = new QComboBox(group);
  for (const std::string& entry : TDiagLinkButtonDlg::LookupEntries())
    LookupFileCB->addItem(ToQString(entry));
  grid->addWidget(ExternalEdit, 0, 1);
  grid->addWidget(BrowseExt, 0, 2);
  grid->addWidget(OpenZOLEdit, 1, 1);
  grid->addWidget(BrowseZOL, 1, 2);
  grid->addWidget(DistribEdit, 2, 1);
  grid->addWidget(ChildNameList, 3, 1);
  grid->addWidget(MacroInfoEdit, 4, 1);
  grid->addWidget(BrowseEMF, 4, 2);
  grid->addWidget(LookupFileCB, 5, 1);
  Extras()->addWidget(group);
  for (QPushButton* browse : {BrowseExt, BrowseZOL, BrowseEMF})
    connect(browse, &QPushButton::clicked, this, [this] { BrowseExtClick(); });
  // Choosing a file also chooses kind 6. setCurrentIndex does not emit activated, so FollowModel
  // stays clear of this.
  connect(LookupFileCB, &QComboBox::activated, this, [this] { KindClick(6); });
  // FollowModel uses the widgets made above, so they must all exist before it can run.
  Start();
  DeleteBtn->setVisible(dialog_.DeleteVisible);
}

void TDiagLinkButtonDlgForm::FollowModel() {
  ButtonDialogForm::FollowModel();
  // Qt ignores setChecked(false) on the checked button of an exclusive group; it clears when
  // another one is checked. ButtonNo 3 checks KindButtons[2].
  for (int n = 0; n < 6; ++n) KindButtons[n]->setChecked(dialog_.ButtonNo == n + 1);
  KindButtons[3]->setEnabled(dialog_.ChildWindowEnabled);
  ExternalEdit->setText(ToQString(dialog_.ExternalEdit));
  OpenZOLEdit->setText(ToQString(dialog_.OpenZOLEdit));
  std::int32_t distributable = 1;
  // Text that is no number shows 1, and the spin box clamps other values to its range: "250" shows
  // 100.
  DistribEdit->setValue(TextToInt(dialog_.DistribEdit, distributable) ? distributable : 1);
  ChildNameList->clear();
  for (const std::string& name : dialog_.ChildNameList) ChildNameList->addItem(ToQString(name));
  ChildNameList->setCurrentIndex(dialog_.ChildIndex);
  MacroInfoEdit->setText(ToQString(dialog_.MacroInfoEdit));
  LookupFileCB->setCurrentIndex(dialog_.LookupFileCB);
  const struct {
    int kind;
    std::vector<QWidget*> entries;
  } kindEntries[] = {
      {1, {ExternalEdit, BrowseExt}}, {2, {OpenZOLEdit, BrowseZOL}}, {3, {DistribEdit}},
      {4, {ChildNameList}},           {5, {MacroInfoEdit}},          {6, {LookupFileCB}}};
  for (const auto& kind : kindEntries)
    for (QWidget* entry : kind.entries) entry->setEnabled(dialog_.KindEnabled(kind.kind));
  // This button has a flag of its own, so the table above leaves it out.
  BrowseEMF->setEnabled(dialog_.BrowseEMFEnabled);
  ImageBox->setVisible(dialog_.ImageBoxVisible);
  ImageBox->setCurrentIndex(dialog_.ImageBox);
  HideB->setVisible(dialog_.HideBVisible);
}

void TDiagLinkButtonDlgForm::TakeEntries() {
  ButtonDialogForm::TakeEntries();
  dialog_.ExternalEdit = FromQString(ExternalEdit->text());
  dialog_.OpenZOLEdit = FromQString(OpenZOLEdit->text());
  dialog_.DistribEdit = std::to_string(DistribEdit->value());
  dialog_.ChildIndex = ChildNameList->currentIndex();
  dialog_.MacroInfoEdit = FromQString(MacroInfoEdit->text());
  dialog_.LookupFileCB = LookupFileCB->currentIndex();
  // While the box is hidden the model keeps the icon it has.
  if (dialog_.ImageBoxVisible) dialog_.ImageBox = ImageBox->currentIndex();
}

void TDiagLinkButtonDlgForm::KindClick(int kind) {
  TakeEntries();
  dialog_.KindClick(kind);
  FollowModel();
}

void TDiagLinkButtonDlgForm::BrowseExtClick() {
  const TDiagLinkButtonDlg::BrowseSetup setup = dialog_.BrowseFor();
  if (setup.Filter.empty()) return;
  QFileDialog browse(this);
  browse.setFileMode(QFileDialog::ExistingFile);
  browse.setDefaultSuffix(ToQString(setup.DefaultExt));
  browse.setNameFilters(NameFilters(setup.Filter));
  if (browse.exec() != QDialog::Accepted || browse.selectedFiles().isEmpty()) return;
  // Taken before BrowseChosen, because the old text of the edits would otherwise overwrite what
  // that call puts in the model. Cancelling returns earlier and changes nothing.
  TakeEntries();
  dialog_.BrowseChosen(FromQString(browse.selectedFiles().first()));
  FollowModel();
}

}  // namespace zol
