/*
 * Turns the call codes of an equation's compiled code into laid-out item lists. CallLayouts::Call
 * picks a method by code; it pops its operands from the walk's stack, last operand first and any
 * sub-code beneath them, places the items side by side and pushes the result as one entry for the
 * enclosing expression. The walk's cursors into the property, sum and function reference records
 * advance along with the calls, so calls must be handled in code order. A failure sets ErrorState
 * and pushes nothing. Outputs of a multi-output CALL are gathered in the walk's pass data until
 * the last statement.
 */
#include "windows/formatted/formatted_calls.h"

#include <algorithm>
#include <array>
#include <filesystem>

#include "core/charsets.h"
#include "core/code_elements.h"
#include "core/display_names.h"
#include "core/error_state.h"
#include "core/function_table.h"
#include "core/integral_term.h"
#include "core/message_ids.h"
#include "core/model.h"
#include "core/number_text.h"
#include "core/property_object.h"
#include "core/settings.h"
#include "core/string_pool.h"
#include "core/text_helpers.h"
#include "core/substance_table.h"
#include "core/table_columns.h"
#include "core/windows/lookup_table_window.h"
#include "core/windows/window_slots.h"
#include "solver/external_routines.h"
#include "tables/lookup_files.h"

namespace zol {

namespace {

// An operand at or above this value stands for a pool string, and the difference is the string's
// id: 216009 is string 3.
constexpr std::int32_t StringConstantBase = 216006;
// Two of these in a row close the term of a sum or product; a single one does not.
constexpr std::int32_t SumProductEnd = 197;

std::string Separator() { return std::string(1, ArgSeparator) + " "; }

// Names of the sub-coded families, sub-code 1 first.
constexpr const char* kBessel[] = {"I_0", "I_1", "J_0", "J_1", "K_0", "K_1", "Y_0", "Y_1"};
constexpr const char* kComplex[] = {"real",     "imag",     "magnitude", "angle",
                                    "angleDeg", "angleRad", "conj",      "cis"};
// Indexed by the call code itself, 225 to 230, not by a sub-code.
constexpr const char* kElementary[] = {"exp", "log", "ln", "sin", "cos", "tan"};
// Indexed by the call code, 235 to 240.
constexpr const char* kInverse[] = {"arcsin", "arccos", "arctan", "sinh", "cosh", "tanh"};
constexpr const char* kInterpolate[] = {"Interpolate1",   "Interpolate2",   "Interpolate",
                                        "Differentiate1", "Differentiate2", "Differentiate"};
constexpr const char* kStatistics[] = {
    "SumParametric", "AvgParametric", "SumLookup",     "AvgLookup", "StdDevParametric",
    "StdDevLookup",  "MinParametric", "MaxParametric", "MinLookup", "MaxLookup"};
// The position is the sub-code, so an entry must not be moved or dropped; OneArgument also tests
// for 23, which is UnitsOf$ here.
constexpr const char* kOneArgument[] = {
    "Round",      "Trunc",          "arccosh",       "arcsinh",        "arctanh",
    "StringVal",  "String$",        "Erf",           "Erfc",           "Step",
    "lowercase$", "UPPERCASE$",     "StringLen",     "NLookupRows",    "GAMMA",
    "FLOOR",      "SIGN",           "DIAGRAMWIDTH#", "DIAGRAMHEIGHT#", "NLookupColumns",
    "Factorial",  "ShortFileName$", "UnitsOf$",      "TRIM$",          "CHR$",
    "Ceil",       "NArrayColumns",  "NArrayRows",    "NFileRows",      "UnitSystem$"};
constexpr const char* kSubstanceConstants[] = {
    "MolarMass", "T_Crit", "P_Crit",          "v_Crit", "isIdealGas", "AcentricFactor",
    "T_triple",  "Dipole", "Enthalpy_fusion", "ek_LJ",  "sigma_LJ"};
// The relations of a test by sub-code, as the compiler writes them for IF and
// for IFNOT (the negated column reads what the user wrote in an IFNOT).
constexpr const char* kRelations[] = {" < ", " > ", " <= ", " >= ", " = ", " <> ", " and ", " or "};
// Must keep the order of kRelations: both rows are read with the same sub-code, and an entry here
// is the logical opposite of the one there, such as " >= " for " < ".
constexpr const char* kNegatedRelations[] = {" >= ", " <= ", " > ",  " < ",
                                             " <> ", " = ",  " or ", " and "};
// Letters by indicator number from 1 to 14: 1 gives T, 8 gives C and 14 gives R.
constexpr const char kIndicatorLetters[] = "TPhusvxCVKBDwR";

// Sub-codes count from 1, so 1 reads names[0]. Zero, a negative number or one past the table gives
// nullptr, which the callers turn into an error; a table may also hold nullptr for a sub-code that
// is not in use.
template <size_t N>
const char* NameOf(const char* const (&names)[N], std::int32_t subCode) {
  return subCode >= 1 && static_cast<size_t>(subCode) <= N ? names[subCode - 1] : nullptr;
}

// The symbol of a property call by its code and sub-code; nullptr when the
// sub-code names none.
const char* PropertySymbol(std::int32_t code, std::int32_t subCode) {
  // The codes that ignore subCode here are the ones HasSubCode answers false for; the two
  // functions must agree, or PropertyCall would pop one entry too many or too few. The letters r,
  // w and b are shown by PropertyCall in the symbol font, where they are Greek.
  switch (code) {
    case 209: return "T";
    case 210: return "P";
    case 211: return "h";
    case 212: return "u";
    case 213: return "s";
    case 215: return "x";
    case 219: return "WB";
    case 220: return "DP";
    case 221: return "w";
    case 222: return "RH";
    case 214: return subCode == 1 ? "v" : subCode == 2 ? "r" : nullptr;
    case 216: {
      // Sub-codes 1 and 8 both show "Cp".
      static constexpr const char* kNames[] = {"Cp",         "Visc",           "k",      "Pr",
                                               "SoundSpeed", "SurfaceTension", "b",      "Cp",
                                               "Cv",         "Fugacity",       "Phase$", "Z"};
      return NameOf(kNames, subCode);
    }
    case 218: return subCode == 1 ? "T_sat" : subCode == 2 ? "P_sat" : nullptr;
    case 223: return subCode == 1 ? "FreezingPt" : nullptr;
    default: return nullptr;
  }
}

// Property codes outside this list have no sub-code on the stack. Popping one for them would take
// an operand that belongs to the enclosing expression.
bool HasSubCode(std::int32_t code) {
  return code == 214 || code == 216 || code == 218 || code == 223;
}

// Takes the larger of two measures of the right end, so that what is placed next clears the whole
// list.
int RightOf(const ItemList& list) { return std::max(GetWidth(list), ListBounds(list).Right); }

// Joins the lists left to right with separators where a later one shows.
ItemList JoinList(FormattedLayout& layout, std::vector<ItemList>& parts,
                  const std::vector<std::string>& separators) {
  // The separator in front of part i is separators[i - 1]. An empty part is skipped together with
  // the separator before it: A, empty, C with separators s0 and s1 gives A s1 C. The last
  // separator of a full set is therefore not used, and leading empty parts leave no separator at
  // the front.
  ItemList joined;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (parts[i].empty()) continue;
    if (joined.empty()) {
      joined = std::move(parts[i]);
    } else {
      ItemList sep{MakeItem(layout, separators[i - 1], layout.FontSize)};
      // The colon's text stays " :" because ModuleCall searches for exactly that text, but it
      // takes the width of " : " to leave a gap on its right.
      if (separators[i - 1] == " :") sep[0].Width = MakeItem(layout, " : ", layout.FontSize).Width;
      MoveLeftTo(sep, RightOf(joined));
      // The box has to follow the width set above, since the next part starts at this right edge.
      sep[0].Box.Right = sep[0].Box.Left + sep[0].Width;
      AlignAxis(joined, sep);
      MoveLeftTo(parts[i], sep[0].Box.Right);
      AlignAxis(joined, parts[i]);
      AppendItems(joined, std::move(sep));
      AppendItems(joined, std::move(parts[i]));
    }
  }
  CloseGroup(joined);
  return joined;
}

// Takes the parts by value because JoinList moves the items out of them. One separator per part is
// one more than gets used, which does no harm.
ItemList JoinWithSeparators(FormattedLayout& layout, std::vector<ItemList> parts) {
  std::vector<std::string> separators(parts.size(), Separator());
  return JoinList(layout, parts, separators);
}

}  // namespace

// Puts the name to the left of the argument in parentheses. GAMMA is drawn as a "G" in the symbol
// font, which is the capital Greek letter. The head is marked UnaryFunction so that callers such
// as LayoutJoin and Interpolate can find it again in the finished list.
ItemList LayoutUnaryCall(FormattedLayout& layout, const std::string& name, ItemList arg) {
  const bool gamma = name == "GAMMA";
  ItemList head{MakeItem(layout, gamma ? "G" : name, layout.FontSize,
                         gamma ? item_style::BoldSymbol : item_style::Bold)};
  head[0].UnaryFunction = true;
  head[0].Width += 2 * HUnit;
  // An empty argument gets one blank item, so that aligning and measuring below have something to
  // work on and the call still shows its parentheses.
  if (arg.empty()) arg.push_back(MakeItem(layout, "", layout.FontSize));
  AlignAxis(arg, head);
  const int left = ListBounds(arg).Left;
  // The head takes over the argument's left edge, and the argument then moves to the right of the
  // head. The parentheses are added before that move so that they travel along.
  MoveLeftTo(head, left);
  head[0].Box.Right = left + head[0].Width;
  Parenthesize(layout, arg);
  MoveLeftTo(arg, head[0].Box.Right);
  return Grouped(std::move(head), std::move(arg));
}

