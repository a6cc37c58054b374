// The records of the Diagram window's items: text items, hot areas, and the
// stored fields of buttons, check boxes and radio groups, with the window
// number by which every routine picks the items of one diagram window
// (0 the main window, n child window n).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/orientation_type.h"
#include "core/rgb_bitmap.h"
#include "core/palette.h"
#include "core/types.h"

namespace zol {

enum class DiagTextType : std::uint8_t {
  justtext = 0,
  inputvar = 1,
  outputvar = 2,
  // Stored forms of buttons; in memory buttons are DiagramButtonRec.
  CalcButton = 3,
  PlotButton = 4,
  SaveButton = 5,
  HelpButton = 6,
  LinkButton = 7,
  LoadButton = 8,
  PrintButton = 9,
  MovieButton = 10,
  // The header record of one diagram window in a model document.
  ToolbarButton = 11,
};

// A rectangle edge of 9999 means "not measured yet": the next drawing
// measures the item.
inline constexpr SmallInt NotMeasured = 9999;
// A text item holds at most a short string.
inline constexpr std::size_t MaxItemText = 255;

// An input item's drop-down list of fixed strings: its entries, the one
// chosen (-1 none), its size and colours, and the modification time of its
// entries file when it was last read (0 never).
struct DiagramDropDown {
  std::vector<std::string> Entries;
  std::int32_t ItemIndex = -1;
  std::int32_t Left = 0;
  std::int32_t Top = 0;
  std::int32_t Width = 200;
  std::int32_t Height = 22;
  std::int32_t ItemHeight = 16;
  // The entries are drawn with the formatting codes (the item's
  // Justification above 0), else as plain text.
  bool OwnerDrawn = false;
  TColor TextColor = 0;
  TColor FillColor = 0x00FFFFFF;
  // The font: name, height in pixels (negative: the character height) and
  // style bits.
  std::string FontName = "Arial";
  std::int32_t FontHeight = -12;
  std::int32_t FontStyle = 0;
  double DateTime = 0;
  // Design mode: the left button is down on the list, and where.
  bool Down = false;
  SmallPoint DownXY;

  // The chosen entry's text, empty when none is chosen.
  std::string ChosenText() const {
    return ItemIndex >= 0 && ItemIndex < static_cast<std::int32_t>(Entries.size())
               ? Entries[static_cast<std::size_t>(ItemIndex)]
               : std::string();
  }
};

// The slider's positions run from SliderMin to SliderMax.
inline constexpr std::int32_t SliderMin = -100;
inline constexpr std::int32_t SliderMax = 100;

// An input item's slider: its position maps linearly onto the variable's
// lower and upper limits.
struct DiagramSlider {
  std::int32_t VarNo = 0;
  bool IntegersOnly = false;
  std::int32_t Position = 0;
  std::int32_t Width = 100;
  std::int32_t Height = 22;
  // Where it stands in the window (client coordinates), its stored place
  // (diagram coordinates), and its place on the printed page.
  std::int32_t Left = 0;
  std::int32_t Top = 0;
  std::int32_t HoldLeft = 0;
  std::int32_t HoldTop = 0;
  std::int32_t PrintLeft = 0;
  std::int32_t PrintTop = 0;
  // The hint: shown or not, and its text.
  bool ShowHint = true;
  std::string Hint;
  // Design mode: a drag in progress and the screen position of its last step.
  bool MoveSlider = false;
  std::int32_t DownX = 0;
  std::int32_t DownY = 0;
};

// One text item: plain text, an input or an output item.  Variable
// references are 1-based numbers of main-block variables, 0 for none.
struct DiagramTextRec {
  DiagTextType TextType = DiagTextType::justtext;
  SmallInt VarNo = 0;
  SmallInt DropDownIndex = 0;
  Extended Value = 0;
  SmallRect theRect{25, 50, NotMeasured, NotMeasured};
  SmallRect CopyRect{25, 50, NotMeasured, NotMeasured};
  SmallInt VarNo_Left = 0;
  SmallInt VarNo_Top = 0;
  SmallInt ColorVarNo = 0;
  SmallInt SizeNo = 12;
  SmallInt FontNo = 0;
  SmallInt StyleNo = 0;
  SmallInt Justification = 0;
  bool Opaque = true;
  bool Box = false;
  bool SliderShowValue = true;
  bool WithUnits = true;
  bool ShowVar = true;
  OrientationType Orientation = OrientationType::Horizontal;
  SmallInt VarNameWidth = 0;
  SmallInt UnitsWidth = 0;
  SmallInt Angle = 0;
  SmallInt WindowNo = 0;
  SmallInt AlignID = 0;
  SmallInt NDropDownStrings = 0;
  bool Hidden = true;
  bool Selected = false;
  SmallInt FileNo = 0;
  SmallInt HideVarNo = 0;
  SmallInt Len = 0;
  std::string theText;
  // Upper-case name of the bound variable, filled in clipboard copies.
  std::string VarName;
  std::int32_t PurgeVarNo = 0;
  TColor TextColor = 0;
  TColor FillColor = 0x00FFFFFF;
  // The right and bottom edges a document stored, written back while the
  // item is not measured.
  std::optional<SmallPoint> StoredRightBottom;
  // The input item's drop-down list or slider, when it has one.
  std::optional<DiagramDropDown> DropDown;
  std::optional<DiagramSlider> Slider;

