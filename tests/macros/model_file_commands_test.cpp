// The macro commands on the model, files, folders and settings, run through
// RunMacro on files of a temporary folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/distributable_switches.h"
#include "core/equations_text.h"
#include "core/file_names.h"
#include "core/folders.h"
#include "core/held_value.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/program_flags.h"
#include "core/settings.h"
#include "core/string_pool.h"
#include "core/user_interrupt.h"
#include "core/variable_lookup.h"
#include "core/windows/window_slots.h"
#include "files/distributable_program.h"
#include "files/document_reader.h"
#include "files/model_document.h"
#include "files/solution_text.h"
#include "macros/model_commands.h"
#include "macros/save_commands.h"
#include "tables/lookup_file_io.h"
#include "tests/macros/macro_test_support.h"
#include "tests/support/manual_clock.h"
#include "tests/tables/table_fixture.h"

namespace zol {
namespace {

using test::RunMacroText;
using Lines = std::vector<std::string>;

// Each test writes small model files into a temporary folder, runs macro text on them and then
// compares the program's global state, the log lines and the files left on disk with expected
// values. Globals such as EquationsText, StopCriteria and the open document carry over from one
// Run to the next within a test, so later checks often build on earlier runs. Where a command
// writes a table or solution file, the expected bytes come from calling the underlying writer
// directly. Variables are looked up by name in the main program after the run.
VariableRec* MainVar(const std::string& name) { return test::MainVariable(name); }

std::string MainString(const std::string& name) {
  const VariableRec* v = MainVar(name);
  return v ? GetPoolString(static_cast<std::int32_t>(v->Value)) : "<none>";
}

class ModelFileCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    MacroRunning = true;
    CurrentFolder = folder.Text();
  }
  // CurrentFolder is put back before each run because SETDIRECTORY changes it. Otherwise relative
  // names in a later run would resolve from the folder an earlier run had chosen.
  test::MacroRun Run(const std::string& text) {
    CurrentFolder = folder.Text();
    return RunMacroText(folder, text);
  }
  // Bytes are compared unconverted, so the expected texts spell out their CR LF line ends.
  std::string Read(const std::string& name) { return test::ReadFileBytes(folder.Path() / name); }
  bool Exists(const std::string& name) { return std::filesystem::exists(folder.Path() / name); }
  test::TempFolder folder;
};

// Covers the words of UNITS, then STOPCRIT with accepted and with refused values.
TEST_F(ModelFileCommands, UnitsAndStopCriteria) {
  struct Case {
    const char* line;
    UnitInfoRec want;
  };
  UnitInfoRec siMolar;
  siMolar = {SI, Molar, KR, MPa, Radians, kJoule};
  // The enumerators are shared by the unit systems: CF goes with SI for C and with Eng for F, and
  // kP with Eng is what PSIA gives. The third line runs Pa and MASS together and both are still
  // found. In the fourth, FOO is passed over without an error, and the settings not named come out
  // as Mass, Degrees and kJoule.
  const Case cases[] = {
      {"UNITS K MPA MOLAR RAD KJ", siMolar},
      {"UNITS F PSIA MASS DEG", {Eng, Mass, CF, kP, Degrees, kJoule}},
      {"UNITS C PaMASS DEG KJ", {SI, Mass, CF, Pa, Degrees, kJoule}},
      {"UNITS R ATM FOO", {Eng, Mass, KR, baratm, Degrees, kJoule}},
  };
  for (const Case& c : cases) {
    // Cleared for each case, so that a setting the line fails to make cannot be hidden by the case
    // before it.
    UnitSettings = {};
    const test::MacroRun run = Run(c.line);
    const UnitInfoRec& u = UnitSettings;
    EXPECT_EQ(ErrorState, 0) << c.line;
    EXPECT_EQ(std::tuple(u.Units, u.Specific, u.TUnits, u.PUnits, u.Trig, u.EUnits),
              std::tuple(c.want.Units, c.want.Specific, c.want.TUnits, c.want.PUnits, c.want.Trig,
                         c.want.EUnits))
        << c.line;
    // Adding 6 skips "UNITS ", so the log must repeat the arguments as typed, unknown words
    // included.
    EXPECT_EQ(run.Body()[0], std::string("Setting the Unit Sytem to ") + (c.line + 6));
  }
  // Checked after the loop, so it belongs to the last case, which ended in degrees.
  EXPECT_EQ(UnitSettings.RDConv, RadiansPerDegree);

  Run("STOPCRIT IT=100 TIME=60 RES=1E-8 VAR=1E-10");
  EXPECT_EQ(StopCriteria.Iterations, 100);
  EXPECT_EQ(StopCriteria.Time, 60);
  // The L suffix matters: where long double is wider than double, a plain 1E-8 is a slightly
  // different number and the exact comparison would fail.
  EXPECT_EQ(StopCriteria.ResidTol, 1E-8L);
  EXPECT_EQ(StopCriteria.VarChangeTol, 1E-10L);
  // A fractional iteration count and a time beyond the 32-bit integer range are both refused
  // without replacing anything: 100 and 60 from the run before still stand.
  const test::MacroRun kept = Run("STOPCRIT IT=2.5 TIME 70000000000");
  EXPECT_EQ(StopCriteria.Iterations, 100);
  EXPECT_EQ(StopCriteria.Time, 60);
  EXPECT_EQ(kept.Body()[0], "IT=2.5 TIME 70000000000");
}

