/*
 * Turns a help request into text for the viewer's dialog, or hands the file to another program.
 * SetupHelpViewer takes one of two paths, a library listing or help, and both fill the same
 * HelpViewerContent. The help path judges compiled help and PDF by extension before reading
 * anything, then judges the bytes for Windows help and HTML, and what remains becomes the text. On
 * the help path isWindowsHLP tells the caller that no dialog is wanted.
 */
#include "windows/warnings/help_viewer.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <optional>

#include "core/alerts.h"
#include "core/error_state.h"
#include "core/file_names.h"
#include "core/folders.h"
#include "core/desktop_open.h"
#include "core/help_topic.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/text_helpers.h"
#include "core/types.h"

namespace zol {

namespace {

// The header's length byte and its 30 characters: the 4-byte text length starts at offset 31 and
// the text at 35.
constexpr std::size_t ShortStringSize = 31;

// The file's bytes; the system's error number when it cannot be read (2 for
// a missing file).
std::optional<std::string> ReadBytes(const std::string& name, int& error) {
  const std::optional<std::filesystem::path> found = FoundFilePath(name);
  if (!found) {
    error = 2;
    return std::nullopt;
  }
  // Cleared so that an error left by an earlier call is not taken for this open's.
  errno = 0;
  std::ifstream in(*found, std::ios::binary);
  if (!in) {
    // Refused access is reported as 5, another error number as it stands, and a failure that set
    // none as a missing file, 2.
    error = errno == EACCES ? 5 : (errno != 0 ? errno : 2);
    return std::nullopt;
  }
  std::string bytes;
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  in.seekg(0, std::ios::beg);
  if (size > 0) {
    bytes.resize(static_cast<std::size_t>(size));
    in.read(bytes.data(), size);
    // Cut to the bytes that really arrived, in case the file became shorter after its size was
    // taken.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
  } else if (size < 0) {  // not seekable: read to the end
    in.clear();
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  // A read that ends early sets the fail and end bits but not the bad bit, so it still returns
  // what it got.
  if (in.bad()) {
    error = errno != 0 ? errno : 5;
    return std::nullopt;
  }
  return bytes;
}

// The text with every line end (CR LF, LF or CR alone) as "\n", the last
// line ended too.
std::string UnifiedLines(const std::string& text) {
  std::string out;
  out.reserve(text.size() + 1);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r') {
      out += text[i];
      continue;
    }
    out += '\n';
    // The LF of a CR LF pair is skipped, so the pair gives one line end: "a\r\nb\rc" becomes
    // "a\nb\nc\n". An empty text stays empty.
    if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
  }
  if (!out.empty() && out.back() != '\n') out += '\n';
  return out;
}

// The name with its extension replaced.
std::string WithExtension(const std::string& name, const std::string& extension) {
  // A dot before the last slash belongs to a folder, so "lib.d/FUNC" gets the extension appended
  // and "lib.d/FUNC.LIB" has its own replaced.
  const std::size_t dot = name.find_last_of('.');
  const std::size_t slash = name.find_last_of("/\\");
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
    return name + extension;
  return name.substr(0, dot) + extension;
}

// The topic number after "@" in "FILE.CHM@120" (0 when it is no number),
// with the name cut after the extension.
std::optional<std::int32_t> TakeTopic(std::string& name, const char* upperMark) {
  const std::size_t at = UpperCase(name).find(upperMark);
  if (at == std::string::npos) return std::nullopt;
  // For "MATH.CHM@120" the mark ".CHM@" is found at 4, so cut is 4 + 5 - 1 = 8: the number is read
  // from position 9 and the name becomes "MATH.CHM".
  const std::size_t cut = at + std::strlen(upperMark) - 1;  // before "@"
  std::int32_t topic = 0;
  if (!TextToInt(TrimBlanks(name.substr(cut + 1)), topic)) topic = 0;
  name.erase(cut);
  return topic;
}

// Finds the topic in the .CTX file beside the help file. Without a readable one the answer is 0,
// which opens the help at its start; the read error is dropped.
std::int32_t LookUpTopic(const std::string& helpFile, const std::string& funcName) {
  int error = 0;
  const std::optional<std::string> context = ReadBytes(WithExtension(helpFile, ".CTX"), error);
  return context ? ContextTopic(*context, funcName) : 0;
}

// Looks for "<HTM" in any case in the first five lines. A first line "<!DOCTYPE html>" does not
// match, but an "<html>" on the next one does.
bool IsHtml(const std::string& bytes) {
  const std::vector<std::string> lines = SplitLines(bytes.substr(0, 64 * 1024));
  for (std::size_t i = 0; i < lines.size() && i < 5; ++i) {
    std::string line = UpperCase(lines[i]);
    TrimLeft(line);
    if (Contains(line, "<HTM")) return true;
  }
  return false;
}

std::string FullPath(const std::string& name) {
  const std::optional<std::filesystem::path> found = FoundFilePath(name);
  return found ? PathText(*found) : name;
}

void ShowListing(const HelpViewerRequest& request, HelpViewerContent& content) {
  content.caption = "Listing of " + request.FuncName;
  int error = 0;
  const std::optional<std::string> bytes = ReadBytes(request.FileName, error);
  std::string text;
  if (!bytes || !LibraryListingText(*bytes, text)) {
    content.failed = true;
    ShowAlert("Error in reading " + request.FileName, AlertError, true);
    return;
  }
  // A saved text begins with its decimal-separator mark.
  if (text.starts_with("{$DS")) text.erase(0, std::min<std::size_t>(6, text.size()));
  content.text = UnifiedLines(text);
  // The first line that holds the text searched for, in any case.
  const std::string wanted = UpperCase(request.CSearchFor);
  // An empty search scrolls nowhere, and one with a line end can't lie within a single line.
  if (wanted.empty() || wanted.find_first_of("\r\n") != std::string::npos) return;
  const std::size_t found = UpperCase(content.text).find(wanted);
  if (found == std::string::npos) return;
  const auto before = content.text.begin() + static_cast<std::ptrdiff_t>(found);
  // Line ends before the match plus one give its line: two of them before it make topLine 3.
  content.topLine = static_cast<std::int32_t>(std::count(content.text.begin(), before, '\n')) + 1;
}

void ShowHelpFileContent(const HelpViewerRequest& request, HelpViewerContent& content) {
  std::string name = request.FileName;
  std::optional<std::int32_t> topic = TakeTopic(name, ".CHM@");
  const std::string upper = UpperCase(name);
  if (upper.ends_with(".CHM")) {
    content.isWindowsHLP = true;
    // A topic given in the file name wins over the .CTX file, even one that was no number and
    // became 0.
    if (!topic) topic = LookUpTopic(name, request.FuncName);
    if (*topic != 0) {
      ShowHtmlHelp(name, HelpContext, *topic);
    } else {
      ShowHtmlHelp(name, HelpDisplayTopic, 0);
    }
    return;
  }
  if (upper.ends_with(".PDF")) {
    content.isWindowsHLP = true;
    OpenOnDesktop(FullPath(name));
    return;
  }
  content.caption = UpperCase(request.FuncName) == "NEWFEATURES" ? "ZOL New Features List"
                                                                 : "Help for " + request.FuncName;
  // The call also cuts the topic off the name, so it must come before the read. The topic's number
  // itself is not used.
  const bool windowsTopic = TakeTopic(name, ".HLP@").has_value();
  int error = 0;
  const std::optional<std::string> bytes = ReadBytes(name, error);
  // Unlike in a listing, a read error becomes the dialog's text and failed stays false.
  if (!bytes) {
    content.text = "Help information is not available for " + request.FuncName + " in file " +
                   request.FileName + ".  (Error " + std::to_string(error) + ")\n";
    return;
  }
  if (windowsTopic || bytes->starts_with("?_")) {
    // A Windows help file has no viewer here.
    content.isWindowsHLP = true;
    ErrorArgs[1] = name;
    ShowAlert(GetMessageText(MsgWindowsHelpFile), AlertInformation, false);
    return;
  }
  if (IsHtml(*bytes)) {
    content.isWindowsHLP = true;
    OpenURLInBrowser(FullPath(name));
    return;
  }
  if (request.LibFile) {
    std::string text;
    // A library whose stored length does not fit is still searched, as raw bytes; a listing
    // reports it as an error.
    if (!LibraryListingText(*bytes, text)) text = *bytes;
    content.text = LibraryHelpComment(text, request.FuncName);
  } else {
    content.text = UnifiedLines(*bytes);
  }
}

}  // namespace

