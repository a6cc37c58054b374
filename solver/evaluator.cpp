#include "solver/evaluator.h"

#include <cmath>
#include <cstddef>
#include <memory>
#include <vector>

#include "core/function_table.h"
#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/guarded_math.h"
#include "core/message_ids.h"
#include "core/settings.h"
#include "core/user_interrupt.h"
#include "solver/call_stack.h"
#include "solver/complex_math.h"
#include "solver/evaluation_frame.h"
#include "solver/evaluator_operands.h"
#include "solver/function_calls.h"
#include "solver/recent_results.h"

namespace zol {

std::int32_t CurrentEquationBlock = NoEquationBlock;
EquationRec* LastVisibleEquation = nullptr;
bool DirectEvaluation = false;
bool CalculatorMode = false;

namespace {

// Operand elements of the code.
enum Operand : std::int32_t {
  PushConstant = -1,
  PushVariable = -2,
  PushRoutineValue = -3,
  PushString = -5,
  PushTableRun = -6,
  PushNamedConstant = -7,
  PushTableName = -8,
  PushLoopCounter = -9,
  PushImaginaryUnit = -10,
  PushImagVariable = -12,
  DegreesMark = -13,
  RadiansMark = -14,
  EndOfCode = -21,
  PushPixelsPerInch = -31,
};

// Operator and call elements.
enum Operator : std::int32_t {
  Plus = 5,
  Minus = 6,
  Equals = 7,
  Times = 8,
  Divide = 9,
  Negate = 10,
  Raise = 11,
  Relational = 199,
};

bool IsCallCode(std::int32_t element) {
  return element >= 198 && element <= 255 && !(element >= 205 && element <= 207) && element != 224;
}

// A negative base to a whole power t, by repeated multiplication or division.
// Very large powers go to the library's pow, which gives the same value
// without a loop of that length.
Extended NegativeBasePower(Extended base, Extended t) {
  if (std::fabs(t) > 1000) return std::pow(base, t);
  Extended result = 1;
  for (long i = static_cast<long>(std::fabs(t)); i > 0; --i) {
    result = t > 0 ? result * base : result / base;
  }
  return result;
}

// A positive base to a whole power, by repeated multiplication (the
// reciprocal of the product for a negative power), so that 3^2 is exactly 9.
// False when the power is not whole, is large, or could leave the range of
// the extended real; exp(t ln base) then takes it, with its overflow test.
bool PositiveBaseWholePower(Extended base, Extended t, Extended& result) {
  constexpr Extended LongestProduct = 1000;
  // Binary exponents within this bound keep the product and its reciprocal
  // normal numbers.
  constexpr Extended ExponentRoom = 16000;
  // The whole-number test and the count stay in extended reals: truncating
  // to an integer switches the x87 rounding mode twice, and in the
  // innermost solver loops that cost more than the power itself.  rint gives
  // back a whole number unchanged in any rounding mode.
  const Extended n = std::fabs(t);
  if (n > LongestProduct || std::rint(t) != t) return false;
  // Between 2^-996 and 2^997 the binary exponent is at most 996 in size, so
  // 16 factors or fewer keep within the room without reading it.
  const bool plainlyInRoom = n <= 16 && base >= 0x1p-996L && base < 0x1p997L;
  if (!plainlyInRoom) {
    const Extended binaryExponent = std::fabs(static_cast<Extended>(std::ilogb(base))) + 1;
    if (binaryExponent * n > ExponentRoom) return false;
  }
  Extended product = 1;
  for (Extended i = 0; i < n; ++i) product *= base;
  result = t < 0 ? 1 / product : product;
  return true;
}

// ln of a positive base, taken from the last call when it had the same base:
// a constant base to a variable power repeats it at every evaluation.
Extended LogOfBase(Extended base) {
  static RecentResults<1> kept;
  Extended result;
  if (kept.Find(base, result)) return result;
  result = std::log(base);
  kept.Keep(base, result);
  return result;
}

bool LogicalTrue(Extended operand) { return std::nearbyint(operand) == 1; }

enum class Step { Next, EndAtOnce };

// One walk over an equation's code.
class CodeWalk {
 public:
  explicit CodeWalk(EvaluationFrame& frame)
      : f_(frame), eq_(*frame.Equation), code_(eq_.PolArray.data()), length_(CodeLength(eq_)) {}

