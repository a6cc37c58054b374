/*
 * Gathers the settings for a distributable program and hands them to the writers. FileName,
 * MenuText, HelpFile and Switches are a working copy of one slot: StoreSlot writes them into
 * Record at Slot and ShowSlot loads them back, so moving to another slot or tab stores first. The
 * reorder tab edits a separate list that is applied to Record when the tab is left. Collected adds
 * the remaining fields to a copy of Record, which SaveMDI and Ok pass on for writing; OpenMDI goes
 * the other way.
 */
#include "windows/dialogs/distributable/distributable_setup.h"

#include <algorithm>

#include "core/alerts.h"
#include "core/charsets.h"
#include "core/error_state.h"
#include "core/file_names.h"
#include "core/folders.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/program_flags.h"
#include "core/sounds.h"
#include "core/types.h"
#include "core/user_interface.h"
#include "files/document_writer.h"
#include "files/mdi_file.h"

namespace zol {

const std::array<SwitchBox, SwitchBoxCount> SwitchBoxes = {{
    {"Equations Window visible", SwitchRow::EquationsVisible},
    {"Equations Window read-only", SwitchRow::EquationsReadOnly},
    {"Formatted Equations Window visible", SwitchRow::FormattedVisible},
    {"Diagram Window foremost at startup", SwitchRow::DiagramForemost},
    {"Maximize windows", SwitchRow::MaximiseWindows},
    {"Adjust Diagram Windows to Fit Screen", SwitchRow::FitDiagramToScreen},
    {"Allow access to Calculate menu", SwitchRow::CalculateMenu},
    {"Allow access to Table menu", SwitchRow::TablesMenu},
    {"Allow access to Plot menu", SwitchRow::PlotsMenu},
    {"Allow access to Solution and Residuals windows", SwitchRow::SolutionResiduals},
    {"Allow access to Arrays and Integral tables", SwitchRow::ArraysIntegral},
    {"Allow access to Lookup tables", SwitchRow::LookupTables},
    {"Allow access to Report window", SwitchRow::Report},
}};

namespace {

std::uint8_t& Row(SwitchRows& rows, SwitchRow row) { return rows[static_cast<int>(row)]; }

std::string TrimmedLeft(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first);
}

std::string Trimmed(const std::string& text) {
  std::string left = TrimmedLeft(text);
  // For a blank text find_last_not_of gives npos, and npos + 1 wraps to 0, so the erase works on
  // the empty string without harm.
  left.erase(left.find_last_not_of(' ') + 1);
  return left;
}

// The name before the first ".", found upper-case as the design finds it.
std::string NameBefore(const std::string& name, const std::string& upperMark) {
  // The mark must be given in upper case. The first match counts: "Pump.v2.zol" gives "Pump" for
  // "." but "Pump.v2" for ".ZOL".
  const std::size_t at = UpperCase(name).find(upperMark);
  return at == std::string::npos ? name : name.substr(0, at);
}

std::string WithFolder(const std::string& folder, const std::string& name) {
  return folder.empty() ? name : folder + "/" + name;
}

bool Ends(const std::string& text, const std::string& upperEnd) {
  return UpperCase(text).ends_with(upperEnd);
}

constexpr char MDIFilter[] = "Make Distributable Info (.MDI)|*.MDI";

}  // namespace

void DistributableSetup::ResetSlot(int slot) {
  // Slots are numbered from 1 while the record's arrays start at 0.
  const std::size_t i = static_cast<std::size_t>(slot - 1);
  Record.FileNames[i].clear();
  Record.MenuTexts[i].clear();
  Record.HelpFiles[i].clear();
  Record.ModelOffsets[i] = 0;
  Record.Switches[i] = DefaultSwitchRows;
}

void DistributableSetup::ResetRecord() {
  Record.PictureOffset = 0;
  for (int slot = 1; slot <= DistributableSlots; ++slot) ResetSlot(slot);
}

