// Writes the factory settings as a defaults file, so that a fresh install
// finds one beside the program.  Usage: write_factory_defaults FILE
#include <cstdio>

#include "core/defaults_file.h"
#include "core/settings.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
    return 2;
  }
  zol::SetFactoryDefaults();
  return zol::WriteDefaultsFile(argv[1]) ? 0 : 1;
}
