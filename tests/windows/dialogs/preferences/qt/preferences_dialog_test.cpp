// The Preferences dialog on screen, driven through its tabs, buttons and
// edits; a screenshot of every page.
#include "windows/dialogs/preferences/qt/preferences_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QWhatsThis>
#include <string>

#include "core/binary_io.h"
#include "core/help_topic.h"
#include "core/settings.h"
#include "core/settings_records.h"
#include "files/preferences_file.h"
#include "tests/support/fixture.h"
#include "tests/support/qt_application.h"
#include "tests/support/temp_folder.h"

namespace zol {
namespace {

// The first child button of that type whose text equals the caption exactly, or nullptr. The type
// is part of the search, so a check box and a radio button sharing a caption don't get mixed up.
// Several tests use the result without a null check, so a caption changed in the dialog must be
// changed here as well.
template <class Button>
Button* Labelled(QWidget& dialog, const char* caption) {
  for (Button* button : dialog.findChildren<Button*>()) {
    if (button->text() == QString::fromLatin1(caption)) return button;
  }
  return nullptr;
}

// The same search for radio buttons. Hidden buttons are found too, since findChildren goes by
// ownership and not by visibility; the English page test needs that to ask a hidden unit whether
// it is visible.
QRadioButton* Radio(QWidget& dialog, const char* caption) {
  for (QRadioButton* button : dialog.findChildren<QRadioButton*>()) {
    if (button->text() == QString::fromLatin1(caption)) return button;
  }
  return nullptr;
}

// Clicks "English" on the Unit System page; the page writes at once.
void ChooseEnglish(QWidget& dialog) {
  QRadioButton* english = Radio(dialog, "English");
  // ASSERT in a helper leaves the helper only. The calling test runs on, so its own check of Units
  // is what shows that the click took effect.
  ASSERT_NE(english, nullptr);
  // A radio button takes clicks on its circle and caption only.
  QTest::mouseClick(english, Qt::LeftButton, {}, QPoint(6, english->height() / 2));
}

TEST(PreferencesDialogOnScreen, EveryPage) {
  test::EnsureQtApplication();
  // The form is declared before the dialog that is built on it, so it is destroyed after the
  // dialog. The other tests here keep this order.
  PreferencesForm form(PreferencesPage::Options);
  TPreferencesDlg dialog(form);
  test::ShowAndSettle(dialog);
  EXPECT_EQ(dialog.windowTitle(), "Preferences");
  EXPECT_EQ(dialog.Notebook->currentIndex(), static_cast<int>(PreferencesPage::Options));
  for (int i = 0; i < PreferencesPageCount; ++i) {
    dialog.Notebook->setCurrentIndex(i);
    // The newly chosen page is laid out and painted while events run; without this the screenshot
    // could still show the page before it.
    QApplication::processEvents();
    std::string name =
        std::string("preferences-") + std::to_string(i) + "-" + PreferencesPageNames[i];
    // Makes the page name fit for a file name: "Unit System" would give "unit-system". The index
    // in front keeps the names apart and in tab order.
    for (char& c : name) c = c == ' ' ? '-' : static_cast<char>(std::tolower(c));
    EXPECT_TRUE(test::SaveScreenshot(dialog, name.c_str()));
  }
}

TEST(PreferencesDialogOnScreen, EnglishUnitSystemPage) {
  test::EnsureQtApplication();
  // A pressure unit belonging to SI is held before the form is made, so the test can see it
  // replaced by an English one and then brought back by Cancel.
  UnitSettings.PUnits = MPa;
  PreferencesForm form(PreferencesPage::UnitSystem);
  TPreferencesDlg dialog(form);
  test::ShowAndSettle(dialog);
  ChooseEnglish(dialog);
  EXPECT_EQ(UnitSettings.Units, Eng);
  // MPa is no choice among the English units, so the switch has to land on another pressure unit:
  // atm comes up checked without a click of its own.
  QRadioButton* atm = Radio(dialog, "atm");
  ASSERT_NE(atm, nullptr);
  EXPECT_TRUE(atm->isChecked());
  EXPECT_NE(Radio(dialog, "psia"), nullptr);
  EXPECT_NE(Radio(dialog, "Fahrenheit"), nullptr);
  // The SI buttons remain children of the dialog and are only hidden, so Radio still returns them
  // and the calls through the pointer hold.
  EXPECT_FALSE(Radio(dialog, "MPa")->isVisible());
  EXPECT_FALSE(Radio(dialog, "kJ")->isVisible());
  EXPECT_TRUE(test::SaveScreenshot(dialog, "preferences-unit-system-english"));
  QTest::mouseClick(dialog.CancelBtn, Qt::LeftButton);
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  // The click on English had already written Eng, so SI here means that Cancel put the old value
  // back, and the pressure unit with it.
  EXPECT_EQ(UnitSettings.Units, SI);
  EXPECT_EQ(UnitSettings.PUnits, MPa);
}

// Esc cancels as the Cancel button does: the page's choices, written at
// each click, go back.
TEST(PreferencesDialogOnScreen, EscapeCancelsTheUnitSystemChoice) {
  test::EnsureQtApplication();
  // Gives Esc a known value to go back to, different from the one the click writes.
  UnitSettings.Units = SI;
  PreferencesForm form(PreferencesPage::UnitSystem);
  TPreferencesDlg dialog(form);
  test::ShowAndSettle(dialog);
  ChooseEnglish(dialog);
  // Without this check the test would also pass if the click had done nothing, as Units would then
  // be SI all along.
  ASSERT_EQ(UnitSettings.Units, Eng);
  QTest::keyClick(&dialog, Qt::Key_Escape);
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_EQ(UnitSettings.Units, SI);
}

// OK checks entries on pages that are not shown. A refused one keeps the dialog open, turns to the
// page that holds it, selects its text and leaves the stored value alone; a good entry typed over
// it then goes through.
TEST(PreferencesDialogOnScreen, ARefusedEntryIsShownSelected) {
  test::EnsureQtApplication();
  PreferencesForm form(PreferencesPage::Options);
  TPreferencesDlg dialog(form);
  test::ShowAndSettle(dialog);
  dialog.Notebook->setCurrentIndex(static_cast<int>(PreferencesPage::StopCrit));
  QLineEdit* iters = dialog.EditOf(PreferencesForm::Field::Iters);
  ASSERT_NE(iters, nullptr);
  iters->setFocus();
  // With the old text selected, the typed digits replace it; otherwise they would be added to the
  // number already there.
  iters->selectAll();
  QTest::keyClicks(iters, "40000");
  // Moves to another page first, so that the return to StopCrit checked below can only come from
  // the refusal.
  dialog.Notebook->setCurrentIndex(static_cast<int>(PreferencesPage::Sounds));
  QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(dialog.Notebook->currentIndex(), static_cast<int>(PreferencesPage::StopCrit));
  EXPECT_EQ(iters->selectedText(), "40000");
  // Still the count held before the dialog opened: the refused 40000 was not stored.
  EXPECT_EQ(StopCriteria.Iterations, 250);
  iters->selectAll();
  QTest::keyClicks(iters, "300");
  QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(StopCriteria.Iterations, 300);
}

// The field a form row shows under caption (the first of that name).
template <class Field>
Field* FieldOf(QWidget& dialog, const char* caption) {
  // A form row's label has the field as its buddy. The visibility test matters because captions
  // such as "Font" and "Size" stand on both the Display and Printer pages; the page wanted must be
  // the current one of a shown dialog. A buddy of another type gives nullptr.
  for (QLabel* label : dialog.findChildren<QLabel*>()) {
    if (label->text() == QString::fromLatin1(caption) && label->isVisible())
      return qobject_cast<Field*>(label->buddy());
  }
  return nullptr;
}

// The field on the row beneath field's (the style beneath a colour).
QComboBox* FieldBelow(QWidget& dialog, QWidget* field) {
  for (QFormLayout* form : dialog.findChildren<QFormLayout*>()) {
    // getWidgetPosition gives row -1 for a widget that is not in this layout, and the role then
    // means nothing, so the row is tested before either is used.
    int row = -1;
    QFormLayout::ItemRole role;
    form->getWidgetPosition(field, &row, &role);
    // The field must have a row beneath it with a widget in the same column, as itemAt gives null
    // for an empty place. A widget there that is no combo box comes back as nullptr.
    if (row >= 0) return qobject_cast<QComboBox*>(form->itemAt(row + 1, role)->widget());
  }
  return nullptr;
}

// The arrow button of that direction beside an edit.
QToolButton* ArrowBeside(QWidget& dialog, QLineEdit* edit, Qt::ArrowType direction) {
  for (QHBoxLayout* row : dialog.findChildren<QHBoxLayout*>()) {
    // indexOf is negative when the edit is not in this row, so arrows beside other edits are
    // passed over.
    if (row->indexOf(edit) < 0) continue;
    for (int i = 0; i < row->count(); ++i) {
      // A spacer or nested layout has no widget; the cast turns that null into null, and the loop
      // goes on.
      auto* arrow = qobject_cast<QToolButton*>(row->itemAt(i)->widget());
      if (arrow != nullptr && arrow->arrowType() == direction) return arrow;
    }
  }
  return nullptr;
}

// Chooses item index of a box from the keyboard.
void Choose(QComboBox* box, int index) {
  ASSERT_NE(box, nullptr);
  box->setFocus();
  // Home first makes the count independent of the item chosen before: for index 3 it is Home and
  // three Downs, from 0 to 3. A list too short for the index stops at its end, and the check below
  // fails.
  QTest::keyClick(box, Qt::Key_Home);
  for (int i = 0; i < index; ++i) QTest::keyClick(box, Qt::Key_Down);
  EXPECT_EQ(box->currentIndex(), index);
}

// The record as PutFormatInfo writes it, so that two states can be compared in one step instead of
// field by field.
std::vector<std::uint8_t> Bytes(const FormatInfoRec& format) {
  ByteWriter out;
  PutFormatInfo(out, format);
  return out.TakeBytes();
}

TEST(PreferencesDialogOnScreen, ColourBoxesShowTheirColoursAndOkKeepsThem) {
  test::EnsureQtApplication();
  // The numbers differ from one another, so a box wired to the wrong field shows a wrong index.
  FormatInfo.KeyVarColorNo = 5;
  FormatInfo.GridLineColorNo = 9;
  FormatInfo.CommentColorNo = {2, 3};
  // Taken after the colours are set and before the form exists, so a difference at the end comes
  // from opening the dialog and pressing OK.
  const std::vector<std::uint8_t> before = Bytes(FormatInfo);
  PreferencesForm form(PreferencesPage::Display);
  TPreferencesDlg dialog(form);
  test::ShowAndSettle(dialog);
  EXPECT_EQ(FieldOf<QComboBox>(dialog, "Key variable comments")->currentIndex(), 5);
  dialog.Notebook->setCurrentIndex(static_cast<int>(PreferencesPage::Plots));
  QApplication::processEvents();
  EXPECT_EQ(FieldOf<QComboBox>(dialog, "Color")->currentIndex(), 9);
  QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  // OK with nothing changed must write back what it read; a box that could not show its held value
  // would alter the bytes.
  EXPECT_EQ(Bytes(FormatInfo), before);
}

TEST(PreferencesDialogOnScreen, DisplayAndPrinterPagesTakeTheChoices) {
  test::EnsureQtApplication();
  PreferencesForm form(PreferencesPage::Display);
  TPreferencesDlg dialog(form);
  test::ShowAndSettle(dialog);
  Choose(FieldOf<QComboBox>(dialog, "Font"), 3);  // Courier New
  Choose(FieldOf<QComboBox>(dialog, "Size"), 3);  // 12
  // The style boxes are reached by their place beneath the colour, so this box is kept for both
  // choices.
  QComboBox* calculated = FieldOf<QComboBox>(dialog, "Calculated table values");
  Choose(calculated, 4);
  Choose(FieldBelow(dialog, calculated), 2);  // bold
  QComboBox* entered = FieldOf<QComboBox>(dialog, "Entered table values");
  Choose(entered, 2);
  Choose(FieldBelow(dialog, entered), 1);  // italic
  QComboBox* keyVariables = FieldOf<QComboBox>(dialog, "Key variable comments");
  Choose(keyVariables, 7);
  Choose(FieldBelow(dialog, keyVariables), 0);
  Labelled<QCheckBox>(dialog, "Display subscripts and Greek symbols")->click();
  Labelled<QCheckBox>(dialog, "Use thousands separator in numerical values")->click();

  dialog.Notebook->setCurrentIndex(static_cast<int>(PreferencesPage::Printer));
  // Lets the Printer page become visible before FieldOf looks for labels; "Font" and "Size" then
  // mean this page's boxes and no longer the Display page's.
  QApplication::processEvents();
  Choose(FieldOf<QComboBox>(dialog, "Font"), 4);  // Symbol
  Choose(FieldOf<QComboBox>(dialog, "Size"), 6);  // 16
  Choose(FieldOf<QComboBox>(dialog, "Printed output line spacing"), 2);
  Choose(FieldOf<QComboBox>(dialog, "Printed comment style 1"), 3);  // underline
  Choose(FieldOf<QComboBox>(dialog, "Printed comment style 2"), 1);  // bold
  Choose(FieldOf<QComboBox>(dialog, "Printed entered table values"), 1);
  Choose(FieldOf<QComboBox>(dialog, "Printed calculated table values"), 2);
  Labelled<QCheckBox>(dialog, "Indent long lines in Equations window")->click();
  EXPECT_TRUE(test::SaveScreenshot(dialog, "preferences-printer-chosen"));
  QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);

