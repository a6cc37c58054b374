/*
 * Turns an equation's compiled code into a list of positioned text items. doFormatEqn first
 * settles loop lines and labels, then lets EquationWalk run the postfix code: operands push item
 * lists on a stack, and operators pop them and join them through the Layout functions until one
 * list is left. FormatPassState carries If and Duplicate levels and waiting labels from one
 * equation to the next, so equations must be passed in the order they are shown. Failures are put
 * in ErrorState, and an empty result without an error means that the equation shows nothing.
 */
#include "windows/formatted/formatted_walk.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/charsets.h"
#include "core/code_elements.h"
#include "core/display_names.h"
#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/integral_term.h"
#include "core/message_ids.h"
#include "core/model.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/string_pool.h"
#include "core/text_helpers.h"
#include "info/constants.h"
#include "windows/formatted/formatted_calls.h"

namespace zol {

bool DisplayUnitsForConstants = true;
bool DisplayUnitsForVariables = false;

namespace {

void ResetFormattedOptions() {
  DisplayUnitsForConstants = true;
  DisplayUnitsForVariables = false;
  HUnit = 1;
  VUnit = 1;
  FirstFormatHndl.clear();
}
ZOL_RESET_HOOK(ResetFormattedOptions)

constexpr int HiddenLabel = 99999;
// Labels are told apart by range: 1 to 30000 are the user's, those above belong to If statements,
// and from 32000 on to Repeat loops. HiddenLabel lies in the Repeat range too, so it has to be
// tested first.
constexpr int RepeatLabels = 32000;
constexpr int IfLabels = 30000;
constexpr char MiddleDot = '\xB7';
constexpr char UnaryMinus = '\xC0';

bool OpensGroup(const SItemRec& item) {
  return (item.S.size() == 1 && item.S[0] == '(') || item.SpecialChar == item_kind::OpenParen ||
         item.SpecialChar == item_kind::OpenParenAlt;
}
bool ClosesGroup(const SItemRec& item) {
  return (item.S.size() == 1 && item.S[0] == ')') || item.SpecialChar == item_kind::CloseParen ||
         item.SpecialChar == item_kind::CloseParenAlt;
}

// Marks the first and last items of an exponent.
void MarkExponent(ItemList& exponent) {
  // An exponent of a single item is marked as both first and end. The ExponentLast operator is set
  // only when there is a separate last item.
  if (exponent.empty()) return;
  exponent.front().Operator = item_op::ExponentFirst;
  if (exponent.size() > 1) exponent.back().Operator = item_op::ExponentLast;
  exponent.back().EndsExponent = true;
}

}  // namespace

// Returns the units with each exponent enclosed between the characters 5 and 6. With
// ShowSubscripts, "[m2/s]" loses its brackets, becomes "m^2/s", and comes out as m, character 5,
// 2, character 6, /s.
std::string UnitDisplayText(const std::string& source) {
  std::string text = source;
  const size_t first = text.find_first_not_of(' ');
  const size_t last = text.find_last_not_of(' ');
  if (first != std::string::npos && text[first] == '[' && text[last] == ']') {
    text = text.substr(first + 1, last - first - 1);
  }
  if (FormatInfo.ShowSubscripts) {
    std::string raised;
    for (size_t i = 0; i < text.size(); ++i) {
      const char c = text[i];
      const bool afterLetter = i > 0 && IsLetter(text[i - 1]);
      const char next = i + 1 < text.size() ? text[i + 1] : '\0';
      // A digit after a letter is an exponent unless a letter follows it, so "m2" is raised and
      // "H2O" is left alone. In "s10" the 0 follows a digit, so a single mark is put in front of
      // the whole number.
      if (afterLetter && IsDigit(c) && !IsLetter(next)) raised += '^';
      if (afterLetter && c == '-' && (IsDigit(next) || next == DecimalChar)) raised += '^';
      raised += c;
    }
    text = raised;
  }
  text = TrimBlanks(text);
  static const std::string kEnds = "+-*/^ ";
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '^') {
      out += text[i] == UnaryMinus ? '-' : text[i];
      continue;
    }
    out += '\x05';
    size_t j = i + 1;
    std::string exponent;
    if (j < text.size() && text[j] == '(') {
      int depth = 0;
      size_t k = j;
      for (; k < text.size(); ++k) {
        if (text[k] == '(') ++depth;
        if (text[k] == ')' && --depth == 0) break;
      }
      exponent = text.substr(j, k - j + 1);
      const std::string inner = exponent.substr(1, exponent.size() >= 2 ? exponent.size() - 2 : 0);
      // Parentheses are dropped when nothing inside needs them: "m^(2)" shows 2 raised, while
      // "m^(1/2)" keeps its pair.
      if (inner.find_first_of("/+-") == std::string::npos) exponent = inner;
      j = k + 1;
    } else {
      // A sign right after "^" belongs to the exponent (s-1 reads s to the -1).
      if (j < text.size() && (text[j] == '-' || text[j] == '+' || text[j] == UnaryMinus)) {
        exponent += text[j] == UnaryMinus ? '-' : text[j];
        ++j;
      }
      int depth = 0;
      for (; j < text.size(); ++j) {
        const char c = text[j];
        if (c == '(') ++depth;
        if (c == ')') {
          // A closing parenthesis with no partner inside the exponent belongs to the text around
          // it, as in "(m^2)", and ends the exponent.
          if (depth == 0) break;
          --depth;
        }
        if (depth == 0 && kEnds.find(c) != std::string::npos) break;
        exponent += c == UnaryMinus ? '-' : c;
      }
    }
    out += exponent;
    out += '\x06';
    // j is the first character after the exponent, and the loop's own ++i brings i there.
    i = j - 1;
  }
  if (out.find('\x05') != std::string::npos && out.find('\x06') == std::string::npos) out += '\x06';
  return out;
}

