/*
 * Runs the Open Lookup Table command against scripted file dialogs and checks what it leaves
 * behind: the tabs of the lookup window, the alerts, the recorded macro lines and the state of the
 * document and model. A test writes small table files to a temporary folder, queues the user's
 * answers and calls OpenLookupTable1Click. It then reads the dialog requests that FakeUI kept.
 */
#include "app/lookup_open.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/error_state.h"
#include "core/folders.h"
#include "core/model_status.h"
#include "core/program_flags.h"
#include "tables/lookup_file_io.h"
#include "tables/table_form.h"
#include "tables/table_store.h"
#include "tests/support/fixture.h"
#include "tests/support/recorded_macro_lines.h"
#include "tests/support/temp_folder.h"

namespace zol {
namespace {

using test::FakeUI;
using Lines = std::vector<std::string>;

std::vector<std::string> Titles(const std::vector<FileDialogRequest>& requests) {
  std::vector<std::string> titles;
  for (const FileDialogRequest& request : requests) titles.push_back(request.title);
  return titles;
}

std::vector<std::string> LookupTabs() {
  // Without a lookup window the entry is null, which counts as no tabs.
  TableForm* lookup = TableWindows[LookupKind];
  return lookup ? lookup->Tabs : Lines{};
}

class OpenLookupTable : public ::testing::Test {
 protected:
  // Queues the answer to one dialog, so it must be called before the command that opens the
  // dialog. A command that opens two dialogs needs a second answer queued after this one.
  void Choose(const Lines& files, bool formatBox, int filterIndex = 1) {
    FakeUI().fileAnswers.push_back({files, filterIndex, {formatBox}});
  }
  test::TempFolder folder;
};

TEST_F(OpenLookupTable, TheDialogOffersTheFormatBoxAndKeepsItsFilter) {
  PreferenceFolders = {folder.Text()};
  const std::string file = folder.Write("a.txt", "2 2\n1 2\n3 4\n");
  Choose({file}, false, 2);
  OpenLookupTable1Click();
  ASSERT_EQ(FakeUI().fileRequests.size(), 1U);
  const FileDialogRequest& first = FakeUI().fileRequests[0];
  EXPECT_TRUE(first.several);
  EXPECT_EQ(first.startFolder, folder.Text());
  EXPECT_EQ(first.filterIndex, 1);
  ASSERT_EQ(first.checkBoxes.size(), 1U);
  EXPECT_EQ(first.checkBoxes[0].text, "Read with format specification");
  EXPECT_FALSE(first.checkBoxes[0].checked);
  OpenLookupTable1Click();  // cancelled
  // The filter chosen in the first answer, 2, is offered the next time; at() fails the test if no
  // second dialog came.
  EXPECT_EQ(FakeUI().fileRequests.at(1).filterIndex, 2);
}

TEST_F(OpenLookupTable, FilesLoadInOrderUntilTheFirstThatFails) {
  const std::string first = folder.Write("first.txt", "2 2\n1 2\n3 4\n");
  const std::string bad = folder.Write("bad.txt", " \n");
  const std::string third = folder.Write("third.txt", "1 1\n5\n");
  MacroRecording = true;
  test::RecordedMacroLines recorded;
  // third.txt is a good file, so its missing tab shows that loading stops at bad.txt instead of
  // skipping it.
  Choose({first, bad, third}, false);
  OpenLookupTable1Click();
  EXPECT_EQ(LookupTabs(), (Lines{"first"}));
  EXPECT_EQ(FakeUI().alerts.size(), 1U);
  EXPECT_EQ(recorded.lines, (Lines{"OpenLookup " + first}));
  EXPECT_EQ(ErrorState, 0);

  // A failure the reader leaves unreported is shown once too.
  FakeUI().alerts.clear();
  Choose({folder.Text() + "/gone.lkt", third}, false);
  OpenLookupTable1Click();
  ASSERT_EQ(FakeUI().alerts.size(), 1U);
  EXPECT_NE(FakeUI().alerts[0].text.find("gone.lkt"), std::string::npos);
  EXPECT_EQ(LookupTabs(), (Lines{"first"}));
}

TEST_F(OpenLookupTable, TextFilesAskForAFormatFileWhenTheBoxIsTicked) {
  const std::string text = folder.Write("data.txt", "2 2\n1 2\n3 4\n");
  Choose({text}, true);
  // Cancelling the format dialog does not cancel the opening: data.txt still gets its tab.
  FakeUI().fileAnswers.push_back({});  // no format file chosen
  OpenLookupTable1Click();
  EXPECT_EQ(Titles(FakeUI().fileRequests), (Lines{"Open Lookup Table", "Select Format File"}));
  EXPECT_EQ(LookupTabs(), (Lines{"data"}));

  // A ".LKT" file never asks.
  FakeUI().fileRequests.clear();
  const std::string lkt = folder.Text() + "/data2.lkt";
  // Saves from the lookup window filled above, so this half of the test needs the first.
  SaveLookupFile(lkt, LookupKind, false, true, false, false, false, false);
  Choose({lkt}, true);
  OpenLookupTable1Click();
  EXPECT_EQ(Titles(FakeUI().fileRequests), (Lines{"Open Lookup Table"}));
  EXPECT_EQ(LookupTabs(), (Lines{"data", "data2"}));
}

TEST_F(OpenLookupTable, SuccessMarksTheDocumentChangedAndClearsTheCompiledModel) {
  const std::string file = folder.Write("a.txt", "1 1\n5\n");
  // Both start as true, so that a false at the end can only come from the command.
  DocumentSaved = true;
  ModelCompiled = true;
  Choose({file}, false);
  OpenLookupTable1Click();
  EXPECT_EQ(LookupTabs(), (Lines{"a"}));
  EXPECT_FALSE(DocumentSaved);
  EXPECT_FALSE(ModelCompiled);
}

}  // namespace
}  // namespace zol
