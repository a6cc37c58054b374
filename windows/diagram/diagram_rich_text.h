// The live values of a Diagram rich-text item.  Its design text holds marks
// that stand for a variable of the model: "#", a kind digit and the
// variable's name ("p = #1P kPa").  In use mode each mark is replaced by
// the variable's value, units or name, typeset with sub- and superscripts
// and Greek letters; the design text itself never changes.  The marks are
// read in the plain text: a change of character format inside a name ends
// the name, format changes between the "#" and the digit are passed over,
// and a replacement takes the format of its "#".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/rich_text.h"
#include "plot/plot_records.h"

namespace zol {

// A sub- or superscript run found by the typesetting: its first position
// holds the marker code 1, the rest is raised or lowered.
struct SubscriptRun {
  enum Kind : std::int32_t { Subscript = 1, Superscript = 2 };
  Kind Kind = Subscript;
  std::int32_t First = 0;
  std::int32_t Last = 0;
  std::string Text;
};

// At most this many runs are typeset in one pass; a further "_", "^" or "|"
// stays as it is.
inline constexpr std::size_t MaxSubscriptRuns = 20;

// Typesets one piece of text: "_" opens a subscript, "^" and "|" a
// superscript, each with a code 1, until a name-ending character or a
// bracket; "_DOT", "_BAR" and "_HAT" are dropped.  The runs found are added
// to runs.  Trailing blanks are removed.
std::string MarkSubscripts(const std::string& text, std::vector<SubscriptRun>& runs);

// Appends text that MarkSubscripts typeset, from its run firstRun on: the
// runs raised or lowered in format, the markers dropped.
void AppendTypeset(RichParagraph& out, const std::string& marked,
                   const std::vector<SubscriptRun>& runs, std::size_t firstRun,
                   const CharacterFormat& format);

struct LiveText {
  RichDocument Shown;
  bool HasZOLVariable = false;  // the text holds a mark
  bool Replaced = false;        // a mark named a variable
};

// The design text with every mark replaced, through FindVariable in the
// current block.
LiveText FillLiveValues(const RichDocument& design);

// The text a rich-text item shows: its design text in design mode, with its
// live values in use mode.
RichDocument ShownItemDocument(const PlotObjectRec& object, bool design);

}  // namespace zol
