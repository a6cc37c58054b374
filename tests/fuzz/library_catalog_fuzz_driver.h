// One fuzz input read by one of the readers of the user's library catalog:
// a ".TOC" picture or table library, the column titles of a ".LKT" lookup
// file, or the solid-liquid property list with a category file.  Shared by
// the libFuzzer target and the plain test that replays its corpus.
//
// The first byte picks the reader (its value modulo 3) and, in its bit 2,
// English units; the rest is the file.  Besides the sanitizers, the lengths
// the records keep and the picture's place in its frame are checked.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "core/global_reset.h"
#include "core/settings.h"
#include "tables/lookup_file_io.h"
#include "tests/fuzz/flag_byte.h"
#include "windows/dialogs/function_info/lookup_column_titles.h"
#include "windows/dialogs/function_info/picture_libraries.h"
#include "windows/dialogs/function_info/solid_liquid_tables.h"
#include "windows/dialogs/function_info/table_libraries.h"

namespace zol::fuzz {

inline void CheckTocFile(const std::string& text) {
  const std::vector<std::string> lines = SplitTextLines(text);
  const PictureLibrary library = ReadPictureLibrary(lines, "/toc");
  for (const std::string& id : library.idLines)
    if (id.size() > 255) std::abort();
  for (const std::string& name : library.subMenus)
    if (name.empty() || name.size() > 255) std::abort();
  for (const TPicInfo& entry : library.entries) {
    for (const std::string* field :
         {&entry.Name, &entry.LIB, &entry.HLP, &entry.BMP, &entry.Example}) {
      if (field->size() > 255) std::abort();
    }
    const int count = GetPicLibListCount(library.entries, entry.SubMenu);
    if (count < 1 || !GetPicInfo(library.entries, count - 1, entry.SubMenu)) std::abort();
  }
  // The picture sizes a library may name, taken from the text's bytes.
  for (std::size_t i = 0; i + 1 < text.size() && i < 64; i += 2) {
    const int width = static_cast<unsigned char>(text[i]) * 97;
    const int height = static_cast<unsigned char>(text[i + 1]) * 89;
    const PictureFit fit = FitPicture(width, height);
    if (fit.left < 0 || fit.top < 0 || fit.left + fit.width > 8 + 213 ||
        fit.top + fit.height > 19 + 160)
      std::abort();
  }
  if (const std::optional<TableLibrary> table = ReadTableLibrary(lines)) {
    GridRowExample(table->caption, table->lookupFile);
  }
  if (!lines.empty()) ExampleRoutineName(lines.back());
}

inline void CheckLookupTitles(const std::string& bytes) {
  std::istringstream in(bytes);
  const LookupColumnTitles titles = ReadLookupColumnTitles(in);
  if (titles.columns.size() > static_cast<std::size_t>(std::max(titles.columnCount, 0)))
    std::abort();
  for (const LookupColumnTitle& column : titles.columns)
    if (column.name.size() + column.units.size() > 30) std::abort();
}

inline void CheckSolidLiquidList(const std::string& text) {
  for (const std::string& line : SplitTextLines(text)) {
    const std::string item = SolidLiquidPropertyItem(line, UnitSettings);
    if (item.size() > line.size() + 16) std::abort();
    SolidLiquidPropertyKey(item);
    SolidLiquidExample(item, line, ',');
  }
}

inline void RunLibraryCatalogInput(const std::uint8_t* data, std::size_t size) {
  const auto [flags, input] = SplitFlagByte(data, size);
  ResetAllGlobalState();
  UnitSettings.Units = flags & 4 ? Eng : SI;
  switch (flags % 3) {
    case 0: CheckTocFile(input); break;
    case 1: CheckLookupTitles(input); break;
    default: CheckSolidLiquidList(input); break;
  }
}

}  // namespace zol::fuzz
