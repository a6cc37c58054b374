/*
 * Moves a link button's settings between its stored fields and the dialog's entries. ButtonNo
 * selects the kind, and the single string FileName holds the target for every kind: a path, a
 * window number or a lookup pattern. FormActivate spreads FileName into the entry of the current
 * kind, KindClick switches kinds, and OKBtnClick gathers the chosen kind's entry back into
 * FileName. Caption, face, place and size are left to ButtonDialogFields.
 */
#include "windows/diagram/link_button_dialog.h"

#include <algorithm>

#include "core/file_names.h"
#include "core/folders.h"
#include "core/number_text.h"
#include "diagram/diagram_items.h"
#include "windows/diagram/plot_button.h"

namespace zol {

namespace {

constexpr std::int32_t RunProgram = static_cast<std::int32_t>(LinkAction::RunProgram);
constexpr std::int32_t OpenModel = static_cast<std::int32_t>(LinkAction::OpenModel);
constexpr std::int32_t OpenDistributable =
    static_cast<std::int32_t>(LinkAction::OpenDistributableModel);
constexpr std::int32_t OpenWindow = static_cast<std::int32_t>(LinkAction::OpenDiagramWindow);
constexpr std::int32_t PlayMacro = static_cast<std::int32_t>(LinkAction::PlayMacro);
constexpr std::int32_t OpenLookup = static_cast<std::int32_t>(LinkAction::OpenLookupFile);

bool ValidIcon(std::int32_t n) { return n >= 0 && n < TDiagLinkButtonDlg::IconEntries; }

}  // namespace

const std::vector<std::string>& TDiagLinkButtonDlg::LookupEntries() {
  static const std::vector<std::string> entries{"Prompt for *.LKT files", "Prompt for *.TXT files",
                                                "Prompt for *.CSV files",
                                                "Prompt for any file (*.*)"};
  return entries;
}

// Runs parallel to LookupEntries: the index chosen there picks the pattern here, so both lists
// must keep the same order and length. Choosing "Prompt for *.CSV files", index 2, stores "*.CSV".
const std::vector<std::string>& TDiagLinkButtonDlg::LookupPatterns() {
  static const std::vector<std::string> patterns{"*.LKT", "*.TXT", "*.CSV", "*.*"};
  return patterns;
}

void TDiagLinkButtonDlg::FormActivate() {
  LookupFileCB = 0;
  ChildNameList.clear();
  if (!Diagram.HotAreaList.empty()) {
    ChildNameList.push_back("Main Diagram Window");
    for (const auto& area : Diagram.HotAreaList) ChildNameList.push_back(area->Name);
    ChildIndex = 0;
  } else {
    ChildWindowEnabled = false;
    ChildIndex = -1;
  }
  // A number outside 0 to 10 means a new button: it starts as a program link captioned "Link" and
  // offers no Delete.
  if (ButtonNo < 0 || ButtonNo > 10) {
    DeleteVisible = false;
    KindClick(RunProgram);
    Edit1 = "Link";
  } else {
    BrowseEMFEnabled = false;
    KindClick(ButtonNo);
    switch (ButtonNo) {
      case RunProgram: ExternalEdit = FileName; break;
      case OpenModel: OpenZOLEdit = FileName; break;
      case OpenDistributable: DistribEdit = FileName; break;
      case OpenWindow: {
        std::int32_t n = 0;
        // With two hot areas the list has three names, so "2" picks the second area, while "3"
        // fails the range check and leaves the index set above.
        if (TextToInt(FileName, n) && n >= 0 && n < static_cast<int>(ChildNameList.size()))
          ChildIndex = n;
        break;
      }
      case PlayMacro: MacroInfoEdit = FileName; break;
      case OpenLookup: {
        const auto& patterns = LookupPatterns();
        const auto at = std::find(patterns.begin(), patterns.end(), FileName);
        // The comparison is exact; a target that matches no pattern shows the first entry.
        LookupFileCB = at == patterns.end() ? 0 : static_cast<int>(at - patterns.begin());
        break;
      }
      default: break;
    }
    DeleteVisible = true;
    Edit1 = theCaption;
  }
  ImageBox = BitMapNo;
  ShowEntries();
  EndActivation();
  HideBVisible = GlyphIndB != TransparentGlyph;
}

void TDiagLinkButtonDlg::KindClick(std::int32_t kind) {
  ButtonNo = kind;
  BrowseEMFEnabled = kind == PlayMacro;
}

// Icons run from 0 to 35, so a stored 36 shows as icon 0. With a picture face the list is hidden
// and ImageBox keeps its value.
void TDiagLinkButtonDlg::FixCaption() {
  ButtonDialogFields::FixCaption();
  ImageBoxVisible = GlyphIndB != FileGlyph;
  if (ImageBoxVisible) ImageBox = ValidIcon(BitMapNo) ? BitMapNo : 0;
}

void TDiagLinkButtonDlg::GlyphIndBChange(std::uint8_t face) {
  // Read ahead of the base call because the face being left matters below. Choosing the
  // transparent face turns HideB on and leaving it turns HideB off; a change between two other
  // faces keeps the user's choice.
  const std::uint8_t before = LastInd;
  ButtonDialogFields::GlyphIndBChange(face);
  HideBVisible = face != TransparentGlyph;
  if (face == TransparentGlyph) {
    HideB = true;
  } else if (before == TransparentGlyph) {
    HideB = false;
  }
}

TDiagLinkButtonDlg::BrowseSetup TDiagLinkButtonDlg::BrowseFor() const {
  switch (ButtonNo) {
    case RunProgram: return {"EXE", "Applications (.EXE)|*.EXE|All files (*.*)|*.*"};
    case OpenModel: return {"ZOL", "ZOL files (.ZOL)|*.ZOL"};
    case PlayMacro: return {"EMF", "ZOL Macro files (.EMF)|*.EMF"};
    case OpenLookup:
      return {"LKT",
              "Lookup files (.LKT)|*.LKT|Lookup files (*.TXT)|*.TXT|Lookup files (*.CSV)|*.CSV"};
    default: return {};
  }
}

void TDiagLinkButtonDlg::BrowseChosen(const std::string& fileName) {
  RememberFolder(FolderPart(fileName));
  switch (ButtonNo) {
    case RunProgram: ExternalEdit = fileName; break;
    case OpenModel: OpenZOLEdit = fileName; break;
    case PlayMacro: MacroInfoEdit = fileName; break;
    default: break;
  }
}

bool TDiagLinkButtonDlg::OKBtnClick() {
  // When TakeEntries refuses, FileName and BitMapNo keep their old values.
  if (!TakeEntries(false, nullptr)) return false;
  switch (ButtonNo) {
    case RunProgram: FileName = ExternalEdit; break;
    case OpenModel: FileName = OpenZOLEdit; break;
    case OpenDistributable: FileName = DistribEdit; break;
    // Without hot areas ChildIndex is -1 and the old target stays.
    case OpenWindow:
      // Entry 0 is the main window, entry n child window n.
      if (ChildIndex >= 0) FileName = std::to_string(ChildIndex);
      break;
    case PlayMacro: FileName = MacroInfoEdit; break;
    // The clamp keeps the index inside the four patterns, so an empty selection of -1 stores
    // "*.LKT".
    case OpenLookup: FileName = LookupPatterns()[std::clamp(LookupFileCB, 0, 3)]; break;
    default: break;
  }
  FileName = FileName.substr(0, MaxShortString);
  BitMapNo = ImageBox;
  // Must follow the copy from ImageBox, since a plain face stores icon 0 whatever the list shows.
  if (GlyphIndB == PlainGlyph) BitMapNo = 0;
  return true;
}

}  // namespace zol
