// A dynamic library loaded for a while: opened when made, closed when
// destroyed.  The one place that speaks to the system's loader.
#pragma once

#include <string>

namespace zol {

class SharedLibrary {
 public:
  // Loads the library at path (a bare name goes through the system's search).
  explicit SharedLibrary(const std::string& path);
  ~SharedLibrary();
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;

  bool Loaded() const { return handle_ != nullptr; }
  // The address of an exported symbol; null when the library lacks it.
  void* Symbol(const std::string& name) const;

 private:
  void* handle_ = nullptr;
};

}  // namespace zol
