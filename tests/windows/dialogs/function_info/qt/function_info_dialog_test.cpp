// The Function Information dialog on screen, opened from the Options menu:
// a property call chosen, pasted and solved as a new user would, the
// library outline, and the library manager.
#include "windows/dialogs/function_info/qt/function_info_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <memory>

#include "core/equations_text.h"
#include "core/model.h"
#include "core/error_state.h"
#include "core/model_status.h"
#include "core/startup_settings.h"
#include "core/variable_lookup.h"
#include "tests/app/qt/windowed_fixture.h"
#include "tests/support/fixture.h"
#include "tests/support/qt_application.h"
#include "tests/support/temp_folder.h"
#include "windows/dialogs/function_info/library_manager_access.h"
#include "windows/dialogs/function_info/qt/library_manager_dialog.h"

namespace zol {
namespace {

using FunctionInfoDialog = test::WindowedEquations;

// Options > Function Info, as the menu offers it.
void OpenFromOptionsMenu(TZOL_D& main) {
  emit main.Menu().options->aboutToShow();
  ASSERT_TRUE(main.Menu().functionInfo->isEnabled());
  main.Menu().functionInfo->trigger();
}

void Choose(QListWidget* list, const QString& text) {
  const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchStartsWith);
  ASSERT_FALSE(found.isEmpty()) << text.toStdString();
  list->setCurrentItem(found[0]);
}

void Choose(QComboBox* box, const QString& text) {
  const int index = box->findText(text, Qt::MatchStartsWith);
  ASSERT_GE(index, 0) << text.toStdString();
  box->setCurrentIndex(index);
}

TEST_F(FunctionInfoDialog, ANewUserPastesAPropertyCallAndSolvesIt) {
  SetText("");
  bool pasted = false;
  auto answer = std::make_unique<test::ModalAnswerer>([&](QWidget& modal) {
    auto* dialog = dynamic_cast<TFuncInfoDlg*>(&modal);
    if (!dialog || pasted) {
      modal.close();
      return;
    }
    pasted = true;
    EXPECT_EQ(dialog->windowTitle(), "Function Information");
    EXPECT_TRUE(dialog->Mathfunctions->isChecked());
    EXPECT_EQ(dialog->ListBox1->currentRow(), 0);
    EXPECT_FALSE(dialog->Example->text().isEmpty());
    EXPECT_FALSE(dialog->IndependentPropBox->isVisible());
    EXPECT_TRUE(test::SaveScreenshot(*dialog, "function-info-math"));

    dialog->ThermoFunctions->click();
    EXPECT_TRUE(dialog->NASARBGroup->isVisible());
    dialog->ZOLRB->click();
    Choose(dialog->ListBox2, "Water");
    Choose(dialog->ListBox1, "Enthalpy ");
    Choose(dialog->IPBox1, "Temperature");
    Choose(dialog->IPBox2, "Pressure");
    EXPECT_TRUE(dialog->IndependentPropBox->isVisible());
    EXPECT_EQ(dialog->IndexEdit->text(), "[1]");
    EXPECT_EQ(dialog->Example->text(), "h[1]=Enthalpy(Water,T=T[1],P=P[1])");
    // MolarMass takes no state: the boxes go.
    Choose(dialog->ListBox1, "MolarMass ");
    EXPECT_FALSE(dialog->IndependentPropBox->isVisible());
    Choose(dialog->ListBox1, "Enthalpy ");
    EXPECT_EQ(dialog->Example->text(), "h[1]=Enthalpy(Water,T=T[1],P=P[1])");
    EXPECT_TRUE(test::SaveScreenshot(*dialog, "function-info-fluids"));
    QTest::mouseClick(dialog->OKBtn, Qt::LeftButton);
  });
  OpenFromOptionsMenu(*main);
  answer.reset();
  ASSERT_TRUE(pasted);
  EXPECT_EQ(EquationsText, "h[1]=Enthalpy(Water,T=T[1],P=P[1])");

  QTest::keyClick(equations->Editor, Qt::Key_Return);
  QTest::keyClicks(equations->Editor, "T[1] = 25");
  QTest::keyClick(equations->Editor, Qt::Key_Return);
  QTest::keyClicks(equations->Editor, "P[1] = 101.325");
  // F2: offscreen the hidden dialog stays the active window, where a window
  // manager would hand the input back, so the key's command runs directly.
  ASSERT_EQ(main->Menu().solve->shortcut(), QKeySequence(Qt::Key_F2));
  main->Menu().solve->trigger();
  EXPECT_TRUE(SolveSucceeded) << ErrorState;
  for (const auto& alert : test::FakeUI().alerts) ADD_FAILURE() << alert.text;
  CurrentBlock = MainBlock;
  const std::int32_t h = FindVariable("h[1]");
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
      EXPECT_EQ(dialog->ListBox2->currentItem()->text(), "Water");
      QTest::mouseClick(dialog->CancelBtn, Qt::LeftButton);
    } else {
      modal.close();
    }
  });
  const std::string text = EquationsText;
  OpenFromOptionsMenu(*main);
  EXPECT_TRUE(reopened);
  EXPECT_EQ(EquationsText, text);
}

