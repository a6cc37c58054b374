// The main window's frame as a user first meets it: the Equations window's
// start size, Cascade and the client area's scrolling, and the caption.
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QScrollBar>
#include <QSizeGrip>
#include <QStatusBar>
#include <QStyle>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "app/main_caption.h"
#include "app/qt/auto_save_dialog.h"
#include "app/qt/multiple_copies.h"
#include "core/qt/alert_dialogs.h"
#include "core/folders.h"
#include "core/program_flags.h"
#include "core/settings.h"
#include "core/windows/window_slots.h"
#include "tests/app/qt/windowed_fixture.h"
#include "windows/equations/qt/password_dialog.h"
#include "windows/warnings/qt/warnings_dialog.h"

namespace zol {
namespace {

class MainFrame : public test::WindowedProgram {
 protected:
  void SetUp() override {
    WindowedProgram::SetUp();
    std::filesystem::remove(UserConfigFolder() + "/ZOL.ini");
  }
  void TearDown() override {
    // The program's end stores its placement: the next test starts afresh.
    WindowedProgram::TearDown();
    ReleaseCopySlot();
    std::filesystem::remove(UserConfigFolder() + "/ZOL.ini");
  }
  QRect ClientRect() const { return main->ClientArea().viewport()->rect(); }
  // Lets the window system's events arrive until done holds.
  static bool WaitFor(const std::function<bool()>& done) { return QTest::qWaitFor(done, 30000); }
  static QRect Available() { return QGuiApplication::primaryScreen()->availableGeometry(); }
};

TEST_F(MainFrame, EquationsWindowFillsTheClientAreaOnceTheMainWindowHasItsSize) {
  struct Case {
    const char* placement;  // "ZOL.ini"; nullptr: a first run
    const char* name;
  };
  const Case cases[] = {
      {nullptr, "first-run-restored"},
      {"1\n0 20 20 420 320\n", "late-maximize"},
  };
  for (const Case& c : cases) {
    if (c.placement) std::ofstream(UserConfigFolder() + "/ZOL.ini") << c.placement;
    Start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get(), 30000));
    TEquationForm& equations = *main->EquationForm();
    if (c.placement) {
      // The window manager maximizes the shown window only now.
      EXPECT_FALSE(main->isMaximized());
      main->setGeometry(Available());
      EXPECT_TRUE(WaitFor([&] { return ClientRect().width() > 600; })) << c.name;
    } else {
      // Maximized; un-maximized, a usable window rather than the layout's least.
      EXPECT_TRUE(main->isMaximized());
      main->showNormal();
      EXPECT_TRUE(WaitFor([&] { return !main->isMaximized(); })) << c.name;
      EXPECT_GE(main->width(), Available().width() / 2) << c.name;
      EXPECT_GE(main->height(), Available().height() / 2) << c.name;
      EXPECT_TRUE(Available().contains(main->geometry())) << c.name;
    }
    EXPECT_TRUE(WaitFor([&] { return equations.geometry() == ClientRect(); }))
        << c.name << ": " << equations.geometry().width() << "x" << equations.geometry().height()
        << " in " << ClientRect().width() << "x" << ClientRect().height();
    EXPECT_TRUE(test::SaveScreenshot(*main, c.name));

    // Placed by the user, the window keeps its place when the frame changes.
    const QRect placed(10, 10, 360, 260);
    equations.setGeometry(placed);
    main->resize(main->width() - 40, main->height() - 30);
    QTest::qWait(20);
    EXPECT_EQ(equations.geometry(), placed) << c.name;
    main.reset();
    ReleaseCopySlot();
    std::filesystem::remove(UserConfigFolder() + "/ZOL.ini");
  }
}

TEST_F(MainFrame, CascadeKeepsWindowsUsableAndTheClientAreaScrolls) {
  Start();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get(), 30000));
  TEquationForm& equations = *main->EquationForm();
  TGForm& solution = *main->FormInSlot(SolutionWindowSlot);

  // Alone, the Solution window takes the whole client area.
  equations.Hide();
  solution.Show();
  solution.resize(120, 90);
  main->Menu().cascade->trigger();
  EXPECT_EQ(solution.geometry(), ClientRect());

  // A maximized Equations window goes back, its caption showing; the front
  // window stays in front, a caption lower and to the right, and reaches the
  // client area's far corner.
  equations.Show();
  equations.showMaximized();
  solution.Show();
  main->ClientArea().setActiveSubWindow(&solution);
  main->Menu().cascade->trigger();
  EXPECT_FALSE(equations.isMaximized());
  EXPECT_EQ(equations.pos(), QPoint(0, 0));
  const QPoint step = solution.pos();
  EXPECT_GT(step.x(), 10);
  EXPECT_EQ(step.x(), step.y());
  EXPECT_EQ(solution.geometry().bottomRight(), ClientRect().bottomRight());
  EXPECT_EQ(equations.size(), solution.size());
  EXPECT_EQ(main->ClientArea().activeSubWindow(), &solution);
  for (TGForm* form : {static_cast<TGForm*>(&equations), &solution}) {
    EXPECT_GE(form->width(), form->minimumSizeHint().width());
    EXPECT_GE(form->height(), form->minimumSizeHint().height());
  }
  EXPECT_TRUE(test::SaveScreenshot(*main, "cascade"));

  // A smaller frame leaves the windows partly outside: the area scrolls.
  main->showNormal();
  main->setGeometry(40, 40, 420, 320);
  ASSERT_TRUE(WaitFor([&] { return ClientRect().height() < 300; }));
  EXPECT_TRUE(WaitFor([&] {
    return main->ClientArea().horizontalScrollBar()->isVisible() &&
           main->ClientArea().verticalScrollBar()->isVisible();
  }));
  EXPECT_GT(main->ClientArea().verticalScrollBar()->maximum(), 0);
  EXPECT_TRUE(test::SaveScreenshot(*main, "cascade-scrolled"));
}