// Places b to the right of a. With asCall the argument separator stands between them; without it a
// blank does, or nothing when b has no text. An empty name returns the bare pair without
// parentheses, which Interpolate uses for its "column = value" argument.
ItemList LayoutJoin(FormattedLayout& layout, const std::string& name, ItemList a, ItemList b,
                    bool asCall) {
  std::string bText;
  for (const SItemRec& item : b) bText += item.S;
  std::string separator = asCall ? Separator() : bText.empty() ? "" : " ";
  ItemList pair = std::move(a);
  // Room for the separator, b and a group head: no item moves twice.
  pair.reserve(pair.size() + b.size() + 2);
  if (!separator.empty()) {
    ItemList sep{MakeItem(layout, separator, layout.FontSize)};
    MoveLeftTo(sep, GetWidth(pair));
    sep[0].Box.Right = sep[0].Box.Left + sep[0].Width;
    AlignAxis(pair, sep);
    AppendItems(pair, std::move(sep));
  }
  MoveLeftTo(b, GetWidth(pair));
  AlignAxis(pair, b);
  AppendItems(pair, std::move(b));
  CloseGroup(pair);
  if (name.empty()) return pair;
  // In the symbol font "c" is the Greek chi, so the call is laid out under the name "c2" and its
  // head is then given the bold symbol style.
  if (name == "CHI_SQUARE") {
    ItemList call = LayoutUnaryCall(layout, "c2", std::move(pair));
    for (SItemRec& item : call)
      if (item.UnaryFunction) item.Style = item_style::BoldSymbol;
    return call;
  }
  return LayoutUnaryCall(layout, name, std::move(pair));
}

ItemList LayoutTernaryCall(FormattedLayout& layout, const std::string& name, ItemList a, ItemList b,
                           ItemList c) {
  std::vector<ItemList> parts;
  parts.push_back(std::move(a));
  parts.push_back(std::move(b));
  parts.push_back(std::move(c));
  return LayoutUnaryCall(layout, name, JoinWithSeparators(layout, std::move(parts)));
}

// Restores an array range that was compiled into single elements. Zero leaves the operand alone, a
// positive number replaces it by that pool string, and a negative one empties it. With entries 57,
// -1, -1, 0 four operands show as two: the text of string 57 and the last operand. It relies on
// JoinList leaving out empty lists.
void FixArrayDotDot(FormattedLayout& layout, ItemList& list, std::int32_t arrayStrInd) {
  if (arrayStrInd == 0) return;
  if (arrayStrInd < 0) {
    list.clear();
    return;
  }
  std::string text = GetPoolString(arrayStrInd);
  GreekDisplayName(text, MaxFormattedItemText);
  // The box is read before the list is replaced, because the new item takes over the old operand's
  // left and top edges.
  const TRect box = ListBounds(list);
  SItemRec item = MakeItem(layout, text, layout.FontSize);
  // The part after "_" is a subscript, counted at 8/10 of its width: 20 before the bar and 10
  // after it give 20 + 8 plus three units of spacing.
  const size_t bar = text.find('_');
  if (bar != std::string::npos) {
    item.Width = layout.Metrics.StringWidth(text.substr(0, bar)) +
                 layout.Metrics.StringWidth(text.substr(bar + 1)) * 8 / 10 + 3 * HUnit;
  }
  item.Box = {box.Left, box.Top, box.Left + item.Width, box.Top + item.Height};
  list = ItemList{item};
}

// Finds the text for a table reference by its range: 0 is no table, a negative number a table of
// the Lookup Table window, up to 36000 a lookup file, from StringConstantBase on a string, and the
// numbers between a string variable. It returns false only for an unknown lookup file, with
// ErrorState set; in the other cases a name that is not found stays empty and the result is true.
bool TableDisplayName(std::int32_t n, std::int32_t openFunction, std::string& name) {
  name.clear();
  if (n == 0) return true;
  if (n < 0) {
    LookupTableWindow& window = WindowOf<LookupTableWindow>();
    // Window tables are tested first, so the parametric reference counts only when no window table
    // has that number.
    if (-n <= window.TableCount()) {
      name = "'" + window.TableCaption(-n) + "'";
    } else if (n == ParametricTableReference) {
      name = "'PARAMETRIC'";
    }
    return true;
  }
  if (n >= StringConstantBase) {
    name = "'" + GetPoolString(n - StringConstantBase) + "'";
    return true;
  }
  if (n <= 36000) {
    const LookupFileRec* file = LookupFileNumbered(n);
    if (!file) {
      ErrorState = ErrNoLookupTable;
      return false;
    }
    // The folder is dropped: the call shows the file's own name.
    name = "'" + std::filesystem::path(file->FileName).filename().string() + "'";
    return true;
  }
  // A variable's name is shown without quotes, unlike the literal names above. Inside a routine
  // the number belongs to its parameters and locals, elsewhere to CurrentBlock.
  const std::int32_t v = n - TableVariableOffset;
  if (openFunction > 0 && openFunction < static_cast<std::int32_t>(UserFunctions.size()) &&
      UserFunctions[openFunction]) {
    for (const ParRec* par = UserFunctions[openFunction]->FirstParHndl.get(); par; par = par->next)
      if (par->ParVarNo == v) name = par->Name;
  } else if (CurrentBlock && v >= 1 &&
             v < static_cast<std::int32_t>(CurrentBlock->Variable.size()) &&
             CurrentBlock->Variable[v]) {
    name = CurrentBlock->Variable[v]->Name;
  }
  return true;
}

// Scans the first INTEGRAL in the text and looks for "/" at the call's own level after at least
// two separators. With a comma as separator "Integral(y, t, a/b, 1)" gives true, while
// "Integral(y/x, t, 0, 1)" gives false because the slash comes too early. A slash inside further
// parentheses does not count either.
bool IsEquationBasedIntegral(const std::string& source) {
  const std::string text = UpperCase(source);
  const size_t start = text.find("INTEGRAL");
  if (start == std::string::npos) return false;
  int depth = 0;
  int separators = 0;
  // Starts behind the eight letters of INTEGRAL; depth becomes 1 at the call's own opening
  // parenthesis and the scan ends when it is back at 0.
  for (size_t i = start + 8; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '(') ++depth;
    if (c == ')' && --depth == 0) break;
    if (depth == 1 && c == ArgSeparator) ++separators;
    if (depth == 1 && c == '/' && separators >= 2) return true;
  }
  return false;
}

// ---------------------------------------------------------------------------

bool CallLayouts::Pop(WalkEntry& entry) {
  // An error that is already set is kept, so the first cause is the one reported.
  if (w_.stack_.empty()) {
    if (ErrorState == 0) ErrorState = ErrSyntax;
    return false;
  }
  entry = w_.Pop();
  return true;
}

// Takes one entry from the stack and reads it as a number. It must run after the operands above
// the sub-code have been popped.
bool CallLayouts::PopSubCode(std::int32_t& subCode) {
  WalkEntry entry;
  return Pop(entry) && w_.SubCode(entry, subCode);
}

ItemList CallLayouts::Bold(const std::string& name) {
  return ItemList{MakeItem(L, name, L.FontSize, item_style::Bold)};
}

void CallLayouts::Unary(const std::string& name) {
  WalkEntry arg;
  if (Pop(arg)) Push(LayoutUnaryCall(L, name, std::move(arg.Items)));
}

// The operands come off in reverse, b before a. If one is missing, the chain stops and nothing is
// pushed.
void CallLayouts::Join(const std::string& name) {
  WalkEntry b, a;
  if (Pop(b) && Pop(a)) Push(LayoutJoin(L, name, std::move(a.Items), std::move(b.Items), true));
}

void CallLayouts::Ternary(const std::string& name) {
  WalkEntry c, b, a;
  if (Pop(c) && Pop(b) && Pop(a))
    Push(LayoutTernaryCall(L, name, std::move(a.Items), std::move(b.Items), std::move(c.Items)));
}

// A family of one-argument calls told apart by a sub-code below the argument.
void CallLayouts::Named(const char* const* names, int count) {
  WalkEntry arg;
  std::int32_t subCode = 0;
  // The argument lies on top of the sub-code, so the order of the two pops is fixed.
  if (!Pop(arg) || !PopSubCode(subCode)) return;
  if (subCode < 1 || subCode > count) {
    ErrorState = ErrSyntaxOrUnknownFunction;
    return;
  }
  Push(LayoutUnaryCall(L, names[subCode - 1], std::move(arg.Items)));
}

void CallLayouts::Relation() {
  // A relation needs two operands and the sub-code beneath them.
  if (!w_.Need(3, ErrUnknownBooleanOperator)) return;
  WalkEntry b, a;
  std::int32_t subCode = 0;
  if (!Pop(b) || !Pop(a) || !PopSubCode(subCode)) return;
  // Code without a test record is read as the negated form, the usual one.
  const TestInfoRec* test = w_.shown_.TestHndl.get();
  // Sub-code 1 shows " < " under a record that is not negated and " >= " under a negated one or
  // under none.
  const bool plain = test && !test->Negated;
  const char* op = plain ? NameOf(kRelations, subCode) : NameOf(kNegatedRelations, subCode);
  if (!op) {
    ErrorState = ErrSyntaxOrUnknownFunction;
    return;
  }
  // The relation's own blanks separate the parts; each operand moves whole,
  // so a fraction or root keeps its shape and its heads their boxes.
  ItemList left = std::move(a.Items);
  ItemList relation{MakeItem(L, op, L.FontSize)};
  ItemList right = std::move(b.Items);
  // The items are placed from left to right, each one starting at the right end of the one before,
  // while all align to the axis of the left operand.
  MoveLeftTo(relation, GetWidth(left));
  AlignAxis(left, relation);
  MoveLeftTo(right, GetWidth(relation));
  AlignAxis(left, right);
  ItemList all = Grouped(std::move(left), std::move(relation), std::move(right));
  Parenthesize(L, all);
  Push(std::move(all));
}

void CallLayouts::SquareRoot() {
  WalkEntry arg;
  if (!Pop(arg)) return;
  ItemList operand = std::move(arg.Items);
  // The operand must not be split over lines once it stands under the root sign.
  ClearBreakMarks(operand);
  const TRect box = ListBounds(operand);
  SItemRec radical = MakeHead();
  radical.Size = L.FontSize;
  radical.Font = L.FontNo;
  radical.SpecialChar = item_kind::Radical;
  // The sign reaches two units above the operand and one below it.
  radical.Box = {box.Left, box.Top - 2 * VUnit, box.Right, box.Bottom + VUnit};
  radical.Height = radical.Box.Bottom - radical.Box.Top;
  // Room for the hook in front of the operand, growing with the height. With both units at 1, an
  // operand 21 high and 50 wide gives a height of 24, d = 12 + 2 = 14 and a total width of 64.
  const int d = radical.Height / 2 + 2 * HUnit;
  ShiftH(operand, d);
  // Measured after the shift, and as a difference, so the operand's own position does not enter
  // the width.
  radical.Width = d + (GetWidth(operand) - ListBounds(operand).Left);
  radical.Box.Right = radical.Box.Left + radical.Width;
  ItemList result{radical};
  AppendItems(result, std::move(operand));
  Push(std::move(result));
}

