// A dynamic library loaded for a while: opened when made, closed when
// destroyed or closed.  The one place that speaks to the system's loader.
// Also the libraries of the system the program opens on first use.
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

// A library of the system, opened by its shared-object name (the loader's
// search path finds it) and kept for the rest of the run; null when it is
// missing.
void* OpenSystemLibrary(const char* soname);
// The address of a name a library from OpenSystemLibrary exports, or null.
void* SystemLibrarySymbol(void* library, const char* name);

}  // namespace zol

// Declares TYPE, a pointer for each function that LIST(X) names and a flag
// `loaded`, and `const TYPE& GETTER()`, which opens the library SONAME on its
// first call, so that a run that never needs the library does not load it
// and what it pulls in.  `loaded` is false when the library or one of the
// functions is missing.
#define ZOL_SYSTEM_LIBRARY_POINTER(name) decltype(&::name) name = nullptr;
#define ZOL_SYSTEM_LIBRARY_BIND(name)                                \
  library.name = reinterpret_cast<decltype(&::name)>(                \
      handle ? ::zol::SystemLibrarySymbol(handle, #name) : nullptr); \
  library.loaded = library.loaded && library.name != nullptr;
#define ZOL_SYSTEM_LIBRARY(TYPE, GETTER, SONAME, LIST) \
  struct TYPE {                                        \
    LIST(ZOL_SYSTEM_LIBRARY_POINTER)                   \
    bool loaded = false;                               \
  };                                                   \
  const TYPE& GETTER() {                               \
    static const TYPE loadedLibrary = [] {             \
      TYPE library;                                    \
      void* handle = ::zol::OpenSystemLibrary(SONAME); \
      library.loaded = handle != nullptr;              \
      LIST(ZOL_SYSTEM_LIBRARY_BIND)                    \
      return library;                                  \
    }();                                               \
    return loadedLibrary;                              \
  }
