/*
 * Turns the formats on the clipboard into the short list the user picks from, and the pick back
 * into a MIME type. FormActivate fills List and puts FormatNo on the first entry; ChosenFormat
 * later reads both. DialogActive is true from construction to destruction.
 */
#include "windows/diagram/paste_format_dialog.h"

#include <algorithm>
#include <array>

#include "core/clipboard_formats.h"
#include "core/dialog_state.h"

namespace zol {

namespace {

struct KnownFormat {
  const char* MimeType;
  const char* Caption;
};

constexpr std::array<KnownFormat, 7> KnownFormats = {{
    {TextClipboardFormat, "Text"},
    {BitmapClipboardFormat, "BitMap"},
    {JpegClipboardFormat, "BitMap"},
    {DibClipboardFormat, "BitMap"},
    {SvgClipboardFormat, "Picture"},
    {MetafileClipboardFormat, "Enhanced metafile"},
    {RtfClipboardFormat, "Formatted Text (RTF)"},
}};

}  // namespace

TPasteSpecialDlg::TPasteSpecialDlg() { DialogActive = true; }

TPasteSpecialDlg::~TPasteSpecialDlg() { DialogActive = false; }

void TPasteSpecialDlg::FormActivate(const std::vector<std::string>& offered) {
  List.clear();
  FormatNo = 0;
  for (const std::string& type : offered) {
    const auto known = std::find_if(KnownFormats.begin(), KnownFormats.end(),
                                    [&](const KnownFormat& f) { return type == f.MimeType; });
    if (known == KnownFormats.end()) continue;
    if (type == MetafileClipboardFormat && !ShowEnhMeta) continue;
    // Several bitmap types of one picture are one entry.
    const bool listed = std::any_of(List.begin(), List.end(),
                                    [&](const Entry& e) { return e.Caption == known->Caption; });
    // The entry keeps the type that was offered first: with JPEG before DIB, the one "BitMap"
    // entry answers the JPEG type.
    if (!listed) List.push_back({known->Caption, type});
  }
}

std::string TPasteSpecialDlg::ChosenFormat() const {
  // An empty list leaves FormatNo at 0, which is not below size 0, so the answer is "".
  if (FormatNo < 0 || FormatNo >= static_cast<std::int32_t>(List.size())) return {};
  return List[static_cast<std::size_t>(FormatNo)].MimeType;
}

}  // namespace zol
