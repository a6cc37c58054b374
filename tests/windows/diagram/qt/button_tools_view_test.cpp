// The button tools on screen: the Calculate tool with "Select Type",
// "Calculate Button Characteristics" on a right click, the plot-access tool
// with "Show Plot Window Button", and the print and help tools, each driven
// through its widgets.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QTimer>
#include <QToolButton>
#include <QtTest/QTest>
#include <functional>

#include "core/equations_text.h"
#include "core/model.h"
#include "core/variable_lookup.h"
#include "diagram/diagram_items.h"
#include "files/document_reader.h"
#include "files/document_writer.h"
#include "plot/diagram_objects.h"
#include "plot/plot_list.h"
#include "plot/plot_picture_renderer.h"
#include "plot/qt/picture_player.h"
#include "plot/qt/plot_picture_export.h"
#include "tests/plot/axis_plot_fixture.h"
#include "tests/support/fixture.h"
#include "tests/support/qt_application.h"
#include "windows/diagram/qt/calc_button_dialog.h"
#include "windows/diagram/qt/diagram_controls_view.h"
#include "windows/diagram/qt/diagram_form.h"
#include "windows/diagram/qt/help_button_dialog_view.h"
#include "windows/diagram/qt/plot_button_dialog.h"
#include "windows/diagram/qt/plot_button_view.h"
#include "windows/diagram/qt/print_button_dialog_view.h"

namespace zol {
namespace {

// Each test clicks a tool or button of a live diagram form, answers the modal dialog that opens,
// and then checks both the global records and the widgets that show them. A modal dialog holds up
// the click until it closes, so Answer has to be called before the click that opens it. View
// brings the widgets in line with Diagram.ButtonList before it looks one up. The lists are global,
// so SetUp and TearDown both clear state.
class ButtonToolsViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    area.resize(760, 520);
    area.addSubWindow(&form);
    model.ClearForNewModel();
    BlockList.clear();
    CreateMainBlock();
    DisposeAll();
    test::ShowAndSettle(area);
    form.Show();
    QApplication::processEvents();
  }
  void TearDown() override {
    // The records go first and Sync follows, so that the controls are matched to the empty lists
    // while the form still exists.
    Diagram.ButtonList.clear();
    DiagramObjects.ObjectList.clear();
    form.Controls().Sync();
    DisposeAll();
    // The form is a member of the fixture, while Qt deletes the children of the area along with
    // it. Taking the form out leaves its destruction to the fixture alone.
    area.removeSubWindow(&form);
  }
  // Answers the next modal dialog of type Dialog with the steps.
  template <class Dialog>
  void Answer(std::function<void(Dialog&)> steps) {
    // The timer fires inside the dialog's own event loop, while the click that opened it is still
    // waiting. The steps are captured by value because Answer has returned by then. They must end
    // by closing the dialog, or that click would not return.
    QTimer::singleShot(50, [steps] {
      auto* dialog = dynamic_cast<Dialog*>(QApplication::activeModalWidget());
      // A dialog of another type makes the cast give null, and the steps are then not run. The
      // assertion leaves only this lambda, not the test body.
      ASSERT_NE(nullptr, dialog);
      steps(*dialog);
    });
  }
  static void Type(QLineEdit* edit, const char* text) {
    edit->clear();
    QTest::keyClicks(edit, QString::fromLatin1(text));
  }
  // Tools without an accessor on the form are found by their tooltip. The match is exact,
  // including case: "Add Print Button" but "Add Help button". The result is null when no tool has
  // that hint.
  QToolButton* Tool(const char* hint) {
    for (QToolButton* tool : form.ToolBar()->findChildren<QToolButton*>())
      if (tool->toolTip() == QLatin1String(hint)) return tool;
    return nullptr;
  }
  // A record just added or changed may not be reflected in a widget yet, hence the Sync on each
  // call. The record must still be in the list, since the result of ButtonOf is dereferenced
  // unchecked.
  TPlotButton& View(const DiagramButtonRec& button) {
    form.Controls().Sync();
    return *form.Controls().ButtonOf(button);
  }

  // Members are built in the order they are declared, so this one must stay above area and form:
  // both are widgets and need the application.
  bool app_ = (test::EnsureQtApplication(), true);
  QMdiArea area;
  TDiagramForm form;
  // This refers to the form's own model, so it has to be declared after form.
  DiagramModel& model = form.Model();
};

