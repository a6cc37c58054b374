/*
 * Fills the lists of the Function Information dialog and works out the example call that can be
 * pasted into the Equations window. Choosing a mode resets Controls, sets CurrentButton, fills
 * that mode's lists and settles the selection; SetExample, or PicLibScrollChange for pictures,
 * then writes Example. Function and outline items carry a number in data, by which the example,
 * help and view methods find the routine in the global tables. FormDeactivate stores the mode and
 * the second list's position for the next FormActivate.
 */
#include "windows/dialogs/function_info/function_info_model.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "core/alerts.h"
#include "core/charsets.h"
#include "core/distributable_switches.h"
#include "core/error_state.h"
#include "core/file_names.h"
#include "core/folders.h"
#include "core/desktop_open.h"
#include "core/function_table.h"
#include "core/link_target.h"
#include "core/startup_settings.h"
#include "core/help_topic.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/program_flags.h"
#include "core/settings.h"
#include "core/substance_table.h"
#include "core/text_helpers.h"
#include "core/types.h"
#include "core/windows/equations_window.h"
#include "solver/external_procedure_call.h"
#include "solver/external_routines.h"
#include "tables/lookup_file_io.h"
#include "windows/dialogs/function_info/function_info_mode.h"
#include "windows/dialogs/function_info/library_manager_access.h"
#include "windows/dialogs/function_info/solid_liquid_tables.h"
#include "windows/dialogs/function_info/thermo_substance_names.h"
#include "windows/warnings/help_viewer.h"

namespace zol {

namespace {

constexpr int CurveFitHelp = 483;
constexpr int NasaHelp = 590;
constexpr std::int32_t MaxUserRoutines = 750;

// The order of a sorted list box: letters compared in upper case.
template <class Item>
void SortItems(std::vector<Item>& items) {
  // The sort is stable, so names that differ only in case keep the order in which they were filled
  // in and a remembered position finds the same item after a refill.
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    return UpperCase(a.text) < UpperCase(b.text);
  });
}

bool InRange(int index, std::size_t size) {
  return index >= 0 && static_cast<std::size_t>(index) < size;
}

// The position to select: wanted when the list has it, else the first.
int ClampedSelection(int wanted, std::size_t size) {
  // The -1 of an empty list is what SetExample tests for its "There are no" texts. Otherwise a
  // wanted 7 in a list of 5 gives 0.
  if (size == 0) return -1;
  return InRange(wanted, size) ? wanted : 0;
}

// Routine numbers count from 1. The result is null for a number out of range and also for an empty
// slot, so callers test the pointer alone.
const UserFunctionRec* UserRoutine(std::int32_t d) {
  if (d < 1 || d > MaxUserRoutines || d >= static_cast<std::int32_t>(UserFunctions.size()))
    return nullptr;
  return UserFunctions[static_cast<std::size_t>(d)];
}

const BlockRec* Module(std::int32_t d) {
  // A module is numbered ModuleDataBase plus its place in BlockList, which lets modules and user
  // routines share the one data field of an outline item.
  const std::int32_t b = d - ModuleDataBase;
  if (b < 1 || b >= static_cast<std::int32_t>(BlockList.size())) return nullptr;
  return BlockList[static_cast<std::size_t>(b)];
}

// A top-level node of the outline and its children, before flattening.
struct OutlineNode {
  std::string text;
  std::int32_t data = 0;
  std::vector<FunctionInfoItem> children;
};

// Adds a routine under the node named parent, or as a node of its own.
void AddUnder(std::vector<OutlineNode>& nodes, const std::string& parent, FunctionInfoItem item) {
  // The names are compared exactly, so a caller must write the parent as it wrote the node: the
  // library mode uses the plain file name, the external mode the upper-case one.
  for (OutlineNode& node : nodes) {
    if (!parent.empty() && node.text == parent) {
      node.children.push_back(std::move(item));
      return;
    }
  }
  nodes.push_back({item.text, item.data, {}});
}

std::vector<OutlineItem> Flattened(const std::vector<OutlineNode>& nodes) {
  std::vector<OutlineItem> items;
  for (const OutlineNode& node : nodes) {
    // Children follow their node directly, so a node with two children takes three positions. The
    // flag marks the top level.
    items.push_back({node.text, node.data, true});
    for (const FunctionInfoItem& child : node.children)
      items.push_back({child.text, child.data, false});
  }
  return items;
}

// The index of a help file in files, kept once each; the node's data is
// minus one more than it.
std::int32_t HelpFileData(std::vector<std::string>& files, const std::string& help) {
  if (help.empty()) return 0;
  auto found = std::find(files.begin(), files.end(), help);
  // Inserting may move the vector's storage, so found is taken from insert's result before the
  // subtraction below uses it.
  if (found == files.end()) found = files.insert(files.end(), help);
  // The third file, at index 2, gives -3, and HelpBtnClick gets 2 back as -d - 1. Routine numbers
  // are positive and 0 means no help, so the three cases cannot be confused.
  return -static_cast<std::int32_t>(found - files.begin() + 1);
}

// A routine's failure during its call template.
void ShowTemplateFailure(const std::string& name, bool providedByProgram) {
  SetErrorArg(1, name);
  std::string text = GetMessageText(ErrCannotAccess);
  if (!providedByProgram) text += GetMessageText(MsgCheckExternalInputs);
  ShowAlert(text, AlertError, true);
}

}  // namespace

FunctionInfoForm::FunctionInfoForm() {
  LibraryManagerAccess& libraries = LibraryManagerAccessSlot().Get();
  // Must be known before the scan below, which gets the manager's lines only when there is a
  // manager.
  HasLibraryManager = !libraries.FileToRead().empty();
  SolidLiquidAvailable = !SolidLiquidFolder().empty();
  PicLibBox = ScanTocLibraries(libraries.LibraryFolders(),
                               HasLibraryManager ? libraries.Lines() : std::vector<std::string>());
  // Only a picture library is read now; a table library when it is chosen.
  if (!PicLibBox.empty()) {
    PicLibIndex = 0;
    if (PicLibBox[0].type < TableLibraryTypeBase) LoadPicLibList();
  }
}

