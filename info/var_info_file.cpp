/*
 * Saves the guesses, limits, display formats and units of variables as tab-separated lines and
 * reads such lines back. Reading matches the block and name at the start of a line with the
 * current block or with a routine's local variables, then passes the remainder to field readers
 * that each cut their field off its front, so they must run in column order. Saving builds the
 * lines, merges them by name into those of the target file and replaces that file.
 * FileDecimalSeparator ties lines together: numbers read set it, and names on later lines are
 * converted by it.
 */
#include "info/var_info_file.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "core/alerts.h"
#include "core/charsets.h"
#include "core/desktop.h"
#include "core/error_state.h"
#include "core/file_names.h"
#include "core/file_replace.h"
#include "core/folders.h"
#include "core/global_reset.h"
#include "core/held_value.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/sounds.h"
#include "core/string_pool.h"
#include "core/text_helpers.h"
#include "core/variable_comments.h"
#include "core/variable_lookup.h"
#include "info/constants.h"

namespace zol {

// '\0' until a number with a separator has been read, then the '.' or ',' of the latest such
// number. A whole number leaves it as it is.
char FileDecimalSeparator = '\0';

namespace {

void ResetVarInfoFile() { FileDecimalSeparator = '\0'; }
ZOL_RESET_HOOK(ResetVarInfoFile)

constexpr int MaxUnitsLength = 30;
constexpr int MaxKeyVariableNumber = 500;

// Style letters of the display-format field, in DisplayStyle order.
constexpr char StyleLetters[] = {'E', 'F', 'N', 'A', 'S', 'G', 'T'};

// The field at the start of rest, up to its tab; rest moves past the tab, or
// to its end when there is none.
std::string_view TakeField(std::string_view& rest) {
  const std::size_t tab = rest.find('\t');
  // Without a tab, substr takes everything up to the end, so the last field of a line needs no tab
  // behind it.
  const std::string_view field = rest.substr(0, tab);
  rest = tab == std::string_view::npos ? std::string_view{} : rest.substr(tab + 1);
  return field;
}

// A string guess: up to the first tab outside single quotes, without its
// enclosing quotes.
std::string TakeStringField(std::string_view& rest) {
  bool quoted = false;
  std::size_t end = 0;
  // A tab between quotes belongs to the text, so 'a[tab]b' stays one field. An unclosed quote
  // takes the remainder of the line.
  while (end < rest.size() && (quoted || rest[end] != '\t')) {
    if (rest[end] == '\'') quoted = !quoted;
    ++end;
  }
  std::string_view text = rest.substr(0, end);
  rest = end < rest.size() ? rest.substr(end + 1) : std::string_view{};
  // The size test keeps a single quote character from counting as both the opening and the closing
  // one.
  if (text.size() >= 2 && text.front() == '\'' && text.back() == '\'')
    text = text.substr(1, text.size() - 2);
  return std::string(text);
}

// Gives a letter and one digit, such as "F3", the two characters that ReadFormatFields looks at.
std::string DisplayFormatCode(const DecForm& form) {
  return std::string(1, StyleLetter(form.Style)) + std::to_string(form.Digits).substr(0, 1);
}

// The display format, format code and units fields; false when the display
// format's digit is unreadable.  keyFollows tells whether a tab follows the
// units.
bool ReadFormatFields(std::string_view& rest, DecForm& form, SmallInt& show, std::string& units,
                      bool& keyFollows) {
  const std::string_view format = TakeField(rest);
  // Checked before anything is stored, so a bad format leaves form, show and units as they were.
  if (format.size() < 2 || format[1] < '0' || format[1] > '9') {
    PlayErrorSound();
    return false;
  }
  const char* letter =
      std::find(std::begin(StyleLetters), std::end(StyleLetters),
                static_cast<char>(std::toupper(static_cast<unsigned char>(format[0]))));
  // An unknown letter keeps the present style, while the digit is still taken.
  if (letter != std::end(StyleLetters))
    form.Style = static_cast<DisplayStyle>(letter - std::begin(StyleLetters));
  form.Digits = static_cast<SmallInt>(format[1] - '0');

  std::string code(TakeField(rest));
  // The sign goes before the number is read, so "-2" is stored as 2. Text that is no integer, or
  // one outside the 16-bit range, gives 1.
  if (!code.empty() && code[0] == '-') code.erase(0, 1);
  std::int32_t value = 0;
  const bool integer = TextToInt(TrimBlanks(code), value) && value >= -32768 && value <= 32767;
  show = static_cast<SmallInt>(integer ? value : 1);

  // Must be asked before the units are taken: afterwards rest is empty both for a missing key
  // field and for an empty one.
  keyFollows = rest.find('\t') != std::string_view::npos;
  units = std::string(TakeField(rest).substr(0, MaxUnitsLength));
  return true;
}

// The next key number after the main program's key variables; 0 when the
// list is full.
SmallInt NextKeyNumber() {
  SmallInt highest = 0;
  int count = 0;
  for (int i = 1; i <= MainBlock->NAlphaVar; ++i) {
    const SmallInt key = MainBlock->Var(MainBlock->AlphaVar[i])->KeyVarNo;
    if (key <= 0) continue;
    highest = std::max(highest, key);
    ++count;
  }
  // The limit applies to the count, while the new number follows the highest one and leaves gaps
  // open: keys 1, 2 and 5 give 6.
  return count >= MaxKeyVariableNumber ? 0 : static_cast<SmallInt>(highest + 1);
}

// The first character is the key flag and the remainder is the comment. "1inlet state" on a
// variable with key number 3 keeps the 3 and stores "inlet state"; without a number the variable
// gets the next one. A "0" removes the number but still stores the comment, and an empty field
// changes nothing.
void ReadKeyField(std::string_view field, std::int32_t n, VariableRec& var) {
  if (field.empty()) return;
  if (field[0] == '0') {
    var.KeyVarNo = 0;
  } else if (var.KeyVarNo <= 0) {
    const SmallInt next = NextKeyNumber();
    if (next == 0) {
      PlayErrorSound();
    } else {
      var.KeyVarNo = next;
    }
  }
  // The comments are indexed by variable number and the vector may be shorter than that, so it
  // grows to hold position n.
  if (VariableComments.size() <= static_cast<std::size_t>(n)) VariableComments.resize(n + 1);
  VariableComments[n] = TrimBlanks(std::string(field.substr(1)));
}

// One variable line of the block; false when it ends the reading.
bool ReadBlockVariable(std::string_view rest, std::int32_t n) {
  VariableRec& var = *CurrentBlock->Var(n);
  // Asked once a line, so that the guess and both limits are treated alike. With Ctrl down each
  // link number is cleared once its field has been read; otherwise the links stay.
  const bool clearLinks = CtrlKeyDown();
  if (var.isStringVar) {
    // A string variable keeps the pool id of its text in Value; Guess is not touched.
    var.Value = InternString(TakeStringField(rest));
  } else {
    // Fields are stored as they are read, so a line that fails at its upper limit has already set
    // the guess and the lower limit.
    if (!ReadVarInfoNumber(rest, var.Guess)) return false;
    if (clearLinks) var.GuessVarNo = 0;
  }
  if (!ReadVarInfoNumber(rest, var.Lower)) return false;
  if (clearLinks) var.LowerVarNo = 0;
  // An unreadable upper limit has sounded already, an empty one not yet.
  const bool upperEmpty = rest.find('\t') == 0 || rest.find('\t') == std::string_view::npos;
  // upperEmpty has to be worked out before this call, which moves rest past the field.
  if (!ReadVarInfoNumber(rest, var.Upper)) {
    if (upperEmpty) PlayErrorSound();
    return false;
  }
  if (clearLinks) var.UpperVarNo = 0;
  bool keyFollows = false;
  if (!ReadFormatFields(rest, var.DisplayF, var.Show, var.Units, keyFollows)) return false;
  // The key field is used for the main program alone, as NextKeyNumber counts only the variables
  // of MainBlock.
  if (keyFollows && CurrentBlock->IsMain()) ReadKeyField(TakeField(rest), n, var);
  return true;
}

// One line of the routine's local variables; false when it ends the reading.
bool ReadRoutineVariable(std::string_view rest, ParRec& local) {
  // Skips the guess and limit columns, which RoutineVarInfoLine leaves empty, to reach the display
  // format.
  for (int field = 0; field < 3; ++field) TakeField(rest);
  bool keyFollows = false;
  return ReadFormatFields(rest, local.DisplayF, local.Show, local.Units, keyFollows);
}

// The routine's local variable of that name (any case), by its record.
ParRec* LocalVariableNamed(std::int32_t routine, const std::string& name) {
  const std::string upper = UpperCase(name);
  for (ParRec* p = UserFunctions[routine]->FirstParHndl.get(); p != nullptr; p = p->next)
    if (UpperCase(p->Name) == upper) return p;
  return nullptr;
}

// The model line names another model than the one open: the user decides.
bool OtherModelAccepted(const std::string& line) {
  const std::string saved = line.substr(2);
  // Only the file parts are compared, in upper case, so a model moved to another folder raises no
  // question.
  if (UpperCase(FilePart(saved)) == UpperCase(FilePart(DocumentFileName))) return true;
  SetErrorArg(1, saved);
  return ShowAlert(GetMessageText(MsgVariableInfoFromOtherFile), AlertWarningYesNo, true) == mrYes;
}

// The name with its subscript separators in the current convention, when
// the file's numbers were written in the other one.
void ConvertSubscriptSeparators(std::string& name) {
  if (FileDecimalSeparator == '\0' || FileDecimalSeparator == DecimalChar) return;
  // With a decimal point in force X[1;2] becomes X[1,2]; with a decimal comma the change goes the
  // other way, because the comma is then taken by the numbers.
  const char from = DecimalChar == '.' ? ';' : ',';
  const char to = DecimalChar == '.' ? ',' : ';';
  std::replace(name.begin(), name.end(), from, to);
}

std::string WithoutLineBreaks(std::string text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The CR of a CR LF pair is dropped and its LF gives the bar, so a pair becomes one '|' and
    // not two. A break left in the text would split the variable's line in the file.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    out += text[i] == '\r' || text[i] == '\n' ? '|' : text[i];
  }
  return out;
}

std::string NameOfLine(const std::string& line) { return line.substr(0, line.find('\t')); }

// These lines begin with "//" like the model line, and this test keeps MergeVarInfoLines from
// removing them as one.
bool IsDiagramLine(const std::string& line) {
  return line.starts_with("//RG") || line.starts_with("//CB");
}

}  // namespace

