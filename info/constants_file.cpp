#include "info/constants_file.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <istream>
#include <ostream>
#include <sstream>

#include "core/alerts.h"
#include "core/error_state.h"
#include "core/file_names.h"
#include "core/file_replace.h"
#include "core/folders.h"
#include "core/io_errors.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/program_flags.h"
#include "core/settings.h"
#include "core/string_pool.h"
#include "core/text_helpers.h"
#include "info/constants.h"
#include "info/constants_block.h"
#include "units/unit_conversion.h"

namespace zol {

namespace {

constexpr char HeaderLine[] =
    "//Name [tab] Description [tab] SIValue [tab] SIUnits [tab] EngValue [tab], EngUnits";
constexpr DecForm ConvertedValueForm{FloatDecimal, 6};
// I/O error numbers of ReportIOError.
constexpr int IOFileNotFound = 2;
constexpr int IOAccessDenied = 5;
constexpr int IODiskFull = 101;

enum class LineKind { Constant, Comment, FormatError, BadName };

// The field up to the next tab, trimmed at its end; rest keeps what follows
// the tab, leading blanks removed.  False when rest holds no tab.
bool TakeField(std::string& rest, std::string& field) {
  const size_t tab = rest.find('\t');
  if (tab == std::string::npos) return false;
  field = rest.substr(0, tab);
  TrimRight(field);
  rest.erase(0, tab + 1);
  TrimLeft(rest);
  return true;
}

// The number of the whole value text and the text as stored (decimal
// character of the locale); a text longer than 30 characters is stored as
// the exact text of its number, so that writing the file keeps the value.
// False when it is no number.
bool ReadValue(const std::string& text, ConstantRec& constant, UnitType system) {
  const std::string localized = LocalizeDecimalPoint(text);
  if (!TextToNumber(localized, constant.Value[system])) return false;
  constant.TextV[system] =
      localized.size() <= MaxNameLength ? localized : ExactValueText(constant.Value[system]);
  return true;
}

// An English value written "?": the SI value in the English units.  A unit
// the conversion cannot handle makes the line a format error.
bool ConvertEnglishValue(ConstantRec& constant) {
  Extended factor = 1;
  std::string factorText;
  UnitConversionFactor(constant.Units[SI], constant.Units[Eng], factor, factorText);
  if (ErrorState != 0) {
    ErrorState = 0;
    ErrorHelpContext = 0;
    return false;
  }
  constant.Value[Eng] = constant.Value[SI] * factor;
  constant.TextV[Eng] = FormatDecForm(ConvertedValueForm, constant.Value[Eng]);
  return true;
}

// The rest of a string constant's line is its text; the fields a written
// file leaves empty behind it are dropped with the blanks.
void ReadStringValue(std::string text, ConstantRec& constant) {
  const size_t first = text.find_first_not_of(" \t");
  text = first == std::string::npos ? std::string() : text.substr(first);
  text.erase(text.find_last_not_of(" \t") + 1);
  constant.TextV[SI] = CutName(text);
  constant.Value[SI] = constant.Value[Eng] = InternString(CutShortString(text));
}

LineKind ReadConstantLine(const std::string& line, ConstantRec& constant) {
  if (line.starts_with("//")) return LineKind::Comment;
  if (line.find('\t') == std::string::npos) return LineKind::FormatError;
  std::string rest = line;
  TrimLeft(rest);
  const size_t tab = rest.find('\t');
  const std::string name = rest.substr(0, tab);
  if (!name.ends_with('#') && !name.ends_with("#$")) return LineKind::BadName;
  rest.erase(0, tab + 1);
  TrimLeft(rest);
  constant.Name = CutName(name);
  if (!TakeField(rest, constant.Description)) return LineKind::FormatError;
  if (rest.find('\t') == std::string::npos) return LineKind::FormatError;
  if (name.ends_with('$')) {
    ReadStringValue(rest, constant);
    return LineKind::Constant;
  }
  std::string siText, engText;
  if (!TakeField(rest, siText) || !TakeField(rest, constant.Units[SI]))
    return LineKind::FormatError;
  // The English value may end the line.
  if (!TakeField(rest, engText)) {
    engText = rest;
    TrimRight(engText);
    rest.clear();
  }
  constant.Units[Eng] = rest.substr(0, rest.find('\t'));
  TrimRight(constant.Units[Eng]);
  constant.Units[SI] = CutName(constant.Units[SI]);
  constant.Units[Eng] = CutName(constant.Units[Eng]);
  if (!ReadValue(siText, constant, SI)) return LineKind::FormatError;
  const bool read =
      engText.starts_with('?') ? ConvertEnglishValue(constant) : ReadValue(engText, constant, Eng);
  return read ? LineKind::Constant : LineKind::FormatError;
}

// By the upper-cased first 30 characters of the descriptions; equal keys
// keep no particular order.
void SortConstantsByDescription() {
  auto key = [](const ConstantRec& constant) {
    return UpperCase(constant.Description.substr(0, MaxNameLength));
  };
  std::sort(ConstantsList.begin(), ConstantsList.end(),
            [&key](const ConstantRec& a, const ConstantRec& b) {
              return ConstantSortDirection < 0 ? key(b) < key(a) : key(a) < key(b);
            });
}

int IOErrorNumber(int error) {
  if (error == EACCES || error == EPERM || error == EROFS) return IOAccessDenied;
  if (error == ENOSPC) return IODiskFull;
  return IOFileNotFound;
}

}  // namespace

void ReadConstantsText(std::istream& in) {
  ConstantsList.clear();
  std::string line;
  while (std::getline(in, line)) {
    if (line.ends_with('\r')) line.pop_back();
    line = CutShortString(line);
    ConstantRec constant;
    switch (ReadConstantLine(line, constant)) {
      case LineKind::Comment: break;
      case LineKind::Constant: ConstantsList.push_back(std::move(constant)); break;
      case LineKind::BadName:
        ShowAlert(GetMessageText(ErrConstantName), AlertWarning, true);
        return;
      case LineKind::FormatError:
        SetErrorArg(1, line);
        ShowAlert(GetMessageText(ErrConstantsFileFormat), AlertWarning, true);
        return;
    }
  }
  if (ConstantsList.size() > 1) SortConstantsByDescription();
}

void LoadConstants(const std::string& folder) {
  if (DistributableMode) {
    LoadDistributableConstants(RunningProgramFile());
    return;
  }
  // As named, else in a remembered folder.
  const std::optional<std::filesystem::path> path = FoundFilePath(folder + "/" + ConstantsFileName);
  if (!path) {
    ConstantsCommandEnabled = false;
    return;
  }
  errno = 0;
  std::ifstream in(*path, std::ios::binary);
  if (!in) {
    ReportIOError(IOErrorNumber(errno));
    return;
  }
  ReadConstantsText(in);
}

void WriteConstantsText(std::ostream& out) {
  out << HeaderLine << "\r\n";
  for (const ConstantRec& c : ConstantsList) {
    out << c.Name << '\t' << c.Description << '\t' << c.TextV[SI] << '\t';
    // A string constant's line reads back as all that follows its
    // description, so its other fields stay empty.
    if (IsStringConstant(c)) {
      out << "\t\t\r\n";
    } else {
      out << c.Units[SI] << '\t' << c.TextV[Eng] << '\t' << c.Units[Eng] << "\r\n";
    }
  }
}

bool WriteConstantsFile() {
  std::ostringstream out;
  WriteConstantsText(out);
  return ReplaceFile(ResolveFilePath(DataFolder + "/" + ConstantsFileName), out.str());
}

}  // namespace zol