void CallLayouts::AbsoluteValue() {
  WalkEntry arg;
  if (!Pop(arg)) return;
  ItemList operand = std::move(arg.Items);
  // The operand has to stay in one piece between its two bars.
  ClearBreakMarks(operand);
  const TRect box = ListBounds(operand);
  const int height = box.Bottom - box.Top;
  SItemRec bar = MakeItem(L, "", L.FontSize);
  bar.SpecialChar = item_kind::AbsBar;
  bar.Width = 7 * HUnit;
  bar.Height = height;
  // Both bars are as high as the operand and sit two units lower. For an operand from 0 to 50 and
  // bars 7 wide, the left bar takes 0 to 7, the operand moves to 7 to 57 and the right bar ends up
  // at 57 to 64.
  bar.Box = {box.Right, box.Bottom + 2 * VUnit - height, box.Right + bar.Width,
             box.Bottom + 2 * VUnit};
  SItemRec left = bar;
  left.Box.Left = box.Left;
  left.Box.Right = box.Left + bar.Width;
  ShiftH(operand, bar.Width);
  bar.Box.Left += bar.Width;
  bar.Box.Right += bar.Width;
  ItemList result{left};
  AppendItems(result, std::move(operand));
  result.push_back(bar);
  CloseGroup(result);
  Push(std::move(result));
}

// Lays out the functions that take any number of arguments. The stack holds the sub-code, then the
// arguments, then their count on top.
void CallLayouts::ListFunction() {
  std::int32_t count = 0;
  if (!PopSubCode(count)) return;
  // One entry more than the arguments is needed, for the sub-code. The check also lets the loop
  // below pop without testing each time.
  if (count < 0 || static_cast<size_t>(count) + 1 > w_.stack_.size()) {
    ErrorState = ErrSyntaxOrUnknownFunction;
    return;
  }
  std::vector<ItemList> args(static_cast<size_t>(count));
  for (std::int32_t k = count - 1; k >= 0; --k) args[static_cast<size_t>(k)] = w_.Pop().Items;
  std::int32_t subCode = 0;
  if (!PopSubCode(subCode)) return;
  const char* name = subCode == 1   ? "Min"
                     : subCode == 2 ? "Max"
                     : subCode == 3 ? "Average"
                     : subCode == 4 ? "Sum"
                     : subCode == 5 ? "Product"
                     : subCode == 9 ? "Print"
                                    : nullptr;
  if (!name) {
    ErrorState = ErrSyntaxOrUnknownFunction;
    return;
  }
  // The cursor moves on as soon as the record is taken, so the next list function finds its own.
  // Without a record the operands are shown as they were compiled, with ranges spelled out.
  const FunctionRefRec* ref = w_.nargCursor_;
  if (ref) w_.nargCursor_ = ref->next;
  if (ref) {
    // The call's record must describe these very operands.
    if (ref->NArgs != count || ref->ArgArray.size() < static_cast<size_t>(count)) {
      ErrorState = ErrSyntaxOrUnknownFunction;
      return;
    }
    for (std::int32_t k = 0; k < count; ++k)
      FixArrayDotDot(L, args[static_cast<size_t>(k)], ref->ArgArray[static_cast<size_t>(k)]);
  }
  const bool print = subCode == 9;
  // Print's first argument is not shown. It goes after the range texts are restored, because the
  // record's entries are numbered with it included.
  if (print && !args.empty()) args.erase(args.begin());
  ItemList joined = JoinWithSeparators(L, std::move(args));
  if (!print) return Push(LayoutUnaryCall(L, name, std::move(joined)));
  // Print is a statement word: its list follows after a gap and gets no parentheses, unlike the
  // other names.
  ItemList head = Bold(name);
  MoveLeftTo(joined, head[0].Box.Right + 2 * HUnit);
  AlignAxis(head, joined);
  AppendItems(head, std::move(joined));
  CloseGroup(head);
  Push(std::move(head));
}

// Shows an array element or similar name with its indexes as a subscript. The count on top of the
// stack includes the name: 3 means two indexes with the name beneath them. A count below 2 has no
// index and is an error.
void CallLayouts::IndexedName() {
  std::int32_t count = 0;
  if (!PopSubCode(count)) return;
  if (count < 2) {
    ErrorState = ErrSyntax;
    return;
  }
  if (static_cast<size_t>(count) > w_.stack_.size()) {
    ErrorState = ErrSyntaxOrUnknownFunction;
    return;
  }
  std::vector<ItemList> indexes(static_cast<size_t>(count - 1));
  for (std::int32_t k = count - 2; k >= 0; --k) indexes[static_cast<size_t>(k)] = w_.Pop().Items;
  WalkEntry base;
  if (!Pop(base)) return;
  // The compiler's sub-code of the call stands below the name.
  if (!w_.stack_.empty() && w_.stack_.back().IsConstant) w_.stack_.pop_back();
  std::string name = base.IsString ? base.Text : EquationWalk::EntryText(base);
  ItemList result = ItemList{MakeItem(L, name, L.FontSize)};
  // Indexes are separated without the blank that call arguments get.
  std::vector<std::string> separators(indexes.size(), std::string(1, ArgSeparator));
  ItemList subscript = JoinList(L, indexes, separators);
  for (SItemRec& item : subscript) {
    // Entries without a font size, such as group heads, keep their measures; the test also keeps
    // the division below away from zero.
    if (item.Size <= 0) continue;
    const int size = item.Size;
    item.Size = size - 3;
    // The width shrinks a little less than the font: size 12 becomes 9, and a width of 30 becomes
    // 30 * 10 / 12 = 25.
    item.Width = item.Width * (size - 2) / size;
    item.Box.Right = item.Box.Left + item.Width;
  }
  // A positive shift goes down: at font size 12 the subscript drops by 8 units. It is then moved
  // slightly under the end of the name.
  ShiftV(subscript, (L.FontSize / 2 + 2) * VUnit);
  MoveLeftTo(subscript, result[0].Box.Right - 2 * HUnit);
  AppendItems(result, std::move(subscript));
  CloseGroup(result);
  Push(std::move(result));
}

// Shows a property call with its state labels, for example "h(Steam, T =25, P =100)". The stack
// holds the sub-code for some codes, the state values, and the substance on top; the labels come
// from the property record, since the code does not carry them.
void CallLayouts::PropertyCall(std::int32_t code) {
  PropertyObject* object = w_.propCursor_;
  // The cursor's record is used when its code fits. Otherwise the equation's list is searched from
  // the start for the first record of this code.
  if (!object || object->FuncCode != code) {
    object = w_.eqn_.FirstPropFunc.get();
    while (object && object->FuncCode != code) object = object->Next;
  }
  if (!object) {
    ErrorState = ErrNestedPropertyFunctions;
    return;
  }
  // The record's number of inputs decides how many entries are popped, held within 0 to 3.
  const auto inputs = static_cast<size_t>(std::clamp(object->NInputs, 0, 3));
  WalkEntry substance;
  if (!Pop(substance)) return;
  std::vector<WalkEntry> states(inputs);
  for (size_t k = inputs; k-- > 0;)
    if (!Pop(states[k])) return;
  std::int32_t subCode = 0;
  if (HasSubCode(code) && !PopSubCode(subCode)) return;
  const char* symbol = PropertySymbol(code, subCode);
  if (!symbol) {
    ErrorState = ErrSyntaxOrUnknownFunction;
    return;
  }
  const std::string sym = symbol;
  // These letters are Greek in the symbol font: rho, omega and beta.
  const bool greek = sym == "r" || sym == "w" || sym == "b";
  ItemList head{MakeItem(L, sym, L.FontSize, greek ? item_style::Symbol : item_style::Bold)};
  head[0].UnaryFunction = true;
  std::string substanceText =
      substance.IsString ? substance.Text : EquationWalk::EntryText(substance);
  // A substance that shows as "0" is named from the substance table by the record's number; a
  // number outside the table leaves the "0".
  if (substanceText == "0" && object->SubstanceNo >= 0 &&
      object->SubstanceNo < static_cast<std::int32_t>(SubstanceTable.size())) {
    substanceText = SubstanceTable[static_cast<size_t>(object->SubstanceNo)].Name;
  }
  ItemList body{MakeItem(L, substanceText, L.FontSize)};
  body[0].Width += 2 * HUnit;
  body[0].Box.Right = body[0].Box.Left + body[0].Width;
  for (size_t k = 0; k < inputs; ++k) {
    // A brine's concentration keeps the compiler's code of its own; it was
    // written C.
    std::int32_t indicator = object->Indicator[k];
    if (indicator == BrineIndicator) indicator = IndicatorC;
    // Indicator 1 reads the first letter; a number outside 1 to 14 shows "?" instead of reading
    // past the string.
    const char letter = indicator >= 1 && indicator <= 14 ? kIndicatorLetters[indicator - 1] : '?';
    ItemList label{MakeItem(L, Separator() + letter + " =", L.FontSize)};
    MoveLeftTo(label, RightOf(body));
    label[0].Box.Right = label[0].Box.Left + label[0].Width;
    AlignAxis(body, label);
    ItemList value = std::move(states[k].Items);
    // The value starts a little inside the label's right edge, which closes the gap after "=".
    MoveLeftTo(value, label[0].Box.Right - 6);
    AlignAxis(label, value);
    AppendItems(body, std::move(label));
    AppendItems(body, std::move(value));
  }
  CloseGroup(body);
  // The body gets its parentheses while it still stands at its own place. The head then takes the
  // body's left edge and the body moves to the right of it.
  Parenthesize(L, body);
  AlignAxis(body, head);
  MoveLeftTo(head, ListBounds(body).Left);
  MoveLeftTo(body, head[0].Box.Left + head[0].Width + 2 * HUnit);
  AppendItems(head, std::move(body));
  CloseGroup(head);
  // Moves on from the record that was really used, so a second call of the same property gets the
  // next record.
  w_.propCursor_ = object->Next;
  Push(std::move(head));
}

