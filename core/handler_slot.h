// Where a layer keeps the one object through which it reaches work done by
// the layers above it.  The interface's own methods do nothing (or the
// layer's plain default), so an empty slot needs no stand-in of its own.
#pragma once

namespace zol {

template <class Handler>
class HandlerSlot {
 public:
  // The registered handler, or the interface's defaults.
  Handler& Get() { return registered_ ? *registered_ : defaults_; }
  // Registers handler (not owned; nullptr: the defaults again).
  void Set(Handler* handler) { registered_ = handler; }

 private:
  Handler defaults_;
  Handler* registered_ = nullptr;
};

}  // namespace zol
