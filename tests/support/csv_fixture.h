// Rows of a CSV fixture (header line, comma separators, no quoting), each
// as its cells by column name.
#pragma once

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/types.h"
#include "tests/support/fixture.h"

namespace zol::test {

using CsvRow = std::map<std::string, std::string>;

inline std::vector<std::string> SplitCsvLine(const std::string& line) {
  std::vector<std::string> cells;
  std::stringstream in(line);
  std::string cell;
  while (std::getline(in, cell, ',')) cells.push_back(cell);
  if (!line.empty() && line.back() == ',') cells.emplace_back();
  return cells;
}

// The rows of tests/fixtures/NAME; empty when the file cannot be read.
inline std::vector<CsvRow> ReadCsvFixture(const std::string& name) {
  std::ifstream in(FixturePath(name));
  std::string line;
  std::vector<CsvRow> rows;
  if (!std::getline(in, line)) return rows;
  const std::vector<std::string> header = SplitCsvLine(line);
  while (std::getline(in, line)) {
    if (line.empty()) continue;
    const std::vector<std::string> cells = SplitCsvLine(line);
    CsvRow row;
    for (size_t i = 0; i < header.size() && i < cells.size(); ++i) row[header[i]] = cells[i];
    rows.push_back(row);
  }
  return rows;
}

inline Extended ToExtended(const std::string& text) { return std::strtold(text.c_str(), nullptr); }

// Half a unit in the last digit of a number as printed ("0.992418352e-1"
// gives 0.5E-10): the tolerance of "agrees to every printed digit".
inline Extended HalfUnitInLastDigit(const std::string& printed) {
  const size_t e = printed.find_first_of("eE");
  const std::string mantissa = printed.substr(0, e);
  const int exponent = e == std::string::npos ? 0 : std::stoi(printed.substr(e + 1));
  const size_t dot = mantissa.find('.');
  const int decimals = dot == std::string::npos ? 0 : static_cast<int>(mantissa.size() - dot - 1);
  return 0.5L * std::pow(10.0L, exponent - decimals);
}

}  // namespace zol::test
