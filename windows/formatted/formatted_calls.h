// The layouts of function codes and calls in a formatted equation: each takes
// its operands from the top of the walk's stack and pushes one composite.
#pragma once

#include <cstdint>
#include <string>

#include "windows/formatted/formatted_walk.h"

namespace zol {

// The bold name with its parenthesised argument (GAMMA shows the Greek
// capital).
ItemList LayoutUnaryCall(FormattedLayout& layout, const std::string& name, ItemList arg);
// B after A with a separator (the argument separator and a blank when
// asCall, else one blank); parenthesised behind the bold name when there is
// one.
ItemList LayoutJoin(FormattedLayout& layout, const std::string& name, ItemList a, ItemList b,
                    bool asCall);
ItemList LayoutTernaryCall(FormattedLayout& layout, const std::string& name, ItemList a, ItemList b,
                           ItemList c);
// Replaces an argument by the text of string arrayStrInd (an array range),
// or empties it for -1.
void FixArrayDotDot(FormattedLayout& layout, ItemList& item, std::int32_t arrayStrInd);
// The table named by a table operand of Interpolate, Lookup and their kin;
// false (ErrorState 66) when a lookup file is not known.
bool TableDisplayName(std::int32_t n, std::int32_t openFunction, std::string& name);
// True when the INTEGRAL of the text has a "/" after its second argument
// separator at the first parenthesis level (an integral over an equation).
bool IsEquationBasedIntegral(const std::string& text);

class CallLayouts {
 public:
  explicit CallLayouts(EquationWalk& walk) : w_(walk), L(walk.L) {}
  void Call(std::int32_t code);
  void ModuleCall();

 private:
  bool Pop(WalkEntry& entry);
  bool PopSubCode(std::int32_t& subCode);
  void Push(ItemList items) { w_.Push(std::move(items)); }
  ItemList Bold(const std::string& name);
  void Unary(const std::string& name);
  void Join(const std::string& name);
  void Ternary(const std::string& name);
  void Named(const char* const* names, int count);
  void Relation();
  void UserMessage();
  void Bessel();
  void SquareRoot();
  void AbsoluteValue();
  void ListFunction();
  void IndexedName();
  void PropertyCall(std::int32_t code);
  void SubstanceConstant();
  void Conversion();
  void RoutineCall(std::int32_t code);
  void ModuleFunction();
  void ExternalFunction();
  void ExternalProcedure();
  void CallOutput(const std::string& name, std::vector<ItemList> ins, std::int32_t output,
                  std::int32_t nOuts, const std::string& prefix);
  void TableStatistic();
  void Interpolate();
  void Interpolate2D();
  void Lookup(std::int32_t code);
  void OneArgument();
  void TwoArguments();
  void ThreeArguments();
  void Integral();
  void SumProduct(std::int32_t code);
  void TableValue();
  // The argument list "(a, b : c)" of a routine call with the bold name.
  ItemList RoutineArguments(const std::string& name, std::vector<ItemList> ins,
                            std::vector<ItemList> outs, const std::string& prefix);
  // A column operand: a name in quotes, or "#n" shown by that column's title.
  // "Call" and the call: a CALL statement, after which the walk ends.
  void PushCallStatement(const std::string& word, ItemList call);
  // The top count entries, the deepest first.
  std::vector<ItemList> PopLists(size_t count);
  std::string ColumnText(const WalkEntry& entry, std::int32_t table);

  EquationWalk& w_;
  FormattedLayout& L;
};

}  // namespace zol
