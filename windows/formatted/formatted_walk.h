// The walk over one compiled equation: its postfix code becomes a laid-out
// item list.  Leaves (numbers, names, strings) are pushed on an operand
// stack of lists and combined by the operators here and by the function and
// call layouts of formatted_calls.cpp.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/types.h"
#include "windows/formatted/formatted_items.h"

namespace zol {

struct EquationRec;
struct FunctionRefRec;
struct IntegralTerm;
struct PropertyObject;
struct SumProdInfoRec;

// The window options "Display Units for Constants" and "Display Units for
// Variables" (program-wide; the window's menu sets them).
extern bool DisplayUnitsForConstants;
extern bool DisplayUnitsForVariables;

// The nesting carried from one statement to the next within one pass over
// the view; zeroed at the start of a pass (IfLevel and DuplicateLevel again
// at each routine header).
struct FormatPassState {
  std::int32_t PendingElseLabel = 0;
  std::int32_t PendingRepeatLabel = 0;
  // A user label waiting for the statement it stands in front of.
  std::int32_t PendingUserLabel = 0;
  std::int32_t IfLevel = 0;
  std::int32_t DuplicateLevel = 0;
  std::int32_t GlobalDuplicateInd = 0;
  bool DidInvalidate = false;
  // The output names of a CALL kept until the statement of its last output.
  std::vector<std::string> OutNames;
  std::vector<ItemList> BlockOuts;
};

// Lays out one equation at the vertical position vpos; openFunction is the
// routine whose body is shown (0 in the main program and in Modules).  An
// empty list when the equation shows nothing; ErrorState is set on a fault.
ItemList doFormatEqn(FormattedLayout& layout, FormatPassState& pass, EquationRec& eqn, int vpos,
                     std::int32_t openFunction);

// The records to lay out, in view order, for one equation of a list: the
// equation itself, after the DUPLICATE lines of the unrolled loops that open
// before it and before the END lines of those that close after it (kept on
// the loop's first shown copy; inside routines these lines are statements of
// the list themselves).
std::vector<EquationRec*> ShownLines(EquationRec& eqn);

// The units text prepared for display: exponents raised with the markers 5
// and 6, enclosing brackets dropped.
std::string UnitDisplayText(const std::string& text);

// The item of a number, as the walk shows constants.
SItemRec ConstantText(FormattedLayout& layout, Extended value);

ItemList LayoutBinary(FormattedLayout& layout, ItemList left, ItemList right, int code,
                      bool inRoutine = false);
ItemList LayoutFraction(FormattedLayout& layout, ItemList numerator, ItemList denominator);
ItemList LayoutNegate(FormattedLayout& layout, ItemList operand);
ItemList LayoutPower(FormattedLayout& layout, ItemList base, ItemList exponent);

// One operand of the walk: its items, and what it was made from, so that
// sub-codes and string ids are read back exactly.
struct WalkEntry {
  ItemList Items;
  bool IsConstant = false;  // a number of the code
  Extended Value = 0;
  bool IsString = false;  // a string constant; Value is its pool id
  std::string Text;       // the string's text, or the name of a variable
};

class EquationWalk {
 public:
  EquationWalk(FormattedLayout& layout, FormatPassState& pass, EquationRec& shown,
               EquationRec& code, std::int32_t openFunction);
  // Runs the code; false when the walk ended with nothing shown or an error.
  bool Run();
  std::vector<WalkEntry>& Stack() { return stack_; }
  // A CALL statement ended the walk: only its call shows.
  bool Ended() const { return ended_; }

 private:
  friend class CallLayouts;

  SItemRec Item(const std::string& text, int size, int style = 0) {
    return MakeItem(L, text, size, style);
  }
  ItemList One(const std::string& text, int size, int style = 0) {
    ItemList list;
    list.push_back(Item(text, size, style));
    return list;
  }
  bool Need(size_t count, int error);
  WalkEntry Pop();
  void Push(ItemList items);
  // The operand's whole text (the drawn items' texts joined).
  static std::string EntryText(const WalkEntry& entry);
  // A sub-code read back from an entry; false ends the walk with nothing.
  bool SubCode(const WalkEntry& entry, std::int32_t& value);

  void Operand(std::int32_t element);
  void Operator(std::int32_t element);
  void Division();
  void IfLine();
  ItemList VariableLeaf(const std::string& rawName, const std::string& units);
  ItemList ConstantLeaf(Extended value, std::int32_t unitsId);
  ItemList NamedConstantLeaf(std::int32_t index);
  std::string VariableName(std::int32_t n);
  std::string RoutineValueName(std::int32_t n);
  void WithUnits(ItemList& name, const std::string& units, bool leadingBlank);

  FormattedLayout& L;
  FormatPassState& pass_;
  EquationRec& shown_;  // the equation shown
  EquationRec& eqn_;    // the equation whose code is walked (a loop's template)
  std::int32_t openFunction_;
  std::vector<WalkEntry> stack_;
  // Entries the statement found on the stack (its label): not its operands.
  size_t statementBase_ = 0;
  size_t pos_ = 0;
  size_t length_ = 0;
  std::int32_t conPos_ = 0;
  std::int32_t strPos_ = 0;
  PropertyObject* propCursor_ = nullptr;
  FunctionRefRec* callCursor_ = nullptr;
  FunctionRefRec* nargCursor_ = nullptr;
  SumProdInfoRec* sumCursor_ = nullptr;
  IntegralTerm* integralCursor_ = nullptr;
  bool nothing_ = false;  // the statement shows nothing
  bool ended_ = false;    // a CALL statement ended the walk
};

}  // namespace zol
