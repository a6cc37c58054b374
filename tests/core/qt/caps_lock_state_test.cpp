#include "core/qt/caps_lock_state.h"

#include <gtest/gtest.h>

namespace zol {
namespace {

// The X11 lock bit of the key's native modifiers, the state before the key;
// nothing on platforms that do not give it.
TEST(CapsLockState, ReadFromTheNativeModifiersOnX11Only) {
  struct Case {
    const char* platform;
    int key;
    quint32 nativeModifiers;
    std::optional<bool> state;
  };
  const Case cases[] = {
      {"xcb", Qt::Key_A, 0x2, true},
      {"xcb", Qt::Key_A, 0x1, false},  // Shift alone
      {"xcb", Qt::Key_CapsLock, 0x0, true},
      {"xcb", Qt::Key_CapsLock, 0x2, false},
      {"offscreen", Qt::Key_A, 0x2, std::nullopt},
      {"wayland", Qt::Key_CapsLock, 0x0, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.platform) + " " + std::to_string(c.key));
    const QKeyEvent key(QEvent::KeyPress, c.key, Qt::NoModifier, 0, 0, c.nativeModifiers);
    EXPECT_EQ(CapsLockState(key, QString::fromLatin1(c.platform)), c.state);
  }
}

}  // namespace
}  // namespace zol
