// The parts the button dialogs share on screen, a thin view over
// ButtonDialogFields: the caption or picture box, the face, "Location" and
// "Size", "Name" with "Hide", and OK, Delete and Cancel.  Each dialog adds
// its own entries in Above() and Extras().  Also the runner that the
// Diagram window registers so that its model can show the help, link,
// print and load or save dialogs, and the picture boxes' measure of a
// picture file.
#pragma once

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QCheckBox>
#include <QVBoxLayout>

#include "core/qt/window_bases.h"
#include "windows/diagram/button_dialog_runners.h"

namespace zol {

class ButtonDialogForm : public TDlgForm {
 public:
  ButtonDialogForm(ButtonDialogFields& dialog, int helpContext, const QString& caption,
                   int deleteResult, QWidget* parent);

  // The caption or picture box and the face.
  QWidget* FacePanel;
  QLabel* Label1;
  QLineEdit* Edit1;
  QComboBox* GlyphIndB;
  QLineEdit* LeftE;
  QLineEdit* TopE;
  QLineEdit* WidthE;
  QLineEdit* HeightE;
  QLabel* LeftLabel;
  QLabel* TopLabel;
  QLineEdit* NameEdit;
  QCheckBox* HideB;
  QPushButton* OKBtn;
  QPushButton* DeleteBtn;
  QPushButton* CancelBtn;

 protected:
  // Where a dialog adds its entries: above the caption and face, and under
  // them.
  QVBoxLayout* Above() const { return above_; }
  QVBoxLayout* Extras() const { return extras_; }
  // The entries show the model's; the entries into the model.
  virtual void FollowModel();
  virtual void TakeEntries();
  // The faces the list offers (the link dialog adds the transparent one).
  void AddTransparentFace();
  // Ends construction: the entries follow the model.
  void Start();
  // Runs a command of the model on the entries and shows its result.
  template <typename Command>
  void Run(Command command) {
    if (following_) return;
    TakeEntries();
    command();
    FollowModel();
  }
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void OKBtnClick();
  void FollowUnderline();
  ButtonDialogFields& dialog_;
  QVBoxLayout* above_;
  QVBoxLayout* extras_;
  bool following_ = false;
};

// Measures a picture file with QImageReader.
class QtButtonPictureMeasurer : public ButtonPictureMeasurer {
 public:
  std::optional<PictureDimensions> Measure(const std::string& fileName) override;
};

class QtButtonDialogRunner : public ButtonDialogRunner {
 public:
  explicit QtButtonDialogRunner(QWidget* parent);
  ~QtButtonDialogRunner() override;
  int ShowHelpDialog(THelpButtonInfoDlg& dialog) override;
  int ShowLinkDialog(TDiagLinkButtonDlg& dialog) override;
  int ShowPrintDialog(TPrintButtonDlg& dialog) override;
  int ShowLoadSaveDialog(TLoadSaveButtonInfoDlg& dialog) override;

 private:
  QWidget* parent_;
  QtButtonPictureMeasurer measurer_;
};

}  // namespace zol