void FunctionInfoForm::FormActivate() {
  const int mode = LastFuncInfoMode;
  // External routines are numbered in one run: up to NZOLFunc a number means a function, above it
  // a procedure.
  NZOLFunc = static_cast<std::int32_t>(ExternalFunctions.size());
  UserlibraryEnabled = false;
  for (std::int32_t n = 1; n < static_cast<std::int32_t>(UserFunctions.size()); ++n) {
    // Slots may be null, and slot 0 is passed over because routine numbers begin at 1.
    if (UserFunctions[static_cast<std::size_t>(n)] &&
        UserFunctions[static_cast<std::size_t>(n)]->FromLibrary)
      UserlibraryEnabled = true;
  }
  for (std::size_t b = 1; b < BlockList.size(); ++b) {
    if (BlockList[b] && BlockList[b]->isExternal && BlockList[b]->NAlphaVar > 0)
      UserlibraryEnabled = true;
  }
  ExternalfunctionsEnabled = !ExternalFunctions.empty() || !ExternalProcedures.empty();
  SolidLiqIndex = 0;
  // Every list is built anew at a showing.
  CurrentButton = NoMode;
  // With CurrentButton at NoMode, the click method called here finds a mode other than its own and
  // so fills its list from the present tables.
  switch (mode) {
    case NoMode:
    case MathMode: MathfunctionsClick(); break;
    case FluidMode:
      // A stored -1 means that no substance was selected, and SubstanceNo then keeps its value.
      if (LastFuncInfoFluid >= 0) SubstanceNo = LastFuncInfoFluid;
      ThermoFunctionsClick();
      break;
    case LibraryMode: UserlibraryClick(); break;
    case ExternalMode: ExternalfunctionsClick(); break;
    case SolidLiquidMode:
      // The property data may have gone since the last showing, in which case the math functions
      // open instead.
      if (SolidLiquidAvailable) {
        SolidLiquidRBClick();
      } else {
        MathfunctionsClick();
      }
      break;
    case PictureMode: CurrentButton = PictureMode; break;
    default: break;
  }
}

void FunctionInfoForm::FormDeactivate() {
  LastFuncInfoMode = CurrentButton;
  LastFuncInfoFluid = ListBox2Index;
}

void FunctionInfoForm::MathfunctionsClick() {
  Controls = FunctionInfoControls{};
  if (CurrentButton != MathMode) {
    ListBox1.clear();
    for (std::size_t n = 1; n < FunctionTable.size(); ++n) {
      // Entries with a negative TexStyle are left out of the list. The table index goes into data
      // because sorting changes the positions: entry 5 may come first in the list and is still
      // found as entry 5.
      if (FunctionTable[n].TexStyle >= 0)
        ListBox1.push_back({FunctionTable[n].Name, static_cast<std::int32_t>(n)});
    }
    SortItems(ListBox1);
  }
  CurrentButton = MathMode;
  ListBox1Index = ClampedSelection(SelectedFuncNo[MathMode], ListBox1.size());
  // The settled index is stored back so that SetExample, which tests SelectedFuncNo, sees -1 for
  // an empty list.
  SelectedFuncNo[MathMode] = ListBox1Index;
  SetExample();
}

void FunctionInfoForm::ThermoFunctionsClick() {
  Controls = FunctionInfoControls{};
  Controls.listBox2 = Controls.kindGroup = Controls.indexEdit = Controls.fluidInfo = true;
  // The list of property functions is this mode's own from here on.
  if (CurrentButton != FluidMode) ListBox1.clear();
  CurrentButton = FluidMode;
  ListBox2.clear();
  if (Kind == SubstanceKind::Nasa) {
    // These items carry the species' record number, not an index into SubstanceTable, so code that
    // reads data has to test for this kind first.
    for (const NasaSpecies& species : FillNasaSpeciesList())
      ListBox2.push_back({species.name, species.recordNo});
  } else {
    // Bounds the loop by the count and by the table itself: a count of 100 with a table of 90
    // entries ends at 89.
    const std::int32_t last = std::min<std::int32_t>(
        SubstanceCount, static_cast<std::int32_t>(SubstanceTable.size()) - 1);
    for (std::int32_t n = 1; n <= last; ++n) {
      const SubstanceRec& substance = SubstanceTable[static_cast<std::size_t>(n)];
      const std::int32_t type = substance.SubstanceType;
      // Real fluids are listed with either sign of their type, while the other kinds must match
      // exactly.
      const bool listed = (Kind == SubstanceKind::RealFluids && std::abs(type) == RealFluidType) ||
                          (Kind == SubstanceKind::IdealGases && type == IdealGasType) ||
                          (Kind == SubstanceKind::AirH2O && type == MoistAirType) ||
                          (Kind == SubstanceKind::Brines && type == BrineType);
      if (!listed) continue;
      ListBox2.push_back({Kind == SubstanceKind::Brines
                              ? substance.Name + " (" + substance.LongName + ")"
                              : substance.Name,
                          n});
    }
  }
  SortItems(ListBox2);
  // SubstanceNo is a position in the sorted list, not a substance number, so it can only be
  // applied after the sort.
  ListBox2Index = ClampedSelection(SubstanceNo, ListBox2.size());
  // Needs ListBox2Index, from which it takes the fluid type, and prepares the boxes that
  // SetExample reads.
  UpdateIndependentProperties();
  SetExample();
}

void FunctionInfoForm::KindClick(SubstanceKind kind) {
  // If the property mode is already on, ListBox1 is not cleared, so the function chosen can be
  // found again under the new kind.
  Kind = kind;
  ThermoFunctionsClick();
}

