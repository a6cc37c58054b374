// CALLs of external procedures as the evaluator runs them: the result cache
// of both interfaces, the routine's failures, the conditions of every call
// and the call templates.  The entries are functions of the test, with a
// counter each; the templates come from the built test libraries too.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/error_state.h"
#include "core/folders.h"
#include "core/global_reset.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model.h"
#include "solver/evaluator.h"
#include "solver/external_procedure_call.h"
#include "solver/external_routines.h"
#include "tests/support/fixture.h"
#include "tests/support/solve_text.h"
#include "tests/support/temp_folder.h"

namespace zol {
namespace {

// Counts the runs of the entries. Tests that check it set it to 0 after building their CallModel,
// so that only calls made by Evaluate are counted.
int Calls = 0;
// The entries record here and in the variables below what they were given, for the tests to check
// after the call.
std::string FolderDuringProcedureCall;
std::int32_t LengthGiven = 0;
std::int32_t StatusGiven = 0;
std::int32_t CountsGiven[2] = {};

// Outputs: the sum of the inputs, their product and the length of s.
void SumProductLength(char* s, std::int32_t, ParamRec* inputs, ParamRec* outputs) {
  // Needs at least three output nodes, since it follows next twice without a check. For 'abc', 2
  // and 3 the outputs are 5, 6 and 3.
  ++Calls;
  FolderDuringProcedureCall = CurrentFolder;
  double sum = 0, product = 1;
  for (ParamRec* p = inputs; p; p = p->next) sum += p->value, product *= p->value;
  outputs->value = sum;
  outputs->next->value = product;
  outputs->next->next->value = static_cast<double>(std::strlen(s));
  outputs->next = nullptr;  // ZOL reads its own nodes by position
}

void ArraySumProductLength(char* s, std::int32_t length, std::int32_t* status, std::int32_t* nIn,
                           double* inputs, std::int32_t* nOut, double* outputs) {
  ++Calls;
  FolderDuringProcedureCall = CurrentFolder;
  LengthGiven = length;
  StatusGiven = *status;
  CountsGiven[0] = *nIn;
  CountsGiven[1] = *nOut;
  // A status of -1 asks for the call template: the text goes into s, and no output is computed.
  if (*status == -1) {
    std::strcpy(s, "CALL A(x : y)");
    return;
  }
  double sum = 0, product = 1;
  for (int k = 0; k < *nIn; ++k) sum += inputs[k], product *= inputs[k];
  const double results[3] = {sum, product, static_cast<double>(std::strlen(s))};
  // Outputs after the third get 100 plus their index, so each has a value of its own: the 25th, at
  // index 24, is 124.
  for (int k = 0; k < *nOut; ++k) outputs[k] = k < 3 ? results[k] : 100 + k;
}

void InfiniteFirst(char*, std::int32_t, std::int32_t*, std::int32_t*, double*, std::int32_t*,
                   double* outputs) {
  ++Calls;
  // Only the first output is infinite; the second is an ordinary number, so one bad output is
  // enough for the case tested.
  outputs[0] = INFINITY;
  outputs[1] = 2;
}

// What FailingArray reports. Both must be set before the evaluation; a null TextToSet leaves the
// string as it was passed.
std::int32_t StatusToSet = 0;
const char* TextToSet = nullptr;
void FailingArray(char* s, std::int32_t, std::int32_t* status, std::int32_t*, double*,
                  std::int32_t*, double*) {
  ++Calls;
  *status = StatusToSet;
  if (TextToSet) std::strcpy(s, TextToSet);
}

void TooHot(char* s, std::int32_t, ParamRec*, ParamRec*) {
  ++Calls;
  // Sets no output, so the changed text is the only sign of failure.
  std::strcpy(s, "too hot");
}
void LeavesItsArgument(char*, std::int32_t, ParamRec*, ParamRec* outputs) {
  ++Calls;
  // Leaves s untouched, so the buffer still holds the caller's own argument when the call returns.
  outputs->value = 5;
}
void Throws(char*, std::int32_t, ParamRec*, ParamRec*) {
  ++Calls;
  FolderDuringProcedureCall = CurrentFolder;
  throw std::runtime_error("list");
}
// Fills the whole text buffer and leaves no NUL.
void FillsTheBuffer(char* s, std::int32_t, ParamRec*, ParamRec*) {
  std::memset(s, 'x', ExternalTextBuffer);
}
long double FillsTheBufferFunction(char* s, std::int32_t, ParamRec*) {
  std::memset(s, 'x', ExternalTextBuffer);
  return 0;
}
long double ThrowsFunction(char*, std::int32_t, ParamRec*) { throw std::runtime_error("function"); }
void ThrowsArray(char*, std::int32_t, std::int32_t*, std::int32_t*, double*, std::int32_t*,
                 double*) {
  ++Calls;
  throw std::runtime_error("array");
}
// Rounding upward and a division by zero of its own, then a fine result.
void ChangesTheArithmetic(char*, std::int32_t, ParamRec*, ParamRec* outputs) {
  ++Calls;
  std::fesetround(FE_UPWARD);
  // volatile keeps the compiler from working out the division itself, so it happens at run time
  // and raises the flag. The quotient is infinity, which is above 0, so the output is 4.
  volatile double zero = 0;
  outputs->value = 1 / zero > 0 ? 4 : 0;
}
void GivesNaN(char*, std::int32_t, ParamRec*, ParamRec* outputs) {
  ++Calls;
  outputs->value = NAN;
}
// 300 characters and no NUL.
void WritesTooMuch(char* s, std::int32_t, ParamRec*, ParamRec*) {
  ++Calls;
  std::memset(s, 'x', 300);
}

// Adds a procedure whose interface follows from the entries: Array if an array entry is given,
// otherwise List. The reference points into the ExternalProcedures vector, so a later Register may
// move the records and leave it dangling; a test that keeps one takes it from its last call.
ExternalProcedureRec& Register(const std::string& name, ListProcedureEntry list,
                               ArrayProcedureEntry array = nullptr,
                               const std::string& folder = {}) {
  ExternalProcedureRec procedure;
  procedure.Name = name;
  // Numbers start at 1 and follow the order of registration.
  procedure.RoutineNo = static_cast<std::int32_t>(ExternalProcedures.size()) + 1;
  procedure.Folder = folder;
  procedure.ListEntry = list;
  procedure.ArrayEntry = array;
  procedure.Interface = array ? ProcedureInterface::Array : ProcedureInterface::List;
  ExternalProcedures.push_back(procedure);
  return ExternalProcedures.back();
}

// The text of the pending error.
std::string ErrorText() {
  // ErrPreparedText means that the message was already composed in ErrorMessageText; other numbers
  // are looked up.
  return ErrorState == ErrPreparedText ? ErrorMessageText : GetMessageText(ErrorState);
}

// The compiled CALL: its output equations, evaluated in order after
// setting the named variables.
class CallModel {
 public:
  explicit CallModel(const std::vector<std::string>& lines) {
    test::CheckLines(lines);
    EXPECT_EQ(ErrorState, 0) << GetMessageText(ErrorState);
    // One equation for each output of the CALL. The pointers are borrowed from the compiled model
    // and are not freed here.
    equations_ = test::MainEquations();
  }
  // The value each output equation gives (its outputs are set to 0).
  std::vector<Extended> Evaluate(const std::vector<std::pair<std::string, Extended>>& values,
                                 const std::vector<std::string>& outputs) {
    for (const auto& [name, value] : values) test::SetMainValue(name, value);
    // An output at 0 makes the residual the negative of the procedure's value, which is why
    // Evaluate can turn the sign and return the value.
    for (const std::string& name : outputs) test::SetMainValue(name, 0);
    std::vector<Extended> results;
    // Cleared last before the loop, so that an error found there comes from these evaluations.
    ErrorState = 0;
    for (EquationRec* eqn : equations_) {
      const Extended residual = EvaluateEquation(eqn, 0);
      // A residual of -5 stands for the value 5, but the failure mark -999 must keep its sign.
      results.push_back(std::fabs(residual) == 999 ? residual : -residual);
      // The value is stored before this test, so a failing equation still adds its result and the
      // later ones add none. A CALL that fails at once gives one value, however many outputs it
      // has.
      if (ErrorState != 0) break;
    }
    return results;
  }

