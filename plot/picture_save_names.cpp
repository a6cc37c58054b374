/*
 * Cuts a tab's caption down to a proposed file name and picks the picture kind for the name
 * finally chosen.
 */
#include "plot/picture_save_names.h"

#include <algorithm>
#include <cctype>

namespace zol {

namespace {

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

}  // namespace

std::string SavedPictureExtension(const std::string& fileName) {
  const std::size_t point = fileName.find_last_of('.');
  if (point == std::string::npos) return {};
  // The 4 characters include the point, so ".JPEG" comes back as ".jpe".
  return Lower(fileName.substr(point, 4));
}

std::string ProposedPictureName(const std::string& caption) {
  std::string name;
  for (char c : caption) {
    if (c == '"' || c == '/') continue;
    name += c == ':' ? ' ' : c;
  }
  const std::string extension = SavedPictureExtension(name);
  if (extension.empty()) return name;
  // Lower-casing keeps the length, so the position also fits name; the first match cuts.
  const std::size_t at = Lower(name).find(extension);
  return at == std::string::npos ? name : name.substr(0, at);
}

PictureKind SavedPictureKind(const std::string& fileName) {
  return PictureKindOfFileName(fileName).value_or(PictureKind::Metafile);
}

}  // namespace zol
