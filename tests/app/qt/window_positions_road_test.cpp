// The windows of a model document in the windowed program: a document saved
// with its windows placed, opened and saved again, stores the same window
// records, and the windows come back where they stood, the front one in
// front.
#include <QTest>
#include <fstream>

#include "app/qt/main_window.h"
#include "core/program_flags.h"
#include "core/windows/window_slots.h"
#include "files/document_reader.h"
#include "files/document_writer.h"
#include "tests/app/qt/windowed_fixture.h"

namespace zol {
namespace {

class WindowPositionsRoad : public test::WindowedEquations {};

TEST_F(WindowPositionsRoad, OpenAndSaveKeepTheWindowsWhereTheyStood) {
  SetText("x = 3\n");
  // The windows with a record of their own, each with a size of its own; two
  // of them shown, the Diagram window in front.  (The Plot window comes back
  // only with plots, and the Report window has no record.)
  const struct {
    int slot;
    QRect geometry;
    bool shown;
  } windows[] = {
      {EquationsWindowSlot, {10, 8, 420, 300}, true},
      {SolutionWindowSlot, {40, 30, 300, 200}, false},
      {ResidualsWindowSlot, {50, 40, 300, 200}, false},
      {FormattedEquationsSlot, {60, 50, 300, 200}, false},
      {DiagramWindowSlot, {180, 60, 360, 240}, true},
  };
  for (const auto& w : windows) {
    TGForm& form = *main->FormInSlot(w.slot);
    form.setGeometry(w.geometry);
    if (w.shown) {
      form.Show();
      main->ClientArea().setActiveSubWindow(&form);
    } else {
      form.Hide();
    }
  }
  main->Idle();
  main->FormInSlot(PlotWindowSlot)->setGeometry(300, 120, 380, 260);
  const std::vector<std::uint8_t> first = WriteDocument(false);
  const std::string file = root.Write("windows.zol", std::string(first.begin(), first.end()));

  // Closed and moved away, then opened again.
  for (const auto& w : windows) {
    main->FormInSlot(w.slot)->setGeometry(0, 0, 120, 90);
    main->FormInSlot(w.slot)->Hide();
  }
  ASSERT_TRUE(OpenModelFile(false, file));
  QTest::qWait(20);
  main->Idle();
  for (const auto& w : windows) {
    const TGForm& form = *main->FormInSlot(w.slot);
    EXPECT_EQ(form.geometry(), w.geometry) << w.slot;
    EXPECT_EQ(form.IsVisible, w.shown) << w.slot;
  }
  EXPECT_EQ(main->ClientArea().activeSubWindow(), main->FormInSlot(DiagramWindowSlot));
  EXPECT_TRUE(test::SaveScreenshot(*main, "window-positions-reopened"));
  EXPECT_EQ(WriteDocument(false), first);
}

}  // namespace
}  // namespace zol
