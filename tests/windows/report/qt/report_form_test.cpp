// The Report window driven offscreen: typing, a live field, the status
// line, the font list, the activation's refresh and the tab-stop dialog.
#include "windows/report/qt/report_form.h"

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QClipboard>
#include <QFontDatabase>
#include <QFontDialog>
#include <QLineEdit>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QToolButton>
#include <QTextBlock>
#include <QTextLayout>
#include <algorithm>

#include "core/equation_fonts.h"
#include "core/print_job.h"
#include "core/program_flags.h"
#include "core/qt/color_list_box.h"
#include "core/qt/print_targets.h"
#include "core/qt/rich_text_commands.h"
#include "core/qt/rich_text_edit.h"
#include "core/recording_user_interface.h"
#include "files/document_writer.h"
#include "files/kept_diagram_records.h"
#include "platform/qt/qt_text.h"
#include "tests/support/fixture.h"
#include "tests/support/poppler.h"
#include "tests/support/temp_folder.h"
#include "tests/support/qt_application.h"
#include "tests/windows/diagram/diagram_fixture.h"
#include "windows/diagram/diagram_shell.h"
#include "windows/diagram/qt/paste_format_dialog.h"
#include "windows/report/qt/report_ruler_bar.h"
#include "windows/report/qt/set_tabs_form.h"
#include "windows/report/report_model.h"

