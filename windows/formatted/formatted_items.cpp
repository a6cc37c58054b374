/*
 * Builds formatted equations as flat item lists and supplies the operations that measure, shift,
 * align, group and parenthesize them. MakeItem turns a text into a measured item, composites join
 * lists behind a group head, and CloseGroup then sets that head's box and count. Positions are
 * adjusted by shifting whole lists, heads included, so a finished group keeps its shape. Measuring
 * selects fonts through the layout, so the font left selected is shared state, and spacing follows
 * the globals HUnit and VUnit. Vertical alignment and GetHeight leave out exponents, while
 * ListBounds includes them.
 */
#include "windows/formatted/formatted_items.h"

#include <algorithm>
#include <cstdlib>

#include "core/display_names.h"
#include "core/global_reset.h"

namespace zol {

std::vector<FormatRec> FirstFormatHndl;
int HUnit = 1;
int VUnit = 1;

void DisposeFormatRecs() { FirstFormatHndl.clear(); }

// The clamp would turn a head's size of -1 into 6, so MakeItem and MeasureItemText test the size
// before they call this.
void FormattedLayout::TextSizeStyle(int size, int style) {
  size = std::clamp(size, 6, 28);
  txSize = size;
  txStyle = style;
  Metrics.TextSizeStyle(size, style);
}

namespace {

bool IsBackslashAccentCode(char c) {
  return c == '.' || c == ':' || c == '*' || c == '_' || c == '^' || c == '~';
}

TRect Unite(const TRect& a, const TRect& b) {
  return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
          std::max(a.Bottom, b.Bottom)};
}

// Walks the items outside exponents: from an item with Operator 12 up to
// the item that ends the exponent.
template <typename F>
void ForEachOutsideExponents(ItemList& list, F f) {
  // The end test comes after the call to f, so the closing item is skipped as well. A one-item
  // exponent starts and ends within the same pass.
  bool inExponent = false;
  for (SItemRec& item : list) {
    if (item.Operator == item_op::ExponentFirst) inExponent = true;
    if (!inExponent) f(item);
    if (inExponent && (item.Operator == item_op::ExponentLast || item.EndsExponent)) {
      inExponent = false;
    }
  }
}

}  // namespace

// The new box starts at x 0 and at the layout's VPos; callers shift it into place. With size -1 no
// font is selected, so the height comes from whichever font was selected last.
SItemRec MakeItem(FormattedLayout& layout, const std::string& text, int size, int style) {
  SItemRec item;
  item.S = text.substr(0, MaxFormattedItemText);
  int minusCount = 0;
  // A text that begins with \x18 keeps its hyphens; in other texts each hyphen becomes an en dash
  // and later adds 2 HUnit to the width.
  if (item.S.empty() || item.S[0] != '\x18') {
    for (char& c : item.S) {
      if (c == '-') {
        c = EnDash;
        ++minusCount;
      }
    }
  }
  // Prime suffixes all start with "_".
  if (item.S.find('_') != std::string::npos) ApplyPrimeSuffixes(item.S, MaxFormattedItemText);
  item.Size = size;
  item.Style = style;
  item.Font = layout.FontNo;
  if (size != -1) layout.TextSizeStyle(size, style);
  item.Height = layout.Metrics.GetFontHeight("Hg");
  if (item.Height == 15) item.Height = 16;
  item.Width = MeasureItemText(layout, item, minusCount);
  item.Box = {0, layout.VPos, item.Width, layout.VPos + item.Height};
  return item;
}

SItemRec MakeHead() {
  SItemRec head;
  head.Size = -1;
  return head;
}

