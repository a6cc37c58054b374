/*
 * Evaluates a call of an external procedure from the value stack and fetches the call templates of
 * external functions and procedures. EvaluateExternalProcedureCall finds the procedure's record,
 * ReadCallArgs maps the stack slots, and the array or the list variant runs the routine. One
 * evaluation yields one output only, so inputs and outputs are cached in the record and the other
 * outputs of the same call are answered without running the library again. The template functions
 * work without the stack and leave that cache alone.
 */
#include "solver/external_procedure_call.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "core/alerts.h"
#include "core/error_state.h"
#include "core/ext_value_list.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "properties/refrigerants_brines/janaf.h"
#include "properties/refrigerants_brines/rezoder6.h"
#include "solver/builtin_call.h"
#include "core/curve_fit_1d.h"
#include "solver/library_call_guard.h"

namespace zol {

namespace {

// Outputs hold this value before a routine runs, so one that the routine does not write comes back
// as the preset.
constexpr double OutputPreset = ZOL_OUTPUT_PRESET;

// The string argument, in a zeroed buffer larger than the interface promises.
struct TextBuffer {
  char s[ExternalTextBuffer];

  explicit TextBuffer(const std::string& text) {
    std::memset(s, 0, sizeof s);
    // The copy adds no terminator; the zeroed buffer supplies it, even when the text is cut.
    text.copy(s, ExternalTextBytes - 1);
  }
  // What the routine left, at most 255 characters.
  std::string Returned() const { return std::string(s, strnlen(s, ExternalTextBytes - 1)); }
};

// The view of one code-254 call on the stack.
struct ProcedureCallArgs {
  int nIn = 0;  // numeric inputs, the string not counted
  int nOut = 0;
  // Position, from 1, of the output that this evaluation yields.
  int wanted = 0;
  int first = 0;  // slot of the first input
  int slots = 0;  // everything the call owns
  Extended stringId = 0;
};

// From the deepest slot the call holds the string id, the inputs, their count plus one, the output
// count, the procedure number and the wanted output. With two inputs and Top at 10, first is 10 -
// 3 - 2 = 5, the string id is in slot 4, and slots is 7.
bool ReadCallArgs(BuiltinCall& call, ProcedureCallArgs& a) {
  if (!call.Need(5)) return false;
  const Extended countWithString = call.Arg(3);
  const Extended outputs = call.Arg(2);
  // The counts are compared as Extended before the cast, so that a huge value never reaches the
  // conversion to int.
  if (countWithString < 1 || outputs < 1 || countWithString > ValueStackLimit ||
      outputs > ValueStackLimit || !call.Need(static_cast<int>(countWithString) + 4)) {
    ErrorState = ErrSyntaxOrUnknownFunction;
    return false;
  }
  a.nIn = static_cast<int>(countWithString) - 1;
  a.nOut = static_cast<int>(outputs);
  a.wanted = static_cast<int>(std::lround(call.Arg(0)));
  a.slots = a.nIn + 5;
  a.first = call.f.Top - 3 - a.nIn;
  a.stringId = call.f.Values[a.first - 1];
  return true;
}

// Turns the cached inputs into -991, -992 and so on, so that ordinary inputs differ from them at
// the next evaluation and the routine runs again. The sizes stay as they are.
void MarkInputsStale(ExternalProcedureRec& procedure) {
  for (size_t i = 0; i < procedure.CachedInputs.size(); ++i)
    procedure.CachedInputs[i] = -(990.0 + static_cast<double>(i + 1));
}

// Error 100 with messages 662 and 663: the routine failed in a way it could
// not report itself.
void SetUnresolvableError(const std::string& name) {
  SetErrorArg(1, name);
  SetPreparedError(GetMessageText(ErrCannotAccess) + GetMessageText(MsgCheckExternalInputs));
}

// Infinite values pass this test; the array call deals with them when it answers from the cache.
bool AnyNaN(const double* values, int count) {
  return std::any_of(values, values + count, [](double v) { return std::isnan(v); });
}

// Scratch arrays of the array interface, at least 20 doubles each; reused,
// since a library routine never calls back into the evaluator.
std::vector<double> WorkInputs;
std::vector<double> WorkOutputs;

// Answers from the cache when string id, counts and inputs all match, and otherwise runs the
// routine and refills it. CURVEFIT1D is run at every evaluation. Paths that do not return early
// end at the common pick of the wanted output.
void CallArrayProcedure(BuiltinCall& call, ExternalProcedureRec& procedure,
                        const ProcedureCallArgs& a) {
  const bool isCurveFit = procedure.Name == "CURVEFIT1D";
  bool valid = procedure.HasCache && !isCurveFit && procedure.CachedStringId == a.stringId &&
               procedure.CachedNIn == a.nIn && procedure.CachedNOut == a.nOut;
  // Resizing has to precede the comparison below, which indexes the cached inputs up to nIn.
  if (procedure.CachedInputs.size() != static_cast<size_t>(a.nIn)) {
    procedure.CachedInputs.assign(a.nIn, 0);
    valid = false;
  }
  if (procedure.CachedOutputs.size() != static_cast<size_t>(a.nOut)) {
    procedure.CachedOutputs.assign(a.nOut, OutputPreset);
    valid = false;
  }
  // The loop does not stop at the first difference, because it also stores the new inputs that are
  // handed to the routine. Comparing as double matters: an 80-bit 0.1 would never equal its stored
  // double.
  for (int i = 0; i < a.nIn; ++i) {
    const double input = static_cast<double>(call.f.Values[a.first + i]);
    if (input != procedure.CachedInputs[i]) {
      valid = false;
      procedure.CachedInputs[i] = input;
    }
  }

  if (!valid) {
    // Assigning afresh clears what the previous call left, including the padding beyond nIn and
    // nOut.
    WorkInputs.assign(std::max(a.nIn, static_cast<int>(ZOL_MIN_ARRAY_LENGTH)), 0);
    WorkOutputs.assign(std::max(a.nOut, static_cast<int>(ZOL_MIN_ARRAY_LENGTH)), OutputPreset);
    std::copy(procedure.CachedInputs.begin(), procedure.CachedInputs.end(), WorkInputs.begin());
    const std::string given = a.stringId == 0 ? std::string() : TextArgument(a.stringId);
    TextBuffer text(given);
    std::int32_t status = 0;
    // The library receives pointers to these copies, so a count it overwrites cannot change how
    // many outputs are read afterwards.
    std::int32_t nIn = a.nIn;
    std::int32_t nOut = a.nOut;
    bool completed = true;
    if (isCurveFit) {
      CurveFit1D(given, WorkOutputs.data(), a.nOut, WorkInputs.data(), a.nIn);
    } else if (procedure.Name == "REZODER6") {
      std::string refpropText = given;
      LegacyRefpropCall(refpropText, status, nIn, WorkInputs.data(), nOut, WorkOutputs.data());
      refpropText.copy(text.s, ExternalTextBytes - 1);
      // The buffer still holds the given text: "XY" copied over "ABCDEF" would read "XYCDEF"
      // without this terminator.
      text.s[std::min<size_t>(refpropText.size(), ExternalTextBytes - 1)] = '\0';
    } else if (procedure.ArrayEntry) {
      const auto length = static_cast<std::int32_t>(std::strlen(text.s));
      completed = GuardedLibraryCall(procedure.Folder, procedure.LibraryPath, procedure.Name, [&] {
        procedure.ArrayEntry(text.s, length, &status, &nIn, WorkInputs.data(), &nOut,
                             WorkOutputs.data());
      });
    } else {
      call.Result(a.slots - 1, ExternalCallFailedValue);
      SetErrorArg(1, procedure.Name);
      call.EndAtOnce(ErrExternalProcedureMissing);
      return;
    }
    procedure.CachedStringId = a.stringId;
    procedure.CachedNIn = a.nIn;
    procedure.CachedNOut = a.nOut;
    if (!completed) {
      MarkInputsStale(procedure);
      procedure.HasCache = false;
      SetErrorArg(1, procedure.Name);
      ShowAlert(GetMessageText(ErrCannotAccess), AlertError, true);
      call.Result(a.slots - 1, ExternalCallFailedValue);
      call.EndAtOnce(ErrUserCancelled);
      return;
    }
    // Status is tested before NaN, so the routine's own report wins over the general message. A
    // changed text becomes the message; otherwise the status number and the name are reported. The
    // evaluation is not ended at once here.
    if (status != 0) {
      const std::string returned = text.Returned();
      if (returned.empty() || returned == given) {
        SetError(ErrExternalRoutine, std::to_string(status), procedure.Name);
      } else {
        SetPreparedError(returned);
      }
      // The wanted output picked below is then the preset and not a result of an earlier call.
      std::fill(procedure.CachedOutputs.begin(), procedure.CachedOutputs.end(), OutputPreset);
      MarkInputsStale(procedure);
      procedure.HasCache = true;
    } else if (AnyNaN(WorkOutputs.data(), a.nOut)) {
      SetUnresolvableError(procedure.Name);
      std::fill(procedure.CachedOutputs.begin(), procedure.CachedOutputs.end(), OutputPreset);
      MarkInputsStale(procedure);
      procedure.HasCache = true;
      call.Result(a.slots - 1, ExternalCallFailedValue);
      // The error is already set, so only the flag is raised instead of passing a code to
      // call.EndAtOnce.
      call.f.EndAtOnce = true;
      return;
    } else {
      // Infinite outputs are stored too. The next evaluation with the same inputs still gets them
      // from the cache and marks the inputs stale, and the one after that runs the routine.
      std::copy(WorkOutputs.begin(), WorkOutputs.begin() + a.nOut, procedure.CachedOutputs.begin());
      procedure.HasCache = true;
    }
  } else if (std::any_of(procedure.CachedOutputs.begin(), procedure.CachedOutputs.end(),
                         [](double v) { return std::isinf(v); })) {
    // An infinite output asks for the routine again at the next evaluation.
    MarkInputsStale(procedure);
  }
  // Wanted 2 reads element 1; a position outside 1 to nOut yields the failure value without
  // setting an error.
  const Extended value = a.wanted >= 1 && a.wanted <= a.nOut
                             ? static_cast<Extended>(procedure.CachedOutputs[a.wanted - 1])
                             : ExternalCallFailedValue;
  call.Result(a.slots - 1, value);
}

// A list of nodes linked in order, read back by position.
std::vector<ParamRec> NodeList(int count, double preset) {
  // The vector gets its full size at once, since the links point into its own storage; growing or
  // copying it would leave them pointing elsewhere.
  std::vector<ParamRec> nodes(static_cast<size_t>(count));
  for (int k = 0; k < count; ++k) {
    nodes[k].value = preset;
    nodes[k].next = k + 1 < count ? &nodes[k + 1] : nullptr;
  }
  return nodes;
}

// JANAF, answered from its data file with the folder of JANAF.DLP current.
void CallJanaf(const ExternalProcedureRec& procedure, TextBuffer& text, std::vector<ParamRec>& in,
               std::vector<ParamRec>& out, std::int32_t mode) {
  // The data file reader takes another node type, so values are copied in, and the outputs and
  // text are copied back after the call.
  std::vector<ExtValueNode> inputs(in.size()), outputs(out.size());
  for (size_t k = 0; k < in.size(); ++k) {
    inputs[k].Value = in[k].value;
    inputs[k].Next = k + 1 < in.size() ? &inputs[k + 1] : nullptr;
  }
  for (size_t k = 0; k < out.size(); ++k) {
    outputs[k].Value = out[k].value;
    outputs[k].Next = k + 1 < out.size() ? &outputs[k + 1] : nullptr;
  }
  std::string buffer = text.Returned();
  {
    LibraryCallScope scope(procedure.Folder, procedure.LibraryPath, procedure.Name);
    JanafProcedure(buffer, mode, inputs.empty() ? nullptr : inputs.data(),
                   outputs.empty() ? nullptr : outputs.data());
  }
  for (size_t k = 0; k < out.size(); ++k) out[k].value = outputs[k].Value;
  std::memset(text.s, 0, sizeof text.s);
  buffer.copy(text.s, ExternalTextBytes - 1);
}

// Works like the array variant, but the inputs are stored only after a successful run, and a
// failure empties the cache instead of marking it stale.
void CallListProcedure(BuiltinCall& call, ExternalProcedureRec& procedure,
                       const ProcedureCallArgs& a) {
  bool valid = procedure.HasCache && procedure.CachedStringId == a.stringId &&
               procedure.CachedInputs.size() == static_cast<size_t>(a.nIn) &&
               procedure.CachedOutputs.size() == static_cast<size_t>(a.nOut);
  for (int i = 0; valid && i < a.nIn; ++i)
    valid = static_cast<double>(call.f.Values[a.first + i]) == procedure.CachedInputs[i];

  if (!valid) {
    // A loaded list entry takes precedence over the built-in JANAF.
    const bool isJanaf = procedure.Name == "JANAF" && !procedure.ListEntry;
    if (!isJanaf && !procedure.ListEntry) {
      call.Result(a.slots - 1, ExternalCallFailedValue);
      SetErrorArg(1, procedure.Name);
      call.EndAtOnce(ErrExternalProcedureMissing);
      return;
    }
    std::vector<ParamRec> inputs = NodeList(a.nIn, 0);
    for (int i = 0; i < a.nIn; ++i)
      inputs[i].value = static_cast<double>(call.f.Values[a.first + i]);
    std::vector<ParamRec> outputs = NodeList(a.nOut, OutputPreset);
    const std::string given = a.stringId == 0 ? std::string() : TextArgument(a.stringId);
    TextBuffer text(given);
    // Cleared before the run and set again only at its successful end, so no failing path leaves a
    // valid cache.
    procedure.HasCache = false;
    procedure.CachedStringId = a.stringId;
    bool completed = true;
    if (isJanaf) {
      CallJanaf(procedure, text, inputs, outputs, CalculateMode);
    } else {
      // The output list needs no null case, because ReadCallArgs refuses fewer than one output.
      completed = GuardedLibraryCall(procedure.Folder, procedure.LibraryPath, procedure.Name, [&] {
        procedure.ListEntry(text.s, CalculateMode, inputs.empty() ? nullptr : inputs.data(),
                            outputs.data());
      });
    }
    std::string returned = text.Returned();
    // An unchanged text is no message; from here on a non-empty text means the routine reported an
    // error, and NaN outputs are then not looked for.
    if (returned == given) returned.clear();
    bool failed = !completed;
    for (int k = 0; !failed && returned.empty() && k < a.nOut; ++k)
      failed = std::isnan(outputs[k].value);
    if (failed) {
      procedure.CachedInputs.clear();
      procedure.CachedOutputs.clear();
      SetUnresolvableError(procedure.Name);
      call.Result(a.slots - 1, ExternalCallFailedValue);
      call.f.EndAtOnce = true;
      return;
    }
    if (!returned.empty()) {
      procedure.CachedInputs.clear();
      procedure.CachedOutputs.clear();
      SetPreparedError(returned);
      // A reported error yields 1 and lets the evaluation run on, unlike the failure above.
      call.Result(a.slots - 1, 1);
      return;
    }
    procedure.CachedInputs.resize(a.nIn);
    for (int i = 0; i < a.nIn; ++i) procedure.CachedInputs[i] = inputs[i].value;
    procedure.CachedOutputs.resize(a.nOut);
    for (int k = 0; k < a.nOut; ++k) procedure.CachedOutputs[k] = outputs[k].value;
    procedure.HasCache = true;
  }
  // A position out of range gives 1 here, not the failure value of the array variant.
  const Extended value = a.wanted >= 1 && a.wanted <= a.nOut
                             ? static_cast<Extended>(procedure.CachedOutputs[a.wanted - 1])
                             : 1;
  call.Result(a.slots - 1, value);
}

}  // namespace

void EvaluateExternalProcedureCall(EvaluationFrame& frame) {
  BuiltinCall call(frame, ExternalProcedureCallCode);
  ExternalProcedureRec* procedure = nullptr;
  // The procedure number lies one below the top, so at least two values must be there before it is
  // read.
  if (frame.Top > 1)
    procedure = FindExternalProcedure(static_cast<std::int32_t>(std::lround(call.Arg(1))));
  if (!procedure) {
    SetError(ErrExternalProcedureMissing, std::string());
    frame.EndAtOnce = true;
    frame.EndAtOnceValue = ExternalCallFailedValue;
    return;
  }
  ProcedureCallArgs args;
  if (!ReadCallArgs(call, args)) return;
  if (procedure->Interface == ProcedureInterface::Array) {
    CallArrayProcedure(call, *procedure, args);
  } else {
    CallListProcedure(call, *procedure, args);
  }
}

// Gives an empty string when there is no entry, nullopt when the library call failed, and
// otherwise the text the routine left.
std::optional<std::string> ExternalFunctionTemplate(const ExternalFunctionRec& function) {
  if (!function.Entry) return std::string();
  TextBuffer text("");
  if (!GuardedLibraryCall(function.Folder, function.LibraryPath, function.Name,
                          [&] { function.Entry(text.s, CallTemplateMode, nullptr); }))
    return std::nullopt;
  return text.Returned();
}

std::optional<std::string> ExternalProcedureTemplate(const ExternalProcedureRec& procedure) {
  TextBuffer text("");
  if (procedure.Name == "CURVEFIT1D") return MessageTableText(MsgCurveFitExample);
  if (procedure.Interface == ProcedureInterface::Array) {
    // The array interface has no mode argument; status goes in as -1 here, where an evaluation
    // passes 0.
    std::int32_t status = -1;
    std::int32_t nIn = procedure.NIns;
    std::int32_t nOut = procedure.NOuts;
    std::vector<double> inputs(ZOL_MIN_ARRAY_LENGTH, 0);
    std::vector<double> outputs(ZOL_MIN_ARRAY_LENGTH, OutputPreset);
    if (procedure.Name == "REZODER6") {
      std::string refpropText;
      LegacyRefpropCall(refpropText, status, nIn, inputs.data(), nOut, outputs.data());
      return refpropText.substr(0, ExternalTextBytes - 1);
    }
    if (!procedure.ArrayEntry) return std::string();
    if (!GuardedLibraryCall(procedure.Folder, procedure.LibraryPath, procedure.Name, [&] {
          procedure.ArrayEntry(text.s, 0, &status, &nIn, inputs.data(), &nOut, outputs.data());
        }))
      return std::nullopt;
    return text.Returned();
  }
  if (procedure.Name == "JANAF" && !procedure.ListEntry) {
    // Empty lists reach JANAF as null pointers, just as the list entry below gets them.
    std::vector<ParamRec> none;
    CallJanaf(procedure, text, none, none, CallTemplateMode);
    return text.Returned();
  }
  if (!procedure.ListEntry) return std::string();
  if (!GuardedLibraryCall(procedure.Folder, procedure.LibraryPath, procedure.Name,
                          [&] { procedure.ListEntry(text.s, CallTemplateMode, nullptr, nullptr); }))
    return std::nullopt;
  return text.Returned();
}

}  // namespace zol
