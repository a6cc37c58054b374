#include "app/main_caption.h"

#include "core/folders.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/settings.h"

namespace zol {

std::string MainCaptionText() {
  std::string caption = "ZOL:  " + DocumentFileName;
  if (FormatInfo.doComplex) caption += " - " + GetMessageText(MsgComplexModeSuffix);
  return caption;
}

}  // namespace zol