char StyleLetter(DisplayStyle style) {
  // A style outside the table, even a negative one, becomes an index past its end and gives 'A'.
  const auto index = static_cast<std::size_t>(style);
  return index < std::size(StyleLetters) ? StyleLetters[index] : 'A';
}

HandlerSlot<VarInfoDialogPresence>& VarInfoDialog() {
  // Created at the first call, so the slot can be used during the static initialisation of other
  // files.
  static HandlerSlot<VarInfoDialogPresence> slot;
  return slot;
}

// Takes one number off the front of rest; the field must have a tab behind it. A missing tab or an
// empty field returns false silently and leaves value alone, whereas unreadable text sets value to
// 1 and sounds.
bool ReadVarInfoNumber(std::string_view& rest, Extended& value) {
  const std::size_t tab = rest.find('\t');
  if (tab == std::string_view::npos) {
    rest = {};
    return false;
  }
  std::string field(rest.substr(0, tab));
  rest = rest.substr(tab + 1);
  if (field.empty()) return false;
  const std::string upper = UpperCase(field);
  if (upper == "INFINITY" || upper == "-INFINITY") {
    value = upper[0] == '-' ? -InfinityValue : InfinityValue;
    return true;
  }
  if (field.find('.') != std::string::npos) {
    FileDecimalSeparator = '.';
  } else if (field.find(',') != std::string::npos) {
    FileDecimalSeparator = ',';
  }
  // Brings the first separator of each kind to the one in force: with '.' set, "1,5" is read as
  // "1.5".
  for (const char separator : {'.', ','}) {
    const std::size_t at = field.find(separator);
    if (at != std::string::npos && separator != DecimalChar) field[at] = DecimalChar;
  }
  int errorPos = 0;
  const Extended read = TextToReal(field, errorPos);
  // A result that is not finite counts as unreadable; infinity has to be written as the word
  // handled above.
  if (errorPos != 0 || !std::isfinite(read)) {
    value = 1;
    PlayErrorSound();
    return false;
  }
  value = read;
  return true;
}

