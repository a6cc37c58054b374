// What the section readers of the model document answer: whether the section
// was read, and when it was not, which section went wrong at which byte
// offset of the buffer.  The document reader turns a failure into its
// message and stops in order.  A reader that refuses the document for a
// reason of its own (too many variables) also sets ErrorState.
#pragma once

#include <cstddef>
#include <string>

namespace zol {

struct SectionResult {
  bool Ok = true;
  std::string Section;  // the section's name, when it failed
  std::size_t Offset = 0;

  explicit operator bool() const { return Ok; }
};

inline SectionResult SectionRead() { return {}; }
inline SectionResult SectionDamaged(const char* section, std::size_t offset) {
  return {false, section, offset};
}

}  // namespace zol
