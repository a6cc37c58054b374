#include "files/document_diagram_objects.h"

#include <algorithm>
#include <array>
#include <memory>

#include "core/messages.h"
#include "core/message_ids.h"
#include "core/warning_list.h"
#include "core/windows/report_window.h"
#include "diagram/diagram_items.h"
#include "files/diagram_section_scan.h"
#include "files/diagram_text_records.h"
#include "files/document_diagram_controls.h"
#include "files/document_save_limits.h"
#include "files/kept_diagram_records.h"
#include "files/polyline_warning.h"
#include "core/rich_text.h"
#include "plot/diagram_objects.h"
#include "plot/plot_list.h"
#include "plot/plot_record_codecs.h"

namespace zol {

namespace {

constexpr std::size_t OldRecordSize = 67;
constexpr SmallInt ReportWindowNo = -999;

// Record fields written as 0 (pointers of the running program) or 1 (a
// group follows).
constexpr std::size_t RichEdAt = 99;
constexpr std::size_t GroupListAt = 103;

// Versions at which the layout changed.
constexpr double FullRecordsFrom = 5.5;
constexpr double LineCurvatureFrom = 5.014;
constexpr double GroupsFrom = 6.12;
constexpr double ObjectVariablesFrom = 7.0;
constexpr double HideVariableFrom = 7.02;
constexpr double ControlsFrom = 7.126;
constexpr double PolylineFieldsFrom = 7.451;

constexpr std::int32_t MaxLineNo = 8;

std::int32_t PlotTabs() { return static_cast<std::int32_t>(PlotList.size()); }

bool IsType(const PlotObjectRec& o, PlotObjecttype type) { return o.ObjectType == type; }

void Put32At(std::uint8_t* bytes, std::size_t at, std::int32_t value) {
  for (int i = 0; i < 4; ++i)
    bytes[at + static_cast<std::size_t>(i)] =
        static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i));
}

// --- Writing -------------------------------------------------------------

// The object as stored: its variable numbers renumbered, its picture size.
PlotObjectRec Renumbered(const PlotObjectRec& o, const VariableRenumbering& numbers) {
  PlotObjectRec r = o;
  for (SmallInt* field : {&r.LineColorVarNo, &r.FillColorVarNo, &r.AngleVarNo, &r.LineVarNo,
                          &r.TransparentVarNo, &r.FillStyleVarNo, &r.HideVarNo})
    *field = numbers.Map(*field);
  for (std::size_t i = 1; i < r.VarNo.size(); ++i) r.VarNo[i] = numbers.Map(r.VarNo[i]);
  // A picture's record gives the size of the bytes that follow it.
  r.aMetaSize = r.aMeta ? static_cast<std::int32_t>(r.aMeta->size()) : 0;
  return r;
}

// A grouped text item's record with its variables renumbered in place.
std::vector<std::uint8_t> RenumberedTextRecord(std::vector<std::uint8_t> bytes,
                                               const VariableRenumbering& numbers) {
  if (!numbers.Active() || bytes.size() < DiagramRecordSize) return bytes;
  for (std::size_t at :
       {RecordVarNoAt, RecordVarNoLeftAt, RecordVarNoTopAt, RecordColorVarNoAt, RecordHideVarNoAt})
    PatchInt16(bytes, at, numbers.Map(RecordInt16(bytes.data(), at)));
  return bytes;
}

void WriteCounted(ByteWriter& out, const std::vector<std::uint8_t>& bytes) {
  out.PutInt32(static_cast<std::int32_t>(bytes.size()));
  out.PutBytes(bytes.data(), bytes.size());
}

// About the bytes the objects take stored, so that the buffer grows once.
std::size_t StoredSize(const ObjectItemList& objects) {
  std::size_t size = 0;
  for (const auto& o : objects) {
    size += PlotObjectStoredSize;
    if (IsType(*o, PlotObjecttype::PPolyLine)) size += 4 + PtArrayTypeSize;
    if (o->aMeta) size += 4 + o->aMeta->size();
    if (o->RichText) size += 4 + o->RichText->size();
    if (o->Group) size += 2 + StoredSize(o->Group->Objects);
  }
  return size;
}

