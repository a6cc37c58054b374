/*
 * Checks how the program's default settings are stored as bytes and read back, and how the
 * separate file of variable defaults is loaded. Settings live in globals in two copies, a stored
 * one that is written out and a current one in use; applying a block that was read sets both.
 * Reading goes in two steps, parsing into a StoredSettingsBlock and then applying it, so a refused
 * block leaves the globals alone. The tests compare against a golden file, against blocks built in
 * older layouts and against deliberately damaged bytes.
 */
#include "core/defaults_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/default_var_file.h"
#include "core/folders.h"
#include "core/global_reset.h"
#include "core/settings_records.h"
#include "tests/support/fixture.h"
#include "tests/support/temp_folder.h"

namespace zol {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Gives the record in its stored form, so that two records can be compared field by field through
// their bytes.
Bytes FormatBytes(const FormatInfoRec& format) {
  ByteWriter out;
  PutFormatInfo(out, format);
  return out.Bytes();
}

Bytes GoldenFactoryBlock() {
  const std::string text = test::ReadFileBytes(ZOL_FIXTURES_DIR "/defaults/factory.dft");
  return Bytes(text.begin(), text.end());
}

bool ReadAndApply(const Bytes& bytes) {
  ByteReader in(bytes);
  StoredSettingsBlock block;
  // Nothing is applied unless the whole block was read.
  if (!ReadDefaultsBlock(in, block)) return false;
  ApplyDefaultsBlock(block);
  return true;
}

TEST(DefaultsBlock, FactorySettingsWriteTheGoldenBlock) {
  SetFactoryDefaults();
  const Bytes block = DefaultsBlockBytes();
  ASSERT_EQ(block.size(), static_cast<size_t>(DefaultsBlockSize));
  EXPECT_EQ(block, GoldenFactoryBlock());
  // Byte 1707 holds the layout version. The full unit record follows it, and its first 15 bytes
  // repeat the ones that open the block.
  EXPECT_EQ(block[1707], 17);
  EXPECT_TRUE(std::equal(block.begin(), block.begin() + 15, block.begin() + 1708));

  // The 40 bytes are one 10-byte extended number, five 4-byte tab positions and five 2-byte
  // sounds.
  ByteReader at(block.data() + 1914, 40);
  EXPECT_EQ(at.GetExtended(), -0.004L);  // IntegralFixedStep
  for (std::int32_t tab : {1890, 28760, 0, 0, 0}) EXPECT_EQ(at.GetInt32(), tab);
  for (int sound : {9, 4, 11, 12, 3}) EXPECT_EQ(at.GetInt16(), sound);
}

TEST(DefaultsBlock, ReadsBackEqual) {
  StoredFormatInfo.PlotWidth = 612;
  StoredFormatInfo.Usingj = false;
  StoredStopCriteria.Iterations = 99;
  StoredDefaultVarInfo[3].Units = "kJ/kg";
  StoredUnitSettings.Units = Eng;
  const Bytes written = DefaultsBlockBytes();
  // The reset wipes the changed settings, so the equality below can only come from the bytes.
  ResetAllGlobalState();
  ASSERT_TRUE(ReadAndApply(written));
  EXPECT_EQ(DefaultsBlockBytes(), written);
  EXPECT_EQ(DefaultVarInfo[3].Units, "kJ/kg");
}

TEST(DefaultsBlock, FactoryDefaultsMakeTheCurrentCopyAndKeepTheVariableDefaults) {
  DefaultVarInfo[19].Guess = 300;
  StoredFormatInfo.HiliteComments = 3;
  // The current copies are spoiled first, to show that the factory settings replace them.
  FormatInfo.PlotWidth = 1;
  UnitSettings.RDConv = 1;
  SetFactoryDefaults();
  EXPECT_EQ(FormatBytes(FormatInfo), FormatBytes(StoredFormatInfo));
  EXPECT_EQ(StopCriteria.ResidTol, 1E-6L);
  EXPECT_EQ(StopCriteria.VarChangeTol, 1E-9L);
  EXPECT_EQ(StopCriteria.Iterations, 250);
  EXPECT_EQ(StopCriteria.logMaxConditionNumber, 12);
  EXPECT_EQ(StopCriteria.Time, 3600);
  EXPECT_EQ(UnitSettings.RDConv, RadiansPerDegree);
  // Entry 19 belongs to the letter T, counted from A = 0; the factory settings must not touch it.
  EXPECT_EQ(DefaultVarInfo[19].Guess, 300);
}

// A settings block laid out as a file of that version stores it.
Bytes OldBlock(int version, const UnitInfoRec& units, const StopCriteriaRec& stop,
               const FormatInfoRec& format) {
  ByteWriter unitBytes, formatBytes, out;
  PutUnitInfo(unitBytes, units);
  PutFormatInfo(formatBytes, format);
  // Every version opens with only the first 15 bytes of the unit record; the whole record comes
  // later, from version 13 on.
  for (int i = 0; i < 15; ++i) out.PutByte(unitBytes.Bytes()[i]);
  PutStopCriteria(out, stop);
  PutDefaultVarArray(out, DefaultVarArray{});
  if (version <= 2) {
    // The old 18-byte record, its first byte in the version's place.
    out.PutByte(format.HiliteTable);
    // One byte above, seven here, three 2-byte numbers and four single bytes make 18.
    for (int i = 1; i < 8; ++i) out.PutByte(formatBytes.Bytes()[i]);
    out.PutInt16(format.PFontNo);
    out.PutInt16(format.PFontSizeNo);
    out.PutInt16(format.LineSpaceInd);
    out.PutBool(format.UseArrayWindow);
    out.PutByte(0);
    out.PutBool(format.ShowSum);
    out.PutByte(0);
    return out.Bytes();
  }
  out.PutByte(static_cast<std::uint8_t>(version));
  if (version >= 13) PutUnitInfo(out, units);
  // Versions 3 and 4 store only the first 33 bytes of the format record, so the fields after them
  // have to be filled in by the reader.
  const int formatSize = version >= 5 ? FormatInfoFileSize : 33;
  for (int i = 0; i < formatSize; ++i) out.PutByte(formatBytes.Bytes()[i]);
  return out.Bytes();
}

TEST(DefaultsBlock, OlderVersionsReadAsTheirLayoutSays) {
  UnitInfoRec units;
  units.Units = Eng;
  units.Trig = Radians;
  units.EUnits = Joule;
  StopCriteriaRec stop;
  // These values differ from what the reader fills in by itself, so each expectation below tells
  // whether a field came from the file or from a default.
  stop.VarChangeTol = 1E-6L;
  FormatInfoRec format;
  format.HiliteComments = 2;
  format.PFontSizeNo = 1002;
  format.PlotWidth = 700;
  format.AutoSaveMinutes = 3;
  format.TabWidthUnit = 1;
  IntegralStepSettings = {9, 0.1L, 0.2L, 0.3L, 0.4L, 0.5L, false};

  struct Case {
    int version;
    SmallInt plotWidth, conditionExp, fontSize, autoSave, commentStyle, sound;
    Extended varChangeTol;
    int varyCount;
  };
  // Reading down a column shows where a field starts to be taken from the file. The plot width is
  // 300 up to version 4 and the stored 700 from version 8; the autosave time is 10 up to version 8
  // and the stored 3 from version 12.
  const Case cases[] = {
      {2, 300, 7, 2, 10, 1, 1, 1E-9L, 5},      {4, 300, 7, 1002, 10, 1, 1, 1E-9L, 5},
      {8, 700, 12, 1002, 10, 0, 1, 1E-9L, 5},  {12, 700, 12, 1002, 3, 0, 1, 1E-6L, -1},
      {16, 700, 12, 1002, 3, 0, 1, 1E-6L, -1}, {17, 700, 12, 1002, 3, 0, 9, 1E-6L, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    ResetAllGlobalState();
    // Set again after the reset. The 9 must not survive: reading gives 5 up to version 8 and -1
    // from version 12.
    IntegralStepSettings = {9, 0.1L, 0.2L, 0.3L, 0.4L, 0.5L, false};
    ASSERT_TRUE(ReadAndApply(OldBlock(c.version, units, stop, format)));
    EXPECT_EQ(StoredUnitSettings.Units, Eng);
    // The energy unit lies beyond the first 15 bytes, so blocks before version 13 fall back to
    // kJoule.
    EXPECT_EQ(StoredUnitSettings.EUnits, c.version >= 13 ? Joule : kJoule);
    // The stored angle unit is radians, for which the factor is 1.
    EXPECT_EQ(UnitSettings.RDConv, 1);
    EXPECT_EQ(StoredFormatInfo.PlotWidth, c.plotWidth);
    EXPECT_EQ(StoredFormatInfo.ConditionNumberMaxExp, c.conditionExp);
    EXPECT_EQ(StoredFormatInfo.PFontSizeNo, c.fontSize);
    EXPECT_TRUE(StoredFormatInfo.ShowLocal);
    EXPECT_EQ(FormatInfo.AutoSaveMinutes, c.autoSave);
    EXPECT_EQ(FormatInfo.CommentStyleNo[0], c.commentStyle);  // HiliteComments 2 before 6
    EXPECT_EQ(FormatInfo.Sounds[1], c.sound);
    EXPECT_EQ(FormatInfo.TabWidthUnit, c.version >= 16 ? 1 : 0);
    EXPECT_EQ(StoredStopCriteria.VarChangeTol, c.varChangeTol);
    EXPECT_EQ(IntegralStepSettings.VaryCount, c.varyCount);
    if (c.version == 8) {
      EXPECT_EQ(IntegralStepSettings.SmallestStep, 0.0005L);
      EXPECT_EQ(IntegralStepSettings.LargestStep, 0.02L);
      EXPECT_EQ(IntegralStepSettings.ReduceTol, 0.001L);
      EXPECT_EQ(IntegralStepSettings.IncreaseTol, 1E-5L);
      EXPECT_EQ(IntegralStepSettings.FixedStep, -0.004L);
    }
  }
  ResetAllGlobalState();
  // In a version 8 block the looser 1E-6 was read as 1E-9, but a tighter 1E-12 is kept.
  stop.VarChangeTol = 1E-12L;
  ASSERT_TRUE(ReadAndApply(OldBlock(8, units, stop, format)));
  EXPECT_EQ(StoredStopCriteria.VarChangeTol, 1E-12L);
}

TEST(DefaultsBlock, TheTrigonometricFactorNeverComesFromTheFile) {
  Bytes block = GoldenFactoryBlock();
  // Overwrites the tail of both unit records, so the right factor can only come from the angle
  // setting.
  for (int i = 6; i < 15; ++i) block[i] = block[1708 + i] = 0x55;
  ASSERT_TRUE(ReadAndApply(block));
  EXPECT_EQ(UnitSettings.RDConv, RadiansPerDegree);
  EXPECT_EQ(StoredUnitSettings.RDConv, RadiansPerDegree);
}

TEST(DefaultsBlock, ADamagedBlockChangesNothing) {
  const Bytes golden = GoldenFactoryBlock();
  StoredFormatInfo.PlotWidth = 1;
  StoredStopCriteria.Iterations = 2;
  Bytes newer = golden;
  newer[1707] = 200;
  EXPECT_FALSE(ReadAndApply(newer));
  // Tries every shorter length, from an empty block to one lacking just its last byte.
  for (size_t size = 0; size < golden.size(); ++size)
    ASSERT_FALSE(ReadAndApply(Bytes(golden.begin(), golden.begin() + size))) << size;
  EXPECT_EQ(StoredFormatInfo.PlotWidth, 1);
  EXPECT_EQ(StoredStopCriteria.Iterations, 2);
}

TEST(DefaultVarFile, SetsTheDefaultsOfNewVariables) {
  test::TempFolder folder;
  const std::string dataFolder = DataFolder;
  DataFolder = folder.Text();
  DefaultVarArray defaults;
  // Defaults are held by first letter, so the entry for T also serves T1.
  defaults['T' - 'A'].Guess = 300;
  const std::vector<std::uint8_t> file = DefaultVarFileBytes(defaults);
  const std::string bytes(file.begin(), file.end());
  folder.Write(DefaultVarFileName, bytes);
  ReadDefaultVarFile();
  EXPECT_EQ(DefaultVarInfoFor("T1").Guess, 300);
  EXPECT_TRUE(test::FakeUI().alerts.empty());

  // A file cut short or with a foreign header is not trusted: the defaults
  // stay, and the warning comes once a program run, not at each new model.
  std::string foreign = bytes;
  // The header is a length byte and five characters. The literal is split because D is a hex digit
  // and would otherwise be read as part of the \x05 escape.
  foreign.replace(0, 6,
                  std::string("\x05"
                              "DVI_2",
                              6));
  const std::string path = (folder.Path() / DefaultVarFileName).string();
  for (const std::string& damaged : {bytes.substr(0, 1000), foreign}) {
    folder.Write(DefaultVarFileName, damaged);
    // Differs from the 300 in the file, so a partial load would show.
    DefaultVarInfo['T' - 'A'].Guess = 7;
    ReadDefaultVarFile();
    EXPECT_EQ(DefaultVarInfoFor("T1").Guess, 7);
  }
  ASSERT_EQ(test::FakeUI().alerts.size(), 1u);
  EXPECT_EQ(test::FakeUI().alerts[0].text,
            path + " is not a default variable information file; nothing was loaded.");
  DataFolder = dataFolder;
}

}  // namespace
}  // namespace zol