namespace {

// The shortest text of 2 to 8 digits that reads back as the value, in the
// style of the equations.
std::string ShortestConstantText(Extended value) {
  std::string text;
  // Beyond a million in size the text is a five-digit power form with the zeros before the E
  // removed. It is not checked for reading back as the same value.
  if (value > 1000000 || value < -1000000) {
    text = FormatDecForm(DecForm{FloatDecimal, 5}, value);
    for (size_t e = text.find('E'); e != std::string::npos && e > 0 && text[e - 1] == '0';
         e = text.find('E')) {
      text.erase(e - 1, 1);
    }
  } else {
    bool exact = false;
    // Digits are added until the text reads back as exactly the value: 0.125 is lost at two digits
    // and kept at three. If eight digits are not enough, the text falls back to four.
    for (int digits = 2; digits <= 8 && !exact; ++digits) {
      AutoDigits = digits;
      text = ValueToText(DecForm{Auto, static_cast<SmallInt>(digits)}, value);
      Extended back = 0;
      exact = TextToNumber(text, back) && back == value;
    }
    if (!exact) {
      AutoDigits = 4;
      text = ValueToText(DecForm{Auto, 4}, value);
    }
    AutoDigits = 4;
  }
  const auto replace = [&text](const std::string& from, const std::string& to) {
    for (size_t p = text.find(from); p != std::string::npos; p = text.find(from, p + to.size()))
      text.replace(p, from.size(), to);
  };
  for (char& c : text) c = c == 'e' ? 'E' : c;
  // Shortens the exponent in steps whose order matters: "1.E+05" becomes "1.E5" and then "1E5",
  // and "1.5E+00" becomes "1.5E0" and then "1.5".
  replace("E-0", "E-");
  replace("E+0", "E");
  replace("E+", "E");
  replace(".E", "E");
  if (text.size() >= 2 && text.compare(text.size() - 2, 2, "E0") == 0) text.resize(text.size() - 2);
  if (!text.empty() && text.back() == 'E') text.pop_back();
  return text;
}

}  // namespace

SItemRec ConstantText(FormattedLayout& layout, Extended value) {
  // The comparison is exact, so the symbol appears for this one value. A constant with fewer or
  // more digits of pi is shown as a number.
  if (value == 3.14159265359L) {
    SItemRec pi = MakeItem(layout, "p", layout.FontSize, item_style::Symbol);
    pi.SpecialChar = item_kind::Pi;
    return pi;
  }
  std::string text;
  // Values that are not finite bypass the store, because a NaN is unequal even to itself and
  // cannot serve as a lookup key.
  if (!std::isfinite(value)) {
    text = ShortestConstantText(value);
  } else {
    // The separators are part of the key because the text depends on them. After a change of
    // setting the lookup misses and a new text is made, instead of the old one being reused.
    const FormattedLayout::ConstantKey key{value, DecimalChar, ThousandsChar,
                                           FormatInfo.DoThousandsSeparator};
    auto found = layout.ConstantTexts.find(key);
    if (found == layout.ConstantTexts.end())
      found = layout.ConstantTexts.emplace(key, ShortestConstantText(value)).first;
    text = found->second;
  }
  // The digits search leaves the automatic format at 4 digits.
  if (!(value > 1000000 || value < -1000000)) AutoDigits = 4;
  SItemRec item = MakeItem(layout, text, layout.FontSize);
  if (text.find('E') != std::string::npos) {
    // The number is to be shown as a power of ten, so the width of "E" is exchanged for that of
    // "x10 ", and the box grows upward by two units for the raised exponent.
    item.SpecialChar = item_kind::ExponentNumber;
    item.Width += layout.Metrics.StringWidth("x10 ") + HUnit - layout.Metrics.StringWidth("E");
    item.Box.Top -= 2 * VUnit;
    item.Box.Right = item.Box.Left + item.Width;
    item.Height += 2 * VUnit;
  }
  return item;
}

// Places the operator after the left operand and the right operand after the operator, each
// aligned to the axis of its neighbour, and returns the three as one group.
ItemList LayoutBinary(FormattedLayout& layout, ItemList left, ItemList right, int code,
                      bool inRoutine) {
  int w = GetWidth(left) + HUnit;
  SItemRec op;
  switch (code) {
    case item_op::Separator:
      op = MakeItem(layout, std::string(1, ArgSeparator) + " ", layout.FontSize);
      break;
    case item_op::Plus:
      op = MakeItem(layout, " + ", layout.FontSize);
      op.Width += HUnit;
      op.SpecialChar = item_kind::BreakOperator;
      break;
    case item_op::Minus:
      op = MakeItem(layout, std::string(" ") + EnDash + " ", layout.FontSize);
      op.Width += 3 * HUnit;
      op.SpecialChar = item_kind::BreakOperator;
      // For a minus just the right operand is checked: a - (b + c) changes its value without
      // parentheses, while (a + b) - c does not.
      if (NeedsParens(right)) Parenthesize(layout, right);
      break;
    case item_op::Equals:
      op = MakeItem(layout, inRoutine ? " := " : "  =  ", layout.FontSize);
      break;
    default:
      op = MakeItem(layout, std::string(" ") + MiddleDot + " ", layout.FontSize);
      op.Width += HUnit;
      op.SpecialChar = item_kind::BreakOperator;
      if (NeedsParens(left)) {
        Parenthesize(layout, left);
        // The parentheses have widened the left operand, so the place of the operator has to be
        // measured again.
        w = GetWidth(left) + HUnit;
      }
      if (NeedsParens(right)) Parenthesize(layout, right);
      break;
  }
  op.Operator = code;
  // Width was changed after MakeItem set the box, so the right edge is brought into line with it
  // before anything is placed by it.
  op.Box.Right = op.Box.Left + op.Width;
  ItemList opList{op};
  MoveLeftTo(opList, w + HUnit);
  AlignAxis(left, opList);
  MoveLeftTo(right, w + opList[0].Width + HUnit);
  AlignAxis(opList, right);
  return Grouped(std::move(left), std::move(opList), std::move(right));
}

