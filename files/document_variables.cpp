/*
 * Writes and reads a block's variable records and carries the renumbering that a purge brings
 * about. The writer decides which variables stay, fixes all new numbers, and then writes the
 * records with their references mapped; the returned table lets later sections map their own
 * numbers in the same way. The reader builds and checks every record away from the block, and
 * installs them with a fresh name hash only when the whole section has passed. The rest serves the
 * purge: one function writes the Min/Max block with mapped numbers, another looks for plot objects
 * that hold variable numbers.
 */
#include "files/document_variables.h"

#include <memory>
#include <string>
#include <functional>

#include "compiler/uncertainty_propagation.h"
#include "core/charsets.h"
#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/settings.h"
#include "core/text_helpers.h"
#include "core/variable_comments.h"
#include "core/variable_lookup.h"
#include "files/document_header.h"
#include "plot/plot_list.h"
#include "solver/minmax_settings.h"

namespace zol {

namespace {

constexpr double RecordTailVersion = 3.2;    // ArrayNo, ColNo and Show stored
constexpr double ShowVersion = 3.34;         // Show meaningful
constexpr double NoLimitVersion = 4.72;      // limits of 9E+98 meant none before
constexpr double KeyVariableVersion = 6.89;  // KeyVarNo meaningful
constexpr Extended OldNoLimit = 9E+98L;
// Places of the two length bytes within a record, which the reader checks before it reads the
// strings. A change to the fields before the units moves the second.
constexpr int NameOffset = 0;
constexpr int UnitsOffset = 77;

// Matches names such as A$ and array elements such as A$[2]; in complex mode a name with $_r in
// it, such as A$_r, counts too.
bool IsStringVariableName(const std::string& name, bool complexMode) {
  return (!name.empty() && name.back() == '$') || name.find("$[") != std::string::npos ||
         (complexMode && name.find("$_r") != std::string::npos);
}

// The upper-case names read so far, in one open-addressed table sized for
// the section: no allocation per name.
class NameSet {
 public:
  // The size is a power of two so that a mask can replace the remainder, and at least twice the
  // count so that a free slot remains and probing ends. For 100 names it doubles from 16 to 256.
  explicit NameSet(std::size_t count) {
    std::size_t size = 16;
    while (size < 2 * count) size *= 2;
    slots_.assign(size, nullptr);
  }

  // False when the name is there already; the name must outlive the set.
  bool Insert(const std::string& name) {
    const std::size_t mask = slots_.size() - 1;
    // Starts at the hash and steps to the next slot, wrapping at the end, until it meets a free
    // slot or the same name.
    for (std::size_t at = std::hash<std::string>{}(name)&mask;; at = (at + 1) & mask) {
      if (!slots_[at]) {
        slots_[at] = &name;
        return true;
      }
      if (*slots_[at] == name) return false;
    }
  }

