// "Audio-Visual File properties" on screen, a thin view over TDiagAVIDlg,
// and the runner that the Diagram window registers so that its model can
// show it.
#pragma once

#include <QCheckBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>

#include "core/qt/window_bases.h"
#include "windows/diagram/av_file_dialog.h"
#include "windows/diagram/movie_button.h"

namespace zol {

class TDiagAVIDlgForm : public TDlgForm {
 public:
  explicit TDiagAVIDlgForm(TDiagAVIDlg& dialog, QWidget* parent = nullptr);

  QLineEdit* AVIFileEdit;
  QPushButton* BrowseExt;
  QCheckBox* SoundCB;
  QCheckBox* AutoRepeatCB;
  QCheckBox* LockAspectCB;
  QCheckBox* ButtonsCB;
  QLineEdit* LeftE;
  QLineEdit* TopE;
  QLineEdit* WidthE;
  QLineEdit* HeightE;
  QPushButton* OKBtn;
  QPushButton* DeleteBtn;
  QPushButton* CancelBtn;

 private:
  // The entries show the model's.
  void FollowModel();
  // The entries into the model.
  void TakeEntries();
  // Leaving a size entry or the aspect box runs the model's exit handler.
  void LeaveEntry(void (TDiagAVIDlg::*exit)());
  void BrowseExtClick();
  void OKBtnClick();
  TDiagAVIDlg& dialog_;
};

class QtAVIDialogRunner : public AVIDialogRunner {
 public:
  explicit QtAVIDialogRunner(QWidget* parent) : parent_(parent) {}
  int ShowAVIDialog(TDiagAVIDlg& dialog) override;

 private:
  QWidget* parent_;
};

}  // namespace zol