namespace zol {
namespace {

// What the report shows: its text without the hidden marks.
std::string Shown(ReportModel& model) { return PlainText(WithoutFieldMarks(model.Document())); }

class ReportWindowTest : public ::testing::Test {
 protected:
  SmallInt p = 0;
  void SetUp() override {
    test::EnsureQtApplication();
    BlockList.clear();
    CreateMainBlock();
    p = test::AddMainVariable("P", 14.696L * 6.894757L, "kPa");
    MainBlock->Variable[p]->DisplayF = {FixedDecimal, 1};
  }
};

TEST_F(ReportWindowTest, TypedTextAndALiveFieldFollowTheModel) {
  TReportForm form;
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Report Window"));
  EXPECT_EQ(form.Tag(), 12);
  EXPECT_EQ(WindowTable[ReportWindowSlot], &form.Model());
  EXPECT_EQ(form.geometry().left(), 20);
  EXPECT_EQ(form.geometry().top(), 40);
  EXPECT_EQ(form.geometry().width(), 745);
  test::ShowAndSettle(form);

  DocumentSaved = true;
  QTest::keyClicks(form.Editor, "Pressure: ");
  EXPECT_FALSE(DocumentSaved);
  form.InsertVariable(2, p);
  form.StandardToolBar->findChild<QAction*>("BoldButton")->trigger();
  QTest::keyClicks(form.Editor, "(design)");
  EXPECT_EQ(Shown(form.Model()), "Pressure: 101.3 [kPa]  (design)");
  EXPECT_EQ(form.Editor->textCursor().charFormat().fontWeight(), QFont::Bold);

  // A solve changes P; activation refreshes the field, and the document is
  // not changed by that.
  DocumentSaved = true;
  MainBlock->Variable[p]->Value = 200;
  form.FormActivate();
  EXPECT_EQ(Shown(form.Model()), "Pressure: 200.0 [kPa]  (design)");
  EXPECT_TRUE(DocumentSaved);

  // The caret inside the field names its variable.
  QTextCursor cursor = form.Editor->textCursor();
  cursor.setPosition(10 + 7 + 2);
  form.Editor->setTextCursor(cursor);
  EXPECT_EQ(form.StatusPanels[3]->text(), QStringLiteral(" P = 200.0 [kPa]"));

  // Line 3, column 12.
  cursor.movePosition(QTextCursor::End);
  form.Editor->setTextCursor(cursor);
  cursor.insertBlock();
  cursor.insertBlock();
  form.Editor->setTextCursor(cursor);
  QTest::keyClicks(form.Editor, "eleven char");
  EXPECT_EQ(form.StatusPanels[0]->text(), QStringLiteral(" Line:   3   Col:  12"));
  EXPECT_EQ(form.StatusPanels[1]->text(), QStringLiteral("Insert"));
  test::SaveScreenshot(form, "report-window");

  // The Edit menu's facts.
  EXPECT_FALSE(form.Model().EditState().selection);
  EXPECT_TRUE(form.Model().EditState().canUndo);
  form.Editor->selectAll();
  EXPECT_TRUE(form.Model().EditState().selection);
}

TEST_F(ReportWindowTest, TheSeparatorOfTheFontListCannotBeChosen) {
  RecordingUserInterface& ui = test::FakeUI();
  TReportForm form;
  const int separator = form.FontName->findText(QString(48, QLatin1Char('-')));
  ASSERT_EQ(separator, 4);
  EXPECT_EQ(form.FontName->itemText(0), QStringLiteral("Arial"));
  form.FontName->setCurrentIndex(separator);
  emit form.FontName->activated(separator);
  EXPECT_NE(form.FontName->currentIndex(), separator);
  EXPECT_EQ(ui.sounds.size(), 1u);
}

TEST_F(ReportWindowTest, DistributableReportIsReadOnly) {
  TReportForm form;
  DistributableMode = true;
  form.FormActivate();
  EXPECT_TRUE(form.Editor->isReadOnly());
  DistributableMode = false;
}

struct ReportFormShell : DiagramShell {
  int solves = 0;
  void Solve() override { ++solves; }
};

TEST_F(ReportWindowTest, LinksShowUnderlinedAndAClickRunsThem) {
  ReportFormShell shell;
  DiagramShells().Set(&shell);
  TReportForm form;
  test::ShowAndSettle(form);
  QTest::keyClicks(form.Editor, "Run \\ZOL_Solve now");
  const QTextBlock line = form.Editor->document()->firstBlock();
  std::vector<std::pair<int, int>> underlined;
  for (const QTextLayout::FormatRange& range : line.layout()->formats())
    if (range.format.fontUnderline()) underlined.emplace_back(range.start, range.length);
  EXPECT_EQ(underlined, (std::vector<std::pair<int, int>>{{4, 10}}));
  test::SaveScreenshot(form, "report-links");

  const auto clickAt = [&](int position) {
    QTextCursor cursor(form.Editor->document());
    cursor.setPosition(position);
    QTest::mouseClick(form.Editor->viewport(), Qt::LeftButton, {},
                      form.Editor->cursorRect(cursor).center() + QPoint(2, 0));
  };
  clickAt(1);  // "Run": no link
  EXPECT_EQ(shell.solves, 0);
  clickAt(8);
  EXPECT_EQ(shell.solves, 1);
  DiagramShells().Set(nullptr);
}

TEST_F(ReportWindowTest, SetTabPositionsDialog) {
  TSetTabsDlg model({36, 72});
  TSetTabsForm dialog(model);
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Set Tab Positions"));
  EXPECT_FALSE(dialog.AddButton->isEnabled());
  EXPECT_FALSE(dialog.RemoveButton->isEnabled());
  QTest::mouseClick(dialog.Units, Qt::LeftButton);
  ASSERT_EQ(dialog.ListBox1->count(), 2);
  EXPECT_EQ(dialog.ListBox1->item(0)->text(), QStringLiteral("1.27"));
  EXPECT_EQ(dialog.ListBox1->item(1)->text(), QStringLiteral("2.54"));
  QTest::keyClicks(dialog.Edit1, "2");
  EXPECT_TRUE(dialog.AddButton->isEnabled());
  QTest::mouseClick(dialog.AddButton, Qt::LeftButton);
  EXPECT_EQ(dialog.ListBox1->item(1)->text(), QStringLiteral("2"));
  test::ShowAndSettle(dialog);
  test::SaveScreenshot(dialog, "set-tabs");
}

// Files dropped on the editor or around it: the first is imported at the
// caret with its formats; a folder is not imported.
TEST_F(ReportWindowTest, ADroppedFileIsImportedAtTheCaret) {
  RecordingUserInterface& ui = test::FakeUI();
  test::TempFolder folder;
  const std::string first = folder.Write("first.rtf", "{\\rtf1 {\\b dropped}}");
  const std::string second = folder.Write("second.txt", "second");
  TReportForm form;
  test::ShowAndSettle(form);
  QTest::keyClicks(form.Editor, "Report: ");
  const auto drop = [](QWidget* on, const std::vector<std::string>& files) {
    QMimeData data;
    QList<QUrl> urls;
    for (const std::string& file : files)
      urls.append(QUrl::fromLocalFile(QString::fromStdString(file)));
    data.setUrls(urls);
    const QPoint at = on->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(on, &enter);
    QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(on, &dropped);
    return enter.isAccepted() && dropped.isAccepted();
  };
  EXPECT_TRUE(drop(form.Editor->viewport(), {first, second}));
  EXPECT_EQ(Shown(form.Model()), "Report: dropped");
  EXPECT_TRUE(form.Model().Document().Paragraphs.at(0).Runs.back().Format.Bold);
  EXPECT_TRUE(ui.alerts.empty());

  EXPECT_TRUE(drop(form.Ruler, {folder.Text()}));
  EXPECT_EQ(Shown(form.Model()), "Report: dropped");
  ASSERT_EQ(ui.alerts.size(), 1u);
  EXPECT_EQ(ui.alerts[0].text, "Unexpected error  occurred while reading " + folder.Text() + ".");
}

// "Show hidden text" shows the marks struck out on the screen and hides
// them again; the text, the user's own struck-out words and the document's
// saved state stay as they are.
TEST_F(ReportWindowTest, ShowHiddenTextIsAViewOfTheMarks) {
  TReportForm form;
  test::ShowAndSettle(form);
  form.InsertVariable(2, p);
  QTest::keyClicks(form.Editor, "old");
  QTextCursor cursor = form.Editor->textCursor();
  cursor.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor, 3);
  QTextCharFormat struck;
  struck.setFontStrikeOut(true);
  cursor.mergeCharFormat(struck);
  const RichDocument before = form.Model().Document();
  DocumentSaved = true;
  // The ranges drawn struck out over the text's own formats.
  const auto shownStruck = [&] {
    std::vector<std::pair<int, int>> ranges;
    for (const QTextLayout::FormatRange& range :
         form.Editor->document()->firstBlock().layout()->formats())
      if (range.format.fontStrikeOut()) ranges.emplace_back(range.start, range.length);
    return ranges;
  };
  QAction* button = form.StandardToolBar->findChild<QAction*>("ShowHideHiddenBtn");
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(shownStruck().empty());
  button->trigger();
  EXPECT_TRUE(form.ShowHideHiddenBtn->isChecked());
  EXPECT_EQ(shownStruck(), (std::vector<std::pair<int, int>>{{0, 7}, {7 + 11, 4}}));
  test::SaveScreenshot(form, "report-hidden-text");
  button->trigger();
  EXPECT_FALSE(form.ShowHideHiddenBtn->isChecked());
  EXPECT_TRUE(shownStruck().empty());