TEST_F(ModelFileCommands, OpenKeepsMacroVariablesAndReportsMissingFiles) {
  folder.Write("pipe.txt", "D = 0.1\r\nQ = 2*D\r\n");
  folder.Write("withx.txt", "X = 7\r\n");
  folder.Write("sub/inner.txt", "Z = 1\r\n");
  // The macro sets X before OPEN, and pipe.txt has no X of its own, so X must still be 5
  // afterwards. Two assignments are logged first, which puts the OPEN line at index 2.
  test::MacroRun run = Run("X = 5\nF$ = 'pipe.txt'\nOPEN F$\n");
  EXPECT_EQ(ErrorState, 0);
  EXPECT_EQ(run.Body()[2], "Opening pipe.txt");
  EXPECT_EQ(EquationsText, "D = 0.1\r\nQ = 2*D\r\n");
  EXPECT_EQ(DocumentFileName, PathText(folder.Path() / "pipe.txt"));
  ASSERT_NE(MainVar("X"), nullptr);
  EXPECT_EQ(MainVar("X")->Value, 5);

  // Here the opened model has its own equation for X. After SOLVE its 7 replaces the 5 the macro
  // assigned.
  Run("X = 5\nOPEN withx.txt\nSOLVE\n");
  EXPECT_EQ(MainVar("X")->Value, 7);

  Run("OPEN sub/inner.txt\n");
  EXPECT_EQ(ErrorState, 0);
  EXPECT_EQ(EquationsText, "Z = 1\r\n");

  // A file that cannot be read ends the run and keeps the open model.
  folder.Write("binary.txt", std::string("a\0b", 3));
  // The file holds three bytes with a zero in the middle; its length is passed explicitly because
  // a string built from the bare literal would end at that zero. The text expected afterwards is
  // the one opened by the run before.
  Run("OPEN binary.txt\n");
  EXPECT_GT(ErrorState, 0);
  EXPECT_EQ(EquationsText, "Z = 1\r\n");

  run = Run("OPEN nofile.txt\n");
  EXPECT_EQ(ErrorState, ErrFileNotFound);
  EXPECT_EQ(run.Body()[0], "*** Error *** File nofile.txt was not found.");
}

