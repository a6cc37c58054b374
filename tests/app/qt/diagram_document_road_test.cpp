// Model documents with a Diagram in the windowed program: one with every
// kind of Diagram item and object opens and saves the same Diagram sections,
// and one stored with its Diagram window shown opens with that window in
// front, takes a typed input and solves with it.
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QTest>
#include <algorithm>
#include <fstream>
#include <iterator>

#include "app/qt/main_window.h"
#include "core/model.h"
#include "core/model_status.h"
#include "core/windows/window_slots.h"
#include "diagram/diagram_items.h"
#include "files/document_layout.h"
#include "files/document_reader.h"
#include "files/document_writer.h"
#include "plot/qt/picture_player.h"
#include "plot/recording_canvas.h"
#include "tests/app/qt/road_steps.h"
#include "tests/app/qt/windowed_fixture.h"
#include "windows/diagram/diagram_model.h"
#include "windows/diagram/qt/diagram_controls_view.h"
#include "windows/diagram/diagram_slider.h"
#include "windows/diagram/qt/diagram_drop_down_view.h"
#include "windows/diagram/qt/diagram_form.h"

namespace zol {
namespace {

std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string FixtureText(const std::string& name) {
  return FileText(std::string(ZOL_FIXTURES_DIR) + "/documents/" + name);
}

std::string CorpusText(const std::string& name) {
  return FileText(std::string(ZOL_SOURCE_DIR) + "/tests/models/" + name);
}

// The Diagram sections of a document (the Diagram windows to the Diagram
// objects); the window records before them are the windowed run's own.
std::vector<std::uint8_t> DiagramSections(const std::vector<std::uint8_t>& document) {
  std::size_t from = 0, to = 0;
  for (const DocumentSpan& span : DocumentLayout(document, "DIAGRAM.ZOL")) {
    if (span.Number == 11) from = span.Offset;
    if (span.Number == 13) to = span.Offset + span.Length;
  }
  return {document.begin() + long(from), document.begin() + long(to)};
}

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

class DiagramDocumentRoad : public test::WindowedEquations {
 protected:
  // Runs `zol path /SAVEDIAGRAM picture` without a display; true when it
  // exits 0.
  bool HeadlessPicture(const std::string& path, const std::string& picture) {
    QProcess zol;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", QString::fromStdString(root.MakeFolder("headless")));
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
      environment.remove(name);
    zol.setProcessEnvironment(environment);
    zol.start(ZOL_BINARY_DIR "/zol",
              {QString::fromStdString(path), "/SAVEDIAGRAM", QString::fromStdString(picture)});
    return zol.waitForFinished(60000) && zol.exitCode() == 0;
  }
  // Opens a document stored with its Diagram window shown, and paints it.
  TDiagramForm& OpenShownDiagram(const std::string& path) {
    EXPECT_TRUE(OpenModelFile(false, path));
    QTest::qWait(20);
    main->Idle();
    auto& form = static_cast<TDiagramForm&>(*main->FormInSlot(DiagramWindowSlot));
    EXPECT_TRUE(form.IsVisible);
    form.Canvas()->repaint();
    QApplication::processEvents();
    return form;
  }
  // Clears the check box "Insulated" and chooses "10 K" in the radio group.
  void ClearInsulatedAndChooseTenKelvin(TDiagramForm& form) {
    ASSERT_EQ(Diagram.CheckButtonList.size(), 1u);
    ASSERT_EQ(Diagram.RadioGroupList.size(), 1u);
    TmyCheckBox* box = form.Controls().CheckBoxOf(*Diagram.CheckButtonList[0]);
    TmyRadioGroup* group = form.Controls().RadioGroupOf(*Diagram.RadioGroupList[0]);
    ASSERT_TRUE(box && group);
    EXPECT_TRUE(box->isChecked());
    QTest::mouseClick(box, Qt::LeftButton);
    QAbstractButton* tenKelvin = group->Buttons()->button(0);
    QTest::mouseClick(tenKelvin, Qt::LeftButton, {}, QPoint(7, tenKelvin->height() / 2));
  }
};

bool Green(const QColor& c) { return c.green() > 200 && c.red() < 60 && c.blue() < 60; }

// Without a display the document's box, filled green, shows green at its
// centre in the PNG, and the metafile, read back through the picture
// player's libemf2svg, draws it there too.
TEST_F(DiagramDocumentRoad, HeadlessPicturesShowTheGreenBox) {
  const std::string path = root.Write("boxed.zol", FixtureText("diagram-lambert-box.zol"));
  const std::string png = (root.Path() / "boxed.png").string();
  const std::string emf = (root.Path() / "boxed.emf").string();
  ASSERT_TRUE(HeadlessPicture(path, png));
  ASSERT_TRUE(HeadlessPicture(path, emf));
  const QImage bitmap(QString::fromStdString(png));
  ASSERT_FALSE(bitmap.isNull());
  // The box (160, 20)-(280, 80) is the extent's top; the input item at 40
  // is its left, give or take the two pixels of an item's frame.
  const QPoint centre(3 * (220 - 40), 3 * (50 - 20));
  EXPECT_TRUE(Green(bitmap.pixelColor(centre))) << bitmap.pixelColor(centre).name().toStdString();

  const std::string bytes = FileText(emf);
  const std::vector<std::uint8_t> metafile(bytes.begin(), bytes.end());
  ASSERT_TRUE(MetafileToSvg(metafile).has_value());
  QImage drawn(bitmap.width() / 3, bitmap.height() / 3, QImage::Format_RGB32);
  drawn.fill(Qt::white);
  {
    QPainter painter(&drawn);
    DrawPicture(painter, drawn.rect(), metafile);
  }
  EXPECT_TRUE(Green(drawn.pixelColor(centre / 3)))
      << drawn.pixelColor(centre / 3).name().toStdString();
}

TEST_F(DiagramDocumentRoad, EveryKindOpensAndSavesTheSameBytesWithTheWindows) {
  const std::string document = FixtureText("diagram_every_kind.zol");
  ASSERT_FALSE(document.empty());
  ASSERT_TRUE(OpenModelFile(false, root.Write("every.zol", document)));
  QTest::qWait(20);
  main->Idle();
  EXPECT_EQ(Diagram.TextList.size(), 3u);
  EXPECT_EQ(Diagram.HotAreaList.size(), 2u);
  // Listing a layout reads the document again: written first.
  const std::vector<std::uint8_t> written = WriteDocument(false);
  const std::vector<std::uint8_t> sections = DiagramSections(Bytes(document));
  ASSERT_GT(sections.size(), 1000u);
  EXPECT_EQ(DiagramSections(written), sections);
}

// Tried as a new user would: the document of y*exp(y) = x opens with its
// Diagram window in front; a click on x's value, 5 and F2 solve it, and
// the saved document solves without a display with the typed value.
TEST_F(DiagramDocumentRoad, TypedInputSolvesAndIsSaved) {
  const std::string path = root.Write("diagram-lambert.zol", CorpusText("diagram-lambert.zol"));
  ASSERT_TRUE(OpenModelFile(false, path));
  QTest::qWait(20);
  main->Idle();
  auto& form = static_cast<TDiagramForm&>(*main->FormInSlot(DiagramWindowSlot));
  EXPECT_TRUE(form.IsVisible);
  EXPECT_EQ(main->ClientArea().activeSubWindow(), &form);
  DiagramModel& model = TheDiagramModel();
  EXPECT_FALSE(model.MainWindow().DesignMode()) << "stored in use mode";
  ASSERT_EQ(Diagram.TextList.size(), 2u);
  const DiagramTextRec& input = *Diagram.TextList[0];
  EXPECT_EQ(input.theText, "2");
  form.Canvas()->repaint();
  // The drawing measured the output item, which a save then stores.
  EXPECT_NE(Diagram.TextList[1]->theRect.Right, NotMeasured);

  // The value box lies right of "x = ".
  const QPoint value(input.theRect.Left + input.VarNameWidth + 3, input.theRect.Top + 5);
  QTest::mouseClick(form.Canvas(), Qt::LeftButton, {}, value);
  ASSERT_TRUE(form.Editor()->isVisible());
  QTest::keyClick(form.Editor(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(form.Editor(), "5");
  QTest::keyClick(form.Editor(), Qt::Key_F2);
  QApplication::processEvents();
  EXPECT_TRUE(SolveSucceeded);
  // y = W(5), the root of y*exp(y) = 5 (Newton's method: 1.32672466524).
  RecordingCanvas drawn;
  model.FormPaint(model.MainWindow(), drawn);
  const bool shown = std::any_of(drawn.Lines.begin(), drawn.Lines.end(), [](const std::string& l) {
    return l.find("'y = 1.327'") != std::string::npos;
  });
  EXPECT_TRUE(shown);
  main->ClientArea().setActiveSubWindow(&form);
  form.Canvas()->repaint();
  EXPECT_TRUE(test::SaveScreenshot(*main, "diagram-document"));

  QTest::keyClick(main.get(), Qt::Key_S, Qt::ControlModifier);
  QApplication::processEvents();
  EXPECT_EQ(HeadlessSolve(path), "x=5 \ny=1.327 \n\n");
}

Extended ValueOf(const char* name) {
  for (int n = 1; n <= MainBlock->NVars; ++n)
    if (MainBlock->Var(n)->UCName == UpperCase(name)) return MainBlock->Var(n)->Value;
  return UnsetValue;
}

// Tried as a new user would: the controls document opens with its Diagram
// in use mode; clearing "Insulated", choosing "10 K" and F2 give U = 5 and
// Q = 5 * 2 * 10 = 100, and the saved document keeps that state.
TEST_F(DiagramDocumentRoad, ControlsSetTheInputsAndAreSaved) {
  const std::string path = root.Write("diagram_controls.zol", CorpusText("diagram_controls.zol"));
  TDiagramForm& form = OpenShownDiagram(path);
  EXPECT_FALSE(form.State().DesignMode());
  ClearInsulatedAndChooseTenKelvin(form);
  QTest::keyClick(main.get(), Qt::Key_F2);
  QApplication::processEvents();
  EXPECT_TRUE(SolveSucceeded);
  EXPECT_EQ(ValueOf("U"), 5);
  EXPECT_EQ(ValueOf("Q"), 100);
  main->ClientArea().setActiveSubWindow(&form);
  form.Canvas()->repaint();
  QApplication::processEvents();
  EXPECT_TRUE(test::SaveScreenshot(*main, "diagram-controls-document"));

  QTest::keyClick(main.get(), Qt::Key_S, Qt::ControlModifier);
  QApplication::processEvents();
  ASSERT_TRUE(OpenModelFile(false, path));
  QApplication::processEvents();
  ASSERT_EQ(Diagram.CheckButtonList.size(), 1u);
  EXPECT_FALSE(Diagram.CheckButtonList[0]->Checked);
  EXPECT_EQ(Diagram.RadioGroupList.at(0)->ItemIndex, 0);
  EXPECT_NE(HeadlessSolve(path).find("Q=100 "), std::string::npos);
}

DiagramTextRec* DropDownItem() {
  for (const auto& item : Diagram.TextList)
    if (item->DropDown) return item.get();
  return nullptr;
}

// Tried as a new user would: the tank document opens; in use mode,
// clearing "Insulated", choosing "10 K" and "Steel" and F2 give U = 5,
// Q = 5 * 2 * 10 = 100 and R = 100 / 45; saved and reopened, the controls
// come back in that state.
TEST_F(DiagramDocumentRoad, TankDropDownChoiceSolvesAndIsSaved) {
  const std::string path = root.Write("diagram_tank.zol", CorpusText("diagram_tank.zol"));
  TDiagramForm& form = OpenShownDiagram(path);
  if (form.State().DesignMode()) {
    TheDiagramModel().HideorShowToolBar(form.State());
    form.Canvas()->repaint();
    QApplication::processEvents();
  }
  DiagramTextRec* item = DropDownItem();
  ASSERT_NE(item, nullptr);
  TDropDownView* list = form.Controls().DropDownOf(*item);
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(list->isVisible());
  EXPECT_TRUE(list->currentText().startsWith("Copper"));

  ClearInsulatedAndChooseTenKelvin(form);
  list->setFocus();
  QTest::keyClick(list, Qt::Key_Up);
  QApplication::processEvents();
  EXPECT_TRUE(list->currentText().startsWith("Steel"));
  QTest::keyClick(main.get(), Qt::Key_F2);
  QApplication::processEvents();
  EXPECT_TRUE(SolveSucceeded);
  EXPECT_EQ(ValueOf("U"), 5);
  EXPECT_EQ(ValueOf("Q"), 100);
  EXPECT_NEAR(static_cast<double>(ValueOf("R")), 100.0 / 45, 1e-12);
  main->ClientArea().setActiveSubWindow(&form);
  form.Canvas()->repaint();
  QApplication::processEvents();
  EXPECT_TRUE(test::SaveScreenshot(*main, "diagram-tank-document"));

  QTest::keyClick(main.get(), Qt::Key_S, Qt::ControlModifier);
  QApplication::processEvents();
  ASSERT_TRUE(OpenModelFile(false, path));
  QApplication::processEvents();
  ASSERT_NE(DropDownItem(), nullptr);
  EXPECT_EQ(DropDownItem()->DropDown->ItemIndex, 0);
  EXPECT_FALSE(Diagram.CheckButtonList.at(0)->Checked);
  EXPECT_EQ(Diagram.RadioGroupList.at(0)->ItemIndex, 0);
  const std::string solved = HeadlessSolve(path);
  EXPECT_NE(solved.find("Q=100 "), std::string::npos) << solved;
  EXPECT_NE(solved.find("R=2.222 "), std::string::npos) << solved;
}

// Tried as a new user would: a slider over x of y = 3*x (x from 0 to 10),
// pressed in use mode and moved to its right end, sets x = 10, and F2
// solves y = 30 with it.
TEST_F(DiagramDocumentRoad, SliderSetsTheInputAndTheSolveUsesIt) {
  SetText("x = 1\ny = 3*x\n");
  QTest::keyClick(main.get(), Qt::Key_F2);
  QApplication::processEvents();
  ASSERT_TRUE(SolveSucceeded);
  SetText("y = 3*x\n");
  const SmallInt x = test::VariableNo("x");
  ASSERT_GT(x, 0);
  MainBlock->Var(x)->Lower = 0;
  MainBlock->Var(x)->Upper = 10;
  auto input = std::make_unique<DiagramTextRec>();
  input->TextType = DiagTextType::inputvar;
  input->VarNo = x;
  input->Hidden = false;
  input->ShowVar = true;
  input->theRect = {40, 80, NotMeasured, NotMeasured};
  input->SetText("1");
  DiagramTextRec& item = *input;
  Diagram.TextList.push_back(std::move(input));

  QTest::keyClick(main.get(), Qt::Key_D, Qt::ControlModifier);
  QApplication::processEvents();
  DiagramModel& model = TheDiagramModel();
  TSlider(model, model.MainWindow(), item).Setup(x);
  auto& form = static_cast<TDiagramForm&>(*main->FormInSlot(DiagramWindowSlot));
  if (form.State().DesignMode()) model.HideorShowToolBar(form.State());
  form.Canvas()->repaint();
  QApplication::processEvents();
  TSliderView* slider = form.Controls().SliderOf(item);
  ASSERT_NE(slider, nullptr);
  ASSERT_TRUE(slider->isVisible());
  QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(slider->width() - 3, slider->height() / 2));
  slider->setFocus();
  QTest::keyClick(slider, Qt::Key_End);
  QApplication::processEvents();
  EXPECT_EQ(MainBlock->Var(x)->Value, 10);
  QTest::keyClick(main.get(), Qt::Key_F2);
  QApplication::processEvents();
  EXPECT_TRUE(SolveSucceeded);
  EXPECT_EQ(ValueOf("y"), 30);
  main->ClientArea().setActiveSubWindow(&form);
  form.Canvas()->repaint();
  QApplication::processEvents();
  EXPECT_TRUE(test::SaveScreenshot(*main, "diagram-slider-solve"));
}

}  // namespace
}  // namespace zol