ItemList LayoutFraction(FormattedLayout& layout, ItemList numerator, ItemList denominator) {
  const auto oneDigit = [](const ItemList& list) {
    return list.size() == 1 && list[0].S.size() == 1 && IsDigit(list[0].S[0]);
  };
  // Two single digits, such as 1/2, stay on one line with a slash, and so does any quotient of an
  // equation-based integral.
  if (layout.EqnBasedIntegral || (oneDigit(numerator) && oneDigit(denominator))) {
    ItemList slash{MakeItem(layout, " / ", layout.FontSize)};
    slash[0].Operator = item_op::InlineDivide;
    slash[0].Width += 2 * HUnit;
    MoveLeftTo(slash, ListBounds(numerator).Right + HUnit);
    slash[0].Box.Right = slash[0].Box.Left + slash[0].Width;
    AlignAxis(numerator, slash);
    MoveLeftTo(denominator, slash[0].Box.Right);
    AlignAxis(numerator, denominator);
    numerator.reserve(numerator.size() + denominator.size() + 2);
    AppendItems(numerator, std::move(slash));
    AppendItems(numerator, std::move(denominator));
    CloseGroup(numerator);
    return numerator;
  }
  const int w = std::max(GetWidth(numerator) - ListBounds(numerator).Left,
                         GetWidth(denominator) - ListBounds(denominator).Left);
  // DrawBrokenEquation cuts a printed equation at items marked as break operators. With the marks
  // left in, a page break could split the fraction between its numerator and denominator.
  ClearBreakMarks(numerator);
  ClearBreakMarks(denominator);
  const TRect top = ListBounds(numerator);
  SItemRec bar = MakeItem(layout, "", layout.FontSize);
  bar.SpecialChar = item_kind::FractionBar;
  bar.Operator = item_op::FractionBar;
  // The bar is four units wider than the wider part, and both parts are centred on it. With units
  // of 1 and a widest part of 40 the bar is 44, and a numerator 20 wide starts 12 in.
  bar.Width = 4 * VUnit + w;
  bar.Height = HUnit;
  bar.Box = {top.Left, top.Bottom - layout.FontHeight, top.Left + bar.Width,
             top.Bottom - layout.FontHeight + VUnit};
  int lowest = top.Bottom;
  for (const SItemRec& item : numerator)
    if (item.IsDrawn()) lowest = std::max(lowest, item.Box.Bottom);
  // With units of 1, font height 16 and a bar box from 100 to 101, the numerator's lowest drawn
  // item ends at 107 and the denominator starts at 100 + 16 - 5 = 111.
  ShiftV(numerator, bar.Box.Bottom + 6 * HUnit - lowest);
  MoveLeftTo(numerator,
             bar.Box.Left + (bar.Width - (GetWidth(numerator) - ListBounds(numerator).Left)) / 2);
  ShiftV(denominator, bar.Box.Top + layout.FontHeight - ListBounds(denominator).Top - 5 * VUnit);
  MoveLeftTo(
      denominator,
      bar.Box.Left + (bar.Width - (GetWidth(denominator) - ListBounds(denominator).Left)) / 2);
  ItemList result;
  result.reserve(numerator.size() + denominator.size() + 2);
  result.push_back(MakeHead());
  result[0].SpecialChar = item_kind::FractionHead;
  AppendItems(result, std::move(numerator));
  result.push_back(bar);
  AppendItems(result, std::move(denominator));
  CloseGroup(result);
  return result;
}

// Parentheses are added when a plus or minus stands outside the operand's own parentheses: the
// negative of a + b needs them, that of sin(a + b) does not. The dash then takes the operand's
// left edge, and the operand moves right by the dash's width.
ItemList LayoutNegate(FormattedLayout& layout, ItemList operand) {
  int depth = 0;
  bool parens = false;
  for (const SItemRec& item : operand) {
    if (item.SpecialChar == item_kind::OpenParen || item.SpecialChar == item_kind::OpenParenAlt)
      ++depth;
    if (item.SpecialChar == item_kind::CloseParen || item.SpecialChar == item_kind::CloseParenAlt)
      --depth;
    if (depth == 0 && (item.Operator == item_op::Plus || item.Operator == item_op::Minus))
      parens = true;
  }
  if (parens) Parenthesize(layout, operand);
  ItemList dash{MakeItem(layout, std::string(1, EnDash), layout.FontSize)};
  dash[0].Width += 2 * HUnit;
  AlignAxis(operand, dash);
  const int left = ListBounds(operand).Left;
  MoveLeftTo(dash, left);
  dash[0].Box.Right = left + dash[0].Width;
  ShiftH(operand, dash[0].Width);
  return Grouped(std::move(dash), std::move(operand));
}

ItemList LayoutPower(FormattedLayout& layout, ItemList base, ItemList exponent) {
  // Printing must not cut a line inside an exponent, so its operators lose their break marks.
  ClearBreakMarks(exponent);
  ShrinkItems(exponent);
  // A parenthesised exponent starts 1 pixel early.
  const bool parenthesised = HasTopLevelOperator(exponent);
  if (parenthesised) Parenthesize(layout, exponent);
  MarkExponent(exponent);
  const auto raiseTo = [&exponent](int axis) { ShiftV(exponent, axis - ListAxis(exponent)); };
  // A function call alone: the exponent goes right after its name (sin²(x)).
  size_t name = 0;
  while (name < base.size() && !base[name].IsDrawn()) ++name;
  bool callAlone = name < base.size() && base[name].UnaryFunction;
  if (callAlone) {
    int depth = 0;
    bool closed = false;
    for (size_t i = name + 1; i < base.size(); ++i) {
      if (OpensGroup(base[i])) ++depth;
      if (ClosesGroup(base[i]) && --depth == 0) closed = true;
      // An operator after the call's closing parenthesis shows that the base is more than the
      // call. For sin(x) * y the exponent then goes behind the whole base, not behind the name.
      if (closed && depth == 0 && base[i].Operator != 0 && !ClosesGroup(base[i])) callAlone = false;
    }
  }
  if (callAlone) {
    const TRect nameBox = base[name].Box;
    MoveLeftTo(exponent, nameBox.Left + base[name].Width - (parenthesised ? 1 : 0));
    raiseTo(nameBox.Top + 3 * VUnit);
    const int width = GetWidth(exponent) - ListBounds(exponent).Left;
    // Everything behind the name moves right to make room for the exponent. This must happen
    // before the insertion, while the indexes still refer to the base's own items.
    for (size_t i = name + 1; i < base.size(); ++i) {
      base[i].Box.Left += width;
      base[i].Box.Right += width;
    }
    base.insert(base.begin() + static_cast<long>(name) + 1, exponent.begin(), exponent.end());
    // The call's own heads now span the exponent too.
    const TRect all = ListBounds(base);
    for (size_t i = 0; i < name; ++i) {
      base[i].Box = all;
      base[i].GroupLength += static_cast<int>(exponent.size());
    }
  } else {
    if (HasTopLevelOperator(base)) Parenthesize(layout, base);
    const TRect box = ListBounds(base);
    MoveLeftTo(exponent, GetWidth(base) - (parenthesised ? 1 : 0));
    raiseTo(box.Top + 3 * VUnit);
    const int baseAxis = ListAxis(base);
    const int expBottom = ListBounds(exponent).Bottom;
    // An exponent that hangs more than three units below the base's axis is lifted until its
    // bottom meets the axis. With the axis at 50, a bottom of 60 moves up by 10, while one of 52
    // stays.
    if (baseAxis < expBottom - 3 * VUnit) ShiftV(exponent, baseAxis - expBottom);
    return Grouped(std::move(base), std::move(exponent));
  }
  NewGroup(base);
  return base;
}