// Works in a fixed order: the substance gives the fluid type, the kind gives the list of
// functions, and the function selected there together with the fluid type gives the
// independent-property boxes.
void FunctionInfoForm::UpdateIndependentProperties() {
  if (ListBox2Index < 0 && !ListBox2.empty()) ListBox2Index = 0;
  FluidType = 0;
  if (Kind == SubstanceKind::Nasa) {
    FluidType = IdealGasType;
  } else if (InRange(ListBox2Index, ListBox2.size())) {
    const std::int32_t n = ListBox2[static_cast<std::size_t>(ListBox2Index)].data;
    if (InRange(n, SubstanceTable.size()))
      FluidType = std::abs(SubstanceTable[static_cast<std::size_t>(n)].SubstanceType);
  }
  // The function chosen stays chosen when the new list offers it.
  const std::int32_t kept = InRange(ListBox1Index, ListBox1.size())
                                ? ListBox1[static_cast<std::size_t>(ListBox1Index)].data
                                : PropFuncIndex;
  ListBox1.clear();
  // Property functions are numbered from 1 and stored from 0, so function 1 is entry 0.
  for (int n = 1; n <= static_cast<int>(PropertyFunctionTable.size()); ++n) {
    if (PropertyFunctionApplies(n, Kind))
      ListBox1.push_back({PropertyFunctionTable[static_cast<std::size_t>(n - 1)].Name + " " +
                              PropFuncUnits(n, UnitSettings),
                          n});
  }
  SortItems(ListBox1);
  // Selects by the function's number, because its position may differ in the rebuilt list.
  SelectInList(ListBox1, ListBox1Index, kept);
  SelectedFuncNo[FluidMode] = ListBox1Index;
  Boxes = IndependentProperties{};
  // Hidden first, so that the return below leaves no boxes on view when either list has no
  // selection.
  Controls.independentBox = false;
  if (ListBox2Index < 0 || ListBox1Index < 0) return;
  PropFuncIndex = ListBox1[static_cast<std::size_t>(ListBox1Index)].data;
  Boxes = ChooseIndependentProperties(PropFuncIndex, Kind, FluidType);
  Controls.independentBox = Boxes.groupVisible;
}

void FunctionInfoForm::SelectInList(std::vector<FunctionInfoItem>& list, int& index, int wanted) {
  const auto found = std::find_if(
      list.begin(), list.end(), [&](const FunctionInfoItem& item) { return item.data == wanted; });
  // Looks for the data value, not the position: if 12 is wanted and the third item carries 12, the
  // index becomes 2. A value that is not listed selects the first item, and an empty list gives
  // -1.
  index = found != list.end() ? static_cast<int>(found - list.begin()) : (list.empty() ? -1 : 0);
}

void FunctionInfoForm::UserlibraryClick() {
  Controls = FunctionInfoControls{};
  Controls.listBox1 = false;
  Controls.outline = true;
  // Has to follow the reset of Controls, which would undo the button's state.
  SetAutoLoadBtn();
  if (CurrentButton != LibraryMode) {
    // The nodes' negative numbers are positions in helpFiles_, which both outline modes share, so
    // it is emptied whenever the outline is built anew.
    helpFiles_.clear();
    std::vector<std::string> unloaded;
    std::vector<OutlineNode> nodes;
    for (const std::string& entry : LibraryManagerAccessSlot().Get().LoadedLibraries()) {
      if (entry.empty()) continue;
      // An entry is the library's path, followed, if it has help, by the character 1 and the help
      // reference. Without the mark, substr takes the whole entry as the path.
      const std::size_t mark = entry.find('\x01');
      const std::string path = entry.substr(0, mark);
      // A library unloaded meanwhile ends in "~", on its path or its help.
      if (entry.back() == '~') {
        // Kept in upper case and without the "~", as isUnloaded compares: "a.lib~" is stored as
        // "A.LIB".
        unloaded.push_back(UpperCase(path.back() == '~' ? path.substr(0, path.size() - 1) : path));
        continue;
      }
      const std::string help = mark == std::string::npos ? "" : entry.substr(mark + 1);
      nodes.push_back({FilePart(path), HelpFileData(helpFiles_, help), {}});
    }
    // Sorted before the routines are added, so the libraries stand in order of name while the
    // routines below each keep the order of their tables.
    SortItems(nodes);
    auto isUnloaded = [&](const std::string& file) {
      return std::find(unloaded.begin(), unloaded.end(), UpperCase(file)) != unloaded.end();
    };
    for (std::int32_t n = 1; n < static_cast<std::int32_t>(UserFunctions.size()); ++n) {
      const UserFunctionRec* routine = UserFunctions[static_cast<std::size_t>(n)];
      if (!routine || !routine->FromLibrary || routine->isPrivate ||
          isUnloaded(routine->LibraryFile))
        continue;
      // A routine whose library has no node here becomes a top-level item itself and comes after
      // the sorted libraries.
      AddUnder(nodes, FilePart(routine->LibraryFile), {routine->Name, n});
    }
    for (std::size_t b = 1; b < BlockList.size(); ++b) {
      const BlockRec* block = BlockList[b];
      if (!block || !block->isExternal || block->NAlphaVar < 1 || block->isPrivate ||
          isUnloaded(block->inFileName))
        continue;
      AddUnder(nodes, FilePart(block->inFileName),
               {block->Name, ModuleDataBase + static_cast<std::int32_t>(b)});
    }
    Outline1 = Flattened(nodes);
  }
  CurrentButton = LibraryMode;
  Outline1Index = ClampedSelection(SelectedFuncNo[LibraryMode], Outline1.size());
  SelectedFuncNo[LibraryMode] = Outline1Index;
  // Reads the item at Outline1Index, so the index must be settled first.
  EnableOutlineButtons();
  SetExample();
}

