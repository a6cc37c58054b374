/*
 * Builds one clipboard document in three forms from the same ordered list of parts. A part with
 * PNG bytes is a picture and any other part is text. The RTF and HTML forms escape the text for
 * their own syntax and embed the pictures in the string itself, as hex digits or base64, so that
 * no separate file is needed. The plain form just joins the texts.
 */
#include "windows/formatted/formatted_copy_document.h"

#include <cstdio>

#include "core/clipboard_formats.h"
#include "platform/codepage.h"

namespace zol {

namespace {

constexpr char kHex[] = "0123456789abcdef";

std::string RtfEscaped(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    // Only the "\n" of a "\r\n" pair makes a paragraph, so one line end does not become two.
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    if (c == '\n') {
      out += "\\par\n";
    } else if (c == '\\' || c == '{' || c == '}') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c >= 0x80) {
      // Bytes above ASCII go out as hex in code page 1252, which the document's header declares:
      // 0xE9 becomes \'e9.
      out += "\\'";
      out += kHex[c >> 4];
      out += kHex[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

std::string HtmlEscaped(const std::string& text) {
  std::string out;
  // Converting before escaping is harmless to the markup tests, since the bytes of a multibyte
  // UTF-8 character are all 0x80 or above.
  for (char c : Cp1252ToUtf8(text)) {
    if (c == '<')
      out += "&lt;";
    else if (c == '>')
      out += "&gt;";
    else if (c == '&')
      out += "&amp;";
    else if (c == '\n')
      out += "<br>";
    else if (c != '\r')
      out += c;
  }
  return out;
}

std::string Base64(const std::string& bytes) {
  static constexpr char alphabet[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  size_t i = 0;
  for (; i + 2 < bytes.size(); i += 3) {
    const unsigned v = (static_cast<unsigned char>(bytes[i]) << 16) |
                       (static_cast<unsigned char>(bytes[i + 1]) << 8) |
                       static_cast<unsigned char>(bytes[i + 2]);
    for (int shift : {18, 12, 6, 0}) out += alphabet[(v >> shift) & 63];
  }
  // One or two bytes are left over and are padded to four characters: "A" gives "QQ==", and two
  // bytes end in a single "=".
  if (i < bytes.size()) {
    unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
    if (i + 1 < bytes.size()) v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    out += alphabet[(v >> 18) & 63];
    out += alphabet[(v >> 12) & 63];
    out += i + 1 < bytes.size() ? alphabet[(v >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

}  // namespace

std::string CopyDocumentRtf(const std::vector<CopyDocumentPart>& parts) {
  std::string out = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20\n";
  for (const CopyDocumentPart& part : parts) {
    if (part.png.empty()) {
      out += RtfEscaped(part.text);
      continue;
    }
    // Sizes in twips at 96 pixels an inch.
    out += "{\\pict\\pngblip\\picw" + std::to_string(part.width) + "\\pich" +
           std::to_string(part.height) + "\\picwgoal" + std::to_string(part.width * 15) +
           "\\pichgoal" + std::to_string(part.height * 15) + "\n";
    for (size_t i = 0; i < part.png.size(); ++i) {
      const unsigned char c = static_cast<unsigned char>(part.png[i]);
      out += kHex[c >> 4];
      out += kHex[c & 15];
      // Breaks the line after 64 bytes, which is 128 hex digits; RTF readers skip line breaks
      // within picture data.
      if (i % 64 == 63) out += '\n';
    }
    out += "}\\par\n\\par\n";
  }
  return out + "}";
}

std::string CopyDocumentHtml(const std::vector<CopyDocumentPart>& parts) {
  std::string out = "<html><body>\n";
  for (const CopyDocumentPart& part : parts) {
    if (part.png.empty()) {
      out += "<p>" + HtmlEscaped(part.text) + "</p>\n";
    } else {
      out += "<p><img width=\"" + std::to_string(part.width) + "\" height=\"" +
             std::to_string(part.height) + "\" src=\"data:" + BitmapClipboardFormat + ";base64," +
             Base64(part.png) + "\"></p>\n";
    }
  }
  return out + "</body></html>\n";
}

std::string CopyDocumentText(const std::vector<CopyDocumentPart>& parts) {
  std::string out;
  for (const CopyDocumentPart& part : parts) out += part.text;
  return out;
}

}  // namespace zol