// Follows the commands through a model without a solution, a good one and one with a syntax error,
// then looks at what CLEAR and NEW leave behind.
TEST_F(ModelFileCommands, SolveCheckClearAndNew) {
  folder.Write("bad.txt", "0 = x^2 + 1\r\n");
  folder.Write("ok.txt", "y = 2*z\r\nz = 3\r\n");
  // x^2 + 1 has no real root, so the solver must give up with the convergence error. The log line
  // before it names the model by its full path.
  test::MacroRun run = Run("OPEN bad.txt\nSOLVE\n");
  EXPECT_EQ(ErrorState, ErrEquationNotConverged);
  EXPECT_EQ(run.Body()[1], "Solving " + PathText(folder.Path() / "bad.txt"));

  run = Run("OPEN ok.txt\nCHECK\n");
  EXPECT_EQ(ErrorState, 0);
  EXPECT_EQ(run.Body()[1], "CHECK");
  // CHECK leaves the value of z = 3 in the variable, although no SOLVE was run.
  EXPECT_EQ(MainVar("z")->Value, 3);

  folder.Write("broken.txt", "y = = 2\r\n");
  Run("OPEN broken.txt\nCHECK\nLOG 'after'\n");
  EXPECT_GT(ErrorState, 0);

  // CLEAR only compiles until a SOLVE ended the run's compile-only mode.
  Run("OPEN ok.txt\nCLEAR\n");
  EXPECT_NE(MainVar("y")->Value, 6);
  // After SOLVE the macro's z = 4 takes the place of the equation z = 3, and CLEAR then
  // calculates: y = 2*4 = 8, not the 6 of the model as written.
  Run("OPEN ok.txt\nSOLVE\nz = 4\nCLEAR\n");
  EXPECT_EQ(MainVar("y")->Value, 8);

  run = Run("OPEN ok.txt\nNEW\n");
  EXPECT_EQ(run.Body()[1], "NEW");
  EXPECT_EQ(EquationsText, "");
  EXPECT_EQ(DocumentFileName, "");
}

TEST_F(ModelFileCommands, SaveWritesTheModelUnderTheNameTyped) {
  const std::string text = "V = pi*r^2*h\r\nr = 0.5\r\nh = 2\r\n";
  folder.Write("tank.txt", text);
  // The extension chooses the format written: the .txt reopens as the same equations, while the
  // .xpt begins with a header of its own.
  Run("OPEN tank.txt\nSAVE Out.txt\nSAVE 'x.xpt'\n");
  EXPECT_EQ(ErrorState, 0);
  EXPECT_TRUE(Exists("Out.txt"));
  // This check needs a file system that tells upper from lower case; elsewhere OUT.TXT would be
  // found as well.
  EXPECT_FALSE(Exists("OUT.TXT"));
  ASSERT_TRUE(OpenModelFile(false, PathText(folder.Path() / "Out.txt")));
  EXPECT_EQ(EquationsText, text);
  EXPECT_TRUE(Read("x.xpt").starts_with("-854"));

  // "SAVE" alone: the open document.
  folder.Write("tank.txt", "old\r\n");
  // Out.txt is the document open when SAVE has no name, so it is the file rewritten. tank.txt was
  // overwritten beforehand, so its new text would show up here if the wrong file were used.
  Run("OPEN Out.txt\nSAVE\n");
  EXPECT_EQ(Read("Out.txt"), "V = pi*r^2*h\r\nr = 0.5\r\nh = 2\r\n");

  // The export file opens again through its reader.
  Run("OPEN x.xpt\n");
  EXPECT_EQ(ErrorState, 0);
  EXPECT_EQ(EquationsText, text);

  // NEW leaves DocumentFileName empty, so a bare SAVE has no name to fall back on and ends in an
  // error.
  test::MacroRun run = Run("NEW\nSAVE\n");
  EXPECT_EQ(ErrorState, ErrPreparedText);
  EXPECT_EQ(run.Body().back(), "*** Error *** SAVE needs a file name: the model has none.");
  run = Run("OPEN tank.txt\nSAVE a.zol\n");
  EXPECT_EQ(ErrorState, 0);
  // The hex escape ends before the X, which is no hex digit, so the first byte is 6 and the letter
  // follows it.
  EXPECT_TRUE(Read("a.zol").starts_with("\x06X9.068"));
}

