// The Tables, Plots and Windows menus and the tool bar of the windowed
// program, driven as a user drives them.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QTest>
#include <QToolBar>
#include <filesystem>

#include "app/lookup_open.h"
#include "app/qt/highlight_button.h"
#include "app/qt/speedbar.h"
#include "compiler/compile_state.h"
#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/model_status.h"
#include "core/program_flags.h"
#include "core/settings.h"
#include "tables/table_form.h"
#include "tables/table_store.h"
#include "tests/app/menu_fake_windows.h"
#include "tests/app/qt/windowed_fixture.h"
#include "tests/support/fixture.h"
#include "tests/support/qt_application.h"
#include "tests/support/recorded_macro_lines.h"
#include "tests/support/temp_folder.h"
#include "tests/windows/tables/qt/table_window_fixture.h"
#include "windows/tables/qt/delete_tables_dialog.h"
#include "windows/tables/qt/new_table_dialog.h"
#include "windows/tables/qt/solve_table_dialog.h"

namespace zol {
namespace {

using Lines = std::vector<std::string>;

// The main window with its open menus drawn over it, each where it shows.
QImage WithOpenMenus(QMainWindow& window, std::initializer_list<QMenu*> menus) {
  // Open menus are windows of their own and are missing from the main window's grab, so each is
  // grabbed and painted at its place. Later ones cover earlier ones: list a sub-menu after its
  // parent.
  QImage picture = window.grab().toImage();
  QPainter painter(&picture);
  for (QMenu* menu : menus)
    painter.drawImage(window.mapFromGlobal(menu->pos()), menu->grab().toImage());
  return picture;
}

// Opens a menu of the menu bar below its title.
void OpenMenu(QMainWindow& window, QMenu& menu) {
  // actionGeometry is in the menu bar's coordinates while popup wants screen coordinates, hence
  // the mapping. popup returns at once, so the test can go on with the menu open.
  const QPoint below = window.menuBar()->actionGeometry(menu.menuAction()).bottomLeft();
  menu.popup(window.menuBar()->mapToGlobal(below));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu, 30000));
}

// Opens an item's sub-menu beside it.
void OpenSubMenu(QMenu& menu, QAction* item) {
  menu.setActiveAction(item);
  QMenu* sub = item->menu();
  ASSERT_NE(sub, nullptr);
  // Opened directly beside the item instead of waiting for the mouse to rest on it. The parent
  // menu must be open already, since its position on the screen is used.
  sub->popup(menu.mapToGlobal(menu.actionGeometry(item).topRight()));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(sub, 30000));
}

// Reads rows 1 to 3 of one column of the parametric table. The table must exist, as its pointer is
// used unchecked, and the flag that ReadCell sets is dropped.
std::vector<Extended> Column(std::int32_t col) {
  TableForm& table = *TableWindows[ParametricKind];
  std::vector<Extended> values;
  for (std::int32_t row = 1; row <= 3; ++row) {
    bool entered = false;
    values.push_back(table.ReadCell(0, row, 0, entered, col));
  }
  return values;
}

class MenusRoad : public test::TableWindowFixture {
 protected:
  QAction* Button(ToolButton button) { return main->Speedbar()->Button(button); }
};

