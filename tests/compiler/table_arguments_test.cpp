// The working text that the table functions' compilers leave for a call.
#include "compiler/table_arguments.h"

#include <gtest/gtest.h>

#include <string>

#include "compiler/builtin_families.h"
#include "compiler/call_scanning.h"
#include "compiler/variables.h"
#include "core/charsets.h"
#include "core/error_state.h"
#include "core/folders.h"
#include "core/function_table.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/string_pool.h"
#include "tests/support/compile_statement.h"
#include "tests/support/solve_text.h"
#include "tests/support/temp_folder.h"
#include "tests/tables/table_fixture.h"

namespace zol {
namespace {

// Put before a number to make it negative in the rewritten text. In the cases below tabs of the
// Lookup window have negative references and lookup files positive ones, so the first tab is M +
// "1" and the first file plain 1.
const std::string M = std::string(1, UnaryMinusChar);

// Runs the argument compilers directly on the text of a single call, without compiling a whole
// equation. The two files name their columns x, y and x, y, z, and the second column of the tab
// "Lookup 1" is called Flow, so that names can be turned into column numbers.
class TableArguments : public ::testing::Test {
 protected:
  void SetUp() override {
    CurrentFolder = folder.Text();
    folder.Write("f.txt", "-1 -2\nA3 x\nA3 y\n1 2\n2 4\n");
    folder.Write("s.txt", "-1 -3\nA3 x\nA3 y\nA3 z\n1 2 3\n");
    if (!MainBlock) CreateMainBlock();
    CurrentBlock = MainBlock;
    CurrentEquation = &equation;
    TableForm& lookup = test::MakeLookupTable(3, 3, "Lookup 1");
    lookup.theDataLink(2)->Title = "Flow";
  }
  // CurrentEquation points at a member of the fixture, which is gone after the test.
  void TearDown() override { CurrentEquation = nullptr; }

  // The call as the compiler leaves it for the postfix conversion.
  std::string Rewrite(const std::string& call) {
    std::string text = call;
    // The name is everything before the first parenthesis, and the scan starts one character after
    // it. The call must therefore begin with the function's name.
    const size_t open = text.find('(');
    const std::string name = text.substr(0, open);
    CallScan scan = ScanCallArguments(text, open + 1, false, nullptr);
    // The function table is searched in capitals, while the name as typed travels along
    // separately.
    const BuiltinFunctionRec& rec = FunctionTable[FindBuiltinFunction(UpperCase(name))];
    // The argument compiler has to change text itself through this record, since text is what is
    // returned.
    BuiltinCallText c{text, open, scan, rec, name, rec.SubCode, rec.Code};
    FindBuiltinArgumentCompiler(rec.UCName)(c);
    return text;
  }
  std::int32_t Variable(const std::string& name) { return FindOrAddVariable(name, 0, 0); }