void FunctionInfoForm::ExternalfunctionsClick() {
  Controls = FunctionInfoControls{};
  Controls.listBox1 = false;
  Controls.outline = true;
  SetAutoLoadBtn();
  if (CurrentButton != ExternalMode) {
    helpFiles_.clear();
    // Counted afresh because the procedures' numbers below start from it. With 12 functions the
    // third procedure gets 15, and ExternalExample finds it again at 15 - 12 - 1 = 2.
    NZOLFunc = static_cast<std::int32_t>(ExternalFunctions.size());
    std::vector<OutlineNode> nodes;
    auto addLibrary = [&](const std::string& path, const std::string& help) {
      if (path.empty()) return;
      const std::string name = UpperCase(FilePart(path));
      for (const OutlineNode& node : nodes) {
        // A library gets one node, and the help reference of the first routine that names it is
        // the one kept.
        if (node.text == name) return;
      }
      nodes.push_back({name, HelpFileData(helpFiles_, help), {}});
    };
    for (const ExternalFunctionRec& function : ExternalFunctions)
      addLibrary(function.LibraryPath, function.HelpFile);
    for (const ExternalProcedureRec& procedure : ExternalProcedures)
      addLibrary(procedure.LibraryPath, procedure.HelpFile);
    // The routines in the order of their names, functions before
    // procedures of one name.
    struct Routine {
      std::string key;
      std::string name;
      std::string library;
      std::int32_t data;
    };
    std::vector<Routine> routines;
    for (std::size_t k = 0; k < ExternalFunctions.size(); ++k) {
      const ExternalFunctionRec& f = ExternalFunctions[k];
      // The added letter orders a function and a procedure of one name: "Abc" gives "ABCF" here
      // and "ABCP" below. A name of 31 characters or more loses the letter to the cut, but
      // functions are added first and the stable sort keeps them first.
      routines.push_back({UpperCase(f.Name + "F").substr(0, 31), f.Name, f.LibraryPath,
                          static_cast<std::int32_t>(k + 1)});
    }
    for (std::size_t k = 0; k < ExternalProcedures.size(); ++k) {
      const ExternalProcedureRec& p = ExternalProcedures[k];
      routines.push_back({UpperCase(p.Name + "P").substr(0, 31), p.Name, p.LibraryPath,
                          NZOLFunc + static_cast<std::int32_t>(k + 1)});
    }
    std::stable_sort(routines.begin(), routines.end(),
                     [](const Routine& a, const Routine& b) { return a.key < b.key; });
    for (const Routine& routine : routines) {
      // An empty parent makes AddUnder put the routine at the top level.
      const std::string parent =
          routine.library.empty() ? "" : UpperCase(FilePart(routine.library));
      AddUnder(nodes, parent, {routine.name, routine.data});
    }
    Outline1 = Flattened(nodes);
  }
  CurrentButton = ExternalMode;
  Outline1Index = ClampedSelection(SelectedFuncNo[ExternalMode], Outline1.size());
  SelectedFuncNo[ExternalMode] = Outline1Index;
  EnableOutlineButtons();
  SetExample();
}

void FunctionInfoForm::SolidLiquidRBClick() {
  const std::string folder = SolidLiquidFolder();
  const std::optional<std::vector<std::string>> lines = ReadSolidLiquidProperties(folder);
  // Without the list the mode cannot open: a warning names the file, the mode is marked as
  // unavailable, which FormActivate respects at later showings, and the property functions are
  // shown instead.
  if (!lines) {
    SetErrorArg(
        1, (folder.empty() ? ProgramFolder + "/USERLIB/ZOL_SYSTEM/SOLID-LIQUID_PROPS" : folder) +
               "/" + SolidLiquidListFile);
    ShowAlert(GetMessageText(ErrFileNotFound), AlertWarning, true);
    SolidLiquidAvailable = false;
    ThermoFunctionsClick();
    return;
  }
  Controls = FunctionInfoControls{};
  Controls.listBox2 = Controls.fluidInfo = true;
  Controls.fluidInfoCaption = "Property Info";
  Controls.solidLiqIndex = SolidLiquidCategoriesAvailable(folder);
  // A repeated click keeps the lists and the selections; the controls above were reset and
  // therefore had to be set again.
  if (CurrentButton == SolidLiquidMode) return;
  CurrentButton = SolidLiquidMode;
  SolidLiquidLines = *lines;
  ListBox1.clear();
  for (const std::string& line : SolidLiquidLines) {
    const std::string item = SolidLiquidPropertyItem(line, UnitSettings);
    // The number is 0 because materials are looked up by the item's text, from which
    // BuildMaterialList derives the key.
    if (!item.empty()) ListBox1.push_back({item, 0});
  }
  SortItems(ListBox1);
  ListBox1Index = ClampedSelection(SelectedFuncNo[SolidLiquidMode], ListBox1.size());
  SelectedFuncNo[SolidLiquidMode] = ListBox1Index;
  // Needs the selected property, so it follows the choice in ListBox1. The position it settles is
  // then replaced by the remembered one.
  BuildMaterialList();
  ListBox2Index = ClampedSelection(SolidSubstanceNo, ListBox2.size());
  SetExample();
}

void FunctionInfoForm::SolidLiqIndexChange(int index) {
  if (index < 0 || index >= static_cast<int>(std::size(SolidLiquidCategories))) return;
  SolidLiqIndex = index;
  // In another mode the category is just noted, and ListBox2 is left alone because it may hold
  // that mode's substances.
  if (CurrentButton != SolidLiquidMode) return;
  BuildMaterialList();
  // The old position would point at an unrelated material of the new category, so the selection
  // returns to the first.
  ListBox2Index = ListBox2.empty() ? -1 : 0;
  SetExample();
}

void FunctionInfoForm::BuildMaterialList() {
  ListBox2.clear();
  if (!InRange(ListBox1Index, ListBox1.size())) return;
  const std::string folder = SolidLiquidFolder();
  const std::string key =
      SolidLiquidPropertyKey(ListBox1[static_cast<std::size_t>(ListBox1Index)].text);
  const auto admitted = SolidLiquidCategoryTables(folder, SolidLiquidCategories[SolidLiqIndex]);
  for (const std::string& material : ScanSolidLiquidFolders(folder, key, admitted))
    ListBox2.push_back({material, 0});
  // A position that still fits is kept, so after a change of property the same place may name a
  // different material.
  if (!InRange(ListBox2Index, ListBox2.size())) ListBox2Index = ListBox2.empty() ? -1 : 0;
}

