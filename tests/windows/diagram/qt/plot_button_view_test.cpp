// Diagram buttons on screen: real buttons pressed, dragged and released
// offscreen, in design and use mode.
#include "windows/diagram/qt/plot_button_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QtTest/QTest>
#include <filesystem>
#include <tuple>

#include "compiler/variables.h"
#include "core/clipboard_formats.h"
#include "core/file_names.h"
#include "core/model.h"
#include "core/user_interface.h"
#include "core/folders.h"
#include "core/program_flags.h"
#include "diagram/diagram_items.h"
#include "tables/table_form.h"
#include "tables/table_store.h"
#include "tests/support/fixture.h"
#include "tests/support/qt_application.h"
#include "tests/support/recording_help.h"
#include "tests/support/temp_folder.h"
#include "windows/diagram/diagram_shell.h"
#include "windows/diagram/plot_button.h"
#include "windows/diagram/qt/diagram_controls_view.h"
#include "windows/diagram/qt/diagram_form.h"
#include "windows/diagram/standard_button_pictures.h"

namespace zol {
namespace {

// Places a real diagram form in an MDI area, adds DiagramButtonRec entries to the global list and
// sends mouse events to the widgets made for them. Tests add their records first, then call
// Settle, whose repaint brings the widgets into being; View depends on that. They start in design
// mode, where the mouse selects and drags, and UseMode switches over so that a release carries out
// the button's action. Results are read from the records, the widgets' pixels, the model's windows
// and recorders that take the place of help, desktop and Calculate commands.
class PlotButtonViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    area.resize(700, 450);
    area.addSubWindow(&form);
    model.ClearForNewModel();
    BlockList.clear();
    CreateMainBlock();
  }
  void TearDown() override {
    Diagram.ButtonList.clear();
    Diagram.HotAreaList.clear();
    // Sync after the lists are emptied removes the widgets of the records just freed, before the
    // form leaves the area.
    form.Controls().Sync();
    area.removeSubWindow(&form);
  }
  // The defaults make a link that opens child window 1, so a test that follows the link first adds
  // a hot area to be that window. The list owns each record separately, so returned references
  // stay good as more buttons are added.
  DiagramButtonRec& AddButton(const std::string& caption, std::int32_t left, std::int32_t top) {
    auto& button = *Diagram.ButtonList.emplace_back(std::make_unique<DiagramButtonRec>());
    button.ButtonType = TButtonType::LinkBButton;
    button.LinkButtonNo = 4;
    button.LinkButtonFileName = "1";
    button.Caption = caption;
    button.HoldLeft = left;
    button.HoldTop = top;
    button.Width = 90;
    button.Height = 30;
    return button;
  }
  // Unlike a plain show, this forces a paint and handles the events it causes, so every listed
  // button has a widget in its place afterwards.
  void Settle() {
    test::ShowAndSettle(area);
    form.Show();
    form.Canvas()->repaint();
    QApplication::processEvents();
  }
  // From design to use mode, with the window repainted.
  void UseMode() {
    model.HideorShowToolBar(form.State());
    form.Canvas()->repaint();
    QApplication::processEvents();
  }
  // Does no syncing of its own; a record without a widget yet would give a null pointer here.
  TPlotButton& View(const DiagramButtonRec& button) { return *form.Controls().ButtonOf(button); }
  QString StatusPanel(int n) { return form.StatusBar()->findChildren<QLabel*>().at(n)->text(); }
  // Takes the position twice, within the widget and on the screen, because a dragged widget may
  // move under the pointer.
  void Mouse(QWidget& widget, QEvent::Type type, QPoint p, QPoint screen) {
    // Qt reports the buttons held after the event, so a release holds none. A move is caused by no
    // button, yet still reports the left one as held.
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, p, screen, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      held, {});
    QApplication::sendEvent(&widget, &event);
  }

  // Declared first so that it is initialised first: the area and the form below are widgets and
  // need the application.
  bool app_ = (test::EnsureQtApplication(), true);
  QMdiArea area;
  TDiagramForm form;
  DiagramModel& model = form.Model();
};

