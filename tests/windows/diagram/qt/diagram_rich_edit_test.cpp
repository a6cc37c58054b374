// A Diagram rich-text item's editor and menu offscreen: live values in use
// mode, the design text for the document, the menu's commands, and the item
// made as a new user would, saved and drawn without a display.
#include "windows/diagram/qt/diagram_rich_edit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QMimeData>
#include <QTimer>
#include <QContextMenuEvent>
#include <QMdiArea>
#include <QPainter>
#include <QToolButton>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QTextCursor>
#include <algorithm>
#include <memory>

#include "core/clipboard_formats.h"
#include "core/model_status.h"
#include "core/qt/qt_user_interface.h"
#include "core/qt/palette_colors.h"
#include "core/program_flags.h"
#include "core/qt/rich_text_commands.h"
#include "files/document_reader.h"
#include "files/document_writer.h"
#include "tests/support/golden_image.h"
#include "plot/qt/painter_canvas.h"
#include "plot/diagram_objects.h"
#include "tests/support/qt_application.h"
#include "tests/support/temp_folder.h"
#include "tests/windows/diagram/diagram_fixture.h"
#include "windows/diagram/qt/diagram_form.h"
#include "windows/diagram/qt/insert_variable_dialog.h"
#include "windows/report/qt/set_tabs_form.h"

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
  // Each paint asks again: the text is up to date, so it is not read again
  // until a solve or an edit.
  EXPECT_FALSE(edit->document()->isModified());
  EXPECT_EQ(edit->CopyCalcsDone, CalcsDone);
  CalcsDone = !CalcsDone;
  edit->ProcessLines();
  EXPECT_EQ(edit->CopyCalcsDone, CalcsDone);
  EXPECT_EQ(rebuilt.count(), 0);

  // A mark that names no variable shows its name without the "#".
  edit->SetDesignMode(true);
  owner.RichText = Bytes("{\\rtf1\\ansi q = #1Q}");
  edit->LoadFromOwner();
  edit->SetDesignMode(false);
  EXPECT_TRUE(edit->HasZOLVariable);
  EXPECT_EQ(edit->toPlainText(), "q = 1Q");
}

// The bounds of what is not white in the image.
QRect InkBounds(const QImage& image) {
  QRect bounds;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < 160) bounds |= QRect(x, y, 1, 1);
  return bounds;
}