void DistributableSetup::Open(const std::string& documentPath) {
  const std::string folder = FolderPart(documentPath);
  const std::string file = FilePart(documentPath);
  // The program's name carries no extension here.
  ExeName = WithFolder(folder, NameBefore(file, "."));
  MenuName = DefaultDistributableMenuName;
  HelpFile.clear();
  if (Ends(documentPath, ".ZOZ"))
    ShowAlert(GetMessageText(ErrDistributableFileType), AlertWarning, true);
  MenuText = NameBefore(file, ".ZOL");
  USSetting = false;
  // The US setting can be switched on only while the decimal character is a point; Collected and
  // OpenMDI both apply this flag.
  USEnabled = DecimalChar == '.';
  ResetRecord();
  const std::size_t dot = file.rfind('.');
  // This replaced extension lasts for a .ZOZ document, whose slot then names the .zol file beside
  // it; the next statement puts any other path back as given.
  FileName =
      documentPath.empty()
          ? std::string()
          : WithFolder(folder, (dot == std::string::npos ? file : file.substr(0, dot)) + ".zol");
  if (!documentPath.empty() && !Ends(documentPath, ".ZOZ")) FileName = documentPath;
  Switches = DefaultSwitchRows;
  Slot = 1;
  // Storing and then showing puts the fields through StoreSlot's checks. If the file is not found,
  // the freshly reset slot stays empty and ShowSlot clears the fields to match.
  StoreSlot();
  ShowSlot(1);
}

// A blank name clears the slot, and "-" is stored without looking for a file. Any other name must
// be found on the search path; if it is not, the slot keeps its former entry and the typed fields
// are not taken over.
void DistributableSetup::StoreSlot() {
  const std::string name = TrimmedLeft(FileName);
  if (name.empty()) {
    ResetSlot(Slot);
    return;
  }
  if (name != "-" && !FileExistsOnSearchPath(name)) return;
  const std::size_t i = static_cast<std::size_t>(Slot - 1);
  Record.FileNames[i] = name;
  Record.HelpFiles[i] = Trimmed(HelpFile);
  Record.MenuTexts[i] = TrimmedLeft(MenuText);
  Record.Switches[i] = Switches;
  // Fitting the diagram depends on maximized windows, so the stored copy drops it when the
  // maximize switch is off.
  if (!AdjustEnabled()) Row(Record.Switches[i], SwitchRow::FitDiagramToScreen) = 0;
}

void DistributableSetup::ShowSlot(int slot) {
  Slot = std::clamp(slot, 1, DistributableSlots);
  const std::size_t i = static_cast<std::size_t>(Slot - 1);
  FileName = Record.FileNames[i];
  MenuText = Record.MenuTexts[i];
  HelpFile = Record.HelpFiles[i];
  // An empty slot starts from the default switches. SetMaximize below then reapplies the rule that
  // fitting needs maximizing to whatever was loaded.
  Switches = FileName.empty() ? DefaultSwitchRows : Record.Switches[i];
  SetMaximize(Row(Switches, SwitchRow::MaximiseWindows) != 0);
}

void DistributableSetup::ChangeSlot(int slot) {
  StoreSlot();
  ShowSlot(slot);
}

void DistributableSetup::SetMaximize(bool on) {
  Row(Switches, SwitchRow::MaximiseWindows) = on ? 1 : 0;
  if (!on) Row(Switches, SwitchRow::FitDiagramToScreen) = 0;
}

bool DistributableSetup::AdjustEnabled() const {
  return Switches[static_cast<int>(SwitchRow::MaximiseWindows)] != 0;
}

// Typing a message also selects the message as the startup choice, replacing a figure or none.
void DistributableSetup::TypeMessage(const std::string& text) {
  StartupMessage = text;
  Choice = StartupChoice::Message;
}

void DistributableSetup::ChangeTab(SetupTab tab) {
  if (tab == Tab) return;
  // The slot is stored before Reorder runs, because Reorder rebuilds Record and reloads the fields
  // from slot 1. It also lets the list built below include the latest edits.
  StoreSlot();
  if (Tab == SetupTab::Reorder) Reorder();
  Tab = tab;
  Target = tab == SetupTab::Startup && Choice == StartupChoice::Figure ? BrowseTarget::Figure
                                                                       : BrowseTarget::None;
  if (tab != SetupTab::Reorder) return;
  ReorderList.clear();
  for (int slot = 1; slot <= DistributableSlots; ++slot) {
    const std::size_t i = static_cast<std::size_t>(slot - 1);
    // A line holds its slot number, not a copy of the texts, so the slots must not move while the
    // list is in use. A slot is listed if it is "-" or has a menu text.
    if (Record.FileNames[i] == "-" || !Record.MenuTexts[i].empty()) ReorderList.push_back({slot});
  }
  Selected = 0;
  ShowFileNames = false;
}

std::vector<std::string> DistributableSetup::ReorderTexts() const {
  std::vector<std::string> texts;
  for (const ReorderLine& line : ReorderList) {
    const std::size_t i = static_cast<std::size_t>(line.slot - 1);
    const std::string& file = Record.FileNames[i];
    texts.push_back(ShowFileNames ? file : file == "-" ? "-" : Record.MenuTexts[i]);
  }
  return texts;
}

