// "/" options among file names: an option stands as an item of its own;
// anything else that starts with "/" belongs to a file name.
#include "core/slash_options.h"

#include <gtest/gtest.h>

#include "core/charsets.h"

namespace zol {
namespace {

TEST(SlashOptions, OnlyAStandingOptionCounts) {
  SetLanguageCharacters('.');
  struct Case {
    std::string text;
    std::string option;
    std::string left;  // the text after TakeSlashOption; empty: the option is not there
  };
  // clang-format off
  const Case cases[] = {
      {"Lookup /tmp/k_copy.csv", "T", ""},
      {"Lookup /tmp/k_copy.csv /T", "T", "Lookup /tmp/k_copy.csv"},
      {"/a all.txt", "A", "all.txt"},
      {"x.csv /t,/n", "T", "x.csv ,/n"},
      {"'x.txt'/E", "E", "'x.txt'"},
      {"'c:/Tab.txt'", "T", ""},
      {"'a /T b.txt' k", "T", ""},
      {"/etc/a.csv /Q", "Q", "/etc/a.csv"},
      {"f.lkt /FORMAT=f.fmt", "FORMAT", "f.lkt =f.fmt"},
      {"/data/format/t.lkt /FORMATS", "FORMAT", ""},
      {"x/A y", "A", ""},
      {"/Append x", "A", ""},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text + " " + c.option);
    std::string text = c.text;
    EXPECT_EQ(TakeSlashOption(text, c.option), !c.left.empty());
    EXPECT_EQ(text, c.left.empty() ? c.text : c.left);
  }
  EXPECT_TRUE(IsSlashOption("/a", "A"));
  EXPECT_FALSE(IsSlashOption("/all.txt", "A"));
}

}  // namespace
}  // namespace zol