TEST_F(PlotButtonViewTest, DesignModeSelectsDragsAndFramesTheButton) {
  DiagramButtonRec& open = AddButton("Pump", 20, 20);
  DiagramButtonRec& other = AddButton("Valve", 140, 20);
  Settle();
  ASSERT_TRUE(form.State().DesignMode());
  TPlotButton& view = View(open);
  Mouse(view, QEvent::MouseButtonPress, {5, 5}, {100, 100});
  // Both positions move by (10, 20), so the button goes from (20, 20) to (30, 40) when released.
  Mouse(view, QEvent::MouseMove, {15, 25}, {110, 120});
  EXPECT_EQ(" Open child window 1", StatusPanel(2));
  Mouse(view, QEvent::MouseButtonRelease, {15, 25}, {110, 120});
  EXPECT_TRUE(open.Selected);
  EXPECT_FALSE(other.Selected);
  EXPECT_EQ(30, open.HoldLeft);
  EXPECT_EQ(40, open.HoldTop);
  EXPECT_FALSE(DocumentSaved);

  // The drag has changed the record; the repaint brings the widget to the new place before its
  // geometry is read.
  form.Canvas()->repaint();
  QApplication::processEvents();
  EXPECT_EQ(QRect(30, 40, 90, 30), view.geometry());
  // The red dotted frame runs from (2, 2) to (Width - 2, Height - 2).
  const QImage image = view.grab().toImage();
  // The grabbed image is in device pixels and the checks are in widget units. On a screen with
  // ratio 2, the point (88, 2) is read at (176, 4).
  const double ratio = image.width() / double(view.width());
  // The limits leave room for a red that is slightly blended with its surroundings.
  auto red = [&](int x, int y) {
    const QColor c = image.pixelColor(int(x * ratio), int(y * ratio));
    return c.red() > 200 && c.green() < 80 && c.blue() < 80;
  };
  // Each side of the rectangle is dotted red, and nothing else is red.
  auto redAlong = [&](QPoint from, QPoint step, int n) {
    // Adds one for each red point among n points, starting at the first and moving by the step.
    int count = 0;
    for (int i = 0; i < n; ++i) count += red(from.x() + i * step.x(), from.y() + i * step.y());
    return count;
  };
  // On a button 90 by 30 the frame runs from 2 to 88 across, which is 87 points, and from 2 to 28
  // down, which is 27.
  for (const auto& [from, step, n] :
       {std::tuple{QPoint(2, 2), QPoint(1, 0), 87}, std::tuple{QPoint(2, 28), QPoint(1, 0), 87},
        std::tuple{QPoint(2, 2), QPoint(0, 1), 27}, std::tuple{QPoint(88, 2), QPoint(0, 1), 27}}) {
    const int count = redAlong(from, step, n);
    // More than a quarter but not all of the points must be red, which tells a dotted line from a
    // missing or solid one: 22 to 86 of 87, and 7 to 26 of 27.
    EXPECT_GT(count, n / 4);
    EXPECT_LT(count, n);
  }
  // The diagonal from (3, 3) to (26, 26) stays inside the frame, and the next check covers the two
  // rows above it, so red may appear on the frame only.
  EXPECT_EQ(0, redAlong({3, 3}, {1, 1}, 24));
  EXPECT_EQ(0, redAlong({0, 0}, {1, 0}, 90) + redAlong({1, 1}, {1, 0}, 89));
  EXPECT_FALSE(red(10, 10));
  EXPECT_TRUE(test::SaveScreenshot(area, "diagram-buttons"));
}