  // Each box reached its own field (the model's tests take the fields on
  // into FormatInfo).
  PreferencesForm again(PreferencesPage::Display);
  // Fills the second form from what OK stored, not from the first form's memory. On the Display
  // page, 4, 2 are the colour and style of calculated values, 2, 1 those of entered values and 7,
  // 0 those of key variable comments.
  again.FormActivate();
  EXPECT_EQ(again.Display, (DisplayPage{3, 3, false, true, 4, 2, 2, 1, 7, 0}));
  EXPECT_EQ(again.Printer, (PrinterPage{4, 6, 2, 3, 1, 1, 2, true}));
}

TEST(PreferencesDialogOnScreen, PlotsPageSpinsAndCopyChoice) {
  test::EnsureQtApplication();
  // One below the limit, so the first click of the up arrow reaches 128 and the second has to be
  // stopped there.
  FormatInfo.AxisSizeNo.fill(127);
  PreferencesForm form(PreferencesPage::Plots);
  TPreferencesDlg dialog(form);
  test::ShowAndSettle(dialog);
  QLineEdit* size = dialog.EditOf(PreferencesForm::Field::AxisSize);
  ASSERT_NE(size, nullptr);
  // The up arrow beside the size stops at 128.
  QToolButton* up = ArrowBeside(dialog, size, Qt::UpArrow);
  ASSERT_NE(up, nullptr);
  up->click();
  up->click();
  EXPECT_EQ(size->text(), "128");
  Labelled<QRadioButton>(dialog, "Bitmap")->click();
  Labelled<QCheckBox>(dialog, "Show grids")->click();
  EXPECT_TRUE(test::SaveScreenshot(dialog, "preferences-plots-chosen"));
  QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(FormatInfo.AxisSizeNo[0], 128);
  EXPECT_EQ(FormatInfo.doBitmapPlotCopy, 1);
  // The click turned the grids off, and a plot without grids is stored as 0.
  EXPECT_EQ(FormatInfo.GridLineNo, 0);
}

TEST(PreferencesDialogOnScreen, LeavingABadPlotWidthRefusesItAtOnce) {
  test::EnsureQtApplication();
  PreferencesForm form(PreferencesPage::Plots);
  TPreferencesDlg dialog(form);
  test::ShowAndSettle(dialog);
  QLineEdit* width = dialog.EditOf(PreferencesForm::Field::PlotWidth);
  QLineEdit* height = dialog.EditOf(PreferencesForm::Field::PlotHeight);
  width->setFocus();
  width->selectAll();
  QTest::keyClicks(width, "0.1");  // below 50 pixels
  // The sounds are counted as a difference, so those made earlier do not matter.
  const std::size_t sounds = test::FakeUI().sounds.size();
  // The click takes the focus from the width edit, which is when its entry is checked. The refusal
  // makes one sound, brings the focus back and selects the text, so the next typing replaces it.
  QTest::mouseClick(height, Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(test::FakeUI().sounds.size(), sounds + 1);
  EXPECT_TRUE(width->hasFocus());
  EXPECT_EQ(width->selectedText(), "0.1");
  // Cancel takes the focus without a refusal and cancels.
  QTest::keyClicks(width, "0.2");
  QTest::mouseClick(dialog.CancelBtn, Qt::LeftButton);
  EXPECT_EQ(test::FakeUI().sounds.size(), sounds + 1);
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

// Esc leaves a bad size without a word; Return refuses it once, as OK.
TEST(PreferencesDialogOnScreen, ABadPlotWidthLeftByEscapeOrReturn) {
  test::EnsureQtApplication();
  // Each key gets a new form and dialog, so the Return pass starts clean after Esc has closed the
  // first one.
  for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
    const bool escape = key == Qt::Key_Escape;
    PreferencesForm form(PreferencesPage::Plots);
    TPreferencesDlg dialog(form);
    test::ShowAndSettle(dialog);
    QLineEdit* width = dialog.EditOf(PreferencesForm::Field::PlotWidth);
    width->setFocus();
    width->selectAll();
    QTest::keyClicks(width, "0.1");
    const std::size_t sounds = test::FakeUI().sounds.size();
    QTest::keyClick(width, key);
    QApplication::processEvents();
    // Return could have the entry checked twice, once on leaving the edit and once by OK; a single
    // sound shows it is refused once. The streamed flag tells which key failed.
    EXPECT_EQ(test::FakeUI().sounds.size(), sounds + (escape ? 0 : 1)) << escape;
    EXPECT_EQ(dialog.isVisible(), !escape);
    // Esc has closed the dialog, so there is no focus or selection left to look at.
    if (escape) continue;
    EXPECT_TRUE(width->hasFocus());
    EXPECT_EQ(width->selectedText(), "0.1");
    QTest::mouseClick(dialog.CancelBtn, Qt::LeftButton);
  }
}

// Steps held outside a spin's range (an old file, the factory's interval of
// -1) show as held, and OK after a touch of the page keeps them.
TEST(PreferencesDialogOnScreen, IntegrationSpinsShowTheStepsHeld) {
  test::EnsureQtApplication();
  // The boxes show 1 divided by the step size, without the sign: 0.2 gives 5 and 0.1 gives 10. The
  // largest step therefore makes the minimum number of steps, and the smallest step the maximum.
  IntegralStepSettings.FixedStep = -0.2L;  // 5 steps, varying
  IntegralStepSettings.LargestStep = 0.2L;
  IntegralStepSettings.SmallestStep = 0.1L;
  IntegralStepSettings.VaryCount = -1;
  PreferencesForm form(PreferencesPage::Integration);
  TPreferencesDlg dialog(form);
  test::ShowAndSettle(dialog);
  EXPECT_EQ(FieldOf<QSpinBox>(dialog, "Number of steps")->value(), 5);
  EXPECT_EQ(FieldOf<QSpinBox>(dialog, "Minimum number of steps")->value(), 5);
  EXPECT_EQ(FieldOf<QSpinBox>(dialog, "Maximum number of steps")->value(), 10);
  EXPECT_EQ(FieldOf<QSpinBox>(dialog, "Steps between changes")->value(), -1);
  // Changes something else on the page, so OK has an altered page to store and must still leave
  // the steps as they were.
  Labelled<QCheckBox>(dialog, "Use Richardson extrapolation")->click();
  QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  // Compared exactly, sign included: storing the shown 5 as a plain positive step would lose the
  // minus.
  EXPECT_EQ(IntegralStepSettings.FixedStep, -0.2L);
  EXPECT_EQ(IntegralStepSettings.SmallestStep, 0.1L);
  EXPECT_EQ(IntegralStepSettings.VaryCount, -1);
}

TEST(PreferencesDialogOnScreen, LoadOffersAutomaticUnitsAsTheFileChecksUnits) {
  test::EnsureQtApplication();
  test::TempFolder folder;
  const std::string file = folder.Text() + "/checking.prf";
  // The file is written with checking on while the setting in use is off, so the checked box after
  // Load can only have come from the file.
  StoredFormatInfo.AutoCheckUnits = true;
  ASSERT_TRUE(WritePreferencesFile(file));
  FormatInfo.AutoCheckUnits = false;
  PreferencesForm form(PreferencesPage::Options);
  TPreferencesDlg dialog(form);
  test::ShowAndSettle(dialog);
  QCheckBox* autoSet = Labelled<QCheckBox>(dialog, "Set units automatically when possible");
  EXPECT_FALSE(autoSet->isEnabled());
  // The answer the faked file choice will give; it has to be in place before the click on Load.
  test::FakeUI().chosenFiles = {file};
  QTest::mouseClick(dialog.LoadButton, Qt::LeftButton);
  EXPECT_TRUE(Labelled<QCheckBox>(dialog, "Check units automatically")->isChecked());
  // Setting units automatically depends on checking them, so loading the file must enable this box
  // as well as check the other.
  EXPECT_TRUE(autoSet->isEnabled());
  QTest::mouseClick(dialog.CancelBtn, Qt::LeftButton);
}

// F1 and the caption's help button open the topic of the page shown.
TEST(PreferencesDialogOnScreen, HelpOpensThePagesTopic) {
  test::EnsureQtApplication();
  PreferencesForm form(PreferencesPage::Options);
  TPreferencesDlg dialog(form);
  test::ShowAndSettle(dialog);
  dialog.Notebook->setCurrentIndex(static_cast<int>(PreferencesPage::Plots));
  QTest::keyClick(&dialog, Qt::Key_F1);
  // The topic follows the page now shown, not the Options page the dialog was opened on.
  EXPECT_EQ(LastHelpTopic, 214);
  dialog.Notebook->setCurrentIndex(static_cast<int>(PreferencesPage::Directories));
  // Qt sends this event when the caption's help button is clicked. sendEvent delivers it before
  // returning, so the topic can be read at once.
  QEvent helpButton(QEvent::EnterWhatsThisMode);
  QCoreApplication::sendEvent(&dialog, &helpButton);
  EXPECT_EQ(LastHelpTopic, 233);
  // The dialog answers the event with its own help, so Qt must not be left waiting for a click on
  // a widget.
  EXPECT_FALSE(QWhatsThis::inWhatsThisMode());
}

}  // namespace
}  // namespace zol
