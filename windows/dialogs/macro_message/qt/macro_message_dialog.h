// TMacroMessage, the "Message from Macro" dialog of MESSAGEDIALOG, and
// TRichEditURL, the read-only text in it that shows web addresses, mail
// addresses and file links as links and reports a click on one.
#pragma once

#include <QPushButton>
#include <QTextBrowser>
#include <array>
#include <functional>
#include <string>

#include "core/qt/window_bases.h"
#include "windows/dialogs/macro_message/macro_message.h"

namespace zol {

class TRichEditURL : public QTextBrowser {
 public:
  explicit TRichEditURL(QWidget* parent = nullptr);
  // Shows plain text with its links marked.
  void SetLinkedText(const std::string& text);
  // Called with the link's text when a link is clicked.
  std::function<void(const std::string&)> OnURLClick;
};

class TMacroMessage : public TDlgForm {
 public:
  explicit TMacroMessage(const MacroMessage& message, QWidget* parent = nullptr);

  TRichEditURL* aMessage;
  // Left, right and middle: the first, second and third caption's buttons.
  QPushButton *Button1, *Button2, *Button3;

  // Opens a clicked link through the desktop: web and mail addresses and
  // documents found along the file search, never a program.
  static void RichEditURLClick(const std::string& link);
};

// Makes TMacroMessage the dialog MESSAGEDIALOG shows.
void InstallMacroMessageShower();

}  // namespace zol
