// TSAStartup: a distributable program's start-up picture above a panel with
// its OK button, placed as StartupWindowPlace says.
#pragma once

#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <cstdint>
#include <string>
#include <vector>

#include "windows/dialogs/distributable/distributable_startup.h"

namespace zol {

// The picture of a start-up mode from its bytes (BMP and JPEG through
// QImage, a Windows metafile through the picture player); a null image
// when the bytes hold no such picture.
QImage StartupPicture(StartupKind kind, const std::vector<std::uint8_t>& bytes);

class TSAStartup : public QDialog {
 public:
  TSAStartup(const QImage& picture, const std::string& caption, QWidget* parent = nullptr);
  QLabel* Image1;
  QWidget* Panel1;
  QPushButton* OKBtn;
  // Sizes the client to the picture and places the window on its screen.
  void FormActivate();
};

// The greeting: the message as an information alert without sound, or the
// picture window; a picture that does not load plays the unexpected-event
// sound and shows nothing.
void ShowDistributableStartup(const DistributableRec& record, const std::string& programFile,
                              QWidget* parent);

}  // namespace zol
