/*
 * Converts a tokenised equation to postfix code in one left-to-right pass. ToPostfix has operands
 * written out as they are met, while operators and function codes wait on an OperatorStack until a
 * token of equal or lower class, a closing parenthesis or the end token releases them. Long texts
 * run on through ContinuationChunks, and user Function tokens draw their records from
 * PendingFunctionRefs, so both must be filled before the conversion reaches the tokens that use
 * them.
 */
#include "compiler/postfix_code.h"

#include "compiler/code_arrays.h"
#include "compiler/constant_reading.h"
#include "compiler/name_compiler.h"
#include "compiler/operator_stack.h"
#include "compiler/tokeniser.h"
#include "core/charsets.h"
#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/memory.h"
#include "core/message_ids.h"

namespace zol {

std::deque<std::string> ContinuationChunks;
FunctionRefRec* PendingFunctionRefs = nullptr;

void FreeContinuationChunks() { ContinuationChunks.clear(); }

void FreePendingFunctionRefs() { FreeLinkedList(PendingFunctionRefs); }

// ToPostfix empties neither list itself, so what a conversion stopped by an error leaves behind
// stays until these calls.
static void ResetPostfixState() {
  FreeContinuationChunks();
  FreePendingFunctionRefs();
}
ZOL_RESET_HOOK(ResetPostfixState)

namespace {

constexpr int ClassOpen = 3;
constexpr int ClassClose = 2;
constexpr int ClassColon = 12;
constexpr int ClassPower = 11;
constexpr int FirstBinaryClass = 5;  // "+": this and the classes above are operators
constexpr std::uint8_t FirstStackedCode = 196;
constexpr std::uint8_t UserFunctionCode = 208;

int Precedence(std::uint8_t c) { return OperatorClass(static_cast<char>(c)); }

// Class of a character met in the text: function codes are their own class.
int InputClass(std::uint8_t c) { return c < 0xC2 ? Precedence(c) : c; }

// Class of a byte on the operator stack (the blank bottom is 0).
int StackClass(std::uint8_t c) { return c >= FirstStackedCode ? c : Precedence(c); }

bool IsFunctionCode(std::uint8_t c) { return (c >= 198 && c <= 207) || (c >= 209); }

// Leaves pos on the last character used up. CompileName may rewrite text and set pos just before a
// code byte it put in, so that the caller's pos + 1 reads that byte next.
void CompileOperand(std::string& text, size_t& pos) {
  const char c = text[pos];
  if (IsNumberStartChar(c)) {
    ReadNumberConstant(text, pos);
  } else if (IsLetter(c) || c == '@') {  // NameLetters in either case
    CompileName(text, pos);
  } else if (c == '\'') {
    ReadStringConstant(text, pos);
  } else {
    SetErrorArg(1, std::string(1, c));
    ErrorState = ErrIllegalVariableName;
  }
}

// The next user Function call record goes to the equation; code 208.
void TakePendingFunctionRef() {
  FunctionRefRec* record = PendingFunctionRefs;
  if (!record) {
    ErrorState = ErrStack;
    return;
  }
  PendingFunctionRefs = record->next;
  // Cut from the chain first, or the records still waiting would follow this one into the
  // equation.
  record->next = nullptr;
  AppendFunctionRef(record);
  EmitCode(UserFunctionCode);
  CurrentEquation->CallsFunction = true;
}

}  // namespace

void ToPostfix(std::string& callerText) {
  ErrorState = 0;
  std::string text = std::move(callerText);
  callerText.clear();
  OperatorStack stack;
  size_t next = 0;  // the character to read next
  while (stack.Top() != static_cast<std::uint8_t>(EndTokenChar) && ErrorState == 0 &&
         next < text.size()) {
    size_t pos = next;
    const auto c = static_cast<std::uint8_t>(text[pos]);
    const int k = InputClass(c);
    next = pos + 1;
    if (k == 0) {
      CompileOperand(text, pos);
      next = pos + 1;
    } else if (k == ClassOpen) {
      stack.Push(c);
    } else if (k == ClassClose) {
      while (stack.Depth() > 2 && stack.Top() != '(') {
        EmitCode(StackClass(stack.Top()));
        stack.Pop();
      }
      stack.Pop();
    } else if (k == ClassColon) {
      ErrorState = ErrMisplacedColon;
    } else if (c == static_cast<std::uint8_t>(ContinuedChunkChar)) {
      if (ContinuationChunks.empty()) {
        ErrorState = ErrStack;
        break;
      }
      // Only the text is replaced: the operator stack stays, so an expression may span two chunks.
      text = std::move(ContinuationChunks.front());
      ContinuationChunks.pop_front();
      next = 0;
    } else if (c >= 195 && c <= 197) {
      EmitCode(c);
    } else if (c == UserFunctionCode) {
      TakePendingFunctionRef();
    } else if (k == 1 || (k >= 4 && k <= ClassPower) || IsFunctionCode(c)) {
      // A function code may follow an operator, since its class lies above ClassPower.
      const int before = pos > 0 ? Precedence(static_cast<std::uint8_t>(text[pos - 1])) : 0;
      if (before >= FirstBinaryClass && k <= ClassPower) {
        ErrorState = ErrSyntax;  // two operators in a row
        break;
      }
      // In a-b*c the * (8) leaves the - (6) waiting, giving a b c 8 6; in a-b+c the + (5) releases
      // it first, giving a b 6 c 5. A stacked function code is released by whatever operator
      // follows its arguments.
      while (StackClass(stack.Top()) >= k || StackClass(stack.Top()) > ClassPower) {
        if (stack.Depth() == 1) break;
        EmitCode(StackClass(stack.Top()));
        stack.Pop();
      }
      stack.Push(c);
    }
  }
}

}  // namespace zol
