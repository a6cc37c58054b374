#include "app/main_caption.h"

#include "core/folders.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/program_flags.h"
#include "core/settings.h"

namespace zol {

std::string MainCaptionText() { return MainCaptionText(DocumentFileName); }

std::string MainCaptionText(const std::string& fileName) {
  std::string caption = "ZOL:  " + fileName;
  if (!DocumentSaved) caption += "*";
  if (FormatInfo.doComplex) caption += " - " + GetMessageText(MsgComplexModeSuffix);
  return caption;
}

}  // namespace zol
