// The desktop of the windowed program: files and web addresses open in the
// programs the user chose for them (xdg-open on Linux).
#pragma once

#include "core/desktop_open.h"

namespace zol {

class QtDesktopOpener : public DesktopOpener {
 public:
  bool Open(const std::string& address) override;
};

}  // namespace zol