// ---------------------------------------------------------------------------
// The walk

EquationWalk::EquationWalk(FormattedLayout& layout, FormatPassState& pass, EquationRec& shown,
                           EquationRec& code, std::int32_t openFunction)
    : L(layout), pass_(pass), shown_(shown), eqn_(code), openFunction_(openFunction) {
  // A negative count becomes 0 and a count beyond the array is cut to its size, so positions below
  // length_ are valid indexes into PolArray.
  length_ = std::min<size_t>(static_cast<size_t>(std::max(eqn_.NPols, 0)), eqn_.PolArray.size());
  propCursor_ = eqn_.FirstPropFunc.get();
  callCursor_ = eqn_.FirstFuncRefHndl.get();
  nargCursor_ = eqn_.FirstNArgFuncRefHndl.get();
  sumCursor_ = eqn_.FirstSumProdInfo.get();
  integralCursor_ = eqn_.FirstIntegral;
  stack_.reserve(16);
}

// Tests that the stack holds enough operands, since Pop does not check. An error set earlier is
// kept, so the first cause is the one reported.
bool EquationWalk::Need(size_t count, int error) {
  if (stack_.size() >= count) return true;
  if (ErrorState == 0) ErrorState = error;
  return false;
}

WalkEntry EquationWalk::Pop() {
  WalkEntry entry = std::move(stack_.back());
  stack_.pop_back();
  return entry;
}

void EquationWalk::Push(ItemList items) {
  WalkEntry entry;
  entry.Items = std::move(items);
  stack_.push_back(std::move(entry));
}

std::string EquationWalk::EntryText(const WalkEntry& entry) {
  std::string text;
  for (const SItemRec& item : entry.Items)
    if (item.IsDrawn()) text += item.S;
  return text;
}

// Reads an entry as an integer, from its constant value if it has one and otherwise from its shown
// text. If both fail, nothing_ is set, and the statement shows nothing without raising an error.
bool EquationWalk::SubCode(const WalkEntry& entry, std::int32_t& value) {
  // A constant outside the integers' range is no sub-code (and no cast).
  if (entry.IsConstant && entry.Value >= std::numeric_limits<std::int32_t>::min() &&
      entry.Value <= std::numeric_limits<std::int32_t>::max() &&
      entry.Value == static_cast<Extended>(static_cast<std::int32_t>(entry.Value))) {
    value = static_cast<std::int32_t>(entry.Value);
    return true;
  }
  if (TextToLongInt(EntryText(entry), value)) return true;
  nothing_ = true;
  return false;
}

std::string EquationWalk::VariableName(std::int32_t n) {
  BlockRec* block = CurrentBlock ? CurrentBlock : MainBlock;
  if (!block || n < 1 || n >= static_cast<std::int32_t>(block->Variable.size()) ||
      !block->Variable[n]) {
    if (ErrorState == 0) ErrorState = ErrSyntaxOrUnknownFunction;
    return {};
  }
  return block->Variable[n]->Name;
}

// A negative number refers to a variable of the main program, so -7 reads its variable 7. Other
// numbers are matched against the parameters of the open routine. When nothing matches, the error
// is set and the name is empty, so callers test ErrorState.
std::string EquationWalk::RoutineValueName(std::int32_t n) {
  if (n < 0) {
    if (!MainBlock || -n >= static_cast<std::int32_t>(MainBlock->Variable.size()) ||
        !MainBlock->Variable[-n]) {
      if (ErrorState == 0) ErrorState = ErrSyntaxOrUnknownFunction;
      return {};
    }
    return MainBlock->Variable[-n]->Name;
  }
  if (openFunction_ > 0 && openFunction_ < static_cast<std::int32_t>(UserFunctions.size()) &&
      UserFunctions[openFunction_]) {
    for (const ParRec* par = UserFunctions[openFunction_]->FirstParHndl.get(); par; par = par->next)
      if (par->ParVarNo == n) return par->Name;
  }
  if (ErrorState == 0) ErrorState = ErrSyntaxOrUnknownFunction;
  return {};
}

void EquationWalk::WithUnits(ItemList& name, const std::string& units, bool leadingBlank) {
  std::string shown = UnitDisplayText(units);
  while (!shown.empty() && shown.back() == ' ') shown.pop_back();
  if (shown.empty()) return;
  SItemRec item =
      Item(std::string("\x18") + (leadingBlank ? " [" : "[") + shown + "]\x19", L.FontSize);
  item.SpecialChar = item_kind::Units;
  name = LayoutJoin(L, "", std::move(name), ItemList{item}, false);
}