void WriteDiagramObjects(ByteWriter& out, const ObjectItemList& objects,
                         const std::vector<std::vector<std::uint8_t>>& textRecords,
                         const VariableRenumbering& numbers, std::int32_t extraCount) {
  std::int32_t count = static_cast<std::int32_t>(objects.size()) + extraCount;
  const bool separated = std::any_of(objects.begin(), objects.end(), [](const auto& o) {
    return IsType(*o, PlotObjecttype::TextSeparator);
  });
  if (separated) count += static_cast<std::int32_t>(textRecords.size());
  PutStoredCount(out, count, "Diagram objects");
  for (const auto& object : objects) {
    const PlotObjectRec o = Renumbered(*object, numbers);
    WriteStoredObjectRecord(out, o);
    if (IsType(o, PlotObjecttype::TextSeparator)) {
      for (const auto& text : textRecords) {
        const std::vector<std::uint8_t> bytes = RenumberedTextRecord(text, numbers);
        out.PutBytes(bytes.data(), bytes.size());
      }
      return;
    }
    if (o.Group) WriteDiagramObjects(out, o.Group->Objects, o.Group->TextRecords, numbers, 0);
    if (IsType(o, PlotObjecttype::PPolyLine)) {
      out.PutInt32(PtArrayTypeSize);
      WritePtArray(out, o.Pts ? *o.Pts : PtArrayType{});
      if (PolylineWarningDue) {
        AddWarning(GetMessageText(MsgPolylineFileVersion));
        PolylineWarningDue = false;
      }
    } else if (IsType(o, PlotObjecttype::PMeta)) {
      WriteCounted(out, o.aMeta ? *o.aMeta : std::vector<std::uint8_t>{});
      if (object->DiagPlotWindowNo > PlotTabs()) object->DiagPlotWindowNo = 0;
    } else if (IsType(o, PlotObjecttype::PRTF)) {
      WriteCounted(out, o.RichText ? *o.RichText : std::vector<std::uint8_t>{});
    }
  }
}

void WriteReportObject(ByteWriter& out, const std::vector<std::uint8_t>& reportText) {
  PlotObjectRec report;
  report.ObjectType = PlotObjecttype::PRTF;
  report.WindowNo = ReportWindowNo;
  report.AspectRatio = 1.0F;
  WriteStoredObjectRecord(out, report);
  WriteCounted(out, reportText);
}

std::vector<std::uint8_t> EmptyReport() {
  const std::string text = WriteRichText("", {});
  return std::vector<std::uint8_t>(text.begin(), text.end());
}

// --- Reading -------------------------------------------------------------

class ObjectsRead {
 public:
  ObjectsRead(ByteReader& in, double version) : scan_(in, version), version_(version) {
    recordSize_ = version < FullRecordsFrom ? OldRecordSize : PlotObjectStoredSize;
    highestType_ = version >= DiagramObjectsCurrentLayout ? 10 : version >= ControlsFrom ? 8 : 6;
  }

  bool Read() {
    ReadDiagramObjects(DiagramObjects.ObjectList, nullptr, 0);
    return !scan_.Failed();
  }
  std::size_t FailedAt() const { return scan_.FailedAt(); }

