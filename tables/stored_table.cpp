// The Parametric table stored as a ".PAR" file: the version, the model's
// name, the window's place and the table block.

#include "core/binary_io.h"
#include "core/file_names.h"
#include "core/file_replace.h"
#include "core/folders.h"
#include "core/handler_slot.h"
#include "core/program_version.h"
#include "tables/table_block.h"
#include "tables/table_form.h"
#include "tables/table_model_links.h"

namespace zol {

namespace {

HandlerSlot<TableModelLinks> Links;

constexpr int VersionCapacity = 15;
constexpr int DocumentNameCapacity = 255;
constexpr int TrailingZeros = 10;
constexpr int ParametricWindowNo = 4;

}  // namespace

void SetTableModelLinks(TableModelLinks* handler) { Links.Set(handler); }
TableModelLinks& TableLinks() { return Links.Get(); }

void TableForm::StoreTable(const std::string& FileName) {
  ByteWriter out;
  out.PutShortString(ProgramVersion, VersionCapacity);
  out.PutShortString(UpperCase(FilePart(DocumentFileName)), DocumentNameCapacity);
  out.PutInt32(WindowTop);
  out.PutInt32(WindowLeft);
  out.PutInt32(WindowWidth);
  out.PutInt32(WindowHeight);
  WriteTableBlock(out, ParametricWindowNo, false, false);
  for (int i = 0; i < TrailingZeros; ++i) out.PutInt32(0);
  ReplaceFile(ExactFilePath(FileName), out.Bytes());
}

}  // namespace zol
