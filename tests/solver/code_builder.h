// Builds compiled equations for evaluator tests from a readable postfix text,
// one item per blank-separated word:
//   a number            a constant (-1); "inf" is an infinite one
//   a name              variable of the current block (-2 n), made on first use
//   im:name             the variable as the imaginary part (-12 n)
//   + - = * / ^         the operators 5, 6, 7, 8, 9, 11
//   neg  i  deg  rad    unary minus 10, imaginary unit -10, the marks -13 and -14
//   rel                 the relational test 199
//   #n                  the raw element n
//   str:n               the string constant of id n (-5)
#pragma once

#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/model.h"

namespace zol::test {

class CodeBuilder {
 public:
  // Variable `name` of the current block, created with value 0 when new.
  VariableRec& Var(const std::string& name) {
    BlockRec& block = *CurrentBlock;
    for (int n = 1; n <= block.NVars; ++n) {
      if (block.Variable[n]->Name == name) return *block.Variable[n];
    }
    auto* v = new VariableRec;
    v->Name = name;
    v->Value = 0;
    block.Variable.push_back(std::unique_ptr<VariableRec>(v));
    ++block.NVars;
    return *v;
  }

  int VarNo(const std::string& name) {
    VariableRec* wanted = &Var(name);
    for (int n = 1; n <= CurrentBlock->NVars; ++n) {
      if (CurrentBlock->Variable[n] == wanted) return n;
    }
    return 0;
  }

  void Set(const std::string& name, Extended value) { Var(name).Value = value; }

  // A new equation holding the code of `text`; owned by the builder.
  EquationRec& Equation(const std::string& text) {
    equations_.push_back(std::make_unique<EquationRec>());
    EquationRec& eq = *equations_.back();
    std::istringstream words(text);
    std::string w;
    while (words >> w) Emit(eq, w);
    eq.NPols = static_cast<std::int32_t>(eq.PolArray.size());
    eq.NCons = static_cast<std::int32_t>(eq.ConArray.size());
    eq.NStrs = static_cast<std::int32_t>(eq.StrArray.size());
    return eq;
  }

 private:
  void Emit(EquationRec& eq, const std::string& w) {
    static const std::pair<const char*, int> kWords[] = {
        {"+", 5},    {"-", 6},   {"=", 7},     {"*", 8},     {"/", 9},    {"^", 11},
        {"neg", 10}, {"i", -10}, {"deg", -13}, {"rad", -14}, {"rel", 199}};
    for (const auto& [word, element] : kWords) {
      if (w == word) {
        eq.PolArray.push_back(element);
        return;
      }
    }
    if (w[0] == '#') {
      eq.PolArray.push_back(std::atoi(w.c_str() + 1));
      return;
    }
    char* end = nullptr;
    const long double number = std::strtold(w.c_str(), &end);
    if (end && *end == '\0') {
      eq.PolArray.push_back(-1);
      eq.ConArray.push_back(number);
      return;
    }
    if (w.rfind("str:", 0) == 0) {
      eq.PolArray.push_back(-5);
      eq.StrArray.push_back(std::atoi(w.c_str() + 4));
      return;
    }
    if (w.rfind("im:", 0) == 0) {
      eq.PolArray.push_back(-12);
      eq.PolArray.push_back(VarNo(w.substr(3)));
      return;
    }
    eq.PolArray.push_back(-2);
    eq.PolArray.push_back(VarNo(w));
  }

  std::vector<std::unique_ptr<EquationRec>> equations_;
};

}  // namespace zol::test
