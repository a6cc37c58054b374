// The model of the plot text dialog (TPlotTextDlg): makes and edits the text
// items of the shown plot.  A text item is free text with inline markup, a
// read-out of a model variable, or the integral under a curve, and it can
// carry a curve's legend sample or be anchored to a data point.  The markup
// buttons wrap the selected part of the text in the codes the renderer
// reads, and the symbol grid inserts Greek letters and signs.  With several
// text items selected only their common formatting changes.
//
// Each control is a plain record of what it shows; the Qt view binds its
// widgets to them and calls the handlers.  Positions in the text are byte
// positions of its code-page-1252 text.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/types.h"
#include "plot/plot_canvas.h"
#include "plot/plot_records.h"

namespace zol {

struct TextDialogControl {
  std::string Text;
  bool Checked = false;
  bool Visible = true;
  bool Enabled = true;
  int Value = 0;  // a list's index, a spin edit's number
};

// The text edit: its text and selection (bytes).
struct TextDialogEdit {
  std::string Text;
  int SelStart = 0;
  int SelLength = 0;
  bool Visible = true;
  bool Enabled = true;
  std::string SelText() const { return Text.substr(SelStart, SelLength); }
  // Keeps the selection inside the text.
  void Clamp() {
    const int size = static_cast<int>(Text.size());
    SelStart = SelStart < 0 ? 0 : (SelStart > size ? size : SelStart);
    SelLength = SelLength < 0 ? 0 : (SelLength > size - SelStart ? size - SelStart : SelLength);
  }
};

class PlotTextDialog {
 public:
  static constexpr int HelpTopic = 73;
  static constexpr int ClientWidth = 360;
  static constexpr std::size_t MaxTextLength = 240;
  // The symbol grid: 6 columns, 4 rows of cells 18 pixels at 96 dots per inch.
  static constexpr int GridColumns = 6, GridRows = 4;

  // Set by the caller before FormActivate.
  bool isNew = true;
  std::int32_t TextItemNo = 0;
  bool is3DPointsPlot = false;
  bool BoldOn = false, ItalicOn = false, UnderlineOn = false;

  std::string Caption = "Format Text Item";
  std::int32_t NPlots = 0;
  PlotTextRec* theTextPtr = nullptr;
  PlotTextRec Backup;
  std::int32_t FirstNewTextItemNo = 0;
  std::int32_t Count = 0;
  bool HasError = false;
  bool Applied = false;
  int SymbolTag = 1;
  int LastFontNo = 0, LastFontSize = 12, LastColorNo = 0;
  int ChgSize = 0;

  TextDialogEdit TextEdit;
  TextDialogControl TextInputBox, TextRB, ZOLVarRB, IntegralRB, VarInfoPanel;
  // VariableBox: the variables' names (variable mode) or the curves' names
  // (integral mode); Value is the chosen entry (-1: none).
  TextDialogControl VariableBox;
  std::vector<std::string> VariableItems;
  std::vector<SmallInt> VariableNos;  // variable mode: the number of each entry
  TextDialogControl AutoUpdateCB, ShowVarNameCB, ShowVarUnitsCB;
  TextDialogControl SFontBox, SizeV, SizeL, SizeUpDown, ColorBox, OpaqueBox, FrameBox;
  TextDialogControl LegendBox;  // Value: 0 "None", k the k-th curve
  std::vector<std::string> LegendItems;
  TextDialogControl BoldButton, ItalicButton, UnderlineButton, SubscriptB, SuperscriptB, NewLineB;
  TextDialogControl BoldCB, ItalicCB, UnderlineCB, Symbol1B, Symbol2B, Symbol3B, Label1;
  TextDialogControl HorizontalBox, VerticalBox, AngleRB, OrientationEdit;
  TextDialogControl SymbolGrid{"", false, false};  // the panel holding the grid
  TextDialogControl PointIndexGroup, PlotListBox, SpinIndex, SpinX, SpinY;
  std::vector<std::string> PlotListItems;  // "not linked", then each curve
  std::vector<PlotInfoRec*> PlotListCurves;
  int SpinIndexMax = 9999999;
  TextDialogControl AnimationGroup{"", false, false}, EqualGreaterCB, SpinFrame;
  TextDialogControl ApplyBtn, DeleteBtn;