ItemList EquationWalk::VariableLeaf(const std::string& rawName, const std::string& rawUnits) {
  std::string name = rawName;
  BlockRec* block = CurrentBlock ? CurrentBlock : MainBlock;
  // In a complex block the last two characters of a longer name are dropped, so a name of five
  // characters shows three. Equations with RealonLeft or ImagonLeft keep the full name.
  if (block && block->doComplex && !shown_.RealonLeft && !shown_.ImagonLeft && name.size() > 2)
    name.resize(name.size() - 2);
  // An array element is shown as a subscript: "x[1]" becomes "x_1".
  if (FormatInfo.ShowSubscripts && name.find('[') != std::string::npos && name.back() == ']') {
    name[name.find('[')] = '_';
    name.pop_back();
  }
  const bool greek = GreekDisplayName(name, MaxFormattedItemText);
  // "DELTAT_bar": the text after the Greek letter takes its accents.
  if (const size_t baseline = name.find("_@"); greek && baseline != std::string::npos) {
    std::string rest = name.substr(baseline + 2);
    if (!rest.empty() && !GreekDisplayName(rest, MaxFormattedItemText))
      name.replace(baseline + 2, std::string::npos, rest);
  }
  bool greek1 = false, greek2 = false;
  const size_t bar = name.find('_');
  // The name is split at its first two underscores so that each subscript can become a Greek
  // letter by itself: "T_alpha_1" has the subscripts "alpha" and "1". A "_@" marks an accent and
  // is left alone.
  if (FormatInfo.ShowSubscripts && bar != std::string::npos && bar + 1 < name.size() &&
      name[bar + 1] != '@') {
    std::string rest = name.substr(bar + 1);
    const size_t second = rest.find('_');
    std::string sub1 = rest.substr(0, second);
    std::string sub2 = second == std::string::npos ? "" : rest.substr(second + 1);
    greek1 = GreekDisplayName(sub1, MaxFormattedItemText);
    if (!sub2.empty()) greek2 = GreekDisplayName(sub2, MaxFormattedItemText);
    name = name.substr(0, bar + 1) + sub1 + (second == std::string::npos ? "" : "_" + sub2);
  }
  SItemRec item = Item(name, L.FontSize, greek ? item_style::Symbol : item_style::Normal);
  item.IsGreek1 = greek1;
  item.IsGreek2 = greek2;
  item.OperatorisSubscript = rawName.find_first_of("-+*/") != std::string::npos;
  ItemList list;
  list.push_back(std::move(item));
  if (DisplayUnitsForVariables && !rawUnits.empty()) {
    std::string units = rawUnits;
    // Units ending in "$" name a string variable, found without regard to case. Its value is the
    // pool id of the text, and a value below 0.5 means that no text is set. Without a match no
    // units are shown.
    if (units.back() == '$') {
      units.clear();
      if (block) {
        for (size_t v = 1; v < block->Variable.size(); ++v) {
          const VariableRec* var = block->Variable[v];
          if (var && UpperCase(var->Name) == UpperCase(rawUnits)) {
            if (var->Value >= 0.5L) units = GetPoolString(static_cast<std::int32_t>(var->Value));
            break;
          }
        }
      }
    }
    if (!units.empty()) WithUnits(list, units, false);
  }
  return list;
}

ItemList EquationWalk::ConstantLeaf(Extended value, std::int32_t unitsId) {
  ItemList list{ConstantText(L, value)};
  if (DisplayUnitsForConstants && unitsId > 0) {
    std::string units = GetPoolString(unitsId);
    // The search ignores case. The replacement does not contain the searched text, so the loop
    // ends once the last occurrence is gone.
    for (size_t p = UpperCase(units).find("OHM"); p != std::string::npos;
         p = UpperCase(units).find("OHM")) {
      units.replace(p, 3, "\x10W\x11");
    }
    if (!TrimBlanks(units).empty()) WithUnits(list, units, true);
  }
  return list;
}

ItemList EquationWalk::NamedConstantLeaf(std::int32_t index) {
  if (index < 0 || index >= static_cast<std::int32_t>(ConstantsList.size())) {
    if (ErrorState == 0) ErrorState = ErrSyntaxOrUnknownFunction;
    return {};
  }
  const ConstantRec& constant = ConstantsList[static_cast<size_t>(index)];
  if (IsStringConstant(constant)) {
    std::string units;
    // The value of a string constant is the pool id of its text, which is shown in quotes instead
    // of the constant's name.
    const Extended id = ConstantValueInUnits(constant, units);
    return One("'" + GetPoolString(static_cast<std::int32_t>(id)) + "'", L.FontSize);
  }
  ItemList list = One(constant.Name, L.FontSize);
  std::string units;
  ConstantValueInUnits(constant, units);
  if (DisplayUnitsForConstants && !units.empty()) WithUnits(list, units, true);
  return list;
}

