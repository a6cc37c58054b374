// Diagram buttons in the windowed program, tried as a new user would: the
// Calculate, Save and Load buttons and a link to a child window on a
// document of y = 2*x, and a plot button whose Plot window returns to the
// Diagram window it came from.
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>
#include <QAbstractButton>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/qt/main_window.h"
#include "core/model.h"
#include "core/model_status.h"
#include "core/variable_lookup.h"
#include "core/windows/window_slots.h"
#include "diagram/diagram_items.h"
#include "files/document_reader.h"
#include "files/document_writer.h"
#include "plot/recording_canvas.h"
#include "tests/app/qt/windowed_fixture.h"
#include "tests/support/fixture.h"
#include "windows/diagram/diagram_model.h"
#include "windows/diagram/qt/diagram_controls_view.h"
#include "windows/diagram/qt/diagram_form.h"
#include "windows/diagram/qt/plot_button_view.h"
#include "windows/plot/qt/plot_form.h"

namespace zol {
namespace {

SmallInt VariableNo(const char* name) {
  CurrentBlock = MainBlock;
  return static_cast<SmallInt>(std::max(FindVariable(name), 0));
}

DiagramTextRec& AddItem(DiagTextType type, SmallInt varNo, SmallInt top, const std::string& text) {
  auto item = std::make_unique<DiagramTextRec>();
  item->TextType = type;
  item->VarNo = varNo;
  item->Hidden = false;
  item->ShowVar = true;
  item->theRect = {40, top, NotMeasured, NotMeasured};
  item->SetText(text);
  Diagram.TextList.push_back(std::move(item));
  return *Diagram.TextList.back();
}

DiagramButtonRec& AddButton(TButtonType type, const std::string& caption, std::int32_t top,
                            std::int32_t windowNo = 0) {
  auto& button = *Diagram.ButtonList.emplace_back(std::make_unique<DiagramButtonRec>());
  button.ButtonType = type;
  button.Caption = caption;
  button.WindowNo = windowNo;
  button.Left = button.HoldLeft = 220;
  button.Top = button.HoldTop = top;
  button.Width = 100;
  button.Height = 28;
  return button;
}

// The text lines of the main Diagram window's paint.
std::vector<std::string> PaintedTexts() {
  RecordingCanvas drawn;
  TheDiagramModel().FormPaint(TheDiagramModel().MainWindow(), drawn);
  std::vector<std::string> texts;
  for (const std::string& line : drawn.Lines)
    if (line.rfind("text ", 0) == 0) texts.push_back(line);
  return texts;
}

bool Painted(const std::string& text) {
  const std::vector<std::string> texts = PaintedTexts();
  return std::any_of(texts.begin(), texts.end(), [&](const std::string& line) {
    return line.find("'" + text + "'") != std::string::npos;
  });
}

class DiagramButtonsRoad : public test::WindowedQtUI<> {
 protected:
  // The Diagram window shown in front, in use mode, its controls placed.
  TDiagramForm& ShowDiagramInUseMode() {
    main->Idle();
    QTest::keyClick(main.get(), Qt::Key_D, Qt::ControlModifier);
    QApplication::processEvents();
    auto& form = static_cast<TDiagramForm&>(*main->FormInSlot(DiagramWindowSlot));
    EXPECT_TRUE(form.IsVisible);
    if (form.State().DesignMode()) TheDiagramModel().HideorShowToolBar(form.State());
    form.Controls().Sync();
    form.Canvas()->repaint();
    QApplication::processEvents();
    return form;
  }
  // The model with its Diagram written as a document and opened again.
  bool SavedAndOpened(const char* name) {
    const std::string path = root.Write(name, "");
    const std::vector<std::uint8_t> document = WriteDocument(false);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(document.data()), long(document.size()));
    const bool opened = OpenModelFile(false, path);
    QApplication::processEvents();
    return opened;
  }
  // A click on the button's view.
  void Click(TDiagramForm& form, const DiagramButtonRec& button) {
    TPlotButton* view = form.Controls().ButtonOf(button);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->isVisible()) << button.Caption;
    QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(10, 10));
    QApplication::processEvents();
  }
  // Types text into the input item's value box in use mode.
  void Type(TDiagramForm& form, const DiagramTextRec& input, const char* text) {
    form.Canvas()->repaint();
    const QPoint value(input.theRect.Left + input.VarNameWidth + 3, input.theRect.Top + 5);
    QTest::mouseClick(form.Canvas(), Qt::LeftButton, {}, value);
    ASSERT_TRUE(form.Editor()->isVisible());
    QTest::keyClick(form.Editor(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(form.Editor(), text);
  }
};

// The document: y = 2*x, an input item for x and an output item for y, a
// Calculate, a Save and a Load button and a link button to child window 1
// of the hot area "Pump".  Type 3, Calculate: y = 6.  Save, type 5, Load:
// x is 3 again.  The link brings child window 1 to the front.
TEST_F(DiagramButtonsRoad, CalculateSaveLoadAndTheLinkToAChildWindow) {
  SetText("x = 1\ny = 2*x\n");
  QTest::keyClick(main.get(), Qt::Key_F2);
  QApplication::processEvents();
  ASSERT_TRUE(SolveSucceeded);
  SetText("y = 2*x\n");
  AddItem(DiagTextType::inputvar, VariableNo("x"), 40, "1");
  AddItem(DiagTextType::outputvar, VariableNo("y"), 80, "y");
  DiagramButtonRec& calculate = AddButton(TButtonType::CalcBButton, "Calculate", 30);
  calculate.SkipCalcButtonConfirms = true;
  AddButton(TButtonType::SaveBButton, "Save", 70);
  AddButton(TButtonType::LoadBButton, "Load", 110);
  AddHotArea("Pump", {40, 160, 140, 200}, 0);
  DiagramButtonRec& link = AddButton(TButtonType::LinkBButton, "Pump", 150);
  link.LinkButtonNo = 4;
  link.LinkButtonFileName = "1";
  ASSERT_TRUE(SavedAndOpened("road.zol"));
  ASSERT_EQ(Diagram.TextList.size(), 2u);
  ASSERT_EQ(Diagram.ButtonList.size(), 4u);
  TDiagramForm& form = ShowDiagramInUseMode();
  const DiagramTextRec& x = *Diagram.TextList[0];

  Type(form, x, "3");
  Click(form, *Diagram.ButtonList[0]);
  EXPECT_TRUE(SolveSucceeded);
  EXPECT_TRUE(Painted("y = 6")) << testing::PrintToString(PaintedTexts());

  const std::string inputs = root.Text() + "/road-inputs.var";
  test::ModalAnswerer answerer([&](QWidget& modal) {
    auto* dialog = qobject_cast<QFileDialog*>(&modal);
    if (!dialog) {
      modal.close();
      return;
    }
    dialog->selectFile(QString::fromStdString(inputs));
    static_cast<QDialog*>(dialog)->accept();
  });
  Click(form, *Diagram.ButtonList[1]);
  ASSERT_TRUE(std::filesystem::exists(inputs));
  Type(form, x, "5");
  Click(form, *Diagram.ButtonList[2]);
  EXPECT_EQ(answerer.shown, 2);
  EXPECT_EQ(x.theText, "3");
  EXPECT_EQ(MainBlock->Var(VariableNo("x"))->Value, 3);
  form.Canvas()->repaint();
  QApplication::processEvents();
  EXPECT_TRUE(test::SaveScreenshot(*main, "diagram-buttons-road"));

  Click(form, *Diagram.ButtonList[3]);
  DiagramModel& model = TheDiagramModel();
  ASSERT_NE(model.Window(1), nullptr);
  EXPECT_EQ(model.FrontWindow, model.Window(1));
  EXPECT_NE(dynamic_cast<THotAreaForm*>(main->ClientArea().activeSubWindow()), nullptr);
}

// The texts drawn on the row of an item at top, left to right, joined: a
// typeset name or unit is drawn in pieces.
std::string PaintedRow(SmallInt top) {
  std::vector<std::pair<int, std::string>> pieces;
  for (const std::string& line : PaintedTexts()) {
    int x = 0, y = 0;
    if (std::sscanf(line.c_str(), "text %d %d", &x, &y) != 2 || std::abs(y - top) > 5) continue;
    const std::size_t open = line.find('\'');
    pieces.emplace_back(x, line.substr(open + 1, line.size() - open - 2));
  }
  std::sort(pieces.begin(), pieces.end());
  std::string row;
  for (const auto& [x, text] : pieces) row += text;
  return row;
}

// Flow of water or oil through a pipe: the pipe's diameter and the velocity
// are inputs, the fluid a radio group that solves again when clicked, and a
// Calculate button.  The units of A are the unit check's proposal (it
// proposes none for Re).  Checked against Python's float arithmetic: water
// (rho 1000, mu 0.001) gives A = 0.001963, m_dot = 5.890, Re = 150000; oil
// (rho 870, mu 0.01) m_dot = 5.125, Re = 13050.
TEST_F(DiagramButtonsRoad, CalculateAndARadioButtonShowEveryOutputWithItsUnits) {
  const char* const pipe = "A = pi*D^2/4\nm_dot = rho*V*A\nRe = rho*V*D/mu\n";
  SetText(std::string("D = 0.05\nV = 3\nrho = 1000\nmu = 0.001\n") + pipe);
  QTest::keyClick(main.get(), Qt::Key_F2);
  QApplication::processEvents();
  ASSERT_TRUE(SolveSucceeded);
  const struct {
    const char* name;
    const char* units;
  } units[] = {{"D", "m"}, {"V", "m/s"}, {"rho", "kg/m^3"}, {"mu", "kg/m-s"}, {"m_dot", "kg/s"}};
  for (const auto& [name, unit] : units) MainBlock->Var(VariableNo(name))->Units = unit;
  SetText(pipe);
  AddItem(DiagTextType::inputvar, VariableNo("D"), 40, "0.05");
  AddItem(DiagTextType::inputvar, VariableNo("V"), 70, "3");
  const SmallInt rows[] = {100, 130, 160};
  const char* const outputs[] = {"A", "m_dot", "Re"};
  for (int n = 0; n < 3; ++n) AddItem(DiagTextType::outputvar, VariableNo(outputs[n]), rows[n], "");
  DiagramButtonRec& calculate = AddButton(TButtonType::CalcBButton, "Calculate", 30);
  calculate.SkipCalcButtonConfirms = true;
  auto& fluid = *Diagram.RadioGroupList.emplace_back(std::make_unique<DiagramRadioGroupRec>());
  fluid.Caption = "Fluid";
  fluid.Items = {"Water", "Oil"};
  fluid.DowhenChecked = {{"rho=1000", "mu=0.001"}, {"rho=870", "mu=0.01"}};
  fluid.ItemIndex = fluid.LastButtonChecked = 0;
  fluid.ExecuteonChange = true;
  fluid.HoldLeft = 220;
  fluid.HoldTop = 80;
  fluid.Width = 120;
  fluid.Height = 70;
  ASSERT_TRUE(SavedAndOpened("pipe.zol"));
  TDiagramForm& form = ShowDiagramInUseMode();

  Click(form, *Diagram.ButtonList[0]);
  ASSERT_TRUE(SolveSucceeded);
  EXPECT_EQ("A = 0.001963 [m2]", PaintedRow(100));
  EXPECT_EQ("m = 5.89 [kg/s]", PaintedRow(130));
  EXPECT_EQ("Re = 150000", PaintedRow(160));

  // The document read made the items anew.
  ASSERT_EQ(1u, Diagram.RadioGroupList.size());
  const DiagramRadioGroupRec& read = *Diagram.RadioGroupList[0];
  TmyRadioGroup* group = form.Controls().RadioGroupOf(read);
  ASSERT_NE(nullptr, group);
  QAbstractButton* oil = group->Buttons()->button(1);
  QTest::mouseClick(oil, Qt::LeftButton, {}, QPoint(7, oil->height() / 2));
  QApplication::processEvents();
  EXPECT_EQ(1, read.ItemIndex);
  EXPECT_EQ("A = 0.001963 [m2]", PaintedRow(100));
  EXPECT_EQ("m = 5.125 [kg/s]", PaintedRow(130));
  EXPECT_EQ("Re = 13050", PaintedRow(160));
  for (const char* name : {"A", "m_dot"})
    EXPECT_NE(-9999, MainBlock->Var(VariableNo(name))->Value) << name;
  form.Canvas()->repaint();
  QApplication::processEvents();
  EXPECT_TRUE(test::SaveScreenshot(form, "diagram-pipe-oil"));
}

// The plots document: a plot button of child window 1 showing plot 2 opens
// the Plot window on its second tab with the return button, which leads
// back to child window 1.  Plot 0, or one past the last, shows nothing.
TEST_F(DiagramButtonsRoad, APlotButtonReturnsToItsDiagramWindow) {
  const std::string path = root.Text() + "/plots.zol";
  std::filesystem::copy_file(test::FixturePath("documents/plots.zol"), path);
  ASSERT_TRUE(OpenModelFile(false, path));
  QApplication::processEvents();
  auto& plots = static_cast<TPlotForm&>(*main->FormInSlot(PlotWindowSlot));
  ASSERT_GE(plots.PlotModel().PlotCount(), 2);
  AddHotArea("Pump", {40, 160, 140, 200}, 0);
  DiagramButtonRec& button = AddButton(TButtonType::PlotBButton, "Plot 2", 30, 1);
  button.Tag = 2;
  DiagramButtonRec& none = AddButton(TButtonType::PlotBButton, "Plot 0", 70, 1);
  DiagramButtonRec& past = AddButton(TButtonType::PlotBButton, "Past", 110, 1);
  past.Tag = plots.PlotModel().PlotCount() + 1;
  ShowDiagramInUseMode();
  DiagramModel& model = TheDiagramModel();
  model.ShowDiagramWindowNo(1);
  DiagramWindowState& child = *model.Window(1);
  if (child.DesignMode()) model.HideorShowToolBar(child);
  QApplication::processEvents();
  auto* childForm = dynamic_cast<THotAreaForm*>(main->ClientArea().activeSubWindow());
  ASSERT_NE(childForm, nullptr);
  childForm->Controls().Sync();
  QApplication::processEvents();

  const bool plotsShown = plots.IsVisible;
  for (const DiagramButtonRec* nothing : {&none, &past}) {
    Click(*childForm, *nothing);
    EXPECT_EQ(plots.IsVisible, plotsShown) << nothing->Caption;
    EXPECT_EQ(main->ClientArea().activeSubWindow(), childForm);
  }
  Click(*childForm, button);
  EXPECT_TRUE(plots.IsVisible);
  EXPECT_EQ(main->ClientArea().activeSubWindow(), &plots);
  EXPECT_EQ(plots.PlotTabControl->currentIndex(), 1);
  ASSERT_TRUE(plots.ReturntoDiagramBtn->isVisible());

  QTest::mouseClick(plots.ReturntoDiagramBtn, Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_FALSE(plots.IsVisible);
  EXPECT_EQ(main->ClientArea().activeSubWindow(), childForm);
  EXPECT_EQ(model.FrontWindow, &child);
}

}  // namespace
}  // namespace zol
