// The Preferences dialog on screen, driven through its tabs, buttons and
// edits; a screenshot of every page.
#include "windows/dialogs/preferences/qt/preferences_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QRadioButton>
#include <QTest>
#include <string>

#include "core/settings.h"
#include "tests/support/fixture.h"
#include "tests/support/qt_application.h"

namespace zol {
namespace {

QRadioButton* Radio(QWidget& dialog, const char* caption) {
  for (QRadioButton* button : dialog.findChildren<QRadioButton*>()) {
    if (button->text() == QString::fromLatin1(caption)) return button;
  }
  return nullptr;
}

// Clicks "English" on the Unit System page; the page writes at once.
void ChooseEnglish(QWidget& dialog) {
  QRadioButton* english = Radio(dialog, "English");
  ASSERT_NE(english, nullptr);
  // A radio button takes clicks on its circle and caption only.
  QTest::mouseClick(english, Qt::LeftButton, {}, QPoint(6, english->height() / 2));
}

TEST(PreferencesDialogOnScreen, EveryPage) {
  test::EnsureQtApplication();
  PreferencesForm form(PreferencesPage::Options);
  TPreferencesDlg dialog(form);
  test::ShowAndSettle(dialog);
  EXPECT_EQ(dialog.windowTitle(), "Preferences");
  EXPECT_EQ(dialog.Notebook->currentIndex(), static_cast<int>(PreferencesPage::Options));
  for (int i = 0; i < PreferencesPageCount; ++i) {
    dialog.Notebook->setCurrentIndex(i);
    QApplication::processEvents();
    std::string name =
        std::string("preferences-") + std::to_string(i) + "-" + PreferencesPageNames[i];
    for (char& c : name) c = c == ' ' ? '-' : static_cast<char>(std::tolower(c));
    EXPECT_TRUE(test::SaveScreenshot(dialog, name.c_str()));
  }
}

TEST(PreferencesDialogOnScreen, EnglishUnitSystemPage) {
  test::EnsureQtApplication();
  UnitSettings.PUnits = MPa;
  PreferencesForm form(PreferencesPage::UnitSystem);
  TPreferencesDlg dialog(form);
  test::ShowAndSettle(dialog);
  ChooseEnglish(dialog);
  EXPECT_EQ(UnitSettings.Units, Eng);
  QRadioButton* atm = Radio(dialog, "atm");
  ASSERT_NE(atm, nullptr);
  EXPECT_TRUE(atm->isChecked());
  EXPECT_NE(Radio(dialog, "psia"), nullptr);
  EXPECT_NE(Radio(dialog, "Fahrenheit"), nullptr);
  EXPECT_FALSE(Radio(dialog, "MPa")->isVisible());
  EXPECT_FALSE(Radio(dialog, "kJ")->isVisible());
  EXPECT_TRUE(test::SaveScreenshot(dialog, "preferences-unit-system-english"));
  QTest::mouseClick(dialog.CancelBtn, Qt::LeftButton);
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_EQ(UnitSettings.Units, SI);
  EXPECT_EQ(UnitSettings.PUnits, MPa);
}

// Esc cancels as the Cancel button does: the page's choices, written at
// each click, go back.
TEST(PreferencesDialogOnScreen, EscapeCancelsTheUnitSystemChoice) {
  test::EnsureQtApplication();
  UnitSettings.Units = SI;
  PreferencesForm form(PreferencesPage::UnitSystem);
  TPreferencesDlg dialog(form);
  test::ShowAndSettle(dialog);
  ChooseEnglish(dialog);
  ASSERT_EQ(UnitSettings.Units, Eng);
  QTest::keyClick(&dialog, Qt::Key_Escape);
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_EQ(UnitSettings.Units, SI);
}

TEST(PreferencesDialogOnScreen, ARefusedEntryIsShownSelected) {
  test::EnsureQtApplication();
  PreferencesForm form(PreferencesPage::Options);
  TPreferencesDlg dialog(form);
  test::ShowAndSettle(dialog);
  dialog.Notebook->setCurrentIndex(static_cast<int>(PreferencesPage::StopCrit));
  QLineEdit* iters = dialog.EditOf(PreferencesForm::Field::Iters);
  ASSERT_NE(iters, nullptr);
  iters->setFocus();
  iters->selectAll();
  QTest::keyClicks(iters, "40000");
  dialog.Notebook->setCurrentIndex(static_cast<int>(PreferencesPage::Sounds));
  QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(dialog.Notebook->currentIndex(), static_cast<int>(PreferencesPage::StopCrit));
  EXPECT_EQ(iters->selectedText(), "40000");
  EXPECT_EQ(StopCriteria.Iterations, 250);
  iters->selectAll();
  QTest::keyClicks(iters, "300");
  QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(StopCriteria.Iterations, 300);
}

}  // namespace
}  // namespace zol
