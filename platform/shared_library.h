// A dynamic library loaded for a while: opened when made, closed when
// destroyed or closed.  The one place that speaks to the system's loader.
#pragma once

#include <string>

namespace zol {

class SharedLibrary {
 public:
  // Opens the library at an absolute path, resolving every symbol now and
  // binding none of them to other libraries' symbols.  A relative name is
  // refused: the loader's search path would choose the file.
  explicit SharedLibrary(const std::string& path);
  ~SharedLibrary();
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;

  bool Loaded() const { return handle_ != nullptr; }
  const std::string& Path() const { return path_; }
  // Why the library did not load, as the loader says it, less a leading
  // "<path>: "; empty when it loaded.
  const std::string& FailureReason() const { return reason_; }
  // The address of an exported symbol; null when the library lacks it.
  void* Symbol(const std::string& name) const;
  // Closes the library now; its symbols must no longer be used.
  void Close();

 private:
  std::string path_;
  std::string reason_;
  void* handle_ = nullptr;
};

}  // namespace zol