  EXPECT_TRUE(DocumentSaved);
  EXPECT_EQ(form.Model().Document(), before);
  for (const RichRun& run : before.Paragraphs.at(0).Runs)
    EXPECT_EQ(run.Format.StrikeOut, run.Text == "old") << run.Text;
}

// Typed text is in the Equations window's face and size, also as saved.
TEST_F(ReportWindowTest, TheTypingFontIsTheEquationsWindows) {
  EquationFontName = "Courier New";
  EquationFontPoints = 14;
  TReportForm form;
  test::ShowAndSettle(form);
  QTest::keyClicks(form.Editor, "typed");
  EXPECT_EQ(form.Editor->document()->defaultFont().family(), QStringLiteral("Courier New"));
  const RichRun& typed = form.Model().Document().Paragraphs.at(0).Runs.at(0);
  EXPECT_EQ(typed.Format.FontName, "Courier New");
  EXPECT_EQ(typed.Format.Size, 14 * TwipsPerPoint);
}

// Another document's report comes in at the next activation, with the caret
// at its start and nothing selected.
TEST_F(ReportWindowTest, ANewDocumentsReportStartsWithTheCaretAtZero) {
  TReportForm form;
  test::ShowAndSettle(form);
  QTest::keyClicks(form.Editor, "the old report");
  form.Editor->selectAll();
  const std::string other = "{\\rtf1 the new one\\par}";
  KeptDiagramRecords.ReportText = std::vector<std::uint8_t>(other.begin(), other.end());
  form.FormActivate();
  EXPECT_EQ(Shown(form.Model()), "the new one");
  EXPECT_EQ(form.Editor->toPlainText(), QStringLiteral("the new one"));
  EXPECT_EQ(form.Editor->textCursor().position(), 0);
  EXPECT_FALSE(form.Editor->textCursor().hasSelection());
}

// Typing leaves the report entry alone; writing the document takes the
// editor's text, so no keystroke is lost.
TEST_F(ReportWindowTest, TypedTextReachesTheWrittenDocument) {
  TReportForm form;
  test::ShowAndSettle(form);
  const auto entry = KeptDiagramRecords.ReportText;
  QTest::keyClicks(form.Editor, "typed");
  EXPECT_FALSE(DocumentSaved);
  EXPECT_EQ(KeptDiagramRecords.ReportText, entry);
  WriteDocument(false);
  ASSERT_TRUE(KeptDiagramRecords.ReportText);
  const std::string written(KeptDiagramRecords.ReportText->begin(),
                            KeptDiagramRecords.ReportText->end());
  EXPECT_EQ(PlainText(ReadRichDocument(written)), "typed");
}

// The tool bar's buttons and lists fit the window's 745 pixels: Qt shows no
// overflow button.
TEST_F(ReportWindowTest, TheToolBarFitsTheWindow) {
  TReportForm form;
  test::ShowAndSettle(form);
  const auto* more = form.StandardToolBar->findChild<QToolButton*>("qt_toolbar_ext_button");
  EXPECT_TRUE(more == nullptr || !more->isVisible());
  EXPECT_LE(form.StandardToolBar->sizeHint().width(), form.widget()->width());
  for (const char* name : {"ImportButton", "PrintButton", "BulletsButton", "InsertZOLVarBtn"}) {
    QAction* action = form.StandardToolBar->findChild<QAction*>(name);
    ASSERT_NE(action, nullptr) << name;
    EXPECT_FALSE(action->icon().isNull()) << name;
  }
}

// Dragging the ruler's markers sets the caret's paragraph: the other lines'
// marker to 1 inch, the first line staying; the tab marker to half an inch.
TEST_F(ReportWindowTest, RulerMarkersSetTheParagraph) {
  TReportForm form;
  test::ShowAndSettle(form);
  QTest::keyClicks(form.Editor, "indented");
  TReportRulerBar& ruler = *form.Ruler;
  const auto drag = [&](RulerMarker marker, int x) {
    const QRect from = ruler.MarkerRect(marker);
    QTest::mousePress(&ruler, Qt::LeftButton, {}, from.center());
    QTest::mouseRelease(&ruler, Qt::LeftButton, {}, QPoint(x, from.center().y()));
  };
  drag(RulerMarker::LeftIndent, 96 + 6);
  QTextBlockFormat block = form.Editor->textCursor().blockFormat();
  EXPECT_DOUBLE_EQ(block.leftMargin(), 96);  // 72 points at 15 twips a pixel
  EXPECT_DOUBLE_EQ(block.textIndent(), -96);
  EXPECT_EQ(ruler.Marks().Left, 96 + 2);
  EXPECT_EQ(ruler.Marks().First, 0 + 2);
  EXPECT_EQ(ruler.Marks().Right, ruler.width() - 12);
  // The tab marker's left edge stands 6 pixels past its stop.
  drag(RulerMarker::Tab, 48 + 6 + RulerMarkerWidth / 2);
  block = form.Editor->textCursor().blockFormat();
  ASSERT_FALSE(block.tabPositions().isEmpty());
  EXPECT_DOUBLE_EQ(block.tabPositions()[0].position, 48);
  test::SaveScreenshot(form, "report-ruler");
}

// Paste asks for the format when the clipboard offers one the list knows;
// Cancel pastes nothing.
TEST_F(ReportWindowTest, PasteAsksForTheClipboardFormat) {
  TReportForm form;
  test::ShowAndSettle(form);
  auto* data = new QMimeData;
  data->setText(QStringLiteral("plain words"));
  data->setData("text/rtf", "{\\rtf1 {\\b rich words}}");
  QGuiApplication::clipboard()->setMimeData(data);
  const auto answer = [](const char* caption) {
    QTimer::singleShot(0, [caption] {
      auto* dialog = dynamic_cast<TPasteSpecialDlgForm*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      if (caption == nullptr) {
        dialog->reject();
        return;
      }
      const auto found = dialog->FormatList()->findItems(caption, Qt::MatchExactly);
      ASSERT_EQ(found.size(), 1);
      dialog->FormatList()->setCurrentItem(found[0]);
      static_cast<QDialog*>(dialog)->accept();
    });
  };
  answer(nullptr);
  form.EditPaste();
  EXPECT_EQ(Shown(form.Model()), "");
  answer("Formatted Text (RTF)");
  QTest::keyClick(form.Editor, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Shown(form.Model()), "rich words");
  EXPECT_TRUE(SelectionFormat(*form.Editor).Bold);
  answer("Text");
  form.Model().Edit(EditCommand::Paste);
  EXPECT_EQ(Shown(form.Model()), "rich wordsplain words");
}

// Insert turns overwriting on and off; the Caps Lock panel stays blank
// where Qt cannot read the key's state (here, offscreen).
TEST_F(ReportWindowTest, InsertAndCapsLockPanels) {
  TReportForm form;
  test::ShowAndSettle(form);
  QTest::keyClick(form.Editor, Qt::Key_Insert);
  EXPECT_EQ(form.StatusPanels[1]->text(), QStringLiteral("Overwrite"));
  EXPECT_TRUE(form.Editor->overwriteMode());
  QTest::keyClick(form.Editor, Qt::Key_CapsLock);
  EXPECT_EQ(form.StatusPanels[2]->text(), QString());
  QTest::keyClick(form.Editor, Qt::Key_Insert);
  EXPECT_EQ(form.StatusPanels[1]->text(), QStringLiteral("Insert"));
}

// Print alone through the print dialog into a PDF file: the fields' values
// and no mark.
TEST_F(ReportWindowTest, PrintAloneWritesTheFieldsValues) {
  if (test::PopplerMissing()) GTEST_SKIP() << "pdftotext is not installed";
  QtPrintTargets targets;
  PrintTargets().Set(&targets);
  test::TempFolder folder;
  const QString pdf = QString::fromStdString((folder.Path() / "report.pdf").string());
  TReportForm form;
  test::ShowAndSettle(form);
  QTest::keyClicks(form.Editor, "Pressure: ");
  form.InsertVariable(2, p);
  QTimer::singleShot(0, [pdf] {
    auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
    dialog->printer()->setOutputFileName(pdf);
    // Past the dialog's own settings, which would name a file of its own.
    dialog->QDialog::accept();
  });
  form.StandardToolBar->findChild<QAction*>("PrintButton")->trigger();
  PrintTargets().Set(nullptr);
  const QString text = test::Poppler("pdftotext", {"-layout", pdf, "-"});
  EXPECT_TRUE(text.contains("Pressure: 101.3 [kPa]")) << text.toStdString();
  EXPECT_FALSE(text.contains("##"));
}

// Moves the caret to position, selecting from anchor when one is given.
void Select(TReportForm& form, int position, int anchor = -1) {
  QTextCursor cursor = form.Editor->textCursor();
  cursor.setPosition(anchor < 0 ? position : anchor);
  cursor.setPosition(position, anchor < 0 ? QTextCursor::MoveAnchor : QTextCursor::KeepAnchor);
  form.Editor->setTextCursor(cursor);
}

// The buttons and boxes format the selection and then show the format
// wherever the caret goes.
TEST_F(ReportWindowTest, TheToolBarFollowsTheSelection) {
  TReportForm form;
  test::ShowAndSettle(form);
  const QFont typing = form.Editor->document()->defaultFont();
  QTest::keyClicks(form.Editor, "plain words");
  QTest::keyClick(form.Editor, Qt::Key_Return);
  QTest::keyClicks(form.Editor, "second");
  Select(form, 11, 6);  // "words"
  for (QAction* button : {form.BoldButton, form.ItalicButton, form.UnderlineButton})
    button->trigger();
  form.ColorBox->setCurrentIndex(2);
  emit form.ColorBox->activated(2);
  form.FontSize->setEditText("18");
  emit form.FontSize->textActivated("18");
  emit form.FontName->activated(3);
  form.SuperscriptBtn->trigger();
  const CharacterFormat words = SelectionFormat(*form.Editor);
  EXPECT_TRUE(words.Bold && words.Italic && words.Underline);
  EXPECT_EQ(words.FontName, "Times New Roman");
  EXPECT_EQ(words.Size, 12 * TwipsPerPoint);  // 18 points raised: 2/3 of them
  EXPECT_GT(words.Offset, 0);
  form.CenterAlign->trigger();
  form.BulletsButton->trigger();
  Select(form, 14);  // the second line
  form.RightAlign->trigger();

  struct Case {
    const char* what;
    int position, anchor;
    bool styled, superscript, bullets;
    QAction* aligned;
    QString face, size;
    int color;
  };
  const QString typingSize = QString::number(typing.pointSize());
  const Case cases[] = {
      {"caret in plain text", 3, -1, false, false, true, form.CenterAlign, typing.family(),
       typingSize, 0},
      {"words selected", 11, 6, true, true, true, form.CenterAlign, "Times New Roman", "12", 2},
      {"caret in the words: nothing raised", 8, -1, true, false, true, form.CenterAlign,
       "Times New Roman", "12", 2},
      {"second line", 14, -1, false, false, false, form.RightAlign, typing.family(), typingSize, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Select(form, c.position, c.anchor);
    EXPECT_EQ(form.BoldButton->isChecked(), c.styled);
    EXPECT_EQ(form.ItalicButton->isChecked(), c.styled);
    EXPECT_EQ(form.UnderlineButton->isChecked(), c.styled);
    EXPECT_EQ(form.SuperscriptBtn->isChecked(), c.superscript);
    EXPECT_FALSE(form.SubScriptBtn->isChecked());
    EXPECT_EQ(form.BulletsButton->isChecked(), c.bullets);
    for (QAction* align : {form.LeftAlign, form.CenterAlign, form.RightAlign})
      EXPECT_EQ(align->isChecked(), align == c.aligned) << align->objectName().toStdString();
    EXPECT_EQ(form.FontName->currentText(), c.face);
    EXPECT_EQ(form.FontSize->currentText(), c.size);
    EXPECT_EQ(form.ColorBox->currentIndex(), c.color);
  }

  // A button let up clears its style from the selection.
  Select(form, 11, 6);
  form.BoldButton->trigger();
  EXPECT_FALSE(SelectionFormat(*form.Editor).Bold);
  EXPECT_FALSE(form.BoldButton->isChecked());
  EXPECT_TRUE(SelectionFormat(*form.Editor).Italic);
}

// Cut and Copy need a selection, Undo something to undo and Paste
// something to paste, on the tool bar and in the pop-up menu alike.
TEST_F(ReportWindowTest, EditingCommandsFollowTheEditor) {
  TReportForm form;
  test::ShowAndSettle(form);
  QGuiApplication::clipboard()->clear();
  for (QAction* action : {form.CutButton, form.CopyButton, form.PasteButton, form.UndoButton}) {
    EXPECT_TRUE(form.ReportPopUp->actions().contains(action)) << action->text().toStdString();
    EXPECT_FALSE(action->isEnabled()) << action->text().toStdString();
  }
  QTest::keyClicks(form.Editor, "text");
  EXPECT_TRUE(form.UndoButton->isEnabled());
  EXPECT_FALSE(form.CutButton->isEnabled());
  form.Editor->selectAll();
  EXPECT_TRUE(form.CutButton->isEnabled());
  EXPECT_TRUE(form.CopyButton->isEnabled());
  form.CopyButton->trigger();
  EXPECT_TRUE(form.PasteButton->isEnabled());
  Select(form, 2);
  EXPECT_FALSE(form.CopyButton->isEnabled());
  for (int step = 0; step < 10 && form.UndoButton->isEnabled(); ++step) form.UndoButton->trigger();
  EXPECT_EQ(Shown(form.Model()), "");
}

// A hint "short|long": the tool tip, and the status bar shows the long part
// in place of its panels while the mouse is over the control.
TEST_F(ReportWindowTest, ToolBarHintsShowInTheStatusBar) {
  TReportForm form;
  test::ShowAndSettle(form);
  const auto tool = [&](QAction* action) { return form.StandardToolBar->widgetForAction(action); };
  QAction* insert = form.StandardToolBar->findChild<QAction*>("InsertZOLVarBtn");
  QAction* hidden = form.StandardToolBar->findChild<QAction*>("ShowHideHiddenBtn");
  const struct {
    QWidget* control;
    QString tip, status;
  } cases[] = {
      {form.FontName, "Font Name", "Select font name"},
      {form.FontSize, "Font Size", "Select font size"},
      {form.ColorBox, "Font Color", "Select font color"},
      {tool(form.BulletsButton), "Bullets", "Enter bullet mode"},
      {tool(insert), "Insert ZOL variable", "Insert ZOL variable"},
      {tool(hidden), "Show hidden text", "Show hidden text"},
      {tool(form.ImportButton), "Import an existing file", "Import an existing file"},
      {tool(form.SubScriptBtn), "subscript", "subscript"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tip.toStdString());
    ASSERT_NE(c.control, nullptr);
    EXPECT_EQ(c.control->toolTip(), c.tip);
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QCoreApplication::sendEvent(c.control, &enter);
    EXPECT_TRUE(form.HintPanel->isVisible());
    EXPECT_EQ(form.HintPanel->text(), c.status);
    EXPECT_FALSE(form.StatusPanels[0]->isVisible());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(c.control, &leave);
    EXPECT_FALSE(form.HintPanel->isVisible());
    EXPECT_TRUE(form.StatusPanels[0]->isVisible());
  }
}

// Ctrl+N empties the report, which Undo brings back; Ctrl+O asks for a
// file to import.  The font dialog opens on the selection's attributes and
// gives the selection its choice.
TEST_F(ReportWindowTest, NewOpenAndTheFontDialog) {
  RecordingUserInterface& ui = test::FakeUI();
  TReportForm form;
  test::ShowAndSettle(form);
  QTest::keyClicks(form.Editor, "keep this");
  DocumentSaved = true;
  QTest::keyClick(form.Editor, Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(Shown(form.Model()), "");
  EXPECT_FALSE(DocumentSaved);
  EXPECT_FALSE(form.Editor->document()->isModified());
  QTest::keyClick(form.Editor, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Shown(form.Model()), "keep this");
  QTest::keyClick(form.Editor, Qt::Key_O, Qt::ControlModifier);
  ASSERT_EQ(ui.fileRequests.size(), 1u);
  EXPECT_EQ(ui.fileRequests[0].title, "Import file into Report Window");

  // "keep" in bold, in a face that has a bold style for the dialog to show.
  Select(form, 4, 0);
  form.BoldButton->trigger();
  const QStringList faces = QFontDatabase::families();
  const auto bold = std::find_if(faces.begin(), faces.end(), [](const QString& face) {
    return QFontDatabase::styles(face).contains(QStringLiteral("Bold"));
  });
  ASSERT_NE(bold, faces.end());
  SetSelectionFont(*form.Editor, FromQString(*bold));
  const int typingPoints = form.Editor->document()->defaultFont().pointSize();
  QFont chosen;
  QFont shown;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    shown = dialog->currentFont();
    QFont font = shown;
    font.setPointSize(20);
    font.setBold(false);
    font.setItalic(true);
    dialog->setCurrentFont(font);
    chosen = dialog->currentFont();
    dialog->accept();
  });
  form.SelectFontAction->trigger();
  EXPECT_TRUE(shown.bold());
  EXPECT_EQ(shown.family(), *bold);
  EXPECT_EQ(shown.pointSize(), typingPoints);
  const CharacterFormat keep = SelectionFormat(*form.Editor);
  EXPECT_EQ(keep.Size, 20 * TwipsPerPoint);
  EXPECT_EQ(keep.Bold, chosen.bold());
  EXPECT_EQ(keep.Italic, chosen.italic());
  EXPECT_EQ(keep.FontName, FromQString(chosen.family()));
  EXPECT_EQ(form.FontSize->currentText(), QStringLiteral("20"));
  // The rest of the text keeps its format.
  Select(form, 9, 5);
  EXPECT_EQ(form.FontSize->currentText(), QString::number(typingPoints));
}

// A refresh rewrites the changed field in place: the selection covers the
// same text afterwards, the document is not changed by it, and the undo
// history (the field's insertion too) survives it.
TEST_F(ReportWindowTest, ARefreshKeepsTheSelectionAndTheUndoHistory) {
  TReportForm form;
  test::ShowAndSettle(form);
  QTest::keyClicks(form.Editor, "Before ");
  form.InsertVariable(2, p);
  QTest::keyClicks(form.Editor, "after");
  const QString mark = QStringLiteral("##02_%1_").arg(p);
  const int fieldStart = 7;
  const auto selected = [&] { return form.Editor->textCursor().selectedText(); };

  DocumentSaved = true;
  Select(form, form.Editor->document()->characterCount() - 1,
         form.Editor->document()->characterCount() - 6);  // "after"
  MainBlock->Variable[p]->Value = 200;
  form.FormActivate();
  EXPECT_EQ(selected(), QStringLiteral("after"));
  EXPECT_EQ(Shown(form.Model()), "Before 200.0 [kPa]  after");
  EXPECT_TRUE(DocumentSaved);

  // A selection from the field's start to the end grows with the field.
  Select(form, form.Editor->document()->characterCount() - 1, fieldStart);
  MainBlock->Variable[p]->Value = 3000;
  form.FormActivate();
  EXPECT_EQ(selected(), mark + "3000.0 [kPa]##99  after");
  EXPECT_TRUE(DocumentSaved);

  // Undo steps back through both refreshes, the typing and the insertion.
  while (form.Editor->document()->isUndoAvailable()) form.Editor->undo();
  EXPECT_EQ(form.Editor->toPlainText(), QString());
}

// An imported file replaces the selection and stays selected; a field in
// it is refreshed like the others.
TEST_F(ReportWindowTest, AnImportIsSelectedAndItsFieldsWork) {
  test::TempFolder folder;
  const std::string file =
      folder.Write("part.rtf", "{\\rtf1 {\\b imported }{\\v\\protect ##02_" + std::to_string(p) +
                                   "_}{\\protect 1 [kPa]}{\\v\\protect ##99}}");
  TReportForm form;
  test::ShowAndSettle(form);
  QTest::keyClicks(form.Editor, "Report: XX.");
  Select(form, 10, 8);  // "XX"
  form.FileOpen(file);
  const QString selected = form.Editor->textCursor().selectedText();
  EXPECT_TRUE(selected.startsWith("imported ")) << selected.toStdString();
  EXPECT_TRUE(selected.endsWith("##99")) << selected.toStdString();
  EXPECT_EQ(Shown(form.Model()), "Report: imported 1 [kPa].");
  form.FormActivate();
  EXPECT_EQ(Shown(form.Model()), "Report: imported 101.3 [kPa].");
  EXPECT_TRUE(form.Editor->document()->isUndoAvailable());
}

// A new report's paragraph has tab stops at 24 and 100 points, and the text
// lies 6 pixels inside each side of the editor at any size.
TEST_F(ReportWindowTest, ANewReportsTabStopsAndTextInset) {
  TReportForm form;
  test::ShowAndSettle(form);
  EXPECT_FALSE(form.Editor->document()->isUndoAvailable());
  QTest::keyClicks(form.Editor, QString(200, QLatin1Char('w')).replace(10, 1, " "));
  EXPECT_EQ(form.Model().Document().Paragraphs.at(0).Format.TabStops,
            (std::vector<std::int32_t>{24 * TwipsPerPoint, 100 * TwipsPerPoint}));
  for (const int width : {745, 500}) {
    SCOPED_TRACE(width);
    form.resize(width, 360);
    QApplication::processEvents();
    const QTextBlock block = form.Editor->document()->firstBlock();
    const QRectF bounds = form.Editor->document()->documentLayout()->blockBoundingRect(block);
    EXPECT_EQ(bounds.topLeft(), QPointF(6, 6));
    EXPECT_EQ(qRound(block.layout()->lineAt(0).width()), form.Editor->viewport()->width() - 12);
  }
}

// Hilite gives the selection a yellow background, or white where it is
// yellow already, and then collapses the selection.
TEST_F(ReportWindowTest, HiliteTogglesYellowAndCollapsesTheSelection) {
  TReportForm form;
  test::ShowAndSettle(form);
  QTest::keyClicks(form.Editor, "a marked word");
  QAction* hilite = form.StandardToolBar->findChild<QAction*>("Hilite");
  ASSERT_NE(hilite, nullptr);
  const auto backgroundAt = [&](int position) {
    QTextCursor at(form.Editor->document());
    at.setPosition(position);
    return at.charFormat().background().color();
  };
  for (const QColor expected : {QColor(Qt::yellow), QColor(Qt::white)}) {
    Select(form, 8, 2);  // "marked"
    hilite->trigger();
    EXPECT_FALSE(form.Editor->textCursor().hasSelection());
    EXPECT_EQ(backgroundAt(5), expected);
    EXPECT_NE(backgroundAt(10), QColor(Qt::yellow));  // "word" untouched
  }
}

// The size box sets a whole number of points and ignores any other text.
TEST_F(ReportWindowTest, TheSizeBoxIgnoresANumberThatIsNotWhole) {
  TReportForm form;
  test::ShowAndSettle(form);
  QTest::keyClicks(form.Editor, "sized");
  Select(form, 5, 0);
  const std::int32_t before = SelectionFormat(*form.Editor).Size;
  struct Case {
    const char* typed;
    std::int32_t size;
  };
  for (const Case& c :
       {Case{"10.5", before}, Case{"abc", before}, Case{"14", 14 * TwipsPerPoint}}) {
    SCOPED_TRACE(c.typed);
    form.FontSize->lineEdit()->clear();
    QTest::keyClicks(form.FontSize->lineEdit(), c.typed);
    QTest::keyClick(form.FontSize->lineEdit(), Qt::Key_Return);
    Select(form, 5, 0);
    EXPECT_EQ(SelectionFormat(*form.Editor).Size, c.size);
  }
}

}  // namespace
}  // namespace zol
