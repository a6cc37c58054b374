// The routines that equations call in the user's dynamic libraries: one
// record per external function and per external procedure, kept in the order
// the libraries were loaded, with the binary interfaces every such library
// entry offers.  The library loader fills the lists; the compiler finds
// routines by name and the evaluator by routine number.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "include/zol_external.h"
#include "core/types.h"
#include "platform/shared_library.h"

namespace zol {

// The node as libraries see it: a double, then the pointer.
static_assert(sizeof(ParamRec) == 16 && offsetof(ParamRec, value) == 0 &&
              offsetof(ParamRec, next) == 8);

// The string argument's buffer as the interface promises it: at most 255
// characters and a NUL.  The buffer ZOL passes is larger (ExternalTextBuffer
// bytes, zeroed), so that a routine that writes a little too far harms
// nothing; ZOL reads at most ExternalTextBytes - 1 characters back.
inline constexpr int ExternalTextBytes = ZOL_TEXT_SIZE;
inline constexpr int ExternalTextBuffer = 1024;
// Likewise for the name lists of a general library.
inline constexpr int NameListBuffer = 8192;
inline constexpr int NameListLongest = ZOL_NAME_LIST_SIZE - 1;

// The result an external function or procedure gives for an output when the
// call fails.
inline constexpr Extended ExternalCallFailedValue = -999;

// Modes of a call: a calculation, or the call template that the function
// information shows.
inline constexpr std::int32_t CalculateMode = ZOL_MODE_CALCULATE;
inline constexpr std::int32_t CallTemplateMode = ZOL_MODE_TEMPLATE;

// result = F(s, mode, inputs): inputs is nullptr when there are none.
using ExternalFunctionEntry = ZolFunction*;
// P(s, mode, inputs, outputs): outputs has one node per output, preset to -999.
using ListProcedureEntry = ZolListProcedure*;
// P(s, length, status, nIn, inputs, nOut, outputs): status is 0 on entry and
// non-zero after a failure; the arrays hold at least 20 doubles each.
using ArrayProcedureEntry = ZolArrayProcedure*;

struct ExternalFunctionRec {
  std::string LibraryPath;
  std::string Folder;  // the library's folder: current while the routine runs
  std::string FileName;
  // The routine's help file beside its library; empty when it has none.
  std::string HelpFile;
  // Shared by every routine of the library, which closes with the last.
  std::shared_ptr<SharedLibrary> Library;
  bool OwnsHandle = false;  // the first routine of a general library
  std::string Name;         // at most 30 characters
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
  std::string HelpFile;
  std::shared_ptr<SharedLibrary> Library;
  bool OwnsHandle = false;
  std::string Name;  // at most 30 characters
  ListProcedureEntry ListEntry = nullptr;
  ArrayProcedureEntry ArrayEntry = nullptr;
  ProcedureInterface Interface = ProcedureInterface::List;
  std::int32_t RoutineNo = 0;
  std::int32_t NIns = 0;
  std::int32_t NOuts = 0;
  // The last call's inputs and outputs, so that a CALL evaluated once per
  // output with unchanged inputs calls the library only once.  HasCache is
  // false when no outputs are cached; stale inputs hold -991, -992, ...
  bool HasCache = false;
  std::vector<double> CachedInputs;
  std::vector<double> CachedOutputs;
  Extended CachedStringId = -1;
  std::int32_t CachedNIn = -1;
  std::int32_t CachedNOut = -1;
};

extern std::vector<ExternalFunctionRec> ExternalFunctions;
extern std::vector<ExternalProcedureRec> ExternalProcedures;

// The first external function of that upper-case name; nullptr when none.
ExternalFunctionRec* FindExternalFunctionByName(const std::string& upperName);
// The external function with that routine number; nullptr when none.
ExternalFunctionRec* FindExternalFunction(std::int32_t routineNo);
// The external procedure with that routine number; nullptr when none.
ExternalProcedureRec* FindExternalProcedure(std::int32_t routineNo);

// The list procedure JANAF, answered by the program from the data file
// JANAF.DLP in folder: registered without a library.
void RegisterJanafProcedure(const std::string& folder);

// The routine numbers of a new record: one more than the highest in use.
std::int32_t NextRoutineNumber();

// Opens a library for its routines, with its start-up code under the fault
// report (installed on the first call).  The result tells whether it loaded
// and why not.
std::shared_ptr<SharedLibrary> OpenRoutineLibrary(const std::string& path);

// Calls a name list of a general library (DLFNames, DLPNames or FDLNames)
// under the fault report; the names as it wrote them, at most 5,000
// characters.
std::string CallNameList(const SharedLibrary& library, ZolNameList* list, const char* listName);

}  // namespace zol
