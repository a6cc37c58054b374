/*
 * Sets guesses, bounds, display formats and units from macro lines, either for one variable or as
 * the defaults of a first letter, and loads library files. VarCommand and DefVarInfoCommand only
 * find the record to change; a shared VarInfoReader then takes the rest of the line item by item
 * and writes straight into that record. A value is stored as soon as it is read, so the items
 * before a faulty one stay in force. Failures are passed on through ErrorState, which also stops
 * the reader.
 */
#include "macros/variable_commands.h"

#include <cctype>

#include "compiler/variables.h"
#include "core/error_state.h"
#include "core/folders.h"
#include "core/held_value.h"
#include "core/message_ids.h"
#include "core/model.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/string_pool.h"
#include "core/text_helpers.h"
#include "macros/macro_dispatch.h"
#include "macros/macro_helpers.h"
#include "macros/macro_shell.h"

namespace zol {

namespace {

constexpr std::size_t MaxUnitsLength = 30;
constexpr std::size_t MaxErrorCommandLength = 120;

// The fields that VAR and DEFVARINFO both set.
struct VarInfoFields {
  // Pointers into the record of a variable or a DefaultVarInfo entry, which must stay in place
  // while the reader writes through them.
  Extended* Guess;
  Extended* Lower;
  Extended* Upper;
  DecForm* DisplayF;
  std::string* Units;
};

// The display word after DISPLAY: its first character chooses the style,
// a digit after it the digits.  The Variable Information dialog records
// "A" with its digits, and a style without a letter (a string variable's)
// as the digits alone, which keep the style.
void ApplyDisplayWord(const std::string& word, DecForm& form) {
  // word must be upper-case and not empty. "F4" gives fixed decimals with 4 digits, "F" alone
  // keeps the digits, "FX" sets them to -1, and "5" keeps the style and sets 5 digits.
  const char style = word[0];
  const bool digitFollows =
      word.size() >= 2 && std::isdigit(static_cast<unsigned char>(word[1])) != 0;
  if (std::isdigit(static_cast<unsigned char>(style)) != 0) {
    form.Digits = static_cast<SmallInt>(style - '0');
    return;
  }
  switch (style) {
    case 'F': form.Style = FixedDecimal; break;
    case 'E': form.Style = FloatDecimal; break;
    case 'G': form.Style = EngDecimal; break;
    case 'T': form.Style = TimeForm; break;
    case 'H': form.Style = NoShow; return;
    case 'A':
      form = {Auto, digitFollows ? static_cast<SmallInt>(word[1] - '0') : SmallInt{3}};
      return;
    // An unknown letter falls back to the automatic style with 3 digits.
    default: form = {Auto, 3}; return;
  }
  if (word.size() < 2) return;
  form.Digits = digitFollows ? static_cast<SmallInt>(word[1] - '0') : SmallInt{-1};
}

// "INF", "-INF", "INFINITY" and "-INFINITY" in any case.
bool InfinityWord(const std::string& upper, Extended& value) {
  // value is left alone when neither word matches, so the caller can go on to read the text as a
  // number.
  if (upper.starts_with("-INF")) {
    value = -InfinityValue;
    return true;
  }
  if (upper.starts_with("INF")) {
    value = InfinityValue;
    return true;
  }
  return false;
}

// A VAR value: the infinities, a number or a variable's rounded value.
bool VarValue(const std::string& item, Extended& value) {
  if (InfinityWord(UpperCase(item), value)) return true;
  value = MacroNumericArgument(item);
  return value != NoMacroNumber;
}

// How the items of one command are read and reported.
struct VarInfoReader {
  std::string command;
  // Also decides how values are read: defaults go through DefaultValueArgument, which takes no
  // variables, while VAR accepts them.
  bool defaults = false;  // DEFVARINFO
  std::string log;

  std::string Cut() const { return command.substr(0, MaxErrorCommandLength); }