 private:
  // Reads one list into objects; the text items after a separator go to
  // textRecords (a group's), or are dropped at the top level.
  void ReadDiagramObjects(ObjectItemList& objects,
                          std::vector<std::vector<std::uint8_t>>* textRecords, int depth) {
    const std::size_t countAt = scan_.Position();
    const std::int16_t count = scan_.Int16();
    if (scan_.Failed()) return;
    if (count > 0 && !scan_.Has(static_cast<std::size_t>(count) * recordSize_)) {
      scan_.Fail(countAt);
      return;
    }
    if (count > 0) objects.reserve(objects.size() + static_cast<std::size_t>(count));
    for (int entry = 1; entry <= count && !scan_.Failed(); ++entry) {
      const std::size_t at = scan_.Position();
      std::array<std::uint8_t, PlotObjectStoredSize> record;
      if (!TakeRecord(record)) return;
      // Pointers of the run that wrote the document: the trailer read by
      // the type fills the object, so the decoding makes no room for them.
      for (std::size_t pointer : {ObjectPointsPointerAt, ObjectPicturePointerAt})
        Put32At(record.data(), pointer, 0);
      const std::uint8_t type = record[0];
      const bool grouped = RecordInt32(record.data(), GroupListAt) != 0 && version_ >= GroupsFrom;
      if (type == static_cast<std::uint8_t>(PlotObjecttype::TextSeparator) &&
          version_ >= GroupsFrom) {
        auto separator = Decode(record, at);
        if (!separator) return;
        objects.push_back(std::move(separator));
        for (int item = entry + 1; item <= count && !scan_.Failed(); ++item) {
          StoredTextRecord text;
          if (!ReadDiagramTextRecord(scan_, text)) return;
          if (textRecords) textRecords->push_back(text.AllBytes());
        }
        return;
      }
      // Its group comes first, then its trailer, whatever becomes of it.
      std::shared_ptr<ObjectGroup> group;
      if (grouped) {
        if (depth >= MaxGroupNesting) {
          scan_.Fail(at);
          return;
        }
        group = std::make_shared<ObjectGroup>();
        ReadDiagramObjects(group->Objects, &group->TextRecords, depth + 1);
        if (scan_.Failed()) return;
      }
      if (type > highestType_) {
        Trailer(type, nullptr, depth);
        continue;
      }
      if (type == static_cast<std::uint8_t>(PlotObjecttype::PCheckBox) ||
          type == static_cast<std::uint8_t>(PlotObjecttype::PRadioGroup)) {
        Control(type, record, at, depth);
        continue;
      }
      auto object = Decode(record, at);
      if (!object) return;
      object->Group = std::move(group);
      const bool keep = Trailer(type, object.get(), depth);
      if (scan_.Failed()) return;
      if (keep) objects.push_back(std::move(object));
    }
  }

  // The entry's record in the current size: an older, shorter record leaves
  // the fields after it 0.  (A copy of a size known here is a few moves.)
  bool TakeRecord(std::array<std::uint8_t, PlotObjectStoredSize>& record) {
    if (recordSize_ == PlotObjectStoredSize) return scan_.Take(record.data(), PlotObjectStoredSize);
    record.fill(0);
    return scan_.Take(record.data(), recordSize_);
  }

  // The record's fields under the version's fix-ups; damage when its bytes
  // are not a record.
  std::unique_ptr<PlotObjectRec> Decode(
      const std::array<std::uint8_t, PlotObjectStoredSize>& record, std::size_t at) {
    // Its member initialisers are all the set-up it needs: the decoding
    // sets its fields.
    auto object = std::make_unique_for_overwrite<PlotObjectRec>();
    ByteReader fields(record.data(), record.size());
    if (!ReadPlotObjectRec(fields, *object, RecordForm::Stored)) {
      scan_.Fail(at);
      return nullptr;
    }
    PlotObjectRec& o = *object;
    if (version_ < ObjectVariablesFrom) o.Locked = false;
    if (version_ < LineCurvatureFrom && IsType(o, PlotObjecttype::PLine)) {
      o.Curvature = 3;
      o.SingleArrow = true;
    }
    if (version_ < FullRecordsFrom) {
      o.NormalizeH = o.NormalizeV = o.isTransparent = o.AutoSizeRTF = o.AnimateSkip = false;
      o.HideVarNo = o.AnimateOrder = 0;
      o.VarNo = {};
      o.IsZoomPlotObj = o.Smooth = false;
      o.AspectRatio = 1.0F;
      o.aMetaSize = 0;
    }
    if (version_ < ObjectVariablesFrom) {
      o.Angle = o.AngleVarNo = o.LineColorVarNo = o.FillColorVarNo = 0;
      o.VarNo = {};
    }
    if (version_ < HideVariableFrom) {
      o.Hide = false;
      o.HideVarNo = 0;
    }
    if (version_ < PolylineFieldsFrom) {
      o.NPts = o.SelectedPt = o.LineVarNo = o.TransparentVarNo = o.DiagPlotWindowNo = 0;
      o.ExtraPORSI = {};
    }
    if (o.DiagPlotWindowNo > PlotTabs()) o.DiagPlotWindowNo = 0;
    return object;
  }

