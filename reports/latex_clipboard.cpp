/*
 * Turns a finished LaTeX file into text that needs no report preamble and puts it on the
 * clipboard. The file is read whole and split, and each line passes through an ordered set of text
 * replacements before the result is joined again with CR LF. Macros whose closing brace changes
 * need brace matching; those whose brace stays are replaced as plain text.
 */
#include "reports/latex_clipboard.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <utility>

#include "core/text_helpers.h"
#include "core/user_interface.h"
#include "reports/latex_line_context.h"

namespace zol {

namespace {

// Each macro opening its argument becomes open, and its matching "}" close.
void ExpandGroupMacro(std::string& text, const std::string& macro, const std::string& open,
                      const std::string& close) {
  std::size_t pos = text.find(macro);
  while (pos != std::string::npos) {
    // The macro's last character is its "{", so the search for the partner starts there.
    const std::size_t end = MatchingClose(text, pos + macro.size() - 1);
    // The closing side goes first, because changing the front would shift end. With no partner on
    // the line just the opening is replaced.
    if (end != std::string::npos) text.replace(end, 1, close);
    text.replace(pos, macro.size(), open);
    // Going on right after the new opening, not after the argument, lets a macro nested in the
    // argument be expanded as well.
    pos = text.find(macro, pos + open.size());
  }
}

// The property macros of the preamble and their plain forms; a subscript
// stands outside \mbox, where LaTeX allows it.
constexpr std::array<std::pair<const char*, const char*>, 38> PropertyMacros = {{
    {"\\temperature ", "\\mbox{T} "},
    {"\\pressure ", "\\mbox{P} "},
    {"\\volume ", "\\mbox{v} "},
    {"\\density ", "\\rho "},
    {"\\intenergy ", "\\mbox{u} "},
    {"\\enthalpy ", "\\mbox{h} "},
    {"\\entropy ", "\\mbox{s} "},
    {"\\molarmass ", "\\mbox{MW} "},
    {"\\quality ", "\\mbox{x} "},
    {"\\viscosity ", "\\mu "},
    {"\\conductivity ", "\\mbox{k} "},
    {"\\cv ", "\\mbox{c}_{v} "},
    {"\\cp ", "\\mbox{c}_{p} "},
    {"\\specheat ", "\\mbox{c}_{p} "},
    {"\\fugacity ", "\\mbox{fugacity} "},
    {"\\enthalpyfusion ", "\\Delta h_{fusion} "},
    {"\\prandtl ", "\\mbox{P}_{r} "},
    {"\\soundspeed ", "\\mbox{c} "},
    {"\\wetbulb ", "wb "},
    {"\\humrat ", "\\omega "},
    {"\\relhum ", "\\phi "},
    {"\\dewpoint ", "\\mbox{DP} "},
    {"\\acentricfactor ", "\\omega "},
    {"\\surfacetension ", "\\gamma "},
    {"\\tcrit ", "\\mbox{T}_{crit} "},
    {"\\pcrit ", "\\mbox{P}_{crit} "},
    {"\\vcrit ", "\\mbox{v}_{crit} "},
    {"\\tsat ", "\\mbox{T}_{sat} "},
    {"\\psat ", "\\mbox{P}_{sat} "},
    {"\\ttriple ", "\\mbox{T}_{triple} "},
    {"\\volexpcoef ", "\\beta "},
    {"\\compressibilityfactor ", "\\mbox{Z} "},
    {"\\eklj ", "\\mbox{ek}_{LJ} "},
    {"\\sigmalj ", "\\sigma_{LJ} "},
    {"\\isidealgas ", "\\mbox{IsIdealGas} "},
    {"\\dipole ", "\\mbox{Dipole} "},
    {"\\freezingpt ", "\\mbox{T}_{freeze} "},
    {"\\phasestr ", "\\mbox{Phase} "},
}};

// "\color{name}" with its argument.
void DeleteColorCommands(std::string& text) {
  std::size_t pos = text.find("\\color{");
  while (pos != std::string::npos) {
    const std::size_t close = text.find('}', pos);
    // "{\color{red} x}" becomes "{ x}"; a command with no "}" takes the rest of the line with it.
    text.erase(pos, close == std::string::npos ? std::string::npos : close - pos + 1);
    pos = text.find("\\color{", pos);
  }
}

}  // namespace

std::string ExpandReportMacros(std::string text) {
  ExpandGroupMacro(text, "\\abs{", "\\left|", "\\right|");
  ReplaceAllText("\\F{", "\\mbox{", text);
  ExpandGroupMacro(text, "\\K{", "\\mbox{", "\\ }");
  ExpandGroupMacro(text, "\\KS{", "\\mbox{\\ ", "\\ }");
  ExpandGroupMacro(text, "\\SC{", "\\mbox{'", "'}\\ ");
  ReplaceAllText("\\V{", "\\mbox{\\it ", text);
  ReplaceAllText("\\I ", "\\mbox{\\hspace{0.20in}} ", text);
  // The blank that ends each name keeps \enthalpy from matching inside \enthalpyfusion, so the
  // order of these two in the table does not matter.
  for (const auto& [macro, plain] : PropertyMacros) ReplaceAllText(macro, plain, text);
  DeleteColorCommands(text);
  // Must come before the next step: a power holding just \! turns into ^{} here and is dropped
  // there.
  ReplaceAllText("\\!", "", text);
  ReplaceAllText("^{}", "", text);
  return text;
}

bool ConvertTexFileForClipboard(const std::string& fileName) {
  std::string content;
  {
    // The block closes the input before the same file is opened for writing below.
    std::ifstream in(fileName, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    content = buffer.str();
  }
  std::string converted;
  for (const std::string& line : SplitLines(content))
    converted += ExpandReportMacros(line) + "\r\n";
  {
    std::ofstream out(fileName, std::ios::binary | std::ios::trunc);
    out << converted;
  }
  UI().CopyTextToClipboard(converted, true);
  std::remove(fileName.c_str());
  return true;
}

}  // namespace zol