void EquationWalk::Operand(std::int32_t element) {
  // Reads the number that follows an element and moves past it, so that Run does not take it for
  // an element. At the end of the code it gives 0.
  const auto index = [this]() -> std::int32_t {
    return pos_ < length_ ? eqn_.PolArray[pos_++] : 0;
  };
  switch (element) {
    case -1: {
      if (conPos_ >= static_cast<std::int32_t>(eqn_.ConArray.size())) {
        ErrorState = ErrSyntaxOrUnknownFunction;
        return;
      }
      const Extended value = eqn_.ConArray[static_cast<size_t>(conPos_)];
      const std::int32_t unitsId = conPos_ < static_cast<std::int32_t>(eqn_.ConUnitsArray.size())
                                       ? eqn_.ConUnitsArray[static_cast<size_t>(conPos_)]
                                       : 0;
      // The code holds no index for constants: they are used up in the order they occur. Each -1
      // has to advance this position once, or later constants get the wrong values and units.
      ++conPos_;
      Push(ConstantLeaf(value, unitsId));
      stack_.back().IsConstant = true;
      stack_.back().Value = value;
      return;
    }
    case -2:
    case -12: {
      const std::int32_t n = index();
      // This return comes after index(), because the variable number must be consumed even when
      // the element shows nothing.
      if (element == -12 && !shown_.ImagonLeft) return;
      BlockRec* block = CurrentBlock ? CurrentBlock : MainBlock;
      const std::string name = VariableName(n);
      if (ErrorState != 0) return;
      const VariableRec& var = *block->Variable[n];
      Push(VariableLeaf(name, var.Units));
      stack_.back().Text = name;
      return;
    }
    case -3: {
      const std::int32_t n = index();
      const std::string name = RoutineValueName(n);
      if (ErrorState != 0) return;
      std::string units;
      // RoutineValueName has succeeded at this point, so the routine, or the main program's
      // variable for a negative number, is known to exist.
      if (n >= 0) {
        for (const ParRec* par = UserFunctions[openFunction_]->FirstParHndl.get(); par;
             par = par->next)
          if (par->ParVarNo == n) units = par->Units;
      } else {
        units = MainBlock->Variable[-n]->Units;
      }
      Push(VariableLeaf(name, units));
      stack_.back().Text = name;
      return;
    }
    case -4: {
      const std::int32_t label = index();
      if (label <= IfLabels) {
        ItemList go = One("GoTo", L.FontSize);
        ItemList number = One(std::to_string(label), L.FontSize, item_style::Underlined);
        MoveLeftTo(number, go[0].Box.Right + 6 * HUnit);
        AppendItems(go, std::move(number));
        CloseGroup(go);
        Push(std::move(go));
      } else if (label <= RepeatLabels) {
        // A jump to an If label means that an Else part follows. The label is remembered for
        // doFormatEqn, and the jump itself shows nothing.
        pass_.PendingElseLabel = label;
        nothing_ = true;
      } else {
        pass_.PendingRepeatLabel = label;
        nothing_ = true;
      }
      return;
    }
    case -5: {
      if (strPos_ >= static_cast<std::int32_t>(eqn_.StrArray.size())) {
        ErrorState = ErrSyntaxOrUnknownFunction;
        return;
      }
      const std::int32_t id = eqn_.StrArray[static_cast<size_t>(strPos_++)];
      std::string text = GetPoolString(id);
      for (size_t p = UpperCase(text).find("_DOT"); p != std::string::npos;
           p = UpperCase(text).find("_DOT"))
        text.replace(p, 4, "\\.");
      Push(One("'" + text + "'", L.FontSize));
      stack_.back().IsString = true;
      // The entry keeps the pool id as its value, next to the text, so that later steps can use
      // the string without reading the items.
      stack_.back().Value = id;
      stack_.back().Text = text;
      return;
    }
    case -6: Push(One("TableRun#", L.FontSize)); return;
    case -8: Push(One("TableName$", L.FontSize)); return;
    case -9: Push(One("Loop#", L.FontSize)); return;
    case -31: Push(One("PixelsperInch#", L.FontSize)); return;
    case -7: Push(NamedConstantLeaf(index())); return;
    case -10: Push(One(FormatInfo.Usingj ? "j" : "i", L.FontSize)); return;
    case -13:
    case -14: {
      if (stack_.empty()) return;
      SItemRec* top = nullptr;
      for (SItemRec& item : stack_.back().Items)
        if (item.IsDrawn()) top = &item;
      if (!top) return;
      const std::string mark = element == -13 ? "\xB0" : "rad";
      top->S = (top->S + mark).substr(0, MaxFormattedItemText);
      // The mark is measured in the font of the item it is added to, so that font has to be
      // selected first.
      L.TextSizeStyle(top->Size, top->Style);
      top->Width += L.Metrics.StringWidth(mark);
      top->Box.Right = top->Box.Left + top->Width;
      return;
    }
    case -22: CallLayouts(*this).ModuleCall(); return;
    default: return;  // markers that show nothing
  }
}

// For a / b / c the stack holds a and b when the first division is met. The walk looks ahead,
// pushes c, replaces b and c by their product and skips the second division, which gives a over b
// times c. A variable takes two elements, code and number, and a constant one, hence the different
// distances to the next 9.
void EquationWalk::Division() {
  // a/b/c: further divisors by a variable or constant join the first one.
  while (pos_ < length_) {
    const std::int32_t e = eqn_.PolArray[pos_];
    const bool named = (e == -2 || e == -3) && pos_ + 2 < length_ && eqn_.PolArray[pos_ + 2] == 9;
    const bool constant = e == -1 && pos_ + 1 < length_ && eqn_.PolArray[pos_ + 1] == 9;
    if (!named && !constant) break;
    ++pos_;
    Operand(e);
    if (ErrorState != 0 || stack_.size() < 3) return;
    ++pos_;  // the second division
    ItemList factor = Pop().Items;
    ItemList divisor = Pop().Items;
    Push(LayoutBinary(L, std::move(divisor), std::move(factor), item_op::Times));
  }
  ItemList denominator = Pop().Items;
  ItemList numerator = Pop().Items;
  Push(LayoutFraction(L, std::move(numerator), std::move(denominator)));
}

void EquationWalk::IfLine() {
  // The caller has checked that there are two entries, so both this removal and the Pop below are
  // covered.
  stack_.pop_back();  // the "0" of "condition = 0"
  ItemList condition = Pop().Items;
  // The jump belongs to the test itself or to the equation right after it. A target above the If
  // labels leads back to a Repeat, so the line reads Until.
  const EquationRec* jump = shown_.GoToHndl;
  if (!jump && shown_.NextEqn) jump = shown_.NextEqn->GoToHndl;
  const bool until = jump && jump->EqnLabel > RepeatLabels;
  // The compiler turns IF into IFNOT (the test jumps past the Then part) and
  // an IFNOT into IF, whose test keeps the relation as written.
  const bool ifNot = !until && shown_.TestHndl && !shown_.TestHndl->Negated;
  ItemList line = One(until ? "Until " : ifNot ? "IfNot  " : "If  ", L.FontSize);
  AlignAxis(line, condition);
  MoveLeftTo(condition, line[0].Box.Left + line[0].Width);
  const int right = GetWidth(condition);
  AppendItems(line, std::move(condition));
  if (until) {
    pass_.IfLevel = std::max(pass_.IfLevel - 1, 0);
  } else {
    ItemList then = One("  Then", L.FontSize);
    AlignAxis(line, then);
    MoveLeftTo(then, right);
    AppendItems(line, std::move(then));
    pass_.IfLevel += 1;
  }
  NewGroup(line);
  // The level was raised above for the lines of the Then part, before doFormatEqn works out the
  // indent. This mark makes it take one step off again for the If line. Until has already lowered
  // the level and needs no correction.
  line[0].IsIForELSE = !until;
  Push(std::move(line));
}

