// Holds the copy-slot locks given as numbers on the command line, as a
// running copy of the program does, until its standard input closes.
#include <QCoreApplication>
#include <QLockFile>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "app/qt/multiple_copies.h"

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  std::vector<std::unique_ptr<QLockFile>> held;
  for (int n = 1; n < argc; ++n) {
    held.push_back(zol::TryLockCopySlot(std::atoi(argv[n])));
    if (!held.back()) return 1;
  }
  std::printf("ready\n");
  std::fflush(stdout);
  while (std::getchar() != EOF) {
  }
  return 0;
}
