/*
 * Turns an I/O error number into alert text and shows it, with the file's name appended when one
 * is given. Slot 1 of the error arguments is filled before the message text is fetched, at first
 * with the number.
 */
#include "core/io_errors.h"

#include <string>

#include "core/alerts.h"
#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/messages.h"

namespace zol {

namespace {

std::string IOErrorText(int n) {
  SetErrorArg(1, std::to_string(n).substr(0, 15));
  std::string text;
  switch (n) {
    // Number 0 shares the disk-full text.
    case 0:
    case 101: text = "The file could not be written completely:  Disk full"; break;
    case 5: text = GetMessageText(ErrFileAccessDenied); break;
    case 32: text = GetMessageText(ErrSharingViolation); break;
    // For 103 and 105 slot 1 holds words instead of the number.
    case 103:
    case 105:
      SetErrorArg(1, "this file");
      text = GetMessageText(ErrCannotWriteFile);
      break;
    case 991:
      text =
          "An error occurred while writing the plot information to the file.  Please try "
          "again.  If the problem persists, delete the plot and save the file with a "
          "different name.";
      break;
    default:  // 2 and every other number
      text = GetMessageText(ErrUnexpectedIO);
      break;
  }
  return text;
}

}  // namespace

void ReportIOError(int n) { ShowAlert(IOErrorText(n), AlertError, true); }

void ReportIOError(int n, const std::string& fileName) {
  ShowAlert(IOErrorText(n) + " (" + fileName + ")", AlertError, true);
}

}  // namespace zol
