/*
 * Shows library paths as a list with check boxes and stores the choice when the user presses OK.
 * The state lives in entries_, read in the constructor; a tick or a button changes it there first,
 * and Reload then copies it to the rows. Cancel skips Write, so the changes go with the dialog
 * object, which OpenLibraryManager makes anew for each call.
 */
#include "windows/dialogs/function_info/qt/library_manager_dialog.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "platform/qt/qt_text.h"

namespace zol {

namespace {

// The opening size and the least size, in pixels at 96 dots per inch.
constexpr int OpeningWidth = 740;
constexpr int OpeningHeight = 590;
constexpr int LeastHeight = 174;

}  // namespace

TLibMangDlg::TLibMangDlg(QWidget* parent) : TDlgForm(LibraryManagerEntries::HelpContext, parent) {
  setWindowTitle(QString::fromLatin1(LibraryManagerEntries::Caption));
  ListBox = new QListWidget(this);
  OKBtn = new QPushButton(QStringLiteral("OK"), this);
  CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
  AllButton = new QPushButton(QStringLiteral("All"), this);
  NoneButton = new QPushButton(QStringLiteral("None"), this);
  HelpBtn = new QPushButton(QStringLiteral("&Help"), this);
  OKBtn->setDefault(true);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(OKBtn);
  buttons->addWidget(CancelBtn);
  buttons->addWidget(HelpBtn);
  buttons->addStretch();
  buttons->addWidget(AllButton);
  buttons->addWidget(NoneButton);
  auto* layout = new QVBoxLayout(this);
  // The list keeps 10 pixels on each side.
  layout->setContentsMargins(10, 10, 10, 10);
  layout->addWidget(ListBox, 1);
  layout->addLayout(buttons);
  setSizeGripEnabled(true);

  // At 120 dots per inch the scale is 1.25, so the width of 740 becomes 925. The least width
  // equals the opening width, so the dialog can be made lower but not narrower.
  const double scale = logicalDpiX() / 96.0;
  setMinimumSize(static_cast<int>(OpeningWidth * scale), static_cast<int>(LeastHeight * scale));
  resize(static_cast<int>(OpeningWidth * scale), static_cast<int>(OpeningHeight * scale));

  // Emitted for changes of text, flags and check state alike, so Reload's own writes must be kept
  // out by loading_.
  connect(ListBox, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
    if (loading_) return;
    entries_.SetChecked(ListBox->row(item), item->checkState() == Qt::Checked);
    Reload();
  });
  connect(ListBox, &QListWidget::currentRowChanged, this, [this] { SelectionChanged(); });
  connect(AllButton, &QPushButton::clicked, this, [this] {
    entries_.CheckAll();
    Reload();
  });
  connect(NoneButton, &QPushButton::clicked, this, [this] {
    entries_.CheckNone();
    Reload();
  });
  connect(HelpBtn, &QPushButton::clicked, this,
          [this] { entries_.ShowHelp(ListBox->currentRow()); });
  connect(OKBtn, &QPushButton::clicked, this, [this] {
    entries_.Write();
    accept();
  });
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

  entries_.Read();
  Reload();
  if (ListBox->count() > 0) ListBox->setCurrentRow(0);
  // Called directly because an empty list emits no currentRowChanged, and the help button would
  // stay enabled.
  SelectionChanged();
}

// Calls QDialog directly, passing over any handling of the event in TDlgForm.
void TLibMangDlg::showEvent(QShowEvent* event) { QDialog::showEvent(event); }

// Existing rows are reused instead of cleared, so the current row and scroll position survive a
// tick.
void TLibMangDlg::Reload() {
  loading_ = true;
  const std::vector<LibraryManagerEntry>& entries = entries_.Entries();
  // takeItem hands the item over to the caller, so it must be deleted here.
  while (ListBox->count() > static_cast<int>(entries.size()))
    delete ListBox->takeItem(ListBox->count() - 1);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    QListWidgetItem* item = ListBox->item(static_cast<int>(i));
    if (!item) item = new QListWidgetItem(ListBox);
    item->setText(ToQString(entries[i].path));
    // A row without the enabled flag shows its check mark, but the user cannot change it.
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsUserCheckable;
    if (entries[i].enabled) flags |= Qt::ItemIsEnabled;
    item->setFlags(flags);
    item->setCheckState(entries[i].checked ? Qt::Checked : Qt::Unchecked);
  }
  loading_ = false;
}

void TLibMangDlg::SelectionChanged() {
  const int row = ListBox->currentRow();
  const std::vector<LibraryManagerEntry>& entries = entries_.Entries();
  // The range is tested before the path is read, as the row is -1 when none is current.
  HelpBtn->setEnabled(
      row >= 0 && row < static_cast<int>(entries.size()) &&
      !LibraryManagerEntries::LibraryHelpFile(entries[static_cast<std::size_t>(row)].path).empty());
}

bool OpenLibraryManager(QWidget* parent) {
  TLibMangDlg dialog(parent);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace zol
