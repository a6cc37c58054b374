// The laid-out items of a formatted equation and the primitives that compose
// them.  An equation becomes a flat list of items with boxes in layout units
// (y grows downward); every composite starts with a group head (Size -1, no
// text, never drawn) whose box is the union of its drawn items' boxes.
#pragma once

#include <compare>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/types.h"
#include "windows/formatted/formatted_metrics.h"

namespace zol {

struct EquationRec;
struct BookMarkRec;

// Drawing kinds of SItemRec.SpecialChar.
namespace item_kind {
inline constexpr int Text = 0;
inline constexpr int FractionBar = 1;
inline constexpr int MainFractionBar = -1;
inline constexpr int Radical = 2;
inline constexpr int OpenParen = 3;
inline constexpr int CloseParen = 4;
inline constexpr int OpenParenAlt = 5;
inline constexpr int CloseParenAlt = 6;
inline constexpr int AbsBar = 7;
inline constexpr int IntegralSign = 8;
inline constexpr int SumSign = 9;
inline constexpr int ProductSign = 10;
inline constexpr int Pi = 13;
inline constexpr int FractionHead = 14;
inline constexpr int ConversionBar = 15;
inline constexpr int ExponentNumber = 19;
inline constexpr int BreakOperator = 20;
inline constexpr int Units = 24;
}  // namespace item_kind

// Operator kinds of SItemRec.Operator.
namespace item_op {
inline constexpr int None = 0;
inline constexpr int FractionBar = 1;
inline constexpr int Separator = 4;
inline constexpr int Plus = 5;
inline constexpr int Minus = 6;
inline constexpr int Equals = 7;
inline constexpr int Times = 8;
inline constexpr int InlineDivide = 11;
inline constexpr int ExponentFirst = 12;
inline constexpr int ExponentLast = -12;
}  // namespace item_op

// Styles of SItemRec.Style.
namespace item_style {
inline constexpr int Normal = 0;
inline constexpr int Bold = 1;
inline constexpr int Italic = 2;
inline constexpr int Underlined = 4;
inline constexpr int Symbol = 5;
inline constexpr int BoldSymbol = 55;
}  // namespace item_style

inline constexpr int MaxFormattedItemText = 30;
inline constexpr char EnDash = '\x96';

// One laid-out item.
struct SItemRec {
  std::string S;  // at most 30 characters, with the drawing markup
  int Size = 0;   // pixels at 96 dots per inch; -1 a group head
  int Style = 0;
  int Font = 0;
  bool IsGreek1 = false;
  bool IsGreek2 = false;
  int SpecialChar = 0;
  int Operator = 0;
  TRect Box;
  int Width = 0;
  int Height = 0;
  bool UnaryFunction = false;
  bool IsIForELSE = false;
  int IFIndent = 0;
  bool IsinDuplicate = false;
  bool OperatorisSubscript = false;
  // The last item of an exponent.  An exponent of one item carries Operator
  // 12 and this mark, so that it is skipped like a longer one.
  bool EndsExponent = false;
  // A group head's count of the items after it that make up its group.
  int GroupLength = 0;

  bool IsHead() const { return Size == -1; }
  bool IsDrawn() const { return Size > 0; }
};

// A laid-out expression, in drawing order.
using ItemList = std::vector<SItemRec>;

// One placed equation or header of the view (the view composition fills the
// list).
struct FormatRec {
  TRect theBox;
  EquationRec* theEqn = nullptr;  // null for a header
  std::int32_t FuncNo = 0;
  std::int32_t BlockNo = 0;
  BookMarkRec* BookMark = nullptr;
};
// The view's list, in view order (headed by its first record).
extern std::vector<FormatRec> FirstFormatHndl;
void DisposeFormatRecs();

// Layout units: 1 on the screen, the printer's dots per inch over the
// screen's when printing.
extern int HUnit;
extern int VUnit;

// The window's fields that the layout reads and writes.
struct FormattedLayout {
  explicit FormattedLayout(FormattedMetrics& metrics, const FormattedFonts& fonts = {})
      : Metrics(metrics),
        FontNo(fonts.FontNo),
        FontSize(fonts.FontSize),
        FontHeight(fonts.FontHeight) {}

  FormattedMetrics& Metrics;
  int FontNo;
  int FontSize;
  int FontHeight;
  int IndentIf = 18;
  int VPos = 0;  // the vertical position handed to the walk
  int txSize = 0;
  int txStyle = 0;
  bool doConvertBars = false;
  bool EqnBasedIntegral = false;
  // Set by the drawing when an item drew a raised "|" accent: the items after
  // it in the equation then stand 2 HUnit further right.
  bool UsedVerticalBar = false;
  // Selects a font (size clamped to 6 .. 28) and remembers the choice.
  void TextSizeStyle(int size, int style);

  // The texts of the constants laid out so far, with the number settings
  // they were written in: finding the shortest exact text of a constant is
  // the costliest part of a leaf, and models repeat their constants.
  struct ConstantKey {
    Extended value;
    char decimal;
    char thousands;
    bool separators;
    auto operator<=>(const ConstantKey&) const = default;
  };
  std::map<ConstantKey, std::string> ConstantTexts;
};

SItemRec MakeItem(FormattedLayout& layout, const std::string& text, int size, int style = 0);
// An empty group head.
SItemRec MakeHead();
int MeasureItemText(FormattedLayout& layout, const SItemRec& item, int minusCount = 0);
void AppendItems(ItemList& a, ItemList&& b);
void DisposeFormatEqn(ItemList& list);
void ShiftH(ItemList& list, int dx);
void ShiftV(ItemList& list, int dy);
// The union of the drawn items' boxes (the first item's box when none is drawn).
TRect ListBounds(const ItemList& list);
int ListAxis(ItemList& list);
void AlignAxis(ItemList& ref, ItemList& list);
void CloseGroup(ItemList& list);
// Puts a new head in front of the list, spanning all of it.
void NewGroup(ItemList& list);
// A new group of the lists in this order under one head.
ItemList Grouped(ItemList first, ItemList second, ItemList third = {});
int GetWidth(const ItemList& list);
int GetHeight(const ItemList& list);
void Parenthesize(FormattedLayout& layout, ItemList& list);
bool NeedsParens(const ItemList& list);
bool HasTopLevelOperator(const ItemList& list);
void ClearBreakMarks(ItemList& list);
void ShrinkItems(ItemList& list);
// Moves the list so that its drawn items start at x.
void MoveLeftTo(ItemList& list, int x);

}  // namespace zol
