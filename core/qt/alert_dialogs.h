// The two alert dialogs of the Qt user interface: the standard message box
// (icon, text, the kind's buttons, Help) and the "Error" dialog shown while
// user routine calls are nested (OK, Help, Traceback).
#pragma once

#include <QDialog>
#include <functional>
#include <string>

#include "core/user_interface.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace zol {

// Opens a help topic; the Help buttons call it and stay open.
using HelpHandler = std::function<void(int helpContext)>;

class MessageBoxDialog : public QDialog {
 public:
  MessageBoxDialog(const std::string& text, AlertIcon icon, unsigned buttons, int helpContext,
                   HelpHandler help, QWidget* parent = nullptr);

  // Runs the dialog modally; the ModalResult of the button pressed.
  int Ask();
  QPushButton* Button(AlertButtons which) const;
  // Gives a button a caption of its own ("&" marks its key).
  void SetCaption(AlertButtons which, const QString& caption);

 protected:
  // A letter alone presses the button that it marks, as Alt and the letter do.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void AddButton(AlertButtons which, const char* caption, int result);

  unsigned buttons_;
  int escapeResult_ = mrNone;
  QPushButton* buttonOf_[6] = {};
};

// The "Error" dialog: 571 by 123 pixels, centred on the screen.
class TAlert2 : public QDialog {
 public:
  TAlert2(const std::string& text, bool hasWarnings, bool doShowWarnings, int helpContext,
          HelpHandler help, QWidget* parent = nullptr);

  // Runs the dialog modally: mrOk, or 6 for Traceback.
  int Ask();

  QPushButton* OKBtn = nullptr;
  QPushButton* HelpBtn = nullptr;
  QPushButton* TracebackBtn = nullptr;
  QPlainTextEdit* AlertMemo = nullptr;
  QLabel* Warnings = nullptr;
  bool HasWarnings = false;
  bool doShowWarnings = false;

 private:
  void FormActivate(const std::string& text);
};

// The caption of a message box with this icon.
QString AlertCaption(AlertIcon icon);

}  // namespace zol