  test::TempFolder folder;
  EquationRec equation;
};

TEST_F(TableArguments, CallsBecomeNumbersAndColumnStrings) {
  const std::int32_t t = Variable("T$");
  const std::int32_t c = Variable("C$");
  // A column given by name to SUMPARAMETRIC or TABLEVALUE is passed as the string pool number of
  // the name in capitals plus ColumnNameOffset. A column given as a number, such as the 2 in
  // TABLEVALUE(3,2), is passed unchanged.
  const std::string tId = std::to_string(InternString("T") + ColumnNameOffset);
  struct Case {
    std::string call, text;
  };
  // The last argument of LOOKUP tells a column string (1) from a numeric expression (0).
  // INTERPOLATE puts the column of the known variable second: for 'x','y',x=2 the two columns
  // change places and the marker after them turns negative. SUMPARAMETRIC without rows gets 1 to
  // 999999.
  const Case cases[] = {
      {"LOOKUP('Lookup 1',2,3)", "LOOKUP(" + M + "1,2,'#3',1)"},
      {"LOOKUP('Lookup 1',2,C)", "LOOKUP(" + M + "1,2,C,0)"},
      {"LOOKUP('lookup 1',2,'flow')", "LOOKUP(" + M + "1,2,'#2',1)"},
      {"LOOKUP(2,3)", "LOOKUP(" + M + "1,2,'#3',1)"},
      {"LOOKUP('f.txt',2,'Y')", "LOOKUP(1,2,'#2',1)"},
      {"LOOKUP(T$,2,'Flow')", "LOOKUP(" + std::to_string(t + 36001) + ",2,'Flow',1)"},
      {"LOOKUP$('f.txt',1,C$)", "LOOKUP$(1,1,C$,1)"},
      {"LOOKUPROW('f.txt','y',6)", "LOOKUPROW(1,'#2',1,6)"},
      {"LOOKUPCOL('f.txt',3,5)", "LOOKUPCOL(1,3,5)"},
      {"INTERPOLATE('f.txt','y','x',x=2)", "INTERPOLATE(1,'#2','#1',1,2)"},
      {"INTERPOLATE('f.txt','x','y',x=2)", "INTERPOLATE(1,'#2','#1'," + M + "1,2)"},
      {"INTERPOLATE2D('s.txt','x','y','z',x=1,y=2)",
       "INTERPOLATE2D(2,'#1','#2','#3',1,2,1,2," + M + "16)"},
      {"SUMPARAMETRIC('Table 1','T')", "SUMPARAMETRIC('Table 1'," + tId + ",1,999999)"},
      {"SUMPARAMETRIC('Table 1','T',2,5)", "SUMPARAMETRIC('Table 1'," + tId + ",2,5)"},
      {"TABLEVALUE('Table 1',3,'T')", "TABLEVALUE('Table 1',3," + tId + ")"},
      {"TABLEVALUE('Table 1',3,C$)", "TABLEVALUE('Table 1',3," + std::to_string(c + 65532) + ")"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.call);
    EXPECT_EQ(k.text, Rewrite(k.call));
    EXPECT_EQ(0, ErrorState);
    // Cleared even after a failed check, so that one bad case does not spoil those after it.
    ErrorState = 0;
  }
}

TEST_F(TableArguments, LookupOfTheParametricTableFindsTheColumn) {
  const auto a = static_cast<SmallInt>(test::AddMainVariable("a"));
  const auto tv = static_cast<SmallInt>(test::AddMainVariable("T"));
  // T is the second column of this table, which is where the '#2' below comes from. The table is
  // also the one whose name is filled in when TABLEVALUE has two arguments.
  test::MakeParametricTable(3, {a, tv}, "Table 1");
  EXPECT_EQ("LOOKUP(" + M + "1001,1,'#2',1)", Rewrite("LOOKUP('Parametric',1,'T')"));
  EXPECT_EQ("TABLEVALUE('Table 1',3,2)", Rewrite("TABLEVALUE(3,2)"));
  EXPECT_EQ(0, ErrorState);
}

TEST_F(TableArguments, StringVariableTableClearsOneUnknown) {
  // Set beforehand, so the check can pass just when compiling the call clears it. The table is
  // named by the string variable T$ here, not by a constant.
  equation.OneUnknown = true;
  Rewrite("LOOKUP(T$,2,'Flow')");
  EXPECT_FALSE(equation.OneUnknown);
}

// Each case breaks one rule of the argument lists, such as an independent variable that is neither
// of the named columns or one column used twice.
TEST_F(TableArguments, Errors) {
  struct Case {
    std::string call;
    int error;
    std::string text;  // empty: not checked
  };
  const Case cases[] = {
      {"INTERPOLATE('f.txt','y','x',z=2)", ErrIndependentVariableChoice,
       "The independent variable in the Interpolate function cannot be Z;  it must be X or Y."},
      {"DIFFERENTIATE('f.txt','y','x',2)", ErrFunctionFormat,
       "Incorrect format for Differentiate function."},
      {"INTERPOLATE('f.txt','y',2,y=2)", ErrLookupColumnNameExpected, ""},
      {"INTERPOLATE2D('s.txt','x','y','z',x=1,x=2)", ErrSameColumnTwice,
       "Column name X cannot be used for both independent variables in the Interpolate2D "
       "function."},
      {"INTERPOLATE2D('s.txt','x','x','z',x=1,y=2)", ErrThreeColumnNames, ""},
      {"LOOKUP('f.txt',2,)", ErrLookupColumnParameter, ""},
      {"LOOKUP('f.txt',2,'Flow')", ErrColumnNameNotFound,
       "A column with the name Flow was not found."},
      {"SUMPARAMETRIC('Table 1','T',2)", ErrPreparedText,
       "Wrong number of arguments for SumParametric"},
      {"TABLEVALUE('Table 1',3,U$)", ErrColumnIndicator,
       "The column indicator argument for the TableValue function must be an integer "
       "(indicating the column number) or a string constant or variable that holds the name "
       "of a variable in the Parametric table."},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.call);
    // Reset for each case, so that a request for a second pass belongs to the call just rewritten.
    // U$ has not been added as a variable, and its case has to raise the request besides the
    // error.
    NeedSecondPass = false;
    Rewrite(k.call);
    EXPECT_EQ(k.error, ErrorState);
    if (!k.text.empty()) {
      // ErrPreparedText has its wording in ErrorMessageText; the wording for the other codes is
      // built from the number.
      EXPECT_EQ(k.text,
                ErrorState == ErrPreparedText ? ErrorMessageText : GetMessageText(ErrorState));
    }
    if (k.error == ErrColumnIndicator) {
      EXPECT_TRUE(NeedSecondPass);
    }
    ErrorState = 0;
  }
}

TEST_F(TableArguments, CountErrorsOfTheWholeStatement) {
  // Whole statements are compiled from here on, so the fixture's own equation is taken out of the
  // way.
  CurrentEquation = nullptr;
  EXPECT_FALSE(test::Compile("y = lookup(1)"));
  EXPECT_EQ(ErrLookupFormat, ErrorState);
  // The second message is looked up by the number in ErrorState, so the first error must not
  // linger.
  ErrorState = 0;
  // TABLEVALUE with two arguments needs a Parametric table to name.
  EXPECT_FALSE(test::Compile("y = tablevalue(3, 2)"));
  EXPECT_EQ("The tablevalue function should have 3 argument(s).", GetMessageText(ErrorState));
}

}  // namespace
}  // namespace zol