void CallLayouts::SubstanceConstant() {
  WalkEntry substance;
  std::int32_t subCode = 0;
  if (!Pop(substance) || !PopSubCode(subCode)) return;
  const char* name = NameOf(kSubstanceConstants, subCode);
  if (!name) {
    ErrorState = ErrSyntaxOrUnknownFunction;
    return;
  }
  // This call shows nothing from its property record but has to step over it, or the next
  // PropertyCall would start from the wrong one.
  if (w_.propCursor_ && w_.propCursor_->FuncCode == 217) w_.propCursor_ = w_.propCursor_->Next;
  ItemList arg = substance.IsString ? ItemList{MakeItem(L, substance.Text, L.FontSize)}
                                    : std::move(substance.Items);
  Push(LayoutUnaryCall(L, name, std::move(arg)));
}

// Shows a unit conversion by its units. Two constant unit strings become a fraction with the
// target above the source, so a conversion from ft to m shows m over ft. If either is not a
// constant string, the call is written as Convert(from, to).
void CallLayouts::Conversion() {
  WalkEntry to, from, value;
  // The value is popped although it is not shown; left on the stack it would be taken for an
  // operand of the enclosing expression.
  if (!Pop(to) || !Pop(from) || !Pop(value)) return;
  const auto stringConstant = [](const WalkEntry& e) {
    return e.IsConstant && e.Value >= StringConstantBase;
  };
  if (!stringConstant(from) || !stringConstant(to)) {
    // A constant string is shown in quotes, another operand with the items it already has.
    const auto shown = [this](WalkEntry& e) {
      if (e.IsConstant && e.Value >= StringConstantBase)
        return ItemList{MakeItem(
            L, "'" + GetPoolString(static_cast<std::int32_t>(e.Value) - StringConstantBase) + "'",
            L.FontSize)};
      return std::move(e.Items);
    };
    Push(LayoutJoin(L, "Convert", shown(from), shown(to), true));
    return;
  }
  const std::string toUnits =
      UnitDisplayText(GetPoolString(static_cast<std::int32_t>(to.Value) - StringConstantBase));
  std::string fromUnits =
      UnitDisplayText(GetPoolString(static_cast<std::int32_t>(from.Value) - StringConstantBase));
  // A source without units counts as 1, and the target's units then stand alone instead of over a
  // 1.
  if (fromUnits.empty()) fromUnits = "1";
  ItemList factor{MakeItem(L, toUnits, L.FontSize)};
  if (fromUnits != "1")
    factor = LayoutFraction(L, std::move(factor), ItemList{MakeItem(L, fromUnits, L.FontSize)});
  // The conversion factor itself is the compiler's: the units stand for it.
  L.doConvertBars = true;
  Parenthesize(L, factor);
  L.doConvertBars = false;
  Push(std::move(factor));
}

// Builds "name('text', inputs : outputs)". The entry separators[i] belongs behind part i, the
// order that JoinList expects. An empty prefix, no inputs or no outputs are all allowed.
ItemList CallLayouts::RoutineArguments(const std::string& name, std::vector<ItemList> ins,
                                       std::vector<ItemList> outs, const std::string& prefix) {
  std::vector<ItemList> parts;
  std::vector<std::string> separators;
  if (!prefix.empty()) {
    parts.push_back(ItemList{MakeItem(L, "'" + prefix + "'", L.FontSize)});
    separators.push_back(Separator());
  }
  for (ItemList& in : ins) {
    parts.push_back(std::move(in));
    separators.push_back(Separator());
  }
  // The separator behind the last input, or behind the text when there are no inputs, becomes the
  // colon. JoinList reads it when it places the first output, so the colon shows even if a range
  // has emptied the last input. With outputs alone there is no colon.
  if (!outs.empty() && !separators.empty()) separators.back() = " :";
  for (ItemList& out : outs) {
    parts.push_back(std::move(out));
    separators.push_back(Separator());
  }
  ItemList args = JoinList(L, parts, separators);
  return LayoutUnaryCall(L, name, std::move(args));
}

// Lays out a call of a user routine. The stack holds the inputs, for a routine with outputs the
// number of the output wanted, and the routine's number on top. The number of inputs comes from
// the call's reference record.
void CallLayouts::RoutineCall(std::int32_t code) {
  std::int32_t routineNo = 0;
  if (!PopSubCode(routineNo)) return;
  std::string name = "????";
  std::int32_t nOuts = 0;
  bool procedure = false;
  if (code == 208) {
    if (routineNo < 1 || routineNo >= static_cast<std::int32_t>(UserFunctions.size()) ||
        !UserFunctions[routineNo]) {
      ErrorState = ErrSyntaxOrUnknownFunction;
      return;
    }
    name = UserFunctions[routineNo]->Name;
    nOuts = UserFunctions[routineNo]->NOuts;
  } else if (code == 253) {
    if (routineNo < 1 || routineNo >= static_cast<std::int32_t>(BlockList.size()) ||
        !BlockList[routineNo]) {
      ErrorState = ErrSyntaxOrUnknownFunction;
      return;
    }
    name = BlockList[routineNo]->Name;
    nOuts = BlockList[routineNo]->NOuts;
  }
  // A routine with outputs is a procedure and goes on to CallOutput; one without is a function and
  // is shown in place.
  procedure = nOuts > 0;
  const FunctionRefRec* ref = w_.callCursor_;
  if (ref) w_.callCursor_ = ref->next;
  std::int32_t output = 0;
  if (procedure && !PopSubCode(output)) return;
  // A CALL statement's output number is the last argument of its reference.
  const std::int32_t nIns = (ref ? ref->NIns : 0) - (procedure ? 1 : 0);
  if (nIns < 0 || static_cast<size_t>(nIns) > w_.stack_.size() ||
      (ref && ref->NArgs != 0 && ref->NArgs < nIns)) {
    ErrorState = ErrSyntaxOrUnknownFunction;
    return;
  }
  std::vector<ItemList> ins(static_cast<size_t>(nIns));
  for (std::int32_t k = nIns - 1; k >= 0; --k) {
    ins[static_cast<size_t>(k)] = w_.Pop().Items;
    // Here ArgArray runs one ahead of the inputs: input k has entry k + 1, while ListFunction uses
    // entry k.
    if (ref && k < ref->NArgs && static_cast<size_t>(k) + 1 < ref->ArgArray.size())
      FixArrayDotDot(L, ins[static_cast<size_t>(k)], ref->ArgArray[static_cast<size_t>(k) + 1]);
  }
  if (!procedure) return Push(RoutineArguments(name, std::move(ins), {}, ""));
  CallOutput(name, std::move(ins), output, nOuts, "");
}

// A CALL: each output's statement keeps its name; the last one shows the call.
void CallLayouts::CallOutput(const std::string& name, std::vector<ItemList> ins,
                             std::int32_t output, std::int32_t nOuts, const std::string& prefix) {
  // The first output starts a fresh list, whatever an earlier statement has left there.
  if (output == 1) w_.pass_.OutNames.clear();
  // The output's name is the text in front of "=", without the leading "~" of a CALL statement.
  std::string outName = w_.shown_.PEqn.substr(0, w_.shown_.PEqn.find('='));
  if (w_.shown_.PEqn.find('=') == std::string::npos) outName = "????";
  if (!outName.empty() && outName[0] == '~') outName.erase(0, 1);
  if (FormatInfo.ShowSubscripts) {
    // Brackets become subscript marks: "_" opens the subscript and code 11 ends it.
    for (char& c : outName) c = c == '[' ? '_' : c == ']' ? '\x0B' : c;
  }
  // At most 1000 names are kept; "..." stands for the rest.
  if (w_.pass_.OutNames.size() < 1000) {
    w_.pass_.OutNames.push_back(outName);
  } else if (w_.pass_.OutNames.size() == 1000) {
    w_.pass_.OutNames.push_back("...");
  }
  // Statements before the last one show nothing. For a routine with three outputs, outputs 1 and 2
  // store their names and return here, and output 3 shows the call with all three.
  if (output < nOuts) {
    w_.nothing_ = true;
    return;
  }
  std::vector<ItemList> outs;
  for (const std::string& out : w_.pass_.OutNames)
    outs.push_back(ItemList{MakeItem(L, out, L.FontSize)});
  w_.pass_.OutNames.clear();
  ItemList call = RoutineArguments(name, std::move(ins), std::move(outs), prefix);
  PushCallStatement("Call  ", std::move(call));
}

// A CALL of an external procedure, one statement per output: (the text,
// the inputs, their count with the text, the output count, the routine
// number, this statement's output).  The compiler writes a blank text when
// the call has none.
void CallLayouts::ExternalProcedure() {
  WalkEntry output, routine, outs, ins;
  if (!Pop(output) || !Pop(routine) || !Pop(outs) || !Pop(ins)) return;
  const FunctionRefRec* ref = w_.callCursor_;
  if (ref) w_.callCursor_ = ref->next;
  // The input count includes the text, so it is at least 1. It is checked against the stack here
  // because the pops below do not test for an empty one.
  if (!output.IsConstant || !routine.IsConstant || !outs.IsConstant || !ins.IsConstant ||
      ins.Value < 1 || ins.Value > static_cast<Extended>(w_.stack_.size()) || outs.Value < 1) {
    ErrorState = ErrSyntaxOrUnknownFunction;
    return;
  }
  std::vector<WalkEntry> args(static_cast<size_t>(ins.Value));
  for (size_t k = args.size(); k-- > 0;) args[k] = w_.Pop();
  const ExternalProcedureRec* external =
      FindExternalProcedure(static_cast<std::int32_t>(routine.Value));
  std::string prefix;
  std::vector<ItemList> inputs;
  for (size_t k = 0; k < args.size(); ++k) {
    // A string in first place is the call's text and goes in as the quoted prefix; a single blank
    // means no text. A first operand that is not a string is kept as an ordinary input.
    if (k == 0 && args[k].IsString) {
      if (args[k].Text != " ") prefix = args[k].Text;
      continue;
    }
    inputs.push_back(std::move(args[k].Items));
  }
  CallOutput(external ? external->Name : "????", std::move(inputs),
             static_cast<std::int32_t>(output.Value), static_cast<std::int32_t>(outs.Value),
             prefix);
}

