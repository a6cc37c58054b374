// Distributable programs without windows: the record's layout, the writer on
// fixture documents saved through the document writer, and the opening of a
// model from the written program.  The running program is a small stand-in
// file here; tests/scripts/distributable_program.sh runs a program written
// from the real zol.
#include "files/distributable_program.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/alerts.h"
#include "core/binary_io.h"
#include "core/defaults_file.h"
#include "core/equations_text.h"
#include "core/error_state.h"
#include "core/folders.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/program_flags.h"
#include "core/settings.h"
#include "core/windows/diagram_window.h"
#include "core/windows/window_slots.h"
#include "files/distributable_model.h"
#include "files/model_document.h"
#include "info/constants.h"
#include "info/constants_block.h"
#include "tests/support/fixture.h"
#include "tests/support/temp_folder.h"
#include "tests/support/units_table.h"
#include "units/unit_list.h"
#include "units/units_table.h"

namespace zol {
namespace {

namespace fs = std::filesystem;

std::int32_t Int32At(const std::string& bytes, std::size_t offset) {
  return ByteReader(reinterpret_cast<const std::uint8_t*>(bytes.data()) + offset, 4).GetInt32();
}

std::string ShortStringAt(const std::string& bytes, std::size_t offset) {
  return bytes.substr(offset + 1, static_cast<std::uint8_t>(bytes[offset]));
}

// Each field at the offset of the file format: the writer and reader of
// other programs' records depend on them.
TEST(DistributableRecord, FieldsStandAtTheirOffsets) {
  DistributableRec record;
  record.StartupMode = 1;
  record.StartupText = "Hello";
  record.ProgramSize = 1001;
  record.UnitListOffset = 1002;
  record.SettingsOffset = 1003;
  record.FileNames[0] = "one.zol";
  record.FileNames[4] = "five.zol";
  record.MenuTexts[0] = "One";
  record.ModelOffsets[0] = 1004;
  record.ModelOffsets[4] = 1005;
  record.HelpFiles[0] = "..\\one.htm";
  record.Switches[4][12] = 7;
  record.Switches[0][0] = 8;
  record.SplashLines[0] = "Splash";
  record.ConstantsOffset = 1006;
  record.PictureOffset = 1007;
  record.USSetting = 1;
  record.ZipFlag = 1;
  const std::vector<std::uint8_t> encoded = EncodeDistributableRec(record);
  const std::string bytes(encoded.begin(), encoded.end());
  ASSERT_EQ(bytes.size(), 85018u);

  struct Field {
    const char* name;
    std::size_t offset;
    std::int32_t number;  // a 32-bit field's value
  };
  for (const Field& field : {Field{"ProgramSize", 1027, 1001}, Field{"UnitList", 1031, 1002},
                             Field{"Settings", 1035, 1003}, Field{"Model 1", 52258, 1004},
                             Field{"Model 5", 52254 + 4 * 5, 1005}, Field{"Constants", 82026, 1006},
                             Field{"Picture", 82106, 1007}}) {
    SCOPED_TRACE(field.name);
    EXPECT_EQ(Int32At(bytes, field.offset), field.number);
  }
  EXPECT_EQ(Int32At(bytes, 0) & 0xFFFF, 9);
  EXPECT_EQ(bytes[2], 1);
  EXPECT_EQ(bytes.substr(3, 6), std::string("Hello\0", 6));
  EXPECT_EQ(Int32At(bytes, 1039) & 0xFFFF, 100);
  EXPECT_EQ(ShortStringAt(bytes, 1058), "one.zol");
  EXPECT_EQ(ShortStringAt(bytes, 802 + 256 * 5), "five.zol");
  EXPECT_EQ(ShortStringAt(bytes, 26658), "One");
  EXPECT_EQ(ShortStringAt(bytes, 52658), "..\\one.htm");
  EXPECT_EQ(bytes[78257 + 100 * 12 + 5], 7);
  EXPECT_EQ(bytes[78257 + 0 + 1], 8);
  EXPECT_EQ(bytes[78257 + 100 * 1 + 1], 1);  // a new slot's Equations are read-only
  EXPECT_EQ(ShortStringAt(bytes, 80458), "Splash");
  EXPECT_EQ(ShortStringAt(bytes, 82030), "Distributable Files");
  EXPECT_EQ(bytes[82187], 1);
  EXPECT_EQ(bytes[82188], 1);

  EXPECT_EQ(DecodeDistributableRec(encoded.data()), record);
}

TEST(DistributableRecord, LongTextsAreCutToTheirFields) {
  DistributableRec record;
  record.StartupText = std::string(2000, 'm');
  record.MenuName = std::string(80, 'n');
  const std::vector<std::uint8_t> bytes = EncodeDistributableRec(record);
  EXPECT_EQ(bytes[3 + 1021], 'm');
  EXPECT_EQ(bytes[3 + 1022], 0);
  const DistributableRec read = DecodeDistributableRec(bytes.data());
  EXPECT_EQ(read.StartupText, std::string(1022, 'm'));
  EXPECT_EQ(read.MenuName, std::string(75, 'n'));
}

// The writer's fixture: a stand-in for the running zol, its data folder, two
// documents saved through the document writer and a help file.
class DistributableWriter : public ::testing::Test {
 protected:
  void SetUp() override {
    program = folder.Write("zol/zol", std::string("\x7F"
                                                  "ELF stand-in program\n",
                                                  22) +
                                          std::string(3000, 'p'));
    ProgramFileOverride = program;
    companion = folder.Write("zol/module.so", "windowed module");
    keptDataFolder = DataFolder;
    DataFolder = folder.MakeFolder("zol/data");
    folder.Write("zol/data/Constants.txt", "g#\tgravity\t9.80665\n");
    CurrentFolder = folder.MakeFolder("models");
    pump = Save("pump.zol", "x = 2\r\ny = x^2");
    fan = Save("fan.zol", "z = 3\r\nw = 10*g#");
    folder.Write("models/pump.htm", "<p>Pump</p>");
    ConstantsList = {
        ConstantRec{
            "g#", "gravity", {"9.80665", "32.174"}, {9.80665L, 32.174L}, {"m/s^2", "ft/s^2"}},
        ConstantRec{"a#", "alpha", {"1", "1"}, {1, 1}, {"-", "-"}}};
    record.StartupMode = 1;
    record.StartupText = "Hello";
    record.FileNames[0] = pump;
    record.MenuTexts[0] = "Pump";
    record.HelpFiles[0] = folder.Text() + "/models/pump.htm";
    record.FileNames[1] = "-";
    record.MenuTexts[1] = "Separator";
    // As a ".MDI" file written elsewhere names it.
    record.FileNames[2] = folder.Text() + "\\MODELS\\FAN.ZOL";
    record.MenuTexts[2] = "Fan";
    test::LoadShippedUnitsTable();
    StoredStopCriteria.Iterations = 321;
    test::FakeUI().alerts.clear();
  }