  // A value item; false when the command ends (ErrorState may be set).
  bool Value(const std::string& item, int failure, Extended& value) {
    if (defaults) {
      bool ok = false;
      value = DefaultValueArgument(item, command, ok);
      // DefaultValueArgument has already set ErrVarInfoNumber, so SetError is called again only
      // when the caller wants another message. A missing item gives false without any error.
      if (!ok && ErrorState > 0 && failure != ErrVarInfoNumber) SetError(failure, Cut());
      return ok;
    }
    if (VarValue(item, value)) return true;
    SetError(failure, Cut());
    return false;
  }

  // Reads the items after the name into the fields until the text ends or
  // an error is set.
  void Read(std::string rest, const VarInfoFields& fields) {
    std::string item;
    while (ErrorState <= 0) {
      NextToken(rest, item);
      if (item.empty()) return;
      const std::string keyword = UpperCase(item);
      Extended value = 0;
      if (keyword == "GUESS" || keyword == "LOWER" || keyword == "UPPER") {
        NextToken(rest, item);
        if (!Value(item, ErrVarInfoNumber, value)) return;
        Extended* field = keyword == "GUESS"   ? fields.Guess
                          : keyword == "LOWER" ? fields.Lower
                                               : fields.Upper;
        *field = value;
        const char* label = keyword == "GUESS"   ? "Guess="
                            : keyword == "LOWER" ? "Lower="
                                                 : "Upper=";
        log += label + item + "  ";
      } else if (keyword == "DISPLAY") {
        NextToken(rest, item);
        // Keeps the empty word of a trailing DISPLAY away from ApplyDisplayWord, which looks at
        // the first character; the next pass finds the end of the text and returns.
        if (item.empty()) continue;
        ApplyDisplayWord(UpperCase(item), *fields.DisplayF);
        log += "Format=" + item + "  ";
      } else if (keyword == "UNITS") {
        if (!ReadUnits(rest, *fields.Units)) return;
      } else {
        // An item that is no keyword is taken as the guess itself, so "VAR X 5" sets the guess of
        // X to 5. A misspelt keyword ends here too, with the message about the instruction.
        const int failure = defaults ? ErrDefVarInfoInstruction : ErrVarInfoInstruction;
        if (!Value(item, failure, value)) return;
        *fields.Guess = value;
        log += "Guess=" + item + "  ";
      }
    }
  }