bool ReadVarInfoFile(const std::string& fileName, bool force, bool checkModel) {
  // Lookups below may set an error for a name that is no variable; the
  // caller's own error state stays as it was.
  const Held<int> keptError(ErrorState, 0);
  std::int32_t routine = 0;
  // The target shown in the dialog decides what is read. A valid routine number selects that
  // routine's local variables; otherwise CurrentBlock moves to the target's block, or to MainBlock
  // when it has none, and stays there after the read. Without a target CurrentBlock is used as it
  // is.
  if (const std::optional<VarInfoTarget> target = VarInfoDialog().Get().ShownTarget()) {
    routine = target->routine;
    if (routine <= 0 || routine >= static_cast<std::int32_t>(UserFunctions.size()) ||
        UserFunctions[routine] == nullptr) {
      routine = 0;
      CurrentBlock = target->block != nullptr ? target->block : MainBlock;
    }
  }
  const std::optional<std::filesystem::path> path = FoundFilePath(fileName);
  if (!path) {
    SetError(ErrFileNotFound, fileName);
    ShowAlert(GetMessageText(ErrFileNotFound), AlertError, true);
    return false;
  }
  std::ifstream in(*path, std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const std::vector<std::string> lines = SplitLines(text);
  const std::string routineName = routine > 0 ? UpperCase(UserFunctions[routine]->Name) : "";

  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (line.starts_with("//")) {
      // Only the first line can name the model, and a refusal returns before any variable is
      // changed.
      if (i == 0 && checkModel && !OtherModelAccepted(line)) return false;
      continue;
    }
    const std::size_t tab = line.find('\t');
    // A line without a tab, an empty one included, ends the reading.
    if (tab == std::string::npos) break;
    std::string name = line.substr(0, tab);
    ConvertSubscriptSeparators(name);
    // "FUNC/X" is split into block FUNC and name X; a name without a slash belongs to MAIN.
    const std::size_t slash = name.find('/');
    const std::string block =
        slash == std::string::npos ? "MAIN" : UpperCase(name.substr(0, slash));
    if (slash != std::string::npos) name.erase(0, slash + 1);
    const std::string_view rest = std::string_view(line).substr(tab + 1);

    if (routine > 0) {
      if (block != routineName) continue;
      ParRec* local = LocalVariableNamed(routine, name);
      if (local != nullptr && !ReadRoutineVariable(rest, *local)) break;
      continue;
    }
    if (block != UpperCase(CurrentBlock->Name)) continue;
    const std::int32_t n = FindVariable(name);
    if (ErrorState != 0) ErrorState = 0;  // the block's own name: no variable
    if (n <= 0) continue;
    // A variable that is not in use is filled only when force is set.
    if (CurrentBlock->Var(n)->InUse == 0 && !force) continue;
    if (!ReadBlockVariable(rest, n)) break;
  }
  // Also reached when a bad line ended the loop early: false is returned only for a file not found
  // or a model the user refused.
  return true;
}