  // The data folder outlives the reset of a test.
  void TearDown() override { DataFolder = keptDataFolder; }

  std::string Save(const std::string& name, const std::string& text) {
    EquationsText = text;
    const std::string path = folder.Text() + "/models/" + name;
    EXPECT_TRUE(SaveModelDocument(path));
    return path;
  }

  // Writes "out/pumpapp" and answers its bytes.
  std::string Write() {
    std::string path;
    EXPECT_TRUE(
        WriteDistributableProgram(record, folder.Text() + "/out/pumpapp", {companion}, path));
    EXPECT_EQ(path, folder.Text() + "/out/pumpapp");
    return test::ReadFileBytes(path);
  }

  test::TempFolder folder;
  std::string program, pump, fan, companion, keptDataFolder;
  DistributableRec record;
};

TEST_F(DistributableWriter, ProgramBlocksAndRecordStandAsTheFormatSays) {
  const std::string bytes = Write();
  const std::string zol = test::ReadFileBytes(program);
  ASSERT_GT(bytes.size(), zol.size() + 85022);
  EXPECT_EQ(bytes.substr(bytes.size() - 4), "\x15\xCD\x5B\x07");
  const std::size_t start = bytes.size() - 85022;
  const DistributableRec written =
      DecodeDistributableRec(reinterpret_cast<const std::uint8_t*>(bytes.data()) + start);
  EXPECT_EQ(written.Version, 9);
  EXPECT_EQ(written.StartupMode, 1);
  EXPECT_EQ(bytes.substr(start + 3, 6), std::string("Hello\0", 6));
  EXPECT_EQ(written.ProgramSize, static_cast<std::int32_t>(zol.size()));
  EXPECT_EQ(bytes.substr(0, zol.size()), zol);

  // The blocks in their order, each at its recorded offset.
  const std::vector<std::int32_t> order = {written.UnitListOffset,  written.ConstantsOffset,
                                           written.PictureOffset,   written.ModelOffsets[0],
                                           written.ModelOffsets[2], written.SettingsOffset};
  EXPECT_EQ(order.front(), written.ProgramSize);
  EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
  EXPECT_LT(written.SettingsOffset, static_cast<std::int32_t>(start));
  EXPECT_EQ(written.FileNames[0], "pump.zol");
  EXPECT_EQ(written.FileNames[1], "-");
  EXPECT_EQ(written.MenuTexts[1], "Separator");
  EXPECT_EQ(written.ModelOffsets[1], 0);
  EXPECT_EQ(written.FileNames[2], "FAN.ZOL");
  EXPECT_EQ(written.HelpFiles[0], "..\\pump.htm");

  // The blocks read back through the readers a written program uses.
  const std::vector<UnitDefinitionRec> units = UnitsTable;
  ASSERT_FALSE(units.empty());
  FreeUnitsTable();
  std::istringstream unitBlock(bytes.substr(written.UnitListOffset));
  ASSERT_TRUE(ReadUnitList(unitBlock));
  ASSERT_EQ(UnitsTable.size(), units.size());
  for (std::size_t k = 0; k < units.size(); ++k) EXPECT_EQ(UnitsTable[k].Name, units[k].Name);
  EXPECT_EQ(unitBlock.tellg(), written.ConstantsOffset - written.UnitListOffset);
  const std::vector<ConstantRec> constants = ConstantsList;
  ConstantsList.clear();
  std::istringstream constantsBlock(bytes.substr(written.ConstantsOffset));
  ASSERT_TRUE(ReadConstantsBlock(constantsBlock));
  EXPECT_EQ(ConstantsList, constants);
  EXPECT_EQ(bytes.substr(written.PictureOffset, 4), std::string(4, '\0'));
  ByteReader settingsBlock(
      reinterpret_cast<const std::uint8_t*>(bytes.data()) + written.SettingsOffset,
      start - static_cast<std::size_t>(written.SettingsOffset));
  StoredStopCriteria = StopCriteriaRec{};
  StoredSettingsBlock settings;
  ASSERT_TRUE(ReadDefaultsBlock(settingsBlock, settings));
  EXPECT_EQ(settings.Stop.Iterations, 321);
  EXPECT_EQ(settingsBlock.Remaining(), 0u);

  // The document byte for byte, but for its complemented Equations text.
  const std::string document = test::ReadFileBytes(pump);
  std::string stored = bytes.substr(written.ModelOffsets[0], document.size());
  const std::size_t text = 20;
  const std::size_t length = static_cast<std::size_t>(Int32At(document, 16));
  ASSERT_GE(length, 13u);
  for (std::size_t i = text; i < text + length; ++i) stored[i] = static_cast<char>(~stored[i]);
  EXPECT_EQ(stored, document);
  EXPECT_EQ(bytes.find("y = x^2"), std::string::npos);

  // "data" and the help file travel beside the program; it is executable.
  EXPECT_EQ(test::ReadFileBytes(folder.Path() / "out/data/Constants.txt"),
            "g#\tgravity\t9.80665\n");
  EXPECT_EQ(test::ReadFileBytes(folder.Path() / "out/pump.htm"), "<p>Pump</p>");
  EXPECT_EQ(test::ReadFileBytes(folder.Path() / "out/module.so"), "windowed module");
  EXPECT_NE(fs::status(folder.Path() / "out/pumpapp").permissions() & fs::perms::owner_exec,
            fs::perms::none);
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"models", "out", "zol"}));
}

