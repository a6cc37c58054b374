/*
 * Turns the settings records into bytes and back, and reads and writes whole settings files. Each
 * Put function and its reading partner go through the fields in the same order with the same
 * widths; that order is the file layout, as no tags or field names are stored. A field added,
 * moved or widened on one side alone would shift everything after it. Older, shorter preferences
 * records are handled by laying their bytes over a complete encoded record and decoding the
 * result.
 */
#include "core/settings_records.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "core/folders.h"
#include "core/file_replace.h"

namespace zol {

// The sizes add up to UnitInfoFileSize: 6 single bytes, a 10-byte real and 8 spare words of 2
// bytes make 32.
void PutUnitInfo(ByteWriter& out, const UnitInfoRec& units) {
  out.PutByte(units.Units);
  out.PutByte(units.Specific);
  out.PutByte(units.TUnits);
  out.PutByte(units.PUnits);
  out.PutByte(units.Trig);
  out.PutByte(units.EUnits);
  out.PutExtended(units.RDConv);
  for (SmallInt spare : units.ExtraU) out.PutInt16(spare);
}

// Two 10-byte reals, two 2-byte integers and one 4-byte integer make the 28 bytes of
// StopCriteriaFileSize.
void PutStopCriteria(ByteWriter& out, const StopCriteriaRec& stop) {
  out.PutExtended(stop.ResidTol);
  out.PutExtended(stop.VarChangeTol);
  out.PutInt16(stop.Iterations);
  out.PutInt16(stop.logMaxConditionNumber);
  out.PutInt32(stop.Time);
}

// Writes 26 entries of 64 bytes, 1664 in all, in the order A to Z. No count goes out, so the
// reader relies on the fixed length of the array.
void PutDefaultVarArray(ByteWriter& out, const DefaultVarArray& defaults) {
  for (const DefaultVarInfoRec& entry : defaults) {
    out.PutExtended(entry.Guess);
    out.PutExtended(entry.Lower);
    out.PutExtended(entry.Upper);
    out.PutDecForm(entry.DisplayF);
    out.PutShortString(entry.Units, 30);
  }
}

// Writes the elements from index first to the end; N comes from the array type, so a changed array
// length also changes the file layout.
template <std::size_t N>
static void PutInt16s(ByteWriter& out, const std::array<SmallInt, N>& values,
                      std::size_t first = 0) {
  for (std::size_t i = first; i < N; ++i) out.PutInt16(values[i]);
}

// The fields must add up to the 254 bytes of FormatInfoFileSize, because GetFormatInfo encodes a
// record with this function and then indexes the result up to that size. The lists in braces are
// in file order too, so sorting them would break the format.
void PutFormatInfo(ByteWriter& out, const FormatInfoRec& f) {
  out.PutByte(f.HiliteTable);
  out.PutByte(f.HiliteComments);
  out.PutByte(f.BoldFunctions);
  out.PutBool(f.SameCase);
  out.PutByte(f.PrintHiliteComments);
  out.PutBool(f.AllowEqual);
  out.PutByte(f.BoldKeywords);
  out.PutBool(f.HideSolution);
  out.PutInt16(f.PFontNo);
  out.PutInt16(f.PFontSizeNo);
  out.PutInt16(f.LineSpaceInd);
  for (bool flag : {f.UseArrayWindow, f.ShowLocal, f.ShowSum, f.ShowSubscripts, f.RichardsonExtrap,
                    f.ShowWarnings, f.WordWrap, f.ShowLineBreaks, f.PrintIndentEquations,
                    f.DoAutoSetUnits, f.DoThousandsSeparator})
    out.PutBool(flag);
  out.PutInt16(f.SFontNo);
  out.PutInt16(f.SFontSizeNo);
  out.PutByte(f.TabWidthUnit);
  out.PutByte(f.PlotWidthUnit);
  for (SmallInt value : {f.NFileList, f.PlotWidth, f.PlotHeight, f.PlotLeft, f.PlotTop})
    out.PutInt16(value);
  PutInt16s(out, f.AxisColorNo);
  PutInt16s(out, f.AxisStyleNo);
  PutInt16s(out, f.AxisFontNo);
  PutInt16s(out, f.AxisSizeNo);
  out.PutInt16(f.BorderColorNo);
  out.PutBool(f.BorderPenThick);
  for (SmallInt value : {f.GridLineNo, f.GridLineColorNo, f.MajorTickSize, f.MinorTickSize})
    out.PutInt16(value);
  for (Extended value : {f.IntegralMinStep, f.IntegralMaxStep, f.IntegralHalve, f.IntegralDouble})
    out.PutExtended(value);
  PutInt16s(out, f.CommentColorNo);
  PutInt16s(out, f.CommentStyleNo);
  PutInt16s(out, f.PrintCommentStyleNo);
  PutInt16s(out, f.HiliteTableColorNo);
  PutInt16s(out, f.HiliteTableStyleNo);
  for (bool flag : {f.PrintColor, f.HideSpeedbar, f.doComplex, f.Usingj}) out.PutBool(flag);
  // This is byte 148 counted from 0; the reserved byte has to be written to keep the fields behind
  // it in place.
  out.PutByte(f.Reserved148);
  out.PutBool(f.CopyPlotInColor);
  out.PutByte(f.doBitmapPlotCopy);
  for (bool flag : {f.doPlotCopyPrompt, f.AutoCheckUnits, f.DontEnhanceConvergence})
    out.PutBool(flag);
  PutInt16s(out, f.PrintHiliteTable);
  for (SmallInt value : {f.PlotCopyRes, f.IntegralCutEveryNSteps, f.AutoSaveMinutes, f.ExtraIF,
                         f.ConditionNumberMaxExp, f.KeyVarColorNo, f.KeyVarStyleNo, f.Reserved172})
    out.PutInt16(value);
  // Starts at byte 174. From here come 10 bytes for the step, 20 for the tabs, 10 for the sounds
  // and 40 for ExtraE, which ends the record at 254.
  out.PutExtended(f.IntegralFixedStep);
  for (std::int32_t tab : f.TabWidth) out.PutInt32(tab);
  // Starts at index 1, since element 0 is unused and has no place in the file. Writing it too
  // would move ExtraE by 2 bytes and make the record 256 bytes long.
  PutInt16s(out, f.Sounds, 1);
  for (Extended value : f.ExtraE) out.PutExtended(value);
}

// RDConv is taken as stored and not worked out from Trig, so the two agree only as far as the file
// does.
UnitInfoRec ReadUnitSettingsBlock(ByteReader& in) {
  UnitInfoRec units;
  units.Units = static_cast<UnitType>(in.GetByte());
  units.Specific = static_cast<SpecificType>(in.GetByte());
  units.TUnits = static_cast<TUnitType>(in.GetByte());
  units.PUnits = static_cast<PUnitType>(in.GetByte());
  units.Trig = static_cast<TrigType>(in.GetByte());
  units.EUnits = static_cast<EnergyType>(in.GetByte());
  units.RDConv = in.GetExtended();
  for (SmallInt& spare : units.ExtraU) spare = in.GetInt16();
  return units;
}

StopCriteriaRec GetStopCriteria(ByteReader& in) {
  StopCriteriaRec stop;
  stop.ResidTol = in.GetExtended();
  stop.VarChangeTol = in.GetExtended();
  stop.Iterations = in.GetInt16();
  stop.logMaxConditionNumber = in.GetInt16();
  stop.Time = in.GetInt32();
  return stop;
}

DefaultVarArray GetDefaultVarArray(ByteReader& in) {
  DefaultVarArray defaults;
  for (DefaultVarInfoRec& entry : defaults) {
    entry.Guess = in.GetExtended();
    entry.Lower = in.GetExtended();
    entry.Upper = in.GetExtended();
    entry.DisplayF = in.GetDecForm();
    entry.Units = in.GetShortString(30);
  }
  return defaults;
}

template <std::size_t N>
static void GetInt16s(ByteReader& in, std::array<SmallInt, N>& values, std::size_t first = 0) {
  for (std::size_t i = first; i < N; ++i) values[i] = in.GetInt16();
}

// Reads the whole record field by field.
static void GetWholeFormatInfo(ByteReader& in, FormatInfoRec& f) {
  // Mirrors PutFormatInfo line by line and expects all 254 bytes; shorter records are completed by
  // GetFormatInfo before they get here.
  f.HiliteTable = in.GetByte();
  f.HiliteComments = in.GetByte();
  f.BoldFunctions = in.GetByte();
  f.SameCase = in.GetBool();
  f.PrintHiliteComments = in.GetByte();
  f.AllowEqual = in.GetBool();
  f.BoldKeywords = in.GetByte();
  f.HideSolution = in.GetBool();
  f.PFontNo = in.GetInt16();
  f.PFontSizeNo = in.GetInt16();
  f.LineSpaceInd = in.GetInt16();
  // The lists hold pointers where the writer's hold values, because the loop has to assign to the
  // fields themselves.
  for (bool* flag : {&f.UseArrayWindow, &f.ShowLocal, &f.ShowSum, &f.ShowSubscripts,
                     &f.RichardsonExtrap, &f.ShowWarnings, &f.WordWrap, &f.ShowLineBreaks,
                     &f.PrintIndentEquations, &f.DoAutoSetUnits, &f.DoThousandsSeparator})
    *flag = in.GetBool();
  f.SFontNo = in.GetInt16();
  f.SFontSizeNo = in.GetInt16();
  f.TabWidthUnit = in.GetByte();
  f.PlotWidthUnit = in.GetByte();
  for (SmallInt* value : {&f.NFileList, &f.PlotWidth, &f.PlotHeight, &f.PlotLeft, &f.PlotTop})
    *value = in.GetInt16();
  GetInt16s(in, f.AxisColorNo);
  GetInt16s(in, f.AxisStyleNo);
  GetInt16s(in, f.AxisFontNo);
  GetInt16s(in, f.AxisSizeNo);
  f.BorderColorNo = in.GetInt16();
  f.BorderPenThick = in.GetBool();
  for (SmallInt* value : {&f.GridLineNo, &f.GridLineColorNo, &f.MajorTickSize, &f.MinorTickSize})
    *value = in.GetInt16();
  for (Extended* value :
       {&f.IntegralMinStep, &f.IntegralMaxStep, &f.IntegralHalve, &f.IntegralDouble})
    *value = in.GetExtended();
  GetInt16s(in, f.CommentColorNo);
  GetInt16s(in, f.CommentStyleNo);
  GetInt16s(in, f.PrintCommentStyleNo);
  GetInt16s(in, f.HiliteTableColorNo);
  GetInt16s(in, f.HiliteTableStyleNo);
  for (bool* flag : {&f.PrintColor, &f.HideSpeedbar, &f.doComplex, &f.Usingj}) *flag = in.GetBool();
  f.Reserved148 = in.GetByte();
  f.CopyPlotInColor = in.GetBool();
  f.doBitmapPlotCopy = in.GetByte();
  for (bool* flag : {&f.doPlotCopyPrompt, &f.AutoCheckUnits, &f.DontEnhanceConvergence})
    *flag = in.GetBool();
  GetInt16s(in, f.PrintHiliteTable);
  for (SmallInt* value :
       {&f.PlotCopyRes, &f.IntegralCutEveryNSteps, &f.AutoSaveMinutes, &f.ExtraIF,
        &f.ConditionNumberMaxExp, &f.KeyVarColorNo, &f.KeyVarStyleNo, &f.Reserved172})
    *value = in.GetInt16();
  f.IntegralFixedStep = in.GetExtended();
  for (std::int32_t& tab : f.TabWidth) tab = in.GetInt32();
  // Sounds[0] is not in the bytes and keeps the value it had in the record.
  GetInt16s(in, f.Sounds, 1);
  for (Extended& value : f.ExtraE) value = in.GetExtended();
}

// Encodes the present record, replaces its first size bytes with those from the file and decodes
// the mixture. With size 174, for example, everything up to Reserved172 comes from the file, while
// IntegralFixedStep, TabWidth, Sounds and ExtraE return unchanged. The size should fall on a field
// boundary: at 100 it would cut through IntegralMaxStep, which occupies bytes 94 to 103, and join
// old and new bytes into one number.
void GetFormatInfo(ByteReader& in, FormatInfoRec& format, int size) {
  // The bytes the file holds laid over the record as it stands.
  ByteWriter current;
  PutFormatInfo(current, format);
  std::vector<std::uint8_t> bytes = current.Bytes();
  // At most 254 bytes are taken from the reader; when size is larger, the rest stays unread for
  // the caller to deal with.
  for (int i = 0; i < std::min(size, FormatInfoFileSize); ++i) bytes[i] = in.GetByte();
  ByteReader whole(bytes);
  GetWholeFormatInfo(whole, format);
}

bool WriteSettingsFile(const std::string& name, const char* fileName,
                       const std::vector<std::uint8_t>& bytes, std::string& written) {
  written = name;
  if (written.empty()) {
    std::error_code error;
    // This overload reports through error instead of throwing. The error is not examined, as the
    // result of the function comes from ReplaceFile alone.
    std::filesystem::create_directories(UserConfigFolder(), error);
    written = UserConfigFolder() + "/" + fileName;
  }
  return ReplaceFile(written, bytes);
}

std::vector<std::uint8_t> ReadSettingsFile(const std::string& name) {
  // In one read where the size is known: a distributable program reads its
  // settings out of its own executable, megabytes long.
  std::ifstream file(name, std::ios::binary | std::ios::ate);
  const std::streamoff size = file ? static_cast<std::streamoff>(file.tellg()) : -1;
  // The stream was opened at its end, so tellg gave the size. Where a size or a seek is not to be
  // had, the flags are cleared and the bytes are taken one by one until the end; a file that did
  // not open yields none and gives an empty vector.
  if (size < 0 || !file.seekg(0)) {
    file.clear();
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  file.read(reinterpret_cast<char*>(bytes.data()), size);
  // Cuts the vector to what was really read, so a short read leaves no zero bytes at its end.
  bytes.resize(static_cast<std::size_t>(file.gcount()));
  return bytes;
}

}  // namespace zol