TEST_F(ButtonToolsViewTest, SelectTypeAnswersMakeAButtonShowTheBarOrNothing) {
  ASSERT_TRUE(form.State().DesignMode());
  Answer<TCalcStartBtnDlg>([](TCalcStartBtnDlg& dialog) {
    EXPECT_EQ(QStringLiteral("Select Type"), dialog.windowTitle());
    test::SaveScreenshot(dialog, "select-type");
    // Cancel must leave no trace: neither a button record nor the animation bar.
    dialog.CancelBtn->click();
  });
  form.CalcTool()->click();
  EXPECT_TRUE(Diagram.ButtonList.empty());
  EXPECT_FALSE(model.AnimationBarVisible);

  Answer<TCalcStartBtnDlg>([](TCalcStartBtnDlg& dialog) { dialog.CalcButtonB->click(); });
  form.CalcTool()->click();
  ASSERT_EQ(1u, Diagram.ButtonList.size());
  EXPECT_EQ(QRect(25, 25, Diagram.ButtonList[0]->Width, 25),
            View(*Diagram.ButtonList[0]).geometry());
  EXPECT_EQ(QStringLiteral("Calculate"), View(*Diagram.ButtonList[0]).text());

  // The bar is a flag of the model and not a button, so the list stays at the one button made
  // before.
  Answer<TCalcStartBtnDlg>([](TCalcStartBtnDlg& dialog) { dialog.AnimationBarB->click(); });
  form.CalcTool()->click();
  EXPECT_EQ(1u, Diagram.ButtonList.size());
  EXPECT_TRUE(model.AnimationBarVisible);
}

// A second Calculate button stands 10 pixels right of and below the first,
// so that both are seen.
TEST_F(ButtonToolsViewTest, SecondCalculateButtonStandsBesideTheFirst) {
  for (int n = 0; n < 2; ++n) {
    Answer<TCalcStartBtnDlg>([](TCalcStartBtnDlg& dialog) { dialog.CalcButtonB->click(); });
    form.CalcTool()->click();
    QApplication::processEvents();
  }
  ASSERT_EQ(2u, Diagram.ButtonList.size());
  const DiagramButtonRec& second = *Diagram.ButtonList[1];
  // The first button is at 25, 25, so the second is expected at 25 + 10 = 35 on both axes.
  EXPECT_EQ(QRect(35, 35, second.Width, 25), View(second).geometry());
  // The first button is checked with the second one's width, so this also holds the two to equal
  // widths.
  EXPECT_EQ(QRect(25, 25, second.Width, 25), View(*Diagram.ButtonList[0]).geometry());
  form.Canvas()->repaint();
  QApplication::processEvents();
  EXPECT_TRUE(test::SaveScreenshot(form, "diagram-two-calculate-buttons"));
}

TEST_F(ButtonToolsViewTest, RightClickOpensTheCalculateDialog) {
  Answer<TCalcStartBtnDlg>([](TCalcStartBtnDlg& dialog) { dialog.CalcButtonB->click(); });
  form.CalcTool()->click();
  ASSERT_EQ(1u, Diagram.ButtonList.size());
  DiagramButtonRec& button = *Diagram.ButtonList[0];
  Answer<TCalcButtonDlgForm>([](TCalcButtonDlgForm& dialog) {
    EXPECT_EQ(QStringLiteral("Calculate Button Characteristics"), dialog.windowTitle());
    EXPECT_EQ(QStringLiteral("Calculate"), dialog.Edit1->text());
    EXPECT_TRUE(dialog.Actions[0]->isChecked());
    EXPECT_FALSE(dialog.TableIDBox->isVisible());
    // A table action shows the table list beside it, 3 pixels higher.
    dialog.Actions[1]->click();
    EXPECT_TRUE(dialog.TableIDBox->isVisible());
    EXPECT_EQ(dialog.Actions[1]->y() - 3, dialog.TableIDBox->y());
    EXPECT_EQ(QStringLiteral("No Parametric Table"), dialog.TableIDBox->currentText());
    EXPECT_FALSE(dialog.TableIDBox->isEnabled());
    // The list follows the chosen action, so its place is checked again at another row. This
    // action also disables the skip box, and going back to Actions[1] enables it again.
    dialog.Actions[5]->click();
    EXPECT_EQ(dialog.Actions[5]->y() - 3, dialog.TableIDBox->y());
    EXPECT_FALSE(dialog.SkipConfirmsCB->isEnabled());
    dialog.Actions[1]->click();
    EXPECT_TRUE(dialog.SkipConfirmsCB->isEnabled());
    Type(dialog.NameEdit, "Run");
    EXPECT_TRUE(dialog.LeftLabel->font().underline());
    test::SaveScreenshot(dialog, "calc-button-dialog");
    // A box without a whole number keeps the dialog open on it.
    Type(dialog.TopE, "ab");
    // The first OK is refused and the dialog stays open with the bad text selected. The second,
    // after "60", closes it.
    dialog.OKBtn->click();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.TopE, QApplication::focusWidget());
    EXPECT_EQ(QStringLiteral("ab"), dialog.TopE->selectedText());
    Type(dialog.TopE, "60");
    dialog.OKBtn->click();
  });
  // The click returns only after the dialog has closed, so the checks below see the final record.
  QTest::mouseClick(&View(button), Qt::RightButton);
  // The tag is the index of the action chosen last: the steps click 1, then 5, then 1 again.
  EXPECT_EQ(1, button.Tag);
  EXPECT_EQ(60, button.HoldTop);
  // The name "Run" typed in the dialog yields one variable for each property. FindVariable gives a
  // number above 0 for a name it finds.
  for (const char* name : {"Run.left", "Run.top", "Run.hide"}) {
    SCOPED_TRACE(name);
    EXPECT_GT(FindVariable(name), 0);
  }
  // The typed top reaches the record as HoldTop and, after the Sync in View, the widget itself.
  EXPECT_EQ(60, View(button).y());
}