// A picture of the window at three times the screen's scale shows the item's
// formatted text, with its live values, three times as large and three times
// as far inside the item.
TEST_F(RichTextItem, PictureDrawsTheFormattedTextAtItsScale) {
  auto& object = *DiagramObjects.ObjectList.emplace_back(std::make_unique<PlotObjectRec>());
  object.ObjectType = PlotObjecttype::PRTF;
  object.theRect = {0, 0, 300, 60};
  object.RichText = Bytes(
      "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\pard\\fs48 p = \\b #1P\\b0  "
      "kPa\\par}");
  UseMode(Main());
  const auto picture = [&](int scale) {
    QImage image(300 * scale, 60 * scale, QImage::Format_RGB32);
    image.fill(Qt::white);
    Main().MinMax = {0, 0, 300, 60};
    QPainter painter(&image);
    PainterCanvas canvas(painter);
    model.PaintPicture(Main(), canvas, scale);
    return image;
  };
  const QImage once = picture(1);
  const QImage thrice = picture(3);
  test::SaveScreenshot(thrice, "rich-text-picture");
  const QRect small = InkBounds(once), large = InkBounds(thrice);
  ASSERT_FALSE(small.isEmpty());
  ASSERT_FALSE(large.isEmpty());
  EXPECT_NEAR(large.height(), 3.0 * small.height(), 0.15 * 3 * small.height());
  EXPECT_NEAR(large.width(), 3.0 * small.width(), 0.1 * 3 * small.width());
  EXPECT_NEAR(large.left(), 3.0 * small.left(), 4);
  EXPECT_NEAR(large.top(), 3.0 * small.top(), 4);
  EXPECT_GE(small.left(), RichEditInset);
  // The text's own size (24 points, some 30 pixels from "k" to "p"), not
  // that of a plain text item.
  EXPECT_GT(small.height(), 22);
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
  EXPECT_TRUE(menu.Item("Tabs")->isEnabled());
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

// The real Diagram window, hidden in a main-window area until shown.
struct DiagramWindowInArea {
  QMdiArea area;
  TDiagramForm form;
  DiagramWindowInArea() {
    area.resize(420, 220);
    area.addSubWindow(&form);
    form.Hide();
  }
  ~DiagramWindowInArea() { area.removeSubWindow(&form); }
  // The window's model over an empty main block and no objects.
  DiagramModel& EmptyModel() {
    DiagramModel& model = form.Model();
    model.ClearForNewModel();
    BlockList.clear();
    CreateMainBlock();
    DiagramObjects.ObjectList.clear();
    return model;
  }
};

// A formatted-text item holding DesignText in the main window of shown, in
// design mode and on screen; its editor (null when none was made).
TmyRichEdit* ShowItemInDesignMode(DiagramWindowInArea& shown, PlotObjectRec*& item) {
  DiagramModel& windowModel = shown.form.Model();
  item = &test::AddObjectItem(PlotObjecttype::PRTF, {20, 30, 320, 90});
  item->RichText = Bytes(DesignText);
  DiagramWindowState& window = windowModel.MainWindow();
  if (!window.DesignMode()) windowModel.HideorShowToolBar(window);
  shown.area.show();
  windowModel.Show(window, true);
  QApplication::processEvents();
  return shown.form.RichEditor(*item);
}

// A stored document's rich-text item in the Diagram window: its editor
// stands 5 pixels inside the object; unedited, the item keeps its bytes in
// either mode and the document saves byte for byte; after an edit in design
// mode the saved bytes read back to the editor's text and formats.
TEST_F(RichTextItem, StoredItemSavesByteForByteUntilEdited) {
  edit.reset();
  DiagramWindowInArea shown;
  TDiagramForm& form = shown.form;
  QMdiArea& area = shown.area;
  DiagramModel& windowModel = form.Model();
  const std::string stored =
      test::ReadFileBytes(ZOL_FIXTURES_DIR "/documents/diagram_every_kind.zol");
  ASSERT_TRUE(OpenModelBytes(false, "FIXTURE.ZOL",
                             std::vector<std::uint8_t>(stored.begin(), stored.end())));
  const auto found =
      std::find_if(DiagramObjects.ObjectList.begin(), DiagramObjects.ObjectList.end(),
                   [](const auto& object) { return object->ObjectType == PlotObjecttype::PRTF; });
  ASSERT_NE(found, DiagramObjects.ObjectList.end());
  PlotObjectRec& item = **found;
  const std::vector<std::uint8_t> itemBytes = *item.RichText;
  DiagramWindowState& window = windowModel.MainWindow();
  area.show();
  windowModel.Show(window, true);
  QApplication::processEvents();
  TmyRichEdit* editor = form.RichEditor(item);
  ASSERT_NE(editor, nullptr);
  const SmallRect& r = item.theRect;
  EXPECT_EQ(editor->geometry().topLeft(),
            QPoint(std::min(r.Left, r.Right) + 5, std::min(r.Top, r.Bottom) + 5));
  EXPECT_EQ(editor->toPlainText(), "note");
  // The document written holds the item's bytes as read, in either mode.
  const auto writtenWhole = [&] {
    const std::vector<std::uint8_t> written = WriteDocument(false);
    return std::search(written.begin(), written.end(), itemBytes.begin(), itemBytes.end()) !=
           written.end();
  };
  for (int switches = 0; switches < 2; ++switches) {
    EXPECT_EQ(*item.RichText, itemBytes) << "design mode " << window.DesignMode();
    EXPECT_TRUE(writtenWhole()) << "design mode " << window.DesignMode();
    windowModel.HideorShowToolBar(window);
  }

  if (!window.DesignMode()) windowModel.HideorShowToolBar(window);
  QTextCursor cursor = editor->textCursor();
  cursor.movePosition(QTextCursor::End);
  cursor.insertText(" added");
  cursor.select(QTextCursor::Document);
  editor->setTextCursor(cursor);
  ToggleSelectionStyle(*editor, TextStyleBit::Bold);
  EXPECT_NE(*item.RichText, itemBytes);
  EXPECT_FALSE(DocumentSaved);
  const RichDocument saved =
      ReadRichDocument(std::string(item.RichText->begin(), item.RichText->end()));
  EXPECT_EQ(saved, editor->GetRichDocument());
  EXPECT_EQ(PlainText(saved), "note added");
}

// As a new user would, in the Diagram window: a formatted-text item in
// design mode, "Pressure: " typed and P inserted through the item's menu,
// then use mode; a new solve rebuilds the value, design mode shows the mark.
// Saved, the document is drawn by zol without a display with the same text.
TEST_F(RichTextItem, MadeAsANewUserWouldInTheDiagramWindow) {
  edit.reset();  // the window makes the editors of its items
  DiagramWindowInArea shown;
  TDiagramForm& form = shown.form;
  QMdiArea& area = shown.area;
  DiagramModel& windowModel = shown.EmptyModel();
  AddVariable("P", 101.3L, "kPa");
  // The item a paste of formatted text makes: empty text.
  PlotObjectRec& item = test::AddObjectItem(PlotObjecttype::PRTF, {20, 30, 320, 90});
  item.RichText.emplace();
  DiagramWindowState& window = windowModel.MainWindow();
  if (!window.DesignMode()) windowModel.HideorShowToolBar(window);
  area.show();
  windowModel.Show(window, true);
  QApplication::processEvents();
  TmyRichEdit* editor = form.RichEditor(item);
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->parentWidget(), form.Canvas());
  EXPECT_EQ(editor->geometry(), QRect(25, 35, 290, 50));  // 5 pixels inside

  editor->setFocus();
  QTest::keyClicks(editor, "Pressure: ");
  // A right click shows the window's item menu for this editor.
  QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(40, 20),
                          editor->viewport()->mapToGlobal(QPoint(40, 20)));
  QApplication::sendEvent(editor->viewport(), &click);
  RichEdPopup& menu = form.RichTextMenu();
  EXPECT_TRUE(menu.isVisible());
  EXPECT_EQ(menu.SelectedRTF, editor);
  EXPECT_FALSE(menu.Item("Cut")->isEnabled());
  EXPECT_TRUE(test::SaveScreenshot(menu.grab().toImage(), "rich-text-menu"));
  menu.hide();
  menu.InsertVariableRTF(2, "P");  // the Insert Variable dialog's OK
  form.CloseToolBarButton()->click();
  QApplication::processEvents();
  EXPECT_EQ(editor->toPlainText(), "Pressure: 101.3 [kPa] ");
  EXPECT_TRUE(test::SaveScreenshot(form, "rich-text-item"));
  EXPECT_TRUE(test::MatchesGolden(editor->grab().toImage(), "rich-text-item", 0.01, 32));

  // A solve that changes P rebuilds the shown text; the object keeps the mark.
  MainBlock->Variable[1]->Value = 99;
  CalcsDone = !CalcsDone;
  windowModel.InvalidateAllWindows();
  EXPECT_EQ(editor->toPlainText(), "Pressure: 99 [kPa] ");
  const auto savedText = [&] {
    return PlainText(ReadRichDocument(std::string(item.RichText->begin(), item.RichText->end())));
  };
  EXPECT_EQ(savedText(), "Pressure: #2P ");
  windowModel.HideorShowToolBar(window);
  EXPECT_EQ(editor->toPlainText(), "Pressure: #2P ");

  // Saved with its Equations and drawn headless after their solve.
  MainBlock->Variable[1]->Value = 101.3L;
  EquationsText = "P = 101.3 [kPa]";
  windowModel.HideorShowToolBar(window);
  test::TempFolder folder;
  const std::string saved = folder.Text() + "/rich.zol";
  ASSERT_TRUE(SaveDocument(saved, false, false));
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

  // An object that is gone takes its editor along.
  const PlotObjectRec* gone = &item;
  DiagramObjects.ObjectList.clear();
  windowModel.Repaint();
  EXPECT_EQ(form.RichEditor(*gone), nullptr);
}