  // Runs the code; false when an error ended the evaluation at once.
  bool Run() {
    if (f_.Complex) return RunElements();
    // The read position and the stack top live in registers here: the
    // frame's copies would be stored and read back at every element.  The
    // common real operands and operators are done in place; anything else,
    // and any case that ends in an error, goes through the element handlers
    // with the frame brought up to date.
    int pos = f_.PolPos;
    int top = f_.Top;
    Extended* const values = f_.Values;
    const Extended* const constants = eq_.ConArray.data();
    const int nConstants = static_cast<int>(eq_.ConArray.size());
    while (pos < length_ && ErrorState <= 0) {
      const std::int32_t element = code_[pos];
      switch (element) {
        case PushConstant:
          if (f_.ConPos < nConstants && top < ValueStackLimit) {
            values[++top] = constants[f_.ConPos++];
            ++pos;
            continue;
          }
          break;
        case PushVariable:
          if (pos + 1 < length_ && top < ValueStackLimit) {
            if (const VariableRec* v = KnownBlockVariable(code_[pos + 1])) {
              values[++top] = v->Value;
              pos += 2;
              continue;
            }
          }
          break;
        case Plus:
        case Minus:
          if (top >= 2) {
            const Extended x = values[top];
            const Extended y = values[--top];
            values[top] = element == Plus ? y + x : y - x;
            if (top == 1 && firstTerm_ == 0) firstTerm_ = y;
            ++pos;
            continue;
          }
          break;
        case Times:
          if (top >= 2) {
            const Extended x = values[top];
            --top;
            values[top] = values[top] * x;
            ++pos;
            continue;
          }
          break;
        case Divide:
          if (top >= 2 && values[top] != 0) {
            const Extended x = values[top];
            --top;
            ++pos;
            NoteDivisor(x, pos);
            values[top] = values[top] / x;
            continue;
          }
          break;
        case Negate:
          if (top >= 1) values[top] = -values[top];
          ++pos;
          continue;
        default: break;
      }
      f_.PolPos = pos + 1;
      f_.Top = top;
      const Step step = element <= 0 ? DoOperand(element) : DoOperator(element);
      if (step == Step::EndAtOnce) return false;
      pos = f_.PolPos;
      top = f_.Top;
    }
    f_.PolPos = pos;
    f_.Top = top;
    return true;
  }

 private:
  bool RunElements() {
    while (f_.PolPos < length_ && ErrorState <= 0) {
      const std::int32_t element = code_[f_.PolPos++];
      const Step step = element <= 0 ? DoOperand(element) : DoOperator(element);
      if (step == Step::EndAtOnce) return false;
    }
    return true;
  }

  static std::int32_t CodeLength(const EquationRec& eq) {
    const auto stored = static_cast<std::int32_t>(eq.PolArray.size());
    return eq.NPols < stored ? eq.NPols : stored;
  }

  // The index element that follows an operand; 0 when the code ends early.
  std::int32_t NextIndex() { return f_.PolPos < length_ ? code_[f_.PolPos++] : 0; }

  bool PushValue(Extended value) {
    // Complex mode: the slots below get their missing parts first, so that an
    // imaginary part pushed next (-12 after -2) lands beside its real part
    // and not beside a real-only operand (x_r, TABLERUN#) pushed before.
    if (f_.Complex && f_.ImagTop != f_.Top && !BalanceComplexStacks(f_)) return false;
    if (f_.Top >= ValueStackLimit) return false;
    f_.Values[++f_.Top] = value;
    return true;
  }

  bool PushImag(Extended value) {
    if (f_.ImagTop >= ImagStackLimit) return false;
    f_.Imag[++f_.ImagTop] = value;
    return true;
  }

  // A push found its stack full.  Most operands end the evaluation at once;
  // a variable or named constant lets the walk stop at the next element.
  static Step StackFull(std::int32_t element) {
    ErrorState = ErrValueStackFull;
    if (element == PushVariable || element == PushRoutineValue || element == PushString) {
      ErrorHelpContext = 231;
    }
    return element == PushVariable || element == PushNamedConstant ? Step::Next : Step::EndAtOnce;
  }

  Step Push(std::int32_t element, Extended value) {
    return PushValue(value) ? Step::Next : StackFull(element);
  }

  // Variable n of the current block, or nullptr (with ErrorState 9) when the
  // code names none.
  VariableRec* BlockVariable(std::int32_t n) {
    VariableRec* v = KnownBlockVariable(n);
    if (!v) ErrorState = ErrSyntaxOrUnknownFunction;
    return v;
  }

