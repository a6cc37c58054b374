// Equations for an outside equation editor: the TeX of one equation (as the
// LaTeX writer puts it on the clipboard) translated into the editor's binary
// equation format, MTEF version 5, and that format's text form decoded back
// into byte values for inspection.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zol {

// The largest equation the editor is handed.
inline constexpr std::size_t MaxMtefBytes = 5000;

// The 191 bytes every equation starts with: header, encoding, fonts and
// equation preferences.
std::vector<std::uint8_t> MtefPreamble();

// Appends the records of the equation.  The TeX begins with the
// "\begin{displaymath} " line and its CR LF; a "\right" without its "\left"
// ends the translation there (with the Unexpected sound) and answers false.
bool TeXToMTEF(const std::string& tex, std::vector<std::uint8_t>& buffer);

// The equation's bytes as the clipboard takes them (the preamble and the
// records); nothing when they pass MaxMtefBytes or the translation stopped.
std::optional<std::string> EquationEditorBytes(const std::string& tex);

// Puts the equation's bytes on the clipboard under the equation-picture
// format (core/clipboard_formats.h) and shows message 155, since no editor window
// can be commanded here; message 156 for an equation over 5000 bytes.
void SendToMathType(const std::string& tex);

// Decodes the editor's text form of an equation into its byte values, each
// written in decimal followed by a blank, and puts that on the clipboard.
std::string MathTypeTextToByteList(std::string text);

}  // namespace zol
