/*
 * Answers a refrigerant property call by translating its code and inputs for REFP32.DLL and
 * picking the requested values from what it returns. A call loads the library, resolves the fluid
 * names or a mixture file, makes a setup call, checks the inputs, completes the mole fractions and
 * then makes the property call. Text and status are the caller's own variables throughout, so a
 * failing step leaves its message and number there and the remaining steps are skipped. The
 * library folder and the notice flag outlive a call, until the reset hook clears them.
 */
#include "properties/refrigerants_brines/rezoder6.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "core/alerts.h"
#include "core/error_state.h"
#include "core/file_names.h"
#include "core/folders.h"
#include "core/global_reset.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/types.h"
#include "core/user_interface.h"
#include "platform/shared_library.h"
#include "properties/refrigerants_brines/refprop_mixture_file.h"

namespace zol {

// Ends in a separator once set, so file names can be appended directly. Empty means not found yet,
// and the next call without its own folder searches again.
std::string RefpropFolder;
bool RefpropNoticeShown = false;

namespace {

void ResetRefprop() {
  RefpropFolder.clear();
  RefpropNoticeShown = false;
}
ZOL_RESET_HOOK(ResetRefprop)

constexpr int WorkSize = 200;
// Fills the caller's outputs before the calculation, so values that are not delivered can be
// recognised.
constexpr double Unset = -999;

const char* const CallTemplate =
    "Call REZODER6('fluid1+fluid2+...' or 'mixture',Code,V1,V2 : T,P,rho,v,h,s,Q,Cv,Cp,w)  "
    "{Press Info to see other calling options.}";
const char* const Notice =
    "REZODER6 has been revised.  The new interface is ZOL_REFPROP and it is compatible with the "
    "latest version of REFPROP.  Contact Korvant for the update.";

// Message 336 for the file and line; the error state's parameters stay.
std::string ReadingErrorText(const std::string& file, int line) {
  const auto saved = ErrorArgs;
  SetErrorArg(1, file);
  SetErrorArg(2, IntToText(line));
  std::string text = GetMessageText(ErrReadingLine);
  ErrorArgs = saved;
  return text;
}

// The part of a name up to and including its last "/" or "\"; empty when it
// has none.
std::string FolderWithSeparator(const std::string& name) {
  const std::size_t last = name.find_last_of("/\\");
  return last == std::string::npos ? std::string() : name.substr(0, last + 1);
}

// Tries the usual places in order and asks the user only when none has the library. A cancelled
// dialog leaves the folder empty, so the question returns on the next such call.
void FindRefpropFolder() {
  if (!RefpropFolder.empty()) return;
  for (const char* candidate :
       {"C:\\REFPROP\\REFP32.DLL", "C:\\PROGRAM FILES\\REFPROP7\\REFP32.DLL",
        "C:\\PROGRAM FILES (X86)\\REFPROP\\REFP32.DLL", "C:\\PROGRAM FILES\\REFPROP\\REFP32.DLL"}) {
    if (FileExistsOnSearchPath(candidate)) {
      RefpropFolder = FolderWithSeparator(candidate);
      return;
    }
  }
  const std::optional<std::string> chosen = UI().ChooseFolder("REFPROP");
  if (!chosen || chosen->empty()) return;
  RefpropFolder = *chosen;
  // The helper returns the whole name only when it ends in a separator: "C:\REFPROP" gives just
  // "C:\", the sizes differ, and "/" is added.
  if (FolderWithSeparator(RefpropFolder).size() != RefpropFolder.size()) RefpropFolder += "/";
}

// One call: the state that the steps share.
class RefpropCall {
 public:
  RefpropCall(std::string& text, std::int32_t& status, std::int32_t& inputCount,
              const double* inputs, std::int32_t& outputCount, double* outputs)
      : text_(text),
        status_(status),
        inputCount_(inputCount),
        outputCount_(outputCount),
        outputs_(outputs) {
    // Bounds the copy to the working array. The caller's count itself is left alone and is
    // compared later with what the code requires.
    const int given = std::clamp(inputCount, 0, WorkSize);
    std::copy(inputs, inputs + given, in_.begin());
  }

  // Loads the library; false with status 99 and the message when it fails.
  bool Load(std::optional<SharedLibrary>& library) {
    // A folder written before the fluid names serves this call only; RefpropFolder is not changed
    // by it.
    std::string folder = FolderWithSeparator(text_);
    if (!folder.empty()) {
      text_ = text_.substr(folder.size());
    } else {
      FindRefpropFolder();
      folder = RefpropFolder;
    }
    folder_ = folder;
    const std::string name = folder + "REFP32.DLL";
    library.emplace(folder.empty() ? name : ResolveFilePath(name).string());
    if (!library->Loaded()) return Fail(99, "Error 0 while reading " + name + ".");
    entry_ = reinterpret_cast<Refp32Entry>(library->Symbol("REFP32"));
    if (!entry_) return Fail(99, "GetProcAddress failed while reading " + name + ".");
    status_ = 0;
    // Reached only after a successful load, so a failed one does not use up the single showing.
    if (!RefpropNoticeShown) {
      RefpropNoticeShown = true;
      ShowAlert(Notice, 4, true);
    }
    return true;
  }

