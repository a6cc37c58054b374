/*
 * Turns the Diagram store into the run of text records that makes up this section of a document,
 * and back again. Windows, items and hot areas all travel in the same DiagramTextRec, so what a
 * field means depends on the record's window number and type, and each writing function must agree
 * with the reading method for its kind. One DiagramSectionRead object does the reading: its scan
 * holds the position and any failure, and Place hands each record to the method for its kind. A
 * child window's records apply to the hot area read last, so their order matters. Pictures and old
 * drop-down lists are only set aside during the read; ConvertBackgroundPictures and
 * RebuildOldDropDowns finish them afterwards.
 */
#include "files/document_diagram_windows.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <new>

#include "core/error_state.h"
#include "core/folders.h"
#include "core/memory.h"
#include "core/message_ids.h"
#include "core/global_reset.h"
#include "core/model.h"
#include "core/number_text.h"
#include "core/program_flags.h"
#include "core/string_pool.h"
#include "core/text_helpers.h"
#include "core/windows/diagram_window.h"
#include "core/charsets.h"
#include "core/held_value.h"
#include "diagram/diagram_items.h"
#include "diagram/diagram_sliders.h"
#include "diagram/drop_down_entries.h"
#include "files/diagram_text_records.h"
#include "files/document_diagram_buttons.h"
#include "files/document_header.h"
#include "files/document_save_limits.h"
#include "files/kept_diagram_records.h"
#include "files/saved_input_guesses.h"
#include "plot/diagram_objects.h"

