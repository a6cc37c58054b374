// The library manager (TLibMangDlg): the library files of
// "LibraryManager.txt", each ticked when it loads at start-up.  A library
// of the system folder always loads: its entry stays ticked.
#pragma once

#include <string>
#include <vector>

namespace zol {

struct LibraryManagerEntry {
  std::string path;  // as the file spells it
  bool checked = false;
  bool enabled = true;
};

class LibraryManagerEntries {
 public:
  static constexpr const char* Caption = "Select Library Files that Load when ZOL Starts";
  static constexpr int HelpContext = 378;
  // The help files a library may have beside it, in the order tried.
  static const std::vector<std::string> HelpExtensions;

  // The entries of a manager file's lines: sorted ignoring case, a line
  // equal to an earlier one (ignoring case) dropped, lines of two
  // characters or fewer ignored.
  static std::vector<LibraryManagerEntry> FromLines(const std::vector<std::string>& lines);

  // Fills the list from the manager file; empty when there is none.
  void Read();
  const std::vector<LibraryManagerEntry>& Entries() const { return entries_; }
  // A disabled entry keeps its tick.
  void SetChecked(int index, bool checked);
  void CheckAll();
  void CheckNone();
  // The file's text: one line per entry with " Y" or " N", CR LF breaks.
  static std::string Text(const std::vector<LibraryManagerEntry>& entries);
  std::string Text() const { return Text(entries_); }
  // OK: writes the file; false when it could not be written (the error was
  // shown) or settings may not be written here.
  bool Write() const;

  // The help file of a library file: its name with ".CHM", ".HLP", ".PDF",
  // ".HTM" or ".TXT" in place of its extension, the first that exists;
  // empty when none does.
  static std::string LibraryHelpFile(const std::string& path);
  // Help of an entry: its help file in the help viewer.
  void ShowHelp(int index) const;

 private:
  std::vector<LibraryManagerEntry> entries_;
};

}  // namespace zol
