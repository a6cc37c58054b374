// The help window on the shipped pages: topics open at their sections,
// links between pages stay in the window, web addresses go to the desktop.
#include "windows/help/qt/help_window.h"

#include <gtest/gtest.h>

#include <QTest>

#include "core/folders.h"
#include "tests/support/qt_application.h"
#include "tests/support/recording_help.h"

namespace zol {
namespace {

class HelpWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::EnsureQtApplication();
    DataFolder = ZOL_BINARY_DIR "/data";
    owned = std::make_unique<THelpWindow>();
    HelpWindow().Set(owned.get());
  }
  void TearDown() override { HelpWindow().Set(nullptr); }
  QString Page() const { return owned->Source().fileName(); }

  test::RecordingDesktopOpener desktop;
  std::unique_ptr<THelpWindow> owned;
};

TEST_F(HelpWindowTest, ATopicOpensItsSectionAndBackReturns) {
  THelpWindow& window = *owned;
  ShowHelpTopic(13);
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(Page(), "file.html");
  EXPECT_EQ(window.Source().fragment(), "open");
  EXPECT_TRUE(window.Browser().toPlainText().contains("Opens a model document"));

  ShowHelpTopic(211);  // the Display page of the Preferences
  EXPECT_EQ(Page(), "preferences.html");
  EXPECT_EQ(window.Source().fragment(), "display");
  window.Back();
  EXPECT_EQ(Page(), "file.html");
  window.Forward();
  EXPECT_EQ(Page(), "preferences.html");

  ShowHelpTopic(99999);  // no line: the contents
  EXPECT_EQ(Page(), "index.html");
}

TEST_F(HelpWindowTest, LinksBetweenPagesStayWebAddressesGoToTheDesktop) {
  THelpWindow& window = *owned;
  window.Contents();
  ASSERT_EQ(Page(), "index.html");
  emit window.Browser().anchorClicked(QUrl("calculate.html"));
  EXPECT_EQ(Page(), "calculate.html");
  window.FindField().setText("x^3 + y = 12");
  EXPECT_TRUE(window.FindNext());
  EXPECT_EQ(window.Browser().textCursor().selectedText(), "x^3 + y = 12");
  window.resize(760, 520);
  test::SaveScreenshot(window, "help-window");

  emit window.Browser().anchorClicked(QUrl("https://example.org/zol"));
  emit window.Browser().anchorClicked(QUrl("mailto:someone@example.org"));
  EXPECT_EQ(desktop.opened,
            (std::vector<std::string>{"https://example.org/zol", "mailto:someone@example.org"}));
  EXPECT_EQ(Page(), "calculate.html");
  window.OpenInBrowser();
  ASSERT_EQ(desktop.opened.size(), 3u);
  EXPECT_TRUE(QString::fromStdString(desktop.opened.back()).endsWith("calculate.html"));

  // The topic index lists the titles and opens the chosen one.
  const int row = window.TopicIndex().findText("Solve");
  ASSERT_GT(row, 0);
  emit window.TopicIndex().activated(row);
  EXPECT_EQ(window.Source().fragment(), "solve");
}

}  // namespace
}  // namespace zol