  static VariableRec* KnownBlockVariable(std::int32_t n) {
    if (CurrentBlock && n >= 1 && n < static_cast<std::int32_t>(CurrentBlock->Variable.size())) {
      return CurrentBlock->Variable[n];
    }
    return nullptr;
  }

  Step DoOperand(std::int32_t element) {
    switch (element) {
      case PushConstant: {
        if (f_.ConPos >= static_cast<int>(eq_.ConArray.size())) {
          ErrorState = ErrSyntaxOrUnknownFunction;
          return Step::Next;
        }
        if (!PushValue(eq_.ConArray[f_.ConPos++])) return StackFull(element);
        if (f_.Complex && !PushImag(0)) return StackFull(element);
        return Step::Next;
      }
      case PushVariable: {
        const VariableRec* v = BlockVariable(NextIndex());
        return v ? Push(element, v->Value) : Step::Next;
      }
      case PushRoutineValue: return Push(element, RoutineOperandValue(f_, NextIndex()));
      case PushString: {
        if (f_.StrPos >= static_cast<int>(eq_.StrArray.size())) {
          ErrorState = ErrSyntaxOrUnknownFunction;
          return Step::Next;
        }
        return Push(element, eq_.StrArray[f_.StrPos++]);
      }
      case PushTableRun: return Push(element, TableRunNumber);
      case PushNamedConstant: return Push(element, NamedConstantValue(NextIndex()));
      case PushTableName: return Push(element, ParametricTableNameId());
      case PushLoopCounter: return Push(element, LoopCounter);
      case PushPixelsPerInch: return Push(element, ScreenPixelsPerInch());
      case PushImaginaryUnit:
        if (!PushValue(0) || !PushImag(1)) return StackFull(element);
        return Step::Next;
      case PushImagVariable: {
        const bool first = f_.PolPos == 1;
        const VariableRec* v = BlockVariable(NextIndex());
        if (!v) return Step::Next;
        if (!PushImag(v->Value)) return StackFull(element);
        // The imaginary part alone on the left of an equation for that part.
        if (first && eq_.EType == imagPart && eq_.ImagonLeft) {
          f_.Top = f_.ImagTop;
          f_.Values[f_.Top] = v->Value;
        }
        return Step::Next;
      }
      case DegreesMark:
        if (UnitSettings.RDConv > 0.9L && f_.Top >= 1) {
          f_.Values[f_.Top] = f_.Values[f_.Top] * EquationPi / 180;
        }
        return Step::Next;
      case RadiansMark:
        if (UnitSettings.RDConv < 0.2L && f_.Top >= 1) {
          f_.Values[f_.Top] = f_.Values[f_.Top] * 180 / EquationPi;
        }
        return Step::Next;
      case EndOfCode: f_.PolPos = length_; return Step::Next;
      default:  // GOTO markers and unused operand codes
        return Step::Next;
    }
  }

  Step DoOperator(std::int32_t element) {
    if (f_.Complex && element >= Plus && element <= Raise) return DoComplexOperator(element);
    switch (element) {
      case Plus:
      case Minus:
      case Times:
      case Divide:
      case Equals:
      case Raise: return DoBinary(element);
      case Negate:
        if (f_.Top >= 1) f_.Values[f_.Top] = -f_.Values[f_.Top];
        return Step::Next;
      case Relational: return DoRelational();
      default:
        if (IsCallCode(element)) {
          FunctionCalls().Call(f_, element);
          return f_.EndAtOnce ? Step::EndAtOnce : Step::Next;
        }
        return Step::Next;  // separators and codes that do nothing here
    }
  }

  // Pops the top slot; false (with ErrorState 9) when no operand is left below.
  bool PopForBinary() {
    if (f_.Top < 2) {
      ErrorState = ErrSyntaxOrUnknownFunction;
      f_.Top = 0;
      return false;
    }
    --f_.Top;
    return true;
  }

