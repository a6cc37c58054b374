// The small "Compiling" window of a set-up pass: "Compiling line " and the
// line number, with an Abort button.  It has no border icons, stays on top
// and is centred on the main window.  Abort, or any key but Shift while it
// has the focus, asks the pass to stop.
#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>

namespace zol {

class CompilingDialog : public QDialog {
 public:
  explicit CompilingDialog(QWidget* parent = nullptr);

  QLabel* lineLabel = nullptr;  // LineL
  QPushButton* okButton = nullptr;

  // Shows the window with the line being compiled.  The number changes once
  // a statement, far faster than anyone reads it: while the window shows,
  // the label takes a new number at most every LabelIntervalMs, and the
  // last one when the window hides.
  void ShowLine(int lineNo);
  static constexpr int LabelIntervalMs = 50;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  int shownLine_ = 0;
  int labelLine_ = 0;
  QElapsedTimer sinceLabel_;
};

// The one Compiling window, made on first use.
CompilingDialog& TheCompilingDialog();
// Shows it in front with the line number; hides it.
void ShowCompilingDialog(int lineNo);
void HideCompilingDialog();

}  // namespace zol