namespace zol {

bool DiagramDropDownsFromStringList = false;

namespace {

// An old-style background picture read with the document, converted to a
// picture object after the read: its window and its block (mapping mode,
// extents, metafile bits).
struct PendingPicture {
  // 0 stands for the main window; other values are a child's DiagramWindowNo.
  std::int32_t WindowNo = 0;
  std::int16_t ExtentX = 0;
  std::int16_t ExtentY = 0;
  // What follows the first 16 bytes of the stored block.
  std::vector<std::uint8_t> Bits;
};
// Kept outside the reader because the conversion runs after the DiagramSectionRead object is gone.
std::vector<PendingPicture> PendingPictures;

// Registered with both reset hooks, so that pictures left by a read that stopped halfway cannot be
// attached to the windows of the next model.
void ForgetDiagramWindowFacts() {
  DiagramDropDownsFromStringList = false;
  PendingPictures.clear();
}
ZOL_RESET_HOOK(ForgetDiagramWindowFacts)
ZOL_MODEL_RESET_HOOK(ForgetDiagramWindowFacts)

// The chosen entry of an input item's drop-down becomes its string
// variable's value, as typed text does: the document keeps no string
// values, and the refresh after reading shows the variable's string.
void ChosenEntryToVariable(DiagramTextRec& item) {
  if (!item.DropDown || item.DropDown->ItemIndex < 0) return;
  if (item.TextType != DiagTextType::inputvar || !ValidMainVarNo(item.VarNo)) return;
  VariableRec& variable = *MainBlock->Var(item.VarNo);
  if (!variable.isStringVar) return;
  // For a string variable, Value holds the string's pool id and not a number; item and variable
  // share the same id.
  item.Value = InternString(item.theText);
  variable.Value = item.Value;
}

constexpr std::int16_t PictureFollows = 16;
constexpr const char* HeaderText = "Calculate";
// Place passes over a record whose window number is above this.
constexpr SmallInt HighestWindowNo = 999;
// Both the left and the top of a tool bar when the document gives no place for it.
constexpr std::int32_t HiddenToolBarPlace = 15;
constexpr const char* PictureMemoryCode = "777";

// Versions at which the layout changed.
constexpr double RecordsFrom = 4.07;
// From here on the first counted record is the main window's header.
constexpr double HeaderRecordFrom = 4.81;
// From here on header and hot area records carry the tool bar's place and whether it is shown.
constexpr double ToolBarFrom = 4.884;
// Before this a hot area's VarNo is not taken as a window number, and the area goes into window 0.
constexpr double HotAreaWindowFrom = 5.032;
// Below this version four number fields of a hot area record are the corners of its child's two
// buttons; from HotAreaVariablesFrom on the same four are variable numbers. In the versions
// between, they are read as neither.
constexpr double ButtonHomesInHotAreaBefore = 6.082;
constexpr double PlainTextBackslashesBefore = 6.088;
constexpr double HotAreaVariablesFrom = 6.72;
constexpr double HeaderIsNotCalcButtonFrom = 6.757;
constexpr double HeaderLayoutFrom = 7.0;
constexpr double HomeButtonMayHideFrom = 7.58;

SmallRect ToSmall(const TRect& r) {
  return {SmallField(r.Left), SmallField(r.Top), SmallField(r.Right), SmallField(r.Bottom)};
}
TRect ToRect(const SmallRect& r) { return {r.Left, r.Top, r.Right, r.Bottom}; }

// --- Writing -------------------------------------------------------------

// The header record of a window: its animation bar's place, grid, tool bar
// (written with no size: a reader takes left and top alone) and, for the
// main window, the animation settings.
DiagramTextRec MakeWindowHeaderRecord(const DiagramWindowRec& window, bool main) {
  DiagramTextRec r = BlankDiagramRecord();
  r.TextType = DiagTextType::ToolbarButton;
  r.theText = HeaderText;
  // When the window gives no settings, the place, visibility and tool bar flag come from the
  // model's own fields instead.
  auto header = WindowOf<DiagramWindow>().MainHeaderSettings();
  const DiagramAnimationSettings& animation = Diagram.Animation;
  const SmallPoint animationBar = header ? header->AnimationBar : animation.BarPlace;
  // Not a rectangle: left and top are the animation bar's place, right and bottom the grid
  // spacing. A bar at 10, 10 with a spacing of 5 by 5 is stored as 10, 10, 5, 5.
  r.theRect = {animationBar.X, animationBar.Y, SmallField(window.DiagramGridSpacing[0]),
               SmallField(window.DiagramGridSpacing[1])};
  r.CopyRect = {SmallField(window.ToolBarLeft), SmallField(window.ToolBarTop),
                SmallField(window.ToolBarLeft), SmallField(window.ToolBarTop)};
  r.ColorVarNo = SmallField(window.DiagramGridColorNo);
  r.Opaque = window.DrawGrid;
  r.WindowNo = SmallField(window.DiagramWindowNo);
  // A child's record ends here, with the animation fields left blank. The bar place it carries is
  // the main window's, and ChildHeader does not read it.
  if (!main) {
    r.Box = window.ToolBarShown;
    return r;
  }
  r.Box = header ? header->ToolBarVisible : window.ToolBarShown;
  // The animation settings borrow fields meant for text items. MainHeader reads them back by the
  // same pairing, so a change here needs the same change there.
  r.HideVarNo = animation.Interval;
  r.Selected = animation.Loop;
  r.Hidden = header ? !header->AnimationBarVisible : !animation.BarShown;
  r.VarNameWidth = animation.Action;
  r.UnitsWidth = animation.Table;
  return r;
}

// The records of one hot area: the hot area, its child's buttons, and its
// child's header.
void WriteHotArea(ByteWriter& out, const HotAreaRec& area, const VariableRenumbering& numbers) {
  // Writes exactly three records, the number WriteDiagramItems counts for each area. The hot area
  // must come first, because reading it selects the child that the next two fill. theForm must be
  // set.
  const DiagramWindowRec& child = *area.theForm;
  DiagramTextRec r = BlankDiagramRecord();
  r.VarNo = SmallField(area.inWindowNo);
  r.DropDownIndex = -1;
  r.WindowNo = HotAreaWindowNo;
  r.theRect = ToSmall(area.theRect);
  r.CopyRect = child.StoredBounds;
  // The area's four variables, in the order in which HotArea puts them back.
  r.ColorVarNo = numbers.Map(area.VarNo[0]);
  r.SizeNo = numbers.Map(area.VarNo[1]);
  r.FontNo = numbers.Map(area.VarNo[2]);
  r.StyleNo = numbers.Map(area.VarNo[3]);
  r.Box = child.ToolBarShown;
  r.VarNameWidth = SmallField(child.ToolBarLeft);
  r.UnitsWidth = SmallField(child.ToolBarTop);
  r.Hidden = !child.GotoDBtnShown;
  r.Selected = area.Enabled;
  r.theText = area.Name;
  WriteDiagramTextRecord(out, r);

  // ChildButtons takes only the two rectangles and the text from this record; the tool bar is read
  // from the hot area's record.
  DiagramTextRec buttons = BlankDiagramRecord();
  buttons.VarNo = r.VarNo;
  buttons.DropDownIndex = -1;
  buttons.WindowNo = ChildButtonsWindowNo;
  buttons.theRect = ToSmall(child.GotoDRect);
  buttons.CopyRect = ToSmall(child.UpaLevelRect);
  buttons.Box = r.Box;
  buttons.VarNameWidth = r.VarNameWidth;
  buttons.UnitsWidth = r.UnitsWidth;
  // Both captions share one text, parted by a byte of value 1. The reader splits at the first such
  // byte, so GotoCaption must not contain one.
  buttons.theText = child.GotoCaption + '\x01' + child.UpaLevelCaption;
  WriteDiagramTextRecord(out, buttons);

  WriteDiagramTextRecord(out, MakeWindowHeaderRecord(child, false));
}

// A text item as the document stores it: variables renumbered, a string
// input's id as 1, a missing entry file as none.
DiagramTextRec StoredItem(const DiagramTextRec& item, const VariableRenumbering& numbers) {
  // Works on a copy, so saving leaves the live item unchanged.
  DiagramTextRec r = item;
  // The reader makes the id anew by interning the item's text, so the live pool id is not stored.
  // This test needs the live variable number and must stay ahead of the mapping below.
  if (r.TextType == DiagTextType::inputvar && ValidMainVarNo(r.VarNo) &&
      MainBlock->Var(r.VarNo)->isStringVar)
    r.Value = 1;
  // FileNo is a pool id, so the file's name is stored in the item's text, where TextItem looks for
  // it when FileNo is above 0. Without the file, the item keeps its own text.
  if (r.FileNo > 0) {
    const std::string file = GetPoolString(r.FileNo);
    if (FoundFilePath(file)) {
      r.theText = file;
    } else {
      r.FileNo = 0;
    }
  }
  r.VarNo = numbers.Map(r.VarNo);
  r.VarNo_Left = numbers.Map(r.VarNo_Left);
  r.VarNo_Top = numbers.Map(r.VarNo_Top);
  r.ColorVarNo = numbers.Map(r.ColorVarNo);
  r.HideVarNo = numbers.Map(r.HideVarNo);
  return r;
}

void WriteDiagramItems(ByteWriter& out, const VariableRenumbering& numbers) {
  // Must equal the number of records written below, drop-down strings included, since the reader
  // relies on it to find the end. Two items, three drop-down strings, one hot area and one button
  // give 1 + 2 + 3 + 3 + 1 = 10.
  const std::int32_t count = 1 + static_cast<std::int32_t>(Diagram.TextList.size()) +
                             CountDropDownStrings() +
                             3 * static_cast<std::int32_t>(Diagram.HotAreaList.size()) +
                             static_cast<std::int32_t>(Diagram.ButtonList.size());
  PutStoredCount(out, count, "Diagram items");
  WriteDiagramTextRecord(out, MakeWindowHeaderRecord(Diagram.MainWindow, true));
  for (const auto& item : Diagram.TextList) WriteDiagramTextRecord(out, StoredItem(*item, numbers));
  for (const auto& area : Diagram.HotAreaList) WriteHotArea(out, *area, numbers);
  WriteDiagramButtons(out, numbers);
}

// --- Reading -------------------------------------------------------------

class DiagramSectionRead {
 public:
  DiagramSectionRead(ByteReader& in, double version, const std::string& documentPath)
      : scan_(in, version), version_(version), documentPath_(documentPath) {}

