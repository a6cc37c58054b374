/*
 * Turns the uncertainty selection and the integral step settings into one fixed run of tables plus
 * a counted list of variable records, and back. The writer picks the table length, lays the step
 * settings over fixed entries and sends variable numbers through the renumbering. The reader takes
 * the tables into local vectors first, lifts the step settings out, and then fills the global
 * lists with entries that name a variable of the main block. The main block's variables must
 * therefore be in place before this section is read. Both sides must agree on table order and
 * entry numbers, since the tables carry no tags.
 */
#include "files/document_uncertainty.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "compiler/uncertainty_propagation.h"
#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/settings.h"
#include "core/windows/warnings_window.h"

namespace zol {

namespace {

// The tables hold 31 entries, or 201 once more than 30 variables are listed.
constexpr int ShortTable = 30;
constexpr int LongTable = 200;
// The 80-bit table always holds 31 entries.
constexpr int ExtendedEntries = 31;
// The int16 and the four int32 that follow the leading n. The reader has already taken n when it
// uses this size, so n is not counted here.
constexpr int HeadSize = 18;
// Bytes of one variable record: int32 number, 10-byte uncertainty, two int16 and two flag bytes, 4
// + 10 + 2 + 2 + 1 + 1.
constexpr int RecordSize = 20;
constexpr double LongTableVersion = 8.767;
constexpr double StepSettingsVersion = 5.146;
// The entries that carry the integral step settings.
constexpr int FixedStepEntry = 26;
constexpr int SmallestStepEntry = 27;
constexpr int LargestStepEntry = 28;
constexpr int ReduceTolEntry = 29;
// Entry 30 is used three times, but in different tables: this one in the 80-bit table, the step
// count in the calculated variables and the Richardson flag in the byte table.
constexpr int IncreaseTolEntry = 30;
constexpr int VaryCountEntry = 30;
constexpr int RichardsonEntry = 30;
constexpr Extended TinyTolerance = 1E-20L;

// Bytes from after n to the end of the last table. For n = 30 that is 18 + 124 + 310 + 62 + 62 +
// 31 = 607. A table added to the writer or reader must be added here too, or the size check no
// longer covers the reads.
std::size_t TablesSize(int n) {
  const auto entries = static_cast<std::size_t>(n + 1);
  return HeadSize + 4 * entries + 10 * ExtendedEntries + 2 * entries + 2 * entries + entries;
}

// Without a main block the count is 0, so range checks against it reject every number and
// MainBlock is not dereferenced.
std::int32_t MainVariableCount() { return MainBlock ? MainBlock->NVars : 0; }

void AddDocumentWarning(const std::string& text) { WindowOf<WarningsWindow>().AddWarning(text); }

// The calculated variable whose place holds the step count cannot be kept.
void WarnLostCalculatedVariable(SmallInt varNo) {
  // The number itself stands in for the name when it names no variable of the main block.
  std::string name = std::to_string(varNo);
  if (MainBlock && varNo >= 1 && varNo <= MainBlock->NVars) name = MainBlock->Var(varNo)->Name;
  SetErrorArg(1, name);
  AddDocumentWarning(GetMessageText(WarnUncertaintyCalcVarLost));
}

}  // namespace

void WriteUncertaintySection(ByteWriter& out, const VariableRenumbering& renumbering) {
  const int measured = std::clamp<std::int32_t>(UncertaintyMeasCount, 0, MaxUncertVars);
  const int calculated = std::clamp<std::int32_t>(UncertaintyCalcCount, 0, MaxUncertCalcVars);
  if (measured > ShortTable) AddDocumentWarning(GetMessageText(MsgUncertaintyFileVersion));
  // With 30 or more calculated variables, entry 30 is in use by the list, yet the loop below puts
  // the step count there. With 29 the entry is free and nothing is lost.
  if (calculated >= VaryCountEntry) WarnLostCalculatedVariable(UncertaintyCalcVars[VaryCountEntry]);
  // One length serves both lists, so 31 calculated variables also lengthen the measured tables.
  const int n = measured > ShortTable || calculated > ShortTable ? LongTable : ShortTable;
  const IntegralStepSettingsRec& steps = IntegralStepSettings;

  out.PutInt32(n);
  out.PutInt16(0);
  out.PutInt32(calculated);
  out.PutInt32(measured);
  out.PutInt32(0);
  out.PutInt32(0);
  for (int i = 0; i <= n; ++i)
    out.PutInt32(i >= 1 && i <= measured ? renumbering.Map(UncertaintyMeasVars[i]) : -1);
  // The loop runs over the fixed 31 entries, whatever n is; the entries without a step setting are
  // written as 0.
  for (int i = 0; i < ExtendedEntries; ++i) {
    switch (i) {
      case FixedStepEntry: out.PutExtended(steps.FixedStep); break;
      case SmallestStepEntry: out.PutExtended(steps.SmallestStep); break;
      case LargestStepEntry: out.PutExtended(steps.LargestStep); break;
      case ReduceTolEntry: out.PutExtended(steps.ReduceTol); break;
      case IncreaseTolEntry: out.PutExtended(steps.IncreaseTol); break;
      default: out.PutExtended(0);
    }
  }
  for (int i = 0; i <= n; ++i)
    out.PutInt16(i >= 1 && i <= measured ? renumbering.Map(UncertaintySourceVars[i]) : 0);
  for (int i = 0; i <= n; ++i) {
    if (i == VaryCountEntry)
      out.PutInt16(static_cast<std::int16_t>(steps.VaryCount));
    else
      out.PutInt16(i >= 1 && i <= calculated ? renumbering.Map(UncertaintyCalcVars[i]) : 0);
  }
  for (int i = 0; i <= n; ++i) out.PutByte(i == RichardsonEntry && steps.Richardson ? 1 : 0);

  // Renumbering keeps the order, so the records stay in variable order.
  std::vector<std::pair<SmallInt, const VariableRec*>> records;
  // The records are gathered before anything is written because their count goes first. A variable
  // with no uncertainty is passed over, and so is one whose new number is 0, which means the purge
  // dropped it.
  for (int i = 1; i <= MainVariableCount(); ++i) {
    const VariableRec* v = MainBlock->Var(i);
    if (v->Uncertainty == UnsetValue) continue;
    const SmallInt stored = renumbering.Map(i);
    if (stored >= 1) records.emplace_back(stored, v);
  }
  out.PutInt32(static_cast<std::int32_t>(records.size()));
  for (const auto& [number, v] : records) {
    out.PutInt32(number);
    out.PutExtended(v->Uncertainty);
    out.PutInt16(v->UncertaintyPos);
    // The mark is cleared on reading, so it is stored cleared: a document
    // read and saved again stays the same.
    out.PutInt16(0);
    out.PutBool(v->RelativeUC);
    out.PutBool(v->showedWarning);
  }
  out.PutInt32(0);
}

SectionResult ReadUncertaintySection(ByteReader& in, double version) {
  auto damaged = [&] { return SectionDamaged("uncertainty", in.Size()); };
  if (in.Remaining() < 4) return damaged();
  std::int32_t n = in.GetInt32();
  // Below the long-table version the stored length is not used: a 200 found in version 8.5 still
  // reads as 30. From that version on, n ends between 30 and 200, which bounds the vectors below.
  if (n < ShortTable || version < LongTableVersion) n = ShortTable;
  if (n > LongTable) n = LongTable;
  // The extra 4 bytes are the record count after the tables, so everything up to and including
  // that count can be read without another check.
  if (in.Remaining() < TablesSize(n) + 4) return damaged();

  in.GetInt16();
  std::int32_t calculated = in.GetInt32();
  std::int32_t measured = in.GetInt32();
  in.GetInt32();
  in.GetInt32();
  std::vector<std::int32_t> measuredVars(n + 1);
  for (auto& entry : measuredVars) entry = in.GetInt32();
  std::vector<Extended> extended(ExtendedEntries);
  for (auto& entry : extended) entry = in.GetExtended();
  std::vector<SmallInt> sources(n + 1), calculatedVars(n + 1);
  for (auto& entry : sources) entry = in.GetInt16();
  for (auto& entry : calculatedVars) entry = in.GetInt16();
  std::vector<std::uint8_t> flags(n + 1);
  for (auto& entry : flags) entry = in.GetByte();

  // The settings come out before the lists are built, because entry 30 of the calculated variables
  // must be cleared before it could be taken for a variable number. Older documents leave the
  // current step settings as they are.
  if (version >= StepSettingsVersion) {
    IntegralStepSettingsRec& steps = IntegralStepSettings;
    steps.FixedStep = extended[FixedStepEntry];
    steps.SmallestStep = extended[SmallestStepEntry];
    steps.LargestStep = extended[LargestStepEntry];
    steps.ReduceTol = extended[ReduceTolEntry];
    steps.IncreaseTol = extended[IncreaseTolEntry];
    steps.VaryCount = calculatedVars[VaryCountEntry];
    steps.Richardson = flags[RichardsonEntry] != 0;
    // The order of the three repairs matters. With ReduceTol 1E-6 and IncreaseTol 0, the second
    // sets IncreaseTol to 1E-5, and the third then finds it above ReduceTol and lowers it to 1E-8.
    if (std::fabs(steps.ReduceTol) < TinyTolerance) steps.ReduceTol = 0.001L;
    if (std::fabs(steps.IncreaseTol) < TinyTolerance) steps.IncreaseTol = 1E-5L;
    if (std::fabs(steps.ReduceTol) < std::fabs(steps.IncreaseTol))
      steps.IncreaseTol = std::fabs(steps.ReduceTol) / 100;
    // Only the entries that carried the settings are cleared: the sources of
    // measured variables 26 to 30 live in the same places.
    calculatedVars[VaryCountEntry] = 0;
  }

  // The lists take the entries that name a variable of the main block; the
  // calculated variable whose place held the step count reads as none.
  const std::int32_t variables = MainVariableCount();
  auto isVariable = [&](std::int32_t number) { return number >= 1 && number <= variables; };
  measured = std::clamp(measured, 0, std::min(n, MaxUncertVars));
  calculated = std::clamp(calculated, 0, std::min(n, MaxUncertCalcVars));
  UncertaintyMeasCount = 0;
  UncertaintyMeasVars.fill(0);
  UncertaintySourceVars.fill(0);
  // Invalid entries are squeezed out, and the source moves with its measured variable. Stored
  // numbers 5, -1, 7 give a list of two, 5 and 7, with the sources of entries 1 and 3.
  for (int i = 1; i <= measured; ++i) {
    if (!isVariable(measuredVars[i])) continue;
    ++UncertaintyMeasCount;
    UncertaintyMeasVars[UncertaintyMeasCount] = measuredVars[i];
    UncertaintySourceVars[UncertaintyMeasCount] = sources[i];
  }
  UncertaintyCalcCount = 0;
  UncertaintyCalcVars.fill(0);
  for (int i = 1; i <= calculated; ++i)
    if (isVariable(calculatedVars[i]))
      UncertaintyCalcVars[++UncertaintyCalcCount] = calculatedVars[i];

  const std::int32_t count = in.GetInt32();
  // Dividing the remaining bytes by the record size tests the count without a product that could
  // overflow.
  if (count < 0 || static_cast<std::size_t>(count) > in.Remaining() / RecordSize) return damaged();
  for (std::int32_t i = 0; i < count; ++i) {
    const std::int32_t number = in.GetInt32();
    if (!isVariable(number)) {
      SetError(ErrUncertaintyRead);
      // The number has just been read, so stepping back 4 bytes reports where it starts.
      return SectionDamaged("uncertainty", in.Position() - 4);
    }
    VariableRec& v = *MainBlock->Var(number);
    v.Uncertainty = in.GetExtended();
    v.UncertaintyPos = in.GetInt16();
    // The stored mark is read only to keep the position right; the variable's own mark is set to 0
    // whatever the file holds.
    in.GetInt16();
    v.UCXTra = 0;
    v.RelativeUC = in.GetByte() != 0;
    v.showedWarning = in.GetByte() != 0;
  }
  if (in.Remaining() < 4) return damaged();
  in.GetInt32();
  return SectionRead();
}

}  // namespace zol