TEST_F(DistributableWriter, StartupPictureByItsExtension) {
  const std::string jpeg = folder.Write("models/logo.jpg", "\xFF\xD8 jpeg bytes");
  record.StartupMode = 2;
  record.StartupText = jpeg;
  const std::string bytes = Write();
  const DistributableRec written = DecodeDistributableRec(
      reinterpret_cast<const std::uint8_t*>(bytes.data()) + bytes.size() - 85022);
  EXPECT_EQ(written.StartupMode, 4);
  EXPECT_EQ(written.StartupText, jpeg);
  EXPECT_EQ(bytes.substr(written.PictureOffset, 13), "\xFF\xD8 jpeg bytes");

  // A kind no distributable program shows: the error sound and no program.
  fs::remove(folder.Path() / "out/pumpapp");
  record.StartupText = folder.Write("models/logo.gif", "GIF89a");
  std::string path;
  EXPECT_FALSE(WriteDistributableProgram(record, folder.Text() + "/out/pumpapp", {}, path));
  EXPECT_FALSE(fs::exists(folder.Path() / "out/pumpapp"));
  EXPECT_FALSE(test::FakeUI().sounds.empty());
}

// Refused names write nothing: not the program, and nothing beside it.
TEST_F(DistributableWriter, RefusedNamesWriteNothing) {
  struct Case {
    std::string name;
    int message;
  };
  const std::string own = program;
  for (const Case& refused : {Case{folder.Text() + "/out/pump.txt", ErrDistributableName},
                              Case{own, ErrDistributableTarget}, Case{pump, ErrDistributableTarget},
                              Case{folder.Text() + "/models", ErrDistributableTarget}}) {
    SCOPED_TRACE(refused.name);
    const std::string zolBefore = test::ReadFileBytes(program);
    const std::string pumpBefore = test::ReadFileBytes(pump);
    test::FakeUI().alerts.clear();
    std::string path;
    EXPECT_FALSE(WriteDistributableProgram(record, refused.name, {}, path));
    ASSERT_EQ(test::FakeUI().alerts.size(), 1u);
    SetErrorArg(1, refused.name);
    EXPECT_EQ(test::FakeUI().alerts[0].text, GetMessageText(refused.message));
    EXPECT_EQ(test::ReadFileBytes(program), zolBefore);
    EXPECT_EQ(test::ReadFileBytes(pump), pumpBefore);
    EXPECT_FALSE(fs::exists(folder.Path() / "out"));
  }
  // A name ending in ".EXE" is kept as typed.
  std::string path;
  EXPECT_TRUE(WriteDistributableProgram(record, folder.Text() + "/out/PUMP.EXE", {}, path));
  EXPECT_TRUE(fs::exists(folder.Path() / "out/PUMP.EXE"));
}