  void Run();

 private:
  // Returns false so that a check can report and leave in one statement.
  bool Fail(std::int32_t status, const std::string& message) {
    status_ = status;
    text_ = message;
    return false;
  }
  // A failure overwrites both the text and the status, so a caller that wants to go on must
  // restore them, as Run does for the mixture search.
  bool CheckFluidFile(const std::string& name) {
    if (FileExistsOnSearchPath(folder_ + "FLUIDS/" + name + ".FLD")) return true;
    return Fail(5, name + " is not a recognized fluid name.");
  }
  bool FindMixtureFile(const std::string& wanted);
  bool CheckInputCount(std::int32_t expected);
  bool CheckMoleFractions();
  bool CheckOutputCount(std::int32_t largest) {
    if (outputCount_ <= largest) return true;
    return Fail(4, "REZODER6 expects to return" + IntToText(largest) + " (or fewer) outputs.");
  }
  double MassQuality(double q);
  bool CallLibrary(std::int32_t inputCount, std::array<double, WorkSize>& inputs);

  // References to the caller's variables: each write here is visible outside at once.
  std::string& text_;
  std::int32_t& status_;
  std::int32_t& inputCount_;
  std::int32_t& outputCount_;
  double* outputs_;
  std::string folder_;
  Refp32Entry entry_ = nullptr;
  std::string fluids_;  // the fluid string
  int n_ = 0;           // components
  bool mixtureFound_ = false;
  std::vector<double> mixFractions_;
  std::int32_t refpropInputs_ = 0;
  std::array<double, WorkSize> in_{};   // the caller's inputs, then the mole fractions
  std::array<double, WorkSize> out_{};  // the library's outputs
};

bool RefpropCall::CallLibrary(std::int32_t inputCount, std::array<double, WorkSize>& inputs) {
  std::string buffer = fluids_;
  // The library writes its message into the same buffer, so it gets at least 256 bytes and a copy,
  // which keeps fluids_ intact for the next call.
  buffer.resize(std::max<std::size_t>(buffer.size(), 255) + 1, '\0');
  // Local copies, since both counts are passed by address and the caller's must not change.
  std::int32_t count = inputCount;
  std::int32_t outputs = WorkSize;
  entry_(buffer.data(), static_cast<std::int32_t>(fluids_.size()), &status_, &count, inputs.data(),
         &outputs, out_.data());
  // Only a positive status is an error. The message is then taken up to its first zero byte.
  if (status_ <= 0) return true;
  text_ = buffer.c_str();
  return false;
}

// Returns true also when no file matches; text_ then still holds the argument, and Run reports it
// as an unknown fluid. False is kept for a matching file that cannot be used.
bool RefpropCall::FindMixtureFile(const std::string& wanted) {
  const std::filesystem::path folder = ResolveFilePath(folder_ + "MIXTURES");
  std::error_code error;
  std::vector<std::filesystem::path> files;
  // Stepped with an error code: a listing that fails midway ends it rather
  // than throwing.
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
       it.increment(error)) {
    if (UpperCase(it->path().extension().string()) == ".MIX") files.push_back(it->path());
  }
  // Makes the choice between files with the same mixture name independent of the listing order.
  std::sort(files.begin(), files.end());
  for (const std::filesystem::path& file : files) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const MixtureFileResult mix = ReadMixtureFile(bytes, UpperCase(wanted));
    if (!mix.Matched) continue;
    if (mix.ErrorLine > 0) {
      return Fail(5, ReadingErrorText(file.string(), mix.ErrorLine));
    }
    std::string components;
    for (const std::string& name : mix.Components) {
      // A "+" inside a name would split it into more components than the
      // file has mole fractions for.
      if (name.find('+') != std::string::npos) {
        return Fail(5, name + " is not a recognized fluid name.");
      }
      components += (components.empty() ? "" : "+") + name;
    }
    // From here the mixture looks like a typed "A+B" list, and Run splits and checks it in the
    // same way.
    text_ = components;
    mixFractions_ = mix.Fractions;
    mixtureFound_ = true;
    return true;
  }
  return true;
}

