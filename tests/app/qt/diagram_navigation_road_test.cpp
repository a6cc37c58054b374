// A child diagram window's Home button, Find and Next through the Search
// menu, the tool bars of all Diagram windows and saving the Diagram as a
// picture, tried as a new user would on a document of y = 2*x with a link to
// the child window of the hot area "Pump".
#include <QFileDialog>
#include <QInputDialog>
#include <QPushButton>
#include <QProcess>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "app/qt/main_window.h"
#include "core/model.h"
#include "core/model_status.h"
#include "core/program_flags.h"
#include "core/variable_lookup.h"
#include "core/windows/window_slots.h"
#include "diagram/diagram_items.h"
#include "diagram/diagram_picture_writer.h"
#include "files/document_reader.h"
#include "files/document_writer.h"
#include "tests/app/qt/windowed_fixture.h"
#include "tests/support/fixture.h"
#include "windows/diagram/diagram_model.h"
#include "windows/diagram/qt/diagram_controls_view.h"
#include "windows/diagram/qt/diagram_form.h"
#include "windows/diagram/qt/diagram_picture_export.h"
#include "windows/diagram/qt/navigation_buttons_view.h"
#include "windows/diagram/qt/plot_button_view.h"

namespace zol {
namespace {

// Counts the paints of a widget.
class PaintCounter : public QObject {
 public:
  int paints = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

class DiagramNavigationRoad : public test::WindowedQtUI<> {
 protected:
  // The document: an output item of y in the main window and one in child
  // window 1, and a link to child window 1; opened, the Diagram window in
  // front in use mode.
  TDiagramForm& OpenDocument() {
    SetText("x = 3\ny = 2*x\n");
    QTest::keyClick(main.get(), Qt::Key_F2);
    QApplication::processEvents();
    EXPECT_TRUE(SolveSucceeded);
    CurrentBlock = MainBlock;
    const auto y = static_cast<SmallInt>(FindVariable("y"));
    AddTextItem(DiagTextType::outputvar, y, 40, 0);
    AddTextItem(DiagTextType::outputvar, y, 60, 1);
    AddHotArea("Pump", {40, 160, 140, 200}, 0);
    auto& link = *Diagram.ButtonList.emplace_back(std::make_unique<DiagramButtonRec>());
    link.ButtonType = TButtonType::LinkBButton;
    link.Caption = "Pump";
    link.Left = link.HoldLeft = 220;
    link.Top = link.HoldTop = 150;
    link.Width = 100;
    link.LinkButtonNo = 4;
    link.LinkButtonFileName = "1";
    Open(Save("navigation.zol"));
    main->Idle();
    QTest::keyClick(main.get(), Qt::Key_D, Qt::ControlModifier);
    QApplication::processEvents();
    auto& form = static_cast<TDiagramForm&>(*main->FormInSlot(DiagramWindowSlot));
    if (form.State().DesignMode()) Model().HideorShowToolBar(form.State());
    form.Controls().Sync();
    QApplication::processEvents();
    return form;
  }
  static void AddTextItem(DiagTextType type, SmallInt varNo, SmallInt top, SmallInt windowNo) {
    auto& item = *Diagram.TextList.emplace_back(std::make_unique<DiagramTextRec>());
    item.TextType = type;
    item.VarNo = varNo;
    item.WindowNo = windowNo;
    item.Hidden = false;
    item.theRect = {40, top, NotMeasured, NotMeasured};
    item.SetText("y");
  }
  std::string Save(const char* name) {
    const std::string path = root.Text() + "/" + name;
    const std::vector<std::uint8_t> document = WriteDocument(false);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(document.data()), long(document.size()));
    return path;
  }
  void Open(const std::string& path) {
    ASSERT_TRUE(OpenModelFile(false, path));
    QApplication::processEvents();
  }
  static DiagramModel& Model() { return TheDiagramModel(); }
  THotAreaForm* FrontChild() {
    return dynamic_cast<THotAreaForm*>(main->ClientArea().activeSubWindow());
  }
  static QPushButton* Home(TDiagramForm& form) {
    return form.Navigation()->Button(NavButton::Home);
  }
  // The bottom-right corner of the child's client area, as the Home button
  // stands in it.
  static QPoint HomeCorner(TDiagramForm& form) {
    const QWidget* client = Home(form)->parentWidget();
    return {client->width() - Home(form)->width(), client->height() - Home(form)->height()};
  }
  // Answers the next input box with text, noting its title and label.
  std::unique_ptr<test::ModalAnswerer> AnswerInputBox(const char* text) {
    return std::make_unique<test::ModalAnswerer>([this, text](QWidget& modal) {
      if (auto* box = qobject_cast<QInputDialog*>(&modal)) {
        asked.push_back(box->windowTitle().toStdString() + " | " + box->labelText().toStdString());
        box->setTextValue(QString::fromLatin1(text));
        box->accept();
      } else {
        modal.close();
      }
    });
  }
  std::vector<const DiagramTextRec*> SelectedTexts() const {
    std::vector<const DiagramTextRec*> selected;
    for (const auto& item : Diagram.TextList)
      if (item->Selected) selected.push_back(item.get());
    return selected;
  }

