// The "Notice!" dialog shown before a distributable program is written: the
// sub-folders of zol's USERLIB folder, which the user checks when the
// program's models need their libraries, and single files to include.
// OK copies them into a "UserLib" folder beside the program, which loads
// its libraries from there.
#pragma once

#include <set>
#include <string>
#include <vector>

namespace zol {

struct NoticeLine {
  std::string text;  // a sub-folder's name, or an included file's path
  bool checked = false;
};

struct LibraryNotice {
  // The program to be written.
  std::string theExeName;
  // The sub-folder lines come first, then the included files.
  std::vector<NoticeLine> FileList;
  int NDirectories = 0;
  // The files copied and the folders made.
  std::vector<std::string> StandAloneFileList;
  std::vector<std::string> StandAloneDirectoryList;

  // Lists the sub-folders of ProgramFolder's USERLIB, unchecked.
  void ListLibraryFolders();
  // Asks for files to include, added checked.
  void Include();
  void Ok();
  // Copies the folder tree from into to; files already there are kept, a
  // folder reached again through a link is copied once.
  void CopyDirectory(const std::string& from, const std::string& to);

 private:
  std::set<std::string> copied_;
  void CopyTree(const std::string& from, const std::string& to);
};

// The fixed text of the dialog.
extern const char LibraryNoticeText[];

}  // namespace zol
