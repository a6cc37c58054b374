/*
 * Converts the stored settings to and from one versioned block of bytes, and loads the separate
 * default-variable file. DefaultsBlockBytes writes the current layout, while ReadDefaultsBlock
 * also accepts older ones and fills in what they lack. Reading fills a StoredSettingsBlock;
 * ApplyDefaultsBlock then copies it to the stored and the current globals and adjusts the current
 * preferences by version. The stored globals are thus the source for writing, the start values for
 * reading and a target of applying.
 */
#include "core/defaults_file.h"

#include <filesystem>

#include "core/alerts.h"
#include "core/default_var_file.h"
#include "core/error_state.h"
#include "core/folders.h"
#include "core/global_reset.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/settings_records.h"

namespace zol {

// The unit record's enumeration bytes and the start of its RDConv.
static constexpr int OldUnitBytes = 15;
static constexpr int OldFormatBytes = 33;

// The first 15 unit bytes, the stop criteria and the default variables stand before the version
// byte, where ReadDefaultsBlock expects them for every version. The whole unit record follows it,
// so those 15 bytes are written twice.
std::vector<std::uint8_t> DefaultsBlockBytes() {
  ByteWriter units;
  PutUnitInfo(units, StoredUnitSettings);
  ByteWriter out;
  for (int i = 0; i < OldUnitBytes; ++i) out.PutByte(units.Bytes()[i]);
  PutStopCriteria(out, StoredStopCriteria);
  PutDefaultVarArray(out, StoredDefaultVarInfo);
  out.PutByte(DefaultsFileVersion);
  PutUnitInfo(out, StoredUnitSettings);
  PutFormatInfo(out, StoredFormatInfo);
  return out.Bytes();
}

bool WriteDefaultsFile(const std::string& fileName) {
  std::string written;
  return WriteSettingsFile(fileName, DefaultsFileName, DefaultsBlockBytes(), written);
}

void SetOldFormatDefaults(FormatInfoRec& f) {
  f.ShowLocal = true;
  f.PlotWidth = 300;
  f.PlotHeight = 200;
  f.PlotLeft = 120;
  f.PlotTop = 50;
  f.AxisColorNo.fill(0);
  f.AxisStyleNo.fill(0);
  f.AxisFontNo.fill(0);
  f.AxisSizeNo.fill(15);
  f.BorderPenThick = false;
  f.BorderColorNo = 0;
  f.GridLineNo = -1;
  f.GridLineColorNo = 9;
  f.MajorTickSize = 5;
  f.MinorTickSize = 3;
  f.AutoCheckUnits = true;
  f.DontEnhanceConvergence = f.PrintColor = f.HideSpeedbar = f.doComplex = false;
  f.Usingj = f.CopyPlotInColor = f.doPlotCopyPrompt = false;
  f.doBitmapPlotCopy = 2;
  f.PlotCopyRes = f.AutoSaveMinutes = f.ExtraIF = 0;
  f.ConditionNumberMaxExp = 7;
  f.TabWidth.fill(0);
  f.IntegralFixedStep = 0;
  f.ExtraE.fill(0);
  f.Sounds = {0, 1, 1, 1, 1, 1};
}

// The 18-byte preferences record of versions 1 and 2; its first byte,
// HiliteTable, was read as the version.
static void ReadVersion2Format(ByteReader& in, std::uint8_t hiliteTable, FormatInfoRec& f) {
  // Its fields stand where the current record has them; the bytes of
  // ShowLocal and ShowSubscripts meant nothing and are set below.
  ByteWriter record;
  // The byte already taken from the stream goes back in front of the 17 that follow, so a version
  // 2 block has a HiliteTable of 2.
  record.PutByte(hiliteTable);
  for (int i = 1; i < 18; ++i) record.PutByte(in.GetByte());
  ByteReader old(record.Bytes());
  // The loop after this takes off whole thousands: a PFontSizeNo of 2012 ends as 12, while 1000
  // stays.
  GetFormatInfo(old, f, 18);
  while (f.PFontSizeNo > 1000) f.PFontSizeNo = static_cast<SmallInt>(f.PFontSizeNo - 1000);
  f.ShowLocal = true;
  f.RichardsonExtrap = false;
  f.ShowSubscripts = f.ShowWarnings = true;
  f.WordWrap = false;
  f.ShowLineBreaks = f.DoAutoSetUnits = true;
  f.DoThousandsSeparator = false;
  f.TabWidthUnit = f.PlotWidthUnit = 0;
  f.PrintIndentEquations = true;
  f.SFontNo = f.SFontSizeNo = 0;
  f.PrintHiliteTable = {0, 0};
  f.NFileList = 0;
  f.Reserved172 = 0;
  SetOldFormatDefaults(f);
}

// IntegralStepSettings as the stored preferences give it.
static IntegralStepSettingsRec IntegralSettingsOf(const FormatInfoRec& f) {
  IntegralStepSettingsRec integral = IntegralStepSettings;
  integral.ReduceTol = f.IntegralHalve;
  integral.IncreaseTol = f.IntegralDouble;
  integral.SmallestStep = f.IntegralMinStep;
  integral.LargestStep = f.IntegralMaxStep;
  integral.FixedStep = f.IntegralFixedStep;
  integral.VaryCount = f.IntegralCutEveryNSteps;
  return integral;
}

// The version is known only after the first three parts are read. Preferences that an old block
// lacks keep their stored values unless a step below sets them. On false the block may be partly
// filled and must not be applied.
bool ReadDefaultsBlock(ByteReader& in, StoredSettingsBlock& block) {
  block.Units = StoredUnitSettings;
  block.Format = StoredFormatInfo;
  UnitInfoRec& units = block.Units;
  units.Units = static_cast<UnitType>(in.GetByte());
  units.Specific = static_cast<SpecificType>(in.GetByte());
  units.TUnits = static_cast<TUnitType>(in.GetByte());
  units.PUnits = static_cast<PUnitType>(in.GetByte());
  units.Trig = static_cast<TrigType>(in.GetByte());
  for (int i = 5; i < OldUnitBytes; ++i) in.GetByte();  // EUnits and RDConv come below
  units.EUnits = kJoule;
  block.Stop = GetStopCriteria(in);
  block.DefaultVars = GetDefaultVarArray(in);
  const int v = block.Version = in.GetByte();
  if (in.Failed() || v > DefaultsFileVersion) return false;
  if (v >= 13) units = ReadUnitSettingsBlock(in);
  // Worked out from Trig for every version, so it must follow the step that may replace the whole
  // unit record.
  units.RDConv = units.Trig == Radians ? 1 : RadiansPerDegree;

  FormatInfoRec& format = block.Format;
  if (v >= 5) {
    GetFormatInfo(in, format);
  } else if (v >= 3) {
    // Versions 3 and 4 hold just the first 33 bytes of the record; later fields are set by the
    // next call.
    GetFormatInfo(in, format, OldFormatBytes);
    SetOldFormatDefaults(format);
  } else {
    ReadVersion2Format(in, static_cast<std::uint8_t>(v), format);
  }
  format.ShowLocal = true;
  // Older blocks take start values for the integral steps but keep the present Richardson choice.
  // A looser tolerance is tightened: 1E-6 becomes 1E-9, while 1E-12 stays.
  if (v < 9) {
    block.Integral = IntegralStepSettingsRec{};
    block.Integral.Richardson = IntegralStepSettings.Richardson;
    if (block.Stop.VarChangeTol > 1E-9L) block.Stop.VarChangeTol = 1E-9L;
  } else {
    block.Integral = IntegralSettingsOf(format);
  }
  if (v < 4)
    for (DefaultVarInfoRec& entry : block.DefaultVars) entry.DisplayF.Style = Auto;
  if (v < 14) format.TabWidth.fill(0);
  if (v < 15) {
    format.KeyVarColorNo = 5;
    format.KeyVarStyleNo = 1;
  }
  if (v < 16) format.TabWidthUnit = format.PlotWidthUnit = 0;
  return !in.Failed();
}

// Comment and highlight styles of the current preferences, from the single
// choices that blocks before version 6 kept.
static void SetOldHighlightStyles(FormatInfoRec& f) {
  // A value outside 0 to 3 leaves the comment colours and styles as they stand.
  switch (f.HiliteComments) {
    case 0:
      f.CommentColorNo = {0, 0};
      f.CommentStyleNo = {0, 0};
      break;
    case 1:
      f.CommentColorNo = {1, 2};
      f.CommentStyleNo = {0, 0};
      break;
    case 2:
      f.CommentColorNo = {1, 2};
      f.CommentStyleNo = {1, 1};
      break;
    case 3:
      f.CommentColorNo = {1, 2};
      f.CommentStyleNo = {2, 2};
      break;
    default: break;
  }
  f.PrintHiliteTable = {0, 2};
  if (f.PrintHiliteComments == 1 || f.PrintHiliteComments == 2)
    f.PrintCommentStyleNo = {2, 1};
  else
    f.PrintCommentStyleNo = {0, 0};
  f.HiliteTableColorNo[0] = 0;
  f.HiliteTableStyleNo[0] = 0;
  // Element 0 is cleared above and the choice sets element 1: a HiliteTable of 3 gives it colour 0
  // and style 2.
  switch (f.HiliteTable) {
    case 0:
      f.HiliteTableColorNo[1] = 0;
      f.HiliteTableStyleNo[1] = 0;
      break;
    case 1:
      f.HiliteTableColorNo[1] = 0;
      f.HiliteTableStyleNo[1] = 1;
      break;
    case 2:
      f.HiliteTableColorNo[1] = 1;
      f.HiliteTableStyleNo[1] = 1;
      break;
    case 3:
      f.HiliteTableColorNo[1] = 0;
      f.HiliteTableStyleNo[1] = 2;
      break;
    default: break;
  }
}

void ApplyDefaultsBlock(const StoredSettingsBlock& block) {
  StoredUnitSettings = UnitSettings = block.Units;
  StoredStopCriteria = StopCriteria = block.Stop;
  StoredDefaultVarInfo = DefaultVarInfo = block.DefaultVars;
  StoredFormatInfo = FormatInfo = block.Format;
  IntegralStepSettings = block.Integral;

  const int v = block.Version;
  // From here on only FormatInfo changes, so StoredFormatInfo, which DefaultsBlockBytes writes,
  // keeps what the block held. The comment colours must be set before SetOldHighlightStyles, which
  // replaces them with {0, 0} when HiliteComments is 0.
  FormatInfo.CommentColorNo = {1, 2};
  FormatInfo.ShowLocal = true;
  if (v < 6) SetOldHighlightStyles(FormatInfo);
  if (v < 10) FormatInfo.AutoSaveMinutes = 10;
  if (v < 11) FormatInfo.AutoCheckUnits = true;
  if (v < 17) FormatInfo.Sounds = {0, 1, 1, 1, 1, 1};
}

// A damaged or foreign default-variable file is said once a program run,
// not again at each new model.
static bool DamagedDefaultVarFileReported = false;
static void ResetDamagedDefaultVarFileReported() { DamagedDefaultVarFileReported = false; }
ZOL_RESET_HOOK(ResetDamagedDefaultVarFileReported)

void ReadDefaultVarFile() {
  const std::string name = DataFolder + "/" + DefaultVarFileName;
  std::error_code error;
  // A missing file is normal and returns silently; the error argument keeps a failed lookup from
  // throwing.
  if (!std::filesystem::is_regular_file(name, error)) return;
  // A file that is not whole or not ours changes nothing: the defaults stay
  // those of the settings.
  if (ReadDefaultVarBytes(ReadSettingsFile(name), DefaultVarInfo)) return;
  if (DamagedDefaultVarFileReported) return;
  DamagedDefaultVarFileReported = true;
  // The name must be in place as argument 1 before the message text is fetched.
  SetErrorArg(1, name);
  ShowAlert(GetMessageText(ErrNotDefaultVarFile), AlertWarning, false);
}

}  // namespace zol