// Compares the buttons' hints in order, then checks how the buttons act on a selection, during a
// calculation and when the tool bar is hidden.
TEST_F(MenusRoad, TheToolBarHoldsItsButtonsInGroups) {
  QToolBar& bar = *main->Speedbar();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar, 30000));
  Lines hints;
  int separators = 0;
  for (QAction* action : bar.actions()) {
    if (action->isSeparator()) {
      ++separators;
      continue;
    }
    const QWidget* widget = bar.widgetForAction(action);
    // A button's widget may carry a hint of its own, which wins over the action's; the action's
    // serves when there is no widget or its hint is empty.
    hints.push_back((widget && !widget->toolTip().isEmpty() ? widget->toolTip() : action->toolTip())
                        .toStdString());
  }
  const Lines expected = {"Open",
                          "Save file",
                          "Print",
                          "Cut",
                          "Copy",
                          "Paste",
                          "Hilite text",
                          "Variable Info",
                          "Function Info",
                          "Unit System",
                          "Check Equations",
                          "Solve",
                          "Solve Table",
                          "Min/Max",
                          "Update Guesses",
                          "New Parametric Table",
                          "New Plot Window",
                          "Overlay Plot",
                          "Show/Hide Tool Bar",
                          "Property Plot",
                          "Equations Window",
                          "Formatted Equations",
                          "Solution Window",
                          "Residuals Window",
                          "Arrays Table",
                          "Parametric Table",
                          "Integral Table",
                          "Plot Window",
                          "Lookup Table",
                          "Diagram Window",
                          "Report Window",
                          "Macro Window",
                          "Help Index",
                          "Calculator",
                          "Play Macro"};
  EXPECT_EQ(hints, expected);
  // Separators are left out of the list above, so their number is checked here but not their
  // places.
  EXPECT_EQ(separators, 6);

  // Cut, Copy and Paste follow the Edit items.
  SetText("x = 1");
  equations->ShowInFront();
  equations->Editor->selectAll();
  main->Idle();
  EXPECT_TRUE(Button(ToolButton::Copy)->isEnabled());
  // Compared with the menu items and not with a fixed value: what matters is that button and item
  // agree.
  EXPECT_EQ(Button(ToolButton::Cut)->isEnabled(), main->Menu().cut->isEnabled());
  EXPECT_EQ(Button(ToolButton::Paste)->isEnabled(), main->Menu().paste->isEnabled());
  // Wide enough for all its buttons.
  const QRect frame = main->geometry();
  main->setWindowState(Qt::WindowNoState);
  main->resize(1400, frame.height());
  QApplication::processEvents();
  EXPECT_TRUE(test::SaveScreenshot(*main, "tool-bar"));
  main->setGeometry(frame);

  // During a calculation a guarded button only asks it to stop; a window
  // button still works.
  equations->Hide();
  // No calculation runs; the flag alone makes the program behave as if one did. ErrorState starts
  // at 0 so that the cancel code found afterwards must come from the button.
  CalcInProgress = true;
  ErrorState = 0;
  Button(ToolButton::Solve)->trigger();
  EXPECT_EQ(ErrorState, ErrUserCancelled);
  EXPECT_FALSE(SolveSucceeded);
  Button(ToolButton::EquationsWindow)->trigger();
  EXPECT_TRUE(equations->IsVisible);
  // Both are program-wide: left set, they would make the commands that follow act as if a
  // calculation were still running.
  CalcInProgress = false;
  ErrorState = 0;

  FormatInfo.HideSpeedbar = true;
  // Changing FormatInfo alone doesn't touch the tool bar; TakePreferences applies it.
  main->TakePreferences();
  EXPECT_FALSE(bar.isVisible());
  FormatInfo.HideSpeedbar = false;
  main->TakePreferences();
  EXPECT_TRUE(bar.isVisible());
}

// The tool bar's picture of a button as it shows now.
QImage ButtonPicture(QAction& button) { return button.icon().pixmap(20, 20).toImage(); }