  // The picture block comes first and must be stepped over even when it holds no picture, because
  // the item count follows it directly. Documents older than RecordsFrom end after the block.
  bool Read() {
    const std::vector<std::uint8_t> picture = PendingPictureBlock();
    if (scan_.Failed() || !PictureBlock(0, picture)) return false;
    if (version_ >= RecordsFrom) ReadDiagramItems();
    return !scan_.Failed();
  }
  std::size_t FailedAt() const { return scan_.FailedAt(); }

 private:
  // The marker and the block that follows it when above 0, as bytes.
  std::vector<std::uint8_t> PendingPictureBlock() {
    // Walks over the block first and then copies the whole span, marker included, because
    // PictureBlock reads the marker and extents from the copy. A marker of 0 gives just its own
    // four bytes, which PictureBlock takes as no picture.
    const std::size_t from = scan_.Position();
    if (scan_.Int32() > 0 && scan_.Skip(8)) scan_.CountedBytes();
    if (scan_.Failed()) return {};
    return std::vector<std::uint8_t>(scan_.Data() + from, scan_.Data() + scan_.Position());
  }

  // A picture block becomes a pending picture of the window.  Memory that
  // cannot be had for it ends the section with message 389 ("777").
  bool PictureBlock(std::int32_t windowNo, const std::vector<std::uint8_t>& block) {
    // A missing picture is no error, so the section goes on.
    if (block.size() < 16 || RecordInt32(block.data(), 0) <= 0) return true;
    try {
      if (!AllocationAllowed()) throw std::bad_alloc();
      PendingPicture picture;
      picture.WindowNo = windowNo;
      // Offsets count from the marker, which takes bytes 0 to 3.
      picture.ExtentX = RecordInt16(block.data(), 6);
      picture.ExtentY = RecordInt16(block.data(), 8);
      picture.Bits.assign(block.begin() + 16, block.end());
      PendingPictures.push_back(std::move(picture));
    } catch (const std::bad_alloc&) {
      SetError(ErrUnexpectedIO, PictureMemoryCode);
      // Failing the scan matters as much as the return value: ChildPicture ignores the result, and
      // the record loop stops only because the scan has failed.
      scan_.Fail(scan_.Position());
      return false;
    }
    return true;
  }