  Step DoBinary(std::int32_t element) {
    const Extended x = f_.Values[f_.Top];
    const Extended y = f_.Top >= 1 ? f_.Values[f_.Top - 1] : 0;
    if (element == Equals && equalSeen_) {
      ErrorState = ErrTwoEqualSigns;
      return Step::Next;
    }
    if (!PopForBinary()) return Step::Next;
    Extended& result = f_.Values[f_.Top];
    switch (element) {
      case Plus:
      case Minus:
        result = element == Plus ? y + x : y - x;
        if (f_.Top == 1 && firstTerm_ == 0) firstTerm_ = y;
        return Step::Next;
      case Times: result = y * x; return Step::Next;
      case Divide:
        if (x == 0) {
          ErrorState = ErrDivisionByZero;
          ErrorHelpContext = 388;
          return Step::EndAtOnce;
        }
        NoteDivisor(x, f_.PolPos);
        result = y / x;
        return Step::Next;
      case Equals: {
        Extended lhs = NeutralLHS;
        // A routine statement's LHS is the value its right side gave, which
        // an assignment stores as it is.
        if (x != 0 || f_.Routine > 0) {
          lhs = x;
        } else if (firstTerm_ != 0 && !DirectEvaluation && !CalculatorMode) {
          lhs = std::fabs(firstTerm_);
        }
        result = y - x;
        if (divisorScale_) {
          result *= divisor_;
          lhs *= divisor_;
        }
        eq_.LHS = lhs;
        equalSeen_ = true;
        return Step::Next;
      }
      case Raise: return RaiseReal(y, x, result);
      default: return Step::Next;
    }
  }

  // A quotient compared by the final "=" (the division read, the code goes
  // on at posAfter): its residual is scaled by the divisor, which behaves
  // better near a zero divisor.
  void NoteDivisor(Extended divisor, int posAfter) {
    if (f_.Routine == 0 && !FormatInfo.DontEnhanceConvergence && posAfter == length_ - 1) {
      divisorScale_ = true;
      divisor_ = divisor;
    }
  }

  static Step RaiseReal(Extended base, Extended exponent, Extended& result) {
    if (base > 0) {
      if (!PositiveBaseWholePower(base, exponent, result))
        result = GuardedExp(LogOfBase(base) * exponent);
    } else if (base < 0) {
      const Extended whole = std::trunc(exponent);
      if (exponent - whole != 0) {
        ErrorState = ErrNegativeToNonIntegerPower;
        ErrorHelpContext = 388;
        return Step::EndAtOnce;
      }
      result = NegativeBasePower(base, whole);
    } else if (exponent == 0) {
      result = 1;
    } else {
      result = 0;
      if (exponent < 0) ErrorState = ErrDivisionByZero;
    }
    return Step::Next;
  }

  // Code 199: sub-code, left operand y, right operand x; the test's result
  // (1 true, 0 false) replaces the sub-code.
  Step DoRelational() {
    if (f_.Top < 3) {
      ErrorState = ErrUnknownBooleanOperator;
      ErrorHelpContext = 150;
      return Step::EndAtOnce;
    }
    const Extended x = f_.Values[f_.Top];
    const Extended y = f_.Values[f_.Top - 1];
    f_.Top -= 2;
    Extended& slot = f_.Values[f_.Top];
    const Extended code = slot;
    auto relativeDifference = [&] {
      const Extended sum = x + y;
      const Extended d = std::fabs(sum) <= 1E-10L ? 1 : sum;
      return std::fabs((x - y) / d);
    };
    if (code == 1) {
      slot = y < x;
    } else if (code == 2) {
      slot = y > x;
    } else if (code == 3) {
      slot = y <= x;
    } else if (code == 4) {
      slot = y >= x;
    } else if (code == 5) {
      slot = relativeDifference() < 1E-10L;
    } else if (code == 6) {
      slot = relativeDifference() > 1E-10L;
    } else if (code == 7 || code == 8) {
      if (!CheckLogicalOperands(y, x)) return Step::EndAtOnce;
      slot = code == 7 ? (LogicalTrue(y) && LogicalTrue(x)) : (LogicalTrue(y) || LogicalTrue(x));
    }
    return Step::Next;
  }