TEST_F(ModelFileCommands, QuitEndsTheRunUnlessTheMacroWindowRuns) {
  // A run ended by QUIT ended well: no error, no error line.
  test::MacroRun run = Run("QUIT\nLOG 'never'\n");
  EXPECT_EQ(ErrorState, 0);
  EXPECT_TRUE(MacroQuitRequested);
  // The log holds the single line "Quitting", which shows that the LOG command after QUIT was not
  // reached.
  EXPECT_EQ(run.Body(), std::vector<std::string>{"Quitting"});

  // From the Macro window QUIT only logs: the program and the run go on.
  ErrorState = 0;
  // The run above left its quit request set. It is cleared here so that the checks below see what
  // QuitCommand itself does.
  MacroQuitRequested = false;
  InterruptRequested = false;
  const Held<bool> window(MacroWindowRun, true);
  bool handled = false;
  // Called directly, with handled as its result: the command must count as recognised even though
  // it asks for no quit.
  QuitCommand("QUIT", handled);
  EXPECT_TRUE(handled);
  EXPECT_EQ(ErrorState, 0);
  EXPECT_FALSE(MacroQuitRequested);
  EXPECT_FALSE(InterruptRequested);
}

TEST_F(ModelFileCommands, SaveCommandsPassTheirOptions) {
  folder.Write("m.txt", "a = 2\r\nb = a + 1\r\n");
  // out.txt is saved twice, the second time with /A, so it must hold the solution text two times
  // over. The other saves take the name from a string variable and accept an extension of no
  // special meaning.
  Run("OPEN m.txt\nSOLVE\nSAVESOL out.txt\nSAVESOL out.txt /A\nF$ = 'f.txt'\nSAVESOL F$\n"
      "SAVESOL a.b\n");
  EXPECT_EQ(ErrorState, 0);
  // Taken after the run because it formats the solved values in MainBlock with the filter now in
  // force.
  const std::string once = SolutionText(*MainBlock, CurrentSolutionTextFilter());
  EXPECT_EQ(Read("out.txt"), once + once);
  EXPECT_EQ(Read("f.txt"), once);
  EXPECT_TRUE(Exists("a.b"));

  // A ? in the name asks for a file dialog. Without a display this gives a warning and no error,
  // so the LOG after it still runs.
  test::MacroRun run = Run("SAVESOL ?.TXT\nLOG 'on'\n");
  EXPECT_EQ(ErrorState, 0);
  EXPECT_EQ(run.Body()[0],
            "Warning: No file dialog can open without a display; nothing was saved for SAVESOL "
            "?.TXT.");
  EXPECT_EQ(run.Body()[1], "on");

  // Without the window the table commands are not recognised.
  Run("SAVETABLE 'T' t.csv\n");
  EXPECT_EQ(ErrorState, ErrUnknownCommand);

  test::AddMainVariable("a");
  test::MakeParametricTable(2, {1}, "T");
  test::MakeLookupTable(2, 2, "L");
  // Each command's file is compared with the table writer's own file of the
  // wanted options; both first hold a line, so that appending shows.
  struct Case {
    std::string line;
    int kind;
    TableSaveOptions want;  // counted, names, transpose, append
    std::string file;
  };
  std::filesystem::create_directories(folder.Path() / "e" / "n");
  // The folders e and n and the file t.txt make this path contain /e, /n and /t, the same letters
  // as the options.
  const std::string nested = folder.Text() + "/e/n/t.txt";
  // What is wanted differs by command. For the Parametric table a .csv drops /N and /E; for the
  // Lookup table .LKT drops every option, and a .txt with /E drops /T but with /N keeps it. The
  // Arrays and Integral cases pass their options on unchanged, whatever the extension.
  const Case cases[] = {
      {"SAVETABLE 'T' t.csv /N /E /T /A", ParametricKind, {false, false, true, true}, "t.csv"},
      // Options stand alone, before or after the names; letters in a path are no option.
      {"SAVEARR /A 'A' " + nested, ArraysKind, {false, false, false, true}, "e/n/t.txt"},
      {"SAVEINT ./Table.txt", IntegralKind, {}, "Table.txt"},
      {"SAVELOOK 'L' t.LKT /N /E /T /A", LookupKind, {}, "t.LKT"},
      {"SAVELOOK 'L' t.txt /E /T", LookupKind, {true, false, false, false}, "t.txt"},
      {"SAVELOOK 'L' u.txt /N /T", LookupKind, {false, true, true, false}, "u.txt"},
      {"SAVEARR 'A' a.csv /E /T /N", ArraysKind, {true, true, true, false}, "a.csv"},
      {"SAVEINT i.lkt /E /T /A", IntegralKind, {true, false, true, true}, "i.lkt"},
  };
  // A Lookup table of other values stands in for the Arrays window, and
  // one more for the Integral window.
  TableForm& arrays = test::MakeLookupTable(2, 3, "A");
  test::TableColumn(arrays, 2).Data[1] = 7;
  // One form serves both kinds, so the command and the direct call below read the same table under
  // either kind.
  TableWindows[ArraysKind] = TableWindows[IntegralKind] = &arrays;
  WindowTable[ArraysTableSlot] = WindowTable[IntegralTableSlot] = WindowTable[LookupTableSlot];
  for (const Case& c : cases) {
    // The writer reads the file's extension too.
    const std::string direct = "direct_" + std::filesystem::path(c.file).filename().string();
    folder.Write(c.file, "old\r\n");
    folder.Write(direct, "old\r\n");
    Run(c.line);
    EXPECT_EQ(ErrorState, 0) << c.line;
    const TableSaveOptions& o = c.want;
    // The same kind and the wanted options go straight to the writer. Equal bytes then mean that
    // the command parsed its line into just these options.
    SaveLookupFile(PathText(folder.Path() / direct), c.kind, false, o.counted, o.names, o.transpose,
                   o.append, false);
    EXPECT_EQ(Read(c.file), Read(direct)) << c.line;
  }
  // The borrowed form must not stay registered under two more kinds, or whatever runs next would
  // find Arrays and Integral windows that were never made.
  TableWindows[ArraysKind] = TableWindows[IntegralKind] = nullptr;
  WindowTable[ArraysTableSlot] = WindowTable[IntegralTableSlot] = nullptr;
}