TEST_F(ButtonToolsViewTest, PlotToolMakesALinkButtonThroughItsDialog) {
  // No plot: the tool does nothing.
  form.PlotTool()->click();
  EXPECT_TRUE(Diagram.ButtonList.empty());
  CreateMPRPtr()->UserCaption = "Pressure";
  // The tab index counts from 0, while the plot's number counts from 1. The same plot is therefore
  // "1. Pressure" in the dialog's list and 1 in the button's tag.
  PlotTabIndex = 0;
  PlotTabControlChange();

  Answer<TDiagPlotButtonDlgForm>([this](TDiagPlotButtonDlgForm& dialog) {
    // The tool stays pressed only while its dialog is up; after the click returns it is checked to
    // be released.
    EXPECT_TRUE(form.PlotTool()->isChecked());
    EXPECT_EQ(QStringLiteral("Show Plot Window Button"), dialog.windowTitle());
    EXPECT_EQ(QStringLiteral("Show plot"), dialog.Edit1->text());
    EXPECT_FALSE(dialog.DeleteBtn->isVisible());
    EXPECT_EQ(QStringLiteral("1. Pressure"), dialog.PlotNameList->currentText());
    // Showing the plot itself hides the panel for a button's face, and choosing the link brings it
    // back. The link is chosen last, so OK makes a button.
    dialog.showPlotRB->click();
    EXPECT_FALSE(dialog.FacePanel->isVisible());
    EXPECT_TRUE(dialog.PlotGroupBox->isVisible());
    dialog.doLinkRB->click();
    EXPECT_EQ(QStringLiteral("75"), dialog.WidthE->text());
    EXPECT_EQ(QStringLiteral("25"), dialog.HeightE->text());
    EXPECT_TRUE(dialog.FacePanel->isVisible());
    test::SaveScreenshot(dialog, "plot-button-dialog");
    dialog.OKBtn->click();
  });
  form.PlotTool()->click();
  EXPECT_FALSE(form.PlotTool()->isChecked());
  ASSERT_EQ(1u, Diagram.ButtonList.size());
  const DiagramButtonRec& button = *Diagram.ButtonList[0];
  EXPECT_EQ(TButtonType::PlotBButton, button.ButtonType);
  EXPECT_EQ(1, button.Tag);
  EXPECT_EQ(QStringLiteral("Show plot"), View(button).text());
  EXPECT_EQ(QPoint(10, 10), View(button).pos());
}

