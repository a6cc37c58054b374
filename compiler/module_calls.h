// A CALL of a Module from the main program merges the Module into it: the
// Module's variables are copied under a prefix unique to the call
// ("@Tag\CallNo."), its equations are copied over those copies, and one
// hidden link equation per argument ties the caller's argument to the copy.
// The last link equation is shown and carries the call's description.
#pragma once

#include <memory>
#include <string>

#include "core/model.h"

namespace zol {

// Merges the Module block into the current block for callText (the text
// after "CALL "); description is the call's empty description.  Errors 183
// and 184 for arguments that do not match the header, and those of the
// generated equations; a call that fails leaves nothing of it behind.
void MergeModuleCall(const std::string& callText, BlockRec& block,
                     std::unique_ptr<FunctionRefRec> description);

// Copies the Module's referenced and $COMMON variables into the current
// block under the call's prefix, cross-linking each pair through Extra.
void CopyModuleVariables(BlockRec& block, const std::string& callText);

// The hidden equation copy = main program variable for a $COMMON variable
// of the Module, whose guess, limits and units then come from the main
// program's variable.
void CompileCommonLink(const std::string& copyName, std::int32_t mainVarNo, VariableRec& moduleVar);

// After a link equation a = b between two main-program variables: a takes
// b's guess, and b's limits where they are narrower.
void NarrowLinkedLimits(const EquationRec& link);

}  // namespace zol
