// Compiling the identifiers of an equation's working text: each name is
// offered to the special compilers in a fixed order (built-in calls,
// external functions, property calls, Module and user Functions, named
// constants, special names); a name none of them takes is a variable.
// Text positions are 0-based.
#pragma once

#include <string>

namespace zol {

// What a special compiler is told about a name.  A compiler may rewrite
// Text; it leaves Position on the last character it consumed (the end of
// the name for a plain name), or just before the text it rewrote, so that
// the conversion reads on at Position + 1.
struct NameFacts {
  std::string& Text;
  size_t& Position;       // in: the name's first character
  std::string Name;       // as written
  std::string UpperName;  // at most 255 characters
  char Following = 0;     // character after the name; 0 at the end
};

// A special compiler: true when it took the name (its code is emitted, or
// an error is set, which ends the search).
using NameCompiler = bool (*)(NameFacts&);

// Set when a subscript of the name being compiled inside a Function or
// Procedure depends on values known only when the routine runs.
extern bool RunTimeSubscript;

// Classifies the identifier that starts at pos, emits its code and leaves
// pos on the last character consumed.
void CompileName(std::string& text, size_t& pos);

// The special compilers, in the order they are offered a name.
bool CompileBuiltinCall(NameFacts& facts);
bool CompileExternalFunctionCall(NameFacts& facts);
bool CompilePropertyCall(NameFacts& facts);
bool CompileModuleFunctionCall(NameFacts& facts);
bool CompileUserFunctionCall(NameFacts& facts);
bool CompileNamedConstant(NameFacts& facts);
bool CompileSpecialName(NameFacts& facts);

// The compilers of a name that none of the above took: a variable of the
// current block, or a local variable of the routine being compiled.
void CompileVariable(NameFacts& facts);
void CompileLocalVariable(NameFacts& facts);

}  // namespace zol
