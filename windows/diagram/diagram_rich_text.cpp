/*
 * Turns the design text of a rich-text item into the text shown in use mode. Each paragraph is
 * split into cells, one per character or embedded object, and copied cell by cell until a "#" mark
 * is met. The mark's variable is looked up and its value, units or name appended in the format of
 * the "#". Names and units pass through two steps that depend on each other: MarkSubscripts
 * records the runs by position, and AppendTypeset reads those positions in the very string the
 * first step returned.
 */
#include "windows/diagram/diagram_rich_text.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "core/model.h"
#include "core/number_text.h"
#include "core/rich_text_cells.h"
#include "core/string_pool.h"
#include "core/variable_lookup.h"

namespace zol {

namespace {

constexpr char RunMarker = '\x01';
constexpr std::size_t MaxNameLength = 29;
// Limits only the copy of the text kept in a SubscriptRun; the run itself may be longer.
constexpr std::size_t MaxRunText = 30;
// Must stay in capitals, because StartsWithUpperPrefix raises only the text it tests, not the
// prefix.
constexpr std::string_view GreekDelta = "DELTA";
// The Symbol font draws this letter as a capital delta.
constexpr char SymbolDelta = 'D';

// Brackets are not among these characters, so a mark can name an array element such as "T[1]" as a
// whole.
bool IsNameEnd(char c) {
  static constexpr std::string_view Ending = " =+-*/^(){},:;\xC0\r\"\\";
  return Ending.find(c) != std::string_view::npos;
}

// Typesetting also stops at brackets, which keeps an array subscript or a unit's closing bracket
// on the base line.
bool IsBracketNameEnd(char c) { return IsNameEnd(c) || c == '[' || c == ']'; }

bool StartsWithUpperPrefix(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

using Cell = RichCell;

void AppendCell(RichParagraph& out, const Cell& cell) {
  if (cell.IsText()) {
    AppendText(out, std::string_view(&cell.Byte, 1), cell.Run->Format);
  } else {
    out.Runs.push_back(*cell.Run);
  }
}

// Serves one document: Fill moves the result out at its end, so each call of FillLiveValues makes
// a new filler.
class LiveValueFiller {
 public:
  LiveText Fill(const RichDocument& design) {
    for (const RichParagraph& paragraph : design.Paragraphs) {
      RichParagraph& out = result_.Shown.Paragraphs.emplace_back();
      out.Format = paragraph.Format;
      out.EndFormat = paragraph.EndFormat;
      FillParagraph(CellsOf(paragraph), out);
    }
    return std::move(result_);
  }

 private:
  LiveText result_;
  // Collects the runs of all marks in the document, so the limit of MaxSubscriptRuns holds for the
  // whole text and not for each mark.
  std::vector<SubscriptRun> runs_;

  void FillParagraph(const std::vector<Cell>& cells, RichParagraph& out) {
    std::size_t i = 0;
    while (i < cells.size()) {
      const Cell& cell = cells[i];
      if (!cell.IsText() || cell.Byte != '#') {
        AppendCell(out, cell);
        ++i;
        continue;
      }
      // A "#" at the end disappears, and so does one with no kind digit,
      // with the character after it.
      if (i + 1 >= cells.size()) break;
      const Cell& kind = cells[i + 1];
      if (!kind.IsText() || kind.Byte < '1' || kind.Byte > '5') {
        // A cell that is not text is kept: only the "#" is passed over, and the object is copied
        // on the next turn.
        i += kind.IsText() ? 2 : 1;
        continue;
      }
      // Set before the lookup, so a mark with an unknown name counts as well and ShownItemDocument
      // shows the filled text.
      result_.HasZOLVariable = true;
      // The name: up to a name-ending character, a format change or 29 characters.
      std::size_t end = i + 2;
      std::string name;
      // The format is compared with that of the name's first character, cells[i + 2], which is
      // sure to exist once name is not empty.
      while (end < cells.size() && cells[end].IsText() && !IsNameEnd(cells[end].Byte) &&
             name.size() < MaxNameLength &&
             (name.empty() || cells[end].Run->Format == cells[i + 2].Run->Format)) {
        name += cells[end].Byte;
        ++end;
      }
      std::string period;
      std::int32_t varNo = name.empty() ? 0 : FindVariable(name);
      // A period does not end a name, so "#1P." is first looked up as "P." and then as "P". In the
      // second case the period is put back after the value. A lone "." is left out, as it would
      // give an empty name.
      if (varNo == 0 && name.size() > 1 && name.back() == '.') {
        varNo = FindVariable(name.substr(0, name.size() - 1));
        if (varNo != 0) {
          name.pop_back();
          period = ".";
        }
      }
      // Number 0 means not found, and the upper bound keeps the index inside the current block's
      // list. An unknown "#1Q" shows as "1Q", with its digit.
      if (varNo == 0 || !CurrentBlock ||
          varNo >= static_cast<std::int32_t>(CurrentBlock->Variable.size())) {
        // The unresolved name shows without its "#".
        for (std::size_t j = i + 1; j < end; ++j) AppendCell(out, cells[j]);
      } else {
        const CharacterFormat& format = cell.Run->Format;
        AppendReplacement(out, kind.Byte, *CurrentBlock->Variable[static_cast<std::size_t>(varNo)],
                          format);
        AppendText(out, period, format);
        result_.Replaced = true;
      }
      i = end;
    }
  }

  void AppendTypesetText(RichParagraph& out, const std::string& text,
                         const CharacterFormat& format) {
    // Taken before MarkSubscripts adds its runs: with 3 runs already stored, this text's own runs
    // begin at index 3.
    const std::size_t first = runs_.size();
    const std::string marked = MarkSubscripts(text, runs_);
    AppendTypeset(out, marked, runs_, first, format);
  }

  // The kind digit picks the form. For a variable P with value text "120" and units "kPa", 1 gives
  // "120", 2 "120 [kPa]", 3 "P=120 [kPa]", 4 "[kPa]" and 5 "P".
  void AppendReplacement(RichParagraph& out, char kind, const VariableRec& var,
                         const CharacterFormat& format) {
    // A string variable holds the number of its pooled text in Value, not a quantity to format.
    const std::string value = var.isStringVar ? GetPoolString(static_cast<std::int32_t>(var.Value))
                                              : ValueToText(var.DisplayF, var.Value);
    const std::string units = var.Units.empty() ? "" : " [" + var.Units + "]";
    switch (kind) {
      case '1': AppendText(out, value, format); break;
      case '2':
        // The value is appended as it is and only the units are typeset, so a "_" inside a string
        // value stays visible.
        AppendText(out, value, format);
        if (!units.empty()) {
          AppendText(out, " [", format);
          AppendTypesetText(out, var.Units, format);
          AppendText(out, "]", format);
        }
        break;
      case '3': {
        std::string text = var.Name + "=" + value + units;
        // "DELTAT=5" becomes a Symbol "D" followed by "T=5"; the five letters are cut off before
        // the rest is typeset.
        if (StartsWithUpperPrefix(text, GreekDelta)) {
          CharacterFormat symbol = format;
          symbol.FontName = "Symbol";
          // 2 is the Windows symbol character set, which goes with the Symbol font.
          symbol.Charset = 2;
          AppendText(out, std::string(1, SymbolDelta), symbol);
          text.erase(0, GreekDelta.size());
        }
        AppendTypesetText(out, text, format);
        break;
      }
      case '4': AppendTypesetText(out, "[" + var.Units + "]", format); break;
      default: AppendTypesetText(out, var.Name, format); break;
    }
  }
};

}  // namespace

void AppendTypeset(RichParagraph& out, const std::string& marked,
                   const std::vector<SubscriptRun>& runs, std::size_t firstRun,
                   const CharacterFormat& format) {
  std::size_t next = firstRun;
  std::size_t i = 0;
  while (i < marked.size()) {
    // The runs are in order of position, so comparing with the next one is enough. A code 1 that
    // belongs to no run is copied as text.
    if (next < runs.size() && static_cast<std::size_t>(runs[next].First) == i &&
        marked[i] == RunMarker) {
      const SubscriptRun& run = runs[next++];
      const std::size_t last =
          std::min<std::size_t>(static_cast<std::size_t>(run.Last), marked.size() - 1);
      // The marker at i is left out: "P_sat=5" has a run from 1 to 4, so 3 characters from
      // position 2 on, "sat", are lowered. A run holding only its marker adds nothing.
      if (last > i)
        AppendText(out, std::string_view(marked).substr(i + 1, last - i),
                   ToggleSubscript(format, run.Kind == SubscriptRun::Superscript));
      i = last + 1;
      continue;
    }
    AppendText(out, std::string_view(&marked[i], 1), format);
    ++i;
  }
}

std::string MarkSubscripts(const std::string& text, std::vector<SubscriptRun>& runs) {
  // The added blank ends a run that reaches the end of the text; it is trimmed again before
  // returning.
  std::string s = text + " ";
  std::size_t sub = 0, sup = 0;
  bool subOpen = false, supOpen = false;
  // At most one of the two kinds is open at a time, so subOpen alone tells which start and kind to
  // record.
  const auto endRun = [&](std::size_t last) {
    const std::size_t first = subOpen ? sub : sup;
    runs.push_back({subOpen ? SubscriptRun::Subscript : SubscriptRun::Superscript,
                    static_cast<std::int32_t>(first), static_cast<std::int32_t>(last),
                    s.substr(first, std::min(last - first + 1, MaxRunText))});
    subOpen = supOpen = false;
  };
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if ((subOpen || supOpen) && IsBracketNameEnd(c)) {
      // The ending character stays outside the run, so the run's last position is the one before
      // it.
      endRun(i - 1);
      continue;
    }
    // Counted anew for each character, and including runs the caller had stored before this call.
    const bool roomForRun = runs.size() < MaxSubscriptRuns;
    if (c == '_' && !supOpen) {
      // "T_1_2" thus gets one subscript, "1,2".
      if (subOpen) {
        // A second "_" inside a subscript separates, as in an argument list.
        s[i] = ',';
      } else if (i + 3 < s.size() &&
                 (StartsWithUpperPrefix(std::string_view(s).substr(i + 1), "DOT") ||
                  StartsWithUpperPrefix(std::string_view(s).substr(i + 1), "BAR") ||
                  StartsWithUpperPrefix(std::string_view(s).substr(i + 1), "HAT"))) {
        s.erase(i, 4);  // accents are not shown in rich text
      } else if (roomForRun) {
        s[i] = RunMarker;
        sub = i;
        subOpen = true;
      }
    } else if ((c == '^' || c == '|') && !subOpen && !supOpen && roomForRun) {
      s[i] = RunMarker;
      sup = i;
      supOpen = true;
    }
  }
  if (subOpen || supOpen) endRun(s.size() - 1);
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

LiveText FillLiveValues(const RichDocument& design) { return LiveValueFiller().Fill(design); }

RichDocument ShownItemDocument(const PlotObjectRec& object, bool design) {
  // An item without stored text shows an empty document.
  if (!object.RichText) return {};
  const std::vector<std::uint8_t>& bytes = *object.RichText;
  RichDocument text =
      ReadRichDocument(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  if (design) return text;
  LiveText live = FillLiveValues(text);
  // Without a mark the design text itself is returned, so a plain "#" in it stays, though the
  // filler would have dropped it.
  return live.HasZOLVariable ? std::move(live.Shown) : text;
}

}  // namespace zol
