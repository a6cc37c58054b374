// Text scanners shared by the compiler, and the adjustment of a name's
// spelling in the Equations editor.  Text positions here are 0-based.
#pragma once

#include <cstdint>
#include <string>

#include "core/windows/equations_window.h"

namespace zol {

// Comment styles of EquationsEditorLines::SetComment (core/windows/equations_window.h).
inline constexpr int CommentLineStyle = 0;
inline constexpr int DirectiveStyle = 8;
inline constexpr int InactiveTextStyle = 9;

// True when name stands at position p of text as a whole identifier: it
// starts the text, follows a delimiter or "..", and ends the text or is
// followed by a delimiter other than "[".
bool IsWholeNameAt(const std::string& name, const std::string& text, size_t p,
                   const std::string& delimiters);

// Walking back from the character before p: the position of the nearest
// character of NameDelimiters, -1 when the walk reaches the text's start.
// Error 3 when p is 0.
int FindNameStart(const std::string& text, int p);

// Moves p to the next ArgSeparator outside parentheses and brackets (found
// set) or to the text's end; returns the parenthesis depth reached.
int FindArgumentEnd(const std::string& text, int& p, bool& found);

// Rewrites the spelling of a name in the editor line around position:
// kind 1 function names, 2 variables, 4 keywords, other kinds the stored
// spelling.
void MatchNameCaseInEditor(const std::string& typed, const std::string& stored,
                           std::int32_t position, int kind, std::int32_t statementEnd);
// Kinds of MatchNameCaseInEditor.
inline constexpr int FunctionNameKind = 1;
inline constexpr int VariableNameKind = 2;
inline constexpr int StoredNameKind = 3;
inline constexpr int KeywordKind = 4;

}  // namespace zol