std::string FunctionInfoForm::SolidLiquidHelpPath() const {
  const std::string folder = SolidLiquidFolder();
  const std::string name = folder + "/" + SolidLiquidHelpFile;
  // If no such file exists, the plain path is returned and the help viewer is called with that.
  return FileExistsAnyCase(name) ? PathText(ResolveFilePath(name)) : name;
}

namespace {

std::vector<std::string> TocLines(const TocLibrary& library) {
  std::string bytes;
  const std::string name = library.folder + "/" + library.name + ".TOC";
  // A table of contents that is absent or cannot be read gives no lines, the same as an empty one.
  if (!FileExistsAnyCase(name) || !ReadPlainFile(PathText(ResolveFilePath(name)), bytes)) return {};
  return SplitTextLines(bytes);
}

}  // namespace

void FunctionInfoForm::SetAutoLoadBtn() {
  Controls.autoLoad = HasLibraryManager;
  // The button stays visible but disabled while the defaults cannot be written.
  Controls.autoLoadEnabled = HasLibraryManager && DefaultsWritable;
}

void FunctionInfoForm::AutoLoadBtnClick() {
  // Comes first because everything after it reads the tables that the choices may have changed.
  LibraryManagerAccessSlot().Get().ApplyChoices();
  CurrentButton = NoMode;
  FormActivate();
  // FormActivate may have opened the remembered mode, so CurrentButton is cleared again to make
  // UserlibraryClick build its outline.
  CurrentButton = NoMode;
  UserlibraryClick();
}

void FunctionInfoForm::LoadPicLibList() {
  if (!InRange(PicLibIndex, PicLibBox.size())) return;
  const TocLibrary& library = PicLibBox[static_cast<std::size_t>(PicLibIndex)];
  const std::vector<std::string> lines = TocLines(library);
  Controls.listFuncHelp = false;
  SetAutoLoadBtn();
  if (library.type > TableLibraryTypeBase) {
    Controls.picGroup = false;
    Controls.gridGroup = true;
    // Both are emptied before reading, so a table library that cannot be read leaves an empty grid
    // and not the contents of the one before.
    Pictures = PictureLibrary{};
    Grid = TableLibraryGrid{};
    const std::optional<TableLibrary> table = ReadTableLibrary(lines);
    if (!table) return;
    GridGroupCaption = table->caption;
    if (std::optional<TableLibraryGrid> grid =
            FillTableLibraryGrid(*table, library.folder, UnitSettings.Units))
      Grid = std::move(*grid);
    if (!Grid.helpFile.empty()) {
      Controls.listFuncHelp = true;
      // A library with its own help shows the help button and not the auto-load button.
      Controls.autoLoad = false;
    }
    return;
  }
  Controls.gridGroup = false;
  Controls.picGroup = true;
  if (lines.empty()) return;
  Pictures = ReadPictureLibrary(lines, library.folder);
  if (!Pictures.error.empty()) ShowAlert(Pictures.error, AlertWarning, true);
  PicLibSubMenuIndex = 0;
  PicLibScrollPosition = 0;
  const int count = GetPicLibListCount(Pictures.entries, 0);
  // Positions run from 0, so five pictures give a maximum of 4. The lower bound of 0 matters for
  // an empty list, since std::clamp in PicLibScrollChange must not get an upper limit below its
  // lower one.
  PicLibScrollMax = std::max(count - 1, 0);
  PicLibScrollVisible = count - 1 > 0;
}

void FunctionInfoForm::PicLibRBClick() {
  if (CurrentButton == PictureMode || PicLibBox.empty()) return;
  Example.clear();
  Controls = FunctionInfoControls{};
  Controls.listBox1 = false;
  Controls.helpEnabled = false;
  Controls.indexBtn = true;
  CurrentButton = PictureMode;
  LoadPicLibList();
  if (Controls.picGroup) {
    // Must follow the loading, which fills the submenus and sets the index passed here.
    PicLibSubMenuBoxChange(PicLibSubMenuIndex);
    if (const TPicInfo* first = GetPicInfo(Pictures.entries, 0, PicLibSubMenuIndex))
      ViewFileName = first->Name;
  }
}

void FunctionInfoForm::PicLibBoxChange(int index) {
  if (!InRange(index, PicLibBox.size())) return;
  PicLibIndex = index;
  Example.clear();
  if (CurrentButton != PictureMode) {
    // PicLibRBClick loads the library at PicLibIndex, set just above, so nothing more is to be
    // done here.
    PicLibRBClick();
    return;
  }
  LoadPicLibList();
  if (Controls.picGroup) PicLibSubMenuBoxChange(0);
}

void FunctionInfoForm::PicLibSubMenuBoxChange(int index) {
  if (!InRange(index, Pictures.subMenus.size())) return;
  PicLibScrollPosition = 0;
  // An entry that begins with "-" passes the choice on to the next one if there is one: choosing
  // such an entry at 2 selects 3.
  if (Pictures.subMenus[static_cast<std::size_t>(index)].starts_with("-") &&
      InRange(index + 1, Pictures.subMenus.size()))
    ++index;
  PicLibSubMenuIndex = index;
  const int count = GetPicLibListCount(Pictures.entries, index);
  PicLibScrollVisible = count - 1 > 0;
  if (PicLibScrollVisible) PicLibScrollMax = count - 1;
  PicLibScrollChange(0);
}

