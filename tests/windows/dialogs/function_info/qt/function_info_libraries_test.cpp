// The Function Information dialog's library pages on screen: a picture
// library browsed picture by picture, a table library's grid clicked, and
// the solid-liquid properties with their materials, over fixture libraries
// in the program's USERLIB folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "core/folders.h"
#include "core/string_pool.h"
#include "tests/app/qt/windowed_fixture.h"
#include "tests/support/fixture.h"
#include "tests/support/qt_application.h"
#include "tests/windows/dialogs/function_info/library_fixtures.h"
#include "windows/dialogs/function_info/qt/function_info_dialog.h"

namespace zol {
namespace {

namespace fs = std::filesystem;

// A picture of that size: a blue field with a red diagonal band.
void WritePicture(const fs::path& path, int width, int height, const char* format) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(QColor(40, 90, 200));
  for (int x = 0; x < width; ++x) {
    // Integer division gives the band its thickness: 12 rows for the 300 by 100 picture, 20 for
    // the one 160 high.
    for (int band = 0; band < height / 8; ++band) {
      const int y = x * height / width + band;
      if (y < height) image.setPixel(x, y, qRgb(220, 40, 40));
    }
  }
  // The format is passed by name, so the file's suffix does not decide it. A failed save ends only
  // this helper, not the SetUp that called it.
  ASSERT_TRUE(image.save(QString::fromStdString(path.string()), format));
}

// Writes a small USERLIB tree before each test, so the dialog finds two browsable libraries and a
// solid-liquid folder when it opens.
class FunctionInfoLibraries : public test::WindowedEquations {
 protected:
  void SetUp() override {
    test::WindowedEquations::SetUp();
    const fs::path userlib = fs::path(ProgramFolder) / "USERLIB";
    // The two submenus differ in size on purpose: Conduction has two pictures and so needs the
    // scroll bar, while Convection has one and does not.
    test::WriteFixtureText(userlib / "Heat.toc",
                           "Heat transfer\r\n-1\r\nHeat transfer library\r\nSome pictures\r\n"
                           "of its routines\r\nhttps://example.org/heat\r\n>Conduction\r\n"
                           "Wall|heat.lib|heat.chm@3|wall.PNG|q = Wall(k, L)\r\n"
                           "Fin|heat.lib|heat.chm@4|fin.jpg|q = Fin(h, k)\r\n>Convection\r\n"
                           "Tube|heat.lib|heat.chm@5|tube.bmp|h = Tube(Re)\r\n");
    // The three shapes exercise the fitting: wall nearly fills the picture space, fin is limited
    // by its width, and tube already has the full height.
    WritePicture(userlib / "wall.PNG", 320, 240, "PNG");
    WritePicture(userlib / "fin.jpg", 300, 100, "JPG");
    WritePicture(userlib / "tube.bmp", 120, 160, "BMP");
    test::WriteFixtureText(userlib / "T.toc", "T\r\n2\r\n\r\n\r\n\r\n\r\nt.lkt\r\n1\r\n2\r\n3\r\n");
    // Each title holds the name and the units with a carriage return between them. The flag on
    // Material marks its cells as text, stored as string pool numbers.
    test::WriteLookupFixture(userlib / "t.lkt",
                             {{"Material", {Id("Brick"), Id("Glass"), Id("Wood")}, true},
                              {"R\r[m^2-K/W]", {0.1, 1, 2.5}},
                              {"k\r[W/m-K]", {0.7, 1.0, 0.12}}});
    const fs::path solid = userlib / "ZOL_SYSTEM" / "SOLID-LIQUID_PROPS";
    test::WriteLookupFixture(solid / "Aluminum.lkt",
                             {{"T\r[K]", {300, 400}}, {"k\r[W/m-K]", {237, 240}}});
    test::WriteLookupFixture(solid / "Building" / "Brick.LKT",
                             {{"T\r[K]", {300, 400}}, {"K\r[W/m-K]", {0.7, 0.72}}});
    test::WriteLookupFixture(solid / "Water.lkt",
                             {{"T\r[K]", {300, 400}}, {"Pv\r[kPa]", {3.5, 245}}});
    // A property line gives the name with an underscore, then the SI unit and the English unit in
    // brackets.
    test::WriteFixtureText(solid / "SOLID-LIQUID_PROPS.TXT",
                           "k_ [W/m-K] [Btu/hr-ft-R]\r\nPV_ [kPa] [psia]\r\n");
    // The category file names the materials that belong to it, one on a line.
    test::WriteFixtureText(solid / "Metals.txt", "Aluminum\r\n");
  }
  static Extended Id(const std::string& text) { return InternString(text); }
};

// Must be called with a ModalAnswerer already in place, because the menu action shows a modal
// dialog and comes back only once that is closed.
void OpenFromOptionsMenu(TZOL_D& main) {
  emit main.Menu().options->aboutToShow();
  ASSERT_TRUE(main.Menu().functionInfo->isEnabled());
  main.Menu().functionInfo->trigger();
}

// Walks through the three kinds of library page in a single showing, so each step also checks that
// the page before it gives way to the next.
TEST_F(FunctionInfoLibraries, PicturesTablesAndMaterialsAreBrowsed) {
  bool shown = false;
  test::ModalAnswerer answer([&](QWidget& modal) {
    auto* dialog = dynamic_cast<TFuncInfoDlg*>(&modal);
    // The guard on shown means the walk runs once, and a further modal window is simply closed.
    if (!dialog || shown) {
      modal.close();
      return;
    }
    shown = true;
    ASSERT_TRUE(dialog->PicLibBox->isVisible());
    // One entry for each .toc file in the fixture, Heat and T.
    ASSERT_EQ(dialog->PicLibBox->count(), 2);
    dialog->PicLibRB->click();
    EXPECT_TRUE(dialog->PicGroup->isVisible());
    EXPECT_EQ(dialog->PicGroup->title(), "Wall");
    EXPECT_EQ(dialog->ID1->text(), "Heat transfer library");
    EXPECT_TRUE(dialog->PicLibSubMenuBox->isVisible());
    EXPECT_TRUE(dialog->PicLibScroll->isVisible());
    // The scroll bar counts from 0, so the two Conduction pictures give a maximum of 1.
    EXPECT_EQ(dialog->PicLibScroll->maximum(), 1);
    EXPECT_EQ(dialog->PicLibImage->geometry(), QRect(8, 19, 213, 160));
    // No library is loaded in this test, so the notice takes the place of the example "q = Wall(k,
    // L)" from the .toc file.
    EXPECT_EQ(dialog->Example->text(), "****  This function has not been loaded. ****");
    dialog->PicLibScroll->setValue(1);
    EXPECT_EQ(dialog->PicGroup->title(), "Fin");
    EXPECT_EQ(dialog->PicLibImage->geometry(), QRect(8, 63, 213, 71));
    EXPECT_TRUE(test::SaveScreenshot(*dialog, "function-info-pictures"));
    dialog->PicLibSubMenuBox->setCurrentIndex(1);
    // Sent by hand because a change of index made in code does not emit activated.
    emit dialog->PicLibSubMenuBox->activated(1);
    // 120 by 160 fits without scaling and is centred in width: 8 + (213 - 120) / 2 gives a left
    // edge of 54.
    EXPECT_EQ(dialog->PicLibImage->geometry(), QRect(54, 19, 120, 160));
    EXPECT_FALSE(dialog->PicLibScroll->isVisible());

    dialog->PicLibBox->setCurrentIndex(1);
    emit dialog->PicLibBox->activated(1);
    EXPECT_FALSE(dialog->PicGroup->isVisible());
    EXPECT_TRUE(dialog->GridGroup->isVisible());
    EXPECT_EQ(dialog->GridGroup->title(), "T");
    EXPECT_EQ(dialog->GridList->rowCount(), 3);
    // The column header carries the part of the title after the carriage return, so "R\r[m^2-K/W]"
    // appears as its units alone.
    EXPECT_EQ(dialog->GridList->horizontalHeaderItem(1)->text(), "[m^2-K/W]");
    EXPECT_EQ(dialog->GridList->item(2, 0)->text(), "Wood");
    QTest::mouseClick(dialog->GridList->viewport(), Qt::LeftButton, {},
                      dialog->GridList->visualItemRect(dialog->GridList->item(0, 0)).center());
    // The material in the clicked cell becomes the quoted argument of the call.
    EXPECT_EQ(dialog->Example->text(), "T=T('Brick')");
    EXPECT_TRUE(test::SaveScreenshot(*dialog, "function-info-table-library"));

    ASSERT_TRUE(dialog->SolidLiquidRB->isEnabled());
    dialog->SolidLiquidRB->click();
    EXPECT_TRUE(dialog->SolidLiqIndex->isVisible());
    EXPECT_EQ(dialog->FluidInfo->text(), "Property Info");
    // One row for each line of the property list file, k_ and PV_.
    EXPECT_EQ(dialog->ListBox1->count(), 2);
    dialog->ListBox1->setCurrentRow(0);
    EXPECT_EQ(dialog->ListBox1->currentItem()->text(), "k_ [W/m-K]");
    ASSERT_EQ(dialog->ListBox2->count(), 2);
    // Aluminum appears although the test has not clicked a material, since choosing the property
    // already settles on the first one.
    EXPECT_EQ(dialog->Example->text(), "k=k_('Aluminum', Temperature)");
    dialog->SolidLiqIndex->setCurrentIndex(1);
    emit dialog->SolidLiqIndex->activated(1);
    // Index 1 is the metals category, and Metals.txt holds only Aluminum, so Brick drops out.
    EXPECT_EQ(dialog->ListBox2->count(), 1);
    EXPECT_TRUE(test::SaveScreenshot(*dialog, "function-info-solid-liquid"));
    QTest::mouseClick(dialog->CancelBtn, Qt::LeftButton);
  });
  OpenFromOptionsMenu(*main);
  // Shows that the dialog did open, since the expectations above would otherwise never have run.
  EXPECT_TRUE(shown);
}

}  // namespace
}  // namespace zol