  std::vector<std::string> asked;
};

TEST_F(DiagramNavigationRoad, LinkHomeResizeAndFindNext) {
  TDiagramForm& form = OpenDocument();
  TPlotButton* link = form.Controls().ButtonOf(*Diagram.ButtonList[0]);
  ASSERT_NE(link, nullptr);
  QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(10, 10));
  QApplication::processEvents();
  THotAreaForm* child = FrontChild();
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(Model().FrontWindow, Model().Window(1));

  // The Home button keeps to the bottom-right corner as the window grows.
  ASSERT_TRUE(Home(*child)->isVisible());
  EXPECT_EQ(Home(*child)->pos(), HomeCorner(*child));
  child->resize(child->width() + 80, child->height() + 40);
  QApplication::processEvents();
  EXPECT_EQ(Home(*child)->pos(), HomeCorner(*child));
  EXPECT_EQ(Home(*child)->text(), "Home");
  EXPECT_TRUE(test::SaveScreenshot(*main, "diagram-home-button"));

  QTest::mouseClick(Home(*child), Qt::LeftButton, {}, QPoint(5, 5));
  QApplication::processEvents();
  EXPECT_FALSE(child->isVisible());
  EXPECT_EQ(main->ClientArea().activeSubWindow(), &form);

  // Find (F10) in design mode asks for the variable and shows its first
  // item; Next (F12) goes on to the item of the child window.
  Model().HideorShowToolBar(form.State());
  main->Idle();
  {
    auto answer = AnswerInputBox("y");
    QTest::keyClick(main.get(), Qt::Key_F10);
    QApplication::processEvents();
  }
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0], "Find Variables | Enter the name of the variable that you wish to locate");
  EXPECT_EQ(SelectedTexts(), std::vector<const DiagramTextRec*>{Diagram.TextList[0].get()});
  // The input box took the activation: the menu's keys reach the main
  // window once it is active again.
  main->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(main.get(), 30000));
  main->Idle();
  QTest::keyClick(main.get(), Qt::Key_F12);
  QApplication::processEvents();
  EXPECT_EQ(FrontChild(), child);
  EXPECT_TRUE(Model().Window(1)->DesignMode());
  EXPECT_EQ(SelectedTexts(), std::vector<const DiagramTextRec*>{Diagram.TextList[1].get()});
  child->Canvas()->repaint();
  EXPECT_TRUE(test::SaveScreenshot(*main, "find-next"));

  // Ctrl+Shift+D hides the tool bars of every Diagram window, and shows them
  // again; a distributable program only hides them.
  for (bool shown : {false, true}) {
    main->Idle();
    QTest::keyClick(main.get(), Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    QApplication::processEvents();
    EXPECT_EQ(form.ToolBar()->isVisibleTo(&form), shown);
    EXPECT_EQ(child->ToolBar()->isVisibleTo(child), shown);
    EXPECT_EQ(Model().Window(1)->InputEnabled(), !shown);
  }
  DistributableMode = true;
  Model().doToolBars(true);
  EXPECT_FALSE(form.State().DesignMode() || Model().Window(1)->DesignMode());
  DistributableMode = false;

  // With no document window in front the key changes nothing.
  Diagram.TextList[1]->Selected = true;
  main->ClientArea().setActiveSubWindow(nullptr);
  main->Idle();
  QTest::keyClick(main.get(), Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
  QApplication::processEvents();
  EXPECT_FALSE(form.ToolBar()->isVisibleTo(&form));
  EXPECT_FALSE(child->ToolBar()->isVisibleTo(child));
  EXPECT_EQ(SelectedTexts(), std::vector<const DiagramTextRec*>{Diagram.TextList[1].get()});
}

// Up a level in a window opened from child window 1 goes back to window 1.
TEST_F(DiagramNavigationRoad, UpALevelGoesBackToTheWindowOfItsHotArea) {
  OpenDocument();
  AddHotArea("Valve", {20, 20, 80, 60}, 1);
  Model().ShowDiagramWindowNo(1);
  QApplication::processEvents();
  THotAreaForm* parent = FrontChild();
  Model().ShowDiagramWindowNo(2);
  QApplication::processEvents();
  THotAreaForm* inner = FrontChild();
  ASSERT_NE(parent, nullptr);
  ASSERT_NE(inner, parent);
  QPushButton* up = inner->Navigation()->Button(NavButton::UpaLevel);
  ASSERT_TRUE(up->isVisible());
  EXPECT_EQ(up->text(), "Up a level");
  EXPECT_EQ(up->geometry().right() + 1, Home(*inner)->x());

  QTest::mouseClick(up, Qt::LeftButton, {}, QPoint(5, 5));
  QApplication::processEvents();
  EXPECT_FALSE(inner->isVisible());
  EXPECT_EQ(FrontChild(), parent);
  EXPECT_EQ(Model().FrontWindow, Model().Window(1));
}

// Ctrl and Shift held over the Diagram outline its hot areas; letting go of
// Shift alone ends that, and the window is painted again without them.
TEST_F(DiagramNavigationRoad, ReleasingShiftEndsTheHotAreaOutlines) {
  TDiagramForm& form = OpenDocument();
  QWidget* canvas = form.Canvas();
  // The top edge of the hot area Pump, (40, 160)-(140, 200).
  const auto outlined = [canvas] {
    const QImage picture = canvas->grab().toImage();
    for (int x = 50; x < 130; ++x)
      if (picture.pixelColor(x, 160) != Qt::white) return true;
    return false;
  };
  QTest::keyPress(canvas, Qt::Key_Shift, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_TRUE(form.State().ShowHotAreas);
  EXPECT_TRUE(outlined());

  PaintCounter paints;
  canvas->installEventFilter(&paints);
  // Shift goes up with Ctrl still down (keyRelease would let go of both).
  QTest::simulateEvent(canvas, false, Qt::Key_Shift, Qt::ControlModifier, QString(), false);
  QApplication::processEvents();
  EXPECT_FALSE(form.State().ShowHotAreas);
  EXPECT_EQ(form.State().LastHA, -1);
  EXPECT_GT(paints.paints, 0);
  EXPECT_FALSE(outlined());
  QTest::keyRelease(canvas, Qt::Key_Control);
}

TEST_F(DiagramNavigationRoad, SaveDiagramWritesAJpegOrABitmap) {
  QtDiagramPictureWriter writer;
  DiagramPictureWriters().Set(&writer);
  OpenDocument();
  for (const char* name : {"picture.jpg", "picture.BMP"}) {
    SCOPED_TRACE(name);
    const std::string path = root.Text() + "/" + name;
    test::ModalAnswerer answer([&](QWidget& modal) {
      if (auto* dialog = qobject_cast<QFileDialog*>(&modal)) {
        EXPECT_EQ(dialog->windowTitle(), "Save Diagram Window");
        dialog->selectFile(QString::fromStdString(path));
        static_cast<QDialog*>(dialog)->accept();
      } else {
        modal.close();
      }
    });
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get(), 30000));
    main->Idle();
    QTest::keyClick(main.get(), Qt::Key_H, Qt::ControlModifier);
    QApplication::processEvents();
    std::ifstream file(path, std::ios::binary);
    char magic[2] = {};
    file.read(magic, 2);
    EXPECT_EQ(std::string(magic, 2), std::string(name).ends_with("BMP") ? "BM" : "\xFF\xD8");
  }
  DiagramPictureWriters().Set(nullptr);
}

