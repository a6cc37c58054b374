// The main window as the core sees it while a document opens: its caption,
// the File menu's Save item and the application's title.  Like the document
// windows' interfaces, its methods do nothing by default, so a run without
// windows needs no code; the Qt main window installs its own.
#pragma once

#include <cstdint>
#include <string>

namespace zol {

// The application's title: "ZOL", "ZOL(n)" for the n-th running copy, or
// the name of the open document.
extern std::string InstanceName;

class MainWindowShell {
 public:
  virtual ~MainWindowShell() = default;
  // The caption names the file being opened.
  virtual void ShowDocumentCaption(const std::string& /*fileName*/) {}
  // The File menu's Save item reads text.
  virtual void SetSaveItemText(const std::string& /*text*/) {}
  // The application's title became InstanceName.
  virtual void ShowInstanceName() {}
  // A document was opened under its full name (the recent-file list).
  virtual void DocumentOpened(const std::string& /*fullName*/) {}
  // A distributable program read one of its models from its own file: the
  // Help menu offers that model's help.
  virtual void ProgramModelOpened() {}
  // Insert/Delete Variables asked from a Parametric column's pop-up: the
  // main window runs its own command (new variables after addAfterColumn).
  // False: no main window took it.
  virtual bool InsertDeleteVars(std::int32_t /*addAfterColumn*/) { return false; }
  // The Diagram window adds a text item.
  virtual void AddDiagramText() {}
};

// The main window in force, or the stand-in that does nothing.
MainWindowShell& MainShell();
// Installs shell (not owned; nullptr restores the stand-in).
void SetMainWindowShell(MainWindowShell* shell);

}  // namespace zol