TEST_F(PlotButtonViewTest, UseModeReleaseRunsTheLink) {
  AddHotArea("Pump", {200, 100, 260, 140}, 0);
  DiagramButtonRec& open = AddButton("Pump", 20, 20);
  Settle();
  UseMode();
  QTest::mouseClick(&View(open), Qt::LeftButton, {}, QPoint(10, 10));
  QApplication::processEvents();
  DiagramWindowState* child = model.Window(1);
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(child, model.FrontWindow);
  QMdiSubWindow* front = area.activeSubWindow();
  ASSERT_NE(front, nullptr);
  // The link must bring the child window to the front on screen as well, not just in the model.
  EXPECT_NE(front, &form);
  EXPECT_TRUE(front->isVisible());
  EXPECT_NE(dynamic_cast<THotAreaForm*>(front), nullptr);
  // The same click that selects in design mode must leave the selection alone in use mode.
  EXPECT_FALSE(open.Selected);
}

// The main window's Calculate commands as a button reaches them.
struct RecordingCommands : DiagramShell {
  std::vector<std::string> calls;
  void Solve() override {
    // The flag is read during the call, so the text shows what was in force when the command ran,
    // not what the button asked for.
    calls.push_back(std::string("Solve skip=") + (SkipConfirmations ? "1" : "0"));
  }
  void MinMax() override {
    calls.push_back(std::string("MinMax skip=") + (SkipConfirmations ? "1" : "0"));
  }
  void SolveTable() override {
    // TabIndex counts from 0 and the text from 1; a 0 means that there was no parametric table
    // window at all.
    const TableForm* table = TableWindows[ParametricKind];
    calls.push_back("SolveTable on " + std::to_string(table ? table->TabIndex + 1 : 0));
  }
};

// Released in use mode: Link 1 runs its program to the end, a help button
// opens its file (the program's own pages in the help window, under the
// caption), and Calculate passes its kind, table and confirmations on.
TEST_F(PlotButtonViewTest, UseModeReleasesRunProgramsHelpAndCalculations) {
  test::TempFolder work{"zol_button_actions_"};
  test::RecordingHelpWindow helpWindow;
  test::RecordingDesktopOpener desktop;
  RecordingCommands commands;
  // The shell is registered by address and lives on this test's stack, so it is taken out again at
  // the end.
  DiagramShells().Set(&commands);
  // The program writes out.txt by a relative name, and the help file is also named without a
  // folder, so both depend on these settings.
  CurrentFolder = work.Text();
  DocumentFileName = work.Text() + "/tank.zol";
  DataFolder = work.Text() + "/data";
  work.Write("help.txt");
  // Lies under the data folder's help directory, which makes it one of the program's own pages: it
  // goes to the help window, while help.txt beside the document goes to the desktop.
  const std::string page = work.Write("data/help/pump.html");
  CreateVariable("X");
  const SmallInt x = MainBlock->NVars;
  // Three tables are made so that number 2, which the button asks for, is neither the first nor
  // the last.
  for (std::int32_t n = 1; n <= 3; ++n) {
    ParametricColumnVars = {x};
    ParametricColumnCount = 1;
    CreateParametricTable(1, "Table " + std::to_string(n));
  }

  DiagramButtonRec& program = AddButton("Run", 10, 10);
  program.LinkButtonNo = 1;
  // The file is written only after a pause, so finding it straight after the click proves that the
  // click waited for the program to end.
  program.LinkButtonFileName = "sh -c \"sleep 0.2; echo done > out.txt\"";
  DiagramButtonRec& beside = AddButton("Tank help", 10, 50);
  beside.ButtonType = TButtonType::HelpBButton;
  beside.LinkButtonFileName = "help.txt";
  DiagramButtonRec& own = AddButton("Pump help", 10, 90);
  own.ButtonType = TButtonType::HelpBButton;
  own.LinkButtonFileName = page;
  // As the calls at the end show, tag 0 solves, 2 runs MinMax and 1 solves a table. Only the first
  // skips confirmations, so the second also shows that the flag does not carry over.
  const struct {
    std::int32_t tag, table;
    bool skip;
  } calculations[] = {{0, 0, true}, {2, 0, false}, {1, 2, false}};
  std::vector<DiagramButtonRec*> calculate;
  for (const auto& c : calculations) {
    // The count so far sets the row, which puts the three buttons at 10, 50 and 90 so that none
    // covers another.
    DiagramButtonRec& button = AddButton("Go", 120, 10 + 40 * static_cast<int>(calculate.size()));
    button.ButtonType = TButtonType::CalcBButton;
    button.Tag = c.tag;
    button.CalcButtonTableID = c.table;
    button.SkipCalcButtonConfirms = c.skip;
    calculate.push_back(&button);
  }
  Settle();
  UseMode();
  const auto click = [&](const DiagramButtonRec& button) {
    QTest::mouseClick(&View(button), Qt::LeftButton, {}, QPoint(10, 10));
    QApplication::processEvents();
  };

  click(program);
  EXPECT_TRUE(std::filesystem::exists(work.Path() / "out.txt")) << "waited for";

  click(beside);
  ASSERT_EQ(desktop.opened.size(), 1u);
  EXPECT_EQ(ResolveFilePath(desktop.opened[0]), work.Path() / "help.txt");
  click(own);
  EXPECT_EQ(helpWindow.pages, std::vector<std::string>{page});
  EXPECT_EQ(helpWindow.captions, std::vector<std::string>{"Pump help"});
  // None of the three releases may have raised a message.
  EXPECT_TRUE(test::FakeUI().alerts.empty());

  for (const DiagramButtonRec* button : calculate) click(*button);
  EXPECT_EQ(commands.calls,
            (std::vector<std::string>{"Solve skip=1", "MinMax skip=0", "SolveTable on 2"}));
  // Takes the pointer to the local recorder out of the global registry before the recorder is
  // destroyed.
  DiagramShells().Set(nullptr);
  DocumentFileName.clear();
}

