// Caps Lock as a key event tells it, where Qt can read it: on X11 (the
// "xcb" platform) the native modifiers carry the lock bit; other platforms
// give nothing, and the panels that show it stay blank.
#pragma once

#include <QKeyEvent>
#include <QString>
#include <optional>

namespace zol {

std::optional<bool> CapsLockState(const QKeyEvent& event, const QString& platformName);

}  // namespace zol