std::string VarInfoNumberText(Extended value) {
  // Infinity is written as a word because ReadVarInfoNumber accepts it in that form only.
  if (value == InfinityValue) return "infinity";
  if (value == -InfinityValue) return "-infinity";
  std::string text = ExactValueText(value);
  std::size_t exponent = text.find('E');
  if (exponent == std::string::npos) exponent = text.size();
  const std::size_t point = text.find(DecimalChar);
  const std::size_t decimals = point == std::string::npos ? 0 : exponent - point - 1;
  // Pads to at least four decimals, placed before the exponent: "2.5E+00" becomes "2.5000E+00",
  // and "1E+00", which has no decimal character, becomes "1.0000E+00".
  if (decimals < 4) {
    const std::string padding = (point == std::string::npos ? std::string(1, DecimalChar) : "") +
                                std::string(4 - decimals, '0');
    text.insert(exponent, padding);
  }
  return text;
}

std::string VarInfoLine(const BlockRec& block, std::int32_t n) {
  const VariableRec& var = *block.Var(n);
  std::string line = block.Tag > 0 ? UpperCase(block.Name) + "/" : "";
  line += var.UCName + '\t';
  if (var.isStringVar) {
    const std::string text = GetPoolString(static_cast<std::int32_t>(var.Value));
    // Quotes are added only around a text that holds a tab, so that TakeStringField does not end
    // the field there.
    line += text.find('\t') == std::string::npos ? text : "'" + text + "'";
  } else {
    line += VarInfoNumberText(var.Guess);
  }
  // The columns must keep the order in which ReadBlockVariable takes them. The last one holds a
  // flag and not the key number itself, which is given out anew on reading if the variable has
  // none.
  line += '\t' + VarInfoNumberText(var.Lower) + '\t' + VarInfoNumberText(var.Upper) + '\t' +
          DisplayFormatCode(var.DisplayF) + '\t' + std::to_string(var.Show) + '\t' + var.Units +
          '\t' + (var.KeyVarNo > 0 ? "1" : "0");
  // The comment follows the flag without a tab, since ReadKeyField takes everything behind the
  // first character as the comment.
  if (block.IsMain() && static_cast<std::size_t>(n) < VariableComments.size())
    line += WithoutLineBreaks(VariableComments[n]);
  return line;
}