void EquationWalk::Operator(std::int32_t element) {
  switch (element) {
    case 4: return;  // the separator between arguments: the calls join them
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case 11: {
      if (!Need(2, ErrSyntax)) return;
      if (element == 9) return Division();
      // An equals sign in an equation with a test is the "condition = 0" form of an If or Until
      // and not an equation to be shown.
      if (element == 7 && shown_.TestHndl) return IfLine();
      // The operands were pushed from left to right, so the right one comes off the stack first.
      ItemList right = Pop().Items;
      ItemList left = Pop().Items;
      if (element == 11) return Push(LayoutPower(L, std::move(left), std::move(right)));
      // Code without its source text is damaged.
      if (eqn_.PEqn.empty()) {
        ErrorState = ErrSyntax;
        return;
      }
      if (element == 7 && UpperCase(eqn_.PEqn).rfind("PRINT@=", 0) == 0) {
        // Only the right side of a PRINT statement shows.
        ItemList op = One("", L.FontSize);
        op[0].Width = 0;
        op[0].Operator = item_op::Equals;
        MoveLeftTo(right, 0);
        AppendItems(op, std::move(right));
        CloseGroup(op);
        return Push(std::move(op));
      }
      return Push(LayoutBinary(L, std::move(left), std::move(right), element, openFunction_ > 0));
    }
    case 10: {
      if (!Need(1, ErrSyntax)) return;
      // A negated number stays a number: a Lookup table's reference is one.
      const WalkEntry operand = Pop();
      Push(LayoutNegate(L, operand.Items));
      stack_.back().IsConstant = operand.IsConstant;
      stack_.back().Value = -operand.Value;
      return;
    }
    default: CallLayouts(*this).Call(element); return;
  }
}

// Elements of 0 or less are operands and positive ones are operators. The walk stops at the end of
// the code, at an error, when the statement turns out to show nothing, or when a call has ended
// it. A false result with ErrorState 0 means nothing to show.
bool EquationWalk::Run() {
  statementBase_ = stack_.size();
  // A Module call's set-up code runs up to -21: its constants and strings
  // are passed.
  if (shown_.CallBlockNo < 0) {
    for (size_t i = 0; i < length_; ++i) {
      const std::int32_t e = eqn_.PolArray[i];
      if (e == -21) {
        pos_ = i + 1;
        break;
      }
      if (e == -1) ++conPos_;
      if (e == -5) ++strPos_;
      // The number after such an element is data. Without skipping it, a variable number could be
      // mistaken for the -21 marker or counted as a constant.
      if (TakesIndex(e)) ++i;
    }
  }
  while (pos_ < length_ && ErrorState == 0 && !nothing_ && !ended_) {
    const std::int32_t element = eqn_.PolArray[pos_++];
    if (element <= 0) {
      Operand(element);
    } else {
      Operator(element);
    }
  }
  return ErrorState == 0 && !nothing_;
}

namespace {

WalkEntry MakeEntry(ItemList items) {
  WalkEntry entry;
  entry.Items = std::move(items);
  return entry;
}

SItemRec ControlItem(FormattedLayout& layout, const std::string& text, int indent) {
  SItemRec item = MakeItem(layout, text, layout.FontSize);
  item.IsIForELSE = true;
  item.IFIndent = indent;
  return item;
}

// Appends the index ranges behind the equation, for example "for  i = 1  to  3", with the argument
// separator between two indices. Indices without didInsert are left out. The texts stay separate
// items, and the mark on "for " lets a wide printed line be cut there.
void AddLoopRange(FormattedLayout& layout, ItemList& result, const LoopEqnRec& loop) {
  ItemList range{MakeItem(layout, "        ", layout.FontSize)};
  MoveLeftTo(range, GetWidth(result));
  AlignAxis(result, range);
  bool first = true;
  for (const LoopIndexRec* index = loop.LoopIndexInfo.get(); index; index = index->next) {
    if (!index->didInsert) continue;
    std::vector<std::string> texts;
    if (!first) texts.push_back(std::string(1, ArgSeparator));
    for (const std::string& text : {std::string("for "), " " + index->LoopVar, std::string(" = "),
                                    index->LowLoopS + "  to  ", index->HighLoopS})
      texts.push_back(text);
    first = false;
    for (const std::string& text : texts) {
      SItemRec item = MakeItem(layout, text, layout.FontSize);
      if (text == "for ") item.SpecialChar = item_kind::BreakOperator;
      item.IsinDuplicate = true;
      ItemList one{item};
      MoveLeftTo(one, GetWidth(range));
      AlignAxis(result, one);
      AppendItems(range, std::move(one));
    }
  }
  AppendItems(result, std::move(range));
  CloseGroup(result);
}

}  // namespace

// Gives the lines in display order: the loop's header lines, the equation, then its end lines. The
// pointers still belong to the loop record, so the result must not outlive it.
std::vector<EquationRec*> ShownLines(EquationRec& eqn) {
  std::vector<EquationRec*> lines;
  const LoopEqnRec* loop = eqn.IsLoopEqn ? eqn.LoopEqnInfo.get() : nullptr;
  if (loop)
    for (const OwnedEquation& header : loop->HeaderLines) lines.push_back(header.get());
  lines.push_back(&eqn);
  if (loop)
    for (const OwnedEquation& end : loop->EndLines) lines.push_back(end.get());
  return lines;
}