// The built-in pictures stand beside the captions; a picture file covers
// its button's face, stretched to it.
TEST_F(PlotButtonViewTest, ButtonsShowTheirPictures) {
  test::TempFolder pictures{"zol_button_view_"};
  // Copied into the folder under a plain name, so the button finds it through CurrentFolder.
  pictures.Write("pump.bmp",
                 test::ReadFileBytes(test::FixturePath("button_pictures/red_blue_40x20.bmp")));
  CurrentFolder = pictures.Text();
  const struct {
    TButtonType type;
    const char* caption;
    std::int32_t tag, bitmapNo;
  } kinds[] = {
      {TButtonType::CalcBButton, "Solve", 0, 0}, {TButtonType::CalcBButton, "Table", 1, 0},
      {TButtonType::PlotBButton, "Plot", 0, 0},  {TButtonType::PrintBButton, "Print", 0, 0},
      {TButtonType::HelpBButton, "Help", 0, 0},  {TButtonType::SaveBButton, "Save", 0, 0},
      {TButtonType::LoadBButton, "Load", 0, 0},  {TButtonType::LinkBButton, "Link", 0, 5}};
  // Steps of 85 leave 5 pixels between buttons 80 wide; the eighth starts at 605 and ends at 685,
  // still within the area.
  int left = 10;
  for (const auto& kind : kinds) {
    DiagramButtonRec& button = AddButton(kind.caption, left, 20);
    button.ButtonType = kind.type;
    button.Tag = kind.tag;
    button.LinkBitmapNo = kind.bitmapNo;
    button.ShowsGlyph = true;
    button.Width = 80;
    left += 85;
  }
  DiagramButtonRec& pictured = AddButton("Pump", 10, 70);
  pictured.Width = 60;
  pictured.Height = 25;
  pictured.GlyphFileName = "pump.bmp";
  // Needs the file name set just before it, since this is the step that turns the name into a
  // picture.
  AssignGlyph(pictured);
  Settle();
  area.resize(720, 450);
  QApplication::processEvents();

  TPlotButton& face = View(pictured);
  EXPECT_TRUE(face.text().isEmpty());
  const QImage image = face.grab().toImage();
  const double ratio = image.width() / double(face.width());
  const auto at = [&](int x, int y) { return image.pixelColor(int(x * ratio), int(y * ratio)); };
  // The picture is red on the left and blue on the right. Stretched from 40 to 60 wide, the
  // colours meet at 30, so 15 and 45 are the middles of the halves; unstretched, 45 would lie
  // beyond the picture.
  EXPECT_GT(at(15, 12).red(), 180);
  EXPECT_LT(at(15, 12).blue(), 80);
  EXPECT_GT(at(45, 12).blue(), 180);
  EXPECT_LT(at(45, 12).red(), 80);
  for (const auto& button : Diagram.ButtonList)
    if (button.get() != &pictured) {
      EXPECT_FALSE(View(*button).icon().isNull());
    }
  EXPECT_TRUE(test::SaveScreenshot(area, "diagram-button-pictures"));
}