// Just the list changes here; the slot itself is dropped from Record when the tab is left.
// Deleting the last of three lines moves Selected from 2 to 1, and deleting a sole line leaves it
// at -1.
void DistributableSetup::DeleteReorderLine() {
  if (Selected < 0 || Selected >= static_cast<int>(ReorderList.size())) return;
  ReorderList.erase(ReorderList.begin() + Selected);
  Selected = std::min(Selected, static_cast<int>(ReorderList.size()) - 1);
}

void DistributableSetup::MoveReorderLine(int row) {
  const int count = static_cast<int>(ReorderList.size());
  if (Selected < 0 || Selected >= count) return;
  const ReorderLine line = ReorderList[static_cast<std::size_t>(Selected)];
  ReorderList.erase(ReorderList.begin() + Selected);
  // row is the final position, counted after the line has been taken out. With A B C D, moving A
  // to row 2 leaves B C D and inserts at 2, giving B C A D; row 3 puts it at the end.
  row = std::clamp(row, 0, count - 1);
  ReorderList.insert(ReorderList.begin() + row, line);
  Selected = row;
}

void DistributableSetup::Reorder() {
  // Slots are overwritten in place, so the sources must come from an untouched copy. A list of
  // slots 3 and 1 puts old slot 3 into slot 1 and old slot 1 into slot 2, and the slots after that
  // are cleared.
  const DistributableRec before = Record;
  for (int slot = 1; slot <= DistributableSlots; ++slot) {
    const std::size_t i = static_cast<std::size_t>(slot - 1);
    if (i >= ReorderList.size()) {
      ResetSlot(slot);
      continue;
    }
    const std::size_t from = static_cast<std::size_t>(ReorderList[i].slot - 1);
    Record.FileNames[i] = before.FileNames[from];
    Record.HelpFiles[i] = before.HelpFiles[from];
    Record.MenuTexts[i] = before.MenuTexts[from];
    Record.Switches[i] = before.Switches[from];
  }
  // The fields still hold a slot from before the move; without reloading them the next StoreSlot
  // would write them over the new order.
  ShowSlot(1);
}

void DistributableSetup::Browse() {
  FileDialogRequest request;
  request.startFolder = FolderList.empty() ? std::string() : FolderList.front();
  switch (Target) {
    case BrowseTarget::None: return;
    case BrowseTarget::FileName:
      request.defaultExtension = "ZOL";
      request.several = true;
      request.filter = "ZOL files (.ZOL)|*.ZOL";
      break;
    case BrowseTarget::HelpFile:
      request.defaultExtension = "CHM";
      request.filter =
          "HTML files (.HTM)|*.HTM|Help files (.CHM)|*.CHM|Portable Document Files (.PDF)|*.PDF|"
          "Text files (.TXT)|*.TXT";
      break;
    case BrowseTarget::Figure:
      request.defaultExtension = "JPG";
      request.filter =
          "Bitmap files (.BMP)|*.BMP|JPEG files (.JPG)|*.JPG|Window metafiles (.WMF)|*.WMF";
      break;
  }
  const std::optional<FileDialogAnswer> answer = UI().OpenFileDialog(request);
  if (!answer || answer->files.empty()) return;
  RememberFolder(FolderPart(answer->files.front()));
  if (Target == BrowseTarget::HelpFile) {
    // Kept with its folder: the writer copies it beside the program and
    // stores the name the program finds it by.
    HelpFile = Trimmed(answer->files.front());
  } else if (Target == BrowseTarget::Figure) {
    FigureName = answer->files.front();
  } else {
    // Several chosen files fill consecutive slots from the current one, sharing the help file and
    // switches now in the fields. Files beyond the last slot are ignored. Slot can end one past
    // the last slot, and ShowSlot brings it back to the first one filled.
    const int first = Slot;
    for (const std::string& file : answer->files) {
      if (Slot > DistributableSlots) break;
      FileName = file;
      MenuText = NameBefore(FilePart(file), ".ZOL");
      StoreSlot();
      ++Slot;
    }
    ShowSlot(first);
  }
}

