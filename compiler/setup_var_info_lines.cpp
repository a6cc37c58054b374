// Variable-information lines: the equations a block's variable information
// adds (a guess, limits or units given as statements) are set up before the
// block's first line of text, hidden from the Equations window.
#include <string>

#include "compiler/compile_state.h"
#include "compiler/setup_pass_state.h"
#include "core/model.h"

namespace zol::setup_pass {

bool NextVarInfoLine(std::string& line) {
  BlockRec& block = *CurrentBlock;
  if (&block != Pass.varInfoBlock) {
    Pass.varInfoBlock = &block;
    Pass.varInfoNext = 0;
  }
  if ((&block == MainBlock && !MainEquationsSeen) ||
      Pass.varInfoNext >= block.VarInfoEqnList.size())
    return false;
  line = block.VarInfoEqnList[Pass.varInfoNext++];
  Pass.source = LineSource::VarInfo;
  Pass.place = LinePlacement{-1, {}};
  Pass.lineEnd = -1;
  return true;
}

}  // namespace zol::setup_pass
