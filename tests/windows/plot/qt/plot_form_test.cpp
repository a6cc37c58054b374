/*
 * Drives the Plot window as a user does, with clicks, drags, keys and the wheel, and checks both
 * the widgets and the plot data behind them. The tests share a fixture that opens a document of
 * three plots and shows the first. Changes are made in WorkingPlot, the plot on screen, while
 * PlotList keeps the plots in tab order. Dialogs opened from the window are modal, so their steps
 * are queued on a zero timer before the click that opens them. Results are copied into locals, to
 * be checked after that click returns.
 */
#include "windows/plot/qt/plot_form.h"

#include <gtest/gtest.h>

#include <sstream>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QHelpEvent>
#include <QMenu>
#include <QWheelEvent>
#include <QTimer>
#include <QToolTip>
#include <QtTest/QTest>

#include "core/global_reset.h"
#include "core/program_flags.h"
#include "core/qt/qt_user_interface.h"
#include "core/settings.h"
#include "core/windows/diagram_window.h"
#include "files/document_reader.h"
#include "plot/plot_list.h"
#include "plot/plot_template.h"
#include "plot/plot_undo.h"
#include "tests/support/fixture.h"
#include "tests/support/qt_application.h"
#include "tests/support/recording_plot_view.h"
#include "tests/support/temp_folder.h"
#include "windows/plot/plot_items.h"
#include "windows/plot/plot_tab_info.h"
#include "windows/dialogs/tab_info/qt/tab_info_dialog.h"
#include "windows/plot/qt/align_dialog.h"
#include "windows/plot/qt/box_dialog.h"