  void ReadDiagramItems() {
    Diagram.TextList.clear();
    // Remembered so that an impossible count is reported at its own place.
    const std::size_t countAt = scan_.Position();
    std::int32_t count = scan_.Int16();
    if (scan_.Failed()) return;
    // Each counted record needs at least DiagramRecordSize + 1 bytes. A count that the remaining
    // bytes cannot hold is refused here, before any memory is reserved for it.
    if (count > 0 && !scan_.Has(static_cast<std::size_t>(count) * (DiagramRecordSize + 1))) {
      scan_.Fail(countAt);
      return;
    }
    // Set before any header is read, so a document without a header record still gets a defined
    // state: tool bar hidden, animation bar at 10, 10.
    DiagramWindowRec& main = Diagram.MainWindow;
    main.ToolBarLeft = main.ToolBarTop = HiddenToolBarPlace;
    main.ToolBarShown = false;
    DiagramWindow::HeaderSettings hidden;
    hidden.AnimationBar = {10, 10};
    WindowOf<DiagramWindow>().SetMainHeaderSettings(hidden);
    if (version_ >= HeaderRecordFrom) {
      StoredTextRecord header;
      if (!ReadDiagramTextRecord(scan_, header, true)) return;
      MainHeader(header);
      // The header was included in the stored count.
      --count;
    }
    // The count can be 0 or negative here; a negative one turned into a size would ask for an
    // enormous reservation.
    if (count > 0) Diagram.TextList.reserve(static_cast<std::size_t>(count));
    StoredTextRecord stored;  // its buffers serve every record
    for (std::int32_t record = 1; record <= count && !scan_.Failed(); ++record) {
      if (!ReadDiagramTextRecord(scan_, stored)) return;
      // A list's entry records were read together with their item but are part of the count, so
      // they are stepped over. An item at record 1 with three entries moves the counter to 4, and
      // the loop goes on with record 5.
      record += stored.Int16At(RecordDropDownCountAt) > 0 && stored.HasDropDown() &&
                        version_ >= DropDownRecordsFrom
                    ? stored.Int16At(RecordDropDownCountAt)
                    : 0;
      Place(stored);
    }
  }

  void MainHeader(const StoredTextRecord& stored) {
    const DiagramTextRec header = DecodeTextRecord(stored, version_);
    DiagramWindowRec& main = Diagram.MainWindow;
    DiagramWindow::HeaderSettings settings;
    // Stays in force for documents older than HeaderLayoutFrom, whose header gives no place for
    // the bar.
    settings.AnimationBar = {10, 10};
    // Such a header stands for the window's Calculate button.
    if (version_ < HeaderIsNotCalcButtonFrom && !header.Hidden)
      MakeCalcButtonFromRecord(header, version_);
    if (version_ >= ToolBarFrom) {
      main.ToolBarLeft = header.CopyRect.Left;
      main.ToolBarTop = header.CopyRect.Top;
      // In distributable mode the tool bar stays hidden, whatever the document says.
      main.ToolBarShown = header.Box && !DistributableMode;
    }
    if (version_ >= HeaderLayoutFrom) {
      // The reverse of MakeWindowHeaderRecord: the rectangle holds the bar's place and the grid
      // spacing.
      settings.AnimationBar = {header.theRect.Left, header.theRect.Top};
      main.DiagramGridSpacing = {header.theRect.Right, header.theRect.Bottom};
      main.DiagramGridColorNo = header.ColorVarNo;
      main.DrawGrid = header.Opaque;
      settings.AnimationBarVisible = !header.Hidden;
      Diagram.Animation = {settings.AnimationBar, settings.AnimationBarVisible, header.HideVarNo,
                           header.Selected,       header.VarNameWidth,          header.UnitsWidth};
    }
    settings.ToolBarVisible = main.ToolBarShown;
    // Replaces the hidden settings that ReadDiagramItems gave the window, so it comes after every
    // field is filled.
    WindowOf<DiagramWindow>().SetMainHeaderSettings(settings);
  }

