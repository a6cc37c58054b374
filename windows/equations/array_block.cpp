/*
 * Turns the cells of an array into the lines of its marked block and works out which bytes of the
 * Equations text that block replaces. ArrayBlockLines makes the lines, and PlaceArrayBlock finds
 * the old block through its two marker lines. Nothing here changes the text: the caller gets a
 * TextReplacement and applies it to the same text it passed in. Offsets count bytes from 0, while
 * the subscripts written into equations count from 1.
 */
#include "windows/equations/array_block.h"

#include "core/types.h"

namespace zol {

namespace {

struct TextLine {
  std::int32_t Start = 0;
  std::int32_t End = 0;   // before the line break
  std::int32_t Next = 0;  // after it
};

// CR LF, a lone CR and a lone LF each end a line. "A\r\nB" gives {0, 1, 3} and {3, 4, 4}. A break
// at the very end of the text adds no empty last line.
std::vector<TextLine> SplitLineSpans(const std::string& text) {
  std::vector<TextLine> lines;
  std::int32_t start = 0;
  const auto size = static_cast<std::int32_t>(text.size());
  while (start < size) {
    std::int32_t end = start;
    while (end < size && text[end] != '\r' && text[end] != '\n') ++end;
    std::int32_t next = end;
    if (next < size && text[next] == '\r') ++next;
    if (next < size && text[next] == '\n') ++next;
    lines.push_back({start, end, next});
    start = next;
  }
  return lines;
}

// The whole line must match, so a marker with a blank before or after it does not count.
bool SameLine(const std::string& text, const TextLine& line, const std::string& wanted) {
  return UpperCase(text.substr(line.Start, line.End - line.Start)) == UpperCase(wanted);
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (size_t i = 0; i < lines.size(); ++i) text += (i ? "\r\n" : "") + lines[i];
  return text;
}

// The two marker lines' indexes; false when the block is not there.
bool FindBlock(const std::string& text, const std::vector<TextLine>& lines, const std::string& name,
               size_t& first, size_t& last) {
  const std::string start = ArrayBlockStart(name), end = ArrayBlockEnd(name);
  for (first = 0; first < lines.size(); ++first)
    if (SameLine(text, lines[first], start)) break;
  // The search begins at the start marker, so an end marker above it is ignored. Without a start
  // marker, first equals lines.size() and this loop does not run.
  for (last = first; last < lines.size(); ++last)
    if (SameLine(text, lines[last], end)) return true;
  return false;
}

}  // namespace

bool ArrayCells::AnyFilled() const {
  for (const auto& row : Cells)
    for (const std::string& cell : row)
      if (!cell.empty()) return true;
  return false;
}

std::string ArrayBlockStart(const std::string& name) { return "{Array " + name + "}"; }
std::string ArrayBlockEnd(const std::string& name) { return "{Array " + name + " end}"; }

// Rows must be equally long, because Cols() looks at the first row only.
std::vector<std::string> ArrayBlockLines(const ArrayCells& array, const ArrayNotation& notation) {
  if (!array.AnyFilled()) return {};
  std::vector<std::string> lines{ArrayBlockStart(array.Name)};
  const std::int32_t rows = array.Rows(), cols = array.Cols();
  // A single column is written with one subscript, X[3]; with more columns the column follows, as
  // in X[3,2].
  const auto subscript = [&](std::int32_t c) {
    return cols > 1 ? std::string(1, notation.ArgSeparator) + std::to_string(c) : std::string();
  };
  if (notation.Range) {
    for (std::int32_t c = 1; c <= cols; ++c) {
      // Three rows and two columns give for column 2 "X[1..3,2]=[a,b,c]". An empty cell would
      // leave a gap between separators, so the caller should rule out empty cells first.
      std::string line = array.Name + "[1.." + std::to_string(rows) + subscript(c) + "]=[";
      for (std::int32_t r = 1; r <= rows; ++r)
        line += (r > 1 ? std::string(1, notation.ArgSeparator) : "") + array.Cells[r - 1][c - 1];
      lines.push_back(line + "]");
    }
  } else {
    std::string line;
    for (std::int32_t r = 1; r <= rows; ++r) {
      for (std::int32_t c = 1; c <= cols; ++c) {
        const std::string& cell = array.Cells[r - 1][c - 1];
        if (cell.empty()) continue;
        // The length is tested before the equation is added, so a line may pass the limit by one
        // equation. With a limit of 80, a line of 78 characters still takes the next one and a
        // line of 81 is closed.
        if (static_cast<std::int32_t>(line.size()) > notation.LineLimit) {
          lines.push_back(line);
          line.clear();
        }
        if (!line.empty()) line += std::string(1, notation.EquationSeparator) + "  ";
        line += array.Name + "[" + std::to_string(r) + subscript(c) + "]=" + cell;
      }
    }
    if (!line.empty()) lines.push_back(line);
  }
  lines.push_back(ArrayBlockEnd(array.Name));
  return lines;
}

CellPlace FirstEmptyCell(const ArrayCells& array) {
  for (std::int32_t c = 1; c <= array.Cols(); ++c)
    for (std::int32_t r = 1; r <= array.Rows(); ++r)
      if (array.Cells[r - 1][c - 1].empty()) return {r, c};
  return {};
}

TextReplacement PlaceArrayBlock(const std::string& text, const std::string& name,
                                const std::vector<std::string>& block) {
  const std::vector<TextLine> lines = SplitLineSpans(text);
  size_t first = 0, last = 0;
  if (FindBlock(text, lines, name, first, last)) {
    // Removal reaches to Next and takes the last line break along, so no blank line remains.
    // Replacement stops at End and keeps that break, because Joined adds none after its last line.
    if (block.empty()) return {lines[first].Start, lines[last].Next - lines[first].Start, {}};
    return {lines[first].Start, lines[last].End - lines[first].Start, Joined(block)};
  }
  if (block.empty()) return {static_cast<std::int32_t>(text.size()), 0, {}};
  // The start marker must begin a line of its own, otherwise SameLine would not find it the next
  // time.
  const bool lineEnded = text.empty() || text.back() == '\n';
  return {static_cast<std::int32_t>(text.size()), 0, (lineEnded ? "" : "\r\n") + Joined(block)};
}

bool HasArrayBlock(const std::string& text, const std::string& name) {
  size_t first = 0, last = 0;
  return FindBlock(text, SplitLineSpans(text), name, first, last);
}

}  // namespace zol