// A Module or Subprogram called through its block: its inputs, then the
// number of the output it gives; the block is the equation's call block.
void CallLayouts::PushCallStatement(const std::string& word, ItemList call) {
  // The word takes the call's left edge and the call moves right by the word's width. Aligning to
  // the call's axis keeps the word level with a tall argument.
  ItemList statement{MakeItem(L, word, L.FontSize)};
  AlignAxis(call, statement);
  MoveLeftTo(statement, ListBounds(call).Left);
  MoveLeftTo(call, statement[0].Box.Left + statement[0].Width);
  AppendItems(statement, std::move(call));
  CloseGroup(statement);
  Push(std::move(statement));
  w_.ended_ = true;  // the statement shows the call alone
}

// Returns the top count lists in the order they were written. It does not test the depth of the
// stack, so callers must check first that count entries are there.
std::vector<ItemList> CallLayouts::PopLists(size_t count) {
  std::vector<ItemList> lists(count);
  for (size_t k = count; k-- > 0;) lists[k] = w_.Pop().Items;
  return lists;
}

// Lays out a block's call that delivers one output. The equation names the block, and the stack
// holds the inputs with the output number on top. In a CALL statement the output's own items lie
// beneath the inputs.
void CallLayouts::ModuleFunction() {
  const std::int32_t blockNo = w_.eqn_.CallBlockNo;
  std::int32_t output = 0;
  if (blockNo < 1 || blockNo >= static_cast<std::int32_t>(BlockList.size()) ||
      !BlockList[blockNo] || !PopSubCode(output)) {
    // An error that is already set, or a statement marked as showing nothing, is left as it is.
    if (ErrorState == 0 && !w_.nothing_) ErrorState = ErrSyntaxOrUnknownFunction;
    return;
  }
  const BlockRec& block = *BlockList[blockNo];
  const size_t nIns = static_cast<size_t>(std::max<std::int32_t>(block.NIns, 0));
  if (nIns > w_.stack_.size()) {
    ErrorState = ErrSyntaxOrUnknownFunction;
    return;
  }
  std::vector<ItemList> ins = PopLists(nIns);
  // A CALL statement ("~" in front of its text) is compiled as one statement
  // an output: each keeps its output, the last shows the whole CALL.
  const bool callStatement = !w_.shown_.PEqn.empty() && w_.shown_.PEqn[0] == '~';
  if (!callStatement) return Push(RoutineArguments(block.Name, std::move(ins), {}, ""));
  std::vector<ItemList>& outs = w_.pass_.BlockOuts;
  // The first output starts a new list, which lives in the pass data because it is filled over
  // several statements.
  if (output <= 1) outs.clear();
  if (!w_.stack_.empty() && outs.size() < 1000) outs.push_back(w_.Pop().Items);
  // Earlier outputs only store their items; with NOuts = 2, output 1 returns here and output 2
  // shows the CALL.
  if (output < block.NOuts) {
    w_.nothing_ = true;
    return;
  }
  std::vector<ItemList> shownOuts = std::move(outs);
  // Cleared explicitly, as a vector that was moved from has no promised content.
  outs.clear();
  PushCallStatement("Call  ",
                    RoutineArguments(block.Name, std::move(ins), std::move(shownOuts), ""));
}

// Shows a whole Module or Subprogram call from one link equation, whose block number is stored
// negated. The outputs lie above the inputs on the stack, so they are popped first.
void CallLayouts::ModuleCall() {
  const std::int32_t blockNo = -w_.shown_.CallBlockNo;
  if (blockNo < 1 || blockNo >= static_cast<std::int32_t>(BlockList.size()) ||
      !BlockList[blockNo]) {
    ErrorState = ErrSyntaxOrUnknownFunction;
    return;
  }
  const BlockRec& block = *BlockList[blockNo];
  const size_t nIns = static_cast<size_t>(std::max<std::int32_t>(block.NIns, 0));
  const size_t nOuts = static_cast<size_t>(std::max<std::int32_t>(block.NOuts, 0));
  if (nIns + nOuts > w_.stack_.size()) {
    ErrorState = ErrSyntaxOrUnknownFunction;
    return;
  }
  std::vector<ItemList> outs = PopLists(nOuts);
  std::vector<ItemList> ins = PopLists(nIns);
  w_.stack_.clear();  // the link equation's own code shows nothing
  ItemList call = RoutineArguments(block.Name, std::move(ins), std::move(outs), "");
  // A call written without a colon gets an ordinary separator there. The exact text " :" set by
  // RoutineArguments identifies the item, and its box keeps the width it was given.
  if (!block.HasColon) {
    for (SItemRec& item : call)
      if (item.S == " :") item.S = Separator();
  }
  PushCallStatement("Call  ", std::move(call));
}

// (the routine number, the text: a string's id, 0 for none, or a string
// variable; the numbers; their count with the text).
void CallLayouts::ExternalFunction() {
  WalkEntry count;
  if (!Pop(count)) return;
  const FunctionRefRec* ref = w_.callCursor_;
  if (ref) w_.callCursor_ = ref->next;
  // The count includes the text but not the routine number, so the stack needs one entry more: a
  // count of 3 means two numbers, the text and the routine, four entries in all.
  if (!count.IsConstant || count.Value < 1 ||
      count.Value + 1 > static_cast<Extended>(w_.stack_.size())) {
    ErrorState = ErrSyntaxOrUnknownFunction;
    return;
  }
  std::vector<ItemList> ins(static_cast<size_t>(count.Value) - 1);
  for (size_t k = ins.size(); k-- > 0;) ins[k] = w_.Pop().Items;
  WalkEntry text = w_.Pop();
  const WalkEntry routine = w_.Pop();
  const ExternalFunctionRec* external =
      routine.IsConstant ? FindExternalFunction(static_cast<std::int32_t>(routine.Value)) : nullptr;
  std::string prefix;
  if (text.IsString) {
    // A text that is already a string, or a constant id from 1 up, becomes the quoted prefix. The
    // id is the pool number itself, without StringConstantBase, and 0 means no text.
    prefix = text.Text;
  } else if (text.IsConstant) {
    if (text.Value >= 1) prefix = GetPoolString(static_cast<std::int32_t>(text.Value));
  } else {
    // A string variable is shown unquoted as the first argument.
    ins.insert(ins.begin(), std::move(text.Items));
  }
  Push(RoutineArguments(external ? external->Name : "????", std::move(ins), {}, prefix));
}

// Gives the text of a table column. A string is quoted, and one of the form "#2" is replaced by
// the column's title when there is one. A positive table number looks in the lookup files, a
// negative one in the Lookup Table window, and 0 skips the search.
std::string CallLayouts::ColumnText(const WalkEntry& entry, std::int32_t table) {
  if (!entry.IsString) return EquationWalk::EntryText(entry);
  // "#2": the title of the table's second column, up to its line break.
  Extended number = 0;
  if (!entry.Text.empty() && entry.Text[0] == '#' && ColumnNumberAfterHash(entry.Text, number) &&
      IsValidReal(number)) {
    std::string title;
    const auto column = static_cast<std::int32_t>(number);
    if (table > 0) {
      if (const LookupFileRec* file = LookupFileNumbered(table)) {
        for (const LookupFileColumnRec& c : file->Columns)
          if (c.Column == column) title = c.Name;
      }
    } else if (table < 0) {
      TableFacts facts;
      if (WindowOf<LookupTableWindow>().ReadTableColumns(-table, facts)) {
        for (const TableColumnFacts& c : facts.ColumnList)
          if (c.Column == column) title = c.Title;
      }
    }
    ErrorState = 0;  // a column that is not there keeps its text
    if (!title.empty()) {
      // Only the first line of the title is used.
      title = title.substr(0, title.find('\r'));
      if (FormatInfo.ShowSubscripts && !title.empty() && title.back() == ']' &&
          title.find('[') != std::string::npos) {
        // With subscripts shown, a title such as T[1] becomes T_1 followed by the mark that ends
        // the subscript.
        title[title.find('[')] = '_';
        title.back() = '\xA0';
      }
      return "'" + title + "'";
    }
  }
  return "'" + entry.Text + "'";
}

void CallLayouts::TableStatistic() {
  // (table, column, first row, last row); the rows are 1 and 999999 when
  // the statistic covers the whole table, which shows only table and column.
  WalkEntry last, first, column, table;
  std::int32_t subCode = 0;
  if (!Pop(last) || !Pop(first) || !Pop(column) || !Pop(table) || !PopSubCode(subCode)) return;
  // Probability has a sub-code outside the name table, and its operands are shown as they stand:
  // its second one is not read as a column number.
  const bool probability = subCode == 101;
  const char* name = probability ? "Probability" : NameOf(kStatistics, subCode);
  if (!name) {
    ErrorState = ErrSyntaxOrUnknownFunction;
    return;
  }
  ItemList columnItems = std::move(column.Items);
  // The largest column numbers stand for a variable, those from 32767 up to there for a column
  // name in the string pool; smaller ones keep their own items.
  if (!probability && column.IsConstant && column.Value > ColumnVariableOffset) {
    // Inside a routine the number names its parameter or local.
    const auto n = static_cast<std::int32_t>(column.Value) - ColumnVariableOffset;
    const std::string variable = w_.openFunction_ > 0 ? w_.RoutineValueName(n) : w_.VariableName(n);
    if (ErrorState != 0) return;
    columnItems = ItemList{MakeItem(L, variable, L.FontSize)};
  } else if (!probability && column.IsConstant && column.Value >= 32767) {
    columnItems = ItemList{MakeItem(
        L, "'" + GetPoolString(static_cast<std::int32_t>(column.Value) - ColumnNameOffset) + "'",
        L.FontSize)};
  }
  // Rows 1 and 999999 both have to be the constants; a whole-table average then shows table and
  // column, any other range shows all four arguments.
  const bool wholeTable =
      first.IsConstant && first.Value == 1 && last.IsConstant && last.Value == 999999;
  if (!probability && wholeTable)
    return Push(LayoutJoin(L, name, std::move(table.Items), std::move(columnItems), true));
  std::vector<ItemList> parts;
  parts.push_back(std::move(table.Items));
  parts.push_back(std::move(columnItems));
  parts.push_back(std::move(first.Items));
  parts.push_back(std::move(last.Items));
  Push(LayoutUnaryCall(L, name, JoinWithSeparators(L, std::move(parts))));
}

