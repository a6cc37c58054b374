// The directives that act on the routine or block they stand in ($PRIVATE,
// $MAXCALLS, $REQUIREDOUTPUTS), choose traced variables ($TRACE) and set the
// step control of integral equations ($INTEGRALAUTOSTEP).
#include <algorithm>
#include <cmath>
#include <optional>

#include "compiler/directive_items.h"
#include "compiler/settings_directives.h"
#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/model.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/sounds.h"
#include "core/text_helpers.h"
#include "core/variable_lookup.h"
#include "core/variable_services.h"

namespace zol {

bool MaxCallsDirectiveUsed = false;

static void ResetMaxCallsDirectiveUsed() { MaxCallsDirectiveUsed = false; }
ZOL_RESET_HOOK(ResetMaxCallsDirectiveUsed)

namespace {

constexpr std::int32_t MaxCallsFallback = 32766;
constexpr std::int32_t SmallestMaxCalls = 3;
constexpr int ErrorSound = 1;  // entry of FormatInfo.Sounds
// Values kept per traced variable at most: a length typed larger would ask
// for more memory than the traces are worth.
constexpr std::int32_t MaxTraceLength = 100000;

// The routine being compiled; null in the main program, Modules and
// Subprograms.
UserFunctionRec* RoutineCompiled() {
  return CurrentRoutine > 0 ? UserFunctions[CurrentRoutine] : nullptr;
}

// The text from a 0-based position on; empty when the text is shorter.
std::string TextFrom(const std::string& text, size_t position) {
  return position < text.size() ? text.substr(position) : std::string();
}

}  // namespace

void PrivateDirective(const std::string&) {
  if (UserFunctionRec* routine = RoutineCompiled()) {
    routine->isPrivate = true;
  } else if (!CurrentBlock->IsMain()) {
    CurrentBlock->isPrivate = true;
  }
}

void MaxCallsDirective(const std::string& dirText) {
  MaxCallsDirectiveUsed = true;
  UserFunctionRec* routine = RoutineCompiled();
  if (!routine) {
    SetError(ErrMaxCallsPlacement);
    return;
  }
  std::string text = TextFrom(dirText, std::string_view("MAXCALLS").size());
  TrimLeft(text);
  if (text.starts_with('=')) text.erase(0, 1);
  text = TrimBlanks(text);
  std::int32_t limit = 0;
  if (!TextToInt(text, limit)) {
    routine->MaxCalls = MaxCallsFallback;
    SetError(ErrUnexpectedEvaluation, text);
    return;
  }
  if (limit < SmallestMaxCalls) {
    SetError(ErrMaxCallsTooSmall);
    limit = SmallestMaxCalls;
  }
  routine->MaxCalls = limit;
}

void RequiredOutputsDirective(const std::string& dirText) {
  // REQUIREDOUT or REQUIREDOUTPUTS: the keyword ends at the first blank.
  std::string text = TextFrom(dirText, std::string_view("REQUIREDOUT").size());
  const size_t blank = text.find(' ');
  text = blank == std::string::npos ? std::string() : text.substr(blank);
  RemoveBlanks(text);
  std::int32_t count = 0;
  if (!TextToInt(text, count)) {
    PlaySoundNumber(FormatInfo.Sounds[ErrorSound]);
    return;
  }
  if (UserFunctionRec* routine = RoutineCompiled()) routine->RequiredOuts = std::max(count, 1);
}

void TraceDirective(const std::string& dirText) {
  // The list is read once, in the pass whose variables the solver uses.
  NeedSecondPass = true;
  if (SetUpPassNo == 1 || CheckOnlyMode) return;
  std::string text = TrimBlanks(TextFrom(dirText, std::string_view("TRACE").size()));
  TraceVariables.resize(TraceCount);
  for (std::string item; NextToken(text, item), !item.empty();) {
    if (item.starts_with('/')) {
      std::int32_t length = 0;
      if (TextToInt(item.substr(1), length) && length > 0 && length <= MaxTraceLength)
        TraceLength = length;
      continue;
    }
    // The store holds variables of the main block: a Module's or
    // Subprogram's own numbers would point at other variables.
    if (!CurrentBlock->IsMain()) continue;
    const std::int32_t varNo = FindVariable(item);
    if (varNo > 0 && TraceVariables.size() < MaxTracedVariables &&
        std::find(TraceVariables.begin(), TraceVariables.end(), varNo) == TraceVariables.end())
      TraceVariables.push_back(varNo);
  }
  TraceCount = static_cast<std::int32_t>(TraceVariables.size());
  TraceBuffers.assign(TraceCount, {});
  for (std::int32_t i = 0; i < TraceCount; ++i) {
    std::vector<Extended>& buffer = TraceBuffers[i];
    buffer.assign(TraceLength + 1, 0);
    buffer[0] = 2;  // the next free value
    buffer[1] = MainBlock->Variable[TraceVariables[i]]->Guess;
  }
}

namespace {

// "n" of an option that takes a whole number; nothing for 0 and text that
// does not convert (0 has no reciprocal).
std::optional<std::int32_t> StepCount(const std::optional<std::string>& value) {
  std::int32_t n = 0;
  if (!value || !TextToInt(*value, n) || n == 0) return std::nullopt;
  return n;
}

}  // namespace

void IntegralAutoStepDirective(const std::string& dirText) {
  const std::string directive = "$INTEGRALAUTOSTEP";
  IntegralStepSettingsRec& step = IntegralStepSettings;
  for (const std::string& item : DirectiveItems(TrimBlanks(dirText), true)) {
    const std::optional<std::string> value = ItemValue(item);
    const std::optional<std::int32_t> n = StepCount(value);
    const auto whole = [&](std::string_view option, Extended& setting, Extended fallback,
                           auto&& apply) {
      if (!item.starts_with(option)) return;
      if (n) {
        apply(*n);
      } else {
        if (value) setting = fallback;
        ShowDirectiveItemAlert(directive);
      }
    };
    whole("FIXED", step.FixedStep, 1 / 250.0L,
          [&](std::int32_t k) { step.FixedStep = std::fabs(1 / static_cast<Extended>(k)); });
    if (item.starts_with("RICHARDSON") && value) step.Richardson = *value == "ON";
    if (item.starts_with("VARY")) {
      if (n) {
        step.VaryCount = *n;
        step.FixedStep = -std::fabs(step.FixedStep);
      } else {
        if (value) step.VaryCount = 1;
        ShowDirectiveItemAlert(directive);
      }
    }
    whole("MIN", step.LargestStep, 0.02L, [&](std::int32_t k) { step.LargestStep = 1.0L / k; });
    whole("MAX", step.SmallestStep, 0.0005L, [&](std::int32_t k) { step.SmallestStep = 1.0L / k; });
    const auto real = [&](std::string_view option, Extended& setting) {
      if (item.starts_with(option) && (!value || !TryTextToReal(*value, setting)))
        ShowDirectiveItemAlert(directive);
    };
    real("REDUCE", step.ReduceTol);
    real("INCREASE", step.IncreaseTol);
  }
}

}  // namespace zol
