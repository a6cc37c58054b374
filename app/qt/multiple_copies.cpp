/*
 * Finds out whether another copy of the program runs, asks the user about it if need be, and gives
 * this copy its name. A slot counts as taken when its lock file cannot be locked, so the check
 * probes slots by locking them. A lock lasts as long as its QLockFile object; the one this copy
 * keeps moves into HeldCopySlot, which ReleaseCopySlot and the reset hook empty.
 */
#include "app/qt/multiple_copies.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLockFile>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <filesystem>
#include <fstream>

#include "app/shell_state.h"
#include "app/command_line_switches.h"
#include "core/folders.h"
#include "core/global_reset.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/qt/window_bases.h"
#include "core/startup_settings.h"
#include "core/user_interface.h"
#include "platform/codepage.h"

namespace zol {

namespace {

inline constexpr const char* NoWarningFileName = "ZOL.NWM";

// The slot this copy holds until it ends.
std::unique_ptr<QLockFile> HeldCopySlot;

void ResetCopySlot() { HeldCopySlot.reset(); }
ZOL_RESET_HOOK(ResetCopySlot)

bool NoWarningFileExists() {
  std::error_code ec;
  // With the error code, a failed lookup counts as "not there" instead of throwing.
  return std::filesystem::exists(UserConfigFolder() + "/" + NoWarningFileName, ec) ||
         FileExistsOnSearchPath(DataFolder + "/" + NoWarningFileName);
}

// Only the file's presence is tested here, not its text. A failed write passes silently, and the
// warning then comes up again next time.
void WriteNoWarningFile() {
  if (!DefaultsWritable) return;
  std::error_code ec;
  std::filesystem::create_directories(UserConfigFolder(), ec);
  std::ofstream(UserConfigFolder() + "/" + NoWarningFileName) << "N\n";
}

// A lock gained by this probe is dropped at once, as the temporary dies, so the slot stays free.
bool SlotHeldByAnother(int slot) { return TryLockCopySlot(slot) == nullptr; }

}  // namespace

QString CopySlotLockPath(int slot) {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  const QString name =
      slot == 1 ? QStringLiteral("ZOLApp") : QStringLiteral("ZOLApp(%1)").arg(slot);
  return folder + "/" + name;
}

std::unique_ptr<QLockFile> TryLockCopySlot(int slot) {
  auto lock = std::make_unique<QLockFile>(CopySlotLockPath(slot));
  // A wait of 0 makes the call return at once. Null also covers a lock file that could not be
  // created.
  if (!lock->tryLock(0)) return nullptr;
  return lock;
}

void ReleaseCopySlot() { HeldCopySlot.reset(); }

bool CheckMultipleCopies(const std::vector<std::string>& args) {
  InstanceName = "ZOL";
  // This way out takes no slot, so later copies do not notice this one.
  if (SkipsMultipleCopyCheck(args) || UI().ModifierKeyDown(ModifierKey::Alt)) return true;
  std::unique_ptr<QLockFile> first = TryLockCopySlot(1);
  bool othersRun = first == nullptr;
  for (int slot = 2; slot <= CopySlotCount && !othersRun; ++slot)
    othersRun = SlotHeldByAnother(slot);
  if (!othersRun) {
    HeldCopySlot = std::move(first);
    return true;
  }
  // Slot 1 may have been free while, say, slot 3 was held; it is given back, and this copy becomes
  // "ZOL(2)".
  first.reset();
  if (!NoWarningFileExists()) {
    TWarnMultCopy warning;
    const bool yes = warning.exec() == QDialog::Accepted;
    // Escape also rejects the dialog and counts as No; the tick is then not saved.
    if (!yes) return false;
    if (warning.DoNotShowAgain()) WriteNoWarningFile();
  }
  // The first free slot of 2 to 10 gives the copy's number; 2 when all are taken.
  int number = 2;
  for (int slot = 2; slot <= CopySlotCount; ++slot) {
    if (auto lock = TryLockCopySlot(slot)) {
      HeldCopySlot = std::move(lock);
      number = slot;
      break;
    }
  }
  InstanceName = "ZOL(" + std::to_string(number) + ")";
  return true;
}

TWarnMultCopy::TWarnMultCopy(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Warning"));
  auto* label =
      new QLabel(QString::fromStdString(Cp1252ToUtf8(GetMessageText(MsgStartAnotherCopy))));
  label->setAlignment(Qt::AlignCenter);
  auto* yes = new QPushButton(QStringLiteral("&Yes"));
  auto* no = new QPushButton(QStringLiteral("&No"));
  yes->setObjectName(QStringLiteral("yes"));
  no->setObjectName(QStringLiteral("no"));
  yes->setDefault(true);
  doNotShow_ = new QCheckBox(QStringLiteral("Do not show this dialog next time"));
  connect(yes, &QPushButton::clicked, this, &QDialog::accept);
  connect(no, &QPushButton::clicked, this, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(yes);
  buttons->addWidget(no);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label);
  layout->addLayout(buttons);
  layout->addWidget(doNotShow_);
  KeepContentSize(*this);
}

bool TWarnMultCopy::DoNotShowAgain() const { return doNotShow_->isChecked(); }

// While DialogActive is set, MessageFilter leaves key presses to the dialog.
void TWarnMultCopy::showEvent(QShowEvent* event) {
  DialogActive = true;
  QDialog::showEvent(event);
}

void TWarnMultCopy::hideEvent(QHideEvent* event) {
  DialogActive = false;
  QDialog::hideEvent(event);
}

}  // namespace zol