void CallLayouts::Interpolate() {
  // (table, result column, given column, direction, value): a negative
  // direction gives the value for the column written first.
  WalkEntry value, direction, given, result, table;
  std::int32_t subCode = 0;
  if (!Pop(value) || !Pop(direction) || !Pop(given) || !Pop(result) || !Pop(table) ||
      !PopSubCode(subCode)) {
    return;
  }
  const char* name = NameOf(kInterpolate, subCode);
  if (!name) {
    ErrorState = ErrSyntaxOrUnknownFunction;
    return;
  }
  std::string tableName;
  const auto ref = table.IsConstant ? static_cast<std::int32_t>(table.Value) : 0;
  if (table.IsConstant && !TableDisplayName(ref, w_.openFunction_, tableName)) return;
  // The walk writes a minus as the en dash, code 150, so a dash in the direction's text means a
  // negative direction.
  const bool reversed = EquationWalk::EntryText(direction).find('\x96') != std::string::npos;
  const std::string first = ColumnText(reversed ? given : result, ref);
  const std::string second = ColumnText(reversed ? result : given, ref);
  // The last argument names the given column in both directions. With given column T and result h,
  // a reversed call shows T, h, T = value and a plain one h, T, T = value.
  const std::string givenText = ColumnText(given, ref);
  std::vector<ItemList> parts;
  if (!tableName.empty()) parts.push_back(ItemList{MakeItem(L, tableName, L.FontSize)});
  parts.push_back(ItemList{MakeItem(L, first, L.FontSize)});
  parts.push_back(ItemList{MakeItem(L, second, L.FontSize)});
  // Joined without a name and not as a call, which gives "column = value" without parentheses or a
  // separator.
  parts.push_back(LayoutJoin(L, "", ItemList{MakeItem(L, givenText + " = ", L.FontSize)},
                             std::move(value.Items), false));
  ItemList call = LayoutUnaryCall(L, name, JoinWithSeparators(L, std::move(parts)));
  for (SItemRec& item : call)
    if (item.UnaryFunction) item.Width += HUnit;
  Push(std::move(call));
}

void CallLayouts::Interpolate2D() {
  // (table, three columns, the two given columns' positions, the two values,
  // the number of points: -16 when the call leaves it out).
  std::vector<WalkEntry> ops(9);
  // Filled from the back, so that ops[0] is the table, 1 to 3 the columns, 4 and 5 the positions,
  // 6 and 7 the values and 8 the number of points.
  for (size_t k = ops.size(); k-- > 0;)
    if (!Pop(ops[k])) return;
  std::int32_t subCode = 0;
  if (!PopSubCode(subCode)) return;
  std::string tableName;
  const auto ref = ops[0].IsConstant ? static_cast<std::int32_t>(ops[0].Value) : 0;
  if (ops[0].IsConstant && !TableDisplayName(ref, w_.openFunction_, tableName)) return;
  std::vector<ItemList> parts;
  parts.push_back(ItemList{MakeItem(L, tableName, L.FontSize)});
  for (size_t k = 1; k <= 3; ++k)
    parts.push_back(ItemList{MakeItem(L, ColumnText(ops[k], ref), L.FontSize)});
  for (size_t k = 0; k < 2; ++k) {
    std::int32_t which = 0;
    if (!w_.SubCode(ops[4 + k], which)) return;
    // A position of 2 picks the second column, ops[2], so the argument reads that column's name =
    // ops[6] or ops[7]. A position outside 1 to 3 falls back on the first column.
    const size_t column = which >= 1 && which <= 3 ? static_cast<size_t>(which) : 1;
    parts.push_back(
        LayoutJoin(L, "", ItemList{MakeItem(L, ColumnText(ops[column], ref) + " = ", L.FontSize)},
                   std::move(ops[6 + k].Items), false));
  }
  // The compiler writes -16 (a negated 16) for a call without a number.
  const std::string defaultPoints = std::string(1, EnDash) + "16";
  if (EquationWalk::EntryText(ops[8]) != defaultPoints) parts.push_back(std::move(ops[8].Items));
  Push(LayoutUnaryCall(L, "Interpolate2D", JoinWithSeparators(L, std::move(parts))));
}

void CallLayouts::Lookup(std::int32_t code) {
  // Lookup (table, row, column, flag), LookupRow (table, column, flag,
  // value), LookupCol (table, row, value), with the sub-code below.
  WalkEntry last, middle, table, flag;
  // The flag lies above the last operand for code 244 and beneath it for 246; 245 has none. It is
  // popped to reach the operands below and is not shown.
  const bool popped = code == 244   ? Pop(flag) && Pop(last)
                      : code == 246 ? Pop(last) && Pop(flag)
                                    : Pop(last);
  if (!popped) return;
  std::int32_t subCode = 0;
  if (!Pop(middle) || !Pop(table) || !PopSubCode(subCode)) return;
  const char* name = nullptr;
  if (code == 244)
    name = subCode == 1   ? "Lookup"
           : subCode == 2 ? "Lookup$"
           : subCode == 3 ? "LookupCellEmpty"
                          : nullptr;
  if (code == 245) name = subCode == 1 ? "LookupCol" : nullptr;
  if (code == 246)
    name = subCode == 1   ? "LookupRow"
           : subCode == 2 ? "Lookup$Row"
           : subCode == 3 ? "LookupRow1"
                          : nullptr;
  if (!name) {
    ErrorState = ErrSyntaxOrUnknownFunction;
    return;
  }
  std::string tableName;
  const auto ref = table.IsConstant ? static_cast<std::int32_t>(table.Value) : 0;
  if (table.IsConstant && !TableDisplayName(ref, w_.openFunction_, tableName)) return;
  // A column given by its number (#2 as written, kept as the text "2")
  // shows its title.
  if (code == 244 && last.IsString && !last.Text.empty() &&
      last.Text.find_first_not_of("0123456789") == std::string::npos) {
    // The added "#" makes ColumnText look up the title; without it the digits would be shown as a
    // quoted name.
    last.Text.insert(0, "#");
  }
  // Strings go through ColumnText with this table's number; other operands keep their laid-out
  // items.
  const auto shown = [&](WalkEntry& entry) {
    return entry.IsString ? ItemList{MakeItem(L, ColumnText(entry, ref), L.FontSize)}
                          : std::move(entry.Items);
  };
  std::vector<ItemList> parts;
  if (!tableName.empty()) parts.push_back(ItemList{MakeItem(L, tableName, L.FontSize)});
  parts.push_back(shown(middle));
  parts.push_back(shown(last));
  Push(LayoutUnaryCall(L, name, JoinWithSeparators(L, std::move(parts))));
}

void CallLayouts::OneArgument() {
  WalkEntry arg;
  std::int32_t subCode = 0;
  if (!Pop(arg) || !PopSubCode(subCode)) return;
  const char* name = NameOf(kOneArgument, subCode);
  if (!name) {
    ErrorState = ErrSyntaxOrUnknownFunction;
    return;
  }
  // UnitsOf$ is compiled with its variable's number, which is turned back into a name. Inside a
  // routine the number counts parameters and locals.
  if (subCode == 23 && arg.IsConstant) {
    const auto n = static_cast<std::int32_t>(arg.Value);
    arg.Items = ItemList{MakeItem(
        L, w_.openFunction_ > 0 ? w_.RoutineValueName(n) : w_.VariableName(n), L.FontSize)};
    // The name lookup reports failure through ErrorState, so it is tested before the call is
    // pushed.
    if (ErrorState != 0) return;
  }
  Push(LayoutUnaryCall(L, name, std::move(arg.Items)));
}

void CallLayouts::TwoArguments() {
  WalkEntry b, a;
  std::int32_t subCode = 0;
  if (!Pop(b) || !Pop(a)) return;
  if (!PopSubCode(subCode)) return;
  // UncertaintyOf shows its variable alone: the compiler adds the variable's
  // number as a second operand.
  if (subCode == 5) return Push(LayoutUnaryCall(L, "UncertaintyOf", std::move(a.Items)));
  static constexpr const char* kNames[] = {"CONCAT$",
                                           "STRINGPOS",
                                           "INTEGRALVALUE",
                                           "MOD",
                                           "UncertaintyOf",
                                           "LOOKUPCOLNAME$",
                                           "CHI_SQUARE",
                                           nullptr,
                                           nullptr,
                                           nullptr,
                                           "J",
                                           "Y",
                                           "I",
                                           "K"};
  const char* name = NameOf(kNames, subCode);
  if (!name) {
    ErrorState = ErrSyntaxOrUnknownFunction;
    return;
  }
  if (subCode == 3 && b.IsConstant) {
    // The variable whose integral is asked for, by its number.
    const auto n = static_cast<std::int32_t>(b.Value);
    const std::string name = w_.openFunction_ > 0 ? w_.RoutineValueName(n) : w_.VariableName(n);
    if (ErrorState != 0) return;
    // The variable is shown by name in quotes instead of by its number.
    b.Items = ItemList{MakeItem(L, "'" + name + "'", L.FontSize)};
  }
  Push(LayoutJoin(L, name, std::move(a.Items), std::move(b.Items), true));
}

