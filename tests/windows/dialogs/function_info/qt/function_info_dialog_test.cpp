// The Function Information dialog on screen, opened from the Options menu:
// a property call chosen, pasted and solved as a new user would, the
// library outline, the library manager and the library pages.
#include "windows/dialogs/function_info/qt/function_info_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <filesystem>
#include <memory>

#include "core/equations_text.h"
#include "core/folders.h"
#include "core/model.h"
#include "core/error_state.h"
#include "core/model_status.h"
#include "core/startup_settings.h"
#include "core/string_pool.h"
#include "core/variable_lookup.h"
#include "tests/app/qt/windowed_fixture.h"
#include "tests/support/fixture.h"
#include "tests/support/qt_application.h"
#include "tests/support/temp_folder.h"
#include "tests/windows/dialogs/function_info/library_fixtures.h"
#include "windows/dialogs/function_info/library_manager_access.h"
#include "windows/dialogs/function_info/qt/library_manager_dialog.h"

namespace zol {
namespace {

using FunctionInfoDialog = test::WindowedEquations;

// Options > Function Info, as the menu offers it.
void OpenFunctionInfoFromOptionsMenu(TZOL_D& main) {
  // Emitting aboutToShow stands in for the user opening the menu, so the slots that listen to it
  // run before isEnabled is read. The check matters because trigger() on a disabled action does
  // nothing. A caller installs its ModalAnswerer first, since the dialog is shown and answered
  // before trigger() returns.
  emit main.Menu().options->aboutToShow();
  ASSERT_TRUE(main.Menu().functionInfo->isEnabled());
  main.Menu().functionInfo->trigger();
}

// Selects the first row that begins with the text, ignoring case as Qt does without
// MatchCaseSensitive. The trailing space in a call such as "Enthalpy " keeps longer names with the
// same beginning from matching. A failed ASSERT leaves only this helper, and the calling test goes
// on.
void Choose(QListWidget* list, const QString& text) {
  const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchStartsWith);
  ASSERT_FALSE(found.isEmpty()) << text.toStdString();
  list->setCurrentItem(found[0]);
}

// The combo box form of the same choice. setCurrentIndex emits currentIndexChanged but not
// activated, so only slots on the former hear of a choice made here.
void Choose(QComboBox* box, const QString& text) {
  const int index = box->findText(text, Qt::MatchStartsWith);
  ASSERT_GE(index, 0) << text.toStdString();
  box->setCurrentIndex(index);
}

// Follows one call from the dialog into the equations text, through Solve and on to a second
// showing. The expectations inside the lambda run while the dialog is modal, and the flags set
// there tell the test body that they ran.
TEST_F(FunctionInfoDialog, ANewUserPastesAPropertyCallAndSolvesIt) {
  // The text starts empty so that the pasted equation can later be compared with the whole of
  // EquationsText.
  SetText("");
  bool pasted = false;
  // Held by pointer so that it can be ended by reset() before the solve and before a second
  // answerer is made for the next showing.
  auto answer = std::make_unique<test::ModalAnswerer>([&](QWidget& modal) {
    auto* dialog = dynamic_cast<TFuncInfoDlg*>(&modal);
    // Other modal windows, and a showing after the first, are closed at once so that they cannot
    // hold up the test.
    if (!dialog || pasted) {
      modal.close();
      return;
    }
    pasted = true;
    EXPECT_EQ(dialog->windowTitle(), "Function Information");
    // A first showing starts on the mathematical functions with row 0 chosen and an example filled
    // in. The independent properties are hidden, as they belong to the fluid functions.
    EXPECT_TRUE(dialog->Mathfunctions->isChecked());
    EXPECT_EQ(dialog->ListBox1->currentRow(), 0);
    EXPECT_FALSE(dialog->Example->text().isEmpty());
    EXPECT_FALSE(dialog->IndependentPropBox->isVisible());
    EXPECT_TRUE(test::SaveScreenshot(*dialog, "function-info-math"));

    dialog->ThermoFunctions->click();
    EXPECT_TRUE(dialog->NASARBGroup->isVisible());
    dialog->ZOLRB->click();
    // The fluid, the function and the two independent properties together make up the example:
    // Water, Enthalpy, T and P.
    Choose(dialog->ListBox2, "Water");
    Choose(dialog->ListBox1, "Enthalpy ");
    Choose(dialog->IPBox1, "Temperature");
    Choose(dialog->IPBox2, "Pressure");
    EXPECT_TRUE(dialog->IndependentPropBox->isVisible());
    // The one index is attached to the result and to both state variables, which is how [1] comes
    // to stand after h, T and P in the example.
    EXPECT_EQ(dialog->IndexEdit->text(), "[1]");
    EXPECT_EQ(dialog->Example->text(), "h[1]=Enthalpy(Water,T=T[1],P=P[1])");
    // MolarMass takes no state: the boxes go.
    Choose(dialog->ListBox1, "MolarMass ");
    // isVisible is also false when a parent is hidden, so this holds whether the box itself or
    // something around it was hidden.
    EXPECT_FALSE(dialog->IndependentPropBox->isVisible());
    Choose(dialog->ListBox1, "Enthalpy ");
    // Going back to Enthalpy must bring the earlier T and P back without choosing them again.
    EXPECT_EQ(dialog->Example->text(), "h[1]=Enthalpy(Water,T=T[1],P=P[1])");
    EXPECT_TRUE(test::SaveScreenshot(*dialog, "function-info-fluids"));
    QTest::mouseClick(dialog->OKBtn, Qt::LeftButton);
  });
  OpenFunctionInfoFromOptionsMenu(*main);
  answer.reset();
  // Without this check a dialog that never opened would skip the expectations in the lambda
  // unnoticed.
  ASSERT_TRUE(pasted);
  EXPECT_EQ(EquationsText, "h[1]=Enthalpy(Water,T=T[1],P=P[1])");

  // The caret must stand at the end of the pasted equation for Return to start a new line. The two
  // typed lines fix T[1] and P[1], giving three equations for three unknowns with h[1].
  QTest::keyClick(equations->Editor, Qt::Key_Return);
  QTest::keyClicks(equations->Editor, "T[1] = 25");
  QTest::keyClick(equations->Editor, Qt::Key_Return);
  QTest::keyClicks(equations->Editor, "P[1] = 101.325");
  // F2: offscreen the hidden dialog stays the active window, where a window
  // manager would hand the input back, so the key's command runs directly.
  ASSERT_EQ(main->Menu().solve->shortcut(), QKeySequence(Qt::Key_F2));
  main->Menu().solve->trigger();
  EXPECT_TRUE(SolveSucceeded) << ErrorState;
  // An alert recorded by the fake interface becomes a failure with its own text, even when
  // SolveSucceeded is true.
  for (const auto& alert : test::FakeUI().alerts) ADD_FAILURE() << alert.text;
  // FindVariable is given no block, while its result is used as an index into MainBlock, so the
  // current block has to be the main one before the lookup.
  CurrentBlock = MainBlock;
  const std::int32_t h = FindVariable("h[1]");
  // Stops the test before an index of 0 or less, taken here as not found, reaches the Variable
  // table.
  ASSERT_GT(h, 0) << EquationsText;
  // The NBS/NRC equation of Water (see tests/models/function_info_example.txt).
  EXPECT_NEAR(static_cast<double>(MainBlock->Variable[h]->Value), 104.8436081, 1E-6);

  // The next showing opens on the fluids again; Done pastes nothing.
  bool reopened = false;
  test::ModalAnswerer again([&](QWidget& modal) {
    auto* dialog = dynamic_cast<TFuncInfoDlg*>(&modal);
    if (dialog) {
      reopened = true;
      EXPECT_TRUE(dialog->ThermoFunctions->isChecked());
      // The fluid chosen in the first showing is still current, though a new TFuncInfoDlg showing
      // is being answered.
      EXPECT_EQ(dialog->ListBox2->currentItem()->text(), "Water");
      QTest::mouseClick(dialog->CancelBtn, Qt::LeftButton);
    } else {
      modal.close();
    }
  });
  // Taken as a copy before the dialog opens, so that the later comparison is with the old text and
  // not with the live variable.
  const std::string text = EquationsText;
  OpenFunctionInfoFromOptionsMenu(*main);
  EXPECT_TRUE(reopened);
  EXPECT_EQ(EquationsText, text);
}

// The loader with one library loaded.
class OneLibrary : public LibraryManagerAccess {
 public:
  // The path is the same string as the routine's LibraryFile in the test below, which lets the
  // outline put the routine under this library.
  std::vector<std::string> LoadedLibraries() override { return {"/lib/m.lib"}; }
};

// Replaces the library loader and enters one routine by hand, so that the outline can be tested
// without loading a real library file.
TEST_F(FunctionInfoDialog, TheLibraryOutlineShowsALibraryWithItsRoutines) {
  // The present loader is remembered because the slot is about to refer to a local object and has
  // to be set back at the end.
  LibraryManagerAccess& loader = LibraryManagerAccessSlot().Get();
  OneLibrary library;
  LibraryManagerAccessSlot().Set(&library);
  auto routine = std::make_unique<UserFunctionRec>();
  routine->Name = "f";
  routine->FromLibrary = true;
  routine->LibraryFile = "/lib/m.lib";
  routine->HeaderLine = "FUNCTION f(x, y)";
  // The routine goes in at entry 1 and the count is 1, so entries are numbered from 1 here.
  // Ownership moves into the table, and the local pointer is empty afterwards.
  UserFunctions.Replace(1, std::move(routine));
  NUserFunctions = 1;
  bool shown = false;
  test::ModalAnswerer answer([&](QWidget& modal) {
    auto* dialog = dynamic_cast<TFuncInfoDlg*>(&modal);
    if (!dialog) {
      modal.close();
      return;
    }
    shown = true;
    ASSERT_TRUE(dialog->Userlibrary->isEnabled());
    dialog->Userlibrary->click();
    // One loaded library gives one top row, labelled with the file name alone: "/lib/m.lib" is
    // shown as "m.lib".
    ASSERT_EQ(dialog->Outline1->topLevelItemCount(), 1);
    QTreeWidgetItem* file = dialog->Outline1->topLevelItem(0);
    EXPECT_EQ(file->text(0), "m.lib");
    ASSERT_EQ(file->childCount(), 1);
    // Choosing the routine's row fills the example from its HeaderLine without the leading
    // keyword: "FUNCTION f(x, y)" becomes "f(x, y)".
    dialog->Outline1->setCurrentItem(file->child(0));
    EXPECT_EQ(dialog->Example->text(), "f(x, y)");
    EXPECT_TRUE(dialog->View->isVisible());
    EXPECT_TRUE(dialog->View->isEnabled());
    EXPECT_FALSE(dialog->ListBox1->isVisible());
    EXPECT_TRUE(test::SaveScreenshot(*dialog, "function-info-library"));
    QTest::mouseClick(dialog->CancelBtn, Qt::LeftButton);
  });
  OpenFunctionInfoFromOptionsMenu(*main);
  EXPECT_TRUE(shown);
  UserFunctions.Replace(1, nullptr);
  // The slot has to be set back before the test returns, or it would refer to the destroyed local
  // object.
  LibraryManagerAccessSlot().Set(&loader);
}

// Covers the manager from reading its list file to writing it back, with the user's configuration
// folder replaced by a temporary one.
TEST_F(FunctionInfoDialog, TheLibraryManagerTicksItsLibrariesAndResizes) {
  test::TempFolder config;
  // The value is copied into a string because setenv may invalidate what getenv returned. An unset
  // variable is later put back as an empty one, which the XDG rules treat alike.
  const std::string keptConfig = getenv("XDG_CONFIG_HOME") ? getenv("XDG_CONFIG_HOME") : "";
  setenv("XDG_CONFIG_HOME", config.Text().c_str(), 1);
  DefaultsWritable = true;
  // Each line is a path, a space and Y or N. The file order differs from the order expected in the
  // list, so the sorting is tested too.
  config.Write("zol/LibraryManager.txt",
               "/usr/lib/zol/USERLIB/ZOL_SYSTEM/JANAF.dlp Y\r\n/home/user/lib/pumps.lib N\r\n"
               "/home/user/lib/fans.lib Y\r\n");
  // Shown with show() rather than run modally, so the test works on it directly and needs no
  // ModalAnswerer.
  TLibMangDlg dialog(main.get());
  dialog.show();
  ASSERT_EQ(dialog.ListBox->count(), 3);
  // The rows are ordered by full path, so /home/user comes before /usr. Ordered by file name
  // without regard to case, JANAF would fall between fans and pumps.
  EXPECT_EQ(dialog.ListBox->item(0)->text(), "/home/user/lib/fans.lib");
  EXPECT_EQ(dialog.ListBox->item(1)->checkState(), Qt::Unchecked);
  // The library under ZOL_SYSTEM is listed but disabled, so the user cannot untick it by hand.
  EXPECT_FALSE(dialog.ListBox->item(2)->flags() & Qt::ItemIsEnabled);
  QTest::mouseClick(dialog.NoneButton, Qt::LeftButton);
  EXPECT_EQ(dialog.ListBox->item(0)->checkState(), Qt::Unchecked);
  // None clears the libraries the user may change and leaves the disabled one ticked.
  EXPECT_EQ(dialog.ListBox->item(2)->checkState(), Qt::Checked);
  EXPECT_FALSE(dialog.HelpBtn->isEnabled());
  const double scale = dialog.logicalDpiX() / 96.0;
  // The least size grows with the screen's dots per inch: 740 by 174 at 96, 1110 by 261 at 144,
  // with fractions cut off.
  EXPECT_EQ(dialog.minimumSize(),
            QSize(static_cast<int>(740 * scale), static_cast<int>(174 * scale)));
  dialog.resize(900, 300);
  // Lets the pending resize and layout events run before the geometry is read.
  QApplication::processEvents();
  EXPECT_EQ(dialog.size(), QSize(900, 300));
  EXPECT_EQ(dialog.ListBox->geometry().left(), 10);
  // QRect::right() is the last column inside the rectangle, hence the extra 1. With a width of 900
  // and a list from 10 to 889, 900 - 889 - 1 leaves a margin of 10.
  EXPECT_EQ(dialog.width() - dialog.ListBox->geometry().right() - 1, 10);
  EXPECT_TRUE(test::SaveScreenshot(dialog, "library-manager"));
  QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);
  // OK writes the rows in list order with CRLF line ends, so the file comes back sorted and with
  // fans changed from Y to N.
  EXPECT_EQ(test::ReadFileBytes(config.Path() / "zol/LibraryManager.txt"),
            "/home/user/lib/fans.lib N\r\n/home/user/lib/pumps.lib N\r\n"
            "/usr/lib/zol/USERLIB/ZOL_SYSTEM/JANAF.dlp Y\r\n");
  setenv("XDG_CONFIG_HOME", keptConfig.c_str(), 1);
}

