// The small "Compiling" window of a set-up pass: "Compiling line " and the
// line number, with an Abort button.  It has no border icons, stays on top
// and is centred on the main window.  Abort, or any key but Shift while it
// has the focus, asks the pass to stop.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>

namespace zol {

class CompilingDialog : public QDialog {
 public:
  explicit CompilingDialog(QWidget* parent = nullptr);

  QLabel* lineLabel = nullptr;  // LineL
  QPushButton* okButton = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

// The one Compiling window, made on first use.
CompilingDialog& TheCompilingDialog();
// Shows it in front with the line number; hides it.
void ShowCompilingDialog(int lineNo);
void HideCompilingDialog();

}  // namespace zol
