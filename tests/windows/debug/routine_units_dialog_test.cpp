// The units of the variables of a routine's equation: which rows the Debug
// window lists, and what OK writes back.
#include "windows/debug/routine_units_dialog.h"

#include <gtest/gtest.h>

#include "core/program_flags.h"
#include "tests/support/solve_text.h"

namespace zol {
namespace {

std::int32_t RoutineNumber(const std::string& name) {
  for (std::size_t n = 1; n < UserFunctions.size(); ++n)
    if (UserFunctions[n] && UserFunctions[n]->UCName == name) return static_cast<std::int32_t>(n);
  ADD_FAILURE() << name;
  return 0;
}

// The routine's equation whose text holds the piece.
EquationRec& RoutineEquation(std::int32_t funcNo, const std::string& piece) {
  for (EquationRec* e = UserFunctions[funcNo]->FirstEqnHndl; e; e = e->NextEqn)
    if (e->PEqn.find(piece) != std::string::npos) return *e;
  ADD_FAILURE() << piece;
  return *UserFunctions[funcNo]->FirstEqnHndl;
}

ParRec* Local(std::int32_t funcNo, const std::string& name) {
  for (ParRec* p = UserFunctions[funcNo]->FirstParHndl; p; p = p->next)
    if (p->Name == name) return p;
  return nullptr;
}

TEST(FuncProcUnitsForm, ParametersAndMainVariables) {
  test::SolveText("FUNCTION F(T)\r\n$COMMON P\r\nF = T*P\r\nEND\r\nP = 2 [kPa]\r\nY = F(3)");
  const std::int32_t f = RoutineNumber("F");
  Local(f, "T")->Units = "K";
  FuncProcUnitsForm form;
  form.FuncNo = f;
  form.ParHndlList = RoutineUnitsList(f, RoutineEquation(f, "T"));
  ASSERT_TRUE(form.Activate());
  // The routine's result, the main program's P, the parameter T.
  EXPECT_EQ((std::vector<std::string>{"F", "P", "T"}), form.Names);
  EXPECT_EQ((std::vector<std::string>{"", "kPa", "K"}), form.Units);
  EXPECT_FALSE(form.ScrollBar());

  // Unchanged units leave the document as it was.
  DocumentSaved = true;
  form.OKBtnClick();
  EXPECT_TRUE(DocumentSaved);
  form.Units = {"", "Pa", "C"};
  form.OKBtnClick();
  EXPECT_FALSE(DocumentSaved);
  CurrentBlock = MainBlock;
  EXPECT_EQ("Pa", MainBlock->Variable[FindVariable("P")]->Units);
  ParRec* t = Local(f, "T");
  EXPECT_EQ("C", t->Units);
  EXPECT_TRUE(t->SetUnits);
  EXPECT_FALSE(t->AutoSetUnits);

  // No rows: the dialog closes at once.
  FuncProcUnitsForm empty;
  EXPECT_FALSE(empty.Activate());
}

TEST(FuncProcUnitsForm, AnArrayRowReachesEveryElement) {
  test::SolveText(
      "FUNCTION S(A)\r\nX[1] = A\r\nX[2] = 2*A\r\nX[3] = 3*A\r\nk = 2\r\nS = X[k]\r\nEND\r\n"
      "Y = S(1)");
  const std::int32_t s = RoutineNumber("S");
  FuncProcUnitsForm form;
  form.FuncNo = s;
  form.ParHndlList = RoutineUnitsList(s, RoutineEquation(s, "X[k]"));
  ASSERT_TRUE(form.Activate());
  ASSERT_EQ((std::vector<std::string>{"k", "S", "X[ ]"}), form.Names);
  form.Units[2] = "m";
  form.OKBtnClick();
  for (const char* element : {"X[1]", "X[2]", "X[3]"}) {
    SCOPED_TRACE(element);
    const ParRec* x = Local(s, element);
    ASSERT_NE(nullptr, x);
    EXPECT_EQ("m", x->Units);
    EXPECT_TRUE(x->SetUnits);
    EXPECT_FALSE(x->AutoSetUnits);
  }
}

}  // namespace
}  // namespace zol
