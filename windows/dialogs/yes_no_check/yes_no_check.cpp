/*
 * Fetches the question's texts by message number at each call, so a changed number takes effect at
 * once.
 */
#include "windows/dialogs/yes_no_check/yes_no_check.h"

#include "core/messages.h"

namespace zol {

std::string YesNoChkQuestion::Caption() const { return GetMessageText(CaptionNo); }
std::string YesNoChkQuestion::Message() const { return GetMessageText(MessageNo); }
std::string YesNoChkQuestion::CheckText() const { return GetMessageText(CBNo); }

}  // namespace zol