// Takes the accent codes out first, then adds up character widths without drawing anything. Text
// from "|" onward adds no width, and the control characters only switch between full and small
// size. Sums are kept in ninths and divided once, so rounding does not build up: at HUnit 1, "x_1"
// with widths 7 and 6 gives (63 + 48) / 9 = 12, plus 3 of margin, 15.
int MeasureItemText(FormattedLayout& layout, const SItemRec& item, int minusCount) {
  std::string text;
  for (size_t i = 0; i < item.S.size(); ++i) {
    if (item.S[i] == '\\' && i + 1 < item.S.size() && IsBackslashAccentCode(item.S[i + 1])) {
      ++i;
      continue;
    }
    text += item.S[i];
  }
  if (item.Size > 0) layout.TextSizeStyle(item.Size, item.Style);
  // Small characters (subscripts and exponents) count 8/9 of their width.
  int sum9 = 0;
  bool small = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '|') break;
    // "_@" after a Greek letter: what follows stays on the baseline.
    if (c == '_' && i + 1 < text.size() && text[i + 1] == '@') {
      ++i;
      continue;
    }
    if (c == '\x05' || c == '\x0A' || c == '_') {
      small = true;
    } else if (c == '\x06' || c == '\x0B') {
      small = false;
    } else if (c != '\x18' && c != '\x19') {
      const int w = layout.Metrics.StringWidth(std::string_view(&c, 1));
      sum9 += small ? w * 8 : w * 9;
      if (c == ']') small = false;  // a drawn bracket that ends a subscript
    }
  }
  return sum9 / 9 + 3 * HUnit + 2 * HUnit * minusCount;
}

void AppendItems(ItemList& a, ItemList&& b) {
  a.insert(a.end(), std::make_move_iterator(b.begin()), std::make_move_iterator(b.end()));
  b.clear();
}

void DisposeFormatEqn(ItemList& list) { list.clear(); }

void ShiftH(ItemList& list, int dx) {
  for (SItemRec& item : list) {
    item.Box.Left += dx;
    item.Box.Right += dx;
  }
}

void ShiftV(ItemList& list, int dy) {
  for (SItemRec& item : list) {
    item.Box.Top += dy;
    item.Box.Bottom += dy;
  }
}

// Heads are left out, so a head whose box is not yet set cannot distort the result. The first
// drawn box replaces the starting value instead of being united with it.
TRect ListBounds(const ItemList& list) {
  if (list.empty()) return {};
  bool any = false;
  TRect box;
  for (const SItemRec& item : list) {
    if (!item.IsDrawn()) continue;
    box = any ? Unite(box, item.Box) : item.Box;
    any = true;
  }
  return any ? box : list.front().Box;
}

void MoveLeftTo(ItemList& list, int x) { ShiftH(list, x - ListBounds(list).Left); }

// Finds the height at which neighbours line up: 9 VUnit below the top of the widest fraction bar,
// or the middle of the boxes when there is no bar. It also rewrites the bar marks so that one main
// bar remains: for widths 20, 50 and 30, the first is main until the second demotes it, and the
// third stays ordinary. On equal widths the earlier bar wins. A single item returns early and
// keeps its mark.
int ListAxis(ItemList& list) {
  if (list.empty()) return 0;
  if (list.size() == 1) return (list[0].Box.Top + list[0].Box.Bottom) / 2;
  bool any = false;
  TRect box;
  SItemRec* mainBar = nullptr;
  ForEachOutsideExponents(list, [&](SItemRec& item) {
    if (item.Width <= 0) return;
    box = any ? Unite(box, item.Box) : item.Box;
    any = true;
    if (item.SpecialChar != item_kind::FractionBar &&
        item.SpecialChar != item_kind::MainFractionBar) {
      return;
    }
    if (!mainBar || item.Width > mainBar->Width) {
      if (mainBar) mainBar->SpecialChar = item_kind::FractionBar;
      mainBar = &item;
      item.SpecialChar = item_kind::MainFractionBar;
    } else {
      item.SpecialChar = item_kind::FractionBar;
    }
  });
  if (mainBar) return mainBar->Box.Top + 9 * VUnit;
  if (!any) box = list.front().Box;
  return (box.Top + box.Bottom) / 2;
}

