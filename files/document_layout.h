// Where each section of a model document lies: the sections a read took
// whole, in file order, with their numbers in the document's section table,
// offsets and lengths.  The test tools print it to check the layout.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace zol {

struct DocumentSpan {
  int Number = 0;
  std::string Name;
  std::size_t Offset = 0;
  std::size_t Length = 0;
};

// While set, the document reader appends the end offset of each section it
// reads whole (from the unit system on).
extern std::vector<std::size_t>* DocumentSectionEnds;

// Opens the bytes as the model document fileName (the model takes them; the
// name is the one messages show) and lists the sections read whole; a
// damaged document lists those before the damage.
std::vector<DocumentSpan> DocumentLayout(const std::vector<std::uint8_t>& bytes,
                                         const std::string& fileName = "LAYOUT.ZOL");

}  // namespace zol