// The picture is the Plot window's enhanced metafile of the plot, and it
// follows the plot's data when the diagram asks.
TEST_F(ButtonToolsViewTest, PlotPictureShowsThePlotAndFollowsItsData) {
  QtPlotPictureRenderer renderer;
  // The renderer is a local object registered globally by address, so it is set before the tool
  // needs a picture and taken out again at the end of the test.
  PlotPictureRenderers().Set(&renderer);
  test::MakeAxisPlot(1);
  WorkingPlot.PlotWInfo.PlotClipRect = {50, 50, 450, 350};
  MPRFreshen(1);
  Answer<TDiagPlotButtonDlgForm>([](TDiagPlotButtonDlgForm& dialog) {
    dialog.showPlotRB->click();
    Type(dialog.WidthE, "300");
    Type(dialog.HeightE, "200");
    dialog.OKBtn->click();
  });
  form.PlotTool()->click();
  // With showPlotRB chosen, the result is an entry in the object list, where the link choice gave
  // a button record.
  ASSERT_EQ(1u, DiagramObjects.ObjectList.size());
  const PlotObjectRec& picture = *DiagramObjects.ObjectList[0];
  ASSERT_TRUE(picture.aMeta.has_value());
  EXPECT_TRUE(MetafileToSvg(*picture.aMeta).has_value());
  form.Canvas()->repaint();
  const QImage before = form.Canvas()->grab().toImage();

  // The x axis runs to 20 now, so its labels change.
  WorkingPlot.PlotWInfo.FirstPlotInfo->MaxV[1] = 20;
  MPRFreshen(1);
  // The diagram keeps its picture as stored metafile bytes, so the new axis range shows there only
  // after this update. The two grabs are compared to prove that it did.
  model.UpdateDiagPlots();
  form.Canvas()->repaint();
  const QImage after = form.Canvas()->grab().toImage();
  EXPECT_NE(before, after);
  test::SaveScreenshot(form, "diagram-plot-picture");

  // Saved and opened again, the picture is the same metafile of the plot.
  const std::optional<std::vector<std::uint8_t>> shown = picture.aMeta;
  EquationsText = "x = 2";
  const std::string saved = ZOL_BINARY_DIR "/diagram_plot_picture.zol";
  ASSERT_TRUE(SaveDocument(saved));
  // With the list emptied first, the one object found after opening can only have come from the
  // file.
  DiagramObjects.ObjectList.clear();
  ASSERT_TRUE(OpenModelFile(false, saved));
  ASSERT_EQ(1u, DiagramObjects.ObjectList.size());
  const PlotObjectRec& reopened = *DiagramObjects.ObjectList[0];
  EXPECT_EQ(PlotObjecttype::PMeta, reopened.ObjectType);
  EXPECT_EQ(1, reopened.DiagPlotWindowNo);
  // Optional vectors compare by contents, so each byte of the metafile must survive saving and
  // opening.
  EXPECT_EQ(shown, reopened.aMeta);
  ASSERT_TRUE(reopened.aMeta.has_value());
  EXPECT_TRUE(MetafileToSvg(*reopened.aMeta).has_value());
  PlotPictureRenderers().Set(nullptr);
}

TEST_F(ButtonToolsViewTest, ThePrintToolMakesAButtonThatTheRightClickEdits) {
  QToolButton* print = Tool("Add Print Button");
  ASSERT_NE(nullptr, print);
  // Its face is the picture a print button shows, like its neighbours' one
  // letter or picture.
  EXPECT_TRUE(print->text().isEmpty());
  EXPECT_FALSE(print->icon().isNull());
  // No Answer is queued here: the print tool adds its button at once, without a dialog.
  print->click();
  ASSERT_EQ(1u, Diagram.ButtonList.size());
  DiagramButtonRec& button = *Diagram.ButtonList.back();
  EXPECT_EQ(QStringLiteral("Print"), View(button).text());

  Answer<TPrintButtonDlgForm>([](TPrintButtonDlgForm& dialog) {
    EXPECT_EQ(QStringLiteral("Print"), dialog.Edit1->text());
    dialog.Edit1->setText(QStringLiteral("Print the pump"));
    dialog.OKBtn->click();
  });
  QTest::mouseClick(&View(button), Qt::RightButton);
  EXPECT_EQ("Print the pump", button.Caption);
  EXPECT_EQ(QStringLiteral("Print the pump"), View(button).text());

  // Delete from the dialog takes the button and its view away.
  Answer<TPrintButtonDlgForm>([](TPrintButtonDlgForm& dialog) { dialog.DeleteBtn->click(); });
  // Delete removes the record that button refers to, so after this click only the list may be
  // looked at.
  QTest::mouseClick(&View(button), Qt::RightButton);
  EXPECT_TRUE(Diagram.ButtonList.empty());
}

TEST_F(ButtonToolsViewTest, TheHelpToolsCancelMakesNothing) {
  Answer<THelpButtonInfoDlgForm>([](THelpButtonInfoDlgForm& dialog) {
    EXPECT_EQ(QStringLiteral("Help Button Information"), dialog.windowTitle());
    // Rejecting the dialog has the effect of Cancel, and no record may remain in the list
    // afterwards.
    dialog.reject();
  });
  Tool("Add Help button")->click();
  EXPECT_TRUE(Diagram.ButtonList.empty());
}

}  // namespace
}  // namespace zol
