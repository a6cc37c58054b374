// The stack view of one built-in function call, shared by the files that
// evaluate the built-in functions.  The call's arguments lie on top of the
// frame's value stack, the first deepest; a sub-code, where the function has
// one, lies below them, and the result replaces the deepest slot the call
// owns.
#pragma once

#include <string>

#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/table_columns.h"
#include "solver/evaluation_frame.h"

namespace zol {

// Compiled unit and message arguments carry their string id plus this offset.
inline constexpr Extended CompiledStringOffset = 216006;
// A table argument written as a string carries its id plus this offset.
inline constexpr Extended TableStringOffset = TableVariableOffset;

class BuiltinCall {
 public:
  BuiltinCall(EvaluationFrame& frame, int code) : f(frame), Code(code) {}

  // False, with ErrorState 9, when fewer than n values are on the stack.
  bool Need(int n) {
    if (f.Top >= n) return true;
    ErrorState = ErrSyntaxOrUnknownFunction;
    return false;
  }

  // Argument k counted from the top (0 is the top value).
  Extended Arg(int k) const { return f.Values[f.Top - k]; }
  Extended ImagArg(int k) const { return f.Imag[f.Top - k]; }

  // Pops n slots and puts the result into the new top (imaginary part im in
  // complex mode).
  void Result(int n, Extended value, Extended im = 0) {
    f.Top -= n;
    f.Values[f.Top] = value;
    if (f.Complex) {
      f.ImagTop = f.Top;
      f.Imag[f.Top] = im;
    }
  }

  // An error that ends the evaluation at once with -999.
  void EndAtOnce(int error, int help = 0) {
    ErrorState = error;
    if (help != 0) ErrorHelpContext = help;
    f.EndAtOnce = true;
  }

  // Error 261: the function, named by the text, has no complex form.
  void NotForComplex(const std::string& what) {
    SetErrorArg(1, what);
    EndAtOnce(ErrNotForComplexNumbers);
  }

  EvaluationFrame& f;
  const int Code;
};

// The text of a string id; false (and "??") for an id beyond the strings.
bool PoolText(Extended id, std::string& text);
// The text of a string argument ("??" for an id beyond the strings).
std::string TextArgument(Extended id);
// The string id of a string result.
Extended InternedText(const std::string& text);

// Codes 247, 249 and 250: functions with a sub-code and one, two or three
// arguments, evaluated by the families that registered their names
// (solver/builtin_families.h).
void EvaluateOneArgumentFunction(BuiltinCall& call);
void EvaluateTwoArgumentFunction(BuiltinCall& call);
void EvaluateThreeArgumentFunction(BuiltinCall& call);
// Code 200: the integer-order Bessel functions (sub-code below the argument).
void EvaluateIntegerOrderBessel(BuiltinCall& call);
// Code 198: ERROR and WARNING of routine statements.
void EvaluateUserMessage(BuiltinCall& call);
// Code 233 with sub-code 9: PRINT of a routine statement, n arguments.
void EvaluatePrint(BuiltinCall& call, int n);

}  // namespace zol