TEST_F(ModelFileCommands, TableSavesWriteWhatTheTableWriterWrites) {
  test::MakeLookupTable(2, 2, "L");
  struct Case {
    const char* file;
    TableSaveOptions written;  // what the options become for the extension
  };
  const Case cases[] = {
      {"l.csv", {false, false, true, false}},
      {"l.lkt", {}},
      {"l.txt", {true, true, false, false}},
  };
  for (const Case& c : cases) {
    // The same three options meet three extensions: .csv keeps only the transposing, .lkt none,
    // and .txt keeps counted and names but not the transposing.
    Run(std::string("SAVELOOK 'L' ") + c.file + " /E /N /T");
    EXPECT_EQ(ErrorState, 0) << c.file;
    const std::string direct = "direct_" + std::string(c.file);
    const TableSaveOptions& o = c.written;
    SaveLookupFile(PathText(folder.Path() / direct), LookupKind, false, o.counted, o.names,
                   o.transpose, o.append, false);
    EXPECT_EQ(Read(c.file), Read(direct)) << c.file;
    // Two empty results would also compare equal, so the file must be shown to hold something.
    EXPECT_FALSE(Read(c.file).empty()) << c.file;
  }
}

TEST_F(ModelFileCommands, ImportAndExport) {
  folder.Write("y.txt", "Y = A + B\r\n");
  folder.Write("in.txt", "2 3\r\n");
  // The model has one equation for three variables. IMPORT fixes A = 2 and B = 3, which leaves
  // SOLVE with Y alone, and EXPORT must follow to write the solved 5.
  Run("OPEN y.txt\nIMPORT 'in.txt' A B\nSOLVE\nEXPORT 'out.csv' A B Y\n");
  EXPECT_EQ(ErrorState, 0);
  EXPECT_EQ(MainVar("Y")->Value, 5);
  // IMPORT marks its targets in the same way as variables assigned by the macro.
  EXPECT_EQ(MainVar("A")->InUse, InUseSetByMacro);
  ASSERT_GE(AssignedMacroVariables.size(), 2u);
  EXPECT_EQ(Read("out.csv"), "2.00000000E+00,3.00000000E+00,5.00000000E+00\r\n");
}