// Only list moves, yet both lists may have their bar marks rewritten. Axes of 20 and 12 shift list
// down by 8.
void AlignAxis(ItemList& ref, ItemList& list) { ShiftV(list, ListAxis(ref) - ListAxis(list)); }

// Must run again after items are added, since the head's box and count are not kept up to date
// otherwise. A list without a head gets one from NewGroup, which calls back here; the new head is
// not drawn, so the recursion ends there.
void CloseGroup(ItemList& list) {
  if (list.empty()) return;
  if (list.front().IsDrawn()) {
    NewGroup(list);
    return;
  }
  bool any = false;
  TRect box = list.front().Box;
  for (const SItemRec& item : list) {
    if (!item.IsDrawn()) continue;
    box = any ? Unite(box, item.Box) : item.Box;
    any = true;
  }
  list.front().Box = box;
  list.front().GroupLength = static_cast<int>(list.size()) - 1;
}

void NewGroup(ItemList& list) {
  // Each item moves once: shifted within the list when it has room for the
  // head, else into a new list.
  if (list.capacity() > list.size()) {
    list.insert(list.begin(), MakeHead());
    CloseGroup(list);
    return;
  }
  ItemList grouped;
  grouped.reserve(list.size() + 1);
  grouped.push_back(MakeHead());
  AppendItems(grouped, std::move(list));
  list = std::move(grouped);
  CloseGroup(list);
}

ItemList Grouped(ItemList first, ItemList second, ItemList third) {
  ItemList grouped;
  grouped.reserve(first.size() + second.size() + third.size() + 1);
  grouped.push_back(MakeHead());
  AppendItems(grouped, std::move(first));
  AppendItems(grouped, std::move(second));
  AppendItems(grouped, std::move(third));
  CloseGroup(grouped);
  return grouped;
}

// Measures from x 0, not from the list's left edge: an item at 10 that is 30 wide gives 40.
int GetWidth(const ItemList& list) {
  int width = 0;
  for (const SItemRec& item : list) {
    if (item.IsDrawn()) width = std::max(width, item.Box.Left + item.Width);
  }
  return width;
}

int GetHeight(const ItemList& list) {
  if (list.empty()) return 0;
  bool any = false;
  TRect box = list.front().Box;
  // The const_cast only serves the shared walker; the callback reads the items and changes
  // nothing.
  ForEachOutsideExponents(const_cast<ItemList&>(list), [&](SItemRec& item) {
    if (!item.IsDrawn()) return;
    box = any ? Unite(box, item.Box) : item.Box;
    any = true;
  });
  return box.Bottom - box.Top;
}

// Content within 1 unit of the font height gets text parentheses; other heights get drawn shapes,
// or bars while doConvertBars is set. An empty list stays empty.
void Parenthesize(FormattedLayout& layout, ItemList& list) {
  if (list.empty()) return;
  const int h = GetHeight(list);
  const TRect bounds = ListBounds(list);
  ItemList open, close;
  if (std::abs(h - layout.FontHeight) < 2) {
    open.push_back(MakeItem(layout, "(", layout.FontSize));
    open[0].Width += HUnit;
    close.push_back(MakeItem(layout, ")", layout.FontSize));
    AlignAxis(list, open);
    AlignAxis(list, close);
  } else {
    const bool bars = layout.doConvertBars;
    for (ItemList* side : {&open, &close}) {
      SItemRec paren = MakeItem(layout, "", layout.FontSize);
      paren.SpecialChar = bars            ? item_kind::ConversionBar
                          : side == &open ? item_kind::OpenParen
                                          : item_kind::CloseParen;
      paren.Height = h;
      // A fifth of the height, but at least 7 units: at HUnit 1, height 50 gives 10 and height 30
      // gives 7.
      paren.Width = std::max(h / 5, 7 * HUnit);
      // The height leaves out exponents but the bottom edge comes from the full bounds, so the
      // shape grows upward from there.
      paren.Box.Bottom = bounds.Bottom;
      paren.Box.Top = bounds.Bottom - h;
      side->push_back(paren);
    }
  }
  // The opening one at the list's left, the list after it, the closing one
  // 1 unit after the list.
  MoveLeftTo(open, bounds.Left);
  // Width was changed after MakeItem made the box, so the right edge has to be set again.
  open[0].Box.Right = open[0].Box.Left + open[0].Width;
  ShiftH(list, open[0].Width);
  // bounds still holds the position before the shift, hence the added opening width: content at 0
  // to 40 with an opening width of 7 moves to 7 to 47, and the closing one starts at 48.
  MoveLeftTo(close, bounds.Right + open[0].Width + HUnit);
  close[0].Box.Right = close[0].Box.Left + close[0].Width;
  // Built in one list under its head: each item moves once.
  ItemList result;
  result.reserve(list.size() + 3);
  result.push_back(MakeHead());
  AppendItems(result, std::move(open));
  AppendItems(result, std::move(list));
  AppendItems(result, std::move(close));
  list = std::move(result);
  CloseGroup(list);
}

