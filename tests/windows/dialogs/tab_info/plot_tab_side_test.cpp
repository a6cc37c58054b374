// The plot side of the tab dialog: the time sequence settings, templates
// applied, saved and cancelled with the default template, and the plot
// saved as a picture through the file dialog's boxes.
#include "windows/dialogs/tab_info/plot_tab_side.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/settings.h"
#include "plot/picture_save_names.h"
#include "plot/plot_picture_renderer.h"
#include "plot/plot_list.h"
#include "plot/plot_template.h"
#include "tests/fuzz/plot_template_fuzz_driver.h"
#include "tests/support/fixture.h"
#include "tests/support/recording_plot_view.h"
#include "tests/support/temp_folder.h"
#include "windows/plot/plot_tab_info.h"

namespace zol {
namespace {

// Every test starts from a newly made fixture plot, with info filled from plot index 0. The forms
// work on this same info, so the tests set its fields before a call and read the results back from
// it.
class PlotTabSide : public ::testing::Test {
 protected:
  void SetUp() override {
    fuzz::MakeTemplateFixturePlot();
    CreateMPRPtr();
    info = OpenPlotTabInfo(model, 0);
  }
  // A template of the fixture plot with major tick size `tick`.
  std::string TemplateWithTick(int tick, const char* name) {
    // The template is written from the global WorkingPlot, so the tick is changed just for the
    // writing and then put back. The file then differs from the plot, and applying it later shows
    // as a changed tick size.
    const SmallInt held = WorkingPlot.PlotWInfo.MajorTickSize;
    WorkingPlot.PlotWInfo.MajorTickSize = static_cast<SmallInt>(tick);
    std::ostringstream out;
    WritePlotTemplate(out);
    WorkingPlot.PlotWInfo.MajorTickSize = held;
    return folder.Write(name, out.str());
  }
  // Members are built in the order declared, and model is constructed from view, so view has to
  // stay above it.
  test::RecordingPlotView view;
  PlotWindowModel model{view};
  TabInfo info;
  test::TempFolder folder;
};

TEST_F(PlotTabSide, TheTimeSequenceSettings) {
  // Both values are ones the dialog does not keep: Animate 3 opens as 0, and the interval 250 is
  // cut to 100, which is also the track bar's position.
  info.Animate = 3;
  info.AInterval = 250;
  PlotTabInfoForm form(model, info);
  form.FormActivate();
  EXPECT_EQ(info.Caption, "Information for Plot 1");
  EXPECT_EQ(info.HelpTopic, 7);
  EXPECT_TRUE(info.PlotGroupsVisible);
  EXPECT_EQ(info.Animate, 0) << "3 opens as 0";
  EXPECT_EQ(form.TrackBarPosition, 100);
  EXPECT_EQ(info.AInterval, 100);
  EXPECT_EQ(form.AnimationCaption(), "[ ] Time Sequence Display");
  EXPECT_EQ(form.SaveCaption(), "Save");

  // Moving the interval also switches the sequence on: Animate goes from 0 to 1, or to 2 when Loop
  // is checked, as the next move shows.
  form.AnimationIntervalChange(30);
  EXPECT_EQ(info.Animate, 1);
  EXPECT_EQ(info.AInterval, 30);
  EXPECT_EQ(form.AnimationCaption(), "[X] Time Sequence Display");
  form.LoopChecked = true;
  form.AnimationIntervalChange(40);
  EXPECT_EQ(info.Animate, 2);
  // The click toggles. The first turns 2 into 0, and the second comes back as 2, not 1, because
  // LoopChecked is still set.
  form.AnimationClick();
  EXPECT_EQ(info.Animate, 0);
  EXPECT_EQ(form.SaveCaption(), "Save");
  form.AnimationClick();
  EXPECT_EQ(info.Animate, 2);
  EXPECT_EQ(form.SaveCaption(), "Movie");
  // Clearing Loop here is picked up by OK, which stores Animate as 1 in place of 2.
  form.LoopChecked = false;
  form.OKBtnClick();
  EXPECT_EQ(info.Animate, 1);
}

TEST_F(PlotTabSide, AThreeDPlotHidesTheGroups) {
  // One 3D plot at the head of the list is enough to change the help topic from 7 to 6, hide the
  // groups and turn off a sequence that was on.
  WorkingPlot.PlotWInfo.FirstPlotInfo->PlotType = PlotTypeInd::Plot3D;
  info.Animate = 1;
  PlotTabInfoForm form(model, info);
  form.FormActivate();
  EXPECT_EQ(info.HelpTopic, 6);
  EXPECT_FALSE(info.PlotGroupsVisible);
  EXPECT_EQ(info.Animate, 0);
}

TEST_F(PlotTabSide, TemplatesAppliedThenCancelled) {
  // Ticks 8 and 11 differ from each other and from the fixture's 5, so each check tells which
  // template is in force.
  const std::string first = TemplateWithTick(8, "first.ept");
  const std::string second = TemplateWithTick(11, "second.ept");
  std::string defaultTemplate;
  {
    // This form lives in a block of its own, so that it is destroyed before the check that its
    // default template file is gone.
    PlotTabInfoForm form(model, info);
    form.FormActivate();
    // The fake file dialog hands out one name for each request, in order: the first load gets tick
    // 8, the second tick 11.
    test::FakeUI().chosenFiles = {first, second};
    form.LoadTemplateBtnClick();
    EXPECT_EQ(WorkingPlot.PlotWInfo.MajorTickSize, 8);
    form.LoadTemplateBtnClick();
    EXPECT_EQ(WorkingPlot.PlotWInfo.MajorTickSize, 11);
    ASSERT_TRUE(form.TemplateSaved);
    // The name is copied out because the form no longer exists when the file is looked for again.
    defaultTemplate = form.TemplateFileName;
    EXPECT_TRUE(std::filesystem::exists(defaultTemplate));
    // Cancel goes back past both loads to the 5 the dialog opened with, not to the 8 of the first
    // template.
    form.CancelBtnClick();
    EXPECT_EQ(WorkingPlot.PlotWInfo.MajorTickSize, 5);
  }
  EXPECT_FALSE(std::filesystem::exists(defaultTemplate)) << "gone with the dialog";

  PlotTabInfoForm form(model, info);
  test::FakeUI().chosenFiles = {folder.Text() + "/saved.EPT"};
  EXPECT_TRUE(form.SaveTemplateClick());
  EXPECT_EQ(test::FakeUI().saveRequests.back().title, "Save ZOL Plot Template ");
  std::ifstream written(folder.Text() + "/saved.EPT", std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(written)), {});
  // rfind with position 0 can match only at the start, so this is a prefix test. The file holds
  // two backslashes before "version"; the literal doubles each.
  EXPECT_EQ(text.rfind("V1    \\\\version", 0), 0U);
  // The one queued name was used by the save above, so the fake dialog answers this request as
  // cancelled.
  EXPECT_FALSE(form.SaveTemplateClick()) << "a cancelled file dialog writes nothing";

