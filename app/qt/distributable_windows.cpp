/*
 * Fits the main window to a distributable program and keeps its menus in step with the open model.
 * StartDistributableWindows runs the start in a fixed order: layout, greeting, menus, then the
 * model itself. The other functions read the running program's record together with
 * DistributableFileIndex. That index counts from 1, while the slots of the record's arrays and of
 * the models' menu count from 0.
 */
#include "app/qt/distributable_windows.h"

#include <QLayout>
#include <QMenuBar>
#include <algorithm>

#include "app/command_line_switches.h"
#include "app/distributable_models.h"
#include "app/distributable_start.h"
#include "app/file_commands.h"
#include "app/qt/main_menu.h"
#include "app/qt/main_window.h"
#include "app/qt/speedbar.h"
#include "core/distributable_switches.h"
#include "core/folders.h"
#include "core/program_flags.h"
#include "files/distributable_model.h"
#include "platform/qt/qt_text.h"
#include "windows/dialogs/distributable/distributable_startup.h"
#include "windows/dialogs/distributable/qt/help_dist_dialog.h"
#include "windows/dialogs/distributable/qt/startup_picture.h"

namespace zol {

namespace {

// The models' menu in the book menu's place, only for a program of more
// than one model: one item a slot with a file, a separator for "-".
void AddModelsMenu(TZOL_D& main) {
  const DistributableRec& record = RunningProgramRecord();
  // The record's own count is capped, so a larger one cannot lead past the slots there are.
  const int slotCount = std::min<int>(record.FileSlots, DistributableSlots);
  int files = 0;
  for (int slot = 0; slot < slotCount; ++slot)
    if (!record.FileNames[static_cast<std::size_t>(slot)].empty()) ++files;
  if (files < 2) return;
  QMenu* models = main.menuBar()->addMenu(
      ToQString(record.MenuName.empty() ? DefaultDistributableMenuName : record.MenuName));
  for (int slot = 0; slot < slotCount; ++slot) {
    const std::string& file = record.FileNames[static_cast<std::size_t>(slot)];
    if (file.empty()) continue;
    if (file == "-") {
      // Separators and items both carry their slot, as a position in the menu does not give it:
      // with slot 1 empty, the file of slot 2 is the second entry.
      models->addSeparator()->setData(slot);
      continue;
    }
    const std::string& text = record.MenuTexts[static_cast<std::size_t>(slot)];
    // A slot without a menu text shows its file name.
    QAction* item = models->addAction(ToQString(text.empty() ? file : text));
    item->setData(slot);
    // The slot is captured by value, since the loop variable is gone by the time of a click. The
    // caption is set after the opening so that it can follow the new model.
    QObject::connect(item, &QAction::triggered, &main, [&main, slot] {
      OpenFileItem(slot);
      main.SetCaption();
    });
  }
}

}  // namespace

void StartDistributableWindows(TZOL_D& main, const std::vector<std::string>& args) {
  main.Speedbar()->hide();
  // The client area takes the tool bar's place at once: the model's windows
  // are placed, maximised and fitted to it before the event loop would lay
  // the main window out again.
  main.layout()->activate();
  ShowDistributableStartup(RunningProgramRecord(), RunningProgramFile(), &main);
  main.Menu().options->setEnabled(false);
  AddModelsMenu(main);
  PrepareDistributableStart();
  OpenProgramModel(GetDistributableFileIndex(args), true);
  main.SetCaption();
}

void FollowModelSwitches(TZOL_D& main) {
  const MainMenu& menu = main.Menu();
  menu.calculate->setEnabled(DistributableSwitch(SwitchRow::CalculateMenu));
  menu.tables->setEnabled(DistributableSwitch(SwitchRow::TablesMenu));
  menu.plots->setEnabled(DistributableSwitch(SwitchRow::PlotsMenu));
  // Called directly, so the Windows items change now and not at the menu's next opening.
  main.Window1Click();
}

void AddDistributableHelpMenu(TZOL_D& main) {
  QMenu* help = main.Menu().help;
  const QList<QAction*> items = help->actions();
  // The list is a copy, so its indexes stay valid while the menu shrinks. With helpItems at 5 and
  // 8 entries, 7, 6 and 5 go and the menu's own five stay.
  for (qsizetype n = items.size() - 1; n >= main.Menu().helpItems; --n) {
    help->removeAction(items[n]);
    items[n]->deleteLater();
  }
  for (const HelpMenuItem& item :
       DistributableHelpItems(RunningProgramRecord(), DistributableFileIndex)) {
    QAction* action = help->addAction(ToQString(item.caption));
    if (item.kind == DistributableHelpItem::ModelHelp)
      QObject::connect(action, &QAction::triggered, &main, [] {
        // The index is read at the click, not when the item is made.
        ShowDistributableHelp(RunningProgramRecord(), DistributableFileIndex);
      });
    else
      QObject::connect(action, &QAction::triggered, &main, [&main] {
        // Each kind other than ModelHelp brings up the greeting of the start again.
        ShowDistributableStartup(RunningProgramRecord(), RunningProgramFile(), &main);
      });
  }
}

void DistributableHelpIndex(TZOL_D& main) {
  const DistributableRec& record = RunningProgramRecord();
  // Index 1 is slot 0. An index of 0 gives -1, fails the range test and leads to the general
  // dialog.
  const int slot = DistributableFileIndex - 1;
  if (slot >= 0 && slot < DistributableSlots &&
      !record.HelpFiles[static_cast<std::size_t>(slot)].empty()) {
    ShowDistributableHelp(record, DistributableFileIndex);
    return;
  }
  THelpDistDlg dialog(&main);
  dialog.exec();
}

}  // namespace zol