void HelpViewerDialog::Show(const HelpViewerRequest& request) { SetupHelpViewer(request); }

HandlerSlot<HelpViewerDialog>& HelpViewerDialogs() {
  static HandlerSlot<HelpViewerDialog> slot;
  return slot;
}

bool LibraryListingText(const std::string& bytes, std::string& text) {
  // The first byte is taken as the header's length, at most 30. In a plain text it is just a
  // character, and the text after it does not start with "$SB1", so the file is returned whole.
  const std::size_t length =
      bytes.empty() ? 0 : std::min<std::size_t>(static_cast<unsigned char>(bytes[0]), 30);
  const std::string header = bytes.substr(std::min<std::size_t>(1, bytes.size()), length);
  if (!header.starts_with("$SB1")) {
    text = bytes;
    return true;
  }
  if (bytes.size() < ShortStringSize + 4) return false;
  // The length is stored low byte first, so the loop runs from the highest byte down: hex 10 27 00
  // 00 gives 10000.
  std::uint32_t size = 0;
  for (int i = 3; i >= 0; --i)
    size = (size << 8) | static_cast<unsigned char>(bytes[ShortStringSize + i]);
  // The check above ensures at least 35 bytes, so this subtraction can't wrap below zero.
  if (size > bytes.size() - ShortStringSize - 4) return false;
  text = bytes.substr(ShortStringSize + 4, size);
  return true;
}