// The loader with one library loaded.
class OneLibrary : public LibraryManagerAccess {
 public:
  std::vector<std::string> LoadedLibraries() override { return {"/lib/m.lib"}; }
};

TEST_F(FunctionInfoDialog, TheLibraryOutlineShowsALibraryWithItsRoutines) {
  LibraryManagerAccess& loader = LibraryManagerAccessSlot().Get();
  OneLibrary library;
  LibraryManagerAccessSlot().Set(&library);
  auto routine = std::make_unique<UserFunctionRec>();
  routine->Name = "f";
  routine->FromLibrary = true;
  routine->LibraryFile = "/lib/m.lib";
  routine->HeaderLine = "FUNCTION f(x, y)";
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
    ASSERT_EQ(dialog->Outline1->topLevelItemCount(), 1);
    QTreeWidgetItem* file = dialog->Outline1->topLevelItem(0);
    EXPECT_EQ(file->text(0), "m.lib");
    ASSERT_EQ(file->childCount(), 1);
    dialog->Outline1->setCurrentItem(file->child(0));
    EXPECT_EQ(dialog->Example->text(), "f(x, y)");
    EXPECT_TRUE(dialog->View->isVisible());
    EXPECT_TRUE(dialog->View->isEnabled());
    EXPECT_FALSE(dialog->ListBox1->isVisible());
    EXPECT_TRUE(test::SaveScreenshot(*dialog, "function-info-library"));
    QTest::mouseClick(dialog->CancelBtn, Qt::LeftButton);
  });
  OpenFromOptionsMenu(*main);
  EXPECT_TRUE(shown);
  UserFunctions.Replace(1, nullptr);
  LibraryManagerAccessSlot().Set(&loader);
}

TEST_F(FunctionInfoDialog, TheLibraryManagerTicksItsLibrariesAndResizes) {
  test::TempFolder config;
  const std::string keptConfig = getenv("XDG_CONFIG_HOME") ? getenv("XDG_CONFIG_HOME") : "";
  setenv("XDG_CONFIG_HOME", config.Text().c_str(), 1);
  DefaultsWritable = true;
  config.Write("zol/LibraryManager.txt",
               "/usr/lib/zol/USERLIB/ZOL_SYSTEM/JANAF.dlp Y\r\n/home/user/lib/pumps.lib N\r\n"
               "/home/user/lib/fans.lib Y\r\n");
  TLibMangDlg dialog(main.get());
  dialog.show();
  ASSERT_EQ(dialog.ListBox->count(), 3);
  EXPECT_EQ(dialog.ListBox->item(0)->text(), "/home/user/lib/fans.lib");
  EXPECT_EQ(dialog.ListBox->item(1)->checkState(), Qt::Unchecked);
  EXPECT_FALSE(dialog.ListBox->item(2)->flags() & Qt::ItemIsEnabled);
  QTest::mouseClick(dialog.NoneButton, Qt::LeftButton);
  EXPECT_EQ(dialog.ListBox->item(0)->checkState(), Qt::Unchecked);
  EXPECT_EQ(dialog.ListBox->item(2)->checkState(), Qt::Checked);
  EXPECT_FALSE(dialog.HelpBtn->isEnabled());
  const double scale = dialog.logicalDpiX() / 96.0;
  EXPECT_EQ(dialog.minimumSize(),
            QSize(static_cast<int>(740 * scale), static_cast<int>(174 * scale)));
  dialog.resize(900, 300);
  QApplication::processEvents();
  EXPECT_EQ(dialog.size(), QSize(900, 300));
  EXPECT_EQ(dialog.ListBox->geometry().left(), 10);
  EXPECT_EQ(dialog.width() - dialog.ListBox->geometry().right() - 1, 10);
  EXPECT_TRUE(test::SaveScreenshot(dialog, "library-manager"));
  QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);
  EXPECT_EQ(test::ReadFileBytes(config.Path() / "zol/LibraryManager.txt"),
            "/home/user/lib/fans.lib N\r\n/home/user/lib/pumps.lib N\r\n"
            "/usr/lib/zol/USERLIB/ZOL_SYSTEM/JANAF.dlp Y\r\n");
  setenv("XDG_CONFIG_HOME", keptConfig.c_str(), 1);
}

}  // namespace
}  // namespace zol
