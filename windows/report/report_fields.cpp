/*
 * Finds, writes and refreshes fields in formatted text. A paragraph is first spread into cells,
 * one for each character, picture or line break; FieldsOf searches their bytes for marks and
 * answers offsets, and Replaced rebuilds the paragraph from old cells and new runs. The new runs
 * come from FieldRuns, which composes the text, typesets sub- and superscripts, then puts marked
 * letters in the Symbol font. The caller's VarInfo list remembers what was last shown:
 * UpdateFields compares it with the main block's variables, rewrites what changed, and brings the
 * entries up to date after the last paragraph.
 */
#include "windows/report/report_fields.h"

#include <cctype>
#include <cmath>
#include <string_view>

#include "core/display_names.h"
#include "core/number_text.h"
#include "core/rich_text_cells.h"
#include "core/string_pool.h"
#include "windows/diagram/diagram_rich_text.h"

namespace zol {

namespace {

constexpr std::string_view StartMarkLead = "##0";
constexpr std::string_view EndMark = "##99";
// The limit counts both marks as well as the shown text.
constexpr std::size_t MaxFieldLength = 255;
// Nine digits keep std::stoi in range: 999999999 still fits a 32-bit int.
constexpr std::size_t MaxNumberDigits = 9;
constexpr char SymbolMarker = '\x02';
constexpr Extended FreshValue = -9999;
constexpr std::int32_t MaxGreekLength = 30;

using Cell = RichCell;

// A picture or line break gives a NUL byte, so an index into the string is also an index into
// cells. NUL matches no mark character and no digit, so such a cell inside a mark breaks the mark.
std::string BytesOf(const std::vector<Cell>& cells) {
  std::string bytes;
  bytes.reserve(cells.size());
  for (const Cell& cell : cells) bytes += cell.Run->Kind == RunKind::Text ? cell.Byte : '\0';
  return bytes;
}

void AppendRun(RichParagraph& out, const RichRun& run) {
  if (run.Kind == RunKind::Text) {
    AppendText(out, run.Text, run.Format);
  } else {
    out.Runs.push_back(run);
  }
}

void AppendCell(RichParagraph& out, const Cell& cell, const CharacterFormat& format) {
  if (cell.Run->Kind == RunKind::Text) {
    AppendText(out, std::string_view(&cell.Byte, 1), format);
    return;
  }
  // A picture or line break is a single cell, so copying its whole run here adds it once.
  RichRun run = *cell.Run;
  run.Format = format;
  out.Runs.push_back(std::move(run));
}

// Characters [First, End) of a paragraph replaced by runs.
struct Replacement {
  // With First equal to End nothing is removed and Runs go in before that character, as
  // InsertField does.
  std::size_t First = 0;
  std::size_t End = 0;
  std::vector<RichRun> Runs;
};

// The paragraph with the replacements (in text order, not overlapping) made.
RichParagraph Replaced(const RichParagraph& paragraph, const std::vector<Cell>& cells,
                       const std::vector<Replacement>& replacements) {
  RichParagraph out;
  out.Format = paragraph.Format;
  out.EndFormat = paragraph.EndFormat;
  std::size_t i = 0;
  // i is the next cell not yet copied. With ten cells and a replacement of [3, 7), cells 0 to 2
  // are copied, the new runs follow, and copying goes on at 7. Replacements out of order would set
  // i back and copy text twice.
  for (const Replacement& r : replacements) {
    for (; i < r.First; ++i) AppendCell(out, cells[i], cells[i].Run->Format);
    for (const RichRun& run : r.Runs) AppendRun(out, run);
    i = r.End;
  }
  for (; i < cells.size(); ++i) AppendCell(out, cells[i], cells[i].Run->Format);
  return out;
}

// The same paragraph with its runs joined wherever they can be, so that two
// paragraphs compare by what they show.
RichParagraph Joined(const RichParagraph& paragraph) {
  RichParagraph out;
  out.Format = paragraph.Format;
  out.EndFormat = paragraph.EndFormat;
  for (const RichRun& run : paragraph.Runs) AppendRun(out, run);
  return out;
}

// Characters [first, end) of a paragraph as runs of their own, joined.
RichParagraph CellRuns(const std::vector<Cell>& cells, std::size_t first, std::size_t end) {
  RichParagraph out;
  for (std::size_t i = first; i < end; ++i) AppendCell(out, cells[i], cells[i].Run->Format);
  return out;
}

// Searches the bytes for a start mark and checks its parts from left to right. In
// "##01_12_300##99" the kind digit is at 3, the number at 5, its closing "_" at 7 and the end mark
// at 11, so the field is [0, 15) and its shown text [8, 11). The shown text may be empty, as for
// the units of a variable that has none.
std::vector<FieldPlace> FieldsOf(const std::vector<Cell>& cells, std::size_t paragraph) {
  std::vector<FieldPlace> fields;
  const std::string bytes = BytesOf(cells);
  std::size_t from = 0;
  while (true) {
    const std::size_t start = bytes.find(StartMarkLead, from);
    if (start == std::string::npos) break;
    // Each rejection below continues from one character further on, which keeps the loop moving
    // and still finds a good field that starts inside a bad one.
    from = start + 1;
    const std::size_t kind = start + StartMarkLead.size();
    if (kind + 1 >= bytes.size() || bytes[kind] < '1' || bytes[kind] > '6' ||
        bytes[kind + 1] != '_') {
      continue;
    }
    const std::size_t number = kind + 2;
    const std::size_t close = bytes.find('_', number);
    // An empty number is refused here, so the digit test below has at least one character to look
    // at.
    if (close == std::string::npos || close == number || close - number > MaxNumberDigits) continue;
    bool digits = true;
    for (std::size_t i = number; i < close; ++i)
      digits = digits && std::isdigit(static_cast<unsigned char>(bytes[i]));
    if (!digits) continue;
    const std::size_t end = bytes.find(EndMark, close + 1);
    if (end == std::string::npos || end + EndMark.size() - start > MaxFieldLength) continue;
    // A start mark inside the field: the outer one is damaged.
    const std::size_t inner = bytes.find(StartMarkLead, close + 1);
    // The next pass starts behind the outer mark and tries the inner one as a field of its own.
    if (inner != std::string::npos && inner < end) continue;
    fields.push_back({paragraph, start, end + EndMark.size(), close + 1, end,
                      static_cast<FieldKind>(bytes[kind] - '0'),
                      std::stoi(bytes.substr(number, close - number))});
    from = end + EndMark.size();
  }
  return fields;
}

// Only text is put in upper case, so prefix must already be given in capitals.
bool StartsWithUpperPrefix(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

// A part of a name that spells a Greek letter becomes the Symbol marker and
// the letter's Symbol-font code.
std::string GreekPart(const std::string& part) {
  // GreekDisplayName works on a copy, because the untouched part is the answer whenever it turns
  // out not to be one Greek letter.
  std::string letter = part;
  if (part.empty() || part.find('|') != std::string::npos ||
      !GreekDisplayName(letter, MaxGreekLength)) {
    return part;
  }
  // "DELTA" alone gets a tail that keeps the letter apart.
  if (letter.size() != 1 && letter.substr(1) != "_@") return part;
  // The braces make a string of two characters; parentheses would take the marker as a count and
  // give the letter twice.
  return std::string{SymbolMarker, letter[0]};
}

// The name with its leading part, and the part after its first "_", as
// Greek letters.
std::string GreekName(const std::string& name) {
  // Only the first "_" splits the name: "a_b_c" is tried as "a" and "b_c".
  const std::size_t split = name.find('_');
  if (split == std::string::npos) return GreekPart(name);
  return GreekPart(name.substr(0, split)) + "_" + GreekPart(name.substr(split + 1));
}

std::string ValueText(const VariableRec& var) {
  if (var.InUse == 0) return "n/a";
  // For a string variable Value holds the number of its text in the string pool.
  if (var.isStringVar) return GetPoolString(static_cast<std::int32_t>(var.Value));
  return ValueToText(var.DisplayF, var.Value);
}

// The field's text as typeset: Symbol markers before Greek letters and the
// sub- and superscript runs of MarkSubscripts.
struct ComposedText {
  std::string Marked;
  std::vector<SubscriptRun> Runs;
};

// A variable T of 30 with units C gives "30 [C]" as ValueUnits, " [C]" as Units and "T=30 [C]" as
// NameValueUnits. Value and Name return at once, so their text does not pass through
// MarkSubscripts.
ComposedText Compose(FieldKind kind, const VariableRec& var) {
  const std::string units = var.Units.empty() ? "" : " [" + var.Units + "]";
  const std::string name = GreekName(var.Name);
  std::string text;
  switch (kind) {
    case FieldKind::Value: return {ValueText(var), {}};
    case FieldKind::Name: return {name, {}};
    case FieldKind::ValueUnits: text = ValueText(var) + units; break;
    case FieldKind::Units: text = units; break;
    case FieldKind::NameValueUnits: text = name + "=" + ValueText(var) + units; break;
    case FieldKind::NameValue: text = name + "=" + ValueText(var); break;
  }
  // GreekPart turns a part into a letter only when the whole part spells one. This covers a name
  // that merely begins with DELTA, in either case: "DeltaT=5" becomes the marker, "D" and "T=5",
  // and "D" is the capital delta of the Symbol font.
  if ((kind == FieldKind::NameValueUnits || kind == FieldKind::NameValue) &&
      StartsWithUpperPrefix(text, "DELTA")) {
    text.replace(0, 5, std::string{SymbolMarker, 'D'});
  }
  ComposedText composed;
  composed.Marked = MarkSubscripts(text, composed.Runs);
  return composed;
}

// Text runs with every Symbol marker dropped and the character after it in
// the Symbol font.
void AppendWithSymbols(std::vector<RichRun>& out, const RichParagraph& typeset) {
  // Cuts each run at its markers, every piece keeping the run's format apart from the font. A run
  // of marker, "DT=5" gives "D" in Symbol and "T=5" in the old font.
  for (const RichRun& run : typeset.Runs) {
    std::size_t i = 0;
    while (i < run.Text.size()) {
      RichRun piece = run;
      if (run.Text[i] == SymbolMarker && i + 1 < run.Text.size()) {
        piece.Text = run.Text.substr(i + 1, 1);
        piece.Format.FontName = "Symbol";
        piece.Format.Charset = 2;
        i += 2;
      } else {
        // The search starts one character on, so each pass takes at least one character and the
        // loop ends.
        const std::size_t next = run.Text.find(SymbolMarker, i + 1);
        piece.Text = run.Text.substr(i, next == std::string::npos ? next : next - i);
        i = next == std::string::npos ? run.Text.size() : next;
      }
      out.push_back(std::move(piece));
    }
  }
}

RichRun MarkRun(std::string text, CharacterFormat format) {
  format.Hidden = true;
  RichRun run;
  run.Format = std::move(format);
  run.Text = std::move(text);
  return run;
}

// At the start of a paragraph there is no character before, so the first one's format serves; an
// empty paragraph has just its end format.
CharacterFormat FormatBefore(const std::vector<Cell>& cells, std::size_t offset,
                             const RichParagraph& paragraph) {
  if (offset > 0 && offset <= cells.size()) return cells[offset - 1].Run->Format;
  if (offset < cells.size()) return cells[offset].Run->Format;
  return paragraph.EndFormat;
}

// A field's own format: that of its start mark, visible and unprotected.
CharacterFormat BaseFormat(CharacterFormat format) {
  // The start mark is hidden and protected, so without this a rewritten field would hide its shown
  // text too.
  format.Hidden = false;
  format.Protected = false;
  return format;
}

// Variable numbers run from 1 to NVars and index the table directly. Callers must test for null,
// since a field's number comes from the text and may name no variable.
const VariableRec* MainVariable(std::int32_t varNo) {
  if (MainBlock == nullptr || varNo < 1 || varNo > MainBlock->NVars) return nullptr;
  return MainBlock->Variable[static_cast<std::size_t>(varNo)];
}

// The first entry with the number is the one used, though CreateVarInfoList may make several for
// one variable. The pointer is good until the list grows.
VarInfo* EntryOf(std::vector<VarInfo>& list, std::int32_t varNo) {
  for (VarInfo& entry : list)
    if (entry.VarNo == varNo) return &entry;
  return nullptr;
}

void CopyVariable(VarInfo& entry, const VariableRec& var) {
  entry.Name = var.Name;
  entry.Value = var.Value;
  entry.Units = var.Units;
  entry.DisplayF = var.DisplayF;
  entry.Use = var.InUse;
}

}  // namespace

std::vector<FieldPlace> FindFields(const RichDocument& document) {
  std::vector<FieldPlace> fields;
  for (std::size_t p = 0; p < document.Paragraphs.size(); ++p) {
    const std::vector<FieldPlace> found = FieldsOf(CellsOf(document.Paragraphs[p]), p);
    fields.insert(fields.end(), found.begin(), found.end());
  }
  return fields;
}

std::vector<RichRun> FieldRuns(FieldKind kind, std::int32_t varNo, const VariableRec& var,
                               const CharacterFormat& format) {
  // Protection is set before the marks are made, so MarkRun passes it on to both of them.
  CharacterFormat shown = BaseFormat(format);
  shown.Protected = true;
  const ComposedText composed = Compose(kind, var);
  RichParagraph typeset;
  AppendTypeset(typeset, composed.Marked, composed.Runs, 0, shown);

  std::vector<RichRun> runs;
  runs.push_back(MarkRun(
      "##0" + std::to_string(static_cast<int>(kind)) + "_" + std::to_string(varNo) + "_", shown));
  // The markers go after typesetting because the subscript runs were worked out on text that still
  // held them.
  AppendWithSymbols(runs, typeset);
  runs.push_back(MarkRun(std::string(EndMark), shown));
  return runs;
}

std::vector<RichRun> NewField(FieldKind kind, std::int32_t varNo, const CharacterFormat& format,
                              bool blanks, std::vector<VarInfo>& list) {
  const VariableRec* var = MainVariable(varNo);
  if (var == nullptr) return {};
  const CharacterFormat base = BaseFormat(format);
  std::vector<RichRun> runs = FieldRuns(kind, varNo, *var, base);
  if (blanks) {
    RichRun blank;
    blank.Format = base;
    blank.Text = "  ";
    runs.push_back(std::move(blank));
  }
  // The entry takes the values just written, so the next refresh does not see the new field as
  // changed. An entry already there is left alone, because older fields of the variable may still
  // show its old values.
  if (EntryOf(list, varNo) == nullptr) {
    VarInfo entry;
    entry.VarNo = varNo;
    CopyVariable(entry, *var);
    list.push_back(std::move(entry));
  }
  return runs;
}

TextPlace InsertField(RichDocument& document, TextPlace place, FieldKind kind, std::int32_t varNo,
                      bool blanks, std::vector<VarInfo>& list) {
  // Tested before anything is touched, so an unknown number leaves even an empty document without
  // a new paragraph.
  if (MainVariable(varNo) == nullptr) return place;
  if (document.Paragraphs.empty()) document.Paragraphs.emplace_back();
  // A place beyond the text is moved to the last paragraph, and below to the end of its paragraph.
  place.Paragraph = std::min(place.Paragraph, document.Paragraphs.size() - 1);
  RichParagraph& paragraph = document.Paragraphs[place.Paragraph];
  const std::vector<Cell> cells = CellsOf(paragraph);
  place.Offset = std::min(place.Offset, cells.size());

  Replacement field{
      place.Offset, place.Offset,
      NewField(kind, varNo, FormatBefore(cells, place.Offset, paragraph), blanks, list)};
  std::size_t length = 0;
  // Counts as the cells do. Value 30 of variable 12 takes 8 for "##01_12_", 2 for "30", 4 for the
  // end mark and 2 for the blanks, so the place after it is 16 further on.
  for (const RichRun& run : field.Runs) length += run.Kind == RunKind::Text ? run.Text.size() : 1;
  paragraph = Replaced(paragraph, cells, {field});
  return {place.Paragraph, place.Offset + length};
}

// A variable shown by two fields gets two entries. Value, Units and Use keep their starting
// values, which mark the entry as fresh.
std::vector<VarInfo> CreateVarInfoList(const RichDocument& document) {
  std::vector<VarInfo> list;
  for (const FieldPlace& field : FindFields(document)) {
    const VariableRec* var = MainVariable(field.VarNo);
    if (var == nullptr) continue;
    VarInfo entry;
    entry.VarNo = field.VarNo;
    entry.Name = var->Name;
    entry.DisplayF = var->DisplayF;
    list.push_back(std::move(entry));
  }
  return list;
}

bool FieldChanged(FieldKind kind, const VarInfo& entry, const VariableRec& var) {
  // A fresh entry's Use of -999 is caught here, whatever the kind. A variable not in use is
  // written at every refresh; UpdateFields then reports no edit if the field reads the same.
  if (var.InUse != entry.Use || var.InUse == 0) return true;
  const Extended size = std::fabs(var.Value);
  const Extended change = std::fabs(var.Value - entry.Value);
  // The limit is relative above 0.01 and fixed below it: a value of 100 must move by more than
  // 1E-6, one of 0.001 by more than 1E-8. The fixed limit keeps a value at or near zero from
  // counting every tiny change.
  const bool value =
      var.Value != FreshValue && (size <= 0.01L ? change > 1E-8L : change > size * 1E-8L);
  const bool units = var.Units != entry.Units;
  const bool name = var.Name != entry.Name;
  switch (kind) {
    case FieldKind::Value: return value;
    case FieldKind::ValueUnits: return value || units;
    case FieldKind::NameValueUnits: return value || units || name;
    case FieldKind::Units: return units;
    case FieldKind::Name: return name;
    case FieldKind::NameValue: return false;
  }
  return false;
}

FieldRefresh UpdateFields(RichDocument& document, std::vector<VarInfo>& list) {
  FieldRefresh refresh;
  std::int32_t position = 0;
  for (std::size_t p = 0; p < document.Paragraphs.size(); ++p) {
    RichParagraph& paragraph = document.Paragraphs[p];
    const std::vector<Cell> cells = CellsOf(paragraph);
    std::vector<Replacement> replacements;
    for (const FieldPlace& field : FieldsOf(cells, p)) {
      VarInfo* entry = EntryOf(list, field.VarNo);
      const VariableRec* var = MainVariable(field.VarNo);
      if (entry == nullptr || var == nullptr) continue;
      // With several fields of one variable, the entry ends up with the place of the last of them.
      entry->FieldStart = position + static_cast<std::int32_t>(field.First);
      entry->FieldEnd = position + static_cast<std::int32_t>(field.End);
      if (!FieldChanged(field.Kind, *entry, *var)) continue;
      replacements.push_back(
          {field.First, field.End,
           FieldRuns(field.Kind, field.VarNo, *var, BaseFormat(cells[field.First].Run->Format))});
      // The reference holds only until the next push_back, so it is used within this pass.
      const Replacement& made = replacements.back();
      // Both sides are joined and carry default paragraph formats, so only what the field shows
      // and how it looks is compared, not how it was cut into runs.
      if (CellRuns(cells, field.First, field.End) != Joined(RichParagraph{{}, made.Runs, {}}))
        refresh.Edits.push_back({p, field.First, field.End, made.Runs});
    }
    // Paragraphs are joined by CR LF in the text's positions.
    position += static_cast<std::int32_t>(cells.size()) + 2;
    // The position has to be advanced before this, or paragraphs without a rewritten field would
    // be left out of the count.
    if (replacements.empty()) continue;
    refresh.Rewritten += static_cast<std::int32_t>(replacements.size());
    RichParagraph rewritten = Replaced(paragraph, cells, replacements);
    // Compared before the move below, while paragraph still holds the old text.
    refresh.TextChanged = refresh.TextChanged || Joined(rewritten) != Joined(paragraph);
    paragraph = std::move(rewritten);
  }
  // Copying waits until all paragraphs are done. Done inside the loop, it would make a second
  // field of the same variable look unchanged and keep its old text.
  for (VarInfo& entry : list)
    if (const VariableRec* var = MainVariable(entry.VarNo)) CopyVariable(entry, *var);
  return refresh;
}

RichDocument WithoutFieldMarks(const RichDocument& document) {
  RichDocument out = document;
  for (std::size_t p = 0; p < document.Paragraphs.size(); ++p) {
    // Cells are taken from the source, not from the copy, so writing to out does not disturb them.
    const std::vector<Cell> cells = CellsOf(document.Paragraphs[p]);
    std::vector<Replacement> replacements;
    for (const FieldPlace& field : FieldsOf(cells, p)) {
      RichParagraph shown;
      for (std::size_t i = field.ShownFirst; i < field.ShownEnd; ++i)
        AppendCell(shown, cells[i], BaseFormat(cells[i].Run->Format));
      replacements.push_back({field.First, field.End, std::move(shown.Runs)});
    }
    // A paragraph without fields keeps its runs exactly as copied, protection included.
    if (!replacements.empty())
      out.Paragraphs[p] = Replaced(document.Paragraphs[p], cells, replacements);
  }
  return out;
}

RichDocument WithHiddenShown(const RichDocument& document) {
  RichDocument out = document;
  for (RichParagraph& paragraph : out.Paragraphs) {
    for (RichRun& run : paragraph.Runs) {
      if (!run.Format.Hidden) continue;
      // Works on the copy, so the caller's document keeps its hidden runs.
      run.Format.Hidden = false;
      run.Format.StrikeOut = true;
    }
  }
  return out;
}

// The name is written as it is spelled, without Greek letters or typesetting, while the value
// reads as it does in a field.
std::string FieldStatusText(const VariableRec& var) {
  std::string text = " " + var.Name + " = " + ValueText(var);
  if (!var.Units.empty()) text += " [" + var.Units + "]";
  return text;
}

}  // namespace zol
