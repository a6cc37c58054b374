// TAddHelpDlg in its Warnings use: the warning list (core/warning_list.h)
// as read-only lines, warnings of earlier iterations in silver, the two
// settings, Copy and OK.  Moving the mouse over a warning selects its
// equation in the Equations window.  Its second use is the help viewer
// (SetupWindow): a help text, a library's help comment or its listing.
#pragma once

#include <QCheckBox>
#include <QPushButton>
#include <QTextEdit>
#include <functional>
#include <string>

#include "core/qt/window_bases.h"
#include "core/windows/warnings_window.h"
#include "windows/warnings/qt/lines_view.h"
#include "windows/warnings/help_viewer.h"

namespace zol {

class TAddHelpDlg : public TDlgForm {
 public:
  // asWarnings: the dialog is the program's Warnings window.
  explicit TAddHelpDlg(QWidget* parent = nullptr, bool asWarnings = true);
  ~TAddHelpDlg() override;

  // The warnings; the help viewer shows its text in ViewerMemo instead,
  // which lays out only the lines in sight of a listing of any length.
  QTextEdit* HelpMemo;
  LinesView* ViewerMemo;
  QCheckBox* WarningCB;
  QCheckBox* WarningCB2;
  QPushButton* CopyB;
  QPushButton* OKBtn;
  // The warning line the mouse was over last; -1 after set-up.
  int LastLineNo = -1;

  // Empties the dialog as the Warnings window.
  void SetupForWarnings();
  // Prepares the dialog as help viewer; afterwards the caller shows it
  // modally unless isWindowsHLP was set (another viewer took the file).
  void SetupWindow(const HelpViewerRequest& request);
  bool isWindowsHLP = false;
  // Fills the viewer from the list, greying old warnings while warnings
  // are displayed always (what activation does).
  void Refresh();
  void GrayOldWarnings();
  // Opens a link of the text (the Equations window's rule: never a
  // program); null leaves links alone.
  std::function<void(const std::string&)> OpenLink;
  // The link at a text position of the viewer, empty when there is none.
  std::string LinkAt(int position) const;

  // The mouse is over this viewer line.
  void MouseOverLine(int line);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  class WarningsModel : public WarningsWindow {
   public:
    explicit WarningsModel(TAddHelpDlg& dialog) : dialog_(dialog) {}
    void ShowFocus() override;
    void Hide() override { dialog_.hide(); }
    void Clear() override;

   private:
    TAddHelpDlg& dialog_;
  };
  WarningsModel model_{*this};
  // Set up as help viewer rather than as the Warnings window.
  bool viewing_ = false;
  // The view's line shown at the top of a listing.
  int topLine_ = 0;
  void ScrollToTopLine();
  // Where the left button went down; false once the mouse dragged.
  QPoint linkPress_;
  bool linkClick_ = false;
  // The text position under a point of either text's viewport.
  int TextPositionAt(QObject* viewport, QPoint point) const;
};

// Makes TAddHelpDlg the program's help viewer dialog.
void InstallHelpViewerDialog();

}  // namespace zol
