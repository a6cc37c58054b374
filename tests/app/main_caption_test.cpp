/*
 * Sets the document and preference globals directly, then compares the caption and the recent
 * files list built from them. The caption tests put the mode flags back at the end because other
 * tests read the same globals.
 */
#include "app/main_caption.h"

#include <gtest/gtest.h>

#include "files/preferences_file.h"
#include "app/recent_files.h"
#include "core/folders.h"
#include "core/program_flags.h"
#include "core/settings.h"

namespace zol {
namespace {

TEST(MainCaptionText, NamesTheDocumentItsChangesAndComplexMode) {
  struct Case {
    const char* fileName;
    bool saved, complex;
    const char* caption;
  };
  // The star for unsaved changes stands right after the name and before the note on complex mode,
  // and it appears without a name too.
  const Case cases[] = {
      {"/p/m.zol", true, false, "ZOL:  /p/m.zol"},
      {"/p/m.zol", false, false, "ZOL:  /p/m.zol*"},
      {"/p/m.zol", true, true, "ZOL:  /p/m.zol -  (Complex Mode)"},
      {"/p/m.zol", false, true, "ZOL:  /p/m.zol* -  (Complex Mode)"},
      {"", false, false, "ZOL:  *"},
  };
  for (const Case& c : cases) {
    DocumentFileName = c.fileName;
    DocumentSaved = c.saved;
    FormatInfo.doComplex = c.complex;
    EXPECT_EQ(MainCaptionText(), c.caption);
  }
  DocumentSaved = true;
  FormatInfo.doComplex = false;
}

TEST(MainCaptionText, DistributableProgramNamesItselfAndItsModel) {
  DistributableMode = true;
  ProgramFileOverride = "/w/out/pumpapp";
  DocumentSaved = false;
  // The folder and the extension, in small letters or capitals, are left out, and unsaved changes
  // add no star here.
  for (const char* name : {"/w/out/fan.zol", "/w/out/fan.ZOL"}) {
    DocumentFileName = name;
    EXPECT_EQ(MainCaptionText(), "ZOL Distributable  /w/out/pumpapp:  fan");
  }
  DistributableMode = false;
  ProgramFileOverride.clear();
}

TEST(RecentFiles, NewestFirstAndTrimmedToTheSetting) {
  FormatInfo.NFileList = 3;
  for (const char* name : {"/a.txt", "/b.txt", "/c.txt", "/b.txt", "/d.txt", "ab"})
    RememberRecentFile(name);
  // "/b.txt" moved to the end; "/a.txt" fell off; a short name is not kept.
  EXPECT_EQ(RecentFiles, (std::vector<std::string>{"/c.txt", "/b.txt", "/d.txt"}));
  const std::vector<RecentFileItem> items = RecentFileItems();
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].caption, "1. /d.txt");
  // The tag is the index in RecentFiles, which runs from the oldest, while the captions count from
  // the newest: "1. /d.txt" is index 2.
  EXPECT_EQ(items[0].tag, 2);
  EXPECT_EQ(items[2].caption, "3. /c.txt");
  EXPECT_EQ(items[2].tag, 0);
}

}  // namespace
}  // namespace zol