// The library pages, over fixture libraries in the program's USERLIB
// folder: a picture library browsed picture by picture, a table library's
// grid clicked, and the solid-liquid properties with their materials.
namespace fs = std::filesystem;

// A picture of that size: a blue field with a red diagonal band.
void WritePicture(const fs::path& path, int width, int height, const char* format) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(QColor(40, 90, 200));
  for (int x = 0; x < width; ++x) {
    // The band is an eighth of the height thick and starts at the diagonal. At 320 by 240 it is 30
    // pixels, and column 160 is red from y = 120 to 149.
    for (int band = 0; band < height / 8; ++band) {
      const int y = x * height / width + band;
      // Near the right edge the band would run past the bottom, and setPixel accepts only points
      // inside the image.
      if (y < height) image.setPixel(x, y, qRgb(220, 40, 40));
    }
  }
  ASSERT_TRUE(image.save(QString::fromStdString(path.string()), format));
}

class FunctionInfoLibraries : public test::WindowedEquations {
 protected:
  void SetUp() override {
    // The base fixture goes first, and ProgramFolder is read only after it has run.
    test::WindowedEquations::SetUp();
    const fs::path userlib = fs::path(ProgramFolder) / "USERLIB";
    // After six heading lines, a line with ">" opens a submenu and the lines below it are its
    // pictures, with fields parted by "|": title, library, help file, picture file and example.
    test::WriteFixtureText(userlib / "Heat.toc",
                           "Heat transfer\r\n-1\r\nHeat transfer library\r\nSome pictures\r\n"
                           "of its routines\r\nhttps://example.org/heat\r\n>Conduction\r\n"
                           "Wall|heat.lib|heat.chm@3|wall.PNG|q = Wall(k, L)\r\n"
                           "Fin|heat.lib|heat.chm@4|fin.jpg|q = Fin(h, k)\r\n>Convection\r\n"
                           "Tube|heat.lib|heat.chm@5|tube.bmp|h = Tube(Re)\r\n");
    WritePicture(userlib / "wall.PNG", 320, 240, "PNG");
    WritePicture(userlib / "fin.jpg", 300, 100, "JPG");
    WritePicture(userlib / "tube.bmp", 120, 160, "BMP");
    // The four empty lines keep the table's file name on line seven, the place where the first
    // submenu stands in Heat.toc.
    test::WriteFixtureText(userlib / "T.toc", "T\r\n2\r\n\r\n\r\n\r\n\r\nt.lkt\r\n1\r\n2\r\n3\r\n");
    test::WriteLookupFixture(userlib / "t.lkt",
                             {{"Material", {Id("Brick"), Id("Glass"), Id("Wood")}, true},
                              {"R\r[m^2-K/W]", {0.1, 1, 2.5}},
                              {"k\r[W/m-K]", {0.7, 1.0, 0.12}}});
    const fs::path solid = userlib / "ZOL_SYSTEM" / "SOLID-LIQUID_PROPS";
    test::WriteLookupFixture(solid / "Aluminum.lkt",
                             {{"T\r[K]", {300, 400}}, {"k\r[W/m-K]", {237, 240}}});
    // Brick lies in a subfolder, with an upper-case extension and the column name K, so finding it
    // takes a search that descends and ignores case.
    test::WriteLookupFixture(solid / "Building" / "Brick.LKT",
                             {{"T\r[K]", {300, 400}}, {"K\r[W/m-K]", {0.7, 0.72}}});
    test::WriteLookupFixture(solid / "Water.lkt",
                             {{"T\r[K]", {300, 400}}, {"Pv\r[kPa]", {3.5, 245}}});
    test::WriteFixtureText(solid / "SOLID-LIQUID_PROPS.TXT",
                           "k_ [W/m-K] [Btu/hr-ft-R]\r\nPV_ [kPa] [psia]\r\n");
    test::WriteFixtureText(solid / "Metals.txt", "Aluminum\r\n");
  }
  // A text cell holds the string pool's number for the text, so the names are interned before the
  // table is written.
  static Extended Id(const std::string& text) { return InternString(text); }
};