  Step DoComplexOperator(std::int32_t element) {
    if (!BalanceComplexStacks(f_)) return Step::EndAtOnce;
    if (element == Negate) {
      if (f_.Top >= 1) {
        f_.Values[f_.Top] = -f_.Values[f_.Top];
        f_.Imag[f_.ImagTop] = -f_.Imag[f_.ImagTop];
      }
      return Step::Next;
    }
    if (element == Equals && equalSeen_) {
      ErrorState = ErrTwoEqualSigns;
      return Step::Next;
    }
    if (f_.Top < 2) {
      ErrorState = ErrSyntaxOrUnknownFunction;
      return Step::Next;
    }
    const ComplexValue x{f_.Values[f_.Top], f_.Imag[f_.Top]};
    const ComplexValue y{f_.Values[f_.Top - 1], f_.Imag[f_.Top - 1]};
    ComplexValue result;
    switch (element) {
      case Plus: result = {y.Re + x.Re, y.Im + x.Im}; break;
      case Minus: result = {y.Re - x.Re, y.Im - x.Im}; break;
      case Times: result = ComplexMultiply(y, x); break;
      case Divide:
        result = ComplexDivide(y, x);
        if (ErrorState > 0) {  // a zero divisor
          ErrorHelpContext = 388;
          return Step::EndAtOnce;
        }
        break;
      case Raise: result = RaiseComplex(y, x); break;
      case Equals: {
        const Extended top = eq_.EType == imagPart ? x.Im : x.Re;
        eq_.LHS = top != 0 ? top : NeutralLHS;
        result = {y.Re - x.Re, y.Im - x.Im};
        equalSeen_ = true;
        break;
      }
      default: return Step::Next;
    }
    --f_.Top;
    --f_.ImagTop;
    f_.Values[f_.Top] = result.Re;
    f_.Imag[f_.ImagTop] = result.Im;
    return Step::Next;
  }

  // base^exponent = exp(exponent * ln(base)); a zero base gives 0 + 0i.
  static ComplexValue RaiseComplex(ComplexValue base, ComplexValue exponent) {
    const int held = ErrorState;
    const ComplexValue logBase = ComplexLn(base);
    if (ErrorState > 0) {
      if (base.Re == 0) ErrorState = held;
      return {0, 0};
    }
    return ComplexExp(ComplexMultiply(exponent, logBase));
  }