// "Tabs" opens "Set Tab Positions" over the item's paragraph; OK sets its
// stops, and the item keeps them for the document.
TEST_F(RichTextItem, TabsSetTheStopsOfTheItemsParagraph) {
  edit.reset();
  DiagramWindowInArea shown;
  TDiagramForm& form = shown.form;
  shown.EmptyModel();
  PlotObjectRec* itemPtr = nullptr;
  TmyRichEdit* editor = ShowItemInDesignMode(shown, itemPtr);
  ASSERT_NE(editor, nullptr);
  PlotObjectRec& item = *itemPtr;
  RichEdPopup& menu = form.RichTextMenu();
  menu.Prepare(*editor);
  QTimer::singleShot(0, [] {
    auto* dialog = dynamic_cast<TSetTabsForm*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    QTest::keyClicks(dialog->Edit1, "0.5");
    QTest::mouseClick(dialog->AddButton, Qt::LeftButton);
    static_cast<QDialog*>(dialog)->accept();
  });
  menu.Item("Tabs")->trigger();
  const QList<QTextOption::Tab> tabs = editor->textCursor().blockFormat().tabPositions();
  ASSERT_EQ(tabs.size(), 1);
  EXPECT_DOUBLE_EQ(tabs[0].position, 48);  // 36 points
  const RichDocument stored =
      ReadRichDocument(std::string(item.RichText->begin(), item.RichText->end()));
  EXPECT_EQ(stored.Paragraphs.at(0).Format.TabStops, (std::vector<std::int32_t>{36 * 20}));
}