// A document that is gone by the time it is read leaves its slot empty with
// the error sound; without any document nothing is written.
TEST_F(DistributableWriter, MissingDocumentsLeaveTheirSlotsEmpty) {
  fs::remove(fan);
  const std::string bytes = Write();
  const DistributableRec written = DecodeDistributableRec(
      reinterpret_cast<const std::uint8_t*>(bytes.data()) + bytes.size() - 85022);
  EXPECT_NE(written.ModelOffsets[0], 0);
  EXPECT_EQ(written.ModelOffsets[2], 0);
  EXPECT_FALSE(test::FakeUI().sounds.empty());

  // A compressed document cannot be opened from the program: a warning,
  // and the slot stays empty.
  test::FakeUI().alerts.clear();
  record.FileNames[2] = folder.Write("models/fan.zoz", "compressed");
  const std::string zoz = Write();
  const DistributableRec withZoz = DecodeDistributableRec(
      reinterpret_cast<const std::uint8_t*>(zoz.data()) + zoz.size() - 85022);
  EXPECT_EQ(withZoz.ModelOffsets[2], 0);
  EXPECT_EQ(withZoz.FileNames[2], "fan.zoz");
  ASSERT_EQ(test::FakeUI().alerts.size(), 1u);
  EXPECT_EQ(test::FakeUI().alerts[0].text, GetMessageText(ErrDistributableFileType));
  EXPECT_EQ(test::FakeUI().alerts[0].icon, AlertIcon::Warning);

  fs::remove(pump);
  std::string path;
  EXPECT_FALSE(WriteDistributableProgram(record, folder.Text() + "/out/other", {}, path));
  EXPECT_FALSE(fs::exists(folder.Path() / "out/other"));
}

// A target that cannot be created is reported with its name; nothing is
// left behind and the request fails.
TEST_F(DistributableWriter, UnwritableTargetIsReported) {
  const std::string target = folder.Text() + "/models/pump.htm/pumpapp";
  std::string path;
  EXPECT_FALSE(WriteDistributableProgram(record, target, {}, path));
  EXPECT_TRUE(path.empty());
  ASSERT_EQ(test::FakeUI().alerts.size(), 1u);
  EXPECT_NE(test::FakeUI().alerts[0].text.find("(" + target + ")"), std::string::npos)
      << test::FakeUI().alerts[0].text;
  EXPECT_EQ(test::ReadFileBytes(folder.Path() / "models/pump.htm"), "<p>Pump</p>");
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"models", "zol"}));
}