void FunctionInfoForm::PicLibScrollChange(int position) {
  // Set before ShownPicture is called, as that looks up the entry at this position.
  PicLibScrollPosition = std::clamp(position, 0, PicLibScrollMax);
  ViewFileName.clear();
  const std::string subMenu = InRange(PicLibSubMenuIndex, Pictures.subMenus.size())
                                  ? Pictures.subMenus[static_cast<std::size_t>(PicLibSubMenuIndex)]
                                  : std::string();
  const TPicInfo* entry = ShownPicture();
  // A blank submenu, one that begins with "--", or a position without an entry has no picture.
  // Everything shown for the last picture is then cleared, so that none of it stays beside an
  // empty frame.
  if (subMenu == " " || (subMenu.size() > 1 && subMenu.starts_with("--")) || !entry) {
    PicLibScrollVisible = false;
    PictureFile.clear();
    Example.clear();
    PicGroupCaption.clear();
    return;
  }
  PictureFile = entry->Directory + entry->BMP;
  PicGroupCaption = ViewFileName = entry->Name;
  // An example is offered only when its routine is loaded; otherwise the text says that it is not.
  Example = ExampleRoutineLoaded(entry->Example) ? entry->Example : RoutineNotLoadedText;
}

const TPicInfo* FunctionInfoForm::ShownPicture() const {
  return GetPicInfo(Pictures.entries, PicLibScrollPosition, PicLibSubMenuIndex);
}

void FunctionInfoForm::ViewPicLibClick() const {
  const TPicInfo* entry = ShownPicture();
  if (!entry || PictureFile.empty()) return;
  // The routine's header in the listing: "Function fn(" or, for a CALL,
  // what follows "CALL".
  std::string search = Example.substr(std::min(Example.find('=') + 1, Example.size()));
  // "y=Foo(x)" is by now "Foo(x)", is cut to "Foo(" and becomes "Function Foo(". A text without
  // "=" is kept whole, because npos + 1 wraps to 0, so "CALL Bar(a:b)" ends as " Bar(".
  const std::size_t open = search.find('(');
  if (open != std::string::npos) search.erase(open + 1);
  search = TrimBlanks(search);
  search = search.find("CALL ") == std::string::npos
               ? "Function " + search
               : search.substr(std::min<std::size_t>(4, search.size()));
  HelpViewerRequest request;
  request.FileName = entry->Directory + entry->LIB;
  request.FuncName = ViewFileName;
  request.CSearchFor = search;
  request.doViewLibFile = true;
  HelpViewerDialogs().Get().Show(request);
}

void FunctionInfoForm::HelpPicLibClick(bool index) const {
  if (Controls.gridGroup) {
    if (!Grid.helpFile.empty() && InRange(PicLibIndex, PicLibBox.size()))
      ShowHelpFile(Grid.helpFile, PicLibBox[static_cast<std::size_t>(PicLibIndex)].name, false);
    return;
  }
  const TPicInfo* entry = ShownPicture();
  if (!entry || entry->HLP.empty()) return;
  const std::string file = entry->Directory + entry->HLP;
  ShowHelpFile(index ? HelpIndexReference(file) : file, entry->Name, false);
}

void FunctionInfoForm::ID4Click() const {
  // Web and mail addresses and documents open; a program never does.
  const LinkTarget link = ReadLinkTarget(TrimBlanks(Pictures.idLines[3]));
  if (link.What != LinkTarget::Kind::None) OpenOnDesktop(link.Target);
}

void FunctionInfoForm::GridListClick(int row) {
  // Row 0 gives no example; for the others the first column is the name put into the call.
  if (row < 1 || !InRange(row, Grid.rows.size())) return;
  Example = GridRowExample(GridGroupCaption, Grid.rows[static_cast<std::size_t>(row)][0]);
}

// A positive result is a routine, a negative one a help file of a library node. 0 stands for a
// node without help and also for no selection.
std::int32_t FunctionInfoForm::SelectedOutlineData() const {
  return InRange(Outline1Index, Outline1.size())
             ? Outline1[static_cast<std::size_t>(Outline1Index)].data
             : 0;
}

void FunctionInfoForm::EnableOutlineButtons() {
  const std::int32_t d = SelectedOutlineData();
  Controls.helpEnabled = d != 0;
  // Only a routine of a library can be viewed, not a library node, and in a distributable program
  // only if the model lets its equations be seen.
  Controls.viewEnabled = CurrentButton == LibraryMode && d > 0 &&
                         (!DistributableMode || ModelSwitches.EquationsVisible);
}

void FunctionInfoForm::ListBox1Click(int index) {
  if (!InRange(index, ListBox1.size())) return;
  ListBox1Index = index;
  // Rebuilds ListBox1 and may move ListBox1Index, so the index is stored after it and not before.
  if (CurrentButton == FluidMode) UpdateIndependentProperties();
  SelectedFuncNo[CurrentButton] = ListBox1Index;
  // The materials offered depend on the property just chosen.
  if (CurrentButton == SolidLiquidMode) BuildMaterialList();
  SetExample();
}

void FunctionInfoForm::ListBox2Click(int index) {
  if (!InRange(index, ListBox2.size())) return;
  ListBox2Index = index;
  // Another substance may be of another fluid type, which can change the boxes of independent
  // properties.
  if (CurrentButton == FluidMode) UpdateIndependentProperties();
  if (CurrentButton == SolidLiquidMode) SolidSubstanceNo = index;
  SetExample();
}

void FunctionInfoForm::Outline1Click(int index) {
  if (!InRange(index, Outline1.size())) return;
  Outline1Index = index;
  // The library and the external mode each have their own slot, so both come back to their own
  // selection.
  SelectedFuncNo[CurrentButton] = index;
  SetExample();
  EnableOutlineButtons();
}

void FunctionInfoForm::IPBox1Change(int index) {
  if (!InRange(index, Boxes.box1.entries.size())) return;
  Boxes.box1.shown = index;
  // The flag says which of the two boxes the user changed: true for the first, false for the
  // second.
  IndependentPropertyChanged(Boxes, true, PropFuncIndex, FluidType, UnitSettings);
  SetExample();
}

void FunctionInfoForm::IPBox2Change(int index) {
  if (!InRange(index, Boxes.box2.entries.size())) return;
  Boxes.box2.shown = index;
  IndependentPropertyChanged(Boxes, false, PropFuncIndex, FluidType, UnitSettings);
  SetExample();
}

