// Comments in the Equations text: brace comments "{...}" nest and may run
// over many lines; quote comments "..." do not nest and are also shown in the
// Formatted Equations window.  The set-up pass hands every statement line to
// StripComments, which removes the comments, keeps the comment state from
// one line to the next and records each complete comment.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/model.h"

namespace zol {

enum CommentKindType : int { NoCommentOpen = 0, BraceComment = 1, QuoteComment = 2 };

// The comment state of a set-up pass (see ResetCommentState).
extern int CommentDepth;             // nesting depth of the open comment; 0 outside
extern int CommentKind;              // CommentKindType of the open comment
extern std::int32_t CommentStart;    // editor position just after the opening delimiter
extern std::int32_t CommentEnd;      // editor position of the closing delimiter
extern std::string OpenCommentText;  // text of the open comment read so far

// A units comment ("[m]" as a comment's text) and the line it belongs to; the
// equation compiler gives it to a local variable of a Function or Procedure.
inline constexpr int MaxUnitsCommentLength = 30;
extern std::string UnitsComment;
extern std::int32_t UnitsCommentLineNo;

// The comments of the Equations text in text order (head and tail), and the
// records kept aside across a recompile for their display offsets.
extern CommentInfoRec* FirstComment;
extern CommentInfoRec* LastComment;
extern CommentInfoRec* KeptComments;

// Where a statement line lies in the Equations text.  Lines ending in "&" are
// joined to the next one before comments are stripped, so each joined line
// records where it begins in the joined text and in the editor.
struct JoinedLineStart {
  std::int32_t Offset = 0;     // position in the joined line
  std::int32_t EditorPos = 0;  // position of that character in the editor text
};
struct LinePlacement {
  std::int32_t SelStart = -1;  // editor position of the first character; negative:
                               // the line comes from outside the editor
  std::vector<JoinedLineStart> JoinedLines;

  // Editor position of the character at offset in the joined line.
  std::int32_t EditorPosition(std::int32_t offset) const;
};

// Start of a pass: no comment open.
void ResetCommentState();

// Removes the comments from the line (in place) and records every comment
// that closes on it.
void StripComments(std::string& line, const LinePlacement& where);

// Position of the first comment delimiter at or after from (npos when none)
// for the comment state in force; opening tells its role.  An opening
// delimiter sets CommentKind.
size_t FindCommentDelimiter(const std::string& line, size_t from, bool& opening);

// A line that begins with "//" (after blanks) is a comment as a whole when
// no other comment is open.
bool IsLineComment(std::string_view line);

// Blanks every comment of a whole text (its line breaks kept) as the set-up
// pass would strip them, with no comment open at its start.
void BlankComments(std::string& text);

// Appends a record for the comment that just closed.
void RecordComment();

// Reads "[units]" at the start of a comment's text into UnitsComment.
void ReadUnitsComment(const std::string& commentText);

// Sum of the character codes of a comment's text: recognises an unchanged
// comment after a recompile.
std::int32_t CommentTextSum(const std::string& commentText);

// Gives a record the display offsets of an identical comment of the
// previous compile (same code and length) and uses that kept record up.
bool TakeKeptCommentOffsets(std::int32_t code, std::int32_t length, std::int32_t& offsetX,
                            std::int32_t& offsetY);

// Before a recompile: keeps copies of the comments that carry display
// offsets and frees the comment list.
void KeepCommentOffsets();

}  // namespace zol