TEST_F(DiagramNavigationRoad, ARenamedAndDraggedHomeButtonIsSaved) {
  OpenDocument();
  Model().ShowDiagramWindowNo(1);
  QApplication::processEvents();
  THotAreaForm* child = FrontChild();
  ASSERT_NE(child, nullptr);
  if (!child->State().DesignMode()) Model().HideorShowToolBar(child->State());
  QApplication::processEvents();
  {
    auto answer = AnswerInputBox("Back");
    QTest::mouseClick(Home(*child), Qt::RightButton, {}, QPoint(5, 5));
    QApplication::processEvents();
  }
  EXPECT_EQ(asked, std::vector<std::string>{"Enter Caption for the Home Button | Caption:"});
  EXPECT_EQ(Home(*child)->text(), "Back");

  const QPoint from = Home(*child)->pos();
  QTest::mousePress(Home(*child), Qt::LeftButton, {}, QPoint(10, 10));
  QTest::mouseMove(Home(*child), QPoint(-40, -20));
  QTest::mouseMove(Home(*child), QPoint(-90, -40));
  QTest::mouseRelease(Home(*child), Qt::LeftButton, {}, QPoint(-90, -40));
  QApplication::processEvents();
  const QPoint placed = from + QPoint(-100, -50);
  EXPECT_EQ(Home(*child)->pos(), placed);
  EXPECT_TRUE(child->isVisible());
  child->resize(child->width() + 60, child->height() + 30);
  QApplication::processEvents();
  EXPECT_EQ(Home(*child)->pos(), placed);

  // Saved and read without a display, the child window keeps both.
  const std::string path = Save("renamed.zol");
  QProcess zoldoc;
  zoldoc.start(ZOL_BINARY_DIR "/zoldoc", {"diagram", QString::fromStdString(path)});
  ASSERT_TRUE(zoldoc.waitForFinished(60000));
  const std::string listing = zoldoc.readAllStandardOutput().toStdString();
  EXPECT_NE(listing.find("hotarea 'Pump' in 0 child 1 rect 40 160 140 200 enabled home 'Back' at " +
                         std::to_string(placed.x()) + " " + std::to_string(placed.y())),
            std::string::npos)
      << listing;

  // Reopened with the windows, the button shows there with its caption.
  Open(path);
  Model().ShowDiagramWindowNo(1);
  QApplication::processEvents();
  child = FrontChild();
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(Home(*child)->text(), "Back");
  EXPECT_EQ(Home(*child)->pos(), placed);
}

}  // namespace
}  // namespace zol
