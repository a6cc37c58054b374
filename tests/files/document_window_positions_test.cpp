// The window positions section: what the writer stores for each window, what
// the reader takes back and where it puts the windows, and the windows shown
// after an open.  The window places seam is the recording fake.
#include "files/document_window_positions.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <sstream>

#include "compiler/model_reset.h"
#include "core/distributable_switches.h"
#include "core/equations_text.h"
#include "plot/plot_list.h"
#include "core/global_reset.h"
#include "core/model.h"
#include "core/model_status.h"
#include "core/program_flags.h"
#include "core/settings.h"
#include "files/document_reader.h"
#include "files/document_writer.h"
#include "files/windows_after_open.h"
#include "tables/table_run_settings.h"
#include "tests/support/recording_window_places.h"
#include "tests/tables/table_fixture.h"

namespace zol {
namespace {

using test::RecordingWindowPlaces;

// A record as "left top right bottom shown A B order C D".
std::string Text(const WindowRecord& r) {
  // The order of the fields here, in Record and in the expected strings has to stay the same, or
  // the tests compare the wrong fields.
  std::ostringstream out;
  out << r.Bounds.Left << ' ' << r.Bounds.Top << ' ' << r.Bounds.Right << ' ' << r.Bounds.Bottom
      << ' ' << r.Shown << ' ' << r.A << ' ' << r.B << ' ' << r.Order << ' ' << r.C << ' ' << r.D;
  return out.str();
}

WindowRecord Record(const std::string& text) {
  std::istringstream in(text);
  WindowRecord r;
  // Read as a number first and turned into a flag afterwards, so the text form stays a plain row
  // of numbers.
  int shown = 0;
  in >> r.Bounds.Left >> r.Bounds.Top >> r.Bounds.Right >> r.Bounds.Bottom >> shown >> r.A >> r.B >>
      r.Order >> r.C >> r.D;
  r.Shown = shown != 0;
  return r;
}

// Picks single records out of a whole section, so a case can check one window without spelling out
// the others.
struct WrittenPositions {
  std::vector<std::uint8_t> bytes;
  WindowRecord Of(int windowNo) const {
    ByteReader in(bytes);
    // Skips the 2-byte count and the records ahead of the wanted one; window 4 starts at 2 + 3 x
    // WindowRecordSize. Windows count from 1.
    for (int i = 0; i < 2 + (windowNo - 1) * WindowRecordSize; ++i) in.GetByte();
    return ReadWindowRecord(in);
  }
  int Front() const {
    const std::size_t at = bytes.size() - 2;
    // The front window is the last two bytes, low byte first. The cast to 16 bits brings the sign
    // back: FF FF is 65535 before it and -1, a maximised window 1, after it.
    return static_cast<std::int16_t>(bytes[at] | (bytes[at + 1] << 8));
  }
};

WrittenPositions Write() {
  ByteWriter out;
  WriteWindowPositions(out);
  return {out.Bytes()};
}

// A section of the given records (window 1 first) and front window; the
// count only when withCount.
std::vector<std::uint8_t> PositionsSection(const std::vector<std::string>& records, int front,
                                           bool withCount = true) {
  ByteWriter out;
  // The oldest documents have no count, and the reader has to know the number of records from the
  // version.
  if (withCount) out.PutInt16(static_cast<std::int16_t>(records.size()));
  for (const std::string& r : records) WriteWindowRecord(out, Record(r));
  out.PutInt16(static_cast<std::int16_t>(front));
  return out.Bytes();
}

// What the writer stores for a window that does not exist and has no kept record. The reader
// treats these bounds as no place at all and uses a default one.
const std::string Missing = "20 20 40 40 0 0 0 0 0 0";

class WindowPositions : public ::testing::Test {
 protected:
  // Also called by hand between the cases of a table, so it has to bring back the full starting
  // state and not just what the first test needs.
  void SetUp() override {
    ResetAllGlobalState();
    ResetModel();
    StartOpenedWindows(".ZOL");
  }
  void TearDown() override { ResetAllGlobalState(); }

