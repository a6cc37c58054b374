/*
 * Turns the program's state into the short header text of a document, and turns such a text back
 * into state. Saving goes from DocumentHeaderText to WriteDocumentHeader. Opening goes through
 * ReadDocumentHeader and ParseDocumentHeader, which strip the text from both ends, leave the
 * number to VersionNumber and only fill a DocumentHeader. The mode, printer and separator settings
 * change when ApplyDocumentHeader is called with it, so a caller can look at a header before
 * applying it.
 */
#include "files/document_header.h"

#include "core/charsets.h"
#include "core/global_reset.h"
#include "core/model.h"
#include "core/number_text.h"
#include "core/printer_orientation.h"
#include "core/settings.h"

namespace zol {

char DocumentDecimalChar = '.';

namespace {

void ResetDocumentDecimalChar() { DocumentDecimalChar = '.'; }
ZOL_RESET_HOOK(ResetDocumentDecimalChar)

constexpr double VersionMargin = 0.0001;

void AppendCut(std::string& text, const std::string& piece) {
  text += piece;
  if (text.size() > DocumentHeaderCapacity) text.resize(DocumentHeaderCapacity);
}

bool IsKindLetter(char c) { return c == 'W' || c == 'X' || c == 'C' || c == 'c'; }

}  // namespace

std::string DocumentHeaderText(const std::string& versionText) {
  std::string text;
  AppendCut(text, !FormatInfo.doComplex ? "X" : FormatInfo.Usingj ? "c" : "C");
  AppendCut(text, versionText);
  if (DecimalChar != '.') AppendCut(text, std::string(1, DecimalChar));
  const PrinterOrientation& printer = CurrentPrinter();
  if (printer.PrinterInstalled() && printer.Landscape()) AppendCut(text, "L");
  return text;
}

void WriteDocumentHeader(ByteWriter& out, const std::string& versionText) {
  out.PutShortString(DocumentHeaderText(versionText), DocumentHeaderCapacity);
}

double VersionNumber(const std::string& versionText) {
  std::string text = versionText;
  // The search restarts at the front after each cut, so a marker formed by joining the two sides
  // goes too: "((X)X)" becomes "(X)" and then nothing.
  for (std::size_t at; (at = text.find("(X)")) != std::string::npos;) text.erase(at, 3);
  Extended value = 0;
  // A file of another program gives no number: the oldest layout, not the
  // not-set marker that would look newer than the program.
  if (text.empty() || !TextToNumber(LocalizeDecimalPoint(text), value) || value == UnsetValue)
    return 0;
  return static_cast<double>(value) + VersionMargin;
}

DocumentHeader ParseDocumentHeader(const std::string& text) {
  DocumentHeader header;
  header.Text = text;
  if (text.empty()) return header;
  const char kind = text[0];
  header.Current = IsKindLetter(kind);
  std::string version = text.substr(1);
  // Suffixes come off in the reverse of the order they were written: "C6.89,L" loses the L, then
  // the comma, and leaves 6.89 for VersionNumber. Testing for the comma first would miss it behind
  // the L.
  if (!version.empty() && version.back() == 'L') {
    header.Landscape = true;
    version.pop_back();
  }
  if (!version.empty() && version.back() == ',') {
    header.Decimal = ',';
    version.pop_back();
  }
  header.Complex = kind == 'C' || kind == 'c';
  header.Usingj = kind == 'c';
  header.Version = VersionNumber(version);
  return header;
}

DocumentHeader ReadDocumentHeader(ByteReader& in) {
  return ParseDocumentHeader(in.GetShortString(DocumentHeaderCapacity));
}

void ApplyDocumentHeader(const DocumentHeader& header) {
  if (header.Current) {
    FormatInfo.doComplex = header.Complex;
    if (MainBlock) MainBlock->doComplex = header.Complex;
    // A real-mode document says nothing about the imaginary unit, so the one in force stays.
    if (header.Complex) {
      // "C" was written with i: the preferences' j must not come back.
      FormatInfo.Usingj = header.Usingj;
      ImaginaryUnitChar = header.Usingj ? 'j' : 'i';
    }
    PrinterOrientation& printer = CurrentPrinter();
    if (printer.PrinterInstalled()) printer.SetLandscape(header.Landscape);
  }
  DocumentDecimalChar = header.Decimal;
}

}  // namespace zol