// Use mode hides a transparent button; a click on its place reaches it
// through the window.
TEST_F(PlotButtonViewTest, AClickOnAHiddenTransparentButtonRunsItsLink) {
  AddHotArea("Pump", {200, 100, 260, 140}, 0);
  DiagramButtonRec& open = AddButton("", 40, 60);
  open.GlyphInd = 3;
  open.Hidden = true;
  Settle();
  UseMode();
  EXPECT_FALSE(View(open).isVisible());
  // The hidden widget gets no mouse events, so the canvas is clicked instead, at a point 10 pixels
  // inside the button's place at (40, 60).
  QTest::mouseClick(form.Canvas(), Qt::LeftButton, {}, QPoint(50, 70));
  QApplication::processEvents();
  ASSERT_NE(model.Window(1), nullptr);
  EXPECT_EQ(model.Window(1), model.FrontWindow);
}

// Cut and pasted through the clipboard, a transparent button comes back
// transparent: hidden in use mode, its new place still taking clicks.
TEST_F(PlotButtonViewTest, APastedTransparentButtonStaysTransparent) {
  AddHotArea("Pump", {200, 100, 260, 140}, 0);
  DiagramButtonRec& open = AddButton("", 40, 60);
  open.GlyphInd = TransparentGlyph;
  open.Hidden = true;
  Settle();
  // In design mode this click selects the button, and Cut below acts on the selection.
  QTest::mouseClick(&View(open), Qt::LeftButton, {}, QPoint(5, 5));
  ASSERT_TRUE(open.Selected);
  // Cutting removes the record from the list, so the reference to it must not be used from here
  // on.
  model.Edit(EditCommand::Cut);
  ASSERT_TRUE(UI().ClipboardHolds(DiagramButtonsClipboardFormat));
  ASSERT_TRUE(Diagram.ButtonList.empty());
  model.Edit(EditCommand::Paste);
  QApplication::processEvents();
  ASSERT_EQ(1u, Diagram.ButtonList.size());
  const DiagramButtonRec& pasted = *Diagram.ButtonList[0];
  EXPECT_EQ(TransparentGlyph, pasted.GlyphInd);
  // The copy lands 10 pixels right of and below the original. The cut place covered 40 to 129
  // across and 60 to 89 down, the new one covers 50 to 139 and 70 to 99, so the later click at
  // (135, 95) hits only the new one.
  EXPECT_EQ(QRect(50, 70, 90, 30), View(pasted).geometry());
  // Design mode still shows a transparent button so that it can be worked on; only use mode hides
  // it.
  EXPECT_TRUE(View(pasted).isVisible());

  UseMode();
  EXPECT_FALSE(View(pasted).isVisible());
  // Inside the pasted place, outside the cut one.
  QTest::mouseClick(form.Canvas(), Qt::LeftButton, {}, QPoint(135, 95));
  QApplication::processEvents();
  ASSERT_NE(model.Window(1), nullptr);
  EXPECT_EQ(model.Window(1), model.FrontWindow);
}

}  // namespace
}  // namespace zol
