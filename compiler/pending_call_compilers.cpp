// Stand-ins for the call compilers that are not built yet: each declines
// every name or call, so names fall through to the variables and a CALL
// finds no routine.  Each goes when its own compiler lands.

#include "compiler/name_compiler.h"
#include "compiler/statement_compiler.h"

namespace zol {

bool CompileProcedureCall(const std::string&, const std::string&) { return false; }
bool CompileSubprogramCall(const std::string&, const std::string&) { return false; }
bool CompileModuleCall(const std::string&, const std::string&) { return false; }
bool CompileExternalProcedureCall(const std::string&, const std::string&) { return false; }

}  // namespace zol
