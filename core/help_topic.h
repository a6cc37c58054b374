// Help requests: F1 on a menu item or in a dialog, a Help button, a help
// file of a library or a textbook.  The program's own help is a set of HTML
// pages in the data folder's "help" folder, shown in the help window; the
// design's compiled help file "ZOL.chm" in the program folder stands for
// them and is never read.  Every other help file goes to the desktop.
#pragma once

#include <string>

#include "core/handler_slot.h"

namespace zol {

// The topic of the last help request; 0 when none was made.
extern int LastHelpTopic;
// The application's help file: ProgramFolder followed by "/ZOL.chm".
extern std::string ApplicationHelpFile;

// The help window as the layers below it reach it.  The windowed program
// registers its window; without one no help opens.
class HelpViewer {
 public:
  virtual ~HelpViewer() = default;
  // The program's help at a topic number; 0 the contents page.
  virtual void ShowTopic(int /*topic*/) {}
  // One of the program's own pages (a path, maybe with "#anchor").
  virtual void ShowPage(const std::string& /*path*/, const std::string& /*caption*/) {}
};
HandlerSlot<HelpViewer>& HelpWindow();

// Opens a help topic (0: none, nothing happens).
void ShowHelpTopic(int topic);

// Shows a help file under a caption: the program's own pages in the help
// window, every other file on the desktop (warning 3411 when nothing opens
// it).
void ShowHelpFile(const std::string& fileName, const std::string& caption);

// The application's help file becomes ProgramFolder's "ZOL.chm".
void SetHelpFile();

// The commands of ShowHtmlHelp: the contents, and a topic number in data.
inline constexpr int HelpDisplayTopic = 0;
inline constexpr int HelpContext = 15;

// Opens compiled HTML help.  The program's own "ZOL.chm" (any letter case)
// opens the help window at topic data (command 15) or at the contents;
// any other file goes to the desktop.
void ShowHtmlHelp(const std::string& file, int command, int data);

// Opens a web address or an HTML file: the program's own pages in the help
// window, everything else on the desktop (warning 3411 when nothing opens
// a file).
void OpenURLInBrowser(const std::string& address);

// Whether path names one of the program's own pages: an HTML file of the
// data folder's "help" folder, or its "NewFeatures.htm".  An "#anchor"
// after the name is allowed.
bool IsOwnHelpPage(const std::string& path);

}  // namespace zol
