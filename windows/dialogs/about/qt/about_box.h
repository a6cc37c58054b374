// TAboutBox on screen: the version, identification, user and system lines,
// the newer-version notice, "Loading files ... " while the libraries load
// at start-up, and the Continue and Preferences buttons of the wait.  The
// box is modal during the wait (clicks on other ZOL windows do nothing), not
// while the libraries load.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "core/qt/window_bases.h"
#include "windows/dialogs/about/about_text.h"

namespace zol {

class TAboutBox : public TDlgForm {
 public:
  TAboutBox(const AboutTexts& texts, QWidget* parent = nullptr);

  QLabel* VersionStr;
  QLabel* ID1;
  QLabel* ID2;
  QLabel* ID3;
  QLabel* MemoryStr;
  QLabel* OS;
  QLabel* LV;
  QLabel* Loading;
  QPushButton* SETUPPRFButton;
  QPushButton* OKButton;

  // Shown as the splash screen while the libraries load.
  void ShowLoading();
  // The wait: until a key or a button ends it, or 7 seconds (by the tick
  // count) have passed.  True when the preferences were changed with OK.
  bool WaitEvent();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  // The buttons' keys go through the wait's rules too.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // True when the key was the wait's (taken, whatever it did).
  bool HandleKey(const QKeyEvent& event);
  void OpenPreferences();

  QTimer poll_;
  unsigned start_ = 0;
  bool waiting_ = false;
  bool preferencesAccepted_ = false;
};

}  // namespace zol