namespace zol {
namespace {

// The window is built hidden and without plots; a test calls OpenPlots when it needs them, so the
// starting state can be tested too.
class PlotFormTest : public ::testing::Test {
 protected:
  // plots.zol open and the window shown on its first plot.
  void OpenPlots() {
    ASSERT_TRUE(OpenModelFile(false, test::FixturePath("documents/plots.zol")));
    ASSERT_EQ(PlotList.size(), 3u);
    // Set before the window is shown, so that a test can tell whether showing a plot wrongly marks
    // the document as changed.
    DocumentSaved = true;
    CurrentPlotNo = 1;
    form.PlotModel().ShowFocus();
    QApplication::processEvents();
  }
  // Tabs count from 0 and plots from 1, so TabCentre(1) is the tab of plot 2.
  QPoint TabCentre(int i) { return form.PlotTabControl->tabRect(i).center(); }
  // Lists the captions in PlotList order, which is how the tests see that plots have changed
  // places.
  std::vector<std::string> Captions() {
    std::vector<std::string> captions;
    for (const auto& plot : PlotList) captions.push_back(plot->UserCaption);
    return captions;
  }
  // The application exists before the window.
  bool app_ = (test::EnsureQtApplication(), true);
  TPlotForm form;
};

TEST_F(PlotFormTest, StartsHiddenAndShowsItsPlotsOnTabs) {
  EXPECT_FALSE(form.IsVisible);
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Plot Window 0"));
  EXPECT_EQ(TPlotForm::HelpContext, 7);
  EXPECT_TRUE(form.StatusBar->isHidden());
  EXPECT_EQ(form.StatusBar->font().pointSize(), 10);
  // The window's model is in the window table from construction on, before anything is shown.
  EXPECT_EQ(WindowTable[PlotWindowSlot], &form.PlotModel());
  OpenPlots();
  PlotTabBar& tabs = *form.PlotTabControl;
  ASSERT_EQ(tabs.count(), 3);
  // The low byte of a colour value is red, so 0x0000FF is pure red and not blue.
  PlotList[1]->PlotWInfo.TabColor = 0x0000FF;  // red
  form.Repaint();
  const QImage strip = tabs.grab().toImage();
  // A point 4 pixels in from the tab's corner shows the background, away from the label in the
  // middle. The grabbed image is in device pixels, so the point is scaled: at a ratio of 2 it is
  // read at twice its coordinates.
  const QPoint inside = tabs.tabRect(1).topLeft() + QPoint(4, 4);
  EXPECT_EQ(strip.pixelColor(inside * strip.devicePixelRatio()), QColor(Qt::red));

  QTest::mouseClick(&tabs, Qt::LeftButton, {}, TabCentre(1));
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Pressure"));
  EXPECT_EQ(CurrentPlotNo, 2);
  EXPECT_EQ(tabs.tabToolTip(2), QStringLiteral("P vs T"));
  test::SaveScreenshot(form, "plot-window");

  // The third tab dragged onto the first.
  test::RecordingDiagramButtons diagram;
  // Two diagram buttons that point at plots 3 and 1. Moving the third plot to the front makes it
  // plot 1 and the old first plot 2, so the buttons must be renumbered to 1 and 2 to go on opening
  // the same plots.
  diagram.buttons = {{true, 3}, {true, 1}};
  QTest::mouseClick(&tabs, Qt::LeftButton, {}, TabCentre(2));
  QTest::mousePress(&tabs, Qt::LeftButton, {}, TabCentre(2));
  QTest::mouseMove(&tabs, TabCentre(0));
  QTest::mouseRelease(&tabs, Qt::LeftButton, {}, TabCentre(0));
  EXPECT_EQ(Captions(), (std::vector<std::string>{"Plot 3", "Plot 1", "Pressure"}));
  EXPECT_EQ(diagram.PlotNumbers(), (std::vector<std::int32_t>{1, 2}));
  EXPECT_EQ(tabs.tabText(0), QStringLiteral("Plot 3"));
}

TEST_F(PlotFormTest, OpeningAndShowingKeepsTheDocumentSaved) {
  OpenPlots();
  QTest::mouseClick(form.PlotTabControl, Qt::LeftButton, {}, TabCentre(2));
  EXPECT_TRUE(DocumentSaved);
  // Thirty pixels wider is enough to count as a change. Switching tabs just before did not.
  form.resize(form.width() + 30, form.height());
  EXPECT_FALSE(DocumentSaved) << "a resize by the user changes the document";
}

TEST_F(PlotFormTest, TheWindowClosesByHidingAndAfterAPaintWithoutCurves) {
  OpenPlots();
  form.close();
  EXPECT_FALSE(form.IsVisible);
  // Closing only hides the window: its model stays in the table, so the same window can be shown
  // again below.
  EXPECT_EQ(WindowTable[PlotWindowSlot], &form.PlotModel());
  form.PlotModel().ShowFocus();
  QApplication::processEvents();
  FreeCurveChain(PlotList[0]->PlotWInfo.FirstPlotInfo);
  // The stored plot and the working plot each hold a pointer to the curves. The working one is
  // cleared by hand so that the paint finds no curves instead of freed ones.
  WorkingPlot.PlotWInfo.FirstPlotInfo = nullptr;
  // repaint draws at once, inside this call. The window may not close itself in the middle of its
  // own paint, so the closing waits in the event queue until processEvents runs.
  form.Client->repaint();
  EXPECT_TRUE(form.IsVisible) << "not from inside the paint";
  QApplication::processEvents();
  EXPECT_FALSE(form.IsVisible);
}

TEST_F(PlotFormTest, TheToolBarKeepsItsPlaceAndItsCloseBoxClearsTheSelection) {
  OpenPlots();
  form.ShowToolBar(true, 420, 60);
  QApplication::processEvents();
  QTest::mousePress(form.ToolBar, Qt::LeftButton, {}, QPoint(5, 5));
  // The pointer goes from (5, 5) to (25, 45), a move of 20 across and 40 down, which takes the bar
  // from (420, 60) to (440, 100).
  QTest::mouseMove(form.ToolBar, QPoint(25, 45));
  QTest::mouseRelease(form.ToolBar, Qt::LeftButton, {}, QPoint(25, 45));
  EXPECT_EQ(form.ToolBar->pos(), QPoint(440, 100));
  // Going to another plot and back must neither hide the bar nor return it to where it first
  // appeared.
  QTest::mouseClick(form.PlotTabControl, Qt::LeftButton, {}, TabCentre(1));
  QTest::mouseClick(form.PlotTabControl, Qt::LeftButton, {}, TabCentre(0));
  EXPECT_FALSE(form.ToolBar->isHidden());
  EXPECT_EQ(form.ToolBar->pos(), QPoint(440, 100));

  SelectAllText();
  // Makes sure that something is selected first; otherwise the count of 0 after the close box
  // would prove nothing.
  ASSERT_GT(NTextItemsSelected(), 0);
  QTest::mouseClick(form.ToolBar->CloseToolBar, Qt::LeftButton);
  EXPECT_TRUE(form.ToolBar->isHidden());
  EXPECT_EQ(NTextItemsSelected(), 0);
}

TEST_F(PlotFormTest, TheReturnButtonGoesBackToTheCallingDiagram) {
  // Takes the diagram's place in the window table and notes which diagram number it is asked to
  // show.
  struct CallingDiagram : DiagramWindow {
    std::vector<std::int32_t> shown;
    void ShowDiagramWindowNo(std::int32_t n) override { shown.push_back(n); }
  } diagram;
  SetWindow<DiagramWindow>(&diagram);
  OpenPlots();
  // Naming a calling diagram is what makes the return button appear. Using the button hides it
  // again together with the window, and passes on the same number, 2.
  form.PlotModel().SetCallingDiagramForm(2);
  EXPECT_FALSE(form.ReturntoDiagramBtn->isHidden());
  QTest::mouseClick(form.ReturntoDiagramBtn, Qt::LeftButton);
  EXPECT_TRUE(form.ReturntoDiagramBtn->isHidden());
  EXPECT_FALSE(form.IsVisible);
  EXPECT_EQ(diagram.shown, std::vector<std::int32_t>{2});
  // The diagram is a local of this test, so the table must drop its pointer before the test
  // returns.
  SetWindow<DiagramWindow>(nullptr);
}

// New objects drawn with the mouse through the tool bar's buttons.
TEST_F(PlotFormTest, TheToolBarDrawsObjects) {
  OpenPlots();
  form.resize(760, 560);
  form.ShowToolBar(true, 660, 40);
  WorkingPlot.PlotObjectList->clear();
  PlotClient* client = form.Client;
  // Presses a tool button, drags on the client and returns the rectangle of the last object in the
  // list, which is the one just drawn. The button has to be down before the drag and up after it,
  // since one press draws one object.
  const auto drag = [&](QToolButton* button, QPoint from, QPoint to, Qt::KeyboardModifiers keys) {
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(button->isChecked());
    QTest::mousePress(client, Qt::LeftButton, keys, from);
    QTest::mouseMove(client, to);
    QTest::mouseRelease(client, Qt::LeftButton, keys, to);
    EXPECT_FALSE(button->isChecked()) << "the button goes up";
    return WorkingPlot.PlotObjectList->back()->theRect;
  };
  struct Case {
    QToolButton* button;
    QPoint to, end;
  };
  // With Shift held, a line from (100, 100) snaps to level, upright or diagonal: 60 by 10 becomes
  // level, 10 by 60 upright, and 40 by 30 a diagonal of 40 by 40. A box becomes a square on its
  // shorter side, so both 30 by 80 and 80 by 30 end at (130, 130).
  for (const Case& c : {Case{form.ToolBar->lineButton, {160, 110}, {160, 100}},
                        Case{form.ToolBar->lineButton, {110, 160}, {100, 160}},
                        Case{form.ToolBar->lineButton, {140, 130}, {140, 140}},
                        Case{form.ToolBar->BoxButton, {130, 180}, {130, 130}},
                        Case{form.ToolBar->BoxButton, {180, 130}, {130, 130}}}) {
    const SmallRect r = drag(c.button, {100, 100}, c.to, Qt::ShiftModifier);
    EXPECT_EQ(QPoint(r.Right, r.Bottom), c.end) << c.to.x() << "," << c.to.y();
  }
  WorkingPlot.PlotObjectList->clear();
  drag(form.ToolBar->lineButton, {120, 300}, {260, 380}, {});
  QTest::keyClick(client, Qt::Key_Z, Qt::ControlModifier);  // not a command of the window
  form.PlotModel().Edit(EditCommand::Undo);
  EXPECT_TRUE(WorkingPlot.PlotObjectList->empty()) << "undo removes the new line";
  // The second undo takes back the first, so the line returns. It is the one object counted in the
  // checks that follow.
  form.PlotModel().Edit(EditCommand::Undo);
  ASSERT_EQ(WorkingPlot.PlotObjectList->size(), 1u);

  // Escape, and a first press on the tool bar, draw nothing.
  QTest::mouseClick(form.ToolBar->polygonButton, Qt::LeftButton);
  QTest::keyClick(client, Qt::Key_Escape);
  QTest::mouseClick(form.ToolBar->polygonButton, Qt::LeftButton);
  // The click is sent to the client at a point covered by the tool bar. It ends the drawing before
  // a first corner is set, so the list keeps its one object and the button goes up.
  QTest::mouseClick(client, Qt::LeftButton, {}, form.ToolBar->geometry().center());
  EXPECT_EQ(WorkingPlot.PlotObjectList->size(), 1u);
  EXPECT_FALSE(form.ToolBar->polygonButton->isChecked());

  drag(form.ToolBar->BoxButton, {300, 290}, {420, 360}, {});
  QTest::mouseClick(form.ToolBar->polygonButton, Qt::LeftButton);
  // Three corners and a closing click. (451, 301) is only one pixel from the first corner, so it
  // closes the polygon and is stored as exactly (450, 300), which makes four points for three
  // corners.
  for (QPoint p : {QPoint(450, 300), QPoint(560, 310), QPoint(520, 400), QPoint(451, 301)})
    QTest::mouseClick(client, Qt::LeftButton, {}, p);
  // The line brought back by undo, then the box, then the polygon. The box is thus at index 1 when
  // it is selected below.
  ASSERT_EQ(WorkingPlot.PlotObjectList->size(), 3u);
  const PlotObjectRec& polygon = *WorkingPlot.PlotObjectList->back();
  EXPECT_EQ(polygon.NPts, 4);
  EXPECT_EQ((*polygon.Pts)[3], (PlotPoint{450, 300}));
  SelectObject(*(*WorkingPlot.PlotObjectList)[1]);
  form.Repaint();
  test::SaveScreenshot(form, "plot-window-objects");

  // With the rectangle selected the rectangle button opens its dialog and
  // draws none.
  bool opened = false;
  QTimer::singleShot(0, [&opened] {
    if (auto* dialog = dynamic_cast<TPlotBoxDlg*>(QApplication::activeModalWidget())) {
      opened = true;
      dialog->reject();
    }
  });
  QTest::mouseClick(form.ToolBar->BoxButton, Qt::LeftButton);
  EXPECT_TRUE(opened);
  // The button serves two purposes, so it is checked that opening the dialog has not also left a
  // drawing waiting for its first press.
  EXPECT_FALSE(form.Drawing().Active());
  EXPECT_FALSE(form.ToolBar->BoxButton->isChecked());
}

TEST_F(PlotFormTest, TheAlignDialogOffersWhatTheSelectionAllows) {
  OpenPlots();
  WorkingPlot.PlotTextList->clear();
  // Adds a text 30 wide and 20 high at the given left side and selects it. The selection grows
  // with each call, from one item to three.
  const auto text = [](SmallInt left) {
    WorkingPlot.PlotTextList->push_back(std::make_unique<PlotTextRec>());
    WorkingPlot.PlotTextList->back()->theRect = {left, 200, static_cast<SmallInt>(left + 30), 220};
    SelectText(*WorkingPlot.PlotTextList->back());
  };
  text(150);
  {
    // The choices depend on what was selected when the dialog was made, so a new dialog is built
    // for each size of selection. One item alone can be placed on the axis but has no other to
    // line up with.
    TAllignDlg dialog(PlotAlignSetup());
    EXPECT_TRUE(dialog.HorizontalButtons[AlignOnAxis]->isChecked());
    EXPECT_FALSE(dialog.HorizontalButtons[AlignLeading]->isEnabled());
  }
  text(300);
  // Spacing items equally takes at least three, because with two there is no gap to even out.
  EXPECT_FALSE(TAllignDlg(PlotAlignSetup()).HorizontalButtons[AlignSpaceEqually]->isEnabled());
  text(400);
  EXPECT_TRUE(TAllignDlg(PlotAlignSetup()).HorizontalButtons[AlignSpaceEqually]->isEnabled());

  // Through the button: "Left sides" lines the texts up on the first.
  QTimer::singleShot(0, [] {
    auto* dialog = dynamic_cast<TAllignDlg*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    dialog->HorizontalButtons[AlignLeading]->setChecked(true);
    dialog->accept();
  });
  form.AlignButtonClick();
  // The texts started at 150, 300 and 400; the first keeps its place and the other two move to it.
  // Aligning also clears the selection.
  for (const auto& item : *WorkingPlot.PlotTextList) EXPECT_EQ(item->theRect.Left, 150);
  EXPECT_EQ(NTextItemsSelected(), 0);
}

// The item menu over one selected object, and the wheel's scrolling.
TEST_F(PlotFormTest, TheItemMenuReordersAndTheWheelScrolls) {
  OpenPlots();
  WorkingPlot.PlotObjectList->clear();
  for (int i = 0; i < 2; ++i) {
    WorkingPlot.PlotObjectList->push_back(std::make_unique<PlotObjectRec>());
    WorkingPlot.PlotObjectList->back()->ObjectType = PlotObjecttype::PBox;
  }
  // Reordering moves the list's owning pointers and not the objects, so this plain pointer still
  // names the same box afterwards.
  PlotObjectRec* first = (*WorkingPlot.PlotObjectList)[0].get();
  SelectObject(*first);
  form.PopupItemMenu({100, 100});
  QAction* front = nullptr;
  // The entry is looked up by its text, so the test does not depend on its position in the menu.
  for (QAction* action : form.PopupmyMenu->actions())
    if (action->text() == QStringLiteral("Move to Front")) front = action;
  ASSERT_NE(front, nullptr);
  front->trigger();
  // The front is the end of the list: the box that was at index 0 is now last.
  EXPECT_EQ(WorkingPlot.PlotObjectList->back().get(), first);
  form.PopupmyMenu->hide();

  // The window is made smaller than the plot so that there is something to scroll.
  form.resize(400, 300);
  // A wheel delta of -120 is one notch towards the user, and one notch scrolls the plot down by
  // 120 pixels. The event is built by hand and sent straight to the client.
  QWheelEvent down({50, 50}, form.Client->mapToGlobal(QPoint(50, 50)), {}, {0, -120}, Qt::NoButton,
                   {}, Qt::NoScrollPhase, false);
  QApplication::sendEvent(form.Client, &down);
  EXPECT_EQ(form.Client->Scroll().Y, 120);
}

// A right click on a tab opens the tab dialog on that plot; its OK renames
// the plot and the tab.
TEST_F(PlotFormTest, ARightClickOnATabOpensTheTabDialog) {
  OpenPlots();
  // The title is copied out while the dialog is open, so that it can be compared after the right
  // click has returned.
  QString caption;
  QTimer::singleShot(0, [&caption] {
    auto* dialog = dynamic_cast<TTabInfoDlg*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    caption = dialog->windowTitle();
    dialog->TitleEdit->setText(QStringLiteral("Flow"));
    QTest::mouseClick(dialog->OKBtn, Qt::LeftButton);
  });
  QTest::mouseClick(form.PlotTabControl, Qt::RightButton, {}, TabCentre(2));
  EXPECT_EQ(caption, QStringLiteral("Information for Plot 3"));
  EXPECT_EQ(Captions(), (std::vector<std::string>{"Plot 1", "Pressure", "Flow"}));
  EXPECT_EQ(form.PlotTabControl->tabText(2), QStringLiteral("Flow"));
  // The right click was on a tab that was not current. It has become current, and the dialog's OK
  // leaves it so.
  EXPECT_EQ(form.PlotTabControl->currentIndex(), 2);
  EXPECT_FALSE(DocumentSaved);
}

}  // namespace
}  // namespace zol