TEST_F(ModelFileCommands, DeleteAndFolders) {
  // Two names that differ only in case must exist side by side, so the test needs a case-sensitive
  // file system.
  folder.Write("Old.txt");
  folder.Write("old.txt");
  test::TempFolder other;
  other.Write("far.txt");
  // The second folder is made known to the program, to show that DELETE does not go looking there
  // for far.txt.
  RememberFolder(other.Text());
  // A namesake in other letters is not the file named.
  test::MacroRun run = Run("DELETE gone.txt\nDELETE OLD.TXT\nDELETE Old.txt\nDELETE far.txt\n");
  EXPECT_EQ(ErrorState, 0);
  EXPECT_EQ(run.Body(),
            (Lines{"Unable to delete file gone.txt because it was not found",
                   "Unable to delete file OLD.TXT because it was not found", "Deleted file Old.txt",
                   "Unable to delete file far.txt because it was not found", ""}));
  EXPECT_FALSE(Exists("Old.txt"));
  EXPECT_TRUE(Exists("old.txt"));
  EXPECT_TRUE(std::filesystem::exists(other.Path() / "far.txt"));

  run = Run("D$ = GETDIRECTORY\n");
  EXPECT_EQ(MainString("D$"), folder.Text());
  EXPECT_EQ(run.Body()[1], "Directory set to " + folder.Text());
  // The target has no $ and so is a numeric variable, which cannot take a folder name.
  run = Run("D = GETDIRECTORY\n");
  EXPECT_EQ(ErrorMessageText, "Syntax error in the GetDirectory macro command");

  const auto working = std::filesystem::current_path();
  std::filesystem::create_directory(folder.Path() / "sub");
  Run("SETDIRECTORY('sub')\n");
  EXPECT_EQ(ErrorState, 0);
  EXPECT_EQ(CurrentFolder, PathText(folder.Path() / "sub"));
  // Run has put CurrentFolder back, so 'sub' resolves from the test folder again and not from
  // within sub.
  Run("D$ = 'sub'\nSETDIRECTORY(D$)\n");
  EXPECT_EQ(CurrentFolder, PathText(folder.Path() / "sub"));
  // SETDIRECTORY moves the program's CurrentFolder and leaves the working directory of the process
  // alone.
  EXPECT_EQ(std::filesystem::current_path(), working);
  Run("SETDIRECTORY sub\n");
  EXPECT_EQ(ErrorMessageText, "Syntax error in the SetDirectory macro command");
  Run("SETDIRECTORY('nosuch')\n");
  EXPECT_EQ(ErrorMessageText, "Attempt to set the directory to nosuch failed");
}

TEST_F(ModelFileCommands, GetNextFileWalksTheFolderInNameOrder) {
  // The files are created out of order, with mixed case, one foreign extension and a folder named
  // e.dat. The walk must sort the names, match *.dat to A.DAT and skip the last two.
  for (const char* name : {"b.dat", "A.DAT", "c.dat", "d.txt"}) folder.Write(name);
  std::filesystem::create_directory(folder.Path() / "e.dat");
  // The UNTIL condition can never hold, so it is running out of files that ends the loop, and
  // without an error.
  const std::string macro = "REPEAT\nF$ = GETNEXTFILE('*.dat')\nLOG F$\nUNTIL 1 = 0\n";
  // The second pass shows that a new run starts the walk at the first file again.
  for (int pass = 0; pass < 2; ++pass) {
    const test::MacroRun run = Run(macro);
    EXPECT_EQ(ErrorState, 0);
    const Lines body = run.Body();
    EXPECT_EQ(Lines(body.begin(), body.begin() + 3), (Lines{"A.DAT", "b.dat", "c.dat"}));
    // When no file is left, F$ keeps the last name found.
    EXPECT_EQ(MainString("F$"), "c.dat");
  }
  Run("F = GETNEXTFILE('*.dat')\n");
  EXPECT_EQ(ErrorMessageText, "Syntax error in the GetNextFile macro command");
}

