// One fuzz input for the textbook reader: the menu and every chapter of the
// text are read whatever it holds.  Shared by the libFuzzer target and the
// plain test that replays its corpus.  Besides the sanitizers: no line is
// longer than 255 characters, the menu's numbers rise, and every problem
// read has its text and model fields.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/error_state.h"
#include "files/textbook.h"

namespace zol::fuzz {

inline void RunTextbookInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string> lines = TextbookLines(text);
  for (const std::string& line : lines)
    if (line.size() > TextbookLineLength) std::abort();
  TextbookMenu menu;
  ErrorState = 0;
  const bool read = ReadTextbookMenu(lines, menu);
  if (!read && ErrorState == 0) std::abort();
  int last = 0;
  for (const TextbookMenuItem& item : menu.items) {
    if (item.tag <= last || item.parent >= item.tag) std::abort();
    last = item.tag;
  }
  // Each chapter, and one past the last.
  for (int chapterNo = 1; chapterNo <= last + 1 && chapterNo <= 64; ++chapterNo) {
    ErrorState = 0;
    TextbookChapter chapter;
    ReadTextbookChapter(lines, chapterNo, "/fuzz/book.txb", chapter);
    for (const TextbookProblem& problem : chapter.problems) {
      if (problem.modelFile.empty() && problem.text.size() > TextbookLineLength) std::abort();
      if (TextbookModelPath(problem.modelFile, "/fuzz").empty()) std::abort();
    }
  }
  ErrorState = 0;
}

}  // namespace zol::fuzz
