// What the files of the set-up pass share: the state of the pass and the
// steps each file gives the others.  Only those files include it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "compiler/comments.h"
#include "core/model.h"

namespace zol::setup_pass {

// Where the line being set up came from.
enum class LineSource { Editor, Outside, VarInfo, DoLast, IncludedFile };

struct PassState {
  std::string text;          // the Equations text with a CR appended
  size_t pos = 0;            // reading position in text
  std::int32_t posLine = 0;  // 0-based line of the reading position
  // The statement being set up.
  LineSource source = LineSource::Editor;
  LinePlacement place;
  std::int32_t lineEnd = 0;  // editor position after its last character
  bool isRest = false;       // the text after a statement separator
  std::string statement;     // as it came, up to its separator, before comments were removed
  // The text after a statement separator, waiting to be set up: restLine
  // from restStart on.  A line of many statements is copied once, and each
  // statement moves restStart on, so that long lines cost their length.
  bool hasRest = false;
  std::string restLine;
  size_t restStart = 0;
  LinePlacement restPlace;
  std::int32_t restEnd = 0;
  LineSource restSource = LineSource::Editor;
  // Variable-information lines of the block being compiled.
  BlockRec* varInfoBlock = nullptr;
  size_t varInfoNext = 0;
  int keptError = 0;
  // The last number given to an equation solved as it was read (-1, -2, ...),
  // so that those equations show in solution order.
  std::int32_t singleUnknownCounter = 0;
  // An error (or a command's stop request) ended the reading, not a stop the
  // user asked for before it.
  bool errorStopped = false;
};
extern PassState Pass;

// The text from its first non-blank character on.
std::string_view LeadingBlanksRemoved(std::string_view text);
// The text after a statement separator that waits to be set up.
std::string_view PendingRest();
bool InEditor(LineSource source);
// Ends the pass after the current line.
void StopReading();
// Colours the text from start to end in the editor; nothing for a line from
// outside it.
void ColourText(std::int32_t start, std::int32_t end, int style);
void ColourLine(int style);

// Sets up one line (skipped when conditional text is inactive), statement by
// statement up to a separator.
void ProcessSetUpLine(std::string_view line);

// Variable-information lines: the next one of the current block, false when
// none is left.  A new block starts its lines from the first.
bool NextVarInfoLine(std::string& line);

// "$INCLUDE name": reads a text file into the pass or hands another kind of
// file to the later parts.
void IncludeFile(const std::string& line);
// "$INCLUDE" in a Diagram input line: only a text file, read into the pass.
void IncludeDiagramFile(const std::string& line);

// The Equations text line by line, and the "$DOLAST" section.
void ReadEquationsText(bool showSummary);
void ReadDoLastLines();

// The end of the pass: the open sections, then the summary or the solve step.
void FinishPass(bool showSummary, bool setUpIntegrals);

}  // namespace zol::setup_pass