std::uint32_t FakeTicks = 0;
// Each reading moves the time on by 10, so a wait that polls the clock ends without any real
// delay.
std::uint32_t AdvancingClock() { return FakeTicks += 10; }

TEST_F(ModelFileCommands, PauseBeepAndLoad) {
  test::UseTickFunction(AdvancingClock);
  FakeTicks = 1000;
  Run("PAUSE 0.5\n");
  EXPECT_EQ(ErrorState, 0);
  // Half a second is 500 ticks: starting at 1000 the wait may not end before 1500, and the upper
  // bound of 1600 leaves room for a few extra readings.
  EXPECT_GE(FakeTicks, 1500u);
  EXPECT_LT(FakeTicks, 1600u);
  for (const char* line : {"PAUSE\n", "PAUSE x\n"}) {
    Run(line);
    EXPECT_EQ(ErrorState, ErrPreparedText);
    EXPECT_EQ(ErrorMessageText, GetMessageText(ErrPauseNeedsSeconds));
  }

  // The sound file lies in Sounds under the program folder, so ProgramFolder must point here
  // before BEEP looks for it.
  ProgramFolder = folder.Text();
  folder.Write("Sounds/11.wav");
  test::CurrentFakeUI->sounds.clear();
  Run("BEEP 3\n");
  ASSERT_EQ(test::CurrentFakeUI->sounds.size(), 1u);
  EXPECT_TRUE(test::CurrentFakeUI->sounds[0].ends_with("11.wav"));
  // With no number, or with 12, BEEP still sounds once, but with an empty file name.
  for (const char* line : {"BEEP\n", "BEEP 12\n"}) {
    test::CurrentFakeUI->sounds.clear();
    FakeTicks += 5000;  // beeps sound at most once a second
    Run(line);
    EXPECT_EQ(test::CurrentFakeUI->sounds, Lines{""}) << line;
  }

  test::MacroRun run = Run("LOAD #3\n");
  EXPECT_EQ(run.Body()[0],
            "Warning: LOAD #3 will load distributable file 3 when running a distributable "
            "program.");
  // Without the # the line is not taken for a LOAD command at all.
  Run("LOAD 3\n");
  EXPECT_EQ(ErrorState, ErrUnknownCommand);
}

// In a distributable program LOAD #n opens the program's model n (a slot
// without one steps down), and the macro goes on with it.
TEST_F(ModelFileCommands, LoadOpensTheDistributableProgramsModel) {
  DistributableRec record;
  for (const auto& [slot, text] : {std::pair{0, "a = 1"}, std::pair{2, "c = 3"}}) {
    // SaveModelDocument writes the model in the globals, so the text has to be set before each
    // save.
    EquationsText = text;
    const std::string name = folder.Text() + "/m" + std::to_string(slot) + ".zol";
    ASSERT_TRUE(SaveModelDocument(name));
    record.FileNames[slot] = name;
  }
  ProgramFileOverride = folder.Write("zol", "stand-in program");
  // The data folder outlives the reset of a test.
  const Held<std::string> dataFolder(DataFolder, folder.MakeFolder("data"));
  std::string program;
  ASSERT_TRUE(WriteDistributableProgram(record, folder.Text() + "/app/app", {}, program));
  ProgramFileOverride = program;
  DistributableMode = true;
  // Model n belongs to slot n - 1. #5 starts at slot 4, finds 4 and 3 empty and opens slot 2,
  // which is ModelNo 3, while DistributableFileIndex keeps the 5 asked for. #2 steps down from
  // slot 1 to slot 0 in the same way.
  Run("LOAD #5\n");
  EXPECT_EQ(ErrorState, 0);
  EXPECT_EQ(EquationsText, "c = 3");
  EXPECT_EQ(ModelSwitches.ModelNo, 3);
  EXPECT_EQ(DistributableFileIndex, 5);
  Run("LOAD #2\n");
  EXPECT_EQ(EquationsText, "a = 1");
  EXPECT_EQ(DistributableFileIndex, 2);
}

}  // namespace
}  // namespace zol
