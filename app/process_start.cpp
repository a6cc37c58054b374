#include "app/process_start.h"

#include <clocale>
#include <csignal>

namespace zol {

void PrepareProcess() {
  std::setlocale(LC_TIME, "");
  std::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace zol
