// Fixtures of the tests of the library pages: text files, binary lookup
// files (".LKT": a header, the column count and row count, then each
// column's title, values, flags and format, as the program writes them) and
// the help viewer's requests.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/binary_io.h"
#include "core/string_pool.h"
#include "core/types.h"
#include "windows/warnings/help_viewer.h"

namespace zol::test {

struct LookupFixtureColumn {
  std::string title;  // name, then CR and units when there are any
  std::vector<Extended> values;
  bool isText = false;  // values are string ids
};

inline void WriteFixtureText(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// The help viewer's requests while it lives.
class RecordingViewer : public HelpViewerDialog {
 public:
  RecordingViewer() { HelpViewerDialogs().Set(this); }
  ~RecordingViewer() override { HelpViewerDialogs().Set(nullptr); }
  void Show(const HelpViewerRequest& request) override { requests.push_back(request); }
  std::vector<HelpViewerRequest> requests;
};

inline std::string LookupFixtureBytes(const std::vector<LookupFixtureColumn>& columns) {
  ByteWriter out;
  const bool withText = std::any_of(columns.begin(), columns.end(),
                                    [](const LookupFixtureColumn& c) { return c.isText; });
  const std::size_t rows = columns.empty() ? 0 : columns[0].values.size();
  out.PutShortString("ZOL lookup", 15);
  const auto count = static_cast<std::int16_t>(columns.size());
  out.PutInt16(withText ? static_cast<std::int16_t>(-count) : count);
  if (withText) out.PutShortString("", 15);
  out.PutInt16(static_cast<std::int16_t>(rows));
  for (const LookupFixtureColumn& column : columns) {
    out.PutShortString(column.title, 30);
    for (Extended value : column.values) out.PutExtended(column.isText ? 0 : value);
    out.PutZeros(rows);
    out.PutDecForm(DecForm{column.isText ? StrVar : Auto, 4});
    if (!column.isText) continue;
    for (Extended id : column.values) {
      const std::string text = GetPoolString(static_cast<std::int32_t>(id));
      out.PutInt32(static_cast<std::int32_t>(text.size() + 1));
      out.PutByte(static_cast<std::uint8_t>(text.size()));
      out.PutBytes(text.data(), text.size());
    }
  }
  const std::vector<std::uint8_t>& bytes = out.Bytes();
  return std::string(bytes.begin(), bytes.end());
}

inline void WriteLookupFixture(const std::filesystem::path& path,
                               const std::vector<LookupFixtureColumn>& columns) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << LookupFixtureBytes(columns);
}

}  // namespace zol::test