bool RefpropCall::CheckInputCount(std::int32_t expected) {
  // The expected count includes n - 1 mole fractions, which a mixture file supplies instead. Code
  // 12 with three components needs 5 inputs when typed, 3 with a file.
  if (mixtureFound_ && expected > 1) expected -= n_ - 1;
  if (inputCount_ == expected) return true;
  return Fail(1, "REZODER6 expects " + IntToText(expected) + " inputs.");
}

bool RefpropCall::CheckMoleFractions() {
  status_ = 0;
  double sum = 0;
  if (mixtureFound_) {
    for (int k = 0; k + 1 < n_; ++k) {
      // Appended after the caller's inputs, giving the same layout as typed fractions. With 3
      // inputs and three components they go to indices 3 and 4, the remainder to 5, and 6 inputs
      // are passed on.
      in_[inputCount_ + k] = mixFractions_[k];
      sum += mixFractions_[k];
    }
    refpropInputs_ = inputCount_ + n_;
  } else {
    bool negative = false;
    // Typed fractions are the last n - 1 inputs. A pure fluid has none, so the loop is empty and
    // its fraction becomes 1.
    for (int k = inputCount_ - (n_ - 1); k < inputCount_; ++k) {
      sum += in_[k];
      negative = negative || !(in_[k] >= 0);  // NaN too
    }
    if (!(sum <= 1) || sum < 0 || negative) {
      return Fail(2, "Mole fractions must be greater than 0 and sum to unity.");
    }
    refpropInputs_ = inputCount_ + 1;
  }
  // The last component takes what the others leave, for a mixture file too, whose own last
  // fraction is not read.
  in_[refpropInputs_ - 1] = 1 - sum;
  return true;
}

// Converts a molar quality to a mass quality by asking the library for the molar mass of each
// phase. With q = 0.5 and molar masses of 100 for the liquid and 50 for the vapour, the result is
// 25 / 75 = 0.333.
double RefpropCall::MassQuality(double q) {
  // Values outside 0 to 1, and NaN, have no pair of phases to weigh and pass through unchanged.
  if (!(q >= 0 && q <= 1)) return q;
  double molarMass[2] = {0, 0};
  const int first[2] = {n_ + 31, 2 * n_ + 46};
  // Each library call overwrites out_, which Run still needs for the other outputs, so it is kept
  // and put back afterwards.
  const std::array<double, WorkSize> calculated = out_;
  for (int call = 0; call < 2; ++call) {
    std::array<double, WorkSize> inputs{};
    inputs[0] = 19.01;
    // The positions count from 1. For two components the phase compositions are read from 33 and
    // 34, then from 50 and 51.
    for (int k = 0; k < n_; ++k) inputs[1 + k] = calculated[first[call] - 1 + k];
    // out_ is not put back here, but the status is now positive and Run stops before using it.
    if (!CallLibrary(refpropInputs_, inputs)) return q;
    molarMass[call] = out_[n_];
  }
  out_ = calculated;
  return q * molarMass[1] / (q * molarMass[1] + (1 - q) * molarMass[0]);
}