  // Reads what follows a record of the type; false when the object is
  // dropped.  Without an object (an entry skipped) the bytes are consumed.
  bool Trailer(std::uint8_t type, PlotObjectRec* o, int depth) {
    switch (static_cast<PlotObjecttype>(type)) {
      case PlotObjecttype::PLine: return o != nullptr && o->LineNo >= 1 && o->LineNo <= MaxLineNo;
      case PlotObjecttype::PPolyLine: return Polyline(o);
      case PlotObjecttype::PMeta: {
        std::vector<std::uint8_t> bytes;
        if (!Counted(bytes) || bytes.empty()) return false;
        if (o) {
          o->aMetaSize = static_cast<std::int32_t>(bytes.size());
          o->aMeta = std::move(bytes);
        }
        return o != nullptr;
      }
      case PlotObjecttype::PRTF: {
        std::vector<std::uint8_t> bytes;
        if (!Counted(bytes) || o == nullptr) return false;
        if (o->WindowNo == ReportWindowNo && depth == 0) {
          KeptDiagramRecords.ReportText = std::move(bytes);
          return false;
        }
        o->RichText = std::move(bytes);
        return true;
      }
      case PlotObjecttype::PCheckBox:
        scan_.CountedBytes() && scan_.CountedBytes() && scan_.CountedBytes();
        return false;
      case PlotObjecttype::PRadioGroup: RadioGroup(); return false;
      default: break;
    }
    return o != nullptr;
  }

  // An int32 byte count n, checked against the bytes left; a negative n is
  // damage.
  bool CountedSize(std::size_t& size) {
    const std::size_t at = scan_.Position();
    const std::int32_t n = scan_.Int32();
    if (scan_.Failed()) return false;
    if (n < 0) {
      scan_.Fail(at);
      return false;
    }
    size = static_cast<std::size_t>(n);
    return scan_.Has(size);
  }

  bool Counted(std::vector<std::uint8_t>& bytes) {
    std::size_t size = 0;
    if (!CountedSize(size)) return false;
    const std::uint8_t* from = scan_.Data() + scan_.Position();
    bytes.assign(from, from + size);
    return scan_.Skip(size);
  }

  // n bytes of points: the first 4,000 fill the point array, the rest are
  // skipped.  They go from the document straight into the object.
  bool Polyline(PlotObjectRec* o) {
    std::size_t size = 0;
    if (!CountedSize(size)) return false;
    PolylineWarningDue = false;
    if (o == nullptr) {
      scan_.Skip(size);
      return false;
    }
    PointsFromBytes(o->Pts, scan_.Data() + scan_.Position(),
                    std::min<std::size_t>(size, PtArrayTypeSize));
    return scan_.Skip(size);
  }

  // The caption, then the buttons (the low 16 bits of an int32), each with
  // its text and its command list.
  void RadioGroup() {
    if (!scan_.CountedBytes()) return;
    const auto buttons = static_cast<std::int16_t>(scan_.Int32() & 0xFFFF);
    for (int i = 0; i < buttons && !scan_.Failed(); ++i)
      scan_.CountedBytes() && scan_.CountedBytes();
  }

