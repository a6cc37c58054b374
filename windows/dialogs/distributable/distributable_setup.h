// The Distributable Program Setup dialog: the program's name, its start-up
// message or picture, the About box's lines, the models' menu and up to 100
// model slots, held in one record while the dialog is open.  The slot shown
// is stored whenever the user leaves it.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "files/distributable_program.h"

namespace zol {

enum class SetupTab { Startup = 0, FileInformation = 1, Reorder = 2 };
enum class StartupChoice { None = 0, Message = 1, Figure = 2 };
// The field the Browse button fills.
enum class BrowseTarget { None, FileName, HelpFile, Figure };

inline constexpr int SwitchBoxCount = SwitchRowCount;
// The switch check boxes in the order the dialog shows them.
struct SwitchBox {
  const char* caption;
  SwitchRow row;
};
extern const std::array<SwitchBox, SwitchBoxCount> SwitchBoxes;

inline constexpr const char* DefaultSplashLines[3] = {
    "This is a special purpose version of ZOL", "that has been developed to run specific problems.",
    "This program may be freely distributed."};

// A line of the reorder list: the slot it stands for (1 to 100).
struct ReorderLine {
  int slot = 0;
};

struct DistributableSetup {
  DistributableRec Record;

  // "Startup"
  std::string ExeName;
  std::array<std::string, 3> Splash = {DefaultSplashLines[0], DefaultSplashLines[1],
                                       DefaultSplashLines[2]};
  bool USSetting = false;
  bool USEnabled = true;
  StartupChoice Choice = StartupChoice::None;
  std::string StartupMessage;
  std::string FigureName;
  bool Zip = false;
  bool ZipVisible = true;
  std::string MenuName = DefaultDistributableMenuName;

  // "File Information": the slot shown and its fields.
  int Slot = 1;
  std::string FileName;
  std::string HelpFile;
  std::string MenuText;
  SwitchRows Switches = DefaultSwitchRows;

  // "View and Reorder Files"
  std::vector<ReorderLine> ReorderList;
  int Selected = 0;
  bool ShowFileNames = false;

  SetupTab Tab = SetupTab::Startup;
  BrowseTarget Target = BrowseTarget::None;

  // Fills the dialog for the open document (activation); a compressed
  // document is warned about (691).
  void Open(const std::string& documentPath);

  void ResetRecord();
  void ResetSlot(int slot);
  // Stores the shown fields into the shown slot; a model file that cannot be
  // found is not stored.
  void StoreSlot();
  void ShowSlot(int slot);
  // The slot number changes: the shown slot is stored, the new one shown.
  void ChangeSlot(int slot);

  void SetMaximize(bool on);
  bool AdjustEnabled() const;
  // Typing in the message chooses it.
  void TypeMessage(const std::string& text);

  void ChangeTab(SetupTab tab);
  // The reorder list's texts: menu texts ("-" for a separator) or file names.
  std::vector<std::string> ReorderTexts() const;
  void DeleteReorderLine();
  // The selected line moves to row (past the end: last).
  void MoveReorderLine(int row);
  void Reorder();

  // Asks for files through the user interface and fills the Browse target.
  void Browse();

  // The ".MDI" buttons.
  bool SaveMDI();
  bool OpenMDI();

  // The record as the writer takes it, the shown slot stored.
  DistributableRec Collected();

  // OK: true when the program was written and the dialog closes.  notice
  // shows the notice dialog for the program's name and answers whether it
  // closed with OK.
  bool Ok(const std::function<bool(const std::string&)>& notice,
          const std::vector<std::string>& companionFiles);
};

}  // namespace zol