TEST_F(FunctionInfoLibraries, PicturesTablesAndMaterialsAreBrowsed) {
  bool shown = false;
  test::ModalAnswerer answer([&](QWidget& modal) {
    auto* dialog = dynamic_cast<TFuncInfoDlg*>(&modal);
    if (!dialog || shown) {
      modal.close();
      return;
    }
    shown = true;
    ASSERT_TRUE(dialog->PicLibBox->isVisible());
    ASSERT_EQ(dialog->PicLibBox->count(), 2);
    dialog->PicLibRB->click();
    EXPECT_TRUE(dialog->PicGroup->isVisible());
    EXPECT_EQ(dialog->PicGroup->title(), "Wall");
    EXPECT_EQ(dialog->ID1->text(), "Heat transfer library");
    EXPECT_TRUE(dialog->PicLibSubMenuBox->isVisible());
    EXPECT_TRUE(dialog->PicLibScroll->isVisible());
    EXPECT_EQ(dialog->PicLibScroll->maximum(), 1);
    // The picture is fitted into a space of 213 by 160 at (8, 19) with its proportions kept: 320
    // by 240 at width 213 gives a height of 159.75, rounded to 160.
    EXPECT_EQ(dialog->PicLibImage->geometry(), QRect(8, 19, 213, 160));
    EXPECT_EQ(dialog->Example->text(), "****  This function has not been loaded. ****");
    dialog->PicLibScroll->setValue(1);
    EXPECT_EQ(dialog->PicGroup->title(), "Fin");
    // 300 by 100 becomes 213 by 71 and is centred in height: 19 + (160 - 71) / 2 gives a top of
    // 63.
    EXPECT_EQ(dialog->PicLibImage->geometry(), QRect(8, 63, 213, 71));
    EXPECT_TRUE(test::SaveScreenshot(*dialog, "function-info-pictures"));
    dialog->PicLibSubMenuBox->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, which Qt keeps for a choice by the user, so the
    // test emits it.
    emit dialog->PicLibSubMenuBox->activated(1);
    EXPECT_EQ(dialog->PicLibImage->geometry(), QRect(54, 19, 120, 160));
    EXPECT_FALSE(dialog->PicLibScroll->isVisible());

    dialog->PicLibBox->setCurrentIndex(1);
    emit dialog->PicLibBox->activated(1);
    EXPECT_FALSE(dialog->PicGroup->isVisible());
    EXPECT_TRUE(dialog->GridGroup->isVisible());
    EXPECT_EQ(dialog->GridGroup->title(), "T");
    EXPECT_EQ(dialog->GridList->rowCount(), 3);
    EXPECT_EQ(dialog->GridList->horizontalHeaderItem(1)->text(), "[m^2-K/W]");
    EXPECT_EQ(dialog->GridList->item(2, 0)->text(), "Wood");
    // visualItemRect gives viewport coordinates, so the click is sent to the viewport and not to
    // the table widget around it.
    QTest::mouseClick(dialog->GridList->viewport(), Qt::LeftButton, {},
                      dialog->GridList->visualItemRect(dialog->GridList->item(0, 0)).center());
    EXPECT_EQ(dialog->Example->text(), "T=T('Brick')");
    EXPECT_TRUE(test::SaveScreenshot(*dialog, "function-info-table-library"));

    ASSERT_TRUE(dialog->SolidLiquidRB->isEnabled());
    dialog->SolidLiquidRB->click();
    EXPECT_TRUE(dialog->SolidLiqIndex->isVisible());
    EXPECT_EQ(dialog->FluidInfo->text(), "Property Info");
    EXPECT_EQ(dialog->ListBox1->count(), 2);
    dialog->ListBox1->setCurrentRow(0);
    EXPECT_EQ(dialog->ListBox1->currentItem()->text(), "k_ [W/m-K]");
    // Aluminum and Brick have a conductivity column. Water has only Pv beside its temperatures and
    // is left out.
    ASSERT_EQ(dialog->ListBox2->count(), 2);
    EXPECT_EQ(dialog->Example->text(), "k=k_('Aluminum', Temperature)");
    dialog->SolidLiqIndex->setCurrentIndex(1);
    emit dialog->SolidLiqIndex->activated(1);
    EXPECT_EQ(dialog->ListBox2->count(), 1);
    EXPECT_TRUE(test::SaveScreenshot(*dialog, "function-info-solid-liquid"));
    QTest::mouseClick(dialog->CancelBtn, Qt::LeftButton);
  });
  OpenFunctionInfoFromOptionsMenu(*main);
  EXPECT_TRUE(shown);
}

}  // namespace
}  // namespace zol