// Each step changes a piece of the program's state and then calls Idle itself, since the buttons
// are brought up to date there and not at the change.
TEST_F(MenusRoad, TheIdlePassKeepsTheButtonsInStepWithTheProgram) {
  SetText("x = 1");
  equations->ShowInFront();
  main->Idle();
  ASSERT_NE(FrontWindow, nullptr);
  EXPECT_FALSE(Button(ToolButton::SolveTable)->isEnabled());
  EXPECT_FALSE(Button(ToolButton::NewPlot)->isEnabled());
  EXPECT_FALSE(Button(ToolButton::PlotWindow)->isEnabled());
  EXPECT_TRUE(Button(ToolButton::LookupTable)->isEnabled());
  EXPECT_TRUE(Button(ToolButton::VariableInfo)->isEnabled());        // its dialog is built
  EXPECT_TRUE(Button(ToolButton::FormattedEquations)->isEnabled());  // its window is built
  // Unlike the others, this button is hidden, not just disabled, while it has nothing to do.
  EXPECT_FALSE(Button(ToolButton::PlayMacro)->isVisible());
  // The highlight button colours a selection.
  EXPECT_FALSE(main->HiliteButton->isEnabled());
  equations->Editor->selectAll();
  main->Idle();
  EXPECT_TRUE(main->HiliteButton->isEnabled());
  DocumentSaved = false;
  main->Idle();
  EXPECT_TRUE(Button(ToolButton::Save)->isEnabled());

  // A table: Solve Table and New Plot can act.
  main->ReadaFile(ZOL_SOURCE_DIR "/tests/models/param.zol");
  main->Idle();
  EXPECT_TRUE(Button(ToolButton::SolveTable)->isEnabled());
  EXPECT_TRUE(Button(ToolButton::NewPlot)->isEnabled());
  EXPECT_FALSE(Button(ToolButton::OverlayPlot)->isEnabled());

  // The Unit System picture follows the unit system.
  const QImage si = ButtonPicture(*Button(ToolButton::UnitSystem));
  // Going to Eng and back tests both directions: the picture must differ from the first one, then
  // equal it again, so a picture that merely changed at each pass would fail.
  UnitSettings.Units = Eng;
  main->Idle();
  EXPECT_NE(ButtonPicture(*Button(ToolButton::UnitSystem)), si);
  UnitSettings.Units = SI;
  main->Idle();
  EXPECT_EQ(ButtonPicture(*Button(ToolButton::UnitSystem)), si);

  // Variable Info, Formatted Equations and Constants reach their openers.
  test::RecordingOpeners openers(
      {PendingDialog::VariableInfo, PendingDialog::FormattedEquations, PendingDialog::Constants});
  main->Idle();
  ASSERT_TRUE(Button(ToolButton::VariableInfo)->isEnabled());
  Button(ToolButton::VariableInfo)->trigger();
  Button(ToolButton::FormattedEquations)->trigger();
  main->Options1Click();
  main->Menu().variableInfo->trigger();  // F9
  // One request from each of the two buttons and one from the menu's Variable Info. Constants is
  // never triggered; the checks below look at whether its item is enabled.
  EXPECT_EQ(openers.requests.size(), 3U);
  EXPECT_TRUE(main->Menu().constants->isEnabled());
  FormatInfo.doComplex = true;
  // Complex mode disables Constants, even with its opener in place.
  main->Idle();
  EXPECT_FALSE(main->Menu().constants->isEnabled());
  FormatInfo.doComplex = false;
  // During a calculation the guarded Variable Info button only asks it to
  // stop.
  CalcInProgress = true;
  ErrorState = 0;
  Button(ToolButton::VariableInfo)->trigger();
  EXPECT_EQ(ErrorState, ErrUserCancelled);
  // Still three: the button set the cancel code without passing a request to the opener.
  EXPECT_EQ(openers.requests.size(), 3U);
  CalcInProgress = false;
  ErrorState = 0;
}

