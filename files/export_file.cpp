/*
 * Saves the model as lines of text and loads it back: a negative format number, settings,
 * equations, variables, then the Parametric and Lookup tables. The order is the format itself,
 * since values carry no labels, so the writing and reading halves must change together. Writing
 * builds the text in memory, renumbering variables when some are left out, and hands it to
 * ReplaceFile. Reading resets the model, then passes one ExportReader through the sections; the
 * first error stays in the global ErrorState and turns later reads into no-ops. A failed read ends
 * with a second reset, so partly filled globals do not survive.
 */
#include "files/export_file.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <limits>
#include <locale>
#include <sstream>
#include <vector>

#include "compiler/model_reset.h"
#include "core/alerts.h"
#include "core/equations_text.h"
#include "core/error_state.h"
#include "core/file_names.h"
#include "core/file_replace.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/model_file_reading.h"
#include "core/model_status.h"
#include "core/settings.h"
#include "core/variable_lookup.h"
#include "solver/minmax_settings.h"
#include "tables/table_form.h"
#include "tables/table_store.h"

namespace zol {

namespace {

// Bytes of one equation line that are kept on reading; ReadEquations cuts off the rest.
constexpr size_t MaxEquationLine = 255;
// Limits at or beyond these read as no limit.
constexpr Extended NoLimitFromFile = 1E+98L;

// ---- writing

std::string RealText(Extended value) {
  // Scientific form has one digit before the point, so max_digits10 - 1 after it gives
  // max_digits10 significant digits, enough for the value to read back exactly. Padding to the
  // width goes in front, and the reader trims it.
  std::ostringstream out;
  // The classic locale keeps the decimal point a "." whatever the user's settings; Real() reads
  // with the same locale.
  out.imbue(std::locale::classic());
  out << std::uppercase << std::scientific
      << std::setprecision(std::numeric_limits<Extended>::max_digits10 - 1) << std::setw(20)
      << value;
  return out.str();
}

class ExportWriter {
 public:
  explicit ExportWriter(std::ostream& out) : out_(out) {}
  void Int(long long value) { out_ << value << "\r\n"; }
  void Real(Extended value) { out_ << RealText(value) << "\r\n"; }
  void Text(const std::string& text) { out_ << text << "\r\n"; }

