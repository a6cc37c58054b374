#include "files/carried_sections.h"

#include <cstring>

#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/message_ids.h"
#include "core/model.h"
#include "core/settings.h"
#include "files/document_uncertainty.h"
#include "files/plot_section_layout.h"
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

constexpr int DiagramRecordSize = 75;
constexpr int ObjectRecordSize = 115;
constexpr int OldObjectRecordSize = 67;
constexpr std::uint8_t ReportObjectType = 5;
constexpr std::uint8_t HeaderTextType = 11;

const char* SectionName(CarriedSection section) {
  switch (section) {
    case CarriedSection::Plots: return "plots";
    case CarriedSection::DiagramWindows: return "Diagram windows";
    case CarriedSection::DiagramObjects: return "Diagram objects";
    case CarriedSection::Uncertainty: return "uncertainty";
  }
  return "";
}

void Put16At(std::vector<std::uint8_t>& bytes, std::size_t at, std::int16_t value) {
  bytes[at] = static_cast<std::uint8_t>(value);
  bytes[at + 1] = static_cast<std::uint8_t>(static_cast<std::uint16_t>(value) >> 8);
}

// The Diagram without a picture or items: only the main window's header
// record, with the animation bar at the top left, the grid spacing the grid
// tool gives a spacing of 0 and the tool bar where the reader puts it.
void WriteEmptyDiagramWindows(ByteWriter& out) {
  out.PutInt32(0);  // no background picture
  out.PutInt16(1);
  std::vector<std::uint8_t> record(DiagramRecordSize, 0);
  record[0] = HeaderTextType;
  Put16At(record, 23, 24);
  Put16At(record, 25, 24);
  for (std::size_t at : {27, 29, 31, 33}) Put16At(record, at, 15);
  Put16At(record, 39, 9);
  record[67] = 1;
  Put16At(record, 73, 9);
  for (std::uint8_t byte : record) out.PutByte(byte);
  out.PutShortString("Calculate", 9);
}

// The report as the one Diagram object: its entry, then its empty text.
void WriteEmptyDiagramObjects(ByteWriter& out) {
  out.PutInt16(1);
  std::vector<std::uint8_t> entry(ObjectRecordSize, 0);
  entry[0] = ReportObjectType;
  Put16At(entry, 57, -999);
  const float aspectRatio = 1.0F;
  std::memcpy(&entry[95], &aspectRatio, sizeof aspectRatio);
  for (std::uint8_t byte : entry) out.PutByte(byte);
  const std::string text = WriteRichText("", {});
  out.PutInt32(static_cast<std::int32_t>(text.size()));
  for (char c : text) out.PutByte(static_cast<std::uint8_t>(c));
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

// One Diagram record with its short text; only the window's header record is
// carried.
void ReadDiagramHeader(Taker& t) {
  if (!t.Has(DiagramRecordSize)) return;
  std::uint8_t record[DiagramRecordSize];
  for (std::uint8_t& byte : record) byte = t.In.GetByte();
  if (record[0] != HeaderTextType) {
    t.Unexpected = true;
    return;
  }
  int len = record[73] | (record[74] << 8);
  if (len > 255) len = 0;
  t.Skip(static_cast<std::size_t>(len) + 1);
}

void ReadDiagramWindows(Taker& t, double version) {
  if (t.Int32() != 0 && !t.Short) t.Unexpected = true;
  if (!t.Fine() || version < 4.06999) return;
  const int records = t.Int16();
  if (!t.Fine()) return;
  if (records == 0 && version < 4.81) return;
  if (records != 1 || version < 4.81) {
    t.Unexpected = true;
    return;
  }
  ReadDiagramHeader(t);
}

void ReadStringList(Taker& t) {
  const std::int32_t n = t.Int32();
  if (!t.Fine()) return;
  if (n < 0)
    t.Short = true;
  else
    t.Skip(static_cast<std::size_t>(n));
}

void ReadDiagramObjects(Taker& t, double version) {
  const int count = t.Int16();
  if (!t.Fine()) return;
  if (count == 0) return;
  if (count != 1) {
    t.Unexpected = true;
    return;
  }
  const std::size_t size = version < 5.5 ? OldObjectRecordSize : ObjectRecordSize;
  if (!t.Has(size)) return;
  if (t.In.GetByte() != ReportObjectType) {
    t.Unexpected = true;
    return;
  }
  t.Skip(size - 1);
  ReadStringList(t);  // the report's text: int32 n, then n bytes
}

}  // namespace

void WriteCarriedSection(ByteWriter& out, CarriedSection section) {
  const auto& kept = CarriedSectionBytes[static_cast<int>(section)];
  if (kept) {
    for (std::uint8_t byte : *kept) out.PutByte(byte);
    return;
  }
  switch (section) {
    case CarriedSection::Plots: out.PutInt16(0); break;
    case CarriedSection::DiagramWindows: WriteEmptyDiagramWindows(out); break;
    case CarriedSection::DiagramObjects: WriteEmptyDiagramObjects(out); break;
    case CarriedSection::Uncertainty: WriteUncertaintySection(out); break;
  }
}

SectionResult ReadCarriedSection(ByteReader& in, CarriedSection section, double version) {
  if (section == CarriedSection::Uncertainty) return ReadUncertaintySection(in, version);
  if (section == CarriedSection::Plots) return ReadPlotSection(in, version, true, "the document");
  Taker t{in, in.Position()};
  switch (section) {
    case CarriedSection::DiagramWindows: ReadDiagramWindows(t, version); break;
    case CarriedSection::DiagramObjects: ReadDiagramObjects(t, version); break;
    case CarriedSection::Plots:
    case CarriedSection::Uncertainty: break;  // read above
  }
  if (t.Unexpected && ErrorState == 0) SetError(ErrOpenFileUnexpected);
  if (!t.Fine()) return SectionDamaged(SectionName(section), t.Short ? in.Size() : in.Position());
  CarriedSectionBytes[static_cast<int>(section)] =
      std::vector<std::uint8_t>(in.Data() + t.Start, in.Data() + in.Position());
  return SectionRead();
}

}  // namespace zol
