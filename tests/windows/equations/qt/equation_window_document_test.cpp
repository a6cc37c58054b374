// A document opened into the real Equations window and saved again from it
// comes back byte for byte, highlights included.
#include <gtest/gtest.h>

#include <QTextBlock>
#include <fstream>
#include <iterator>

#include "core/equations_lock.h"
#include "core/equations_text.h"
#include "core/global_reset.h"
#include "files/document_reader.h"
#include "files/document_writer.h"
#include "tests/support/fixture.h"
#include "tests/support/qt_application.h"
#include "tests/support/temp_folder.h"
#include "windows/equations/qt/equation_form.h"

namespace zol {
namespace {

// Read in binary, since the comparison is byte for byte. A file that can't be opened gives an
// empty string.
std::string Fixture(const std::string& name) {
  std::ifstream in(std::string(ZOL_FIXTURES_DIR) + "/documents/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(EquationWindowDocument, OpensADocumentAndSavesItAgainUnchanged) {
  test::EnsureQtApplication();
  TEquationForm form;
  form.resize(500, 300);
  form.show();
  test::TempFolder folder;
  const std::string x = Fixture("x.zol");
  ASSERT_TRUE(OpenModelFile(false, folder.Write("x.zol", x)));
  EXPECT_EQ(form.Editor->Text(), "x^2=4");
  const std::string out = folder.Text() + "/again.zol";
  ASSERT_TRUE(SaveDocument(out, false, false));
  EXPECT_EQ(test::ReadFileBytes(out), x);

  // A highlight goes from the document into the panes and back.
  form.SetContent("a = 1\r\nb = a + 2\r\n", {{4, 12, {255, 255, 0}}});
  const std::vector<std::uint8_t> lit = WriteDocument(false);
  // At the start of a line Qt reports the format of the character after the cursor, so this looks
  // at the "b" of the second line. The run begins at byte 4, in the first line, and has to reach
  // across the break.
  const QTextCursor inside(form.Editor->document()->findBlockByNumber(1));
  EXPECT_EQ(inside.charFormat().background().color(), QColor(255, 255, 0));
  // The window is emptied first, so that the text and the highlight found below can only come from
  // the saved bytes.
  form.SetContent("", {});
  ASSERT_TRUE(OpenModelBytes(false, "lit.zol", lit));
  std::string text;
  std::vector<HighlightRun> highlights;
  form.GetContent(text, highlights);
  EXPECT_EQ(text, "a = 1\r\nb = a + 2\r\n");
  EXPECT_EQ(highlights, (std::vector<HighlightRun>{{4, 12, {255, 255, 0}}}));
  EXPECT_EQ(WriteDocument(false), lit);
  test::SaveScreenshot(form, "equation_window_document");
}

TEST(EquationWindowDocument, MergesAtTheCaretAndTakesTheMergedLock) {
  test::EnsureQtApplication();
  TEquationForm form;
  form.resize(500, 300);
  form.show();
  form.ResetForNewModel();
  test::TempFolder folder;
  EquationsText = "b=2";
  LockEquations("pw");
  const std::vector<std::uint8_t> locked = WriteDocument(false);
  // The lock was needed only while the bytes were written. It is lifted here and in the panes, so
  // the lock found after the merge must have come from the merged document.
  EquationsReadOnly = false;
  EquationsPassword.clear();
  form.MakeReadOnly();

  form.SetContent("a=1\r\nc=3", {});
  // The caret counts bytes with CR LF: three for "a=1" and two for the break make 5, the start of
  // the second line.
  form.SetCaret(5);
  EXPECT_EQ(form.Caret(), 5);
  ASSERT_TRUE(OpenModelBytes(true, "locked.zol", locked));
  EXPECT_EQ(form.Editor->Text(), "a=1\r\nb=2c=3");
  EXPECT_EQ(EquationsText, "a=1\r\nb=2c=3");
  // The three merged bytes went in before the caret's old place, 5, and leave it behind them at 8.
  EXPECT_EQ(form.Caret(), 8);
  EXPECT_TRUE(form.Editor->isReadOnly());
  EXPECT_EQ(EquationsPassword, "pw");
  test::SaveScreenshot(form, "equation_window_merge");
}

}  // namespace
}  // namespace zol