 private:
  std::ostream& out_;
};

// The number a variable is written under: its place among the written ones,
// 0 when it is not written.
SmallInt WrittenNumber(const std::vector<std::int32_t>& written, std::int32_t n) {
  // With written = {2, 5, 7}, variable 5 is found at index 1 and gets number 2; variable 3 is
  // absent and gets 0.
  const auto at = std::find(written.begin(), written.end(), n);
  return at == written.end() ? 0 : static_cast<SmallInt>(at - written.begin() + 1);
}

// ReadSettings takes these values back in the same order, except the format number, which
// ReadExportText reads first because it decides how later parts are laid out.
void WriteSettings(ExportWriter& w, const std::vector<std::int32_t>& written) {
  w.Int(ExportFormatNumber);
  const UnitInfoRec& u = UnitSettings;
  for (int value : {int(u.Units), int(u.Specific), int(u.TUnits), int(u.PUnits), int(u.Trig)})
    w.Int(value);
  w.Real(u.RDConv);
  w.Real(StopCriteria.ResidTol);
  w.Real(StopCriteria.VarChangeTol);
  w.Int(StopCriteria.Iterations);
  w.Int(StopCriteria.Time);
  const MinMaxSettingsRec& m = MinMaxSettings;
  // The problem names its variables by number: by the numbers they are written under.
  w.Int(m.Maximize);
  w.Int(WrittenNumber(written, m.ObjectiveVarNo));
  w.Int(m.MaxFunctionCalls);
  w.Real(m.RelConvTolerance);
  w.Int(m.NIndependent);
  // All MaxIndependentVars slots are written, whatever NIndependent says, so the reader can count
  // on a fixed number of lines. Empty slots and variables that are not written give 0.
  for (int i = 1; i <= MaxIndependentVars; ++i)
    w.Int(m.IndependentVarNos[i] > 0 ? WrittenNumber(written, m.IndependentVarNos[i]) : 0);
  w.Int(m.Method);
}

void WriteEquations(std::ostream& out) {
  // The count is line feeds plus one: "A\r\nB" gives 2, and empty text gives 1, the smallest count
  // ReadEquations accepts.
  out << std::count(EquationsText.begin(), EquationsText.end(), '\n') + 1 << "\r\n";
  // The zero byte sits at the end of the last equation line, where ReadEquations takes it off
  // again.
  out << EquationsText << '\0' << "\r\n";
}

// The variables written: every one, or when the model is compiled those in
// use and those that a Parametric column shows, renumbered from 1.  The
// column list takes the new numbers while the table is written.
std::vector<std::int32_t> WrittenVariables() {
  const BlockRec& main = *MainBlock;
  std::vector<std::int32_t> written;
  for (std::int32_t n = 1; n <= main.NVars; ++n) {
    // A column's variable is kept even when it is not in use: without it the column would be
    // written as 0, and ReadParametricTable accepts only 1 to NVars.
    const bool column = std::find(ParametricColumnVars.begin(), ParametricColumnVars.end(), n) !=
                        ParametricColumnVars.end();
    if (!ModelCompiled || main.Variable[n]->InUse != 0 || column) written.push_back(n);
  }
  return written;
}

// Eight lines for each variable, in the order ReadVariables takes them. Their order here sets the
// numbers they get on reading, which is what WrittenNumber relies on.
void WriteVariables(ExportWriter& w, const std::vector<std::int32_t>& written) {
  w.Int(static_cast<long long>(written.size()));
  for (std::int32_t n : written) {
    const VariableRec& v = *MainBlock->Variable[n];
    w.Text(v.Name);
    w.Real(v.Value);
    w.Real(v.Guess);
    w.Real(v.Lower);
    w.Real(v.Upper);
    w.Text(v.Units);
    w.Int(v.DisplayF.Style);
    w.Int(v.DisplayF.Digits);
  }
}

void WriteTableOfKind(std::ostream& out, int kind) {
  TableForm* table = TableWindows[kind];
  if (!table) {
    // ReadTableSize takes "0 0" as no table, so the section keeps its place in the file.
    out << "0 0\r\n";
    return;
  }
  table->WriteTable(out, true);
}

// ---- reading

// The file's lines: CR LF, LF alone and CR alone each end a line.
std::vector<std::string> ExportFileLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::string line;
  for (size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(line);
      line.clear();
      // Steps over the LF of a CR LF pair, so the pair ends one line: "A\r\nB\rC" gives A, B and
      // C.
      if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    } else {
      line += c;
    }
  }
  // A last line without a line end still counts, while a line end at the very end adds no empty
  // line.
  if (!line.empty()) lines.push_back(line);
  return lines;
}

std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Reads the lines one value at a time; the first line that cannot be read
// sets message 355 and every later read fails.
class ExportReader {
 public:
  ExportReader(std::vector<std::string> lines, std::string shownName)
      : lines_(std::move(lines)), name_(std::move(shownName)) {}

  // The state is the global ErrorState, so an error set by code outside the reader stops it as
  // well, and ErrorState must be cleared before the first read.
  bool Failed() const { return ErrorState > 0; }
  // Lines taken so far, which is also the 1-based number of the line last read.
  std::int32_t LineNumber() const { return static_cast<std::int32_t>(next_); }

  std::string Text() {
    if (Failed()) return {};
    if (next_ >= lines_.size()) {
      Fail(next_ + 1);
      return {};
    }
    return lines_[next_++];
  }
  long long Int() {
    const std::string text = Trimmed(Text());
    if (Failed()) return 0;
    char* end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    // The whole text must be a number, so "12x" and a blank line fail. Text() has already moved
    // next_ on, so next_ is this line's 1-based number.
    if (text.empty() || *end != '\0') Fail(next_);
    return value;
  }
  // An integer kept only when it lies in lo..hi.
  long long IntIn(long long lo, long long hi) {
    const long long value = Int();
    // The value is returned even when it is out of range; a caller that uses it as an index or
    // keeps it must ask Failed() first.
    if (!Failed() && (value < lo || value > hi)) Fail(next_);
    return value;
  }
  Extended Real() {
    const std::string text = Trimmed(Text());
    if (Failed()) return 0;
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    Extended value = 0;
    in >> value;
    // Reaching the end of the text shows that nothing follows the number: "1.5" passes, "1.5x"
    // does not.
    if (text.empty() || !in || !in.eof()) Fail(next_);
    return value;
  }
  // The rest of the lines from here, as a stream for the table readers.
  std::string Rest() const {
    // One LF per line, whatever the file used, lets ReadCells turn the line feeds consumed back
    // into a count of lines.
    std::string rest;
    for (size_t i = next_; i < lines_.size(); ++i) rest += lines_[i] + "\n";
    return rest;
  }
  size_t Remaining() const { return lines_.size() - next_; }
  void Skip(size_t lines) { next_ = std::min(lines_.size(), next_ + lines); }
  void Fail(size_t lineNumber) {
    // Keeps the first error, since later failures only follow from it.
    if (Failed()) return;
    SetError(ErrFileReadIO, "in line " + std::to_string(lineNumber), name_);
  }