  enum class Result { None, OK, Cancel };
  Result ModalResult = Result::None;
  enum class Focus { None, TextEdit, VariableBox, SizeV };
  Focus FocusRequest = Focus::None;

  void FormActivate();
  // A new item of the working copy's plot (hidden until OK); index gets its
  // position in the text list.
  PlotTextRec* GetNewTextPtr(std::int32_t& index);
  void FillPlotListBox();
  void HandleTextVar();
  void TextRBClick();
  void ZOLVarRBClick();
  void IntegralRBClick();
  void VariableBoxChange();
  void ShowVarNameCBClick();
  void PlotListBoxChange();
  void TextEditChange();
  void CheckInclined();
  void SizeUpDownClick(int position);
  void LegendBoxChange();

  void OKBtnClick();
  void ApplyBtnClick();
  void CancelBtnClick();
  void DeleteBtnClick();

  // Markup editing.
  void BoldButtonClick();
  void ItalicButtonClick();
  void UnderlineButtonClick();
  void SubscriptBClick();
  void SuperscriptBClick();
  void NewLineBClick();
  void SFontBoxChange();
  void ColorBoxChange();
  void SizeVExit();

  // The symbol grid: the cell size in pixels; a press on symbol button tag
  // shows the grid; a move returns the outlined cell (column, row; -1 when
  // none); a release at (x, y) of the grid inserts the cell's character.
  static int GridCellSize(int dotsPerInch);
  // The 24 characters of symbol set tag (1..3), in Symbol-font codes.
  static std::string SymbolSet(int tag);
  void SymbolButtonDown(int tag);
  TRect SymbolGridMove(int x, int y, int dotsPerInch);
  void SymbolButtonUp(int x, int y, int dotsPerInch);
  TRect aRect{-1, -1, -1, -1};

  // The temporary item the preview draws.
  PlotTextRec PreviewItem() const;
  // Draws the preview item centred in a box of the given size.
  void DrawPreview(PlotCanvas& canvas, int boxWidth, int boxHeight) const;
  // Curve k (1-based) of the plot's list.
  PlotInfoRec* Curve(int k) const;
  // The legend entry of curve k: its line kind and colour, and its symbol
  // drawn centred on (x, y) inside cell (3-D points use their own symbols).
  int LegendLineKind(int k) const;
  int LegendColorNo(int k) const;
  void DrawLegendSymbol(PlotCanvas& canvas, int k, int x, int y, const TRect& cell) const;

  // The opening of the dialog from the Plot window: for a new item (the
  // text tool with no text item selected) or for the selected text items,
  // with the undo copy of the plot's texts made first.  Finish keeps that
  // copy as the plot's undo state after OK and drops it otherwise.
  void PrepareOpening(bool forNewItem);
  static void FinishOpening(bool accepted);
  // No text item is selected: the text tool makes a new one.
  static bool NoTextSelected();

 private:
  void ToggleStyle(const std::string& code, bool& flag);
  void WrapSelection(const std::string& open, const std::string& close);
  void InsertAtCursor(const std::string& s, int cursorAfter);
  bool FormatItem();
  void WriteSingleItem();
  void CopyToOtherSelected();
  void LinkOrLegend();
  bool Multi() const { return Count > 1; }
  int ItemKind() const;  // 0 text, 1 variable, 2 integral
};

// The text of an integral item of the curve: its sign and names as far as
// showName asks, the value and, with showUnits, the units.
std::string IntegralText(const PlotInfoRec& curve, bool showName, bool showUnits);
// The text an item's style bits give in the edit: StyleNo moved into codes.
std::string StyleIntoCodes(std::string text, SmallInt styleNo);

}  // namespace zol