void FunctionInfoForm::IndexEditChange(const std::string& text) {
  IndexEdit = text;
  SetExample();
}

// Rewrites Example from the current mode and selection, so it has to run after the indexes, the
// boxes and CurrentButton are settled. In the modes outside its range it leaves Example as it is.
void FunctionInfoForm::SetExample() {
  Controls.view = false;
  // Filled again by LibraryExample alone in this method, so ViewClick does nothing for an item
  // that has no listing.
  ViewFileName.clear();
  const int m = CurrentButton;
  if (m < MathMode || m > SolidLiquidMode) return;
  if (SelectedFuncNo[m] < 0) {
    Example = m == LibraryMode    ? "There are no ZOL library files."
              : m == ExternalMode ? "There are no external library routines"
              : m == SolidLiquidMode
                  ? "The property data in USERLIB\\ZOL_SYSTEM\\SOLID-LIQUID_PROPS directory was "
                    "not loaded"
                  : "";
    return;
  }
  std::string example;
  switch (m) {
    case MathMode:
      if (InRange(ListBox1Index, ListBox1.size())) {
        const std::int32_t n = ListBox1[static_cast<std::size_t>(ListBox1Index)].data;
        if (InRange(n, FunctionTable.size()))
          example = FunctionTable[static_cast<std::size_t>(n)].Example;
      }
      break;
    case FluidMode: {
      std::string substance;
      if (InRange(ListBox2Index, ListBox2.size())) {
        const FunctionInfoItem& item = ListBox2[static_cast<std::size_t>(ListBox2Index)];
        substance = item.text;
        // A brine's long name stays in the list.
        if (Kind == SubstanceKind::Brines && InRange(item.data, SubstanceTable.size()))
          substance = SubstanceTable[static_cast<std::size_t>(item.data)].Name;
      }
      // A position beyond the present list goes back to the first: 40 in a list of 12 becomes 0.
      if (!InRange(SubstanceNo, ListBox2.size())) SubstanceNo = 0;
      // The call takes the separator as it is built: a name may hold a
      // comma or a quote.
      Example = PropertyExample(PropFuncIndex, substance, Kind, FluidType, Boxes, IndexEdit,
                                ArgSeparator);
      return;
    }
    case LibraryMode:
      example = LibraryExample(SelectedOutlineData());
      Controls.view = true;
      break;
    case ExternalMode:
      // The failure has already been reported, and Example keeps its former text.
      if (!ExternalExample(SelectedOutlineData(), example)) return;
      break;
    case SolidLiquidMode:
      if (!InRange(ListBox1Index, ListBox1.size())) break;
      if (ListBox2Index < 0 && !ListBox2.empty()) ListBox2Index = 0;
      // Built with commas, which the conversion after the switch replaces when another separator
      // is in use.
      example =
          InRange(ListBox2Index, ListBox2.size())
              ? SolidLiquidExample(ListBox1[static_cast<std::size_t>(ListBox1Index)].text,
                                   ListBox2[static_cast<std::size_t>(ListBox2Index)].text, ',')
              : "no example available";
      break;
  }
  Example = ArgSeparator != ',' ? WithArgumentSeparator(example, ArgSeparator) : example;
}

std::string FunctionInfoForm::LibraryExample(std::int32_t d) {
  if (const UserFunctionRec* routine = UserRoutine(d)) {
    if (routine->LibraryFile.empty()) return "not available";
    ViewFileName = routine->LibraryFile;
    std::string text = routine->HeaderLine;
    const std::size_t keyword = UpperCase(text).find("FUNCTION");
    // Drops the keyword's eight letters and the blank after it: "Function Foo(x)" becomes
    // "Foo(x)". The minimum covers a header that ends with the keyword.
    if (keyword != std::string::npos) text.erase(0, std::min(keyword + 9, text.size()));
    // ColonPos counts from 1 in the text as it now stands: with 6, "P(a,b,c)" has index 5 changed
    // and becomes "CALL P(a,b:c)". At 0 the text gets its CALL but no colon, and a negative value
    // means a Function.
    if (routine->ColonPos >= 0) {
      // A Procedure: its outputs follow the colon that the header had.
      if (routine->ColonPos >= 1 && routine->ColonPos <= static_cast<std::int32_t>(text.size()))
        text[static_cast<std::size_t>(routine->ColonPos - 1)] = ':';
      text = "CALL " + text;
    }
    return text;
  }
  if (d > ModuleDataBase) {
    const BlockRec* block = Module(d);
    if (!block) return {};
    ViewFileName = block->inFileName;
    // The first six characters, the length of MODULE, give way to CALL: "MODULE M(a:b)" becomes
    // "CALL M(a:b)". A shorter header leaves CALL alone.
    return "CALL" + block->HeaderLine.substr(std::min<std::size_t>(6, block->HeaderLine.size()));
  }
  return {};
}

// Returns false when there is nothing to show, either because the number fits no routine or
// because the routine failed to give its template. A library node is no failure and gives a single
// blank.
bool FunctionInfoForm::ExternalExample(std::int32_t d, std::string& example) {
  if (d <= 0) {
    example = " ";
    return true;
  }
  std::optional<std::string> text;
  if (d <= NZOLFunc) {
    if (!InRange(d - 1, ExternalFunctions.size())) return false;
    const ExternalFunctionRec& function = ExternalFunctions[static_cast<std::size_t>(d - 1)];
    text = ExternalFunctionTemplate(function);
    if (!text) ShowTemplateFailure(function.Name, false);
  } else {
    if (!InRange(d - NZOLFunc - 1, ExternalProcedures.size())) return false;
    const ExternalProcedureRec& procedure =
        ExternalProcedures[static_cast<std::size_t>(d - NZOLFunc - 1)];
    text = ExternalProcedureTemplate(procedure);
    // For a procedure without a library, the advice to check the external inputs is left out of
    // the message.
    if (!text) ShowTemplateFailure(procedure.Name, !procedure.Library);
  }
  if (!text) return false;
  example = text->empty() ? "no example available" : *text;
  return true;
}