// A rich-text item through the clipboard: Copy takes the editor's whole
// text (or its selection), Cut of the whole text takes the item, and a
// paste of the rich text makes a new item over the client area whose
// editor is lowered to its text and focused.  Plain text pasted with an
// item selected goes into its editor.  "Insert Variable" puts the chosen
// variable's mark into the text.
TEST_F(RichTextItem, CopiedCutAndPastedThroughTheClipboard) {
  edit.reset();
  QtUserInterface qtUi;
  SetUserInterface(&qtUi);
  DiagramWindowInArea shown;
  TDiagramForm& form = shown.form;
  DiagramModel& windowModel = shown.EmptyModel();
  AddVariable("P", 101.3L, "kPa");
  // The alphabetical index as the set-up pass leaves it.
  MainBlock->NAlphaVar = 1;
  MainBlock->AlphaVar[1] = 1;
  PlotObjectRec* itemPtr = nullptr;
  TmyRichEdit* editor = ShowItemInDesignMode(shown, itemPtr);
  ASSERT_NE(editor, nullptr);
  PlotObjectRec& item = *itemPtr;
  DiagramWindowState& window = windowModel.MainWindow();
  QClipboard& clipboard = *QApplication::clipboard();

  item.Selected = true;
  EXPECT_EQ(windowModel.CopytoClip(window), 0);
  EXPECT_EQ(clipboard.text(), "p = #1P kPa");
  EXPECT_TRUE(clipboard.mimeData()->hasFormat(RtfClipboardFormat));
  EXPECT_FALSE(clipboard.mimeData()->hasFormat(DiagramObjectsClipboardFormat));
  // A selection of the text: only that.
  QTextCursor cursor = editor->textCursor();
  cursor.setPosition(0);
  cursor.setPosition(1, QTextCursor::KeepAnchor);
  editor->setTextCursor(cursor);
  windowModel.CopytoClip(window);
  EXPECT_EQ(clipboard.text(), "p");

  // Cut of the whole text: the item goes, its text is on the clipboard.
  cursor.clearSelection();
  editor->setTextCursor(cursor);
  EXPECT_EQ(windowModel.CuttoClip(window), 0);
  QApplication::processEvents();
  EXPECT_TRUE(DiagramObjects.ObjectList.empty());
  EXPECT_FALSE(DocumentSaved);
  // The rich text is on offer before any reader asked for the text.
  EXPECT_TRUE(clipboard.mimeData()->hasFormat(RtfClipboardFormat));

  // Pasted as formatted text: a new item from (5, 20), lowered to its text.
  windowModel.PasteAsFormattedText(window, RtfClipboardFormat);
  QApplication::processEvents();
  ASSERT_EQ(DiagramObjects.ObjectList.size(), 1u);
  PlotObjectRec& pasted = *DiagramObjects.ObjectList[0];
  EXPECT_EQ(pasted.ObjectType, PlotObjecttype::PRTF);
  EXPECT_EQ(pasted.theRect.Left, 5);
  EXPECT_EQ(pasted.theRect.Top, 20);
  EXPECT_EQ(pasted.theRect.Right, window.ClientWidth() - 20);
  EXPECT_LT(pasted.theRect.Bottom, window.ClientHeight() - 10);
  EXPECT_EQ(window.SelectedObjectPtr, &pasted);
  TmyRichEdit* pastedEditor = form.RichEditor(pasted);
  ASSERT_NE(pastedEditor, nullptr);
  EXPECT_EQ(pastedEditor->toPlainText(), "p = #1P kPa");
  EXPECT_TRUE(pastedEditor->hasFocus());
  EXPECT_FALSE(EditorHasVerticalScrollBar(*pastedEditor));
  EXPECT_EQ(pastedEditor->height(), pasted.theRect.Bottom - pasted.theRect.Top - 10);
  EXPECT_TRUE(test::SaveScreenshot(form, "rich-text-pasted"));

  // Plain text with the item selected goes into its editor.
  clipboard.setText("T = ");
  pasted.Selected = true;
  pastedEditor->moveCursor(QTextCursor::Start);
  windowModel.Paste(window);
  EXPECT_EQ(pastedEditor->toPlainText(), "T = p = #1P kPa");
  EXPECT_EQ(DiagramObjects.ObjectList.size(), 1u);

  // "Insert Variable" with Name and Value: the mark of type 6.
  RichEdPopup& menu = form.RichTextMenu();
  menu.Prepare(*pastedEditor);
  QTimer::singleShot(0, [] {
    auto* dialog = dynamic_cast<TInsertVarintoRTFDlgForm*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Insert Variable");
    ASSERT_EQ(dialog->VarList()->count(), 1);
    dialog->UnitsBox()->setChecked(false);
    static_cast<QDialog*>(dialog)->accept();
  });
  menu.Item("Insert Variable")->trigger();
  EXPECT_EQ(pastedEditor->toPlainText(), "T = #6P p = #1P kPa");
  SetUserInterface(nullptr);
}

}  // namespace
}  // namespace zol
