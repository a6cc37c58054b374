// Handing a file or a web address to the desktop, which opens it in the
// program the user chose for it.  The windowed program registers the
// desktop; without one (a run without windows) nothing opens and nothing is
// reported.
#pragma once

#include <string>

#include "core/handler_slot.h"

namespace zol {

class DesktopOpener {
 public:
  virtual ~DesktopOpener() = default;
  // Opens a web address, a mail link or a file (by its path).  False when
  // no program took it.
  virtual bool Open(const std::string& /*address*/) { return true; }
};
HandlerSlot<DesktopOpener>& Desktop();

// Opens address on the desktop; when no program took it, warning 3411 names
// it.  False then.
bool OpenOnDesktop(const std::string& address);

}  // namespace zol
