/*
 * Stores a variable record as a flat run of fields and rebuilds it from them. The two functions
 * mirror each other field by field, so a change of order, width or capacity in one must be made in
 * the other, and it also alters the layout of stored files.
 */
#include "core/par_rec_io.h"

namespace zol {

inline constexpr int NameCapacity = 30;

void WriteParRec(ByteWriter& out, const ParRec& rec, const std::string& routineName) {
  out.PutShortString(rec.Name, NameCapacity);
  out.PutShortString(routineName, NameCapacity);
  out.PutExtended(rec.Value);
  out.PutExtended(rec.ExtraV1);
  out.PutExtended(rec.ExtraV2);
  out.PutShortString(rec.Units, NameCapacity);
  out.PutDecForm(rec.DisplayF);
  out.PutInt16(rec.Show);
  out.PutInt32(rec.ParVarNo);
  out.PutInt32(rec.InUse);
  out.PutInt32(rec.inFuncNo);
  out.PutInt16(rec.ArrayNo);
  out.PutInt16(rec.ColNo);
  out.PutBool(rec.IsStringVar);
  out.PutBool(rec.AutoSetUnits);
  out.PutBool(rec.SetUnits);
  out.PutBool(rec.Selected);
  out.PutBool(rec.ExtraB1);
  out.PutBool(rec.ExtraB2);
  out.PutRect(rec.SolnRect);
  out.PutInt32(0);  // next
}

ParRec ReadParRec(ByteReader& in, std::string* routineName) {
  ParRec rec;
  rec.Name = in.GetShortString(NameCapacity);
  // Read even when the caller passes null, because the reader must move past this field to reach
  // the values.
  std::string routine = in.GetShortString(NameCapacity);
  if (routineName) *routineName = routine;
  rec.UCName = UpperCase(rec.Name);
  rec.Value = in.GetExtended();
  rec.ExtraV1 = in.GetExtended();
  rec.ExtraV2 = in.GetExtended();
  rec.Units = in.GetShortString(NameCapacity);
  rec.DisplayF = in.GetDecForm();
  rec.Show = in.GetInt16();
  rec.ParVarNo = in.GetInt32();
  rec.InUse = in.GetInt32();
  rec.inFuncNo = in.GetInt32();
  rec.ArrayNo = in.GetInt16();
  rec.ColNo = in.GetInt16();
  rec.IsStringVar = in.GetBool();
  rec.AutoSetUnits = in.GetBool();
  rec.SetUnits = in.GetBool();
  rec.Selected = in.GetBool();
  rec.ExtraB1 = in.GetBool();
  rec.ExtraB2 = in.GetBool();
  rec.SolnRect = in.GetRect();
  // Consumes the link's four bytes so that the reader stands at the end of the record, ready for
  // whatever follows.
  in.GetInt32();  // next: no meaning in a file
  rec.next = nullptr;
  return rec;
}

}  // namespace zol
