// TAddHelpDlg as help viewer: what it shows for a help file, a library
// file's help comment or a library file's listing, and which help files go
// to the desktop's viewers instead (compiled help, PDF, HTML).
#pragma once

#include <cstdint>
#include <string>

#include "core/handler_slot.h"

namespace zol {

// What the caller sets before SetupHelpViewer.
struct HelpViewerRequest {
  std::string FileName{};
  std::string FuncName{};
  std::string CSearchFor{};    // a listing scrolls to the first line holding it
  bool LibFile = false;        // the help comment of FuncName in a library file
  bool doViewLibFile = false;  // a listing of the library file
};

// What the dialog then shows.
struct HelpViewerContent {
  // Another viewer took the file (or it cannot be shown): no dialog.
  bool isWindowsHLP = false;
  // The file could not be read; the error was shown.
  bool failed = false;
  std::string caption;
  std::string text;          // lines ended by "\n"
  std::int32_t topLine = 0;  // 1-based line to scroll to the top; 0 none
};

// The viewer dialog, which the windowed program registers: it shows a
// request modally unless another viewer took the file.  Without it the
// request is only prepared, so that compiled help, PDF and HTML files still
// go where they belong.
class HelpViewerDialog {
 public:
  virtual ~HelpViewerDialog() = default;
  virtual void Show(const HelpViewerRequest& request);
};
HandlerSlot<HelpViewerDialog>& HelpViewerDialogs();

// Prepares the viewer; errors and the Windows-help notice are shown here.
HelpViewerContent SetupHelpViewer(const HelpViewerRequest& request);

// The parts, each over a file's bytes.  The text of a library file: after
// the 4-byte length of a "$SB1" file, else the whole file; false when the
// length runs past the file.
bool LibraryListingText(const std::string& bytes, std::string& text);
// The help comment of funcName in a library's text, as the viewer shows it.
std::string LibraryHelpComment(const std::string& text, const std::string& funcName);
// The topic number of funcName in a context (".CTX") file: the number of
// the first line that holds the name; 0 when none does.
std::int32_t ContextTopic(const std::string& contextText, const std::string& funcName);

}  // namespace zol