  // A record read whole takes its place by its window number and type.
  void Place(const StoredTextRecord& stored) {
    const SmallInt windowNo = stored.Int16At(RecordWindowNoAt);
    // A record outside the known window numbers is dropped without failing the section.
    if (windowNo < ChildButtonsWindowNo || windowNo > HighestWindowNo) return;
    // The special window numbers decide before the type does; the type counts only for records of
    // ordinary windows.
    switch (windowNo) {
      case HotAreaWindowNo: HotArea(stored); return;
      case ChildButtonsWindowNo: ChildButtons(stored); return;
      case ChildPictureWindowNo: ChildPicture(stored); return;
      default: break;
    }
    // A type that fits none of the ranges below is passed over silently.
    const std::uint8_t type = stored.Type();
    if (type == static_cast<std::uint8_t>(DiagTextType::ToolbarButton)) {
      ChildHeader(stored);
    } else if (type >= static_cast<std::uint8_t>(DiagTextType::CalcButton) &&
               type <= static_cast<std::uint8_t>(DiagTextType::MovieButton)) {
      MakeButtonFromRecord(DecodeTextRecord(stored, version_), version_);
    } else if (type <= static_cast<std::uint8_t>(DiagTextType::outputvar)) {
      TextItem(stored);
    }
  }

  void TextItem(const StoredTextRecord& stored) {
    // Its member initialisers are all the set-up it needs: the decoding
    // sets its fields.
    auto item = std::make_unique_for_overwrite<DiagramTextRec>();
    DecodeTextRecord(stored, version_, *item);
    // A top variable counts only together with a left one.
    if (item->VarNo_Top > 0 && item->VarNo_Left == 0) item->VarNo_Top = 0;
    // The stored corner is kept apart, because the rectangle's own right and bottom are marked as
    // not measured.
    item->StoredRightBottom = SmallPoint{item->theRect.Right, item->theRect.Bottom};
    item->theRect.Right = item->theRect.Bottom = NotMeasured;
    if (item->TextType == DiagTextType::justtext && version_ < PlainTextBackslashesBefore)
      ReplaceAllShort("\\n", "\\", item->theText, MaxItemText);
    // Kept aside because choosing an entry in DropDownList overwrites the item's text, which holds
    // the file name until then.
    std::string entriesFile;
    if (item->FileNo > 0) {
      entriesFile = item->theText;
      // The stored number only says that there is a file; the id is made anew from the name, or
      // becomes 0 when the file is not found.
      item->FileNo = FoundFilePath(item->theText)
                         ? static_cast<SmallInt>(InternString(item->theText))
                         : SmallInt{0};
    }
    // The order matters: the document's entries come first, the file's entries replace them if
    // they can be read, and only the final choice reaches the variable.
    if (stored.HasDropDown()) {
      DropDownList(stored, *item);
      if (item->FileNo > 0) EntriesFromFile(*item, entriesFile);
      ChosenEntryToVariable(*item);
    } else if (item->TextType == DiagTextType::inputvar && ValidMainVarNo(item->VarNo)) {
      VariableRec& variable = *MainBlock->Var(item->VarNo);
      if (variable.isStringVar) {
        item->Value = InternString(item->theText);
        variable.Value = item->Value;
      } else {
        GiveSavedInputToGuess(*item, variable, stored.IsSlider());
        // The item shows the variable's value in its display format, not the text stored with the
        // record.
        item->SetText(ValueToTextPlain(variable.DisplayF, variable.Value));
        if (stored.IsSlider()) Slider(*item, variable);
      }
    }
    Diagram.TextList.push_back(std::move(item));
  }

