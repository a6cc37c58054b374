// An allocator whose containers leave new elements of a plain type unset
// (default-initialised) instead of zeroing them.  For arrays that are filled
// right after they grow, such as plot values read from a document: zeroing
// tens of megabytes first would cost as much as the read itself.
#pragma once

#include <memory>
#include <new>
#include <type_traits>
#include <utility>

namespace zol {

template <class T, class Base = std::allocator<T>>
class DefaultInitAllocator : public Base {
  using Traits = std::allocator_traits<Base>;

 public:
  template <class U>
  struct rebind {
    using other = DefaultInitAllocator<U, typename Traits::template rebind_alloc<U>>;
  };

  using Base::Base;
  DefaultInitAllocator() = default;
  template <class U, class B>
  DefaultInitAllocator(const DefaultInitAllocator<U, B>& other) noexcept : Base(other) {}

  // resize(n) and vector(n): the new elements are left as they lie.
  template <class U>
  void construct(U* place) noexcept(std::is_nothrow_default_constructible_v<U>) {
    ::new (static_cast<void*>(place)) U;
  }
  template <class U, class... Args>
  void construct(U* place, Args&&... args) {
    Traits::construct(static_cast<Base&>(*this), place, std::forward<Args>(args)...);
  }
};

}  // namespace zol
