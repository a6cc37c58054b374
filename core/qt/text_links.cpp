/*
 * Finds the link under a column by widening to the surrounding blanks, trimming punctuation from
 * both ends and testing how the word starts; without a link the result is empty.
 */
#include "core/qt/text_links.h"

namespace zol {

QString LinkAt(const QString& line, int column) {
  if (column < 0 || column >= line.size() || line[column].isSpace()) return {};
  int start = column, end = column;
  while (start > 0 && !line[start - 1].isSpace()) --start;
  while (end < line.size() && !line[end].isSpace()) ++end;
  QString word = line.mid(start, end - start);
  while (!word.isEmpty() && QStringLiteral("{}\"'(),;").contains(word.back())) word.chop(1);
  while (!word.isEmpty() && QStringLiteral("{}\"'(,;").contains(word.front())) word.remove(0, 1);
  // Used just for comparing, so the returned link keeps its case.
  const QString upper = word.toUpper();
  const int zol = upper.indexOf(QStringLiteral("\\ZOL_"));
  // Text before the marker is cut off.
  if (zol >= 0) return word.mid(zol);
  for (const char* prefix : {"HTTP://", "HTTPS://", "WWW.", "MAILTO:", "FILE:"})
    if (upper.startsWith(QLatin1String(prefix))) return word;
  return {};
}

}  // namespace zol
