// The textbook dialogs on screen: "Select Problem" (TIndexDlg) with the
// chapter's heading and its problems, and "Select .TXB file" (TSelTXB).
#pragma once

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <array>

#include "core/qt/window_bases.h"
#include "windows/dialogs/textbook/textbook_dialogs.h"

namespace zol {

class TIndexDlg : public TDlgForm {
 public:
  TIndexDlg(SelectProblemModel& model, QWidget* parent = nullptr);

  std::array<QLabel*, 3> Labels{};
  QListWidget* theList;
  QPushButton* OKBtn;
  QPushButton* CancelBtn;
  QPushButton* HelpBtn;

  // The buttons as the model has them.
  void Refresh();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  SelectProblemModel& model_;
};

class TSelTXB : public TDlgForm {
 public:
  TSelTXB(SelectTextbookModel& model, QWidget* parent = nullptr);
  QListWidget* ListBox1;
  QPushButton* OKBtn;
  QPushButton* CancelBtn;

 private:
  SelectTextbookModel& model_;
};

}  // namespace zol
