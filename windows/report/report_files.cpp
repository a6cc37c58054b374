/*
 * Reads a file into a rich document for import and writes the report out for export. Reading
 * checks the file step by step and shows an alert at the first failure; writing drops the field
 * marks first, then picks the format from the file name.
 */
#include "windows/report/report_files.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/alerts.h"
#include "core/error_state.h"
#include "core/file_names.h"
#include "core/file_replace.h"
#include "core/io_errors.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/report_error.h"
#include "core/types.h"

namespace zol {

namespace {

bool EndsWithRtf(const std::string& fileName) {
  const std::string upper = UpperCase(fileName);
  return upper.size() >= 4 && upper.compare(upper.size() - 4, 4, ".RTF") == 0;
}

// The reading error takes the file name as its second argument with the first left empty; the
// other message takes it as the first.
void ImportAlert(int message, const std::string& fileName) {
  if (message == ErrUnexpectedReading) {
    SetErrorArg(1, "");
    SetErrorArg(2, fileName);
  } else {
    SetErrorArg(1, fileName);
  }
  ShowAlert(GetMessageText(message), AlertWarning, true);
}

}  // namespace

std::optional<RichDocument> ReadReportFile(const std::string& fileName) {
  std::error_code error;
  const std::filesystem::path path(fileName);
  // The error_code form answers false instead of throwing when the path cannot be examined.
  if (!std::filesystem::exists(path, error)) {
    ImportAlert(ErrFileNotFound, fileName);
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  // A folder is tested for by itself, because on some systems opening one as a stream succeeds.
  if (std::filesystem::is_directory(path, error) || !in) {
    ImportAlert(ErrUnexpectedReading, fileName);
    return std::nullopt;
  }
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    ImportAlert(ErrUnexpectedReading, fileName);
    return std::nullopt;
  }
  return ReadRichDocument(bytes);
}

bool ExportReport(const std::string& fileName, const RichDocument& document) {
  const RichDocument clean = WithoutFieldMarks(document);
  // Written whole: a failed export keeps the old file and says why.
  return ReplaceFile(ExactFilePath(fileName),
                     EndsWithRtf(fileName) ? WriteRichDocument(clean) : PlainText(clean));
}

}  // namespace zol
