/*
 * Connects the Help menu once; after that, each opening brings its items up to date and each click
 * runs a command. The library sub-menu is filled anew from LibraryHelpFiles at an opening, so the
 * indexes its items carry match the list of that moment.
 */
#include "app/qt/help_menu.h"

#include <QMenu>

#include "app/help_commands.h"
#include "app/qt/about_command.h"
#include "app/qt/distributable_windows.h"
#include "app/qt/main_window.h"
#include "app/user_libraries.h"
#include "core/program_flags.h"
#include "platform/qt/qt_text.h"

namespace zol {

namespace {

// One item a help file of the libraries; each item's data is its index in
// LibraryHelpFiles.
void FillLibraryHelp(QMenu& menu) {
  // Also deletes the old items, and their connections with them.
  menu.clear();
  for (size_t i = 0; i < LibraryHelpFiles.size(); ++i) {
    QAction* item = menu.addAction(ToQString(LibraryHelpCaption(LibraryHelpFiles[i])));
    item->setData(static_cast<int>(i));
    QObject::connect(item, &QAction::triggered, &menu,
                     [index = static_cast<int>(i)] { LibraryHelpClick(index); });
  }
}

}  // namespace

void ConnectHelpMenu(TZOL_D& main, const MainMenu& menu) {
  // The struct is captured by value, so the handler does not depend on the caller's reference.
  QObject::connect(menu.help, &QMenu::aboutToShow, &main, [menu] {
    HelpMenuState state;
    // On false, the items keep the states they had.
    if (!OpenHelpMenu(state)) return;
    SetItemEnabled(menu.newFeatures, state.newFeatures);
    SetItemEnabled(menu.libraryHelp->menuAction(), state.libraryHelp);
    if (state.libraryHelp) FillLibraryHelp(*menu.libraryHelp);
    SetItemEnabled(menu.manual, state.manual);
    SetItemEnabled(menu.versionInformation, state.versionInformation);
  });
  QObject::connect(menu.helpIndex, &QAction::triggered, &main, [&main] {
    // The mode is tested at each click, not when connecting.
    if (DistributableMode)
      DistributableHelpIndex(main);
    else
      HelpIndexClick();
  });
  QObject::connect(menu.manual, &QAction::triggered, &main, [menu] {
    ManualClick();
    // A failed attempt greys the item at once, without waiting for the menu's next opening.
    if (ManualFailed) SetItemEnabled(menu.manual, false);
  });
  QObject::connect(menu.newFeatures, &QAction::triggered, &main, [] { NewFeaturesClick(); });
  QObject::connect(menu.about, &QAction::triggered, &main, [&main] { AboutZOL1Click(main); });
  QObject::connect(menu.versionInformation, &QAction::triggered, &main,
                   [] { VersionInformationClick(); });
}

}  // namespace zol
