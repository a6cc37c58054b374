/*
 * Wraps dlopen, dlsym and dlclose, keeping the reason of a failed load as text.
 */
#include "platform/shared_library.h"

#include <dlfcn.h>

namespace zol {

SharedLibrary::SharedLibrary(const std::string& path) : path_(path) {
  if (!path.starts_with('/')) {
    reason_ = path + ": not an absolute path";
    return;
  }
  // Drops any error left by an earlier loader call, so the message read after dlopen is its own.
  dlerror();
  handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle_) return;
  const char* said = dlerror();
  reason_ = said ? said : "unknown error";
  const std::string prefix = path + ": ";
  if (reason_.starts_with(prefix)) reason_.erase(0, prefix.size());
}

SharedLibrary::~SharedLibrary() { Close(); }

void SharedLibrary::Close() {
  if (handle_) dlclose(handle_);
  // Cleared so that the destructor after an explicit Close does nothing.
  handle_ = nullptr;
}

void* SharedLibrary::Symbol(const std::string& name) const {
  return handle_ ? dlsym(handle_, name.c_str()) : nullptr;
}

void* OpenSystemLibrary(const char* soname) { return dlopen(soname, RTLD_NOW | RTLD_LOCAL); }

void* SystemLibrarySymbol(void* library, const char* name) { return dlsym(library, name); }

}  // namespace zol