  // A check box or radio group of the top level becomes a control; one
  // inside a group is no control of any window and is skipped.
  void Control(std::uint8_t type, const std::array<std::uint8_t, PlotObjectStoredSize>& record,
               std::size_t at, int depth) {
    if (depth > 0) {
      Trailer(type, nullptr, depth);
      return;
    }
    const auto fields = Decode(record, at);
    if (!fields) return;
    if (type == static_cast<std::uint8_t>(PlotObjecttype::PCheckBox)) {
      ReadCheckBoxEntry(scan_, *fields, version_);
    } else {
      ReadRadioGroupEntry(scan_, *fields);
    }
  }

  SectionScan scan_;
  double version_;
  std::size_t recordSize_;
  std::uint8_t highestType_;
};

void CollectVariables(const ObjectItemList& objects, std::vector<int>& numbers) {
  for (const auto& o : objects) {
    numbers.insert(
        numbers.end(),
        {o->LineColorVarNo, o->FillColorVarNo, o->AngleVarNo, o->LineVarNo, o->TransparentVarNo,
         o->FillStyleVarNo, o->HideVarNo, o->VarNo[1], o->VarNo[2], o->VarNo[3], o->VarNo[4]});
    if (!o->Group) continue;
    CollectVariables(o->Group->Objects, numbers);
    for (const auto& text : o->Group->TextRecords) {
      if (text.size() < DiagramRecordSize) continue;
      for (std::size_t at : {RecordVarNoAt, RecordVarNoLeftAt, RecordVarNoTopAt, RecordColorVarNoAt,
                             RecordHideVarNoAt})
        numbers.push_back(RecordInt16(text.data(), at));
    }
  }
}

}  // namespace

void WriteStoredObjectRecord(ByteWriter& out, const PlotObjectRec& o) {
  ByteWriter record;
  WritePlotObjectRec(record, o, RecordForm::Stored);
  std::vector<std::uint8_t> bytes = record.TakeBytes();
  Put32At(bytes.data(), ObjectPointsPointerAt, 0);
  Put32At(bytes.data(), RichEdAt, 0);
  Put32At(bytes.data(), GroupListAt, o.Group ? 1 : 0);
  Put32At(bytes.data(), ObjectPicturePointerAt, 0);
  out.PutBytes(bytes.data(), bytes.size());
}

void WriteDiagramObjectsSection(ByteWriter& out, const VariableRenumbering& renumbering) {
  out.Reserve(StoredSize(DiagramObjects.ObjectList));
  WriteDiagramObjects(out, DiagramObjects.ObjectList, {}, renumbering, 1 + DiagramControlEntries());
  // The Report window hands over what its editor still holds.
  WindowOf<ReportWindow>().StoreReport();
  WriteReportObject(out,
                    KeptDiagramRecords.ReportText ? *KeptDiagramRecords.ReportText : EmptyReport());
  WriteCheckBoxes(out, renumbering);
  WriteRadioGroups(out, renumbering);
}

SectionResult ReadDiagramObjectsSection(ByteReader& in, double version) {
  DiagramObjects.ObjectList.clear();
  Diagram.CheckButtonList.clear();
  Diagram.RadioGroupList.clear();
  ObjectsRead read(in, version);
  if (!read.Read()) return SectionDamaged("Diagram objects", read.FailedAt());
  return SectionRead();
}

void WriteReportEntryAlone(ByteWriter& out, const std::string& reportText) {
  out.PutInt16(1);
  WriteReportObject(out, std::vector<std::uint8_t>(reportText.begin(), reportText.end()));
}

void WriteEmptyDiagramObjects(ByteWriter& out) {
  const std::vector<std::uint8_t> report = EmptyReport();
  WriteReportEntryAlone(out, std::string(report.begin(), report.end()));
}

std::vector<int> DiagramObjectVariableNumbers() {
  std::vector<int> numbers;
  CollectVariables(DiagramObjects.ObjectList, numbers);
  return numbers;
}

}  // namespace zol