  // Units in quotes, or the next item alone.
  bool ReadUnits(std::string& rest, std::string& units) {
    // Works on the text itself so that quoted units may contain blanks. From "= 'kJ/kg K' LOWER 0"
    // it takes kJ/kg K and leaves " LOWER 0" for the reader.
    TrimLeft(rest);
    while (!rest.empty() && (rest[0] == '=' || rest[0] == ':')) {
      rest.erase(0, 1);
      TrimLeft(rest);
    }
    std::string text;
    if (!rest.empty() && rest[0] == '\'') {
      const std::size_t close = rest.find('\'', 1);
      // The units keep their old value when the closing quote is missing.
      if (close == std::string::npos) {
        SetError(ErrUnmatchedQuotes, defaults ? Cut() : "(" + Cut() + ")");
        return false;
      }
      text = rest.substr(1, close - 1);
      rest.erase(0, close + 1);
    } else {
      NextToken(rest, text);
    }
    units = text.substr(0, MaxUnitsLength);
    log += "Units=" + units;
    return true;
  }
};

// The text after the first blank; false when there is none.
bool AfterFirstBlank(const std::string& command, std::string& rest) {
  const std::size_t blank = command.find(' ');
  if (blank == std::string::npos) return false;
  rest = command.substr(blank + 1);
  return true;
}

// upperName must already be in upper case, as only the block's own name is converted here. The
// first match wins.
BlockRec* BlockNamed(const std::string& upperName) {
  for (std::size_t n = 0; n < BlockList.size(); ++n)
    if (UpperCase(BlockList[n]->Name) == upperName) return BlockList[n];
  return nullptr;
}

}  // namespace

void VarCommand(const std::string& command, bool& handled) {
  if (!UpperCase(command).starts_with("VAR")) return;
  handled = true;
  std::string rest;
  if (!AfterFirstBlank(command, rest)) return;
  std::string reference;
  NextToken(rest, reference);
  if (reference.empty()) return;
  BlockRec* block = MainBlock;
  std::string name = reference;
  // "PUMP/ETA" means the variable ETA of the block PUMP; without a slash the main block is meant.
  // An unknown block ends the command without an error.
  if (const std::size_t slash = reference.find('/'); slash != std::string::npos) {
    block = BlockNamed(UpperCase(reference.substr(0, slash)));
    if (block == nullptr) return;
    name = reference.substr(slash + 1);
  }
  // FindOrAddVariable is given no block, so CurrentBlock has to point to the chosen one during the
  // call.
  const Held<BlockRec*> current(CurrentBlock, block);
  const std::int32_t n = FindOrAddVariable(name, 0, 0);
  // Variables are numbered from 1 to NVars, so anything outside must not reach the index below.
  if (ErrorState > 0 || n < 1 || n > block->NVars) return;
  VariableRec& var = *block->Variable[n];
  VarInfoReader reader{command, false, "Setting VarInfo for " + var.Name + ":"};
  reader.Read(rest, {&var.Guess, &var.Lower, &var.Upper, &var.DisplayF, &var.Units});
  LogMacroLine(reader.log);
}

void DefVarInfoCommand(const std::string& command, bool& handled) {
  if (!UpperCase(command).starts_with("DEFVARINFO")) return;
  handled = true;
  std::string rest;
  if (!AfterFirstBlank(command, rest)) return;
  std::string letter;
  NextToken(rest, letter);
  letter = UpperCase(letter);
  if (letter.empty() || letter[0] < 'A' || letter[0] > 'Z') {
    SetError(ErrUnknownCommand, command.substr(0, MaxErrorCommandLength));
    return;
  }
  // The check above limits the index to 0 for A up to 25 for Z. Only the first character counts.
  DefaultVarInfoRec& entry = DefaultVarInfo[letter[0] - 'A'];
  VarInfoReader reader{command, true, "Setting Default VarInfo for " + letter.substr(0, 1) + "  "};
  reader.Read(rest, {&entry.Guess, &entry.Lower, &entry.Upper, &entry.DisplayF, &entry.Units});
  LogMacroLine(reader.log);
}

void LoadLibCommand(const std::string& command, bool& handled) {
  std::string rest = command;
  std::string item;
  NextToken(rest, item);
  // The word need not start with LOADLIB, so "$LOADLIB" is accepted as well.
  if (UpperCase(item).find("LOADLIB") == std::string::npos) return;
  handled = true;
  NextToken(rest, item);
  const std::string name = ResolveMacroString(item);
  if (ErrorState > 0) return;
  if (!LocateFile(name) || !MacroLibraries().Loads()) {
    SetError(ErrLibraryLoad, name);
    return;
  }
  LogMacroLine("Loading library file " + name);
  // A file that fails to load has been reported by the loader.
  MacroLibraries().Load(LocatedFileName(name));
}

// Failure also returns 0, which is a valid default, so callers must test ok and not the value.
// Empty text fails without setting an error; other unreadable text sets ErrVarInfoNumber.
Extended DefaultValueArgument(const std::string& text, const std::string& command, bool& ok) {
  ok = false;
  if (text.empty()) return 0;
  Extended value = 0;
  if (InfinityWord(UpperCase(text), value)) {
    ok = true;
    return value;
  }
  int errorPos = 0;
  value = TextToReal(text, errorPos);
  if (errorPos != 0) {
    SetError(ErrVarInfoNumber, command.substr(0, MaxErrorCommandLength));
    return 0;
  }
  ok = true;
  return value;
}

void ResolveStringVariable(std::string& text, std::size_t maxLength) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  // Only a name that ends in $ or contains "$[", such as NAME$[2], is looked up. Other text and
  // unknown names stay as they are apart from trailing blanks, and maxLength cuts only a text that
  // was replaced.
  if (text.empty() || (!text.ends_with("$") && text.find("$[") == std::string::npos)) return;
  const std::int32_t n = FindMainVariable(text);
  if (n == 0) return;
  text = GetPoolString(static_cast<std::int32_t>(RoundReal(MainBlock->Variable[n]->Value)))
             .substr(0, maxLength);
}

}  // namespace zol