void RefpropCall::Run() {
  // Components: a mixture file stands for them when the first is no fluid.
  const std::string argument = text_;
  // Only the first name decides between a fluid list and a mixture name; the others are checked in
  // the loop below.
  if (!CheckFluidFile(argument.substr(0, argument.find('+')))) {
    status_ = 0;
    text_ = argument;
    if (!FindMixtureFile(argument)) return;
  }
  std::vector<std::string> components;
  for (std::size_t start = 0;;) {
    const std::size_t plus = text_.find('+', start);
    // Without a further "+" the length is huge and substr takes the rest of the text.
    components.push_back(text_.substr(start, plus - start));
    if (plus == std::string::npos) break;
    start = plus + 1;
  }
  n_ = static_cast<int>(components.size());
  // The result reads like "<folder>FLUIDS/|HMX.BNC|R32.FLD|R125.FLD|".
  fluids_ = folder_ + "FLUIDS/|HMX.BNC|";
  for (const std::string& name : components) {
    if (!CheckFluidFile(name)) return;
    fluids_ += name + ".FLD|";
  }
  // Keeps the string within the 256-byte buffer of CallLibrary with room for a closing zero.
  if (fluids_.size() > 255) fluids_.resize(255);
  text_ = fluids_;
  // The setup call below goes out with this status, which is cleared before the property call.
  status_ = -1;
  std::fill(outputs_, outputs_ + std::max(outputCount_, 0), Unset);
  if (n_ < 1 || n_ > MaxMixtureComponents) {
    Fail(3, "REZODER6 expects 1 to 5 components to be specified in the first calling parameter.");
    return;
  }

  std::array<double, WorkSize> setUp{static_cast<double>(n_), 3, 1};
  if (!CallLibrary(3, setUp)) return;
  status_ = 0;

  // The code, with V1 and V2 exchanged when written the other way round.
  std::int64_t code = inputCount_ > 0 ? RoundReal(in_[0]) : 0;
  const std::int64_t units = code % 10;
  const std::int64_t tens = code / 10;
  // Code 21 has units 1 and tens 2, so it becomes 12 with its values exchanged. Codes 80, 90 and
  // 100 end in 0 and single digits have no tens, so they stay as they are.
  if (units > 0 && units < tens) {
    std::swap(in_[1], in_[2]);
    code = 10 * units + tens;
  }
  struct Internal {
    std::int64_t code;
    double internal;
    int extraInputs;  // expected inputs: n plus this
  };
  // The extra inputs count the code and its values beyond n - 1 fractions: code 12 needs the code,
  // V1, V2 and n - 1 fractions, which is n + 2.
  static constexpr Internal kCodes[] = {
      {0, 18.01, 0}, {1, 12.01, 1},  {2, 13.01, 1},  {3, 14.01, 1},  {4, 15.01, 1},
      {12, 1.01, 2}, {13, 2.01, 2},  {14, 2.01, 2},  {17, 16.01, 2}, {25, 3.01, 2},
      {26, 4.01, 2}, {27, 17.01, 2}, {80, 10.01, 2}, {90, 9.01, 2},  {100, 8.01, 0},
  };
  const Internal* selected = nullptr;
  for (const Internal& c : kCodes) {
    if (c.code == code) selected = &c;
  }
  if (!selected) {
    Fail(99, "REZODER6 does not recognize a calculation code of " + IntToText(code) + ".");
    return;
  }
  in_[0] = selected->internal;
  // Code 14 gives specific volume where 13 gives density, and both use the same internal code.
  // This must follow the exchange, so that 41 inverts the right value.
  if (code == 14) in_[2] = 1 / in_[2];
  // The count goes first, because the mole fractions are located by counting back from it.
  if (!CheckInputCount(n_ + selected->extraInputs) || !CheckMoleFractions()) return;
  if (!CallLibrary(refpropInputs_, in_)) return;

  // The outputs, by REFP32's positions counted from 1.
  const int n = n_;
  std::vector<int> positions;
  auto range = [&](int from, int to) {
    for (int p = from; p <= to; ++p) positions.push_back(p);
  };
  std::int32_t largest = 0;
  bool massQuality = false;
  if (code == 0) {
    largest = outputCount_;  // no limit
    positions = {1};
  } else if (code <= 4) {
    largest = 2 * n + 4;
    const int shift = code >= 3 ? 1 : 0;  // codes 3 and 4 start one place earlier
    positions = {n + 17 - shift, n + 18, 2 * n + 32 - shift, 2 * n + 33};
    // Odd codes return the composition of one phase, even codes that of the other. For two
    // components that is positions 50 to 51 or 33 to 34.
    if (code % 2 == 1) {
      range(2 * n + 46, 3 * n + 45);
    } else {
      range(n + 31, 2 * n + 30);
    }
  } else if (code == 80) {
    largest = n;
    range(1, n);
  } else if (code == 90) {
    largest = 2;
    range(1, 2);
  } else if (code == 100) {
    largest = 3;
    range(1, 3);
  } else {
    largest = 2 * n + 11;
    positions = {1, 2, 3, 4, 6, 7, 11, 8, 9, 10, 0};  // 0: the mass-basis quality
    range(n + 31, 2 * n + 30);
    range(2 * n + 46, 3 * n + 45);
    massQuality = true;
  }
  if (!CheckOutputCount(largest)) return;
  // Position 11 holds the molar quality. The conversion makes further library calls, and if one
  // fails the outputs keep their preset value.
  const double quality = massQuality ? MassQuality(out_[10]) : 0;
  if (status_ > 0) return;
  // A caller asking for fewer values gets the first ones; places beyond the list stay at -999.
  const std::size_t count = std::min<std::size_t>(std::max(outputCount_, 0), positions.size());
  for (std::size_t k = 0; k < count; ++k) {
    outputs_[k] = positions[k] == 0 ? quality : out_[positions[k] - 1];
  }
}

}  // namespace

void LegacyRefpropCall(std::string& text, std::int32_t& status, std::int32_t& inputCount,
                       double* inputs, std::int32_t& outputCount, double* outputs) {
  // A request for the calling template is answered without loading the library.
  if (status == -1) {
    text = CallTemplate;
    return;
  }
  std::optional<SharedLibrary> library;  // freed on return, whatever happened
  // Declared after the library, since the entry point it holds is valid only while the library
  // stays loaded.
  RefpropCall call(text, status, inputCount, inputs, outputCount, outputs);
  if (call.Load(library)) call.Run();
}

}  // namespace zol
