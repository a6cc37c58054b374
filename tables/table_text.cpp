// The shown table as text: the export form (with flags) and the plain form
// that the export file holds, and a delimited text file.
#include <cstdio>
#include <iomanip>
#include <istream>
#include <locale>
#include <ostream>
#include <sstream>

#include "core/alerts.h"
#include "core/charsets.h"
#include "core/error_state.h"
#include "core/file_names.h"
#include "core/file_replace.h"
#include "core/folders.h"
#include "core/messages.h"
#include "core/settings.h"
#include "core/string_pool.h"
#include "core/text_helpers.h"
#include "tables/table_form.h"

namespace zol {

namespace {

// A value in exponent notation, right-aligned in a field of that width,
// with "." as the decimal separator whatever the locale.
std::string ExponentField(Extended value, int width, int digits) {
  std::ostringstream out;
  out.imbue(std::locale::classic());
  out << std::uppercase << std::scientific << std::setprecision(digits) << std::setw(width)
      << value;
  return out.str();
}

std::string TitleWithoutReturn(const std::string& title) {
  std::string text = title;
  std::erase(text, '\r');
  return text;
}

// Values that files wrote for an empty cell in the short real range.
bool IsShortUnset(Extended value) { return value > 9.98E+98L && value < 1E+99L; }

}  // namespace

// The data rows: the grid's rows below the header, without the sum row.
static std::int32_t DataRows(const TableForm& table) {
  return table.Grid.RowCount - 1 - (table.TN == ParametricKind && FormatInfo.ShowSum ? 1 : 0);
}

void TableForm::WriteTable(std::ostream& out, bool Full) {
  const std::int32_t rows = DataRows(*this);
  const std::int32_t cols = Grid.ColCount - 1;
  out << rows << ' ' << cols << "\r\n";
  if (Full && TN == ParametricKind) {
    for (std::int32_t i = 1; i <= cols; ++i)
      out << (i - 1 < static_cast<std::int32_t>(ParametricColumnVars.size())
                  ? ParametricColumnVars[i - 1]
                  : 0)
          << "\r\n";
  } else if (Full && TN == LookupKind) {
    for (const TDataLink* link = FirstDataLink; link; link = link->Next)
      out << TitleWithoutReturn(link->Title) << "\r\n"
          << static_cast<int>(link->LForm.Style) << "\r\n"
          << link->LForm.Digits << "\r\n";
  }
  for (std::int32_t r = 1; r <= rows; ++r) {
    for (const TDataLink* link = FirstDataLink; link; link = link->Next) {
      const bool inside = r < static_cast<std::int32_t>(link->Data.size());
      const Extended value = inside ? link->Data[r] : UnsetValue;
      if (Full) {
        const bool flag = TN == ParametricKind && inside && link->TableConst[r];
        out << (flag ? 1 : 0) << ' ' << ExponentField(value, 20, 12) << "\r\n";
      } else {
        out << ExponentField(value, 12, 5) << ' ';
      }
    }
    if (!Full) out << "\r\n";
  }
}

void TableForm::ReadTable(std::istream& in) {
  // The rows that WriteTable writes: a sum row shown is not among them.
  const std::int32_t rows = DataRows(*this);
  for (std::int32_t i = 1; i <= rows && ErrorState == 0; ++i) {
    std::int32_t c = 0;
    for (TDataLink* link = FirstDataLink; link && ++c < Grid.ColCount && ErrorState == 0;
         link = link->Next) {
      std::string line;
      std::istringstream fields;
      fields.imbue(std::locale::classic());
      int flag = 0;
      Extended value = 0;
      if (std::getline(in, line)) {
        fields.str(line);
        fields >> flag >> value;
      }
      if (!in || !fields || i >= static_cast<std::int32_t>(link->Data.size())) {
        SetError(ErrLookupRead);
        break;
      }
      link->Data[i] = IsShortUnset(value) ? UnsetValue : value;
      link->TableConst[i] = flag != 0;
    }
  }
}

void TableForm::SaveTable(std::string FileName, bool doAppend) {
  StripQuoteMarks(FileName);
  const char separator =
      UpperCase(FileName).find(".CSV") != std::string::npos ? ArgSeparator : '\t';
  std::ostringstream file;
  const std::int32_t cols = Grid.ColCount - 1;
  std::int32_t c = 0;
  for (const TDataLink* link = FirstDataLink; link && c < cols; link = link->Next)
    file << TitleWithoutReturn(link->Title)
         << (++c < cols ? std::string(1, separator) : std::string("\r\n"));
  const std::int32_t rows = DataRows(*this);
  for (std::int32_t r = 1; r <= rows; ++r) {
    c = 0;
    for (const TDataLink* link = FirstDataLink; link && c < cols; link = link->Next) {
      const Extended value =
          r < static_cast<std::int32_t>(link->Data.size()) ? link->Data[r] : UnsetValue;
      // An empty string cell holds no string id: it is written as no text.
      if (link->isStrVar || link->LForm.Style == StrVar)
        file << (value == UnsetValue ? std::string()
                                     : GetPoolString(static_cast<std::int32_t>(value)));
      else
        file << ExponentField(value, 14, 6);
      file << (++c < cols ? std::string(1, separator) : std::string("\r\n"));
    }
  }
  const TextFileTarget target = TextFileTargetFor(FileName, doAppend);
  ReplaceFile(target.path, file.str(), target.append ? WriteMode::Append : WriteMode::Replace);
}

}  // namespace zol
