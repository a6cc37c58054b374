// The LaTeX line writer: one logical line of Equations text (an equation or
// a comment) becomes its environment and LaTeX text in the report.  Also the
// readers the Equations walk calls (quoted comments and units, unit brackets,
// brace comments) and the colour names of the report.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "reports/latex_line_context.h"

namespace zol {

struct LatexReportOptions;

// The state of one Equations section, created empty when the section starts.
struct LatexLineState {
  std::string* TexFile = nullptr;  // the report text being written (CR LF lines)
  const LatexReportOptions* Options = nullptr;
  bool doColor = false;
  LatexLineContext Context;
  std::int32_t EquationNumber = 0;
  std::string EquationsText;
  std::size_t ScanPos = 0;  // characters read so far
  std::string LineText;
  std::string CommentBuffer;  // a quoted comment, beginning with its quote
  std::string AttachedComment;
  std::vector<std::string> StringConstants;
  bool InRoutine = false;
  std::int32_t IfDepth = 0, ElseDepth = 0, RepeatDepth = 0, DuplicateDepth = 0;
  std::array<bool, 13> ElseSeen{};  // levels 1 to 12
  bool VSpacePending = false;
  bool ContinuedLine = false, IndentNextLine = false;
  bool InQuotedComment = false, AtEnd = false;
};

// Appends text and then CR LF to the report.
void WriteTexLine(LatexLineState& state, const std::string& text);

// Translates one line and writes it with its environment.
void TranslateEquationLine(std::string text, LatexLineState& state);

// The rewriting passes of an equation line (math mode; the keywords count
// in the state) and of a comment line (text mode), in their order.
std::string LatexMathPipeline(std::string line, LatexLineState& state);
std::string LatexTextPipeline(std::string line, const LatexLineContext& context);

// The pieces "\I " that indent the line (judged before its keywords count).
void WriteIndentation(const std::string& line, LatexLineState& state);

// Sets keywords in their font and keeps the block counters.
std::string TranslateKeywords(std::string text, LatexLineState& state);

// Single-quoted texts out of the line (each leaves the byte 0x19), and back
// in as \SC{...} after every pass.
std::string ExtractStringConstants(std::string text, std::vector<std::string>& constants);
std::string InsertStringConstants(std::string text, std::vector<std::string>& constants);

// True when the line begins with "$": a directive, written as it stands
// (a bracket in it holds no units).
bool IsDirectiveLine(const std::string& lineText);

// After the walk read a double quote: reads up to the closing quote.
void ReadQuotedComment(LatexLineState& state);
// After the walk read a "[" that IsUnitsBracket accepted: its units go to
// the equation as a quoted "[...]" comment would.
void ReadUnitsBracket(LatexLineState& state);
// True when the "[" just read follows a number, so that it holds units.
bool IsUnitsBracket(const LatexLineState& state);
// After the walk read "{": moves past the matching "}".
void SkipBraceComment(LatexLineState& state);

// Colour names of the palette numbers (1 to 16; any other is the default).
std::string TextColorName(int n);
std::string HighlightColorName(int n);
std::string CellColorName(int n);

// The text without its trailing blanks.
std::string TrimTrailingBlanks(std::string text);

}  // namespace zol