  // Reads a section; the bytes left over.
  std::size_t Read(const std::vector<std::uint8_t>& bytes, double version, bool kindLetter = true) {
    // Returns the bytes left over, which lets a test check that the right number of records was
    // read. EXPECT is used because ASSERT cannot stand in a function that returns a value.
    ByteReader in(bytes);
    EXPECT_TRUE(ReadWindowPositions(in, version, kindLetter)) << version;
    return in.Remaining();
  }

  RecordingWindowPlaces places;
};

TEST_F(WindowPositions, WriterStoresEachWindowAsTheTableSays) {
  struct Case {
    const char* name;
    std::function<void(RecordingWindowPlaces&)> setup;
    int windowNo;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"the Parametric table, runs 2 to 5, update guesses and stop on error",
       [](RecordingWindowPlaces&) {
         test::AddMainVariable("X");
         // The last number is the sum of the options: 1 for update guesses, 2 for stop on error
         // and 4 for the diagram input. With the first two on it is 3. The run limits go into the
         // two fields behind the shown flag.
         TableForm& table = test::MakeParametricTable(6, {1}, "Table 1");
         table.Place = {{5, 6, 300, 200}, true, 1};
         FirstRun = 2;
         LastRun = 5;
         UpdateGuessesOption = StopOnErrorOption = true;
         UseDiagramInput = false;
       },
       4, "5 6 300 200 1 2 5 1 0 3"},
      {"no Parametric table", [](RecordingWindowPlaces&) {}, 4, Missing},
      {"the tool bar shown moves the bounds up 24; the Diagram's offset",
       [](RecordingWindowPlaces& p) {
         // Stored bounds are relative: 10 less across and 50 less down, and 24 less again with the
         // tool bar shown. So left 110 becomes 100 and top 150 becomes 76. The size of 400 by 300
         // stays.
         p.Open(7) = {{110, 150, 510, 450}, true, false, 2};
         p.diagramOffset = {3, 4};
       },
       7, "100 76 500 376 1 3 4 2 0 0"},
      {"the tool bar hidden",
       [](RecordingWindowPlaces& p) {
         // Without the tool bar the 24 falls away, and top 150 is stored as 100.
         FormatInfo.HideSpeedbar = true;
         p.Open(7) = {{110, 150, 510, 450}, true, false, 2};
       },
       7, "100 100 500 400 1 0 0 2 0 0"},
      {"a window on a second monitor comes back onto the first",
       [](RecordingWindowPlaces& p) {
         // Left 1410 would be stored as 1400; it comes out as 120, which is 1280 less. The right
         // edge moves by the same amount, so the width of 400 is kept.
         p.Open(7) = {{1410, 150, 1810, 450}, true, false, 1};
       },
       7, "120 76 520 376 1 0 0 1 0 0"},
      {"a hidden window has no order",
       [](RecordingWindowPlaces& p) {
         // It has order 3 in the fake, but a window that is not visible must not take part in the
         // stacking after an open, so 0 is stored.
         p.Open(7) = {{110, 150, 510, 450}, false, false, 3};
       },
       7, "100 76 500 376 0 0 0 0 0 0"},
      {"the Solution window on its second tab keeps the tab sizes; shown 0",
       [](RecordingWindowPlaces& p) {
         SolveSucceeded = true;
         p.Open(2) = {{110, 150, 510, 450}, true, false, 1};
         p.solutionTab = 1;
         // Three tab sizes share one record. The second tab is selected and its 300 by 200 gives
         // the bounds, 100 to 400 and 76 to 276, in place of the window's own size. The 320 by 220
         // and 310 by 210 go to the two spare pairs of fields.
         p.tabSizes.Width = {0, 300, 310, 320};
         p.tabSizes.Height = {0, 200, 210, 220};
       },
       2, "100 76 400 276 0 320 220 1 310 210"},
      {"the Formatted Equations window stores shown 0",
       [](RecordingWindowPlaces& p) {
         // The order of 1 is kept although the window counts as not shown.
         p.Open(5) = {{110, 150, 510, 450}, true, false, 1};
       },
       5, "100 76 500 376 0 0 0 1 0 0"},
      {"the Residuals window stores order 0",
       [](RecordingWindowPlaces& p) {
         // Shown depends on a solve having succeeded; the next case is the same window without
         // one.
         SolveSucceeded = true;
         p.Open(3) = {{110, 150, 510, 450}, true, false, 2};
       },
       3, "100 76 500 376 1 0 0 0 0 0"},
      {"without a solve the Residuals window stores shown 0",
       [](RecordingWindowPlaces& p) {
         p.Open(3) = {{110, 150, 510, 450}, true, false, 2};
       },
       3, "100 76 500 376 0 0 0 0 0 0"},
      {"without a solve the Solution window stores order 0",
       [](RecordingWindowPlaces& p) {
         p.Open(2) = {{110, 150, 510, 450}, true, false, 1};
       },
       2, "100 76 500 376 0 0 0 0 0 0"},
      {"the Plot window stores its selected tab",
       [](RecordingWindowPlaces& p) {
         p.Open(9) = {{110, 150, 510, 450}, true, false, 1};
         // The selected tab is the last field, and it needs plots to exist: three are made and the
         // second is chosen.
         for (int n = 1; n <= 3; ++n) CreateMPRPtr();
         CurrentPlotNo = 2;
       },
       9, "100 76 500 376 1 0 0 1 0 2"},
      {"record 1 carries the condition-number limit without an Equations window",
       [](RecordingWindowPlaces&) { FormatInfo.ConditionNumberMaxExp = 17; }, 1,
       "20 20 40 40 0 0 0 0 0 17"},
  };
  // Each case starts from a clean state, because options, the solve flag and plots set by one case
  // would change what the next one stores. The fake is not passed to the writer; it stands in for
  // the windows as long as it exists, so each case has its own.
  for (const Case& c : cases) {
    SetUp();
    RecordingWindowPlaces fake;
    c.setup(fake);
    EXPECT_EQ(Text(Write().Of(c.windowNo)), c.expected) << c.name;
  }
}

TEST_F(WindowPositions, WriterStoresTheFrontWindow) {
  // Window 1 is the fallback whenever the front window cannot be stored, as the Plot window
  // without plots and the Debug window show below.
  EXPECT_EQ(Write().Front(), 1) << "no window";
  places.Open(12) = {{110, 150, 510, 450}, true, false, 1};
  places.front = 12;
  EXPECT_EQ(Write().Front(), 12) << "the Report window";
  places.Open(1) = {{110, 150, 510, 450}, true, true, 1};
  places.front = 1;
  // The sign carries the maximised state, so a maximised window 1 is stored as -1.
  EXPECT_EQ(Write().Front(), -1) << "the Equations window maximised";
  places.windows[1].Maximized = false;
  places.Open(9);
  places.front = 9;
  EXPECT_EQ(Write().Front(), 1) << "the Plot window without a plot";
  places.front = 11;
  EXPECT_EQ(Write().Front(), 1) << "the Debug window";
}

TEST_F(WindowPositions, ReaderTakesTheRecordsSettings) {
  // Nine records that differ from a missing window just in record 1 and record 4, the two that
  // carry settings.
  const auto records = [](const std::string& first, const std::string& parametric) {
    std::vector<std::string> list(9, Missing);
    list[0] = first;
    list[3] = parametric;
    return list;
  };
  // The condition-number limit: from 7.03 on, D of record 1, 4 to 35.
  FormatInfo.ConditionNumberMaxExp = 9;
  Read(PositionsSection(records("20 20 40 40 0 0 0 0 0 20", Missing), 1), 7.0);
  EXPECT_EQ(FormatInfo.ConditionNumberMaxExp, 9);
  Read(PositionsSection(records("20 20 40 40 0 0 0 0 0 20", Missing), 1), 7.03);
  EXPECT_EQ(FormatInfo.ConditionNumberMaxExp, 20);
  Read(PositionsSection(records("20 20 40 40 0 0 0 0 0 40", Missing), 1), 7.03);
  // 40 is above the limit of 35. The setting goes to 7 and does not stay at the 20 from the read
  // before.
  EXPECT_EQ(FormatInfo.ConditionNumberMaxExp, 7);

  test::AddMainVariable("X");
  test::MakeParametricTable(10, {1}, "Table 1");
  struct Case {
    double version;
    std::string record;
    int first, last;
    bool diagram, stop, update;
  };
  // With ten runs in the table, a first run of 0 reads as 1 and a last run of 99 as 10. Option sum
  // 5 is 1 + 4, update and diagram. At 6.7 stop on error comes out on although its 2 is not in the
  // sum. At 5.1 the two 8s are not taken as the run limits.
  const Case cases[] = {
      {9.0, "20 20 40 40 0 0 99 0 0 5", 1, 10, true, false, true},
      {9.0, "20 20 40 40 0 3 6 0 0 2", 3, 6, false, true, false},
      {6.7, "20 20 40 40 0 3 6 0 0 1", 3, 6, false, true, true},
      {5.1, "20 20 40 40 0 8 8 0 0 4", 4, 7, true, true, false},
  };
  for (const Case& c : cases) {
    // Set again before each row, because the last row expects the 7 to survive the read.
    LastRun = 7;
    Read(PositionsSection(records(Missing, c.record), 1), c.version);
    EXPECT_EQ(FirstRun, c.first) << c.record;
    EXPECT_EQ(LastRun, c.last) << c.record;
    EXPECT_EQ(UseDiagramInput, c.diagram) << c.record;
    EXPECT_EQ(StopOnErrorOption, c.stop) << c.record;
    EXPECT_EQ(UpdateGuessesOption, c.update) << c.record;
  }
  // The table keeps its record for the next save.
  EXPECT_EQ(Text(Write().Of(4)), "20 20 40 40 0 4 7 0 0 6");
}

TEST_F(WindowPositions, ReaderCountsRecordsByVersion) {
  const std::vector<std::string> nine(9, Missing), eighteen(18, Missing);
  std::vector<std::string> old = eighteen;
  // The tenth record, so it has to turn up as the second of the plots' records, which start at
  // record 9.
  old[9] = "10 10 410 290 1 0 0 0 0 0";
  EXPECT_EQ(Read(PositionsSection(old, 1, false), 3.1), 0u);
  // One record per plot from record 9 on, kept for the plots.
  ASSERT_EQ(OldPlotWindowRecords.size(), 10u);
  EXPECT_EQ(Text(OldPlotWindowRecords[1]), old[9]);
  EXPECT_EQ(Text(Write().Of(9)), Missing) << "a plot's record is no window record";
  EXPECT_EQ(Read(PositionsSection(nine, 1, false), 3.5), 0u);
  EXPECT_EQ(Read(PositionsSection(nine, 1), 3.9), 0u);
  // Counts the rest of the file cannot hold are damage, and nothing is read.
  for (int count : {-1, 10, 30000}) {
    ByteWriter out;
    out.PutInt16(static_cast<std::int16_t>(count));
    for (const std::string& r : nine) WriteWindowRecord(out, Record(r));
    out.PutInt16(1);
    ByteReader in(out.Bytes());
    EXPECT_FALSE(ReadWindowPositions(in, 9.0, true)) << count;
  }
}

TEST_F(WindowPositions, ReaderSetsTheFrontWindowAndTheOrder) {
  std::vector<std::string> records(9, Missing);
  records[6] = "20 20 40 40 1 0 0 2 0 0";  // Diagram
  records[1] = "20 20 40 40 0 0 0 1 0 0";  // Solution
  SolutionWindowHasValues = true;
  Read(PositionsSection(records, 12), 9.0);
  // Two values are kept: the number as stored, which the next save and the showing step need, and
  // the window to bring to the front, which falls back to 1 for the Report window.
  EXPECT_EQ(StoredFrontWindowNo, 12);
  EXPECT_EQ(OpenedWindows.FrontWindowNo, 1);
  EXPECT_FALSE(OpenedWindows.Maximize);
  EXPECT_EQ(OpenedWindows.Order[7], 2);
  // Its record has order 1 but shown 0, so it stays out of the stacking. Its values belong to the
  // document before, hence the cleared flag.
  EXPECT_EQ(OpenedWindows.Order[2], 0) << "the Solution window is not shown again";
  EXPECT_FALSE(SolutionWindowHasValues);

  StartOpenedWindows(".ZOL");
  Read(PositionsSection(records, -4), 9.0);
  EXPECT_EQ(StoredFrontWindowNo, -4);
  // A negative number means window 4, maximised. Window 4 also gets order 1, although its own
  // record holds none.
  EXPECT_EQ(OpenedWindows.FrontWindowNo, 4);
  EXPECT_TRUE(OpenedWindows.Maximize);
  EXPECT_EQ(OpenedWindows.Order[4], 1);

  StartOpenedWindows(".ZOL");
  Read(PositionsSection(records, -12), 9.0);
  EXPECT_FALSE(OpenedWindows.Maximize) << "a maximised Report window is not maximised again";

  // Before 6.086 a shown window comes second, behind the Equations window.
  StartOpenedWindows(".ZOL");
  // Record 7 is the single shown one, so it lands right behind window 1.
  Read(PositionsSection(records, 1), 6.0);
  EXPECT_EQ(OpenedWindows.Order[7], 2);
  EXPECT_EQ(OpenedWindows.Order[1], 1);
}

TEST_F(WindowPositions, PlaceStoredWindowTakesTheFrameBack) {
  // The stored left edge loses 14, giving 86. The top would lose 92, which puts 80 above the
  // screen, so it stops at 0. The size is the difference of the edges, 400 by 320. The bounds of a
  // missing window, or false as the last argument, give the default place of 350 by 250 at 20, 20.
  PlaceStoredWindow(1, {100, 80, 500, 400}, true);
  PlaceStoredWindow(1, {20, 20, 40, 40}, true);
  PlaceStoredWindow(1, {100, 80, 500, 400}, false);
  EXPECT_EQ(places.calls, (std::vector<std::string>{"move 1 86 0 400 320", "move 1 20 20 350 250",
                                                    "move 1 20 20 350 250"}));
}

TEST_F(WindowPositions, ReaderClosesAndPlacesTheWindowsThatExist) {
  // Just windows 1 and 7 exist, so no other window may appear in the calls.
  places.Open(1);
  places.Open(7);
  std::vector<std::string> records(9, Missing);
  records[0] = "100 80 500 400 1 0 0 1 0 12";
  records[6] = "120 140 520 440 1 5 6 2 0 0";
  Read(PositionsSection(records, 1), 9.0);
  // Each window is closed before it is moved. For window 7 the place is 120 - 14 = 106 and 140 -
  // 92 = 48, which stays clear of the limit at 0.
  EXPECT_EQ(places.calls, (std::vector<std::string>{"close 1", "move 1 86 0 400 320", "home",
                                                    "close 7", "move 7 106 48 400 300"}));
  // The two fields behind the shown flag hold the scroll offset in this window's record.
  EXPECT_EQ(places.diagramOffset.X, 5);
  EXPECT_EQ(places.diagramOffset.Y, 6);
}

// Windows that are not part of this run write back what they read.
TEST_F(WindowPositions, RecordsOfMissingWindowsComeBackUnchanged) {
  std::vector<std::string> records(9, Missing);
  // A mix of records with values in the fields whose meaning depends on the window: the limit in
  // record 1, the tab sizes in record 2, the offset in record 7 and the plot tab in record 9. No
  // window is open, so the writer has nothing newer to store.
  records[0] = "5 5 300 200 1 0 0 1 0 12";
  records[1] = "30 30 330 230 0 320 220 0 310 210";
  records[6] = "120 140 520 440 1 5 6 2 0 0";
  records[8] = "50 60 450 360 1 0 0 3 0 2";
  const std::vector<std::uint8_t> section = PositionsSection(records, -7);
  Read(section, 9.0);
  // Compares the whole section, so the count and the negative front window have to come back as
  // well.
  EXPECT_EQ(Write().bytes, section);
}

// A document whose windows were placed in a run with a display, opened and
// saved again without one, keeps every window record and the front window.
// The file is also a seed of the document reader's fuzz corpus.
TEST_F(WindowPositions, HeadlessOpenAndSaveKeepADisplayRunsRecords) {
  const std::string name = std::string(ZOL_FIXTURES_DIR) + "/documents/windows.zol";
  const char* const records[] = {"5 5 300 200 1 0 0 2 0 12",
                                 "30 30 330 230 0 320 220 0 310 210",
                                 Missing.c_str(),
                                 Missing.c_str(),
                                 "60 50 360 250 0 0 0 3 0 0",
                                 Missing.c_str(),
                                 "120 140 520 440 1 5 6 1 0 0",
                                 Missing.c_str(),
                                 "50 60 450 360 1 0 0 4 0 2"};
  // The kept records count from 1 like the windows, the array of texts from 0. Filling them
  // directly stands in for an earlier read.
  for (int n = 1; n <= WindowRecordCount; ++n) KeptWindowRecords[n] = Record(records[n - 1]);
  KeptFrontWindowNo = -7;
  EquationsText = "x = 3";
  const std::vector<std::uint8_t> written = WriteDocument(false);
  // With the variable set, the file is replaced before it is read below, so the comparison then
  // holds. A change to the document format needs such a run, or the stored file no longer matches.
  if (std::getenv("ZOL_UPDATE_DOCUMENTS")) {
    std::ofstream out(name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(written.data()),
              static_cast<std::streamsize>(written.size()));
  }
  std::ifstream in(name, std::ios::binary);
  const std::vector<std::uint8_t> fixture{std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>()};
  EXPECT_EQ(fixture, written);

  // Clears the kept records set above, so that the second save can draw on nothing but what the
  // open brought in.
  ResetAllGlobalState();
  ResetModel();
  ASSERT_TRUE(OpenModelBytes(false, "windows.zol", fixture));
  EXPECT_EQ(StoredFrontWindowNo, -7);
  EXPECT_EQ(OpenedWindows.FrontWindowNo, 7);
  EXPECT_TRUE(OpenedWindows.Maximize);
  // Every byte of the document has to match, not just the window section.
  EXPECT_EQ(WriteDocument(false), fixture);
}

// Damaged window records never reach a window outside the twelve, and every
// prefix or damaged copy opens without a crash.
TEST_F(WindowPositions, DamagedDocumentsOpenWithoutACrash) {
  std::ifstream in(std::string(ZOL_FIXTURES_DIR) + "/documents/windows.zol", std::ios::binary);
  const std::vector<std::uint8_t> whole{std::istreambuf_iterator<char>(in),
                                        std::istreambuf_iterator<char>()};
  ASSERT_FALSE(whole.empty());
  // Tries each length from empty to one byte short of the whole. Results are ignored, since most
  // of these opens may well fail; the test is that the program survives. The reset before each
  // open keeps one damaged document from affecting the next.
  for (std::size_t size = 0; size < whole.size(); ++size) {
    ResetAllGlobalState();
    ResetModel();
    OpenModelBytes(false, "w.zol", std::vector<std::uint8_t>(whole.begin(), whole.begin() + size));
  }
  // The constant seed gives the same damaged copies on each run, so a crash can be repeated.
  std::mt19937 random(67);
  for (int copy = 0; copy < 2000; ++copy) {
    std::vector<std::uint8_t> bytes = whole;
    // The limit is drawn again at each pass. It is at least 1 and at most 8, so each copy has
    // between one and eight bytes overwritten.
    for (int i = 0; i < 1 + static_cast<int>(random() % 8); ++i)
      bytes[random() % bytes.size()] = static_cast<std::uint8_t>(random());
    ResetAllGlobalState();
    ResetModel();
    OpenModelBytes(false, "w.zol", bytes);
  }
}

TEST_F(WindowPositions, TakeFrontmostWindowNoGoesFromTheBack) {
  OpenedWindows.Order.fill(0);
  // Order 1 is the frontmost window and higher numbers lie further back.
  OpenedWindows.Order[1] = 3;
  OpenedWindows.Order[7] = 1;
  OpenedWindows.Order[9] = 2;
  std::vector<int> taken;
  // One call more than there are windows: each call takes its window out of the order, and 0 says
  // that none is left.
  for (int i = 0; i < 4; ++i) taken.push_back(TakeFrontmostWindowNo());
  EXPECT_EQ(taken, (std::vector<int>{1, 9, 7, 0}));
  // With equal orders, as a damaged document may bring, the lower window number is taken first and
  // the other is not lost.
  OpenedWindows.Order[4] = OpenedWindows.Order[6] = 2;
  EXPECT_EQ(TakeFrontmostWindowNo(), 4);
  EXPECT_EQ(TakeFrontmostWindowNo(), 6);
}

TEST_F(WindowPositions, ShowWindowsAfterOpen) {
  for (int n : {1, 7, 9, 12}) places.Open(n);
  // Shown from the back, 1, then 9, then 7, so that the window with order 1 ends up on top. Window
  // 12 has no order and is closed.
  OpenedWindows.Order[1] = 3;
  OpenedWindows.Order[7] = 1;
  OpenedWindows.Order[9] = 2;
  ShowWindowsAfterOpen();
  // The windows that show again are not closed first.
  EXPECT_EQ(places.calls, (std::vector<std::string>{"close 12", "show 1", "show 9", "show 7"}));

  places.calls.clear();
  StartOpenedWindows(".TXT");
  OpenedWindows.Maximize = true;
  OpenedWindows.FrontWindowNo = 7;
  ShowWindowsAfterOpen();
  // After a text file the Equations window alone comes up. The front window and the maximised
  // state set above are ignored, and no other window is closed.
  EXPECT_EQ(places.calls, std::vector<std::string>{"show 1"});
  EXPECT_EQ(OpenedWindows.FrontWindowNo, 1);

  places.calls.clear();
  StartOpenedWindows(".ZOL");
  StoredFrontWindowNo = 12;
  OpenedWindows.Maximize = true;
  ShowWindowsAfterOpen();
  // The Report window is not among the stacked windows, so it is closed with the rest and then
  // brought up by its stored number. Maximising comes last, when the front window is settled.
  EXPECT_EQ(places.calls, (std::vector<std::string>{"close 7", "close 9", "close 12", "show 1",
                                                    "show 12", "front 12", "maximize"}));

  places.calls.clear();
  StartOpenedWindows(".ZOL");
  // With the minus sign the Report window is not brought up again, so the last call is the one for
  // window 1.
  StoredFrontWindowNo = -12;
  ShowWindowsAfterOpen();
  EXPECT_EQ(places.calls.back(), "show 1");

  places.calls.clear();
  // Loading a library must not disturb the windows on the screen, so no call at all is expected.
  LoadingLibrary = true;
  ShowWindowsAfterOpen();
  EXPECT_TRUE(places.calls.empty());
}

// A distributable program's model switches override the stored order.
TEST_F(WindowPositions, ADistributableModelsSwitchesChooseTheWindows) {
  struct Case {
    const char* name;
    std::vector<std::pair<SwitchRow, std::uint8_t>> rows;
    bool diagramShown;
    std::vector<std::string> expected;
  };
  // By default the Diagram window comes up alone, whatever the stored order says. If it is still
  // not visible after that, the Equations window is shown so that the user is not left without
  // one. With that switch off the stored order counts, and here it names window 9.
  const std::vector<Case> cases = {
      {"the Diagram window in front alone", {}, true, {"close 1", "close 5", "close 9", "show 7"}},
      {"the Diagram never shown brings the Equations window",
       {},
       false,
       {"close 1", "close 5", "close 9", "show 7", "show 1"}},
      {"stored order, Equations and Formatted off, maximised",
       {{SwitchRow::DiagramForemost, 0},
        {SwitchRow::EquationsVisible, 0},
        {SwitchRow::FormattedVisible, 0},
        {SwitchRow::MaximiseWindows, 1}},
       false,
       {"close 1", "close 5", "close 7", "show 9", "close 1", "close 5", "maximize"}},
      {"a document that stored no Equations window still shows it",
       {{SwitchRow::DiagramForemost, 0}},
       false,
       {"close 1", "close 5", "close 7", "show 9", "show 1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int n : {1, 5, 7, 9}) places.Open(n);
    // Set after the opens, which would otherwise decide it themselves. It stands for what the
    // program finds once it has tried to show the Diagram window.
    places.windows[7].Visible = c.diagramShown;
    places.calls.clear();
    DistributableMode = true;
    // Starts from the defaults for each case, so a case lists just the switches it changes and
    // none carries over.
    SwitchRows rows = DefaultSwitchRows;
    for (const auto& [row, on] : c.rows) rows[static_cast<int>(row)] = on;
    SetModelSwitches(1, rows);
    StartOpenedWindows(".ZOL");
    // The stored order leaves out the Equations window and names the Plot window alone, so whether
    // window 1 appears in the calls is decided by the switches.
    OpenedWindows.Order[1] = 0;
    OpenedWindows.Order[9] = 1;
    StoredFrontWindowNo = 12;
    ShowWindowsAfterOpen();
    EXPECT_EQ(places.calls, c.expected);
  }
}

}  // namespace
}  // namespace zol
