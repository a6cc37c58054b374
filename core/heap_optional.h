// An optional value kept on the heap: it reads like std::optional (test it,
// emplace, reset, *it and it->) and copies its value, but an empty one takes
// the room of a pointer.  For large values that few records hold, such as a
// poly-line's 4,000 bytes of points in every graphic object.
#pragma once

#include <memory>
#include <new>
#include <type_traits>

namespace zol {

template <class T>
class HeapOptional {
 public:
  HeapOptional() = default;
  HeapOptional(const HeapOptional& other) : value_(Copy(other)) {}
  HeapOptional(HeapOptional&&) noexcept = default;
  HeapOptional& operator=(const HeapOptional& other) {
    if (this != &other) value_ = Copy(other);
    return *this;
  }
  HeapOptional& operator=(HeapOptional&&) noexcept = default;

  bool has_value() const { return value_ != nullptr; }
  explicit operator bool() const { return has_value(); }

  // A value-initialised T in place of any held one.
  T& emplace() {
    value_ = std::make_unique<T>();
    return *value_;
  }
  // Room for a T that the caller fills byte for byte before any read,
  // without setting a value first: a reader that copies a whole array of
  // points from a file then writes each byte once.
  T& emplace_for_overwrite() {
    // Such a T comes into being in the new storage by itself and needs no
    // destructor, so the raw room may stand for it.
    static_assert(std::is_aggregate_v<T> && std::is_trivially_copyable_v<T> &&
                  std::is_trivially_destructible_v<T>);
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
    value_.reset(static_cast<T*>(::operator new(sizeof(T))));
    return *value_;
  }
  void reset() { value_.reset(); }

  T& operator*() { return *value_; }
  const T& operator*() const { return *value_; }
  T* operator->() { return value_.get(); }
  const T* operator->() const { return value_.get(); }

 private:
  static std::unique_ptr<T> Copy(const HeapOptional& other) {
    return other.value_ ? std::make_unique<T>(*other.value_) : nullptr;
  }

  std::unique_ptr<T> value_;
};

}  // namespace zol