// Fields are stored first so that the latest edits are included, then the rest is filled in on a
// copy, leaving Record's own header fields alone.
DistributableRec DistributableSetup::Collected() {
  StoreSlot();
  DistributableRec record = Record;
  record.Version = DistributableVersion;
  record.StartupMode = static_cast<std::uint8_t>(Choice);
  record.StartupText = Choice == StartupChoice::Figure ? FigureName : StartupMessage;
  if (Choice == StartupChoice::None) record.StartupText.clear();
  // The text is cut to two less than StartupTextBytes; a shorter one is left as it is.
  record.StartupText.resize(std::min(record.StartupText.size(), StartupTextBytes - 2));
  record.ProgramSize = 0;
  record.FileSlots = DistributableSlots;
  record.SplashLines = Splash;
  record.MenuName = MenuName.substr(0, MenuNameCapacity);
  // A setting counts only if its control is available, so a stale USSetting or Zip value is
  // written as 0.
  record.USSetting = USSetting && USEnabled ? 1 : 0;
  record.ZipFlag = Zip && ZipVisible ? 1 : 0;
  return record;
}

bool DistributableSetup::SaveMDI() {
  // Leaving the reorder tab applies a pending order to Record before it is collected.
  ChangeTab(SetupTab::Startup);
  const DistributableRec record = Collected();
  const std::optional<std::string> name =
      UI().ChooseFileToSave("Save Make Distributable Information File", MDIFilter, "*.MDI");
  if (!name) return false;
  RememberFolder(FolderPart(*name));
  return WriteMDIFile(*name, ExeName, record);
}

bool DistributableSetup::OpenMDI() {
  // The tab is left before loading; otherwise an old reorder list would later be applied to the
  // newly loaded record.
  ChangeTab(SetupTab::Startup);
  const std::optional<std::string> name =
      UI().ChooseFileToOpen("Load Make Distributable Information File.",
                            "Make Distributable Information File(.MDI)|*.MDI", 1, "");
  if (!name) return false;
  RememberFolder(FolderPart(*name));
  // The file is read into locals, so a failed read leaves the current settings unchanged.
  std::string exeName = ExeName;
  DistributableRec record;
  if (!ReadMDIFile(*name, exeName, record)) return false;
  ExeName = exeName;
  Record = record;
  // Modes 0 and 1 are matched exactly, and any other value is taken as a figure. The one startup
  // text then goes to the message or the figure name, and the other is emptied.
  Choice = record.StartupMode == 0   ? StartupChoice::None
           : record.StartupMode == 1 ? StartupChoice::Message
                                     : StartupChoice::Figure;
  StartupMessage = Choice == StartupChoice::Message ? record.StartupText : std::string();
  FigureName = Choice == StartupChoice::Figure ? record.StartupText : std::string();
  Splash = record.SplashLines;
  USSetting = USEnabled && record.USSetting != 0;
  // While the zip option is hidden, the present Zip value is kept and the file's flag is ignored.
  if (ZipVisible) Zip = record.ZipFlag != 0;
  MenuName = record.MenuName;
  ShowSlot(1);
  return true;
}

namespace {

// The program packs each slot's file as it is on disk: changes of the open
// document not yet saved would be left out without a word.
bool SavedBeforePacking(const DistributableRec& record) {
  // The question is asked only when the open document has unsaved changes and is itself among the
  // packed files.
  if (DocumentSaved || !RecordPacksOpenDocument(record)) return true;
  SetErrorArg(1, DocumentFileName);
  const int answer =
      UI().ShowTitledMessageBox(GetMessageText(MsgFileChanged), GetMessageText(MsgNamedFileChanged),
                                AlertIcon::Question, ButtonYes | ButtonCancel);
  if (answer != mrYes) return false;
  SaveDocument(DocumentFileName);
  // The flag is read again after saving, so packing goes on only if the document now counts as
  // saved.
  return DocumentSaved;
}

}  // namespace

bool DistributableSetup::Ok(const std::function<bool(const std::string&)>& notice,
                            const std::vector<std::string>& companionFiles) {
  // From another tab, the first OK merely returns to the startup tab, which also stores pending
  // edits; a second OK builds the program.
  if (Tab != SetupTab::Startup) {
    ChangeTab(SetupTab::Startup);
    return false;
  }
  ErrorState = 0;
  const DistributableRec record = Collected();
  // At least one slot must hold a model. If none does, the user is taken to the file information
  // tab with an error sound.
  if (std::none_of(record.FileNames.begin(), record.FileNames.end(), SlotHoldsModel)) {
    ChangeTab(SetupTab::FileInformation);
    PlayErrorSound();
    return false;
  }
  // All the refusals come before the writing starts, with notice as the last chance to stop.
  // notice must hold a callable, since calling an empty std::function throws.
  if (!DistributableTargetAccepted(record, ExeName)) return false;
  if (!SavedBeforePacking(record)) return false;
  if (!notice(ExeName)) return false;
  std::string written;
  return WriteDistributableProgram(record, ExeName, companionFiles, written);
}

}  // namespace zol