namespace {

bool IsText(const SItemRec& item, char c) { return item.S.size() == 1 && item.S[0] == c; }

bool Opens(const SItemRec& item) {
  return IsText(item, '(') || item.SpecialChar == item_kind::OpenParen ||
         item.SpecialChar == item_kind::OpenParenAlt;
}

bool Closes(const SItemRec& item) {
  return IsText(item, ')') || item.SpecialChar == item_kind::CloseParen ||
         item.SpecialChar == item_kind::CloseParenAlt;
}

}  // namespace

// A plus or minus asks for parentheses unless a group opened before it closes around it: "a+b"
// gives true, "(a+b)*c" false, and "(a+b)-c" true again because of the later minus.
bool NeedsParens(const ItemList& list) {
  int depth = 0;
  bool answer = false;
  bool seenPlusMinus = false;
  bool openedFirst = false;  // a group opened before any "+" or "-"
  for (const SItemRec& item : list) {
    if (Opens(item)) {
      ++depth;
      if (!seenPlusMinus) openedFirst = true;
    } else if (Closes(item)) {
      --depth;
      if (depth == 0 && openedFirst) {
        answer = false;
        openedFirst = false;
      }
    } else if (item.Operator == item_op::Plus || item.Operator == item_op::Minus) {
      seenPlusMinus = true;
      answer = true;
    }
  }
  return answer;
}

// Exponent marks share the Operator field but are not operators, so they are passed over. "(a+b)"
// gives false, "(a)*b" true.
bool HasTopLevelOperator(const ItemList& list) {
  int depth = 0;
  for (const SItemRec& item : list) {
    if (IsText(item, '(')) ++depth;
    if (IsText(item, ')')) --depth;
    if (depth == 0 && item.Operator != 0 && item.Operator != item_op::ExponentFirst &&
        item.Operator != item_op::ExponentLast) {
      return true;
    }
  }
  return false;
}

void ClearBreakMarks(ItemList& list) {
  for (SItemRec& item : list) {
    if (item.SpecialChar == item_kind::BreakOperator) item.SpecialChar = item_kind::Text;
  }
}

void ShrinkItems(ItemList& list) {
  for (SItemRec& item : list) {
    // The test keeps a head's -1 intact, so heads remain recognisable.
    if (item.Size > 5) item.Size -= 3;
    // Scaling is towards the origin, so positions shrink along with sizes: edges 16 and 48 become
    // 14 and 42, and the width 28.
    item.Box = {item.Box.Left * 7 / 8, item.Box.Top * 7 / 8, item.Box.Right * 7 / 8,
                item.Box.Bottom * 7 / 8};
    item.Width = item.Box.Right - item.Box.Left;
  }
}

}  // namespace zol
