// A macro that edits and solves a Parametric table gives the same table
// whether or not the table's window is on the screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/error_state.h"
#include "macros/macro_runner.h"
#include "tests/windows/tables/qt/table_window_fixture.h"

namespace zol {
namespace {

class TableMacro : public test::TableWindowFixture {};

std::string FileText(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// The corpus macro table_grid_edit.emf without its OPEN line, run on the
// opened document with the Parametric window in front.
TEST_F(TableMacro, ACellLineAndATableRunGiveTheSameTableWithTheWindowShown) {
  const std::string folder = root.MakeFolder("macro");
  std::filesystem::copy_file(ZOL_SOURCE_DIR "/tests/models/param.zol", folder + "/param.zol");
  main->ReadaFile(folder + "/param.zol");
  TTableForm* form = FormOf(ParametricKind);
  ASSERT_NE(form, nullptr);
  ShowAndSettle(*form);
  const std::string macro = root.Write("macro/edit.emf",
                                       "PARAMETRIC['Table 1',2,1]=5\n"
                                       "SOLVETABLE 'Table 1'\n"
                                       "SAVETABLE 'Table 1' edited.txt /N\n");

  RunMacro(macro);
  QApplication::processEvents();
  EXPECT_EQ(ErrorState, 0);
  EXPECT_EQ(FormOf(ParametricKind), form);
  EXPECT_TRUE(form->isVisible());
  // Y = 2X, by hand, as the headless run of the corpus macro gives it.
  EXPECT_EQ(FileText(folder + "/edited.txt"), "'X','Y'\r\n1\t2\r\n5\t10\r\n3\t6\r\n");
}

}  // namespace
}  // namespace zol
