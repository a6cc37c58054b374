// The library manager on screen (TLibMangDlg): a list of the library files
// of "LibraryManager.txt" with a tick each, All, None, Help, OK and Cancel.
// It can be made larger, down to its opening width and a short height.
#pragma once

#include <QListWidget>
#include <QPushButton>

#include "core/qt/window_bases.h"
#include "windows/dialogs/function_info/library_manager_entries.h"

namespace zol {

class TLibMangDlg : public TDlgForm {
 public:
  explicit TLibMangDlg(QWidget* parent = nullptr);

  QListWidget* ListBox;
  QPushButton* OKBtn;
  QPushButton* CancelBtn;
  QPushButton* AllButton;
  QPushButton* NoneButton;
  QPushButton* HelpBtn;

  const LibraryManagerEntries& Entries() const { return entries_; }

 protected:
  // Keeps the size the user gives it.
  void showEvent(QShowEvent* event) override;

 private:
  void Reload();
  void SelectionChanged();
  LibraryManagerEntries entries_;
  bool loading_ = false;
};

// Shows the library manager; true when it closed with OK.
bool OpenLibraryManager(QWidget* parent);

}  // namespace zol