// The written program opens its models from its own file; a request for a
// slot without a document steps down to the nearest one below.
TEST_F(DistributableWriter, WrittenProgramOpensItsModels) {
  Write();
  ProgramFileOverride = folder.Text() + "/out/pumpapp";
  DistributableMode = true;
  struct Case {
    int asked;
    int opened;
    const char* text;
  };
  for (const Case& c : {Case{1, 1, "x = 2\r\ny = x^2"}, Case{2, 1, "x = 2\r\ny = x^2"},
                        Case{3, 3, "z = 3\r\nw = 10*g#"}, Case{5, 3, "z = 3\r\nw = 10*g#"}}) {
    SCOPED_TRACE(c.asked);
    ASSERT_TRUE(OpenDistributableModel(c.asked));
    EXPECT_EQ(EquationsText, c.text);
    EXPECT_EQ(ModelSwitches.ModelNo, c.opened);
    EXPECT_TRUE(DocumentSaved);
  }
  EXPECT_EQ(ResolveDistributableHelpPath("..\\pump.htm"), folder.Text() + "/out/pump.htm");
}

// The model's ".VAR" file beside the program gives its guesses, and the
// Diagram's inputs are refreshed to show them.
TEST_F(DistributableWriter, VarFileBesideTheProgramRefreshesTheDiagramInputs) {
  struct CountingDiagram : DiagramWindow {
    CountingDiagram() { SetWindow<DiagramWindow>(this); }
    ~CountingDiagram() override { SetWindow<DiagramWindow>(nullptr); }
    void UpdateInputs() override { ++updates; }
    int updates = 0;
  } diagram;
  Write();
  folder.Write("out/pump.VAR", "X\t5.0000E+00\t-infinity\tinfinity\tA4\t1\t\t0\r\n");
  ProgramFileOverride = folder.Text() + "/out/pumpapp";
  DistributableMode = true;
  ASSERT_TRUE(OpenDistributableModel(1));
  EXPECT_EQ(diagram.updates, 1);
  // A model without such a file has nothing to refresh.
  ASSERT_TRUE(OpenDistributableModel(3));
  EXPECT_EQ(diagram.updates, 1);
}

TEST_F(DistributableWriter, OffsetsOutsideTheBlocksAreReportedNotRead) {
  std::string bytes = Write();
  const std::string name = folder.Text() + "/out/pumpapp";
  ProgramFileOverride = name;
  DistributableMode = true;
  const std::size_t field = bytes.size() - 85022 + 52258;
  for (const std::int32_t offset : {static_cast<std::int32_t>(bytes.size()) + 10, 5, -3}) {
    SCOPED_TRACE(offset);
    std::memcpy(bytes.data() + field, &offset, 4);
    std::ofstream(name, std::ios::binary | std::ios::trunc) << bytes;
    test::FakeUI().alerts.clear();
    EXPECT_FALSE(OpenDistributableModel(1));
    ASSERT_EQ(test::FakeUI().alerts.size(), 1u);
    SetErrorArg(1, "100");
    SetErrorArg(2, name);
    EXPECT_EQ(test::FakeUI().alerts[0].text, GetMessageText(ErrFileReadIO));
  }
}

// The archive's files of a folder: by the extension's first four characters,
// in any letter case; a folder that cannot be read adds nothing.
TEST(DistributableFiles, CollectedByTheirExtensions) {
  test::TempFolder folder;
  for (const char* name : {"a.VAR", "b.htm", "c.HTML", "d.txt", "e.doc", "f.pdf", "g.chm", "h"})
    folder.Write(name);
  folder.MakeFolder("sub.txt");
  std::vector<std::string> files = {"kept"};
  CollectDistributableFiles(folder.Text(), files);
  std::vector<std::string> names;
  for (const std::string& file : files) names.push_back(fs::path(file).filename().string());
  EXPECT_EQ(names, (std::vector<std::string>{"kept", "a.VAR", "b.htm", "c.HTML", "d.txt", "f.pdf",
                                             "g.chm"}));
  test::FakeUI().alerts.clear();
  CollectDistributableFiles(folder.Text() + "/missing", files);
  EXPECT_EQ(files.size(), 7u);
  EXPECT_EQ(test::FakeUI().alerts.size(), 1u);
}

}  // namespace
}  // namespace zol