// The steps run in a fixed order, since each can settle the equation and return early: Duplicate
// lines, then labels, then the statement itself. Besides the result it updates pass, so laying out
// the same equation twice shifts the levels of what follows.
ItemList doFormatEqn(FormattedLayout& layout, FormatPassState& pass, EquationRec& eqn, int vpos,
                     std::int32_t openFunction) {
  layout.VPos = vpos;
  const int fontSize = layout.FontSize;
  // Worked out at the moment of the call, so its place relative to a level change matters:
  // Duplicate and Repeat ask before raising the level, End and EndIf after lowering it. With one
  // If and one Duplicate open and IndentIf 20 it gives 40.
  const auto level = [&pass, &layout]() {
    return (pass.IfLevel + pass.DuplicateLevel) * layout.IndentIf;
  };
  // 1. The lines of a Duplicate loop.
  pass.GlobalDuplicateInd = eqn.DuplicateInd;
  ItemList control;
  if (eqn.DuplicateInd == -1) {
    eqn.LineNo = -1;
    pass.DidInvalidate = true;
    return {};  // the loop's own test and jumps are no lines of the text
  }
  if (eqn.DuplicateInd == 1) {
    std::string text = "Duplicate ";
    if (eqn.LoopEqnInfo && eqn.LoopEqnInfo->LoopIndexInfo) {
      const LoopIndexRec& index = *eqn.LoopEqnInfo->LoopIndexInfo;
      text += index.LoopVar + "=" + index.LowLoopS + ArgSeparator + index.HighLoopS;
    }
    control.push_back(ControlItem(layout, text, level()));
    pass.DuplicateLevel += 1;
    eqn.LineNo = -1;
    pass.DidInvalidate = true;
    return control;
  }
  if (eqn.DuplicateInd == 2) {
    // The numbers are negative so that these lines are not taken to share a source line. Taken
    // before the level drops, they give nested loops -2 and then -1.
    eqn.LineNo = -pass.DuplicateLevel;
    pass.DuplicateLevel = std::max(pass.DuplicateLevel - 1, 0);
    pass.DidInvalidate = true;
    control.push_back(ControlItem(layout, "End", level()));
    return control;
  }
  // 2. A duplicated equation shows its loop's template with the range.
  EquationRec* code = &eqn;
  if (eqn.IsLoopEqn) {
    if (!eqn.LoopEqnInfo || !eqn.LoopEqnInfo->LoopEqnHndl) return {};
    // From here on code supplies the elements to be walked, while eqn still supplies the label,
    // the jump and the test.
    code = eqn.LoopEqnInfo->LoopEqnHndl.get();
  }
  if (eqn.EHide) return {};
  // 4. Errors found from here on are reported at this equation.
  if (CurrentBlock) CurrentBlock->LastEqnHndl = &eqn;
  // Whether integrals are written over an equation.
  layout.EqnBasedIntegral =
      code->FirstIntegral && !code->FirstIntegral->TableForm && IsEquationBasedIntegral(code->PEqn);
  // 5. Labels.
  const std::int32_t label = eqn.EqnLabel;
  if (label == HiddenLabel) return {};
  if (label >= RepeatLabels) {
    control.push_back(ControlItem(layout, "Repeat", level()));
    pass.IfLevel += 1;
    return control;
  }
  if (label > IfLabels) {
    // Take a Then part that ends in a jump to 30002, followed by label 30001. The jump left 30002
    // waiting, so the odd 30001 shows Else. When 30002 is reached the wait is cleared, and the
    // even number shows EndIf.
    if (label == pass.PendingElseLabel) pass.PendingElseLabel = 0;
    if (label % 2 == 0 && pass.IfLevel > 0) {
      pass.IfLevel -= 1;
      control.push_back(ControlItem(layout, "EndIf", level()));
      return control;
    }
    if (pass.PendingElseLabel > 0) {
      // The level is still that of the Then part, so half a step is taken off: with IndentIf 20
      // and one open If, Else stands at 10.
      control.push_back(ControlItem(layout, "Else", level() - layout.IndentIf / 2));
      return control;
    }
    pass.IfLevel = std::max(pass.IfLevel - 1, 0);
  }
  // A user label is compiled as an equation of its own: it stands in front
  // of the statement that follows it.
  std::int32_t userLabel = label >= 1 && label <= IfLabels ? label : 0;
  if (userLabel > 0 && code->NPols == 0 && eqn.NextEqn && eqn.NextEqn->EqnLabel == 0) {
    pass.PendingUserLabel = userLabel;
    return {};
  }
  if (label == 0) userLabel = pass.PendingUserLabel;
  // The label is taken over and cleared at once so that it cannot appear on two statements. The
  // failure branch below puts it back if this statement shows nothing.
  pass.PendingUserLabel = 0;
  EquationWalk walk(layout, pass, eqn, *code, openFunction);
  // The label goes on the stack before Run, which notes the stack's height as the base of the
  // statement. The statement's own entries then lie above the label.
  if (userLabel > 0) {
    walk.Stack().push_back(MakeEntry(ItemList{
        MakeItem(layout, std::to_string(userLabel) + ":", fontSize, item_style::Underlined)}));
  }
  const bool ok = walk.Run();
  std::vector<WalkEntry>& stack = walk.Stack();
  if (!ok) {
    // A statement that shows nothing (the first lines of a CALL with several
    // outputs) hands its label on.
    if (ErrorState == 0) pass.PendingUserLabel = userLabel;
    return {};
  }
  if (walk.Ended() && !stack.empty()) {
    // A CALL statement: only the call shows, behind its label.
    ItemList call = std::move(stack.back().Items);
    ItemList labelItem;
    if (userLabel > 0 && stack.size() > 1) labelItem = std::move(stack.front().Items);
    // A call may leave other entries behind, so the stack is rebuilt from the label and the call,
    // which are moved out beforehand.
    stack.clear();
    if (!labelItem.empty()) stack.push_back(MakeEntry(std::move(labelItem)));
    stack.push_back(MakeEntry(std::move(call)));
  }
  if (stack.size() == 2 && userLabel > 0) {
    // A user label stands in front of its statement.
    ItemList labelled = std::move(stack[0].Items);
    ItemList statement = std::move(stack[1].Items);
    MoveLeftTo(statement, GetWidth(labelled) + 6 * HUnit);
    AlignAxis(labelled, statement);
    AppendItems(labelled, std::move(statement));
    NewGroup(labelled);
    stack.clear();
    stack.push_back(MakeEntry(std::move(labelled)));
  }
  if (stack.empty()) return {};
  // Complete code leaves exactly one entry. More than one means that operands were not joined,
  // which is raised as an error for the caller to report.
  if (stack.size() != 1) {
    ErrorState = ErrSyntaxOrUnknownFunction;
    return {};
  }
  ItemList result = std::move(stack[0].Items);
  if (eqn.IsLoopEqn) AddLoopRange(layout, result, *eqn.LoopEqnInfo);
  // A loop's body stands indented under its Duplicate line outside routines
  // too.
  if ((openFunction > 0 || pass.DuplicateLevel > 0) && !result.empty()) {
    // The walk may have changed the level, so the indent is set after it. With IndentIf 20 and no
    // other level open, an If line gets 20 - 20 = 0, and the lines of its Then part get 20.
    result[0].IFIndent = level() - (result[0].IsIForELSE ? layout.IndentIf : 0);
  }
  return result;
}

}  // namespace zol
