// The Options menu's Unit System, Stop Criteria and Preferences as a new user
// meets them: the dialog opens on its page from the menu or the shortcut,
// and OK reaches the main window's tool bar and the Equations window's unit
// panel.
#include <QCheckBox>
#include <QMenu>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QToolBar>

#include "app/qt/speedbar.h"
#include "core/settings.h"
#include "files/preferences_file.h"
#include "core/unit_summary.h"
#include "tests/app/qt/windowed_fixture.h"
#include "windows/dialogs/preferences/qt/preferences_dialog.h"

namespace zol {
namespace {

// Only buttons of the given type are searched, and the caption must match in full. Callers use the
// result directly, so a caption changed in the dialog has to change here too.
template <class Button>
Button* Labelled(QWidget& dialog, const char* caption) {
  for (Button* button : dialog.findChildren<Button*>())
    if (button->text() == QString::fromLatin1(caption)) return button;
  return nullptr;
}

class PreferencesRoad : public test::WindowedEquations {
 protected:
  // Answers the next Preferences dialog: notes its page, runs choose on it
  // and presses OK.
  void Answer(const std::function<void(TPreferencesDlg&)>& choose, const QKeySequence& keys,
              QAction* item = nullptr) {
    // Forgets the page of an earlier call, so that it cannot pass for this one.
    page = -1;
    // Set up before the dialog opens, because the trigger or key press below returns only once the
    // modal dialog has closed. The captured references last that long.
    test::ModalAnswerer answerer([&](QWidget& modal) {
      auto* dialog = dynamic_cast<TPreferencesDlg*>(&modal);
      // A modal of another kind is closed so that it cannot block the test, and page stays -1 to
      // tell of it.
      if (dialog == nullptr) {
        modal.close();
        return;
      }
      // Read before choose runs, which is free to turn to another page.
      page = dialog->Notebook->currentIndex();
      choose(*dialog);
      QTest::mouseClick(dialog->OKBtn, Qt::LeftButton);
    });
    if (item != nullptr)
      item->trigger();
    else {
      // The shortcut reaches the main window back in front, from the editor.
      main->activateWindow();
      // Qt delivers shortcuts only in the active window.
      EXPECT_TRUE(QTest::qWaitForWindowActive(main.get(), 30000));
      equations->Editor->setFocus();
      QTest::keySequence(equations->Editor, keys);
    }
    EXPECT_EQ(answerer.shown, 1);
  }
  int page = -1;
};

TEST_F(PreferencesRoad, ToolBarAndUnitPanelFollowTheDialog) {
  QToolBar* speedbar = main->Speedbar();
  // The bar must be seen on screen first, or its being hidden later would prove nothing.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(speedbar, 30000));

  Answer(
      [](TPreferencesDlg& dialog) {
        Labelled<QCheckBox>(dialog, "Display menu speedbar")->click();
      },
      {}, main->Menu().preferences);
  EXPECT_EQ(page, static_cast<int>(PreferencesPage::Options));
  EXPECT_TRUE(FormatInfo.HideSpeedbar);
  EXPECT_FALSE(speedbar->isVisible());

  Answer(
      [](TPreferencesDlg& dialog) {
        Labelled<QRadioButton>(dialog, "English")->click();
        Labelled<QRadioButton>(dialog, "Fahrenheit")->click();
      },
      QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_U));
  EXPECT_EQ(page, static_cast<int>(PreferencesPage::UnitSystem));
  // Only English and Fahrenheit were clicked; the remaining units are ones that OK had to leave as
  // they were.
  const UnitInfoRec english{Eng, Mass, CF, kP, Degrees, kJoule};
  EXPECT_EQ(equations->StatusPanels[5]->text().toStdString(), " " + UnitSystemSummary(english));
  EXPECT_TRUE(test::SaveScreenshot(*main, "preferences-unit-system-applied"));

  // Nothing is chosen here: only the page that the shortcut opens matters.
  Answer([](TPreferencesDlg&) {}, QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S));
  EXPECT_EQ(page, static_cast<int>(PreferencesPage::StopCrit));
}

TEST_F(PreferencesRoad, OptionsPageReachesTheFileMenuAndTheAutosaveTimer) {
  RecentFiles = {root.Text() + "/program/data/HELLO.TXT"};
  main->FixFileNameList();
  const QMenu& file = *main->Menu().file;
  // The count of File menu entries apart from the recent files. A longer menu means that the list
  // is showing, and exactly this many means that it is gone.
  const int fixed = main->Menu().fixedFileItems;
  ASSERT_GT(file.actions().size(), fixed);
  // With this off the dialog greys out the box for setting units automatically, which is checked
  // below.
  FormatInfo.AutoCheckUnits = false;

  // Starts as the opposite of the expected value, so the check fails if the lambda never runs.
  // autosaveTicked further down works the same way.
  bool autoSetEnabled = true;
  Answer(
      [&](TPreferencesDlg& dialog) {
        autoSetEnabled =
            Labelled<QCheckBox>(dialog, "Set units automatically when possible")->isEnabled();
        Labelled<QCheckBox>(dialog, "Maintain list of most recent files in File menu")->click();
        Labelled<QCheckBox>(dialog, "Autosave every")->click();
        auto* minutes = dialog.findChild<QSpinBox*>(QStringLiteral("MinuteEd"));
        minutes->setFocus();
        // With the old number selected, the typed digit replaces it instead of joining it.
        minutes->selectAll();
        QTest::keyClicks(minutes, "5");
        EXPECT_TRUE(test::SaveScreenshot(dialog, "preferences-options-chosen"));
      },
      {}, main->Menu().preferences);
  EXPECT_FALSE(autoSetEnabled);
  EXPECT_EQ(FormatInfo.NFileList, 0);
  EXPECT_EQ(FormatInfo.AutoSaveMinutes, 5);
  EXPECT_EQ(file.actions().size(), fixed);
  EXPECT_TRUE(main->AutoSaveTimer().isActive());
  // The interval is in milliseconds: 5 minutes x 60 x 1000 = 300000.
  EXPECT_EQ(main->AutoSaveTimer().interval(), 300000);

  // Minutes back to 0 untick the box; the timer stops.  The recent files
  // come back.
  bool autosaveTicked = true;
  Answer(
      [&](TPreferencesDlg& dialog) {
        auto* minutes = dialog.findChild<QSpinBox*>(QStringLiteral("MinuteEd"));
        minutes->setFocus();
        minutes->selectAll();
        QTest::keyClicks(minutes, "0");
        // Read while the dialog is still open, so it is the typed 0 that clears the box and not
        // OK.
        autosaveTicked = Labelled<QCheckBox>(dialog, "Autosave every")->isChecked();
        Labelled<QCheckBox>(dialog, "Maintain list of most recent files in File menu")->click();
      },
      {}, main->Menu().preferences);
  EXPECT_FALSE(autosaveTicked);
  EXPECT_EQ(FormatInfo.AutoSaveMinutes, 0);
  EXPECT_FALSE(main->AutoSaveTimer().isActive());
  // Unticking the list set the count to 0, and ticking it again gives 8. The one path in
  // RecentFiles was kept meanwhile, so the menu grows again.
  EXPECT_EQ(FormatInfo.NFileList, 8);
  EXPECT_GT(file.actions().size(), fixed);
}

}  // namespace
}  // namespace zol
