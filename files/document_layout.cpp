/*
 * Lists the byte ranges of a document's sections by really opening it. The header and the
 * equations text are measured from the bytes directly; for the rest, OpenModelBytes runs with
 * DocumentSectionEnds set, and the recorded ends are then matched in order with the Sections
 * table. The open loads the model, so this is no passive look at the bytes.
 */
#include "files/document_layout.h"

#include "core/binary_io.h"
#include "files/document_header.h"
#include "files/document_reader.h"

namespace zol {

std::vector<std::size_t>* DocumentSectionEnds = nullptr;

namespace {

struct SectionGate {
  int Number;
  const char* Name;
  double FromVersion;  // present in documents of at least this version
};

// Sections 2 to 19 in file order.  Sections 17 to 19 are read only while
// bytes remain, so the ends that were recorded say how many of them exist.
constexpr SectionGate Sections[] = {
    {2, "unit system", 0},
    {3, "stop criteria", 0},
    {4, "default variables", 0},
    {5, "variables", 0},
    {6, "table windows", 5.5},
    {7, "separator", 5.5},
    {8, "plots", 0},
    {9, "Min/Max", 0},
    {10, "window positions", 0},
    {11, "Diagram windows", 3.51},
    {12, "string list", 4.42},
    {13, "Diagram objects", 4.43},
    {14, "other blocks", 4.6},
    {15, "uncertainty", 4.617},
    {16, "custom colours", 5.042},
    {17, "function-local variables", 6.38},
    {18, "comments", 6.89},
    {19, "variable-information equations", 6.89},
};

}  // namespace

std::vector<DocumentSpan> DocumentLayout(const std::vector<std::uint8_t>& bytes,
                                         const std::string& fileName) {
  std::vector<DocumentSpan> spans;
  ByteReader in(bytes);
  const DocumentHeader header = ReadDocumentHeader(in);
  if (bytes.size() < DocumentHeaderSize) return spans;
  spans.push_back({0, "header", 0, DocumentHeaderSize});
  if (in.Remaining() < 4) return spans;
  const std::int32_t length = in.GetInt32();
  // The sign is tested before the cast, since a negative length would turn into a huge unsigned
  // one.
  if (length < 0 || static_cast<std::size_t>(length) > in.Remaining()) return spans;
  std::size_t offset = DocumentHeaderSize + 4 + static_cast<std::size_t>(length);
  spans.push_back({1, "Equations text", DocumentHeaderSize, offset - DocumentHeaderSize});

  std::vector<std::size_t> ends;
  DocumentSectionEnds = &ends;
  OpenModelBytes(false, fileName, bytes);
  DocumentSectionEnds = nullptr;
  std::size_t next = 0;
  for (const SectionGate& section : Sections) {
    if (next == ends.size()) break;
    // A section too new for the document uses up no recorded end: at version 5.0001 the table
    // windows and the separator are passed over, and the fifth end belongs to the plots.
    if (header.Version < section.FromVersion) continue;
    spans.push_back({section.Number, section.Name, offset, ends[next] - offset});
    offset = ends[next++];
  }
  return spans;
}

}  // namespace zol