  // The list's entries follow as drop-down string records (a document
  // older than 4.815 keeps ids in the item's text, read with the string
  // list section).  The commands after an entry's "//" are rewritten from
  // the document's decimal separator to the one in force.
  void DropDownList(const StoredTextRecord& stored, DiagramTextRec& item) {
    DiagramDropDown& list = item.DropDown.emplace();
    list.FillColor = item.FillColor;
    list.TextColor = item.TextColor;
    list.Left = item.theRect.Left;
    list.Top = item.theRect.Top;
    list.OwnerDrawn = item.Justification > 0;
    if (version_ < DropDownRecordsFrom) {
      // The entries stay empty for now; RebuildOldDropDowns fills them once the string list has
      // been read.
      DiagramDropDownsFromStringList = true;
      return;
    }
    list.Entries = DropDownEntryTexts(stored.DropDownRecords);
    if (DocumentDecimalChar != DecimalChar) {
      const Held<char> source(SourceDecimalChar, DocumentDecimalChar);
      for (std::string& entry : list.Entries) {
        // Only the part after the first "//" is converted. In "A,B//1,5" the comma of "A,B" stays
        // and only "1,5" is rewritten; an entry without the mark is left alone.
        const std::size_t mark = entry.find("//");
        if (mark == std::string::npos) continue;
        std::string commands = entry.substr(mark + 2);
        ConvertSeparators(commands);
        entry = entry.substr(0, mark + 2) + commands;
      }
    }
    ChooseStoredEntry(item);
  }

  // A list whose entries file is found takes its entries from the file.
  static void EntriesFromFile(DiagramTextRec& item, const std::string& name) {
    // If the file is missing or cannot be read, the entries from the document stay.
    const auto path = FoundFilePath(name);
    if (!path) return;
    if (auto entries = ReadDropDownEntriesFile(path->string())) {
      item.DropDown->Entries = std::move(*entries);
      // Chosen again, since the stored index must be checked against the new number of entries.
      ChooseStoredEntry(item);
    }
  }

  // The stored entry is chosen, else the first; the item shows it.
  static void ChooseStoredEntry(DiagramTextRec& item) {
    // With three entries a stored index of 2 is kept, while 3 or -1 becomes 0. An empty list gets
    // -1 and the item's text stays as it was.
    DiagramDropDown& list = *item.DropDown;
    const auto count = static_cast<std::int32_t>(list.Entries.size());
    list.ItemIndex = item.DropDownIndex >= 0 && item.DropDownIndex < count ? item.DropDownIndex
                     : count > 0                                           ? 0
                                                                           : -1;
    if (list.ItemIndex >= 0) item.SetText(list.ChosenText());
  }

  // A slider over a numeric input, in the item's window: a width of 50 to
  // 200 is kept, and the position shows the variable's value.
  static void Slider(DiagramTextRec& item, const VariableRec& variable) {
    DiagramSlider& slider = item.Slider.emplace(NewSlider(item, item.VarNo));
    // Both limits are included: 50 and 200 are kept, while 30 leaves the width that NewSlider
    // gave.
    if (item.Len >= NarrowestSlider && item.Len <= WidestSlider) slider.Width = item.Len;
    // A slider has no drop-down entry, so the index field serves as its mark, and the negative
    // mark means whole numbers only.
    slider.IntegersOnly = item.DropDownIndex == -SliderMark;
    slider.Position = SliderPositionOf(variable.Value, variable.Lower, variable.Upper);
  }

  void HotArea(const StoredTextRecord& stored) {
    const DiagramTextRec r = DecodeTextRecord(stored, version_);
    const std::int32_t inWindowNo = version_ >= HotAreaWindowFrom ? r.VarNo : 0;
    HotAreaRec& area = AddHotArea(r.theText, ToRect(r.theRect), inWindowNo);
    area.Enabled = r.Selected;
    area.doPrint = false;
    DiagramWindowRec& child = *area.theForm;
    child.Caption = r.theText;
    child.InWindowNo = inWindowNo;
    child.StoredBounds = r.CopyRect;
    // The stored right and bottom serve as the client size, not as corner positions.
    child.ClientWidth = r.CopyRect.Right;
    child.ClientHeight = r.CopyRect.Bottom;
    if (version_ >= ToolBarFrom) {
      child.ToolBarLeft = r.VarNameWidth;
      child.ToolBarTop = r.UnitsWidth;
      child.ToolBarShown = r.Box && !DistributableMode;
    } else {
      child.ToolBarLeft = child.ToolBarTop = HiddenToolBarPlace;
      child.ToolBarShown = false;
    }
    // The two version tests cannot both hold, so the four shared fields are used in one sense at
    // most.
    if (version_ >= HotAreaVariablesFrom)
      area.VarNo = {r.ColorVarNo, r.SizeNo, r.FontNo, r.StyleNo};
    if (version_ < ButtonHomesInHotAreaBefore) {
      // Only a corner is known, so right and bottom repeat left and top: 20 and 30 become 20, 30,
      // 20, 30.
      child.GotoDRect = {r.ColorVarNo, r.SizeNo, r.ColorVarNo, r.SizeNo};
      child.UpaLevelRect = {r.FontNo, r.StyleNo, r.FontNo, r.StyleNo};
    }
    child.GotoDBtnShown = version_ < HomeButtonMayHideFrom || !r.Hidden;
    // The child records that follow belong to this area until the next hot area is read.
    current_ = &area;
  }

