/*
 * Builds the caption in one of two forms: a distributable program shows its own file and the bare
 * model name, while the normal program shows the full path followed by its state marks.
 */
#include "app/main_caption.h"

#include "core/file_names.h"
#include "core/folders.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/program_flags.h"
#include "core/settings.h"
#include "core/types.h"

namespace zol {

std::string MainCaptionText() { return MainCaptionText(DocumentFileName); }

std::string MainCaptionText(const std::string& fileName) {
  if (DistributableMode) {
    // The open model's name as the program's record holds it.
    std::string model = FilePart(fileName);
    // Searching an upper-cased copy ignores case, so "/m/Pump.zol" shows as "Pump".
    const std::size_t extension = UpperCase(model).find(".ZOL");
    if (extension != std::string::npos) model.erase(extension);
    return "ZOL Distributable  " + RunningProgramFile() + ":  " + model;
  }
  std::string caption = "ZOL:  " + fileName;
  if (!DocumentSaved) caption += "*";
  if (FormatInfo.doComplex) caption += " - " + GetMessageText(MsgComplexModeSuffix);
  return caption;
}

}  // namespace zol
