// Where help requests go: the program's own help to the help window, every
// other file and web address to the desktop, with warning 3411 when nothing
// opens it.
#include "core/help_topic.h"

#include <gtest/gtest.h>

#include "core/folders.h"
#include "tests/support/fixture.h"
#include "tests/support/recording_help.h"

namespace zol {
namespace {

// Sets the two folders that decide which files count as the program's own help. The two recorders
// show whether a request reached the help window or the desktop, and they are new for each test.
class HelpRequests : public ::testing::Test {
 protected:
  void SetUp() override {
    ProgramFolder = "/opt/zol";
    DataFolder = "/opt/zol/data";
  }
  test::RecordingHelpWindow window;
  test::RecordingDesktopOpener desktop;
};

TEST_F(HelpRequests, TheProgramsHelpFileOpensTheWindowAtATopicOrTheContents) {
  // The file name matches in any letter case. HelpContext opens topic 13, while HelpDisplayTopic
  // asks for the contents and is recorded as 0.
  ShowHtmlHelp("/opt/zol/zol.CHM", HelpContext, 13);
  ShowHtmlHelp("/opt/zol/ZOL.chm", HelpDisplayTopic, 0);
  ShowHelpTopic(211);
  ShowHelpTopic(0);  // no request
  EXPECT_EQ(window.topics, (std::vector<int>{13, 0, 211}));
  // The later call with 0 does not overwrite the topic kept here.
  EXPECT_EQ(LastHelpTopic, 211);
  EXPECT_TRUE(desktop.opened.empty());
}

TEST_F(HelpRequests, OwnPagesStayInTheWindowEverythingElseGoesToTheDesktop) {
  struct Case {
    const char* address;
    bool ownPage;
  };
  // An own page is an htm or html file directly in the data folder or its help folder. A jump mark
  // or a step through .. makes no difference, but a subfolder or another file type sends the
  // address to the desktop. ZOL.chm in a foreign folder shows that the name alone does not decide.
  const Case cases[] = {
      {"/opt/zol/data/help/file.html#open", true},
      {"/opt/zol/data/help/../help/calculate.html", true},
      {"/opt/zol/data/NewFeatures.htm", true},
      {"/opt/zol/data/help/sub/page.html", false},
      {"/opt/zol/data/help/topics.tsv", false},
      {"/home/me/book/pump.htm", false},
      {"/home/me/other/ZOL.chm", false},
      {"https://example.org/zol", false},
      {"mailto:someone@example.org", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    // Both lists are emptied so that the sizes below count this address alone.
    window.pages.clear();
    desktop.opened.clear();
    OpenURLInBrowser(c.address);
    EXPECT_EQ(window.pages.size(), c.ownPage ? 1u : 0u);
    EXPECT_EQ(desktop.opened.size(), c.ownPage ? 0u : 1u);
    EXPECT_EQ(IsOwnHelpPage(c.address), c.ownPage);
  }
  desktop.opened.clear();
  // The desktop gets just the path; topic 5 is not passed on.
  ShowHtmlHelp("/home/me/lib/pumps.chm", HelpContext, 5);
  ShowHelpFile("/home/me/lib/pumps.pdf", "Help for pumps");
  EXPECT_EQ(desktop.opened,
            (std::vector<std::string>{"/home/me/lib/pumps.chm", "/home/me/lib/pumps.pdf"}));
  EXPECT_TRUE(window.topics.empty());
  EXPECT_TRUE(test::FakeUI().alerts.empty());
}

TEST_F(HelpRequests, AFileNothingOpensIsNamedInWarning3411) {
  // The desktop now reports that nothing opened the file, which leads to the warning.
  desktop.opens = false;
  ShowHelpFile("/home/me/lib/pumps.chm", "Help");
  ASSERT_EQ(test::FakeUI().alerts.size(), 1u);
  EXPECT_EQ(test::FakeUI().alerts[0].text,
            "No program on this system opens /home/me/lib/pumps.chm.");
}

// Runs without the fixture and so without its recorders. The topic number is still kept, and a
// file that cannot be shown raises no warning here.
TEST(HelpWithoutWindows, KeepsTheTopicAndShowsNothing) {
  ShowHelpTopic(83);
  ShowHelpFile("/home/me/lib/pumps.chm", "Help");
  EXPECT_EQ(LastHelpTopic, 83);
  EXPECT_TRUE(test::FakeUI().alerts.empty());
}

}  // namespace
}  // namespace zol