  void ChildButtons(const StoredTextRecord& stored) {
    // Child records ahead of any hot area have no window to go to and are ignored.
    if (current_ == nullptr) return;
    const DiagramTextRec r = DecodeTextRecord(stored, version_);
    DiagramWindowRec& child = *current_->theForm;
    child.GotoDRect = ToRect(r.theRect);
    child.UpaLevelRect = ToRect(r.CopyRect);
    // Without the separator both captions stay as they are.
    if (const auto split = r.theText.find('\x01'); split != std::string::npos) {
      child.GotoCaption = r.theText.substr(0, split);
      child.UpaLevelCaption = r.theText.substr(split + 1);
    }
  }

  void ChildPicture(const StoredTextRecord& stored) {
    if (current_ == nullptr) return;
    const DiagramTextRec r = DecodeTextRecord(stored, version_);
    DiagramWindowRec& child = *current_->theForm;
    // ConvertBackgroundPictures places the child's picture at this offset.
    child.DiagramOffset = {r.CopyRect.Left, r.CopyRect.Top};
    if (version_ >= ChildPictureInDocumentFrom) {
      PictureBlock(child.DiagramWindowNo, stored.Picture);
    } else {
      PictureBlock(child.DiagramWindowNo, PictureFile(r.theText));
    }
  }

  // Documents older than 5.5 keep a child's picture block in a file of its
  // own beside the document, found in any letter case.
  std::vector<std::uint8_t> PictureFile(const std::string& name) const {
    const std::filesystem::path folder = std::filesystem::path(documentPath_).parent_path();
    std::error_code ec;
    // With the error code, a folder that cannot be opened gives no entries, and so no picture.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
      if (UpperCase(entry.path().filename().string()) != UpperCase(name)) continue;
      std::ifstream file(entry.path(), std::ios::binary);
      std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
      // The block's own counts are checked like the document's.
      ByteReader in(bytes.data(), bytes.size());
      SectionScan scan(in, version_);
      if (scan.Int32() > 0 && scan.Skip(8)) scan.CountedBytes();
      // A separate scan is used, so a damaged picture file loses the picture without failing the
      // document.
      if (scan.Failed()) return {};
      // Bytes after the block are cut off, because PictureBlock takes everything from byte 16 to
      // the end as metafile bits.
      bytes.resize(scan.Position());
      return bytes;
    }
    return {};
  }

  void ChildHeader(const StoredTextRecord& stored) {
    if (current_ == nullptr || version_ <= HeaderLayoutFrom) return;
    const DiagramTextRec r = DecodeTextRecord(stored, version_);
    DiagramWindowRec& child = *current_->theForm;
    // The grid spacing sits in right and bottom, as MakeWindowHeaderRecord puts it. The tool bar
    // flag and place are not taken from here, since the hot area's record has set them already.
    child.DiagramGridSpacing = {r.theRect.Right, r.theRect.Bottom};
    child.DiagramGridColorNo = r.ColorVarNo;
    child.DrawGrid = r.Opaque;
  }

