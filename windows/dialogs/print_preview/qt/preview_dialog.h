// TPreviewDlg: the print preview.  The job draws each page on the preview's
// page (PreviewPrintTarget); the dialog shows it over the whole screen,
// painted at the size shown, and waits, letting events through, until a
// button or key sets PreviewAction.
#pragma once

#include <QDialog>
#include <memory>

#include "core/qt/print_targets.h"
#include "windows/dialogs/print_preview/print_preview.h"

class QLabel;
class QPushButton;
class QScrollArea;

namespace zol {

class TPreviewDlg : public QDialog {
 public:
  explicit TPreviewDlg(QWidget* parent = nullptr);
  ~TPreviewDlg() override;

  QPushButton* NextBtn;
  QPushButton* BackBtn;
  QPushButton* CancelBtn;
  QPushButton* ZoomBtn;
  QScrollArea* ScrollBox;
  QLabel* PageImage;
  PrintPreviewModel Model;

  // Lays the dialog out over the screen for the job's page.
  void SetSize();
  // Paints the page at the image's size.
  void Draw();
  // Shows the finished page and waits for the user.
  void WaitEvent(const ImagePrintTarget& page);

  void NextBtnClick();
  void BackBtnClick();
  void CancelBtnClick();
  void ZoomBtnClick();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  const ImagePrintTarget* page_ = nullptr;
};

// The preview's page: each finished page goes to the dialog, which waits.
class PreviewPrintTarget : public ImagePrintTarget {
 public:
  PreviewPrintTarget();
  ~PreviewPrintTarget() override;
  // Creates the dialog (410 when the program has no windows) and the page.
  bool Begin(const std::string& title, int copies) override;

 protected:
  void ShowPage() override;

 private:
  std::unique_ptr<TPreviewDlg> dialog_;
};

// The windowed program's targets: printers, PDF files and the preview.
class WindowedPrintTargets : public QtPrintTargets {
 public:
  std::unique_ptr<PrintTarget> OpenPreview() override;
};

}  // namespace zol
