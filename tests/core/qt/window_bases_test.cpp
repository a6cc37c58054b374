/*
 * Runs the child-window base inside a real QMdiArea of 1200 by 800 and the dialog base on its own,
 * checking position, visibility, stacking, focus and help topic. The capitalised Show and Hide are
 * used beside Qt's own show, and IsVisible has to agree with both. Each WindowBases test starts
 * from a window already added to the area and hidden.
 */
#include "core/qt/window_bases.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMdiArea>
#include <QTest>
#include <QWhatsThis>
#include <memory>

#include "core/help_topic.h"
#include "tests/support/qt_application.h"

namespace zol {
namespace {

// Counts the times a widget is shown.
class ShowCounter : public QObject {
 public:
  int shows = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Show) ++shows;
    // False lets the event go on to the widget; the counter must only watch.
    return false;
  }
};

class WindowBases : public ::testing::Test {
 protected:
  void SetUp() override {
    test::EnsureQtApplication();
    area = std::make_unique<QMdiArea>();
    area->setFrameShape(QFrame::NoFrame);
    area->resize(1200, 800);
    area->show();
    form = new TGForm(5, QStringLiteral("Formatted Equations"));
    // The area owns the window from here on, so form is a plain pointer that must not be deleted.
    area->addSubWindow(form);
    form->Hide();
  }
  std::unique_ptr<QMdiArea> area;
  TGForm* form = nullptr;
};

TEST_F(WindowBases, ShowKeepsTheWindowReachableInTheClientArea) {
  ASSERT_EQ(area->viewport()->size(), QSize(1200, 800));
  form->move(2000, 2000);
  form->Show();
  EXPECT_TRUE(form->IsVisible);
  // The position (2000, 2000) is pulled back so that a corner of 96 by 72 stays inside: 1200 - 96
  // = 1104 and 800 - 72 = 728.
  EXPECT_EQ(form->pos(), QPoint(1104, 728));
}

TEST_F(WindowBases, HiddenWindowShowsAgainAndShowsOnce) {
  form->Show();
  form->Hide();
  EXPECT_FALSE(form->IsVisible);
  EXPECT_FALSE(form->isVisible());
  form->show();  // the on-show event
  EXPECT_TRUE(form->IsVisible);
  form->Hide();

  ShowCounter counter;
  form->installEventFilter(&counter);
  form->Show();
  form->Show();
  // The second Show finds the window visible and must not cause another show event.
  EXPECT_EQ(counter.shows, 1);
  EXPECT_TRUE(form->isVisible());

  form->showMinimized();
  form->Show();
  EXPECT_FALSE(form->isMinimized());
}

// A hidden window behind another comes out on top as the active one, and its
// content holds the input.
TEST_F(WindowBases, ShowInFrontActivatesTheWindowAndGivesItTheInput) {
  auto* content = new QLineEdit;
  form->setWidget(content);
  auto* other = new TGForm(6, QStringLiteral("Other"));
  area->addSubWindow(other);
  other->Show();
  area->setActiveSubWindow(other);

  form->ShowInFront();
  EXPECT_TRUE(form->IsVisible);
  EXPECT_EQ(area->activeSubWindow(), form);
  EXPECT_EQ(area->subWindowList(QMdiArea::StackingOrder).back(), form);
  EXPECT_EQ(area->focusWidget(), content);
}

TEST_F(WindowBases, FloatingNeedsASecondMonitor) { EXPECT_FALSE(TGForm::CanFloat()); }

TEST(DlgForm, HelpOpensTheDialogsTopicAtOnce) {
  test::EnsureQtApplication();
  TDlgForm dialog(77);
  dialog.show();
  QTest::keyClick(&dialog, Qt::Key_F1);
  EXPECT_EQ(LastHelpTopic, 77);

  // Cleared, so the 77 left by F1 cannot pass for the answer to the help button.
  LastHelpTopic = 0;
  QEvent helpButton(QEvent::EnterWhatsThisMode);
  QCoreApplication::sendEvent(&dialog, &helpButton);
  EXPECT_EQ(LastHelpTopic, 77);
  EXPECT_FALSE(QWhatsThis::inWhatsThisMode());
}

}  // namespace
}  // namespace zol
