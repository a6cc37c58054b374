// Writes a preferences file with the factory settings and the given folder
// list, for scripts that start the program with folders of their own.
// Usage: write_preferences FILE [FOLDER...]
#include <cstdio>
#include <string>

#include "files/preferences_file.h"
#include "core/folders.h"
#include "core/global_reset.h"
#include "core/settings.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: write_preferences FILE [FOLDER...]\n");
    return 2;
  }
  zol::ResetAllGlobalState();
  zol::SetFactoryDefaults();
  zol::PreferenceFolders.assign(argv + 2, argv + argc);
  while (zol::PreferenceFolders.size() < 3) zol::PreferenceFolders.emplace_back();
  return zol::WritePreferencesFile(argv[1]) ? 0 : 1;
}
