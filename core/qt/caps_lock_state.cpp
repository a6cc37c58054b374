#include "core/qt/caps_lock_state.h"

namespace zol {

std::optional<bool> CapsLockState(const QKeyEvent& event, const QString& platformName) {
  if (platformName != QLatin1String("xcb")) return std::nullopt;
  constexpr quint32 X11LockMask = 0x2;
  bool on = (event.nativeModifiers() & X11LockMask) != 0;
  // The state is the one before the key: Caps Lock pressed turns it over.
  if (event.type() == QEvent::KeyPress && event.key() == Qt::Key_CapsLock) on = !on;
  return on;
}

}  // namespace zol