// Follows one table through its whole life: made, filled, solved, stored, deleted and retrieved.
// Each step needs the result of the one before.
TEST_F(MenusRoad, ANewUserMakesSolvesStoresAndRetrievesATable) {
  SetText("Y = 2*X");
  {
    // The answerer acts while trigger() below is still running the dialog. Its block ends before
    // the next dialog, so each dialog gets its own answerer and count.
    test::ModalAnswerer answer([](QWidget& modal) {
      auto* dialog = dynamic_cast<TNewTableDlg*>(&modal);
      if (!dialog) {
        // An unexpected dialog is closed so that the test can't hang on it; the checks after the
        // block then fail.
        modal.close();
        return;
      }
      // Items are clicked through the viewport because visualItemRect is in its coordinates. The
      // variables must be picked before Include is clicked, which takes over the picked ones.
      for (int i = 0; i < dialog->VarList->count(); ++i)
        QTest::mouseClick(dialog->VarList->viewport(), Qt::LeftButton, {},
                          dialog->VarList->visualItemRect(dialog->VarList->item(i)).center());
      QTest::mouseClick(dialog->IncludeBtn, Qt::LeftButton);
      dialog->SpinRuns->setValue(3);
      QTest::mouseClick(dialog->OKBtn, Qt::LeftButton);
    });
    main->Menu().newParametricTable->trigger();
    EXPECT_EQ(answer.shown, 1);
  }
  TTableForm* form = FormOf(ParametricKind);
  ASSERT_NE(form, nullptr);
  ShowAndSettle(*form);
  TypeRunNumbers(*form, 3);
  // Lets the Solve Table button notice the new table; it is triggered below.
  main->Idle();
  {
    test::ModalAnswerer answer([](QWidget& modal) {
      if (auto* dialog = dynamic_cast<TSolveTableDlg*>(&modal))
        QTest::mouseClick(dialog->OKBtn, Qt::LeftButton);
      else
        modal.close();
    });
    Button(ToolButton::SolveTable)->trigger();
    EXPECT_EQ(answer.shown, 1);
  }
  // Column 1 holds X as typed, 1, 2, 3, so Y = 2*X gives 2, 4, 6 in column 2.
  EXPECT_EQ(Column(2), (std::vector<Extended>{2, 4, 6}));

  OpenMenu(*main, *main->Menu().tables);
  EXPECT_TRUE(main->Menu().storeTable->isEnabled());
  EXPECT_TRUE(test::SaveScreenshot(WithOpenMenus(*main, {main->Menu().tables}), "tables-menu"));
  main->Menu().tables->close();

  test::TempFolder folder;
  const std::string file = folder.Text() + "/t.par";
  // Supplies the file name that the user would pick in a file dialog. It is set again before
  // Retrieve.
  test::FakeUI().chosenFiles = {file};
  main->Menu().storeTable->trigger();
  ASSERT_TRUE(std::filesystem::exists(file));
  {
    test::ModalAnswerer answer([](QWidget& modal) {
      auto* dialog = dynamic_cast<TDeleteTableDlg*>(&modal);
      if (!dialog) {
        modal.close();
        return;
      }
      // Makes the row both the current one and a selected one, which are separate states in a Qt
      // list.
      dialog->TableListBox->setCurrentRow(0);
      dialog->TableListBox->item(0)->setSelected(true);
      QTest::mouseClick(dialog->Delete, Qt::LeftButton);
    });
    main->Menu().deleteParametricTable->trigger();
  }
  // Deleting the sole table must empty the entry; otherwise the checks after Retrieve could pass
  // on the old table.
  ASSERT_EQ(TableWindows[ParametricKind], nullptr);
  test::FakeUI().chosenFiles = {file};
  main->Menu().retrieveTable->trigger();
  ASSERT_NE(TableWindows[ParametricKind], nullptr);
  EXPECT_EQ(Column(1), (std::vector<Extended>{1, 2, 3}));
  EXPECT_EQ(Column(2), (std::vector<Extended>{2, 4, 6}));
  // The retrieved table is named after its file: t.par gives "t".
  EXPECT_EQ(TableWindows[ParametricKind]->TableName, "t");

  // Windows > Parametric Tables brings the window back.
  form = FormOf(ParametricKind);
  // The form was looked up again above because the earlier pointer belonged to the deleted table's
  // window. Hiding it leaves the menu command to bring it back.
  form->Hide();
  // Brings the Windows menu's items up to date, as opening the menu would.
  main->Window1Click();
  main->Menu().parametricTables->trigger();
  EXPECT_TRUE(form->IsVisible);

  // Two tables: the item becomes a sub-menu of both.
  ParametricColumnVars = {1, 2};
  // The columns of a new table are passed in these two variables, so both are set before the call,
  // and the count must match the list.
  ParametricColumnCount = 2;
  CreateParametricTable(3, "Table 2");
  // The window shows the new table's tab, as New Parametric Table leaves it.
  TableWindows[ParametricKind]->Screen->Repaint();
  OpenMenu(*main, *main->Menu().windows);
  QAction* item = main->Menu().parametricTables;
  OpenSubMenu(*main->Menu().windows, item);
  ASSERT_EQ(item->menu()->actions().size(), 2);
  EXPECT_EQ(item->menu()->actions()[1]->text(), "Table 2");
  // With several tables the shortcuts sit on the sub-menu's entries, Ctrl+2 for the second. With a
  // single table the item itself has Ctrl+1.
  EXPECT_EQ(item->menu()->actions()[1]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_2));
  EXPECT_TRUE(test::SaveScreenshot(WithOpenMenus(*main, {main->Menu().windows, item->menu()}),
                                   "windows-menu"));
  item->menu()->close();
  main->Menu().windows->close();
}