  SectionScan scan_;
  double version_;
  std::string documentPath_;
  // The hot area read last, null until there is one; it belongs to the Diagram's list, not to the
  // reader.
  HotAreaRec* current_ = nullptr;
};

// The 22-byte header of a placeable Windows metafile: the picture's size
// in hundredths of a millimetre (2540 to the inch).
std::vector<std::uint8_t> PlaceableMetafile(const PendingPicture& picture) {
  ByteWriter out;
  out.PutUInt32(0x9AC6CDD7);
  // One word of handle, then left, top, right, bottom and the units per inch. With the four bytes
  // before and the four after, the header is 20 bytes long ahead of its checksum.
  const std::int16_t words[] = {0, 0, 0, picture.ExtentX, picture.ExtentY, 2540};
  for (std::int16_t word : words) out.PutInt16(word);
  out.PutUInt32(0);
  std::uint16_t checksum = 0;
  const std::vector<std::uint8_t>& head = out.Bytes();
  // The checksum is the exclusive or of the ten words written so far, low byte first, so it must
  // be worked out before it is appended. The first two words, 0xCDD7 and 0x9AC6, give 0x5711; with
  // both extents 0 the result is 0x5EFD.
  for (std::size_t at = 0; at < head.size(); at += 2)
    checksum ^= static_cast<std::uint16_t>(head[at] | head[at + 1] << 8);
  out.PutInt16(static_cast<std::int16_t>(checksum));
  out.PutBytes(picture.Bits.data(), picture.Bits.size());
  return out.TakeBytes();
}

}  // namespace

void WriteDiagramSection(ByteWriter& out, const VariableRenumbering& renumbering) {
  out.PutInt32(0);
  WriteDiagramItems(out, renumbering);
}

void WriteEmptyDiagramWindows(ByteWriter& out) { WriteDiagramSection(out, VariableRenumbering{}); }

SectionResult ReadDiagramSection(ByteReader& in, double version, const std::string& documentPath) {
  DiagramSectionRead read(in, version, documentPath);
  // Records placed before the failure stay in the Diagram; nothing is undone here.
  if (!read.Read()) return SectionDamaged("Diagram windows", read.FailedAt());
  return SectionRead();
}

void ConvertBackgroundPictures() {
  for (const PendingPicture& picture : PendingPictures) {
    const DiagramWindowRec* window =
        picture.WindowNo == 0 ? &Diagram.MainWindow : ChildWindowRecord(picture.WindowNo);
    // A picture whose child window does not exist is dropped.
    if (window == nullptr) continue;
    auto object = std::make_unique<PlotObjectRec>();
    object->ObjectType = PlotObjecttype::PMeta;
    object->WindowNo = SmallField(picture.WindowNo);
    // Hundredths of a millimetre divided by 25.4 give hundredths of an inch: an extent of 2540
    // becomes a width of 100.
    const auto width = SmallField(static_cast<std::int32_t>(std::lround(picture.ExtentX / 25.4)));
    const auto height = SmallField(static_cast<std::int32_t>(std::lround(picture.ExtentY / 25.4)));
    const SmallPoint offset = window->DiagramOffset;
    object->theRect = {offset.X, offset.Y, SmallField(offset.X + width),
                       SmallField(offset.Y + height)};
    object->AspectRatio = 1.0F;
    object->aMeta = PlaceableMetafile(picture);
    object->aMetaSize = static_cast<std::int32_t>(object->aMeta->size());
    DiagramObjects.ObjectList.push_back(std::move(object));
  }
  // Emptied so that a second call does not add the same pictures again.
  PendingPictures.clear();
  Diagram.BackgroundPicture.clear();
}

// Needs the string list section to have been read, since UnLoadtheText runs on each item with a
// list before an entry is chosen.
void RebuildOldDropDowns() {
  for (const auto& entry : Diagram.TextList) {
    DiagramTextRec& item = *entry;
    if (!item.DropDown) continue;
    UnLoadtheText(item);
    DiagramDropDown& list = *item.DropDown;
    // An index outside the list falls back to the first entry, and an empty list gets -1 and is
    // skipped below.
    if (list.ItemIndex < 0 || list.ItemIndex >= static_cast<std::int32_t>(list.Entries.size()))
      list.ItemIndex = list.Entries.empty() ? -1 : 0;
    if (list.ItemIndex < 0) continue;
    item.SetText(list.ChosenText());
    // Set here for every item with a chosen entry, because ChosenEntryToVariable sets it only for
    // inputs of string variables.
    item.Value = InternString(item.theText);
    ChosenEntryToVariable(item);
  }
  DiagramDropDownsFromStringList = false;
}

// The numbers are gathered as they stand, so zeros and duplicates are included and the caller must
// allow for both.
std::vector<int> DiagramItemVariableNumbers() {
  std::vector<int> numbers;
  for (const auto& item : Diagram.TextList)
    numbers.insert(numbers.end(), {item->VarNo, item->VarNo_Left, item->VarNo_Top, item->ColorVarNo,
                                   item->HideVarNo});
  for (const auto& area : Diagram.HotAreaList)
    numbers.insert(numbers.end(), area->VarNo.begin(), area->VarNo.end());
  return numbers;
}

}  // namespace zol