 private:
  std::vector<std::string> lines_;
  std::string name_;
  size_t next_ = 0;
};

void ReadSettings(ExportReader& r, long long format) {
  UnitInfoRec& u = UnitSettings;
  u.Units = static_cast<UnitType>(r.IntIn(0, 255));
  u.Specific = static_cast<SpecificType>(r.IntIn(0, 255));
  u.TUnits = static_cast<TUnitType>(r.IntIn(0, 255));
  u.PUnits = static_cast<PUnitType>(r.IntIn(0, 255));
  u.Trig = static_cast<TrigType>(r.IntIn(0, 255));
  // The file has no lines for these two, so they get fixed values instead of keeping earlier ones.
  u.EUnits = kJoule;
  u.ExtraU = {};
  u.RDConv = r.Real();
  StopCriteria.ResidTol = r.Real();
  StopCriteria.VarChangeTol = r.Real();
  StopCriteria.Iterations = static_cast<SmallInt>(r.IntIn(-32768, 32767));
  // A negative limit from the file is replaced by 1000.
  if (StopCriteria.Iterations < 0) StopCriteria.Iterations = 1000;
  StopCriteria.Time = static_cast<std::int32_t>(r.IntIn(INT32_MIN, INT32_MAX));
  MinMaxSettingsRec& m = MinMaxSettings;
  m.Maximize = static_cast<std::uint8_t>(r.IntIn(0, 255));
  m.ObjectiveVarNo = static_cast<SmallInt>(r.IntIn(-32768, 32767));
  m.MaxFunctionCalls = static_cast<std::uint16_t>(r.IntIn(0, 65535));
  m.RelConvTolerance = r.Real();
  m.NIndependent = static_cast<SmallInt>(r.IntIn(0, MaxIndependentVars));
  // Formats below -800 hold MaxIndependentVars entries and the others ten: -801 reads the full
  // list, -800 reads ten. A wrong count here would shift every line that follows.
  const int entries = format < -800 ? MaxIndependentVars : 10;
  for (int i = 1; i <= entries; ++i)
    m.IndependentVarNos[i] = static_cast<SmallInt>(r.IntIn(-32768, 32767));
  m.Method = static_cast<SmallInt>(r.IntIn(-32768, 32767));
}

void ReadEquations(ExportReader& r) {
  const long long count = r.IntIn(1, 1000000);
  std::string text;
  for (long long i = 0; i < count && !r.Failed(); ++i) {
    std::string line = r.Text();
    // Taken off before the length check, so the zero byte does not count towards the 255.
    if (i == count - 1 && !line.empty() && line.back() == '\0') line.pop_back();
    if (line.size() > MaxEquationLine) line.resize(MaxEquationLine);
    // Line breaks go between lines only and become CR LF whatever the file used.
    text += (i ? "\r\n" : "") + line;
  }
  if (!r.Failed()) EquationsText = text;
}