namespace zol {
namespace {

// Esc after an applied template cancels like the Cancel button: the plot gets
// its look from before the template back.
TEST_F(PlotFormTest, EscAfterATemplateRestoresThePlot) {
  OpenPlots();
  test::TempFolder folder;
  // Starting at 0 also covers a dialog that never opened: during would stay 0 and fail against
  // before + 4.
  SmallInt before = 0, during = 0, after = 0;
  QTimer::singleShot(0, [&] {
    auto* dialog = dynamic_cast<TTabInfoDlg*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    before = WorkingPlot.PlotWInfo.MajorTickSize;
    // The template is written from this same plot with its major ticks 4 larger, and the old size
    // is put back before loading. A change seen after loading can then come only from the template
    // file.
    WorkingPlot.PlotWInfo.MajorTickSize = static_cast<SmallInt>(before + 4);
    std::ostringstream out;
    WritePlotTemplate(out);
    WorkingPlot.PlotWInfo.MajorTickSize = before;
    test::FakeUI().chosenFiles = {folder.Write("bigger_ticks.ept", out.str())};
    dialog->LoadTemplateBtn->click();
    during = WorkingPlot.PlotWInfo.MajorTickSize;
    QTest::keyClick(dialog, Qt::Key_Escape);
    // Read right after Escape, so the value shows what cancelling itself put back.
    after = WorkingPlot.PlotWInfo.MajorTickSize;
  });
  QTest::mouseClick(form.PlotTabControl, Qt::RightButton, {}, TabCentre(1));
  EXPECT_EQ(during, before + 4);
  EXPECT_EQ(after, before);
}

// The tab dialog's plot groups and its picture save, as a user sees them.
TEST_F(PlotFormTest, TheTabDialogsPlotSideAndThePictureSave) {
  OpenPlots();
  QtUserInterface qtUi;
  SetUserInterface(&qtUi);
  std::string saveTitle;
  QStringList resolutions;
  QString colorBox;
  QTimer::singleShot(0, [&] {
    auto* dialog = dynamic_cast<TTabInfoDlg*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Information for Plot 2"));
    EXPECT_EQ(dialog->HelpContext, 7);
    EXPECT_EQ(dialog->doPrintCB->text(), QStringLiteral("Print Description when printing plot"));
    EXPECT_TRUE(dialog->Animation->isVisible());
    EXPECT_EQ(dialog->PlotTemplateBox->title(), QStringLiteral("Plot Templates"));
    EXPECT_EQ(dialog->Animation->title(), QStringLiteral("[ ] Time Sequence Display"));
    EXPECT_EQ(dialog->SaveBtn->text(), QStringLiteral("Save"));
    test::SaveScreenshot(*dialog, "plot-tab-info");
    // A second modal dialog opens inside the first, so a second timer is queued from within the
    // first one's steps. It has to be set before SaveBtn is clicked, as that click blocks until
    // the file dialog closes.
    QTimer::singleShot(0, [&] {
      auto* files = dynamic_cast<QFileDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(files, nullptr);
      saveTitle = files->windowTitle().toStdString();
      // The extra controls are found by object name. If one is missing, its result stays empty and
      // the comparison at the end fails, with no null pointer used on the way.
      if (auto* list = files->findChild<QComboBox*>("FileDialogList1"))
        for (int i = 0; i < list->count(); ++i) resolutions << list->itemText(i);
      if (auto* box = files->findChild<QCheckBox*>("FileDialogCheckBox1")) colorBox = box->text();
      files->resize(700, 480);
      test::SaveScreenshot(*files, "plot-save-dialog");
      files->reject();
    });
    dialog->SaveBtn->click();
  });
  QTest::mouseClick(form.PlotTabControl, Qt::RightButton, {}, TabCentre(1));
  SetUserInterface(test::CurrentFakeUI);
  EXPECT_EQ(saveTitle, "Save Plot as");
  EXPECT_EQ(colorBox, QStringLiteral("Save Plot in Color"));
  EXPECT_EQ(resolutions, (QStringList{"Default", "100 dpi", "300 dpi", "600 dpi", "1200 dpi"}));
  EXPECT_EQ(PlotSaveFilterIndex, 1) << "the cancelled dialog kept its type";
}

}  // namespace
}  // namespace zol
