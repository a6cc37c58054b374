// Variable-information files (".VAR"): for variables of a model, one line a
// variable of tab-separated fields (name, guess, lower and upper limit,
// display format, format code, units and, for the main program, the key mark
// with its comment), lines ending in CR LF, an optional first line "//" and
// the model's file name.  The Variable Information dialog writes them and
// reads them back; "$INCLUDE name.var", the Diagram and distributable
// programs read them too, all through ReadVarInfoFile.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/handler_slot.h"
#include "core/types.h"

namespace zol {

struct BlockRec;
struct ParRec;
struct UserFunctionRec;

// The decimal separator the numbers of the last file read were written with
// ('\0' before any number was read).  Array names of a file whose separator
// differs from DecimalChar have their subscript separators exchanged.
extern char FileDecimalSeparator;

// Where the lines of a file apply while the Variable Information dialog is
// shown: its chosen block, or the local variables of its chosen routine.
struct VarInfoTarget {
  BlockRec* block = nullptr;  // the main program when neither is set
  std::int32_t routine = 0;   // a routine of UserFunctions, 0 none
};

// The Variable Information dialog registers itself here while it is shown.
class VarInfoDialogPresence {
 public:
  virtual ~VarInfoDialogPresence() = default;
  // The dialog's chosen item; nothing while no dialog is shown.
  virtual std::optional<VarInfoTarget> ShownTarget() { return std::nullopt; }
};
HandlerSlot<VarInfoDialogPresence>& VarInfoDialog();

// Applies the file: each line of a variable of the target block (or routine)
// sets its guess, limits, display format, format code, units and key mark.
// force also applies lines of variables not in use; checkModel asks before
// applying a file saved with another model.  A line without a tab, or an
// empty or unreadable number, ends the reading; the lines before it stay
// applied.  False when the file was not found (message 374 shown) or the
// user declined another model's file.
bool ReadVarInfoFile(const std::string& fileName, bool force, bool checkModel);

// Reads the number field at the start of rest and moves rest past its tab: a
// number in either decimal convention, or "INFINITY" and "-INFINITY" in any
// case.  False for an empty field, a field without a tab after it, and a text
// that is no number (value 1, with the error sound).
bool ReadVarInfoNumber(std::string_view& rest, Extended& value);

// The text a file gives a guess or limit: the shortest exact mantissa with at
// least 4 decimals ("3.0000E+02"), "infinity" or "-infinity" for the markers.
std::string VarInfoNumberText(Extended value);

// The letter of a display style in these files: E F N A S G T.
char StyleLetter(DisplayStyle style);

// The line of variable n of block, and of a routine's local variable.
std::string VarInfoLine(const BlockRec& block, std::int32_t n);
std::string RoutineVarInfoLine(const UserFunctionRec& routine, const ParRec& local);

// The lines of every listed variable of block ("@" names left out), and of
// every local variable of the routine with a ParVarNo of 1 or more.
std::vector<std::string> BlockVarInfoLines(const BlockRec& block);
std::vector<std::string> RoutineVarInfoLines(const UserFunctionRec& routine);

// The file's lines after saving lines into the existing ones: each replaces
// the line of the same name, the rest are appended, all sorted by their
// upper-case copies; the model line (modelFileName, when it is a ".ZOL"
// model) stands first.
std::vector<std::string> MergeVarInfoLines(std::vector<std::string> existing,
                                           const std::vector<std::string>& lines,
                                           const std::string& modelFileName);

// Saves lines into the file at path (keeping the lines of other variables it
// holds) with the open model's name on top; false, with the error reported,
// when it cannot be written.
bool SaveVarInfoFile(const std::string& path, const std::vector<std::string>& lines);

}  // namespace zol