TEST_F(MenusRoad, TableCommandsOfTheMenusOpenTheirDialogs) {
  // N is to come from the table: the compile for the dialog passes over it.
  SetText("y = N + 1\ns = sum(k, k=1, N)");
  // Two saved states give the undo history something to go back to, so that CanUndo() being false
  // after the command shows the history was cleared.
  equations->Ring.Save(*equations->Editor);
  equations->Ring.Save(*equations->Editor);
  {
    test::ModalAnswerer answer([](QWidget& modal) {
      auto* dialog = dynamic_cast<TNewTableDlg*>(&modal);
      if (!dialog) {
        modal.close();
        return;
      }
      EXPECT_EQ(dialog->windowTitle(), "New Parametric Table");
      for (int i = 0; i < dialog->VarList->count(); ++i)
        QTest::mouseClick(dialog->VarList->viewport(), Qt::LeftButton, {},
                          dialog->VarList->visualItemRect(dialog->VarList->item(i)).center());
      QTest::mouseClick(dialog->IncludeBtn, Qt::LeftButton);
      QTest::mouseClick(dialog->OKBtn, Qt::LeftButton);
    });
    main->Menu().newParametricTable->trigger();
    EXPECT_EQ(answer.shown, 1);
  }
  // The lenient compile is for the dialog alone: left on, it would let later compiles pass over a
  // missing value such as N.
  EXPECT_FALSE(LenientCompile);
  EXPECT_FALSE(equations->Ring.CanUndo());
  ASSERT_NE(TableWindows[ParametricKind], nullptr);

  // Insert/Delete Vars from the menu lets the table be chosen (there are
  // two to choose from).
  SetText("y = N + 1\ns = 2*y");
  // Adds a second table beside the one just made, so that the dialog has a choice to offer.
  ParametricColumnVars = {1, 2};
  ParametricColumnCount = 2;
  CreateParametricTable(3, "Table 2");
  {
    test::ModalAnswerer answer([](QWidget& modal) {
      if (auto* dialog = dynamic_cast<TNewTableDlg*>(&modal)) {
        EXPECT_TRUE(dialog->TableIDBox->isEnabled());
      }
      // Closed without OK: the test is about how the dialog opens, and the tables stay as they
      // are.
      modal.close();
    });
    main->Tables1Click();
    main->Menu().insertDeleteVars->trigger();
    EXPECT_EQ(answer.shown, 1);
  }

  // During a calculation the items only ask it to stop.
  test::ModalAnswerer none([](QWidget& modal) { modal.close(); });
  CalcInProgress = true;
  for (QAction* item :
       {main->Menu().newParametricTable, main->Menu().insertDeleteVars, main->Menu().alterValues,
        main->Menu().storeTable, main->Menu().openLookupTable, main->Menu().saveTable}) {
    // Reset for each item, or the code left by the first would make the check pass for the rest.
    ErrorState = 0;
    item->trigger();
    EXPECT_EQ(ErrorState, ErrUserCancelled) << item->text().toStdString();
  }
  // Checked once after the loop: the one answerer counts dialogs for the whole list of items.
  EXPECT_EQ(none.shown, 0);
  CalcInProgress = false;
  ErrorState = 0;
}

// Uses Idle alone and never opens the Windows menu or calls its click handler, so the item's state
// and shortcut must come from the idle pass.
TEST_F(MenusRoad, WindowsShortcutsWorkBeforeTheMenuFirstOpens) {
  EXPECT_FALSE(main->Menu().parametricTables->isEnabled());
  main->ReadaFile(ZOL_SOURCE_DIR "/tests/models/param.zol");
  TTableForm* form = FormOf(ParametricKind);
  ASSERT_NE(form, nullptr);
  form->Hide();
  main->Idle();
  QAction* item = main->Menu().parametricTables;
  EXPECT_TRUE(item->isEnabled());
  EXPECT_EQ(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_1));
  item->trigger();
  EXPECT_TRUE(form->IsVisible);
}