 private:
  std::vector<const std::string*> slots_;
};

bool BlockInComplexMode(const BlockRec& block) { return block.doComplex || FormatInfo.doComplex; }

// The variables a purge keeps beyond those the equations use.
std::vector<bool> NamedElsewhere(const BlockRec& block, const std::vector<int>& alsoKeep) {
  std::vector<bool> keep(static_cast<std::size_t>(block.NVars) + 1, false);
  // Numbers outside the block, such as 0 for no variable, are ignored, so the callers below need
  // no checks of their own.
  auto mark = [&](int n) {
    if (n >= 1 && n <= block.NVars) keep[static_cast<std::size_t>(n)] = true;
  };
  for (int n : alsoKeep) mark(n);
  mark(MinMaxSettings.ObjectiveVarNo);
  for (int i = 1; i <= MaxIndependentVars; ++i) mark(MinMaxSettings.IndependentVarNos[i]);
  for (int i = 1; i <= UncertaintyCalcCount && i <= MaxUncertCalcVars; ++i)
    mark(UncertaintyCalcVars[i]);
  for (int i = 1; i <= UncertaintyMeasCount && i <= MaxUncertVars; ++i) {
    mark(UncertaintyMeasVars[i]);
    mark(UncertaintySourceVars[i]);
  }
  // The comment list can be shorter than the variable list, so both lengths bound the loop.
  for (int n = 1; n <= block.NVars && n < static_cast<int>(VariableComments.size()); ++n)
    if (!VariableComments[static_cast<std::size_t>(n)].empty()) mark(n);
  return keep;
}

void WriteVariableRecord(ByteWriter& out, VariableRec& v, const VariableRenumbering& numbers,
                         bool complexMode) {
  // A value never computed is stored as the one last held.
  const bool computed = v.Value != UnsetGuess;
  // This changes the variable in memory too: after a save, HoldValue equals the computed value.
  if (computed) v.HoldValue = v.Value;
  out.PutShortString(v.Name, MaxNameLength);
  // A string variable's value is a string id, meaningless in a file.
  const bool isString = v.isStringVar || IsStringVariableName(v.Name, complexMode);
  out.PutExtended(isString ? 1 : computed ? v.Value : v.HoldValue);
  out.PutExtended(isString ? 1 : v.Guess);
  out.PutExtended(v.Lower);
  out.PutExtended(v.Upper);
  out.PutBool(v.DidJCCalc);
  out.PutInt16(v.InUse);
  out.PutDecForm(v.DisplayF);
  // Units the program set by itself are stored as empty; only the others go into the file.
  out.PutShortString(v.AutoSetUnits ? std::string() : v.Units, MaxNameLength);
  // The three references go through the new numbers, so one to a dropped variable is stored as 0,
  // which the reader takes as no reference.
  out.PutInt16(numbers.Map(v.GuessVarNo));
  out.PutInt16(numbers.Map(v.LowerVarNo));
  out.PutInt16(numbers.Map(v.UpperVarNo));
  out.PutInt16(v.KeyVarNo);
  out.PutInt16(v.ArrayNo);
  out.PutInt16(v.ColNo);
  out.PutInt16(v.Show);
}

// Fills a new record v from the file.
void ReadVariableRecord(ByteReader& in, double version, VariableRec& v) {
  v.Name = in.GetShortString(MaxNameLength);
  v.Value = in.GetExtended();
  v.Guess = in.GetExtended();
  v.Lower = in.GetExtended();
  v.Upper = in.GetExtended();
  v.DidJCCalc = in.GetBool();
  v.InUse = in.GetInt16();
  v.DisplayF = in.GetDecForm();
  v.Units = in.GetShortString(MaxNameLength);
  v.GuessVarNo = in.GetInt16();
  v.LowerVarNo = in.GetInt16();
  v.UpperVarNo = in.GetInt16();
  v.KeyVarNo = in.GetInt16();
  if (version >= RecordTailVersion) {
    v.ArrayNo = in.GetInt16();
    v.ColNo = in.GetInt16();
    v.Show = in.GetInt16();
  } else {
    in.GetInt16();  // the old record's last field, of no use since
  }
}

// Array names carry the argument separator of the locale they were written
// under.
void ConvertNameSeparator(std::string& name) {
  // Nothing changes when document and program share a decimal character. Otherwise A[1,2] becomes
  // A[1;2] where the program's decimal character is a comma, and A[1;2] becomes A[1,2] where it is
  // not.
  if (DocumentDecimalChar == DecimalChar) return;
  const char from = DecimalChar == ',' ? ',' : ';';
  const char to = DecimalChar == ',' ? ';' : ',';
  for (char& c : name)
    if (c == from) c = to;
}

// The fields a record takes from the file and the rules of the reader; the
// fields that are not stored keep their reset values.
void MendVariable(VariableRec& v, int n, double version, bool complexMode) {
  // The separator is converted before the upper-case name is made, so that the duplicate check and
  // the name hash see the converted form.
  ConvertNameSeparator(v.Name);
  v.UCName = UpperCase(v.Name);
  if (version < ShowVersion) v.Show = 1;
  // The type follows from the name alone. The display style is brought into line in both
  // directions, so a numeric variable stored with the string style falls back to Auto.
  if (IsStringVariableName(v.Name, complexMode)) {
    v.Value = 1;
    v.Guess = v.Value;
    v.DisplayF.Style = StrVar;
    v.isStringVar = true;
  } else {
    v.isStringVar = false;
    if (v.DisplayF.Style == StrVar) v.DisplayF.Style = Auto;
  }
  // References are tested against the section's full count, not the records read so far, so a
  // variable may refer to one that comes later.
  for (SmallInt* ref : {&v.GuessVarNo, &v.LowerVarNo, &v.UpperVarNo})
    if (*ref < 1 || *ref > n) *ref = 0;
  v.ArrayNo = NoArrayNo;
  v.HoldValue = v.Value;
  if (version < KeyVariableVersion) v.KeyVarNo = 0;
  if (version < NoLimitVersion) {
    if (v.Upper >= OldNoLimit) v.Upper = InfinityValue;
    if (v.Upper <= -OldNoLimit) v.Upper = -InfinityValue;
    if (v.Lower >= OldNoLimit) v.Lower = InfinityValue;
    if (v.Lower <= -OldNoLimit) v.Lower = -InfinityValue;
  }
}

}  // namespace

// With numbers kept, the argument passes through unchanged. Otherwise 0, negative numbers and
// numbers past the table give 0, the same answer as for a dropped variable.
SmallInt VariableRenumbering::Map(int oldNumber) const {
  if (!Active()) return static_cast<SmallInt>(oldNumber);
  if (oldNumber < 1 || oldNumber >= static_cast<int>(NewNumber.size())) return 0;
  return NewNumber[static_cast<std::size_t>(oldNumber)];
}

VariableRenumbering WriteBlockVariables(ByteWriter& out, BlockRec& block, bool purge,
                                        const std::vector<int>& alsoKeep) {
  VariableRenumbering numbers;
  const int nVars = block.NVars;
  // DebugUse and Extra are borrowed during the write. Their values are set aside here and put back
  // after the last record, so the block keeps its own.
  std::vector<std::pair<SmallInt, SmallInt>> held(static_cast<std::size_t>(nVars) + 1);
  for (int n = 1; n <= nVars; ++n) {
    VariableRec& v = *block.Variable[n];
    held[static_cast<std::size_t>(n)] = {v.DebugUse, v.Extra};
    v.DebugUse = v.Extra = 0;
  }
  if (purge && block.IsMain()) {
    const std::vector<bool> named = NamedElsewhere(block, alsoKeep);
    // Assigning the table makes the renumbering active. If variables 2 and 4 of five are dropped,
    // it holds 1, 0, 2, 0, 3 for numbers 1 to 5, and KeptCount is 3. It must be complete before
    // the first record is written, because a record may refer to a later variable.
    numbers.NewNumber.assign(static_cast<std::size_t>(nVars) + 1, 0);
    for (int n = 1; n <= nVars; ++n) {
      if (block.Variable[n]->InUse != 0 || named[static_cast<std::size_t>(n)])
        numbers.NewNumber[static_cast<std::size_t>(n)] = ++numbers.KeptCount;
    }
  } else {
    numbers.KeptCount = static_cast<SmallInt>(nVars);
  }
  out.PutInt16(numbers.KeptCount);
  const bool complexMode = BlockInComplexMode(block);
  for (int n = 1; n <= nVars; ++n) {
    VariableRec& v = *block.Variable[n];
    const SmallInt newNumber = numbers.Active() ? numbers.NewNumber[static_cast<std::size_t>(n)]
                                                : static_cast<SmallInt>(n);
    if (newNumber == 0) continue;
    v.DebugUse = newNumber;
    WriteVariableRecord(out, v, numbers, complexMode);
  }
  for (int n = 1; n <= nVars; ++n) {
    VariableRec& v = *block.Variable[n];
    std::tie(v.DebugUse, v.Extra) = held[static_cast<std::size_t>(n)];
  }
  return numbers;
}

SectionResult ReadBlockVariables(ByteReader& in, BlockRec& block, double version) {
  const char* const section = "variables";
  const std::size_t start = in.Position();
  if (in.Remaining() < 2) return SectionDamaged(section, start);
  const int n = in.GetInt16();
  // This test comes before the size test, so a count over the limit is reported as too large a
  // program even when the bytes for it are absent.
  if (n > MaxVariables) {
    SetError(ErrProgramTooLarge, std::to_string(n));
    return SectionDamaged(section, start);
  }
  const std::size_t recordSize =
      version >= RecordTailVersion ? VariableFileSize : OldVariableFileSize;
  // Dividing the remaining bytes by the record size bounds n before any memory is set aside for
  // it.
  if (n < 0 || static_cast<std::size_t>(n) > in.Remaining() / recordSize)
    return SectionDamaged(section, start);
  const bool complexMode = BlockInComplexMode(block);
  // Each record is made once, in the place the block will keep it.
  std::vector<std::unique_ptr<VariableRec>> read(static_cast<std::size_t>(n));
  NameSet names(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    const std::size_t at = in.Position();
    // A copy of the reader runs ahead to the two length bytes while the real one stays at the
    // start of the record. A name length of 0 or above the maximum is damage; units may be empty
    // but not too long.
    ByteReader probe = in;
    for (int k = 0; k < UnitsOffset; ++k) {
      const std::uint8_t byte = probe.GetByte();
      if (k == NameOffset && (byte == 0 || byte > MaxNameLength))
        return SectionDamaged(section, at + NameOffset);
    }
    if (probe.GetByte() > MaxNameLength) return SectionDamaged(section, at + UnitsOffset);
    read[static_cast<std::size_t>(i)] = std::make_unique<VariableRec>();
    VariableRec& v = *read[static_cast<std::size_t>(i)];
    ReadVariableRecord(in, version, v);
    // Mending comes before the duplicate check below because it is what fills UCName.
    MendVariable(v, n, version, complexMode);
    // The name hash holds each upper-case name once.
    if (v.UCName.empty() || !names.Insert(v.UCName)) return SectionDamaged(section, at);
  }
  // From here on there is no failing return, so the block is either replaced completely or left
  // alone, and CurrentBlock is restored in every case.
  const bool reuse = block.NVars == n;
  // Shrinking to entry 0 first drops the old records, so the places that the next resize adds
  // start out empty.
  if (!reuse) block.Variable.resize(1);
  block.Variable.resize(static_cast<std::size_t>(n) + 1);
  BlockRec* const caller = CurrentBlock;
  // EnterVariableInHash is given no block, so the block being filled has to be the current one
  // while its names are entered.
  CurrentBlock = &block;
  block.VarNameHash.assign(NameHashSlots + 1, 0);
  block.VarNameSlotCache.Clear();
  block.VarNameFreeHint.assign(NameHashSlots + 1, 0);
  for (int i = 1; i <= n; ++i) {
    std::unique_ptr<VariableRec>& from = read[static_cast<std::size_t>(i) - 1];
    if (reuse && block.Variable[i]) {
      // The old record is assigned to rather than replaced, so its address stays the same for
      // whoever points at it. InUse is carried over first, or the value from the file would
      // overwrite it.
      from->InUse = block.Variable[i]->InUse;
      *block.Variable[i] = std::move(*from);
    } else {
      block.Variable.Replace(static_cast<std::size_t>(i), std::move(from));
    }
    EnterVariableInHash(VarNameHashSlot(block.Variable[i]->UCName), i);
  }
  block.NVars = static_cast<SmallInt>(n);
  CurrentBlock = caller;
  return SectionRead();
}

std::vector<std::uint8_t> WriteMinMaxBlockRenumbered(const VariableRenumbering& renumbering) {
  // WriteMinMaxBlock takes no arguments and works from the global settings, so the mapped numbers
  // are put there for the call and the held settings are restored after it. PackedGeneticSizes is
  // the exception: its value after the call is kept.
  const MinMaxSettingsRec held = MinMaxSettings;
  MinMaxSettings.ObjectiveVarNo = renumbering.Map(MinMaxSettings.ObjectiveVarNo);
  for (int i = 1; i <= MaxIndependentVars; ++i)
    MinMaxSettings.IndependentVarNos[i] = renumbering.Map(MinMaxSettings.IndependentVarNos[i]);
  std::vector<std::uint8_t> bytes = WriteMinMaxBlock();
  const SmallInt packed = MinMaxSettings.PackedGeneticSizes;
  MinMaxSettings = held;
  MinMaxSettings.PackedGeneticSizes = packed;
  return bytes;
}

namespace {

bool ObjectHoldsVariables(const PlotObjectRec& o) {
  if (o.LineColorVarNo > 0 || o.FillColorVarNo > 0 || o.AngleVarNo > 0 || o.LineVarNo > 0 ||
      o.TransparentVarNo > 0 || o.FillStyleVarNo > 0 || o.HideVarNo > 0)
    return true;
  for (int i = 1; i <= 4; ++i)
    if (o.VarNo[i] > 0) return true;
  return false;
}

}  // namespace

// The search ends at the first object that holds a number above 0; with no plots or no objects the
// answer is false.
bool PlotObjectsHoldVariableNumbers() {
  MPRFreshen(CurrentPlotNo);
  for (const auto& plot : PlotList)
    for (const auto& object : plot->PlotObjectList)
      if (ObjectHoldsVariables(*object)) return true;
  return false;
}

}  // namespace zol
