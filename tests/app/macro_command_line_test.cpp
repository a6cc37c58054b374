#include "app/macro_command_line.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/temp_folder.h"

namespace zol {
namespace {

// A macro that prints (or chooses the printer) needs the printers, which
// only the windowed program's printer support can list.
TEST(MacroFilePrints, FindsPrintCommands) {
  struct Case {
    const char* text;
    bool prints;
  };
  const Case cases[] = {
      {"OPEN m.txt\r\nSOLVE\r\nPRINT EQU SOL\r\n", true}, {"  print sol\r\n", true},
      {"PrintSetup PRINTER='Office' COPIES=2\n", true},   {"SOLVE\r\n; PRINT EQU\r\n", false},
      {"PRINTING = 1\r\nSAVESOL out.txt\r\n", false},     {"", false},
  };
  test::TempFolder folder;
  const std::string file = (folder.Path() / "run.emf").string();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::ofstream(file, std::ios::binary) << c.text;
    EXPECT_EQ(MacroFilePrints(file), c.prints);
  }
  EXPECT_FALSE(MacroFilePrints((folder.Path() / "missing.emf").string()));
}

}  // namespace
}  // namespace zol
