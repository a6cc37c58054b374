// The routines that equations call in the user's dynamic libraries: one
// record per external function and per external procedure, kept in the order
// the libraries were loaded, with the binary interfaces every such library
// entry offers.  The library loader fills the lists; the compiler finds
// routines by name and the evaluator by routine number.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zol {

// One node of a numeric argument list: a double and the next node (nullptr
// at the end).
struct ParamRec {
  double Value = 0;
  ParamRec* next = nullptr;
};

// The string argument's buffer: a zero-terminated text of at most 255
// characters, which the routine may overwrite (an error text stops the run).
inline constexpr int ExternalTextBytes = 256;

// Modes of a call: a calculation, or the call template that the function
// information shows.
inline constexpr std::int32_t CalculateMode = 1;
inline constexpr std::int32_t CallTemplateMode = -1;

// result = F(s, mode, inputs): inputs is nullptr when there are none.
using ExternalFunctionEntry = long double (*)(char* s, std::int32_t mode, ParamRec* inputs);
// P(s, mode, inputs, outputs): outputs has one node per output, preset to -999.
using ListProcedureEntry = void (*)(char* s, std::int32_t mode, ParamRec* inputs,
                                    ParamRec* outputs);
// P(s, length, status, nIn, inputs, nOut, outputs): status is 0 on entry and
// non-zero after a failure; the arrays hold at least 20 doubles each.
using ArrayProcedureEntry = void (*)(char* s, std::int32_t length, std::int32_t* status,
                                     std::int32_t* nIn, double* inputs, std::int32_t* nOut,
                                     double* outputs);

struct ExternalFunctionRec {
  std::string LibraryPath;
  std::string Folder;  // the library's folder: current while the routine runs
  std::string FileName;
  void* LibraryHandle = nullptr;
  std::string Name;  // at most 30 characters
  ExternalFunctionEntry Entry = nullptr;
  std::int32_t RoutineNo = 0;
  // The counts that the function information passes to the call template.
  std::int32_t NIns = 0;
  std::int32_t NOuts = 0;
};

enum class ProcedureInterface { List = 0, Array = 1 };

struct ExternalProcedureRec {
  std::string LibraryPath;
  std::string Folder;
  std::string FileName;
  void* LibraryHandle = nullptr;
  std::string Name;  // at most 30 characters
  ListProcedureEntry ListEntry = nullptr;
  ArrayProcedureEntry ArrayEntry = nullptr;
  ProcedureInterface Interface = ProcedureInterface::List;
  std::int32_t RoutineNo = 0;
  std::int32_t NIns = 0;
  std::int32_t NOuts = 0;
  // The last call's inputs and outputs, so that a CALL evaluated once per
  // output with unchanged inputs calls the library only once.
  bool HasCache = false;
  std::vector<double> CachedInputs;
  std::vector<double> CachedOutputs;
  std::int32_t CachedStringId = 0;
  std::int32_t CachedNIn = 0;
  std::int32_t CachedNOut = 0;
};

extern std::vector<ExternalFunctionRec> ExternalFunctions;
extern std::vector<ExternalProcedureRec> ExternalProcedures;

// The first external function of that upper-case name; nullptr when none.
ExternalFunctionRec* FindExternalFunctionByName(const std::string& upperName);
// The external function with that routine number; nullptr when none.
ExternalFunctionRec* FindExternalFunction(std::int32_t routineNo);

}  // namespace zol
