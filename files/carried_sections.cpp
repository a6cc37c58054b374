#include "files/carried_sections.h"

#include <cstring>

#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/message_ids.h"
#include "core/model.h"
#include "core/settings.h"
#include "files/document_diagram_objects.h"
#include "files/document_diagram_windows.h"
#include "files/rich_text.h"

namespace zol {

std::optional<std::vector<std::uint8_t>> CarriedSectionBytes[CarriedSectionCount];
bool CarriedSectionFromOlderLayout[CarriedSectionCount] = {};

namespace {

void ForgetCarriedSections() {
  for (auto& bytes : CarriedSectionBytes) bytes.reset();
  for (bool& older : CarriedSectionFromOlderLayout) older = false;
}
ZOL_RESET_HOOK(ForgetCarriedSections)
ZOL_MODEL_RESET_HOOK(ForgetCarriedSections)

constexpr int WindowRecordSize = 19;
constexpr int WindowRecordCount = 9;
constexpr int UncertaintyRecordSize = 20;

const char* SectionName(CarriedSection section) {
  switch (section) {
    case CarriedSection::TableWindows: return "table windows";
    case CarriedSection::Plots: return "plots";
    case CarriedSection::WindowPositions: return "window positions";
    case CarriedSection::DiagramWindows: return "Diagram windows";
    case CarriedSection::StringList: return "string list";
    case CarriedSection::DiagramObjects: return "Diagram objects";
    case CarriedSection::Uncertainty: return "uncertainty";
  }
  return "";
}

void Put16At(std::vector<std::uint8_t>& bytes, std::size_t at, std::int16_t value) {
  bytes[at] = static_cast<std::uint8_t>(value);
  bytes[at + 1] = static_cast<std::uint8_t>(static_cast<std::uint16_t>(value) >> 8);
}

void PutZeros(ByteWriter& out, int count) {
  for (int i = 0; i < count; ++i) out.PutByte(0);
}

// Window positions of a model without windows: nine records with the default
// bounds; record 1 carries the condition-number limit in its value D.
void WriteEmptyWindowPositions(ByteWriter& out) {
  out.PutInt16(WindowRecordCount);
  for (int record = 1; record <= WindowRecordCount; ++record) {
    std::vector<std::uint8_t> bytes(WindowRecordSize, 0);
    Put16At(bytes, 0, 20);
    Put16At(bytes, 2, 20);
    Put16At(bytes, 4, 40);
    Put16At(bytes, 6, 40);
    if (record == 1) Put16At(bytes, 17, FormatInfo.ConditionNumberMaxExp);
    for (std::uint8_t byte : bytes) out.PutByte(byte);
  }
  out.PutInt16(1);  // the Equations window in front
}

// No uncertainty lists; the integral step settings ride in entries 26 to 30.
void WriteEmptyUncertainty(ByteWriter& out) {
  constexpr int n = 30;
  out.PutInt32(n);
  PutZeros(out, 18);
  for (int i = 0; i <= n; ++i) out.PutInt32(-1);
  const IntegralStepSettingsRec& steps = IntegralStepSettings;
  for (int i = 0; i <= 30; ++i) {
    switch (i) {
      case 26: out.PutExtended(steps.FixedStep); break;
      case 27: out.PutExtended(steps.SmallestStep); break;
      case 28: out.PutExtended(steps.LargestStep); break;
      case 29: out.PutExtended(steps.ReduceTol); break;
      case 30: out.PutExtended(steps.IncreaseTol); break;
      default: out.PutExtended(0);
    }
  }
  for (int i = 0; i <= n; ++i) out.PutInt16(0);
  for (int i = 0; i <= n; ++i)
    out.PutInt16(i == 30 ? static_cast<std::int16_t>(steps.VaryCount) : 0);
  for (int i = 0; i <= n; ++i) out.PutByte(i == 30 && steps.Richardson ? 1 : 0);
  out.PutInt32(0);
  out.PutInt32(0);
}

// Reading: each reader takes the section's bytes or fails; `Unexpected`
// marks content of a form this program does not carry yet.
struct Taker {
  ByteReader& In;
  std::size_t Start;
  bool Short = false;
  bool Unexpected = false;