TEST_F(MenusRoad, UnitConversionInfoDuringACalculationOnlyAsksItToStop) {
  test::ModalAnswerer answer([](QWidget& modal) { modal.close(); });
  CalcInProgress = true;
  ErrorState = 0;
  // Enabled by hand so that the trigger reaches the command: what is tested is the command's own
  // guard, not the item's disabled state.
  main->Menu().unitConversionInfo->setEnabled(true);
  main->Menu().unitConversionInfo->trigger();
  EXPECT_EQ(ErrorState, ErrUserCancelled);
  EXPECT_EQ(answer.shown, 0);
  CalcInProgress = false;
  ErrorState = 0;
}

TEST_F(MenusRoad, CommandsReachTheDialogsStillToComeThroughTheirOpeners) {
  test::FakePlotWindow plot;
  plot.plots = {"Plot 1"};
  plot.first = FirstCurveKind::Plot3D;
  plot.points3D = true;
  // The fake lives on this test's stack, so the slot's real entry is kept and put back at the end;
  // otherwise the table would point to a destroyed object.
  WindowModel* kept = WindowTable[PlotWindowSlot];
  SetWindow<PlotWindow>(&plot);
  main->Plot1Click();
  // Enabled although no opener is registered yet. The block below registers one and shows that the
  // command then goes to it.
  EXPECT_TRUE(main->Menu().modifyPlot->isEnabled()) << "the window opens Modify Plot itself";
  {
    test::RecordingOpeners openers({PendingDialog::ModifyPlot, PendingDialog::DiagramText});
    main->Plot1Click();
    main->Menu().modifyPlot->trigger();
    ASSERT_EQ(openers.requests.size(), 1U);
    // The request takes its kind from the plot's first curve, set to Plot3D above.
    EXPECT_TRUE(openers.requests[0].is3D);
    EXPECT_EQ(plot.current, 1);

    // The diagram text item: the undo history goes, the solution stays.
    SetText("x = 1");
    // Set by hand after the text, without solving, so that the last check can show the command
    // leaves it alone.
    SolveSucceeded = true;
    equations->Ring.Save(*equations->Editor);
    equations->Ring.Save(*equations->Editor);
    main->AddDiagramText1Click();
    // The second request; the first was Modify Plot's, recorded by the same openers.
    EXPECT_EQ(openers.requests.size(), 2U);
    EXPECT_FALSE(equations->Ring.CanUndo());
    EXPECT_TRUE(SolveSucceeded);
  }
  WindowTable[PlotWindowSlot] = kept;
}

TEST_F(MenusRoad, TheOverlayItemOfAContourPlotIsASubMenu) {
  test::FakePlotWindow plot;
  plot.plots = {"Plot 1"};
  plot.first = FirstCurveKind::Contour;
  WindowModel* kept = WindowTable[PlotWindowSlot];
  SetWindow<PlotWindow>(&plot);
  OpenMenu(*main, *main->Menu().plots);
  QAction* overlay = main->Menu().overlayPlot;
  // The sub-menu is attached when the Plots menu opens over a contour plot, so it is looked for
  // after OpenMenu and not before.
  ASSERT_NE(overlay->menu(), nullptr);
  OpenSubMenu(*main->Menu().plots, overlay);
  EXPECT_EQ(overlay->menu()->actions()[0]->text(), "Overlay X-Y plot");
  EXPECT_EQ(overlay->menu()->actions()[1]->text(), "Overlay contour");
  EXPECT_TRUE(test::SaveScreenshot(WithOpenMenus(*main, {main->Menu().plots, overlay->menu()}),
                                   "plots-menu"));
  overlay->menu()->close();
  main->Menu().plots->close();
  // "Overlay contour" adds to the plot in the X-Y-Z set-up.
  {
    test::RecordingOpeners xyz({PendingDialog::XYZPlot});
    // Run again now that the opener is registered, so that the items' enabled state takes it into
    // account.
    main->Plot1Click();
    QAction* contour = main->Menu().overlayContour;
    ASSERT_TRUE(contour->isEnabled());
    contour->trigger();
    ASSERT_EQ(xyz.requests.size(), 1U);
    // The same set-up dialog serves several commands; these two flags tell it to add a contour,
    // not to change an existing one.
    EXPECT_TRUE(xyz.requests[0].isOverlay);
    EXPECT_FALSE(xyz.requests[0].isUpdate);
  }
  plot.first = FirstCurveKind::Plain;
  main->Plot1Click();
  // With a plain first curve the item must lose its sub-menu and become a simple command again.
  EXPECT_EQ(overlay->menu(), nullptr);
  WindowTable[PlotWindowSlot] = kept;
}