void CallLayouts::ThreeArguments() {
  WalkEntry c, b, a;
  std::int32_t subCode = 0;
  if (!Pop(c) || !Pop(b) || !Pop(a) || !PopSubCode(subCode)) return;
  // Shows a constant unit string in capitals; an operand that is not one keeps its items.
  const auto unitText = [this](WalkEntry& e) {
    if (e.IsConstant && e.Value >= StringConstantBase)
      e.Items = ItemList{MakeItem(
          L, UpperCase(GetPoolString(static_cast<std::int32_t>(e.Value) - StringConstantBase)),
          L.FontSize)};
  };
  switch (subCode) {
    case 1: break;
    // ConvertTemp has units as its first two operands.
    case 2:
      unitText(a);
      unitText(b);
      break;
    case 3:
      // The constant 99999 in third place of RANDOM is shown as the word Seed.
      if (c.IsConstant && c.Value == 99999) c.Items = ItemList{MakeItem(L, "Seed", L.FontSize)};
      break;
    case 4: break;
    // Rejecting other sub-codes here means that the name looked up below is not nullptr.
    default: ErrorState = ErrSyntaxOrUnknownFunction; return;
  }
  static constexpr const char* kNames[] = {"COPY$", "ConvertTemp", "RANDOM", "RGB"};
  const char* name = NameOf(kNames, subCode);
  Push(LayoutTernaryCall(L, name, std::move(a.Items), std::move(b.Items), std::move(c.Items)));
}

void CallLayouts::TableValue() {
  WalkEntry c, b, a;
  if (!Pop(c) || !Pop(b) || !Pop(a)) return;
  if (c.IsConstant) {
    const auto n = static_cast<std::int32_t>(c.Value);
    std::string text;
    // A number above ColumnVariableOffset is a variable, one above ColumnNameOffset a column name
    // from the pool. Any smaller number leaves the text empty, and the operand is shown as it was.
    if (n > ColumnVariableOffset) {
      text = w_.openFunction_ > 0 ? w_.RoutineValueName(n - ColumnVariableOffset)
                                  : w_.VariableName(n - ColumnVariableOffset);
    } else if (n > ColumnNameOffset) {
      text = "'" + GetPoolString(n - ColumnNameOffset) + "'";
    }
    if (ErrorState != 0) return;
    if (FormatInfo.ShowSubscripts) {
      for (char& ch : text) ch = ch == '[' ? '_' : ch == ']' ? '\xA0' : ch;
    }
    if (!text.empty()) c.Items = ItemList{MakeItem(L, text, L.FontSize)};
  }
  Push(LayoutTernaryCall(L, "TableValue", std::move(a.Items), std::move(b.Items),
                         std::move(c.Items)));
}

// Lays out an integral sign with its limits, the integrand in parentheses and "d" with the
// variable. A key constant among the operands links the call to its IntegralTerm record, which
// tells whether limits are present.
void CallLayouts::Integral() {
  const size_t n = w_.stack_.size();
  if (n < 2) {
    ErrorState = ErrSyntax;
    return;
  }
  // Only constants from 88881 to 88889 count as keys; anything else gives 0.
  const auto keyOf = [](const WalkEntry& e) -> std::int32_t {
    return e.IsConstant && e.Value > 88880 && e.Value <= 88889 ? static_cast<std::int32_t>(e.Value)
                                                               : 0;
  };
  std::int32_t key = keyOf(w_.stack_[n - 1]);
  const bool topKey = key != 0;
  // With limits, three operands lie above the key, so it is fourth from the top. Without them the
  // key itself is on top.
  if (!topKey && n >= 4) key = keyOf(w_.stack_[n - 4]);
  IntegralTerm* record = w_.eqn_.FirstIntegral;
  while (record && record->TermNo != key) record = record->Next;
  if (!record || key == 0) {
    ErrorState = ErrIntegralNesting;
    return;
  }
  const bool limits = !record->TableForm;
  // integrand, variable, key [, lower, upper, step]; a lead value below.
  const size_t count = limits ? 7 : 4;
  if (n < count) {
    ErrorState = ErrSyntaxOrUnknownFunction;
    return;
  }
  std::vector<WalkEntry> ops(count);
  // ops[0] is the lead value and is dropped; 1 is the integrand, 2 the variable and 3 the key.
  // With limits, 4 and 5 are lower and upper, and the step in 6 is not shown.
  for (size_t k = count; k-- > 0;) ops[k] = w_.Pop();
  ItemList integrand = std::move(ops[1].Items);
  std::string variable;
  if (ops[2].IsConstant) {
    const auto v = static_cast<std::int32_t>(ops[2].Value);
    variable = w_.openFunction_ > 0 ? w_.RoutineValueName(v) : w_.VariableName(v);
    if (ErrorState != 0) return;
  }
  // Switched off at the last record of the equation's list, so it stays on while further integrals
  // are still to come.
  if (!record->Next) L.EqnBasedIntegral = false;
  Parenthesize(L, integrand);
  ItemList blank{MakeItem(L, " ", L.FontSize)};
  // Blank, "d" and variable are measured one after another before they are appended, and all align
  // to the axis of the integrand as it stood alone.
  MoveLeftTo(blank, GetWidth(integrand));
  AlignAxis(integrand, blank);
  ItemList d{MakeItem(L, "d", L.FontSize)};
  MoveLeftTo(d, GetWidth(blank));
  AlignAxis(integrand, d);
  std::string shownVariable = variable;
  const bool greek = GreekDisplayName(shownVariable, MaxFormattedItemText);
  ItemList var{
      MakeItem(L, shownVariable, L.FontSize, greek ? item_style::Symbol : item_style::Normal)};
  MoveLeftTo(var, d[0].Box.Left + d[0].Width + HUnit);
  AlignAxis(integrand, var);
  AppendItems(integrand, std::move(blank));
  AppendItems(integrand, std::move(d));
  AppendItems(integrand, std::move(var));
  NewGroup(integrand);
  // The sign grows with the integrand but stays at least two sizes above the text: a height of 30
  // units gives 30 * 2 / 3 + 12 = 32.
  const int s = std::max(GetHeight(integrand) * 2 / VUnit / 3 + 12, L.FontSize + 2);
  // The font has to be set before the measuring calls below, which read the current one.
  L.TextSizeStyle(s, item_style::Symbol);
  const int glyphWidth = L.Metrics.StringWidth("\xBA");
  const int glyphHeight = L.Metrics.GetFontHeight("\xBA");
  SItemRec sign = MakeItem(L, "\xF2", s, item_style::Symbol);
  sign.SpecialChar = item_kind::IntegralSign;
  sign.Width = glyphWidth / 4 + 4 * HUnit;
  sign.Height = glyphHeight;
  sign.Box.Bottom = sign.Box.Top + glyphHeight * 3 / 4;
  ItemList signList{sign};
  AlignAxis(integrand, signList);
  const int left = ListBounds(integrand).Left;
  signList[0].Box.Left = left;
  // Leaves room for the limits between sign and integrand. At s = 32 that is 64 / 6 = 10 units
  // beyond the sign's own width.
  signList[0].Box.Right = left + (s * 2 / 6) * HUnit + signList[0].Width;
  const TRect signBox = signList[0].Box;
  if (limits) {
    // Scales a limit to 7/10 around its left edge, so its items close up towards that edge. The
    // group is closed again because the bounds have changed.
    const auto shrink = [this](ItemList& limit) {
      const int from = ListBounds(limit).Left;
      for (SItemRec& item : limit) {
        if (item.Size > 0) item.Size -= 4;
        item.Box.Left = from + (item.Box.Left - from) * 7 / 10;
        item.Box.Right = from + (item.Box.Right - from) * 7 / 10;
        item.Width = item.Width * 7 / 10;
      }
      CloseGroup(limit);
    };
    ItemList upper = std::move(ops[5].Items);
    ItemList lower = std::move(ops[4].Items);
    shrink(upper);
    shrink(lower);
    MoveLeftTo(upper, signBox.Left + sign.Width + HUnit);
    const TRect ub = ListBounds(upper);
    // Puts the bottom of the upper limit half its height below the sign's top, which centres it on
    // that edge.
    ShiftV(upper, signBox.Top + (ub.Bottom - ub.Top) / 2 - ub.Bottom);
    upper[0].Box.Top -= 4 * HUnit;
    // The lower limit starts one unit further left than the upper one.
    MoveLeftTo(lower, signBox.Left + sign.Width);
    const TRect lb = ListBounds(lower);
    ShiftV(lower, (s / 6) * VUnit + (signBox.Bottom - lb.Top) * 3 / 4);
    AppendItems(signList, std::move(upper));
    AppendItems(signList, std::move(lower));
  }
  MoveLeftTo(integrand, signBox.Right);
  AppendItems(signList, std::move(integrand));
  NewGroup(signList);
  Push(std::move(signList));
}

