/*
 * Takes comments out of statement lines, records where they stand in the editor, and picks up
 * units written in them. Brace comments nest and quote comments do not; inside one kind the
 * other's marks are plain text. Stripping keeps its state in shared variables from one line to the
 * next, so lines must come in text order and the state must be reset before an unrelated text,
 * whereas blanking has a state of its own. Display offsets survive a new reading of the text by
 * being kept first and then matched to the new quote comments.
 */
#include "compiler/comments.h"

#include <algorithm>

#include "compiler/text_positions.h"
#include "core/global_reset.h"
#include "core/memory.h"
#include "core/windows/equations_window.h"

namespace zol {

// 0 outside comments; above 1 only inside nested brace comments.
int CommentDepth = 0;
int CommentKind = NoCommentOpen;
// Start is the editor position just after the opening mark and End that of the closing mark, so
// their difference is the length of the comment: "{abc}" at 10 gives 11 and 14.
std::int32_t CommentStart = 0;
std::int32_t CommentEnd = 0;
std::string OpenCommentText;
std::string UnitsComment;
std::int32_t UnitsCommentLineNo = 0;
CommentInfoRec* FirstComment = nullptr;
CommentInfoRec* LastComment = nullptr;
// Copies of earlier records, held only for their offsets; an entry whose Code is 0 has been used.
CommentInfoRec* KeptComments = nullptr;

namespace {

constexpr size_t MaxUnitsCommentRead = 500;

void AppendComment(CommentInfoRec* record) {
  if (LastComment) {
    LastComment->next = record;
  } else {
    FirstComment = record;
  }
  LastComment = record;
}

// FindCommentDelimiter for the comment state given.
size_t FindDelimiter(std::string_view line, size_t from, int depth, int& kind, bool& opening) {
  size_t brace = npos;
  size_t quote = npos;
  // A "}" outside a brace comment is no delimiter: it stays in the statement.
  // Searched for one character at a time: find_first_of tests each character
  // of the line against the set with a call of its own.
  if (kind != QuoteComment) {
    brace = line.find('{', from);
    if (depth > 0) brace = std::min(brace, line.find('}', from));
  }
  if (kind != BraceComment) quote = line.find('"', from);
  // npos is the largest value, so the minimum is the nearer mark, or npos when neither was found.
  size_t found = std::min(brace, quote);
  if (found == npos) return npos;
  if (line[found] == '{') {
    opening = true;
    kind = BraceComment;
  } else if (line[found] == '}') {
    // The kind stays set at a closing mark; the caller clears it once the outermost comment is
    // closed.
    opening = false;
  } else {
    opening = depth == 0;
    if (opening) kind = QuoteComment;
  }
  return found;
}

void ResetComments() {
  ResetCommentState();
  UnitsComment.clear();
  UnitsCommentLineNo = 0;
  FreeLinkedList(FirstComment);
  // Without this the next comment would be linked to a freed record.
  LastComment = nullptr;
  FreeLinkedList(KeptComments);
}

}  // namespace

ZOL_RESET_HOOK(ResetComments)

std::int32_t LinePlacement::EditorPosition(std::int32_t offset) const {
  // The last joined line that begins at or before offset decides, so JoinedLines must be in rising
  // order of Offset. With SelStart 100 and a line joined at Offset 20 from EditorPos 130, offset 5
  // gives 105 and offset 25 gives 135.
  if (SelStart < 0) return -1;
  std::int32_t lineStart = SelStart;
  std::int32_t lineOffset = 0;
  for (const auto& joined : JoinedLines) {
    if (joined.Offset <= offset) {
      lineStart = joined.EditorPos;
      lineOffset = joined.Offset;
    }
  }
  return lineStart + offset - lineOffset;
}

void ResetCommentState() {
  CommentDepth = 0;
  CommentKind = NoCommentOpen;
  CommentStart = 0;
  CommentEnd = 0;
  OpenCommentText.clear();
}

size_t FindCommentDelimiter(const std::string& line, size_t from, bool& opening) {
  return FindDelimiter(line, from, CommentDepth, CommentKind, opening);
}

bool IsLineComment(std::string_view line) {
  // For a blank line the search gives npos, and the minimum keeps substr within the line. Only
  // spaces are skipped, not tabs.
  return line.substr(std::min(line.size(), line.find_first_not_of(' '))).starts_with("//");
}

// Comments are overwritten with spaces and line breaks are left, so every position in the text
// stays valid: "a{b}c" becomes "a", three spaces and "c".
void BlankComments(std::string& text) {
  int depth = 0;
  int kind = NoCommentOpen;
  for (size_t start = 0; start < text.size();) {
    const size_t end = std::min(text.find_first_of("\r\n", start), text.size());
    const std::string_view line = std::string_view(text).substr(start, end - start);
    const auto blank = [&](size_t from, size_t to) {
      std::fill(text.begin() + static_cast<std::ptrdiff_t>(start + from),
                text.begin() + static_cast<std::ptrdiff_t>(start + to), ' ');
    };
    // Inside an open comment, "//" has no meaning of its own.
    if (depth == 0 && IsLineComment(line)) {
      blank(0, line.size());
    } else {
      for (size_t from = 0;;) {
        bool opening = false;
        const size_t found = FindDelimiter(line, from, depth, kind, opening);
        // The depth is still the one before this mark, so the closing mark is blanked with the
        // text; an opening mark at depth 0 is blanked below.
        if (depth > 0) blank(from, found == npos ? line.size() : found + 1);
        if (found == npos) break;
        if (depth == 0) {
          blank(found, found + 1);
          depth = 1;
        } else if (opening) {
          ++depth;
        } else if (--depth == 0) {
          kind = NoCommentOpen;
        }
        from = found + 1;
      }
    }
    start = text.find_first_not_of("\r\n", end);
  }
}

// Text outside comments is gathered in kept and the comment's own text in OpenCommentText:
// "a{b{c}d}e" leaves "ae" and collects "b{c}d". A line wholly inside a comment becomes empty.
void StripComments(std::string& line, const LinePlacement& where) {
  std::string kept;
  size_t from = 0;
  for (;;) {
    bool opening = false;
    size_t found = FindCommentDelimiter(line, from, opening);
    if (CommentDepth == 0 && found == npos && from == 0) return;  // no comment: nothing to copy
    if (CommentDepth == 0) {
      if (found == npos) {
        kept.append(line, from);
        break;
      }
      kept.append(line, from, found - from);
      CommentDepth = 1;
      CommentStart = where.EditorPosition(static_cast<std::int32_t>(found + 1));
      OpenCommentText.clear();
    } else if (found == npos) {
      // The comment stays open for the next call, and the line break is added to its text.
      OpenCommentText.append(line, from);
      OpenCommentText += "\r\n";
      break;
    } else if (opening) {
      ++CommentDepth;
      OpenCommentText.append(line, from, found + 1 - from);
    } else if (--CommentDepth > 0) {
      OpenCommentText.append(line, from, found + 1 - from);
    } else {
      OpenCommentText.append(line, from, found - from);
      CommentEnd = where.EditorPosition(static_cast<std::int32_t>(found));
      // Recording comes before the kind and the text are cleared, because it reads both. Without
      // an editor position neither a record nor its units are taken.
      if (where.SelStart >= 0) RecordComment();
      CommentKind = NoCommentOpen;
      OpenCommentText.clear();
    }
    from = found + 1;
  }
  line = kept;
}

void RecordComment() {
  // An empty comment such as "{}" has equal positions and leaves no record.
  if (CommentStart >= CommentEnd) return;
  // Text from a library or an included file supplies units only; it gets no record and no marking
  // in the editor.
  if (LoadingLibrary || IncludedTextMode) {
    ReadUnitsComment(OpenCommentText);
    return;
  }
  if (!AllocationAllowed()) {
    ReportOutOfMemory();
    return;
  }
  auto* record = new CommentInfoRec;
  record->Start = CommentStart;
  record->Stop = CommentEnd;
  record->CommentTypeNo = !OpenCommentText.empty() && OpenCommentText[0] == '!' ? 1 : 0;
  if (EquationsEditorLines* editor = WindowOf<EquationsWindow>().Editor())
    editor->SetComment(record->Start + 1, record->Stop + 1,
                       record->CommentTypeNo);  // counted from 1
  ReadUnitsComment(OpenCommentText);
  // Only quote comments get a sum and look for kept offsets.
  if (CommentKind == QuoteComment) {
    record->ShowinFormat = true;
    record->Code = CommentTextSum(OpenCommentText);
    TakeKeptCommentOffsets(record->Code, record->Stop - record->Start, record->OffsetX,
                           record->OffsetY);
  }
  AppendComment(record);
}

// The "[" must be the first character after spaces and tabs: "[kJ/kg] heat" gives "kJ/kg". Without
// both brackets the earlier units stay as they are.
void ReadUnitsComment(const std::string& commentText) {
  size_t open = commentText.find_first_not_of(" \t");
  if (open == npos || commentText[open] != '[') return;
  size_t close = commentText.find(']', open + 1);
  if (close == npos) return;
  std::string units = commentText.substr(open + 1, std::min(close - open - 1, MaxUnitsCommentRead));
  UnitsComment = units.substr(0, MaxUnitsCommentLength);
  UnitsCommentLineNo = SetUpLineNo;
}

std::int32_t CommentTextSum(const std::string& commentText) {
  std::int32_t sum = 0;
  // Bytes are added as unsigned, so those above 127 do not lower the sum. The order does not
  // matter: "ab" and "ba" both give 195.
  for (unsigned char c : commentText) sum += c;
  return sum;
}

bool TakeKeptCommentOffsets(std::int32_t code, std::int32_t length, std::int32_t& offsetX,
                            std::int32_t& offsetY) {
  for (CommentInfoRec* kept = KeptComments; kept; kept = kept->next) {
    if (kept->Code != 0 && kept->Code == code && kept->Stop - kept->Start == length) {
      offsetX = kept->OffsetX;
      offsetY = kept->OffsetY;
      // Each entry is used once, so two identical comments take their offsets in list order.
      kept->Code = 0;
      return true;
    }
  }
  return false;
}

// Must run before the text is read again, as it frees the current records after copying those with
// an offset. Copies kept from an earlier call are dropped first.
void KeepCommentOffsets() {
  FreeLinkedList(KeptComments);
  CommentInfoRec* keptTail = nullptr;
  for (CommentInfoRec* comment = FirstComment; comment; comment = comment->next) {
    if (comment->OffsetX == 0 && comment->OffsetY == 0) continue;
    auto* copy = new CommentInfoRec(*comment);
    // The copied link still points into the list freed below, so it has to be cut.
    copy->next = nullptr;
    if (keptTail) {
      keptTail->next = copy;
    } else {
      KeptComments = copy;
    }
    keptTail = copy;
  }
  FreeLinkedList(FirstComment);
  LastComment = nullptr;
}

}  // namespace zol