  EvaluationFrame& f_;
  EquationRec& eq_;
  const std::int32_t* code_;
  const std::int32_t length_;
  Extended firstTerm_ = 0;     // left operand of the first sum landing in slot 1
  bool divisorScale_ = false;  // the final "=" compares a quotient
  Extended divisor_ = 0;
  bool equalSeen_ = false;
};

// The value stacks of the evaluations running, one pair per depth of
// nesting (a routine's statements evaluate inside the call that runs them),
// kept between evaluations so that the innermost solver loops allocate
// nothing.
struct ValueStacks {
  Extended Values[ValueStackLimit + 1];
  Extended Imag[ImagStackLimit + 1];
};
std::vector<std::unique_ptr<ValueStacks>> StackPool;
std::size_t EvaluationDepth = 0;

// Lends the frame the stacks of its depth for as long as it lives.
class StackLease {
 public:
  explicit StackLease(EvaluationFrame& frame) {
    if (EvaluationDepth == StackPool.size()) StackPool.push_back(std::make_unique<ValueStacks>());
    ValueStacks& stacks = *StackPool[EvaluationDepth++];
    frame.Values = stacks.Values;
    frame.Imag = stacks.Imag;
  }
  ~StackLease() { --EvaluationDepth; }
  StackLease(const StackLease&) = delete;
  StackLease& operator=(const StackLease&) = delete;
};

// User routine n; nullptr for block equations (0) and empty slots.
const UserFunctionRec* Routine(std::int32_t n) {
  return n >= 1 && n <= MaxUserFunctions ? UserFunctions[n] : nullptr;
}

// True for a statement of a user routine that was loaded from a library:
// the user never sees its lines, so it is never pointed to.
bool FromLibrary(std::int32_t routine) {
  const UserFunctionRec* owner = Routine(routine);
  return owner && owner->FromLibrary;
}

// Reading the clock costs more than the code of a short equation; a poll
// every eighth evaluation still answers well within the poll interval.
constexpr unsigned EvaluationsPerPoll = 8;
unsigned EvaluationsUntilPoll = 0;

void EnterEquation(EquationRec& eq, std::int32_t routine, EvaluationFrame& frame) {
  ErrorHelpContext = 0;
  ++eq.CountUse;
  CurrentRoutine = routine;
  const UserFunctionRec* owner = Routine(routine);
  const bool library = owner && owner->FromLibrary;
  if (routine > 0) {
    if (owner) eq.IterationNo = owner->CallCount;
    if (!library) LastVisibleEquation = &eq;
  } else {
    if (!CurrentBlock || !CurrentBlock->isExternal) LastVisibleEquation = &eq;
    eq.IterationNo = eq.CountUse;
  }
  if (WarningEquation == &eq) ErrorState = 0;
  if (ErrorState == 0) WarningEquation = nullptr;

  eq.FirstDParHndl = nullptr;
  CurrentEquationBlock = NoEquationBlock;
  if (CurrentBlock && (routine == 0 || !library)) {
    if (routine == 0) frame.Complex = CurrentBlock->doComplex;
    CurrentBlock->LastEqnHndl = &eq;
    CurrentEquationBlock = eq.Block;
  }
  // The traceback follows the block or routine whose line this is.
  const std::int32_t calls =
      routine > 0 ? (owner ? owner->CallCount : 0) : (CurrentBlock ? CurrentBlock->NCalls : 0);
  UpdateCallStack(CurrentBlock, routine, calls, &eq);

  frame.Top = 0;
  frame.ImagTop = 0;
  frame.Values[0] = 0;
  frame.Imag[0] = 0;
  frame.CurrentPropFunc = eq.FirstPropFunc;
  if (EvaluationsUntilPoll-- == 0) {
    EvaluationsUntilPoll = EvaluationsPerPoll - 1;
    PollUserInterrupt();
  }
}

// Points the error reporter to the equation where the error happened.
void MarkErrorEquation(EquationRec& eq, std::int32_t routine) {
  if (!CurrentBlock) return;
  const bool mark =
      routine == 0
          ? (!CurrentBlock->isSubProgram || CurrentBlock->isExternal || CurrentBlock == MainBlock)
          : (!FromLibrary(routine) && (CurrentBlock == MainBlock || CurrentBlock->isExternal));
  if (mark) CurrentBlock->LastEqnHndl = &eq;
}

// The residual relative to the equation's LHS.
Extended RelativeResidual(Extended r, Extended lhs) {
  bool divided = true;
  Extended rel;
  if (std::fabs(lhs) > 1E-20L) {
    rel = r / lhs;
  } else if (lhs <= 0) {
    rel = r;
    divided = false;
  } else if (std::fabs(r / lhs) <= StopCriteria.ResidTol) {
    rel = r;
    divided = false;
  } else {
    rel = r / lhs;
  }
  // A quotient of exactly 1 says only that the residual is the whole LHS.
  if (divided && std::fabs(rel) == 1) rel = r;
  return rel;
}

}  // namespace

Extended EvaluateEquation(EquationRec* equation, std::int32_t routine) {
  // A routine's statements nest their evaluations inside this one.
  struct Evaluating {
    EquationRec* const held = EvalEquationHndl;
    explicit Evaluating(EquationRec* eqn) { EvalEquationHndl = eqn; }
    ~Evaluating() { EvalEquationHndl = held; }
  } evaluating(equation);
  EvaluationFrame frame;
  const StackLease stacks(frame);
  frame.Equation = equation;
  frame.Routine = routine;
  EquationRec& eq = *equation;
  EnterEquation(eq, routine, frame);

  CodeWalk walk(frame);
  if (!walk.Run()) return frame.EndAtOnce ? frame.EndAtOnceValue : EvaluationFailed;

  const bool imagResidual = frame.Complex && eq.EType == imagPart;
  if (frame.Complex) {
    if (imagResidual) {
      frame.Top = frame.ImagTop;
    } else {
      frame.ImagTop = frame.Top;
    }
  }
  if (frame.Top != 1 && ErrorState <= 0) ErrorState = ErrSyntaxOrUnknownFunction;
  if (ErrorState > 0) {
    MarkErrorEquation(eq, routine);
    return 1.0;
  }

  CurrentEquationBlock = NoEquationBlock;
  if (ErrorState < 0 && !WarningEquation) WarningEquation = &eq;
  const Extended r = frame.Values[1];
  // The Calculator reads an expression's value unscaled.
  eq.RelRes = CalculatorMode ? r : RelativeResidual(r, eq.LHS);
  if (imagResidual && !eq.ImagonLeft) {
    const Extended imag = frame.Imag[1];
    eq.RelRes = std::fabs(eq.LHS) > 1E-30L ? imag / eq.LHS : imag;
    return imag;
  }
  return r;
}

static void ResetEvaluatorState() {
  CurrentEquationBlock = NoEquationBlock;
  LastVisibleEquation = nullptr;
  DirectEvaluation = false;
  CalculatorMode = false;
  EvalEquationHndl = nullptr;
  EvaluationsUntilPoll = 0;
}
ZOL_RESET_HOOK(ResetEvaluatorState)

}  // namespace zol