  // Sets theText, cut to a short string.
  void SetText(const std::string& text) { theText = text.substr(0, MaxItemText); }

  // Documents hold items by the thousand: their memory comes from a pool
  // (core/block_pool.h).
  static void* operator new(std::size_t size);
  static void operator delete(void* item) noexcept;
};

// The stored fields of one diagram window (the main window or the child
// window of a hot area) that documents keep.
struct DiagramWindowRec {
  std::int32_t DiagramWindowNo = 0;
  std::int32_t InWindowNo = 0;
  std::string Caption;
  // The client area; a document may store other bounds.
  std::int32_t ClientWidth = 600;
  std::int32_t ClientHeight = 350;
  SmallPoint DiagramOffset;
  // The background picture's size as last played (0 none).
  std::int32_t DWidth = 0;
  std::int32_t DHeight = 0;
  // The design tool bar's place in the client area.
  std::int32_t ToolBarLeft = 425;
  std::int32_t ToolBarTop = 15;
  bool DrawGrid = false;
  std::array<std::int32_t, 2> DiagramGridSpacing{24, 24};
  std::int32_t DiagramGridColorNo = 9;
  // Where the Home and Up-a-level buttons stand (Left 0: not placed).
  TRect GotoDRect;
  TRect UpaLevelRect;
  std::string GotoCaption;
  std::string UpaLevelCaption;
  // A child window's bounds as a document stored them (left, top, width,
  // height), its design tool bar and its Home button shown.
  SmallRect StoredBounds{0, 0, 500, 250};
  bool ToolBarShown = true;
  bool GotoDBtnShown = true;
};

// The main window's animation bar as a document keeps it.
struct DiagramAnimationSettings {
  // The bar's place and whether it shows, as the document read last held
  // them (the window's model keeps them while it runs).
  SmallPoint BarPlace{10, 10};
  bool BarShown = false;
  SmallInt Interval = 0;
  bool Loop = false;
  SmallInt Action = 0;  // 0 Solve, 1 Solve Table
  SmallInt Table = 0;
};

// One hot area: a rectangle of a window that opens a child window.
struct HotAreaRec {
  std::string Name;
  TRect theRect;
  // The child window it opens; hot areas of one window with the same name
  // share it.
  std::shared_ptr<DiagramWindowRec> theForm;
  bool Enabled = true;
  bool doPrint = false;
  std::int32_t inWindowNo = 0;
  bool MenuItemSet = false;
  bool AccessBtn = false;
  // Variables of the left, top, width and height (0 none).
  std::array<SmallInt, 4> VarNo{};
};

enum class TButtonType : std::uint8_t {
  PlotBButton = 0,
  LinkBButton = 1,
  PrintBButton = 2,
  MovieBButton = 3,
  CalcBButton = 4,
  HelpBButton = 5,
  SaveBButton = 6,
  LoadBButton = 7,
};

// The fields of a control (button, check box, radio group) that the paint
// pass reads: VarNo[0] and [1] give its left and top in use mode, and the
// pass sets where it stands and whether it shows.
struct DiagramControlRec {
  std::int32_t WindowNo = 0;
  bool Hidden = false;
  SmallInt HideVarNo = 0;
  std::array<SmallInt, 4> VarNo{};
  std::int32_t HoldLeft = 0;
  std::int32_t HoldTop = 0;
  std::int32_t Width = 0;
  std::int32_t Height = 0;
  bool Visible = true;
  std::int32_t Left = 0;
  std::int32_t Top = 0;
  // Selected in design mode.
  bool Selected = false;
};

// A link button's faces (GlyphInd).  A transparent button hides in use
// mode and its place still takes clicks.
inline constexpr std::uint8_t PlainGlyph = 0;
inline constexpr std::uint8_t StandardGlyph = 1;
inline constexpr std::uint8_t FileGlyph = 2;
inline constexpr std::uint8_t TransparentGlyph = 3;

struct DiagramButtonRec : DiagramControlRec {
  DiagramButtonRec() {
    Width = 75;
    Height = 25;
  }
  TButtonType ButtonType = TButtonType::PlotBButton;
  // A plot button's plot (from 1); a Calculate button's action (0 to 5).
  std::int32_t Tag = 0;
  bool Enabled = true;
  std::string Caption;
  // The component name, shown in the status bar.
  std::string Name;
  // Link: the action 1 to 6.  Print: 0 prints at once, else the Print
  // dialog.  Save and load: the main-block variable that receives the file
  // name, 0 none.
  std::int32_t LinkButtonNo = 0;
  // The file or number the action uses.
  std::string LinkButtonFileName;
  // A link button's standard icon in ImageList1; below 1 none.
  std::int32_t LinkBitmapNo = 0;
  bool Touch = false;
  // Movie options.
  bool WithSound = false;
  bool AutoRepeat = false;
  bool LockAspect = false;
  bool ShowButtons = false;
  SmallInt NativeW = 0;
  SmallInt NativeH = 0;
  bool SkipCalcButtonConfirms = false;
  std::int32_t CalcButtonTableID = 0;
  // A link button's face: PlainGlyph, StandardGlyph, FileGlyph or
  // TransparentGlyph.
  std::uint8_t GlyphInd = 0;
  // The picture shown on the button (JPEG or bitmap file), empty none.
  std::string GlyphFileName;
  SmallInt GlyphWidth = 0;
  SmallInt GlyphHeight = 0;
  // The button shows a picture: its built-in one, or GlyphFileName's.
  bool ShowsGlyph = false;
  // GlyphFileName's picture at the button's size (AssignGlyph); copies of
  // the button share it.
  std::shared_ptr<const RgbBitmap> Glyph;
  // A window number the document stored that names no window: the button
  // sits on the main window and is written back with this number.
  std::optional<std::int32_t> StoredWindowNo;
  // Design mode: a drag in progress and the screen position of its last
  // step.
  bool MoveButton = false;
  std::int32_t DownX = 0;
  std::int32_t DownY = 0;
};

// A control's command list: the model statements it adds, line for line.
using CommandLines = std::vector<std::string>;

// The font styles a check box or radio group stores: 1 bold, 2 italic,
// 4 underline, 8 strike-out.
inline constexpr std::uint8_t ControlBold = 1;
inline constexpr std::uint8_t ControlItalic = 2;

// What check boxes and radio groups share: their caption and font (always
// Arial), their name, whether a diagram update takes their statements, and
// the design-mode state of a selection and a drag.
struct DiagramChoiceControlRec : DiagramControlRec {
  DiagramChoiceControlRec() {
    Width = 97;
    Height = 17;
  }
  std::string Caption;
  SmallInt FontSize = 12;
  TColor FontColor = 0;
  std::uint8_t FontStyle = 0;
  // The control's name (at most 30 characters); VarNo[0], VarNo[1] and
  // HideVarNo are the variables its name binds.
  std::string Name;
  bool ExecuteonChange = false;
  TButtonType ButtonType = TButtonType::PlotBButton;
  // Design mode: a drag in progress with the screen position of its last
  // step (the selection is the base record's).
  bool MoveButton = false;
  std::int32_t DownX = 0;
  std::int32_t DownY = 0;
};

struct DiagramCheckBoxRec : DiagramChoiceControlRec {
  bool Checked = false;
  TColor Color = 0x00F0F0F0;
  // The statements added while the box is cleared, and while it is checked.
  CommandLines DowhenNotChecked;
  CommandLines DoWhenChecked;
};

// At most this many buttons are made by the dialog; a document may hold
// more.
inline constexpr std::int32_t MaxDialogRadioButtons = 8;

struct DiagramRadioGroupRec : DiagramChoiceControlRec {
  SmallInt FillColorVarNo = 0;
  TColor NativeColor = 0x00F0F0F0;
  TColor Color = 0x00F0F0F0;
  std::int32_t Columns = 1;
  // One caption and one command list a button; ItemIndex the chosen button
  // (from 0, -1 none), LastButtonChecked the choice before the last click.
  std::vector<std::string> Items;
  std::vector<CommandLines> DowhenChecked;
  std::int32_t ItemIndex = -1;
  std::int32_t LastButtonChecked = -1;
  // A design-mode drag resizes instead of moving.
  bool ResizeWidth = false;
  bool ResizeHeight = false;
};

}  // namespace zol