std::string RoutineVarInfoLine(const UserFunctionRec& routine, const ParRec& local) {
  return UpperCase(routine.Name) + "/" + UpperCase(local.Name) + "\t\t\t\t" +
         DisplayFormatCode(local.DisplayF) + '\t' + std::to_string(local.Show) + '\t' + local.Units;
}

std::vector<std::string> BlockVarInfoLines(const BlockRec& block) {
  std::vector<std::string> lines;
  for (int i = 1; i <= block.NAlphaVar; ++i) {
    const std::int32_t n = block.AlphaVar[i];
    // Variables whose name begins with '@' are left out of the file.
    if (!block.Var(n)->Name.starts_with('@')) lines.push_back(VarInfoLine(block, n));
  }
  return lines;
}

std::vector<std::string> RoutineVarInfoLines(const UserFunctionRec& routine) {
  std::vector<std::string> lines;
  for (const ParRec* p = routine.FirstParHndl.get(); p != nullptr; p = p->next)
    if (p->ParVarNo >= 1) lines.push_back(RoutineVarInfoLine(routine, *p));
  return lines;
}

std::vector<std::string> MergeVarInfoLines(std::vector<std::string> existing,
                                           const std::vector<std::string>& lines,
                                           const std::string& modelFileName) {
  // The old model line goes: the new one is written on top.
  if (!existing.empty() && existing[0].starts_with("//") && !IsDiagramLine(existing[0]))
    existing.erase(existing.begin());
  for (const std::string& line : lines) {
    const std::string name = NameOfLine(line);
    // The compared name includes the block prefix, so "FUNC/X" and "X" are separate entries. Lines
    // with no new counterpart stay, which lets one block be saved without losing the others.
    const auto old = std::find_if(existing.begin(), existing.end(), [&](const std::string& e) {
      return !e.starts_with("//") && NameOfLine(e) == name;
    });
    if (old != existing.end()) {
      *old = line;
    } else {
      existing.push_back(line);
    }
  }
  // '/' sorts before digits and letters, so the "//" lines that were kept move ahead of the
  // variables.
  std::stable_sort(
      existing.begin(), existing.end(),
      [](const std::string& a, const std::string& b) { return UpperCase(a) < UpperCase(b); });
  // Added after the sort so that it is the first line, where ReadVarInfoFile looks for it. An
  // empty list gets none, which lets SaveVarInfoFile see that there is nothing to write.
  if (!existing.empty() && UpperCase(modelFileName).ends_with(".ZOL"))
    existing.insert(existing.begin(), "//" + modelFileName);
  return existing;
}

bool SaveVarInfoFile(const std::string& path, const std::vector<std::string>& lines) {
  std::vector<std::string> existing;
  const std::filesystem::path target = ExactFilePath(path);
  // The stream lives only within this if, so the file is closed again before ReplaceFile writes to
  // the same path. When it cannot be opened, the merge starts from an empty list.
  if (std::ifstream in{target, std::ios::binary}) {
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    existing = SplitLines(text);
  }
  const std::vector<std::string> merged = MergeVarInfoLines(existing, lines, DocumentFileName);
  // With nothing to write the save counts as done, and no file is created or changed.
  if (merged.empty()) return true;
  std::string text;
  for (const std::string& line : merged) text += line + "\r\n";
  return ReplaceFile(target, text);
}

}  // namespace zol