// Lays out a sum or product from the texts kept in its record: index, first value, last value and
// term. The compiled term is skipped rather than shown, but the walk's positions must still move
// past it.
void CallLayouts::SumProduct(std::int32_t code) {
  SumProdInfoRec* info = w_.sumCursor_;
  if (!info) {
    ErrorState = ErrSyntaxOrUnknownFunction;
    return;
  }
  // Advanced once per call, so that the next sum or product reads its own record.
  w_.sumCursor_ = info->next;
  // The term's code is skipped up to and including the two markers 197.
  bool closed = false;
  while (w_.pos_ < w_.length_) {
    const std::int32_t e = w_.eqn_.PolArray[w_.pos_++];
    if (e == SumProductEnd && w_.pos_ < w_.length_ && w_.eqn_.PolArray[w_.pos_] == SumProductEnd) {
      ++w_.pos_;
      closed = true;
      break;
    }
    // Constants and strings are taken from lists of their own, so their positions move along with
    // the skipped codes. Otherwise the code after the sum would show the wrong ones.
    if (e == -1) ++w_.conPos_;
    if (e == -5) ++w_.strPos_;
    // The index behind such a code must be skipped too, or it would be read as a code and could
    // even pass for an end marker.
    if (TakesIndex(e)) ++w_.pos_;
  }
  if (!closed) {
    ErrorState = ErrSyntaxOrUnknownFunction;
    return;
  }
  const int small = L.FontSize - 3;
  ItemList lower{MakeItem(L, info->Index + "=" + info->FirstS, small)};
  std::string last = info->LastS;
  const size_t bar = last.find('_');
  if (bar != std::string::npos) {
    const size_t op = last.find_first_of("+-/*()[]\x96", bar);
    // Code 11 ends the subscript, so that what follows returns to the base line: "n_1+2" becomes
    // "n_1", the mark, "+2".
    if (op != std::string::npos) last.insert(op, 1, '\x0B');
  }
  ItemList upper{MakeItem(L, last, small)};
  // The term, piece by piece.
  std::string spaced;
  // Puts blanks around operators so that the loop below can split at them. A product sign becomes
  // a blank, which shows "a*b" as two names side by side.
  for (char c : info->Term) {
    switch (c) {
      case '+': spaced += " + "; break;
      case '-': spaced += std::string(" ") + EnDash + " "; break;
      case '/': spaced += " / "; break;
      case '*': spaced += " "; break;
      case '(': spaced += "( "; break;
      case ')': spaced += " )"; break;
      case '\xC0': spaced += EnDash; break;
      default: spaced += c;
    }
  }
  ItemList term;
  int x = 0;
  // Places one item at the running position x and advances x past it with a small gap; raise lifts
  // the item above the base line.
  const auto place = [&](SItemRec item, int raise) {
    ItemList one{item};
    MoveLeftTo(one, x);
    ShiftV(one, -raise);
    x = one[0].Box.Left + one[0].Width + HUnit;
    AppendItems(term, std::move(one));
  };
  size_t i = 0;
  while (i < spaced.size()) {
    const char c = spaced[i];
    if (c == ' ') {
      ++i;
      continue;
    }
    if (std::string("+/()^\x96").find(c) != std::string::npos) {
      // An exponent runs to the first blank outside brackets. "x^(n+1)*y" was spaced to "x^( n + 1
      // ) y", and the exponent is collected as "(n+1)" with its inner blanks dropped.
      if (c == '^') {
        size_t j = i + 1;
        int depth = 0;
        std::string exponent;
        while (j < spaced.size()) {
          const char e = spaced[j];
          if (e == '(' || e == '[') ++depth;
          if (e == ')' || e == ']') --depth;
          if (depth <= 0 && e == ' ' && !exponent.empty()) break;
          if (e != ' ') exponent += e;
          ++j;
        }
        SItemRec item = MakeItem(L, exponent, small);
        item.Operator = item_op::ExponentFirst;
        item.Width += HUnit;
        place(item, L.FontHeight / 4);
        // An empty item (neither drawn nor a head) closes the exponent.
        SItemRec end;
        end.Operator = item_op::ExponentLast;
        end.Box = {x, term.back().Box.Top, x, term.back().Box.Top};
        term.push_back(end);
        // Continues at the blank that ended the exponent, not at the character after "^".
        i = j;
        continue;
      }
      SItemRec item = MakeItem(L, std::string(1, c), L.FontSize);
      // Operators are marked as places where a line may break; parentheses are not.
      if (c != '(' && c != ')') item.SpecialChar = item_kind::BreakOperator;
      place(item, 0);
      ++i;
      continue;
    }
    std::string name;
    int depth = 0;
    // Set when a subscript holds an operator, as in X[i+1]. That operator stays part of the name,
    // because names end at operators only outside brackets.
    bool operatorInside = false;
    while (i < spaced.size()) {
      const char e = spaced[i];
      if (depth == 0 && std::string(" +/()^\x96").find(e) != std::string::npos) break;
      if (e == '[') {
        // Brackets turn into the subscript marks, and blanks added between them are dropped: "X[i
        // + 1]" gives X_i+1 and the end mark.
        ++depth;
        name += '_';
      } else if (e == ']') {
        --depth;
        name += '\xA0';
      } else if (depth > 0 && e == ' ') {
      } else {
        if (depth > 0 && std::string("+-*/\x96").find(e) != std::string::npos)
          operatorInside = true;
        name += e;
      }
      ++i;
    }
    std::string shownName = name;
    const bool greek = GreekDisplayName(shownName, MaxFormattedItemText);
    SItemRec item =
        MakeItem(L, shownName, L.FontSize, greek ? item_style::Symbol : item_style::Normal);
    item.OperatorisSubscript = operatorInside;
    place(item, 0);
  }
  CloseGroup(term);
  Parenthesize(L, term);
  const bool sum = code == 195;
  L.TextSizeStyle(24, item_style::Symbol);
  SItemRec sign = MakeItem(L, sum ? "S" : "P", 24, item_style::Symbol);
  sign.SpecialChar = sum ? item_kind::SumSign : item_kind::ProductSign;
  if (!sum) sign.Width += 2 * HUnit;
  // The sign's box is at least as wide as the lower limit, so that the limit does not run into the
  // term: a sign 20 wide over a limit 34 wide gets 34 plus three units.
  sign.Width = std::max(sign.Width, lower[0].Width) + 3 * HUnit;
  sign.Box.Right = sign.Box.Left + sign.Width;
  ItemList signList{sign};
  AlignAxis(term, signList);
  const TRect box = signList[0].Box;
  // Both limits are centred on the sign and then moved two units to the left.
  MoveLeftTo(lower, box.Left + (sign.Width - lower[0].Width) / 2 - 2 * HUnit);
  // The lower limit's bottom edge goes 8 units below the sign's box, and the upper limit's bottom
  // edge 4 units below the top of the box.
  ShiftV(lower, box.Bottom + 8 * VUnit - lower[0].Box.Bottom);
  MoveLeftTo(upper, box.Left + (sign.Width - upper[0].Width) / 2 - 2 * HUnit);
  ShiftV(upper, box.Top + 4 * VUnit - upper[0].Box.Bottom);
  MoveLeftTo(term, box.Right + 4 * HUnit);
  AppendItems(signList, std::move(lower));
  AppendItems(signList, std::move(upper));
  AppendItems(signList, std::move(term));
  NewGroup(signList);
  Push(std::move(signList));
}

// CALL ERROR(...) and CALL WARNING(...): the routine's local of that name,
// the message's sub-code, the message's string id and an optional value.
void CallLayouts::UserMessage() {
  // Counts only the entries pushed since this statement began. The min keeps the unsigned
  // difference from wrapping when the stack is shorter than the base.
  const size_t n = w_.stack_.size() - std::min(w_.statementBase_, w_.stack_.size());
  if (n < 3) {
    ErrorState = ErrSyntax;
    return;
  }
  // Three entries are name, sub-code and message id; a fourth on top is the value.
  const bool withValue = n >= 4;
  WalkEntry value;
  if (withValue) value = w_.Pop();
  WalkEntry id = w_.Pop();
  w_.Pop();  // the sub-code
  const WalkEntry name = w_.Pop();
  const auto textId = id.IsConstant ? static_cast<std::int32_t>(id.Value) : 0;
  std::string message = textId >= 1 ? GetPoolString(textId) : "";
  // A message of 31 or more characters is cut to 26 and two dots, 28 in all; one of 30 is shown
  // whole.
  if (message.size() >= 31) message = message.substr(0, 26) + "..";
  std::vector<ItemList> parts;
  parts.push_back(ItemList{MakeItem(L, "'" + message + "'", L.FontSize)});
  if (withValue) parts.push_back(std::move(value.Items));
  ItemList call =
      LayoutUnaryCall(L, EquationWalk::EntryText(name), JoinWithSeparators(L, std::move(parts)));
  PushCallStatement("Call ", std::move(call));
}

// Sends a call code to its layout. The normal end is one pushed entry; otherwise ErrorState is
// set, or the statement is marked as showing nothing. A code without a case here and outside the
// two ranges at the bottom is an error.
void CallLayouts::Call(std::int32_t code) {
  switch (code) {
    case 198: return UserMessage();
    case 195:
    case 196: return SumProduct(code);
    case 199: return Relation();
    case 200: return Named(kBessel, 8);
    case 201: return Conversion();
    case 202: return Named(kComplex, 8);
    case 203: {
      WalkEntry b, a;
      std::int32_t subCode = 0;
      if (!Pop(b) || !Pop(a) || !PopSubCode(subCode)) return;
      if (subCode != 1) {
        ErrorState = ErrSyntaxOrUnknownFunction;
        return;
      }
      // A complex number in polar form: the angle sign of the symbol font stands between the two
      // parts, joined without name or parentheses.
      ItemList angle{MakeItem(L, " \xD0 ", L.FontSize, item_style::Symbol)};
      ItemList pair = LayoutJoin(L, "", std::move(a.Items), std::move(angle), false);
      return Push(LayoutJoin(L, "", std::move(pair), std::move(b.Items), false));
    }
    case 204: {
      if (w_.stack_.size() < 5) {
        ErrorState = ErrSyntax;
        return;
      }
      // IF has five operands and no sub-code; the depth is tested first because PopLists does not
      // do so.
      return Push(LayoutUnaryCall(L, "If ", JoinWithSeparators(L, PopLists(5))));
    }
    case 208: return RoutineCall(code);
    case 254: return ExternalProcedure();
    case 253: return ModuleFunction();
    case 209:
    case 210:
    case 211:
    case 212:
    case 213:
    case 214:
    case 215:
    case 216:
    case 218:
    case 219:
    case 220:
    case 221:
    case 222:
    case 223: return PropertyCall(code);
    case 217: return SubstanceConstant();
    case 231: return SquareRoot();
    case 232: return AbsoluteValue();
    case 233: return ListFunction();
    case 234: return IndexedName();
    case 241: return Interpolate();
    case 242: return Interpolate2D();
    case 243: return TableStatistic();
    case 244:
    case 245:
    case 246: return Lookup(code);
    case 247: return OneArgument();
    case 248: {
      std::int32_t option = 0;
      if (!PopSubCode(option)) return;
      // UnitSystemWords is read with the option itself, so its entry 0 is not used. An option out
      // of range shows an empty word.
      const std::string word = option >= 1 && option <= UnitSystemWordCount
                                   ? UnitSystemWords[static_cast<size_t>(option)]
                                   : "";
      return Push(Bold("UnitSystem('" + word + "')"));
    }
    case 249: return TwoArguments();
    case 250: return ThreeArguments();
    case 251: return Integral();
    case 252: return TableValue();
    case 255: return ExternalFunction();
    default:
      // These two ranges have no sub-code: the code's distance from the start picks the name, so
      // 228 gives kElementary[3], "sin".
      if (code >= 225 && code <= 230) return Unary(kElementary[code - 225]);
      if (code >= 235 && code <= 240) return Unary(kInverse[code - 235]);
      ErrorState = ErrSyntaxOrUnknownFunction;
      return;
  }
}

}  // namespace zol
