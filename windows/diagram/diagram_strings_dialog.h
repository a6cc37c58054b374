// The allowable strings of a string input item's drop-down list: typed one
// a line, or read from a text file.  While "Read strings from file:" is
// ticked the file name and "Browse" are enabled and the list is read-only
// (shown grey), loaded from the file when it exists; cleared, the list is
// editable again (shown black).
#pragma once

#include <filesystem>
#include <string>

namespace zol {

class TGetDiagramStrings {
 public:
  static constexpr int MinimumWidth = 220;
  static constexpr int MinimumHeight = 180;
  static constexpr const char* BrowseTitle = "Read strings from file:";
  static constexpr const char* BrowseFilter = "Text files (*.txt)|*.txt|All files (*.*)|*.*";

  TGetDiagramStrings();
  ~TGetDiagramStrings();
  TGetDiagramStrings(const TGetDiagramStrings&) = delete;
  TGetDiagramStrings& operator=(const TGetDiagramStrings&) = delete;

  std::string Caption = "Enter allowable strings for A$";
  // The memo's lines (CR LF between them), the tick and the file name.
  std::string theChoices;
  bool CB1 = false;
  std::string FileNameEdit;

  // What the entries allow.
  bool FileNameEnabled() const { return CB1; }
  bool BrowseEnabled() const { return CB1; }
  bool MemoReadOnly() const { return CB1; }

  // The tick changed.
  void SetReadFromFile(bool checked);
  // "Browse": the open dialog, starting at the file name.
  void Browse();
  // "Browse" chose a file: the tick is set and the list read from it; a
  // file of the program's folder keeps only its bare name.
  void FileChosen(const std::string& path);

 private:
  void LoadMemo(const std::filesystem::path& file);
};

}  // namespace zol
