// The Macro window as a new user meets it: made with "Open or Create Macro
// File", recording a solve, played, saved.
#include <QFileDialog>
#include <QMdiArea>
#include <QTest>
#include <fstream>
#include <iterator>

#include "core/program_flags.h"
#include "core/text_helpers.h"
#include "tests/app/qt/windowed_fixture.h"
#include "tests/support/fixture.h"
#include "windows/macro/qt/macro_window_form.h"

namespace zol {
namespace {

// Binary mode keeps each \r\n as it stands in the file, so the checks below can tell it from a
// bare \n. A file that can't be opened reads as an empty string.
std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class MacroWindowRoad : public test::WindowedQtUI<> {
 protected:
  // Searches the client area afresh on each call, so after the window has closed it gives nullptr,
  // where a pointer kept from earlier would dangle.
  TMacroWindow* MacroForm() {
    for (QMdiSubWindow* window : main->ClientArea().subWindowList())
      if (auto* form = dynamic_cast<TMacroWindow*>(window)) return form;
    return nullptr;
  }
  test::TempFolder work;
};

TEST_F(MacroWindowRoad, RecordPlayAndSave) {
  test::ModalAnswerer answerer([&](QWidget& modal) {
    auto* dialog = qobject_cast<QFileDialog*>(&modal);
    // Open and save dialogs are both QFileDialogs, so the title decides. The save dialog is
    // accepted with the name it proposes.
    if (dialog && dialog->windowTitle() == QStringLiteral("Save Macro File")) {
      // QFileDialog's own accept() is protected; through QDialog it is public and, being virtual,
      // still runs the file dialog's version.
      static_cast<QDialog*>(dialog)->accept();
    } else if (dialog) {
      dialog->setDirectory(QString::fromStdString(work.Text()));
      // Chosen without an extension: "demo" must come out as demo.emf in the caption.
      dialog->selectFile(QStringLiteral("demo"));
      static_cast<QDialog*>(dialog)->accept();
    } else {
      modal.close();
    }
  });
  SetText("x = 2\n");
  emit main->Menu().file->aboutToShow();
  ASSERT_TRUE(main->Menu().makeMacro->isEnabled());
  main->Menu().makeMacro->trigger();
  TMacroWindow* macro = MacroForm();
  ASSERT_NE(macro, nullptr);
  const std::string demo = work.Text() + "/demo.emf";
  EXPECT_EQ(macro->windowTitle().toStdString(), "Macro Command List in " + demo);
  EXPECT_TRUE(MacroRecording);
  // Docked along the bottom, as wide as the client area.
  const QSize client = main->ClientArea().viewport()->size();
  EXPECT_EQ(macro->widget()->height(), 86);
  EXPECT_EQ(macro->x(), 0);
  // QRect::bottom() is top + height - 1: a client area 500 high ends at 499.
  EXPECT_EQ(macro->geometry().bottom(), client.height() - 1);
  EXPECT_EQ(macro->width(), client.width() - 4);

  main->Solve1Click();
  EXPECT_EQ(macro->MacroMemo->toPlainText(), QStringLiteral("Solve"));
  macro->MacroMemo->moveCursor(QTextCursor::End);
  QTest::keyClick(macro->MacroMemo, Qt::Key_Return);
  QTest::keyClicks(macro->MacroMemo, QStringLiteral("LOG 'done'"));
  macro->PlayB->click();
  const std::vector<std::string> log = SplitLines(ReadText(work.Path() / "ZOLMacro.log"));
  // log.size() stands for "not found". With "Solving" at 1 and "done" at 3 of 5 lines, 1 < 3 and 3
  // < 5 hold. Without "done" the first comparison could still pass, hence the second.
  std::size_t solving = log.size(), done = log.size();
  for (std::size_t i = 0; i < log.size(); ++i) {
    if (log[i].starts_with("Solving")) solving = std::min(solving, i);
    if (log[i] == "done") done = i;
  }
  EXPECT_LT(solving, done) << ReadText(work.Path() / "ZOLMacro.log");
  EXPECT_LT(done, log.size());
  EXPECT_TRUE(MacroRecording);
  EXPECT_FALSE(macro->PlayB->isChecked());

  test::SaveScreenshot(*main, "macro-window");
  macro->SaveB->click();
  const std::string saved = ReadText(demo);
  EXPECT_TRUE(saved.starts_with("//WINDOWSIZE 0 ")) << saved;
  // One Solve line, though the macro has solved again by now: playing adds nothing to the memo.
  EXPECT_TRUE(saved.ends_with("\r\nSolve\r\nLOG 'done'\r\n")) << saved;

  // The lock: the memo is disabled and records nothing.
  macro->LockB->click();
  EXPECT_FALSE(macro->MacroMemo->isEnabled());
  EXPECT_EQ(macro->LockGlyph, 1);
  main->Solve1Click();
  EXPECT_EQ(macro->MacroMemo->toPlainText(), QStringLiteral("Solve\nLOG 'done'"));

  // The command again closes the window and ends the recording.
  main->Menu().makeMacro->trigger();
  QCoreApplication::processEvents();
  EXPECT_EQ(MacroForm(), nullptr);
  EXPECT_FALSE(MacroRecording);
  // The lock was set after the click on Save, so the new first line shows that the file has been
  // written again since.
  EXPECT_TRUE(ReadText(demo).starts_with("//LOCKED\r\n//WINDOWSIZE"));
}

TEST_F(MacroWindowRoad, AModelIncludesAMacroFileWithoutRunningIt) {
  work.Write("demo.emf", "//WINDOWSIZE 0 0 300 86\r\nLOG 'ran'\r\nSOLVE\r\n");
  SetText("$INCLUDE " + work.Text() + "/demo.emf\nx = 2\n");
  main->Solve1Click();
  TMacroWindow* macro = MacroForm();
  ASSERT_NE(macro, nullptr);
  EXPECT_EQ(macro->windowTitle().toStdString(),
            "Macro Command List in " + work.Text() + "/demo.emf");
  EXPECT_EQ(macro->MacroMemo->toPlainText(), QStringLiteral("LOG 'ran'\nSOLVE"));
  // LOG would have created this file, so its absence shows that the macro was loaded but not
  // played.
  EXPECT_FALSE(std::filesystem::exists(work.Path() / "ZOLMacro.log"));
  // A second compile leaves the window's text as it is.
  macro->MacroMemo->setPlainText(QStringLiteral("edited"));
  main->Solve1Click();
  EXPECT_EQ(MacroForm(), macro);
  // The window records by now: the second solve appends its line to the edited text instead of
  // loading the file again.
  EXPECT_EQ(macro->MacroMemo->toPlainText(), QStringLiteral("edited\nSolve"));
}

}  // namespace
}  // namespace zol
