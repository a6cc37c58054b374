// A global set for the length of a scope and put back when it ends.
#pragma once

namespace zol {

template <typename T>
class Held {
 public:
  Held(T& place, T value) : place_(place), held_(place) { place_ = value; }
  ~Held() { place_ = held_; }
  Held(const Held&) = delete;
  Held& operator=(const Held&) = delete;

 private:
  T& place_;
  T held_;
};

}  // namespace zol