  bool Has(std::size_t count) {
    if (In.Remaining() < count) Short = true;
    return !Short;
  }
  std::int16_t Int16() { return Has(2) ? In.GetInt16() : 0; }
  std::int32_t Int32() { return Has(4) ? In.GetInt32() : 0; }
  bool Skip(std::size_t count) {
    if (!Has(count)) return false;
    for (std::size_t i = 0; i < count; ++i) In.GetByte();
    return true;
  }
  bool Fine() const { return !Short && !Unexpected; }
};

void ReadTableWindows(Taker& t) {
  for (int kind = 0; kind < 4 && t.Fine(); ++kind)
    if (t.Int32() != 0 && !t.Short) t.Unexpected = true;
}

void ReadPlots(Taker& t) {
  if (t.Int16() != 0 && !t.Short) t.Unexpected = true;
}

void ReadWindowPositions(Taker& t, double version) {
  int records = version < 3.2 ? 18 : version < 3.9 ? 9 : t.Int16();
  if (!t.Fine()) return;
  if (records < 0) {
    t.Unexpected = true;
    return;
  }
  t.Skip(static_cast<std::size_t>(records) * WindowRecordSize) && t.Skip(2);
}

void ReadStringList(Taker& t) {
  const std::int32_t n = t.Int32();
  if (!t.Fine()) return;
  if (n < 0)
    t.Short = true;
  else
    t.Skip(static_cast<std::size_t>(n));
}

void ReadUncertainty(Taker& t, double version) {
  std::int32_t n = t.Int32();
  if (!t.Fine()) return;
  if (n < 30 || version < 8.767) n = 30;
  if (n > 200) n = 200;
  const std::size_t tables = 18 + 4 * (n + 1) + 10 * 31 + 2 * (n + 1) * 2 + (n + 1);
  if (!t.Skip(tables)) return;
  const std::int32_t count = t.Int32();
  if (!t.Fine()) return;
  if (count < 0 || static_cast<std::size_t>(count) > t.In.Remaining() / UncertaintyRecordSize) {
    t.Short = true;
    return;
  }
  const BlockRec* main = BlockList.empty() ? nullptr : BlockList[0];
  const std::int32_t variables = main ? main->NVars : 0;
  for (std::int32_t i = 0; i < count; ++i) {
    const std::int32_t number = t.Int32();
    if (number < 1 || number > variables) {
      SetError(ErrUncertaintyRead);
      t.Unexpected = true;
      return;
    }
    t.Skip(UncertaintyRecordSize - 4);
  }
  t.Int32();
}

}  // namespace

void WriteCarriedSection(ByteWriter& out, CarriedSection section) {
  const auto& kept = CarriedSectionBytes[static_cast<int>(section)];
  if (kept) {
    for (std::uint8_t byte : *kept) out.PutByte(byte);
    return;
  }
  switch (section) {
    case CarriedSection::TableWindows: PutZeros(out, 16); break;
    case CarriedSection::Plots: out.PutInt16(0); break;
    case CarriedSection::WindowPositions: WriteEmptyWindowPositions(out); break;
    case CarriedSection::DiagramWindows: WriteEmptyDiagramWindows(out); break;
    case CarriedSection::StringList:
      out.PutInt32(1);
      out.PutByte(0);
      break;
    case CarriedSection::DiagramObjects: WriteEmptyDiagramObjects(out); break;
    case CarriedSection::Uncertainty: WriteEmptyUncertainty(out); break;
  }
}

SectionResult ReadCarriedSection(ByteReader& in, CarriedSection section, double version) {
  Taker t{in, in.Position()};
  switch (section) {
    case CarriedSection::TableWindows: ReadTableWindows(t); break;
    case CarriedSection::Plots: ReadPlots(t); break;
    case CarriedSection::WindowPositions: ReadWindowPositions(t, version); break;
    case CarriedSection::DiagramWindows: return ReadCarriedDiagramWindows(in, version);
    case CarriedSection::StringList: ReadStringList(t); break;
    case CarriedSection::DiagramObjects: return ReadCarriedDiagramObjects(in, version);
    case CarriedSection::Uncertainty: ReadUncertainty(t, version); break;
  }
  if (t.Unexpected && ErrorState == 0) SetError(ErrOpenFileUnexpected);
  if (!t.Fine()) return SectionDamaged(SectionName(section), t.Short ? in.Size() : in.Position());
  CarriedSectionBytes[static_cast<int>(section)] =
      std::vector<std::uint8_t>(in.Data() + t.Start, in.Data() + in.Position());
  return SectionRead();
}

}  // namespace zol
