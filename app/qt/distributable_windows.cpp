#include "app/qt/distributable_windows.h"

#include <QMenuBar>

#include "app/distributable_start.h"
#include "app/qt/main_menu.h"
#include "app/qt/main_window.h"
#include "app/qt/speedbar.h"
#include "compiler/compile_driver.h"
#include "core/error_state.h"
#include "core/folders.h"
#include "core/program_flags.h"
#include "core/model_status.h"
#include "files/distributable_model.h"
#include "platform/qt/qt_text.h"
#include "windows/dialogs/distributable/distributable_startup.h"
#include "windows/dialogs/distributable/qt/startup_picture.h"
#include "windows/equations/qt/equation_form.h"

namespace zol {

namespace {

// The running program's record, read once at its start.
DistributableRec& ProgramRecord() {
  static DistributableRec record;
  return record;
}

// The models' menu: one item a slot with a menu text, a separator for "-".
void AddModelsMenu(TZOL_D& main) {
  const DistributableRec& record = ProgramRecord();
  QMenu* models = main.menuBar()->addMenu(ToQString(record.MenuName));
  for (int slot = 0; slot < DistributableSlots; ++slot) {
    const std::string& file = record.FileNames[static_cast<std::size_t>(slot)];
    if (file == "-") {
      models->addSeparator()->setData(slot);
      continue;
    }
    const std::string& text = record.MenuTexts[static_cast<std::size_t>(slot)];
    if (text.empty()) continue;
    QAction* item = models->addAction(ToQString(text));
    item->setData(slot);
    QObject::connect(item, &QAction::triggered, &main,
                     [&main, slot] { OpenDistributableMenuModel(main, slot); });
  }
}

void CompileOpenedModel(TZOL_D& main) {
  ErrorState = 0;
  CompileOnlyMode = true;
  if (!ModelCompiled) CompileIfChanged(true);
  CompileOnlyMode = false;
  main.EquationForm()->RestartUndo();
  main.SetCaption();
}

}  // namespace

void StartDistributableWindows(TZOL_D& main, const std::vector<std::string>& args) {
  ProgramRecord() = ReadProgramRecord(RunningProgramFile()).value_or(DistributableRec());
  main.Speedbar()->hide();
  ShowDistributableStartup(ProgramRecord(), RunningProgramFile(), &main);
  main.Menu().options->setEnabled(false);
  AddModelsMenu(main);
  PrepareDistributableStart();
  if (OpenChosenDistributableModel(args)) AddDistributableHelpMenu(main);
  CompileOpenedModel(main);
}

void OpenDistributableMenuModel(TZOL_D& main, int tag) {
  if (tag < 0 || tag >= ProgramRecord().FileSlots) return;
  DistributableFileIndex = static_cast<std::int16_t>(tag + 1);
  if (OpenDistributableModel(DistributableFileIndex)) AddDistributableHelpMenu(main);
  CompileOpenedModel(main);
}

void AddDistributableHelpMenu(TZOL_D& main) {
  QMenu* help = main.Menu().help;
  const QList<QAction*> items = help->actions();
  for (qsizetype n = items.size() - 1; n >= main.Menu().helpItems; --n) {
    help->removeAction(items[n]);
    items[n]->deleteLater();
  }
  for (const HelpMenuItem& item : DistributableHelpItems(ProgramRecord(), DistributableFileIndex)) {
    QAction* action = help->addAction(ToQString(item.caption));
    if (item.kind == DistributableHelpItem::ModelHelp)
      QObject::connect(action, &QAction::triggered, &main,
                       [] { ShowDistributableHelp(ProgramRecord(), DistributableFileIndex); });
    else
      QObject::connect(action, &QAction::triggered, &main, [&main] {
        ShowDistributableStartup(ProgramRecord(), RunningProgramFile(), &main);
      });
  }
}

}  // namespace zol