void ReadVariables(ExportReader& r) {
  BlockRec& main = *MainBlock;
  const long long count = r.IntIn(0, MaxVariables);
  CurrentBlock = MainBlock;
  for (long long i = 0; i < count && !r.Failed(); ++i) {
    auto v = std::make_unique<VariableRec>();
    v->Name = r.Text().substr(0, MaxNameLength);
    v->Value = r.Real();
    v->Guess = r.Real();
    v->Lower = r.Real();
    v->Upper = r.Real();
    v->Units = r.Text().substr(0, MaxNameLength);
    // Read without a range: a style outside 0 to 3 leaves the record's default instead of failing
    // the file.
    const long long style = r.Int();
    v->DisplayF.Digits = static_cast<SmallInt>(r.IntIn(-32768, 32767));
    // A record cut short is dropped here, before it is counted or entered in the hash.
    if (r.Failed()) return;
    if (style >= 0 && style <= 3) v->DisplayF.Style = static_cast<DisplayStyle>(style);
    if (v->Upper >= NoLimitFromFile) v->Upper = InfinityValue;
    if (v->Lower <= -NoLimitFromFile) v->Lower = -InfinityValue;
    v->UCName = UpperCase(v->Name);
    v->Uncertainty = 9.99E+3998L;
    v->UncertaintyPos = NoUncertainty;
    v->HoldValue = 0;
    // Variables are numbered from 1, so the list needs NVars + 1 places: the first variable makes
    // the size 2 and goes into slot 1.
    ++main.NVars;
    main.Variable.resize(main.NVars + 1);
    main.Variable.Replace(main.NVars, std::move(v));
    // Must follow Replace: v has been moved from, and the name is read back from its place in the
    // block.
    EnterVariableInHash(VarNameHashSlot(main.Variable[main.NVars]->UCName), main.NVars);
  }
}

// The cell lines of the table just made, through the table's own reader.
void ReadCells(ExportReader& r, TableForm& table) {
  std::istringstream cells(r.Rest());
  const std::int32_t start = r.LineNumber();
  table.ReadTable(cells);
  // At the end of the stream tellg has no position to give, so the whole text then counts as
  // consumed.
  std::string consumed =
      cells.str().substr(0, cells.eof() ? cells.str().size() : static_cast<size_t>(cells.tellg()));
  const auto lines = std::count(consumed.begin(), consumed.end(), '\n');
  if (ErrorState > 0) {
    ErrorState = 0;
    r.Fail(start + lines + 1);
    return;
  }
  r.Skip(static_cast<size_t>(lines));
}

// "R C" of a table; false for "0 0" and after an error.
bool ReadTableSize(ExportReader& r, std::int32_t& rows, std::int32_t& cols) {
  std::istringstream in(r.Text());
  if (r.Failed()) return false;
  long long R = 0, C = 0;
  in >> R >> C;
  // Rows without columns, such as "5 0", are damage; the upper bounds also keep R * C small enough
  // to multiply without overflow.
  if (!in || R < 0 || C < 0 || R > 100000 || C > 1000 || (R > 0 && C == 0)) {
    r.Fail(static_cast<size_t>(r.LineNumber()));
    return false;
  }
  // Every cell takes a line: a size beyond the file's lines is damage.
  if (static_cast<size_t>(R * C) > r.Remaining()) {
    r.Fail(static_cast<size_t>(r.LineNumber()));
    return false;
  }
  rows = static_cast<std::int32_t>(R);
  cols = static_cast<std::int32_t>(C);
  // "0 3" also answers false, without an error: columns but no rows make no table.
  return rows > 0;
}

void ReadParametricTable(ExportReader& r) {
  std::int32_t rows = 0, cols = 0;
  if (!ReadTableSize(r, rows, cols)) return;
  // Collected apart, so the global column list changes only once all numbers are known to be
  // valid. The variables must have been read by now, as NVars is the upper bound.
  std::vector<SmallInt> vars;
  for (std::int32_t c = 0; c < cols && !r.Failed(); ++c)
    vars.push_back(static_cast<SmallInt>(r.IntIn(1, MainBlock->NVars)));
  if (r.Failed()) return;
  ParametricColumnVars = vars;
  ParametricColumnCount = cols;
  const std::int32_t sizeLine = r.LineNumber() - cols;
  CreateParametricTable(rows, "Table 1");
  TableForm* table = TableWindows[ParametricKind];
  // A table whose set-up made nothing cannot take the cells.
  if (!table || TableLists[ParametricKind].empty()) {
    // An error already set by the table's set-up is kept; otherwise the size line is blamed.
    if (ErrorState <= 0) r.Fail(static_cast<size_t>(sizeLine));
    return;
  }
  ReadCells(r, *table);
  if (r.Failed()) return;
  for (std::int32_t c = 1; c <= cols; ++c) table->FillSumAvg(c);
  table->MultipleTableRefresh();
}

