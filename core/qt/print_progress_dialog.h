// TPrintProgressDlg: "Printing in progress..." with its Abort button, shown
// while a job prints.  The job polls Aborted between the windows it prints.
#pragma once

#include <QDialog>

#include "core/print_job.h"

class QLabel;
class QPushButton;

namespace zol {

class TPrintProgressDlg : public QDialog, public PrintProgress {
 public:
  explicit TPrintProgressDlg(QWidget* parent = nullptr);

  QLabel* Panel;
  QPushButton* OKBtn;

  void Show() override;
  void Hide() override;
  // Lets pending events through first; true once after Abort was pressed
  // or a key was pressed in the window.
  bool Aborted() override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  bool abortAsked_ = false;
};

}  // namespace zol
