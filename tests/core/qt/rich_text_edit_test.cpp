// The rich-text control offscreen: pictures pasted and selected, Clear,
// drags inside the control, no menu of its own, and the model carried
// through QTextDocument.
#include "core/qt/rich_text_edit.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextCursor>
#include <QUrl>
#include <memory>

#include "core/qt/rich_text_document.h"
#include "tests/support/qt_application.h"

namespace zol {
namespace {

// The control with its drop handler in reach: a synthetic drop event does
// not pass the application's drag checks.
class DroppableEdit : public RichTextEdit {
 public:
  using RichTextEdit::dropEvent;
};

class RichTextControl : public ::testing::Test {
 protected:
  void SetUp() override {
    test::EnsureQtApplication();
    edit = std::make_unique<DroppableEdit>();
    edit->resize(300, 120);
  }
  std::unique_ptr<DroppableEdit> edit;

  void Select(int from, int to) {
    QTextCursor cursor = edit->textCursor();
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    edit->setTextCursor(cursor);
  }
  // A drop of the selection at position at with modifiers held, as a drag
  // inside the control ends.
  void DropSelectionAt(int at, Qt::KeyboardModifiers modifiers) {
    const std::unique_ptr<QMimeData> data(edit->SelectionMimeData());
    QTextCursor target(edit->document());
    target.setPosition(at);
    const QRect caret = edit->cursorRect(target);
    QDropEvent drop(QPointF(caret.center()), Qt::CopyAction | Qt::MoveAction | Qt::LinkAction,
                    data.get(), Qt::LeftButton, modifiers);
    edit->dropEvent(&drop);
  }
};

TEST_F(RichTextControl, PastesAPictureAtTheCaretAndSelectsIt) {
  edit->setPlainText("ab");
  QTextCursor cursor = edit->textCursor();
  cursor.setPosition(1);
  edit->setTextCursor(cursor);
  QImage image(10, 10, QImage::Format_RGB32);
  image.fill(Qt::red);
  QApplication::clipboard()->setImage(image);
  edit->paste();

  const RichDocument model = edit->GetRichDocument();
  ASSERT_EQ(model.Paragraphs.size(), 1u);
  const std::vector<RichRun>& runs = model.Paragraphs[0].Runs;
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[0].Text, "a");
  ASSERT_EQ(runs[1].Kind, RunKind::Picture);
  EXPECT_EQ(runs[1].Picture->Width, 10);
  EXPECT_EQ(runs[1].Picture->GoalWidth, 150);  // 10 pixels at 15 twips
  EXPECT_EQ(runs[2].Text, "b");

  Select(1, 2);
  EXPECT_TRUE(edit->Objectselected());
  Select(0, 2);
  EXPECT_FALSE(edit->Objectselected());
  Select(1, 1);
  EXPECT_FALSE(edit->Objectselected());

  // Written and read back, the picture comes again with its pixels.
  const RichDocument again = ReadRichDocument(edit->RichTextStream());
  EXPECT_EQ(again, model) << edit->RichTextStream();
  edit->Clear();
  EXPECT_TRUE(edit->document()->isEmpty());
  EXPECT_TRUE(edit->GetRichDocument().Paragraphs.empty());
}

TEST_F(RichTextControl, DragsMoveAndCtrlCopies) {
  struct Case {
    Qt::KeyboardModifiers modifiers;
    QString after;
  };
  const Case cases[] = {
      {Qt::NoModifier, "cab"},
      {Qt::ControlModifier, "abcab"},
      {Qt::ControlModifier | Qt::ShiftModifier, "abcab"},  // no links here: a copy
  };
  for (const Case& c : cases) {
    edit->setPlainText("abc");
    test::ShowAndSettle(*edit);
    Select(0, 2);
    DropSelectionAt(3, c.modifiers);
    EXPECT_EQ(edit->toPlainText(), c.after) << int(c.modifiers);
  }
}

TEST_F(RichTextControl, RightClickAsksTheWindowForItsMenu) {
  QSignalSpy asked(edit.get(), &RichTextEdit::ContextMenuRequested);
  test::ShowAndSettle(*edit);
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), edit->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(edit->viewport(), &event);
  EXPECT_EQ(asked.count(), 1);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST_F(RichTextControl, CarriesFormatsThroughTheDocument) {
  const std::string stream =
      "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"
      "{\\f1\\froman\\fcharset2 Symbol;}}{\\colortbl ;\\red255\\green0\\blue0;}"
      "\\pard\\qc\\tx720 p = \\b #1P\\b0\\par\\cf1\\f1 a\\f0\\cf0\\super 2\\nosupersub"
      "\\v ##03_12_\\v0\\protect x\\protect0\\strike s\\strike0\\u8364?\\u945?\\line"
      "{\\object\\objemb{\\*\\objdata 0102}{\\result{\\pict\\wmetafile8\\picw10\\pich10 0102}}}}";
  edit->LoadRichText(stream);
  // Symbol-font text shows as its Unicode characters.
  EXPECT_EQ(edit->document()->begin().next().text().at(0), QChar(0x3B1));
  const RichDocument read = ReadRichDocument(stream);
  EXPECT_EQ(edit->GetRichDocument(), read);
}

}  // namespace
}  // namespace zol
