// ERROR and WARNING in user routines: the message text with the value put in
// place of its "XXX" mark, then a stop (ERROR) or a line in the Warnings
// window (WARNING).
#include <cmath>

#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/number_text.h"
#include "core/program_flags.h"
#include "core/windows/warnings_window.h"
#include "solver/builtin_call.h"

namespace zol {

namespace {

// The kind below the text: 1 ERROR, 2 or more WARNING.
constexpr int WarningKind = 2;

// The text with "XXX" and its format letter and digit count replaced by the
// value: F fixed, E exponential, G engineering, A or nothing automatic, S or
// $ the value's string.
std::string FillValueMark(const std::string& text, Extended value) {
  const size_t mark = UpperCase(text).find("XXX");
  if (mark == std::string::npos) return text;
  size_t end = mark + 3;
  const char letter = end < text.size() ? UpperCase(text.substr(end, 1))[0] : ' ';
  DisplayStyle style = Auto;
  bool isString = false;
  switch (letter) {
    case 'F': style = FixedDecimal; break;
    case 'E': style = FloatDecimal; break;
    case 'G': style = EngDecimal; break;
    case 'S':
    case '$': isString = true; break;
    default: break;
  }
  if (letter == 'F' || letter == 'E' || letter == 'G' || letter == 'A' || isString) ++end;
  SmallInt digits = 3;
  if (end < text.size() && text[end] >= '0' && text[end] <= '9') digits = text[end++] - '0';

  std::string inserted;
  if (isString) {
    Extended id = std::nearbyint(value);
    if (id > CompiledStringOffset) id -= CompiledStringOffset;
    PoolText(id, inserted);
  } else {
    inserted = ValueToText({style, digits}, value);
  }
  return text.substr(0, mark) + inserted + text.substr(end);
}

}  // namespace

void EvaluateUserMessage(BuiltinCall& call) {
  EvaluationFrame& f = call.f;
  if (!call.Need(2)) return;
  UserFunctionRec* routine = f.Routine > 0 ? UserFunctions[f.Routine] : nullptr;
  ErrorState = ErrPreparedText;
  UserErrorFlag = !(routine && routine->FromLibrary);

  // Deeper than three slots: the value on top, the text's id below it.
  const bool withValue = f.Top > 3;
  const Extended value = withValue ? call.Arg(0) : 0;
  Extended id = withValue ? call.Arg(1) : call.Arg(0);
  const int kindDepth = withValue ? 2 : 1;
  if (f.Top <= kindDepth) {
    ErrorState = ErrSyntaxOrUnknownFunction;
    return;
  }
  const bool isError = call.Arg(kindDepth) < WarningKind;

  ErrorMessageText.clear();
  if (id == -1)
    id = std::nearbyint(value) > CompiledStringOffset ? value - CompiledStringOffset : value;
  if (id != 0) {
    std::string text;
    PoolText(std::nearbyint(id), text);
    ErrorMessageText = FillValueMark(text, value);
  } else {
    const bool procedure = routine && routine->NOuts > 0;
    SetErrorArg(1, ValueToText({FloatDecimal, 4}, value));
    SetErrorArg(2, (procedure ? "PROCEDURE " : "FUNCTION ") + (routine ? routine->Name : ""));
    ErrorState = ErrParameterOutOfRange;
    ErrorMessageText = GetMessageText(ErrParameterOutOfRange);
  }

  if (isError) {
    // Even without a text the user learns that the model stopped itself.
    if (ErrorMessageText.empty()) ErrorMessageText = GetMessageText(ErrEmptyErrorCall);
  } else if (!ErrorMessageText.empty()) {
    WindowOf<WarningsWindow>().AddWarning(ErrorMessageText);
    if (routine) routine->Warned = true;
    ErrorMessageText.clear();
    ErrorState = 0;
    ErrorHelpContext = 0;
  }
  if (ErrorState <= 0) call.Result(kindDepth, value);
}

}  // namespace zol