  // A template that cannot be opened changes nothing and says why.
  test::FakeUI().chosenFiles = {folder.Text() + "/missing.EPT"};
  form.LoadTemplateBtnClick();
  EXPECT_EQ(WorkingPlot.PlotWInfo.MajorTickSize, 5);
  EXPECT_FALSE(test::FakeUI().alerts.empty());
}

TEST_F(PlotTabSide, ThePictureSaveDialog) {
  // The proposed name comes from this one: the colon turns into a space, the slash and the quote
  // are dropped and so is ".png", which gives "a bcd".
  info.FileName = "a:b/c\"d.png";
  PlotTabInfoForm form(model, info);
  form.FormActivate();
  FormatInfo.CopyPlotInColor = true;
  form.SaveBtnClick();  // cancelled
  ASSERT_EQ(test::FakeUI().saveRequests.size(), 1U);
  const FileDialogRequest& request = test::FakeUI().saveRequests.back();
  EXPECT_EQ(request.title, "Save Plot as");
  EXPECT_EQ(request.filter,
            "PNG (*.png)|*.png|SVG (*.svg)|*.svg|PDF (*.pdf)|*.pdf|"
            "Bitmap (*.bmp)|*.bmp|JPEG (*.jpg)|*.jpg|TIFF (*.tif)|*.tif|"
            "Picture (enhanced metafile) (*.emf)|*.emf|Picture (*.wmf)|*.wmf");
  // Filter positions count from 1, so 1 is PNG and agrees with the default extension; the
  // resolution list below counts from 0.
  EXPECT_EQ(request.filterIndex, 1);
  EXPECT_EQ(request.initialName, "a bcd");
  EXPECT_EQ(request.defaultExtension, "png");
  ASSERT_EQ(request.checkBoxes.size(), 1U);
  EXPECT_EQ(request.checkBoxes[0].text, "Save Plot in Color");
  EXPECT_TRUE(request.checkBoxes[0].checked);
  ASSERT_EQ(request.lists.size(), 1U);
  EXPECT_EQ(request.lists[0].items,
            (std::vector<std::string>{"Default", "100 dpi", "300 dpi", "600 dpi", "1200 dpi"}));
  EXPECT_EQ(request.lists[0].chosen, 0);

  // The choices of a cancelled dialog are kept for the next one.
  request.onClose(2, {3});
  // The close callback was given filter 2 and list choice 3 with no file chosen, and both are
  // still stored.
  EXPECT_EQ(PlotSaveFilterIndex, 2);
  EXPECT_EQ(PlotSaveResolution, 3);
  // An answer holds the files, the filter position, the check boxes and the list choices. This one
  // picks filter 2, colour off and resolution 1.
  test::FakeUI().fileAnswers.push_back({{folder.Text() + "/P.JPG"}, 2, {false}, {1}});
  form.SaveBtnClick();
  // The request offers filter 2 because the cancelled dialog left it behind.
  EXPECT_EQ(test::FakeUI().saveRequests.back().filterIndex, 2);
  EXPECT_EQ(PlotSaveResolution, 1);
  EXPECT_TRUE(FormatInfo.CopyPlotInColor) << "the colour choice holds for the save only";
  // PlotSaveResolution remembers the choice of 1 for the next dialog, while the resolution used
  // for drawing is back at 0 once the save ends.
  EXPECT_EQ(FormatInfo.PlotCopyRes, 0);

  info.Animate = 1;
  // No answer is queued, so this save is cancelled too, but its request is still recorded and
  // shows the title used for a sequence.
  form.SaveBtnClick();
  EXPECT_EQ(test::FakeUI().saveRequests.back().title,
            "Save Each Frame in a Separate File for a Movie");
}

// Records what the picture export asks to be drawn, with the colour and
// resolution choices in force as it draws.
struct RecordingRenderer : PlotPictureRenderer {
  struct Call {
    PictureKind kind;
    int quality;  // -1 for a drawing
    bool color;
    SmallInt resolution;
  };
  bool Available() override { return true; }
  EncodedBitmap Bitmap(PictureKind kind, int, int, bool color, int quality) override {
    // The colour is taken from the argument but the resolution from the global FormatInfo, so the
    // test sees what was in force during the call.
    calls.push_back({kind, quality, color, FormatInfo.PlotCopyRes});
    return {"bytes", 0, {}};
  }
  std::string Drawing(PictureKind kind, int, int, double, const std::string&,
                      const std::string&) override {
    // A drawing has no colour or quality parameter, so colour is read from FormatInfo and quality
    // is recorded as -1.
    calls.push_back({kind, -1, FormatInfo.CopyPlotInColor, FormatInfo.PlotCopyRes});
    return "drawing";
  }
  std::vector<Call> calls;
};

TEST_F(PlotTabSide, ThePictureSaveCallsTheExportByExtension) {
  RecordingRenderer renderer;
  // The renderer is registered by address and is local to this test, so it is withdrawn with
  // nullptr at the end.
  PlotPictureRenderers().Set(&renderer);
  PlotTabInfoForm form(model, info);
  form.FormActivate();
  // Colour off and resolution 0 are the opposite of what each answer below chooses. The recorded
  // call must show the dialog's values, and the checks after it must find these again.
  FormatInfo.CopyPlotInColor = false;
  FormatInfo.PlotCopyRes = 0;
  // Mode 1 bitmap, 2 JPEG at quality 90, 3 enhanced metafile (also for
  // ".wmf"), 4 TIFF; the extension decides in any case.
  const struct {
    const char* name;
    PictureKind kind;
    int quality;
  } cases[] = {{"P.JPG", PictureKind::Jpeg, 90},
               {"p.bmp", PictureKind::Bitmap, 90},
               {"p.Tif", PictureKind::Tiff, 90},
               {"p.emf", PictureKind::Metafile, -1},
               {"p.wmf", PictureKind::Metafile, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    renderer.calls.clear();
    // Each answer names filter 1, PNG, whatever the file is called, so the kind that is drawn can
    // only come from the extension.
    test::FakeUI().fileAnswers.push_back({{folder.Text() + "/" + c.name}, 1, {true}, {3}});
    form.SaveBtnClick();
    ASSERT_EQ(renderer.calls.size(), 1U);
    EXPECT_EQ(renderer.calls[0].kind, c.kind);
    EXPECT_EQ(renderer.calls[0].quality, c.quality);
    EXPECT_TRUE(renderer.calls[0].color) << "the dialog's colour box holds during the save";
    EXPECT_EQ(renderer.calls[0].resolution, 3);
    EXPECT_TRUE(std::filesystem::exists(folder.Text() + "/" + c.name));
    EXPECT_FALSE(FormatInfo.CopyPlotInColor);
    EXPECT_EQ(FormatInfo.PlotCopyRes, 0);
  }

  // With the time sequence on, one picture a frame: the items of order 0,
  // then the curves of orders 1 and 2.
  WorkingPlot.PlotWInfo.FirstPlotInfo->AnimateOrder = 1;
  // With orders 1 and 2 on the two curves and order 0 for the other items, there are three frames,
  // numbered from _1 to _3.
  WorkingPlot.PlotWInfo.FirstPlotInfo->next->AnimateOrder = 2;
  info.Animate = 1;
  for (const char* extension : {".jpg", ".wmf"}) {
    SCOPED_TRACE(extension);
    renderer.calls.clear();
    test::FakeUI().fileAnswers.push_back({{folder.Text() + "/movie" + extension}, 1, {false}, {0}});
    form.SaveBtnClick();
    // One call to the renderer is made for each frame, for a bitmap kind and for a drawing kind
    // alike.
    EXPECT_EQ(renderer.calls.size(), 3U);
    EXPECT_TRUE(std::filesystem::exists(folder.Text() + "/movie_1" + extension));
    EXPECT_TRUE(std::filesystem::exists(folder.Text() + "/movie_3" + extension));
    EXPECT_FALSE(std::filesystem::exists(folder.Text() + "/movie_4" + extension));
  }
  EXPECT_TRUE(test::FakeUI().alerts.empty());
  PlotPictureRenderers().Set(nullptr);
}

TEST(PictureSaveNames, TheExtensionDecidesInAnyCase) {
  EXPECT_EQ(SavedPictureKind("P.JPG"), PictureKind::Jpeg);
  EXPECT_EQ(SavedPictureKind("p.bmp"), PictureKind::Bitmap);
  EXPECT_EQ(SavedPictureKind("p.Tif"), PictureKind::Tiff);
  EXPECT_EQ(SavedPictureKind("p.emf"), PictureKind::Metafile);
  EXPECT_EQ(SavedPictureKind("p.WMF"), PictureKind::Metafile);
  EXPECT_EQ(SavedPictureKind("contour.png"), PictureKind::Png);
  EXPECT_EQ(SavedPictureKind("p.SVG"), PictureKind::Svg);
  EXPECT_EQ(SavedPictureKind("p.pdf"), PictureKind::Pdf);
  EXPECT_EQ(SavedPictureKind("p.jpeg"), PictureKind::Jpeg);
  EXPECT_EQ(SavedPictureKind("p.tiff"), PictureKind::Tiff);
  // A name without a known extension is proposed as it is. When one is found, the name is cut
  // there together with what follows, so "Run.BMP data" becomes "Run".
  EXPECT_EQ(ProposedPictureName("Plot 1"), "Plot 1");
  EXPECT_EQ(ProposedPictureName("Run.BMP data"), "Run");
}

}  // namespace
}  // namespace zol