TEST_F(MainFrame, CaptionIsTheProgramsOwnWithAModifiedMark) {
  Start();
  main->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(main.get(), 30000));
  // The window system is given no application name to append to captions,
  // the main window's or a dialog's.
  EXPECT_TRUE(QGuiApplication::applicationDisplayName().isEmpty());
  const std::string hello = DocumentFileName;
  EXPECT_EQ(main->windowTitle().toStdString(), "ZOL:  " + hello);

  // Typing marks the model changed, also with the tool bar hidden; opening
  // another model drops the mark.
  FormatInfo.HideSpeedbar = true;
  main->EquationForm()->Editor->setFocus();
  QTest::keyClicks(main->EquationForm()->Editor, "z=1");
  main->Idle();
  EXPECT_EQ(main->windowTitle().toStdString(), "ZOL:  " + hello + "*");
  EXPECT_TRUE(test::SaveScreenshot(*main, "main-window-changed-model"));
  const std::string other = root.Write("other.txt", "a=1\n");
  main->ReadaFile(other);
  main->Idle();
  EXPECT_EQ(main->windowTitle().toStdString(), "ZOL:  " + other);
  FormatInfo.doComplex = true;
  main->Idle();
  EXPECT_EQ(main->windowTitle().toStdString(), MainCaptionText());
  EXPECT_EQ(main->windowTitle().toStdString(), "ZOL:  " + other + " -  (Complex Mode)");
  EXPECT_TRUE(QGuiApplication::applicationDisplayName().isEmpty());
}

// The lowest edge of the visible widgets inside the window, in its own
// coordinates.
int LowestContent(QWidget& window) {
  int lowest = 0;
  for (QWidget* child : window.findChildren<QWidget*>())
    if (child->isVisible() && !child->isWindow() && child->children().isEmpty())
      lowest = std::max(lowest, child->mapTo(&window, QPoint(0, child->height())).y());
  return lowest;
}

// The window's bottom edge, for a person to look at.
void SaveBottomEdge(QWidget& window, const char* name) {
  const int strip = std::min(window.height(), 40);
  EXPECT_TRUE(test::SaveScreenshot(
      window.grab(QRect(0, window.height() - strip, window.width(), strip)).toImage(), name));
}

// A window manager draws a resizing strip along the bottom of a resizable
// window that is not maximized: dialogs keep their size so that they get
// none, and no window has a size grip or an empty area of its own there.
TEST_F(MainFrame, NoResizingStripOrEmptyAreaAlongTheBottom) {
  Start();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get(), 30000));
  MessageBoxDialog information(
      "There is one equation and one variable.  No syntax errors were "
      "detected.",
      AlertIcon::Information, ButtonOK, 0, nullptr, main.get());
  TWarnMultCopy anotherCopy(main.get());
  TPassWordDlg password(main.get());
  TAutoSaveDlg autoSave(main.get());
  QDialog* const dialogs[] = {&information, &anotherCopy, &password, &autoSave,
                              main->WarningsDialog()};
  for (QDialog* dialog : dialogs) {
    const std::string title = dialog->windowTitle().toStdString();
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog, 30000));
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize()) << title;
    EXPECT_EQ(dialog->size(), dialog->maximumSize()) << title;
    EXPECT_TRUE(dialog->findChildren<QSizeGrip*>().isEmpty()) << title;
    // Its contents fit, and below the lowest of them is the layout's margin
    // only.
    EXPECT_GE(dialog->width(), dialog->layout()->minimumSize().width()) << title;
    EXPECT_GE(dialog->height(), dialog->layout()->minimumSize().height()) << title;
    EXPECT_LE(dialog->height() - LowestContent(*dialog),
              dialog->layout()->contentsMargins().bottom())
        << title;
    if (dialog == &information) {
      EXPECT_TRUE(test::SaveScreenshot(*dialog, "information-dialog"));
      SaveBottomEdge(*dialog, "information-dialog-bottom-edge");
    }
    dialog->hide();
  }
  // Maximized, the main window has no resizing frame; it has no status bar
  // or size grip of its own, and the Equations window that fills the client
  // area ends with its status bar and its frame.
  EXPECT_TRUE(main->isMaximized());
  EXPECT_TRUE(main->findChildren<QStatusBar*>().isEmpty());
  EXPECT_TRUE(main->findChildren<QSizeGrip*>().isEmpty());
  EXPECT_EQ(main->ClientArea().geometry().bottom(), main->rect().bottom());
  TEquationForm& equations = *main->EquationForm();
  ASSERT_TRUE(WaitFor([&] { return equations.geometry() == ClientRect(); }));
  const int frame =
      equations.style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &equations);
  const QWidget& status = *equations.StatusBar;
  EXPECT_EQ(status.mapTo(main.get(), QPoint(0, status.height())).y(), main->height() - frame);
  EXPECT_TRUE(test::SaveScreenshot(*main, "main-window-bottom-edge"));
  SaveBottomEdge(*main, "main-window-bottom-strip");
}

}  // namespace
}  // namespace zol
