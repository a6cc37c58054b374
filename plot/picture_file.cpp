/*
 * Clears ErrorState around the write, so that the cause answered belongs to this write alone, and
 * then restores the caller's value.
 */
#include "plot/picture_file.h"

#include "core/error_state.h"
#include "core/file_names.h"
#include "core/file_replace.h"

namespace zol {

int WritePictureFile(const std::string& fileName, std::string_view bytes) {
  const int before = ErrorState;
  ErrorState = 0;
  const bool written = WriteWholeFile(ExactFilePath(fileName), bytes);
  const int cause = ErrorState;
  ErrorState = before;
  return written ? 0 : cause;
}

}  // namespace zol