void ReadLookupTable(ExportReader& r, long long format) {
  std::int32_t rows = 0, cols = 0;
  if (!ReadTableSize(r, rows, cols)) return;
  // NewTable is given only the kind, so the size is put in the shared arrays first.
  TableNR[LookupKind] = rows;
  TableNC[LookupKind] = cols;
  TableForm& table = NewTable(LookupKind);
  for (TDataLink* link = table.FirstDataLink; link && !r.Failed(); link = link->Next) {
    // Formats below -302 give each column three lines (title, style, digits); the others give one,
    // a variable number.
    if (format < -302) {
      // The title was written without its line break: the bracketed part is the units.
      const std::string title = r.Text();
      const std::string units = TitleUnits(title);
      // The title is cut before its "[" and the units go after a CR: "Flow [kg/s]" becomes "Flow
      // ", CR and the units.
      link->Title = units.empty() ? title : title.substr(0, title.find('[')) + "\r" + units;
      link->LForm.Style = r.Int() != 0 ? FixedDecimal : FloatDecimal;
      link->LForm.Digits = static_cast<SmallInt>(r.IntIn(-32768, 32767));
    } else {
      link->VarNo = static_cast<std::int32_t>(r.Int());
    }
  }
  if (!r.Failed()) ReadCells(r, table);
  table.MultipleTableRefresh();
}

}  // namespace

bool IsExportFileName(const std::string& name) {
  return UpperCase(std::filesystem::path(name).extension().string()) == ".XPT";
}

bool WriteExportFile(const std::string& fileName) {
  std::ostringstream file;
  file.imbue(std::locale::classic());
  ExportWriter w(file);
  const std::vector<std::int32_t> written = WrittenVariables();
  WriteSettings(w, written);
  WriteEquations(file);
  WriteVariables(w, written);
  const std::vector<SmallInt> columns = ParametricColumnVars;
  // Without a compiled model every variable is written, so the old numbers already hold.
  if (ModelCompiled)
    for (SmallInt& n : ParametricColumnVars) n = WrittenNumber(written, n);
  WriteTableOfKind(file, ParametricKind);
  // The user's numbers come back as soon as the table is written; the open model must not keep the
  // file's numbering.
  ParametricColumnVars = columns;
  WriteTableOfKind(file, LookupKind);
  return ReplaceFile(ExactFilePath(fileName), file.str());
}

bool ReadExportText(const std::string& bytes, const std::string& shownName) {
  ResetModel();
  EquationsText.clear();
  // Must come before the first read, because the reader takes any positive ErrorState as its own
  // failure.
  ErrorState = 0;
  ExportReader r(ExportFileLines(bytes), shownName);
  const long long format = r.Int();
  if (!r.Failed() && format >= 0) r.Fail(1);
  ReadSettings(r, format);
  ReadEquations(r);
  ReadVariables(r);
  ReadParametricTable(r);
  ReadLookupTable(r, format);
  if (!r.Failed()) return true;
  // The text is fetched while ErrorState still holds the error, before the reset.
  const std::string text = GetMessageText(ErrorState);
  ResetModel();
  EquationsText.clear();
  // Nothing stays half-loaded: a table window without a table goes too.
  DestroyTableWindow(ParametricKind);
  DestroyTableWindow(LookupKind);
  ShowAlert(text, AlertError, true);
  // Set last, so the caller finds the error whatever the reset and the alert did to ErrorState.
  ErrorState = ErrFileReadIO;
  return false;
}

bool ReadExportFile(const std::string& fileName) {
  const std::filesystem::path path = ResolveFilePath(fileName);
  std::error_code error;
  // Folders and other things that are not regular files are refused, and their size is not asked
  // for.
  const bool regular = std::filesystem::is_regular_file(path, error);
  const auto size = regular ? std::filesystem::file_size(path, error) : 0;
  std::ifstream file(path, std::ios::binary);
  std::string bytes;
  if (regular && !error && size <= MaxModelTextBytes && file) {
    bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  }
  if (!regular || error || size > MaxModelTextBytes || !file) {
    // The open model is still untouched here; only ReadExportText resets it.
    ShowAlert("Error in reading " + fileName, AlertError, true);
    ErrorState = ErrFileReadIO;
    return false;
  }
  return ReadExportText(bytes, fileName);
}

}  // namespace zol
