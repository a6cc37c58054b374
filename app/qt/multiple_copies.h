// The multiple-copy check: per-user lock files in the runtime folder, one a
// slot ("ZOLApp" for the first copy, "ZOLApp(2)" to "ZOLApp(10)" for later
// ones), held while the copy runs.  A lock left by a copy that died is free.
#pragma once

#include <QDialog>
#include <memory>
#include <string>
#include <vector>

class QCheckBox;
class QLockFile;

namespace zol {

inline constexpr int CopySlotCount = 10;

// The lock file of slot n (1 to 10).
QString CopySlotLockPath(int slot);

// Takes the lock of slot n unless a live process holds it; the lock is held
// while the answer lives.
std::unique_ptr<QLockFile> TryLockCopySlot(int slot);

// Sets InstanceName.  Unless a parameter holds "/MULT" or Alt is held: when
// another copy runs, asks (message 391) unless "ZOL.NWM" exists, and takes a
// slot of 2 to 10 as the copy's number.  False: the user declined another
// copy and the program ends.
bool CheckMultipleCopies(const std::vector<std::string>& args);

// Gives up the slot this copy holds.
void ReleaseCopySlot();

// The warning "ZOL is currently running.  Start up another copy?" with Yes,
// No and "Do not show this dialog next time".
class TWarnMultCopy : public QDialog {
 public:
  explicit TWarnMultCopy(QWidget* parent = nullptr);
  bool DoNotShowAgain() const;

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  QCheckBox* doNotShow_;
};

}  // namespace zol