std::string LibraryHelpComment(const std::string& text, const std::string& funcName) {
  const std::string wanted = UpperCase(funcName);
  const std::vector<std::string> lines = SplitLines(text);
  std::string help = "\n";
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (!Contains(line, "{$") || line.size() < 2 || !UpperCase(line.substr(2)).starts_with(wanted))
      continue;
    // The help starts after the name and runs to the closing brace.
    std::vector<std::string> parts{line.substr(2 + wanted.size())};
    for (std::size_t k = i + 1; k < lines.size(); ++k) parts.push_back(lines[k]);
    for (std::size_t k = 0; k < parts.size(); ++k) {
      std::string part = parts[k];
      const std::size_t close = part.find('}');
      if (close != std::string::npos) part.erase(close);
      if (k > 0 || !TrimBlanks(part).empty()) {
        if (part.ends_with(' ')) {
          help += part;
        } else if (part.ends_with('.')) {
          help += part + "  ";
        } else {
          help += part + " ";
        }
      }
      if (close != std::string::npos) break;
    }
    return help + "\n";
  }
  return help + "Help has not been provided for " + funcName + ".\n";
}

std::int32_t ContextTopic(const std::string& contextText, const std::string& funcName) {
  const std::string wanted = UpperCase(funcName).substr(0, 30);
  // An empty name would be found in every line and give the first number in the file.
  if (wanted.empty()) return 0;
  for (const std::string& line : SplitLines(contextText)) {
    if (!Contains(UpperCase(line), wanted)) continue;
    std::string rest = TrimBlanks(line);
    std::string number;
    NextToken(rest, number);
    std::int32_t topic = 0;
    // A line without a number names no topic; the search goes on.
    if (TextToInt(number, topic)) return topic;
  }
  return 0;
}

HelpViewerContent SetupHelpViewer(const HelpViewerRequest& request) {
  HelpViewerContent content;
  if (request.doViewLibFile) {
    ShowListing(request, content);
  } else {
    ShowHelpFileContent(request, content);
  }
  return content;
}

}  // namespace zol
