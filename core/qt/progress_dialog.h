// The "Calculation Progress" window on Qt: draws the progress window's
// content (core/progress_window.h), passes Abort and Continue back to it and
// redraws it every 550 ms while its timer runs.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <utility>
#include <vector>

#include "core/progress_window.h"
#include "core/user_interface.h"

class QGridLayout;

namespace zol {

class ProgressDialog : public QDialog {
 public:
  explicit ProgressDialog(QWidget* parent = nullptr);

  // Takes over the content of the window and shows it in front.
  void Render(const TProgressDlg& content);

  // The place of the button that shows, Abort or Continue: a click there
  // during a calculation is a stop request.
  QRect ButtonArea() const;

  QLabel* Label(const char* name) const;
  // Hides the window; when it had the input, the window that had it before
  // gets it back, with the same widget in focus.
  void HideGivingInputBack();
  QPushButton* abortButton = nullptr;
  QPushButton* continueButton = nullptr;
  QTimer timer;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  QLabel* NewLabel(const char* name);
  // A row of one label across the dialog, or of a name and its value.
  void AddRow(QGridLayout* grid, int row, const char* name, const char* value = nullptr);
  std::vector<std::pair<const char*, QLabel*>> labels_;  // by object name
  bool inFront_ = false;  // shown or raised, and not deactivated since
  // Where the input was as the window appeared.
  QPointer<QWidget> inputWindow_;
  QPointer<QWidget> inputFocus_;
};

// The one progress dialog of the program, made on first use.
ProgressDialog& TheProgressDialog();
// Draws the content into the dialog and shows it; hides it.
void DrawProgressDialog(const TProgressDlg& content);
void HideProgressDialog();

// Lets the waiting input through and answers whether it asked to stop: Esc,
// or a left click on the progress window's button area while it shows.  The
// input that asked is consumed.
bool TakeStopRequest();

// The screen cursor of a calculation.
void SetCalculationCursor(CalcCursor cursor);

}  // namespace zol
