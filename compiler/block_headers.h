// The statements that open and close a Module or a Subprogram: the header
// MODULE name(inputs : outputs) (or SUBPROGRAM ...) makes the block current
// and lists its arguments, and END closes it, deciding which arguments are
// inputs when the header has no colon and checking that the block's
// equations and unknowns balance.
#pragma once

#include <cstdint>
#include <string>

#include "core/model.h"

namespace zol {

// The block whose equations and unknowns did not balance at its END (error
// 251): its Check summary is the one reported.  Null when none.
extern BlockRec* UnbalancedBlock;

// "Subprogram" or "Module", as the errors about a block name its kind.
inline std::string BlockKindWord(const BlockRec& block) {
  return block.isSubProgram ? "Subprogram" : "Module";
}

// A MODULE or SUBPROGRAM header, or the END of the block being compiled;
// true when it took the statement (or reported an error in it).  Run only
// outside user Functions and Procedures.
bool CompileSubprogramHeader(const std::string& statement, std::int32_t selBeg,
                             std::int32_t selEnd);

// The END of the Module or Subprogram being compiled (error 35 when none is).
void CompileBlockEnd(std::int32_t selBeg, std::int32_t selEnd);

// Reads the arguments after the header's "(" into CurrentBlock: inputs up to
// ":" (HasColon set) or ")" (HasColon cleared).  Errors: 83 when neither
// ends them, and those of AddModuleInput.
void ParseModuleInputs(std::string text);
// Reads the outputs after the header's ":" up to ")"; error 32 without one.
void ParseModuleOutputs(std::string text);

// One argument of the header; error 622 beyond MaxBlockArgs in all.
void AddModuleInput(const std::string& name);
void AddModuleOutput(const std::string& name);

// End of a set-up pass (also after an error): a block still open is closed
// and the main program is current again.  With report, and no error
// pending, that is error 2060 at its header, and the answer is true.
bool CloseBlockLeftOpen(bool report);

}  // namespace zol
