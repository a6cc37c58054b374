// A Diagram rich-text item's editor and menu offscreen: live values in use
// mode, the design text for the document, the menu's commands, and the item
// made as a new user would, saved and drawn without a display.
#include "windows/diagram/qt/diagram_rich_edit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTextCursor>
#include <memory>

#include "core/model_status.h"
#include "core/qt/palette_colors.h"
#include "core/qt/rich_text_commands.h"
#include "files/document_writer.h"
#include "plot/diagram_objects.h"
#include "tests/support/qt_application.h"
#include "tests/support/temp_folder.h"
#include "tests/windows/diagram/diagram_fixture.h"

namespace zol {
namespace {

constexpr std::string_view DesignText =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\pard\\fs24 p = #1P kPa\\par}";

std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

class RichTextItem : public test::DiagramFixture {
 protected:
  void SetUp() override {
    test::EnsureQtApplication();
    DiagramFixture::SetUp();
    DiagramObjects.ObjectList.clear();
    AddVariable("P", 101.3L, "kPa");
    AddVariable("T", 300, "K");
    owner.ObjectType = PlotObjecttype::PRTF;
    owner.theRect = {20, 30, 320, 90};
    owner.RichText = Bytes(DesignText);
    parentWidget = std::make_unique<QWidget>();
    parentWidget->resize(360, 140);
    parentWidget->setStyleSheet("background: white");
    edit = std::make_unique<TmyRichEdit>(owner, parentWidget.get());
    edit->LoadFromOwner();
    edit->PlaceInOwner();
  }
  void TearDown() override {
    edit.reset();
    parentWidget.reset();
    DiagramObjects.ObjectList.clear();
    DiagramFixture::TearDown();
  }
  PlotObjectRec owner;
  std::unique_ptr<QWidget> parentWidget;
  std::unique_ptr<TmyRichEdit> edit;
};

TEST_F(RichTextItem, ShowsLiveValuesInUseModeAndKeepsTheDesignText) {
  EXPECT_EQ(edit->geometry(), QRect(25, 35, 290, 50));  // 5 pixels inside
  QSignalSpy rebuilt(edit.get(), &TmyRichEdit::LiveValuesShown);
  edit->SetDesignMode(false);
  EXPECT_EQ(edit->toPlainText(), "p = 101.3 kPa");
  EXPECT_TRUE(edit->HasZOLVariable);
  EXPECT_EQ(rebuilt.count(), 1);
  // Nothing changed: no rebuild.  A new solve, or an edit, rebuilds.
  edit->ProcessLines();
  EXPECT_EQ(rebuilt.count(), 1);
  MainBlock->Variable[1]->Value = 99;
  CalcsDone = !CalcsDone;
  edit->ProcessLines();
  EXPECT_EQ(rebuilt.count(), 2);
  EXPECT_EQ(edit->toPlainText(), "p = 99 kPa");
  // The document gets the marks, byte for byte while unedited.
  EXPECT_EQ(edit->DesignBytes(), Bytes(DesignText));
  edit->SetDesignMode(true);
  EXPECT_EQ(edit->toPlainText(), "p = #1P kPa");
  EXPECT_EQ(edit->DesignBytes(), Bytes(DesignText));

  // After an edit the writer's bytes read back to the same text and formats.
  QTextCursor cursor = edit->textCursor();
  cursor.movePosition(QTextCursor::End);
  cursor.insertText(" now");
  const std::vector<std::uint8_t> saved = edit->DesignBytes();
  EXPECT_NE(saved, Bytes(DesignText));
  EXPECT_EQ(ReadRichDocument(std::string(saved.begin(), saved.end())), edit->GetRichDocument());
}

TEST_F(RichTextItem, TextWithoutMarksIsNeverRewritten) {
  owner.RichText = Bytes("{\\rtf1\\ansi p = 5 kPa}");
  edit->LoadFromOwner();
  QSignalSpy rebuilt(edit.get(), &TmyRichEdit::LiveValuesShown);
  edit->SetDesignMode(false);
  EXPECT_FALSE(edit->HasZOLVariable);
  EXPECT_EQ(rebuilt.count(), 0);
  EXPECT_EQ(edit->toPlainText(), "p = 5 kPa");
}

// Captions, separators (as "-") and tags of the menu, submenus after ">".
std::vector<std::string> Layout(const QMenu& menu, const std::string& prefix = "") {
  std::vector<std::string> lines;
  for (QAction* action : menu.actions()) {
    if (action->isSeparator()) {
      lines.push_back(prefix + "-");
      continue;
    }
    std::string line = prefix + action->text().toStdString();
    if (action->data().isValid() && action->data().toInt() != 0)
      line += " " + std::to_string(action->data().toInt());
    lines.push_back(line);
    if (action->menu()) {
      const std::vector<std::string> sub = Layout(*action->menu(), prefix + ">");
      lines.insert(lines.end(), sub.begin(), sub.end());
    }
  }
  return lines;
}

TEST_F(RichTextItem, MenuHoldsItsItemsInOrder) {
  RichEdPopup menu;
  const std::vector<std::string> expected = {"Properties",
                                             "-",
                                             "Insert Variable",
                                             "-",
                                             "Cut",
                                             "Copy",
                                             "Paste",
                                             "Undo",
                                             "-",
                                             "Font",
                                             ">Default",
                                             ">-",
                                             ">MS Sans Serif 1",
                                             ">Arial 2",
                                             ">Times New Roman 3",
                                             ">Courier New 4",
                                             ">MS LineDraw 5",
                                             ">Century SchoolBk 6",
                                             ">Bookman Old Style 7",
                                             ">Symbol 8",
                                             "Style",
                                             ">Bold 1",
                                             ">Italic 2",
                                             ">Underline 3",
                                             ">-",
                                             ">Subscript",
                                             ">Superscript",
                                             "Size",
                                             ">8 8",
                                             ">10 10",
                                             ">12 12",
                                             ">14 14",
                                             ">16 16",
                                             ">18 18",
                                             ">-",
                                             ">smaller",
                                             ">larger",
                                             "Color",
                                             ">Black",
                                             ">Red 2",
                                             ">Green 3",
                                             ">Blue 1",
                                             ">Gray 10",
                                             ">Teal 13",
                                             ">White 16",
                                             "-",
                                             "Tabs"};
  EXPECT_EQ(Layout(menu), expected);
  EXPECT_FALSE(menu.Item("Tabs")->isEnabled());
}

TEST_F(RichTextItem, MenuFormatsTheSelection) {
  RichEdPopup menu;
  const auto selectAll = [&] {
    QTextCursor cursor = edit->textCursor();
    cursor.select(QTextCursor::Document);
    edit->setTextCursor(cursor);
  };
  // A right click: Cut and Copy with selected text only, Undo when it can.
  menu.Prepare(*edit);
  EXPECT_FALSE(menu.Item("Cut")->isEnabled());
  EXPECT_FALSE(menu.Item("Copy")->isEnabled());
  EXPECT_FALSE(menu.Item("Undo")->isEnabled());
  selectAll();
  menu.Item("Size", "12")->trigger();
  menu.Prepare(*edit);
  EXPECT_TRUE(menu.Item("Cut")->isEnabled());
  EXPECT_TRUE(menu.Item("Copy")->isEnabled());
  EXPECT_TRUE(menu.Item("Undo")->isEnabled());

  const auto format = [&] { return SelectionFormat(*edit); };
  menu.Item("Style", "Superscript")->trigger();
  EXPECT_EQ(format().Size, 8 * TwipsPerPoint);
  EXPECT_EQ(format().Offset, 4 * TwipsPerPoint);
  menu.Item("Style", "Superscript")->trigger();
  EXPECT_EQ(format().Size, 12 * TwipsPerPoint);
  EXPECT_EQ(format().Offset, 0);
  menu.Item("Style", "Superscript")->trigger();
  menu.Item("Style", "Subscript")->trigger();
  EXPECT_EQ(format().Size, 12 * TwipsPerPoint);
  EXPECT_EQ(format().Offset, 0);

  // The Size submenu checks the selection's size; 11 points checks none.
  QMenu* sizes = menu.Item("Size")->menu();
  const auto checkedSizes = [&] {
    emit sizes->aboutToShow();
    std::string checked;
    for (QAction* a : sizes->actions())
      if (a->isChecked()) checked += a->text().toStdString();
    return checked;
  };
  EXPECT_EQ(checkedSizes(), "12");
  menu.Item("Size", "smaller")->trigger();
  EXPECT_EQ(format().Size, 11 * TwipsPerPoint);
  EXPECT_EQ(checkedSizes(), "");
  menu.Item("Size", "larger")->trigger();
  EXPECT_EQ(format().Size, 12 * TwipsPerPoint);

  for (const auto& [caption, colorNo] : {std::pair{"Red", 2}, {"Teal", 13}, {"Black", 0}}) {
    menu.Item("Color", caption)->trigger();
    const QColor c = ColorNoToColor(colorNo);
    EXPECT_EQ(format().Color, (RgbColor{c.red(), c.green(), c.blue()})) << caption;
  }

  menu.Item("Font", "Times New Roman")->trigger();
  QMenu* fonts = menu.Item("Font")->menu();
  emit fonts->aboutToShow();
  EXPECT_TRUE(menu.Item("Font", "Times New Roman")->isChecked());
  EXPECT_FALSE(menu.Item("Font", "Default")->isChecked());
  EXPECT_FALSE(format().Bold);
  menu.Item("Style", "Bold")->trigger();
  EXPECT_TRUE(format().Bold);
  menu.Item("Style", "Bold")->trigger();
  EXPECT_FALSE(format().Bold);

  // Insert Variable's OK with Value and Units for T.
  menu.InsertVariableRTF(2, "T");
  EXPECT_EQ(edit->toPlainText(), "#2T ");
}

// As a new user would: a formatted-text item, "Pressure: " typed and P
// inserted through the menu, then use mode; saved, the document is drawn by
// zol without a display with the same text.
TEST_F(RichTextItem, MadeAsANewUserWouldAndDrawnWithoutADisplay) {
  edit->Clear();
  edit->CopyLines.clear();
  test::ShowAndSettle(*parentWidget);
  edit->setFocus();
  QTest::keyClicks(edit.get(), "Pressure: ");
  RichEdPopup menu;
  menu.PopupFor(*edit, parentWidget->mapToGlobal(QPoint(40, 60)));
  QApplication::processEvents();
  EXPECT_TRUE(test::SaveScreenshot(menu.grab().toImage(), "rich-text-menu"));
  menu.hide();
  menu.InsertVariableRTF(2, "P");
  edit->SetDesignMode(false);
  QApplication::processEvents();
  EXPECT_EQ(edit->toPlainText(), "Pressure: 101.3 [kPa] ");
  EXPECT_TRUE(test::SaveScreenshot(*parentWidget, "rich-text-item"));

  // Saved with its Equations and drawn headless after their solve.
  edit->StoreInOwner();
  auto object = std::make_unique<PlotObjectRec>(owner);
  DiagramObjects.ObjectList.push_back(std::move(object));
  EquationsText = "P = 101.3 [kPa]";
  UseMode(Main());
  test::TempFolder folder;
  const std::string saved = folder.Text() + "/rich.zol";
  ASSERT_TRUE(SaveDocument(saved, false, false));
  QFile::remove(QStringLiteral(ZOL_BINARY_DIR "/rich-text-item.zol"));
  QFile::copy(QString::fromStdString(saved), QStringLiteral(ZOL_BINARY_DIR "/rich-text-item.zol"));
  QProcess zol;
  zol.setWorkingDirectory(QString::fromStdString(folder.Text()));
  zol.start(
      QStringLiteral(ZOL_BINARY_DIR "/zol"),
      {QString::fromStdString(saved), QStringLiteral("/SAVEDIAGRAM"), QStringLiteral("out.svg")});
  ASSERT_TRUE(zol.waitForFinished(60000));
  EXPECT_EQ(zol.exitCode(), 0) << zol.readAllStandardError().toStdString();
  QFile svg(QString::fromStdString(folder.Text() + "/out.svg"));
  ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
  EXPECT_TRUE(svg.readAll().contains("Pressure: 101.3 [kPa]"));
}

}  // namespace
}  // namespace zol