 private:
  std::vector<EquationRec*> equations_;
};

TEST(ExternalProcedureCall, TheCacheCallsOncePerCallOfEachInterface) {
  for (bool array : {false, true}) {
    // Both rounds register a procedure P, so the first one's record and cache must not survive
    // into the second.
    ResetAllGlobalState();
    Register("P", array ? nullptr : SumProductLength, array ? ArraySumProductLength : nullptr);
    CallModel model({"CALL P('abc', x, y : u, v, w)"});
    Calls = 0;
    const std::vector<std::string> outputs = {"u", "v", "w"};
    // Three outputs mean three equations, yet the routine runs once: the first equation calls it
    // and the other two take their values from the cache.
    EXPECT_EQ(model.Evaluate({{"x", 2}, {"y", 3}}, outputs), (std::vector<Extended>{5, 6, 3}));
    EXPECT_EQ(Calls, 1) << array;
    // The inputs are the same as before, so the whole evaluation is served from the cache and the
    // count stays at 1.
    model.Evaluate({{"x", 2}, {"y", 3}}, outputs);
    EXPECT_EQ(Calls, 1) << array;
    // A changed x makes the cached inputs differ: 4 + 3 is 7, 4 * 3 is 12, and the routine runs a
    // second time.
    EXPECT_EQ(model.Evaluate({{"x", 4}, {"y", 3}}, outputs), (std::vector<Extended>{7, 12, 3}));
    EXPECT_EQ(Calls, 2) << array;
    EXPECT_EQ(ErrorState, 0) << GetMessageText(ErrorState);
    if (array) {
      // Only the array interface passes the length of the string, here 3 for 'abc'.
      EXPECT_EQ(LengthGiven, 3);
    }
  }
}

TEST(ExternalProcedureCall, AnotherStringArgumentCallsAgain) {
  Register("P", SumProductLength);
  // Both calls have the same numbers, so only the string tells them apart. If the cache ignored
  // it, w2 would be 2, the length of 'ab', instead of 4.
  CallModel first({"CALL P('ab', x, y : u, v, w)", "CALL P('abcd', x, y : u2, v2, w2)"});
  Calls = 0;
  const auto values = first.Evaluate({{"x", 1}, {"y", 1}}, {"u", "v", "w", "u2", "v2", "w2"});
  EXPECT_EQ(values, (std::vector<Extended>{2, 1, 2, 2, 1, 4}));
  EXPECT_EQ(Calls, 2);
}

TEST(ExternalProcedureCall, AnInfiniteArrayOutputCallsAgainWithTheSameInputs) {
  ExternalProcedureRec& p = Register("P", nullptr, InfiniteFirst);
  CallModel model({"CALL P(x, y : u, v)"});
  Calls = 0;
  model.Evaluate({{"x", 1}, {"y", 2}}, {"u", "v"});
  EXPECT_EQ(Calls, 1);
  // The stored inputs are overwritten with marks, -991 for the first and -992 for the second. They
  // do not match 1 and 2, so the next evaluation calls the routine again instead of serving
  // infinity.
  EXPECT_EQ(p.CachedInputs, (std::vector<double>{-991, -992}));
  model.Evaluate({{"x", 1}, {"y", 2}}, {"u", "v"});
  EXPECT_EQ(Calls, 2);
}

TEST(ExternalProcedureCall, ANonZeroArrayStatusStopsTheCalculation) {
  struct Case {
    std::int32_t status;
    const char* text;
    int error;
    std::string message;
  };
  // A null text and a single blank both count as no message, so the status number is reported. Any
  // real text, as in the last case, replaces that message.
  const Case cases[] = {{7, nullptr, ErrExternalRoutine, "Error 7 in external routine STATS."},
                        {7, " ", ErrExternalRoutine, "Error 7 in external routine STATS."},
                        {3, "bad", ErrPreparedText, "bad"}};
  for (const Case& c : cases) {
    ResetAllGlobalState();
    StatusToSet = c.status;
    TextToSet = c.text;
    ExternalProcedureRec& p = Register("STATS", nullptr, FailingArray);
    CallModel model({"CALL STATS(x : m, s)"});
    model.Evaluate({{"x", 1}}, {"m", "s"});
    EXPECT_EQ(ErrorState, c.error);
    EXPECT_EQ(ErrorText(), c.message);
    // The two outputs are marked as failed in the cache too, so it holds no number that looks like
    // a result.
    EXPECT_EQ(p.CachedOutputs, (std::vector<double>{-999, -999}));
  }
  // The variable outlives the test, so the pointer is put back to null.
  TextToSet = nullptr;
}

TEST(ExternalProcedureCall, AListProceduresTextIsItsErrorUnlessItIsTheArgument) {
  Register("HOT", TooHot);
  Register("SAME", LeavesItsArgument);
  CallModel hot({"CALL HOT('warm', x : y)"});
  // The output's value is still returned although the text makes the call an error; Evaluate
  // stores it before it looks at ErrorState.
  const std::vector<Extended> hotValues = hot.Evaluate({{"x", 1}}, {"y"});
  ASSERT_EQ(hotValues.size(), 1u);
  EXPECT_EQ(std::fabs(hotValues[0]), 1);  // the value 1, whatever the residual's sign
  EXPECT_EQ(ErrorState, ErrPreparedText);
  EXPECT_EQ(ErrorMessageText, "too hot");
  CallModel same({"CALL SAME('warm', x : y)"});
  // The buffer still holds 'warm', the argument itself, so no error arises and the output 5
  // counts.
  EXPECT_EQ(same.Evaluate({{"x", 1}}, {"y"}), std::vector<Extended>{5});
  EXPECT_EQ(ErrorState, 0);
}

TEST(ExternalProcedureCall, MoreOutputsThanBeforeGetRoomForAll) {
  Register("A", nullptr, ArraySumProductLength);
  std::string many = "CALL A(x : y1";
  std::vector<std::string> names = {"y1"};
  // Starts at 2 because y1 already stands in the text and in the list.
  for (int k = 2; k <= 25; ++k) {
    many += ", y" + std::to_string(k);
    names.push_back("y" + std::to_string(k));
  }
  CallModel two({"CALL A(x : a, b)"});
  // This first call sizes the procedure's cache for two outputs; the next model needs 25 from the
  // same record.
  two.Evaluate({{"x", 3}}, {"a", "b"});
  CallModel model({many + ")"});
  const std::vector<Extended> values = model.Evaluate({{"x", 3}}, names);
  ASSERT_EQ(values.size(), 25u);
  EXPECT_EQ(CountsGiven[1], 25);
  // The last output arrives complete: index 24 gives 100 + 24.
  EXPECT_EQ(values[24], 124);
}

TEST(ExternalProcedureCall, ExceptionsAreReportedAndTheFolderComesBack) {
  test::TempFolder before, library;
  Register("THROWER", Throws, nullptr, library.Text());
  // Taken after the other Register call, so the reference stays valid for the check at the end.
  ExternalProcedureRec& array = Register("THROWARRAY", nullptr, ThrowsArray);
  CurrentFolder = before.Text();
  CallModel list({"CALL THROWER(x : y)"});
  EXPECT_EQ(list.Evaluate({{"x", 1}}, {"y"}), std::vector<Extended>{-999});
  EXPECT_EQ(ErrorText(),
            "An unresolvable error was encountered while trying to access THROWER.  "
            "Check to ensure that the inputs to this external routine are correct.");
  // The entry noted the folder before it threw, which shows that the call did run in the library's
  // folder and that CurrentFolder was put back afterwards.
  EXPECT_EQ(FolderDuringProcedureCall, library.Text());
  EXPECT_EQ(CurrentFolder, before.Text());
  EXPECT_NE(std::find(FolderList.begin(), FolderList.end(), before.Text()), FolderList.end());

  CallModel arrayCall({"CALL THROWARRAY(x : y)"});
  EXPECT_EQ(arrayCall.Evaluate({{"x", 1}}, {"y"}), std::vector<Extended>{-999});
  // The two interfaces report an exception differently. For a list procedure the text is left as
  // the pending error; for an array procedure it has already been shown as an alert, and the state
  // is ErrUserCancelled.
  EXPECT_EQ(ErrorState, ErrUserCancelled);
  ASSERT_FALSE(test::FakeUI().alerts.empty());
  EXPECT_EQ(test::FakeUI().alerts.back().text,
            "An unresolvable error was encountered while trying to access THROWARRAY.  ");
  // The marked input keeps the failed call from being served from the cache for x = 1.
  EXPECT_EQ(array.CachedInputs, std::vector<double>{-991});
}

TEST(ExternalProcedureCall, TheLibraryCannotChangeTheArithmeticNorHideANaN) {
  Register("ARITH", ChangesTheArithmetic);
  Register("NAN", GivesNaN);
  CallModel arith({"CALL ARITH(x : y)"});
  // Without this, a flag raised earlier in the program could fail the check for FE_DIVBYZERO
  // below.
  std::feclearexcept(FE_ALL_EXCEPT);
  EXPECT_EQ(arith.Evaluate({{"x", 1}}, {"y"}), std::vector<Extended>{4});
  EXPECT_EQ(ErrorState, 0) << GetMessageText(ErrorState);
  // The routine left rounding upward and a raised flag behind. Both must be gone, or they would
  // affect the arithmetic and fault checks of later equations, while its result 4 stands.
  EXPECT_EQ(std::fegetround(), FE_TONEAREST);
  EXPECT_EQ(std::fetestexcept(FE_DIVBYZERO), 0);

  CallModel nan({"CALL NAN(x : y)"});
  // A NaN is treated like a fault in the routine: the value becomes -999 and the same message
  // appears as for an exception.
  EXPECT_EQ(nan.Evaluate({{"x", 1}}, {"y"}), std::vector<Extended>{-999});
  EXPECT_EQ(ErrorState, ErrPreparedText);
  EXPECT_EQ(ErrorMessageText,
            "An unresolvable error was encountered while trying to access NAN.  "
            "Check to ensure that the inputs to this external routine are correct.");
}

TEST(ExternalProcedureCall, ANumberWithoutARecordIsNotFound) {
  Register("P", SumProductLength);
  CallModel model({"CALL P(x, y : u, v, w)"});
  // The compiled equations still carry the procedure's number, which now has no record. Evaluation
  // ends at the first of the three, so a single -999 comes back.
  ExternalProcedures.clear();
  EXPECT_EQ(model.Evaluate({{"x", 1}, {"y", 1}}, {"u", "v", "w"}), std::vector<Extended>{-999});
  EXPECT_EQ(ErrorState, ErrExternalProcedureMissing);
  EXPECT_EQ(GetMessageText(ErrorState), "External procedure  was not found");
}

TEST(ExternalProcedureCall, ATextWithoutItsEndIsReadUpTo255Characters) {
  Register("LONG", WritesTooMuch);
  CallModel model({"CALL LONG(x : y)"});
  model.Evaluate({{"x", 1}}, {"y"});
  EXPECT_EQ(ErrorState, ErrPreparedText);
  // The routine wrote 300 characters without an end mark, so reading has to stop by itself at 255.
  EXPECT_EQ(ErrorMessageText, std::string(255, 'x'));
}

TEST(ExternalProcedureCall, CurveFit1DIsAnsweredByTheProgramOnEveryEvaluation) {
  // Neither entry is set, so there is no routine to call and the values must come from the
  // program.
  ExternalProcedureRec curveFit;
  curveFit.Name = "CURVEFIT1D";
  curveFit.RoutineNo = 1;
  curveFit.Interface = ProcedureInterface::Array;
  ExternalProcedures.push_back(curveFit);
  // The first three numbers are the x values 0, 1, 2 and the next three the y values 1, 3, 5. They
  // lie on y = 1 + 2x, so a is 1 and b is 2.
  CallModel model({"CALL CURVEFIT1D('Linear', 0, 1, 2, 1, 3, 5 : a, b)"});
  EXPECT_EQ(model.Evaluate({}, {"a", "b"}).size(), 2u);
  EXPECT_EQ(ErrorState, 0) << GetMessageText(ErrorState);
  // Outputs that a cache would serve are computed again instead.
  std::fill(ExternalProcedures[0].CachedOutputs.begin(), ExternalProcedures[0].CachedOutputs.end(),
            7.0);
  const std::vector<Extended> values = model.Evaluate({}, {"a", "b"});
  ASSERT_EQ(values.size(), 2u);
  EXPECT_NEAR(static_cast<double>(values[0]), 1, 1E-12);
  EXPECT_NEAR(static_cast<double>(values[1]), 2, 1E-12);
  EXPECT_EQ(ExternalProcedureTemplate(ExternalProcedures[0]), MessageTableText(724));
}

TEST(ExternalProcedureCall, JanafIsAnsweredFromItsDataFileWithoutALibrary) {
  RegisterJanafProcedure(std::string(ZOL_BINARY_DIR) + "/data/USERLIB");
  ASSERT_EQ(ExternalProcedures.size(), 1u);
  // No library is attached to the record, so the values below can only come from the data file
  // named at registration.
  EXPECT_FALSE(ExternalProcedures[0].Library);
  CallModel model({"CALL JANAF('N2', 298.15 : cp, h, s)"});
  const std::vector<Extended> values = model.Evaluate({}, {"cp", "h", "s"});
  EXPECT_EQ(ErrorState, 0) << ErrorText();
  ASSERT_EQ(values.size(), 3u);
  // The values for nitrogen at 298.15 K, the usual reference temperature, are compared with a
  // tolerance because they are property data, not exact results.
  EXPECT_NEAR(static_cast<double>(values[0]), 29.12, 0.05);  // kJ/kmol-K
  EXPECT_NEAR(static_cast<double>(values[2]), 191.6, 0.2);
  EXPECT_EQ(ExternalProcedureTemplate(ExternalProcedures[0]), "CALL JANAF('Substance',T:CP,H,S)");
}

TEST(ExternalProcedureCall, CallTemplatesComeFromTheRoutines) {
  const std::string libraries = std::string(ZOL_BINARY_DIR) + "/tests/userlib/";
  ExternalFunctionRec polyval;
  polyval.Name = "POLYVAL";
  polyval.Library = OpenRoutineLibrary(libraries + "POLYVAL.dlf");
  // Stops the test with the loader's reason; the symbol lookup below needs a loaded library.
  ASSERT_TRUE(polyval.Library->Loaded()) << polyval.Library->FailureReason();
  // The lookup gives an untyped address. The cast has to match the signature the routine was built
  // with, since the compiler cannot check it.
  polyval.Entry = reinterpret_cast<ExternalFunctionEntry>(polyval.Library->Symbol("POLYVAL"));
  EXPECT_EQ(ExternalFunctionTemplate(polyval), "y = POLYVAL(x, c0, c1, c2, ...)");

  ExternalProcedureRec rect2polar, stats;
  rect2polar.Name = "RECT2POLAR";
  rect2polar.Library = OpenRoutineLibrary(libraries + "testprocs.so");
  rect2polar.ListEntry =
      reinterpret_cast<ListProcedureEntry>(rect2polar.Library->Symbol("RECT2POLAR"));
  EXPECT_EQ(ExternalProcedureTemplate(rect2polar), "CALL RECT2POLAR('deg', x, y : r, theta)");
  stats.Name = "STATS";
  stats.Interface = ProcedureInterface::Array;
  // Both records share one loaded library, and each takes its own symbol from it.
  stats.Library = rect2polar.Library;
  stats.ArrayEntry = reinterpret_cast<ArrayProcedureEntry>(stats.Library->Symbol("STATS"));
  EXPECT_EQ(ExternalProcedureTemplate(stats), "CALL STATS(x1, x2, ... : mean, stddev, range)");

  ExternalProcedureRec own;
  own.Name = "A";
  own.Interface = ProcedureInterface::Array;
  own.ArrayEntry = ArraySumProductLength;
  // The counts reach the entry through nIn and nOut together with the status -1, as the checks
  // below confirm from what it recorded.
  own.NIns = 4;
  own.NOuts = 2;
  EXPECT_EQ(ExternalProcedureTemplate(own), "CALL A(x : y)");
  EXPECT_EQ(StatusGiven, -1);
  EXPECT_EQ(CountsGiven[0], 4);
  EXPECT_EQ(CountsGiven[1], 2);
}

TEST(ExternalProcedureCall, CallTemplatesAreBoundedAndAThrowGivesNone) {
  // A buffer filled to its end without a NUL is cut to one character less than ExternalTextBytes.
  const std::string bounded(ExternalTextBytes - 1, 'x');
  ExternalProcedureRec filler;
  filler.Name = "FILLER";
  filler.ListEntry = FillsTheBuffer;
  EXPECT_EQ(ExternalProcedureTemplate(filler), bounded);
  ExternalFunctionRec function;
  function.Name = "FILLERF";
  function.Entry = FillsTheBufferFunction;
  EXPECT_EQ(ExternalFunctionTemplate(function), bounded);

  ExternalProcedureRec thrower;
  thrower.Name = "THROWER";
  thrower.ListEntry = Throws;
  // An exception while the template is asked for is caught and gives no template, for list, array
  // and function entries alike.
  EXPECT_EQ(ExternalProcedureTemplate(thrower), std::nullopt);
  ExternalProcedureRec arrayThrower;
  arrayThrower.Name = "THROWARRAY";
  arrayThrower.Interface = ProcedureInterface::Array;
  arrayThrower.ArrayEntry = ThrowsArray;
  EXPECT_EQ(ExternalProcedureTemplate(arrayThrower), std::nullopt);
  // The same record is used again with another entry, so the template must come from the new entry
  // and not from the earlier answer.
  function.Entry = ThrowsFunction;
  EXPECT_EQ(ExternalFunctionTemplate(function), std::nullopt);
}

}  // namespace
}  // namespace zol