// The Open Lookup Table dialog as the program shows it.
using LookupDialogRoad = test::WindowedQtUI<>;

TEST_F(LookupDialogRoad, OffersReadingWithAFormatFile) {
  test::TempFolder folder;
  const std::string file = folder.Write("data.txt", "2 2\n1 2\n3 4\n");
  // A failed ASSERT inside the callback leaves just the callback, so this flag tells the test
  // itself whether the dialog was found with its box.
  bool shown = false;
  test::ModalAnswerer answer([&](QWidget& modal) {
    auto* dialog = qobject_cast<QFileDialog*>(&modal);
    if (!dialog) {
      modal.close();
      return;
    }
    QCheckBox* box = nullptr;
    // The box is found by its text, as the dialog may hold other check boxes.
    for (QCheckBox* candidate : dialog->findChildren<QCheckBox*>())
      if (candidate->text() == ReadWithFormatText) box = candidate;
    ASSERT_NE(box, nullptr);
    shown = true;
    // Two clicks switch the box over and back, so its handler runs both ways and the dialog ends
    // as it began.
    box->click();
    box->click();
    dialog->setDirectory(QString::fromStdString(folder.Text()));
    dialog->selectFile(QStringLiteral("data.txt"));
    EXPECT_TRUE(test::SaveScreenshot(*dialog, "open-lookup-dialog"));
    static_cast<QDialog*>(dialog)->accept();
  });
  main->Menu().openLookupTable->trigger();
  EXPECT_TRUE(shown);
  // The box went back before OK: no format file was asked for.
  EXPECT_EQ(answer.shown, 1);
  ASSERT_NE(TableWindows[LookupKind], nullptr);
  // The tab is named after the file without its extension: data.txt gives "data".
  EXPECT_EQ(TableWindows[LookupKind]->Tabs, (Lines{"data"}));
}

// Opens the dialog twice: the first time it picks the CSV filter and cancels, the second time it
// reads which filter the dialog starts on.
TEST_F(LookupDialogRoad, StartsOnTheFilterItWasCancelledOn) {
  const QString csv = QStringLiteral("CSV data files (*.CSV)");
  {
    test::ModalAnswerer cancel([&](QWidget& modal) {
      // The filter is selected before the close and no file is accepted, so what carries over can
      // only come from a cancelled dialog.
      if (auto* dialog = qobject_cast<QFileDialog*>(&modal)) dialog->selectNameFilter(csv);
      modal.close();
    });
    main->Menu().openLookupTable->trigger();
    EXPECT_EQ(cancel.shown, 1);
  }
  QString startFilter;
  {
    test::ModalAnswerer look([&](QWidget& modal) {
      if (auto* dialog = qobject_cast<QFileDialog*>(&modal))
        startFilter = dialog->selectedNameFilter();
      modal.close();
    });
    main->Menu().openLookupTable->trigger();
  }
  EXPECT_EQ(startFilter, csv);
  // Neither dialog was accepted, so no lookup table may have been made.
  EXPECT_EQ(TableWindows[LookupKind], nullptr);
  // The remembered filter is program-wide and outlives the test; putting it back to 1 keeps the
  // CSV choice from reaching later tests.
  LookupOpenFilterIndex = 1;
}

}  // namespace
}  // namespace zol