void FunctionInfoForm::PasteClick() const { WindowOf<EquationsWindow>().InsertAtCaret(Example); }

void FunctionInfoForm::ShowHelpFile(const std::string& file, const std::string& topic,
                                    bool libraryFile) const {
  HelpViewerRequest request;
  request.FileName = file;
  request.FuncName = topic;
  request.LibFile = libraryFile;
  HelpViewerDialogs().Get().Show(request);
}

void FunctionInfoForm::HelpBtnClick() const {
  const std::int32_t d = SelectedOutlineData();
  switch (CurrentButton) {
    case MathMode: {
      // Used when no function is selected, so that the button still opens a topic.
      int topic = HelpContext;
      if (SelectedFuncNo[MathMode] >= 0 && InRange(ListBox1Index, ListBox1.size())) {
        const std::int32_t n = ListBox1[static_cast<std::size_t>(ListBox1Index)].data;
        if (InRange(n, FunctionTable.size()))
          topic = FunctionTable[static_cast<std::size_t>(n)].HelpID;
      }
      ShowHelpTopic(topic);
      return;
    }
    case FluidMode: {
      int topic = HelpContext;
      if (SelectedFuncNo[FluidMode] >= 0 &&
          InRange(PropFuncIndex - 1, PropertyFunctionTable.size()))
        topic = PropertyFunctionTable[static_cast<std::size_t>(PropFuncIndex - 1)].HelpID;
      ShowHelpTopic(topic);
      return;
    }
    case LibraryMode:
    // The two outline modes go on below the switch, since their numbers need decoding first.
    case ExternalMode: break;
    case SolidLiquidMode: ShowHelpFile(SolidLiquidHelpPath(), "", false); return;
    case PictureMode: HelpPicLibClick(false); return;
    default: return;
  }
  if (d < 0) {
    // Reverses HelpFileData: -3 is the file at index 2.
    if (InRange(-d - 1, helpFiles_.size()))
      ShowHelpFile(helpFiles_[static_cast<std::size_t>(-d - 1)], "", false);
    return;
  }
  if (CurrentButton == LibraryMode) {
    if (const BlockRec* block = d > ModuleDataBase ? Module(d) : nullptr) {
      // A reference of one or two characters, or none, is not taken as a file name; the module's
      // own library is then opened at the module's name.
      if (block->HelpFile.size() > 2) {
        ShowHelpFile(block->HelpFile, UpperCase(block->Name), false);
      } else {
        ShowHelpFile(block->inFileName, UpperCase(block->Name), true);
      }
    } else if (const UserFunctionRec* routine = UserRoutine(d)) {
      // Unlike a module, a routine without a help reference opens nothing.
      if (routine->LibraryFile.empty() || routine->HelpText.empty()) return;
      // A help reference of a character or two names no file: the library's
      // own help comment stands for it.
      if (routine->HelpText.size() > 2) {
        ShowHelpFile(routine->HelpText, UpperCase(routine->Name), false);
      } else {
        ShowHelpFile(routine->LibraryFile, UpperCase(routine->Name), true);
      }
    }
    return;
  }
  if (d >= 1 && d <= NZOLFunc) {
    if (!InRange(d - 1, ExternalFunctions.size())) return;
    const ExternalFunctionRec& function = ExternalFunctions[static_cast<std::size_t>(d - 1)];
    if (!function.HelpFile.empty()) ShowHelpFile(function.HelpFile, function.Name, false);
  } else if (d > NZOLFunc && InRange(d - NZOLFunc - 1, ExternalProcedures.size())) {
    const ExternalProcedureRec& procedure =
        ExternalProcedures[static_cast<std::size_t>(d - NZOLFunc - 1)];
    // Tested before the help file, because this procedure has a topic in the program's own help.
    if (procedure.Name == "CURVEFIT1D") {
      ShowHelpTopic(CurveFitHelp);
    } else if (!procedure.HelpFile.empty()) {
      ShowHelpFile(procedure.HelpFile, procedure.Name, false);
    }
  }
}

void FunctionInfoForm::ViewClick() const {
  if (ViewFileName.empty()) return;
  HelpViewerRequest request;
  request.FileName = ViewFileName;
  request.FuncName = ViewFileName;
  request.doViewLibFile = true;
  // A call is searched for without its first five characters, "CALL ", so "CALL P(a:b)" looks for
  // "P(a:b)".
  request.CSearchFor = Example.find("CALL ") != std::string::npos
                           ? Example.substr(std::min<std::size_t>(5, Example.size()))
                           : Example;
  HelpViewerDialogs().Get().Show(request);
}

void FunctionInfoForm::FluidInfoClick() {
  if (CurrentButton == SolidLiquidMode) {
    ShowHelpFile(SolidLiquidHelpPath(), "Substances", false);
    return;
  }
  if (CurrentButton != FluidMode) return;
  // One topic serves the whole kind; its items' numbers are record numbers and could not be looked
  // up in SubstanceTable.
  if (Kind == SubstanceKind::Nasa) {
    ShowHelpTopic(NasaHelp);
    return;
  }
  // Notes the position, so that refilling the list selects the same place again.
  SubstanceNo = ListBox2Index;
  if (!InRange(SubstanceNo, ListBox2.size())) return;
  const std::int32_t n = ListBox2[static_cast<std::size_t>(SubstanceNo)].data;
  if (n < 1 || n > SubstanceCount || !InRange(n, SubstanceTable.size())) return;
  // A positive number is a help topic, a negative one a description counted from -1, so -4 shows
  // the one at index 3. With 0 nothing is shown.
  const std::int32_t r = SubstanceTable[static_cast<std::size_t>(n)].InfoNo;
  if (r > 0) {
    ShowHelpTopic(r);
  } else if (r < 0 && InRange(-r - 1, SubstanceDescriptions.size())) {
    ShowAlert(SubstanceDescriptions[static_cast<std::size_t>(-r - 1)], AlertInformation, false);
  }
}

}  // namespace zol
