/*
 * Reads a preferences file and only then records its name, rebuilds the equation fonts and passes
 * the new settings to the windows.
 */
#include "app/preferences_include.h"

#include "core/equation_fonts.h"
#include "core/folders.h"
#include "core/windows/equations_window.h"
#include "files/preferences_file.h"
#include "tables/table_windows.h"

namespace zol {

bool UsePreferencesFile(const std::string& name) {
  if (!ReadPreferencesFile(name)) return false;
  PreferencesFileName = name;
  CreateEquationFonts();
  WindowOf<EquationsWindow>().ApplyFontSettings();
  TableFontsChanged();
  return true;
}

}  // namespace zol
