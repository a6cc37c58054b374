#include "compiler/block_call_directives.h"

#include <string>
#include <vector>

#include "compiler/export_directive.h"
#include "compiler/solve_step_services.h"
#include "core/model.h"
#include "solver/block_call.h"

namespace zol {

namespace {

constexpr char OwnerSeparator = '\x01';

class ExportAfterBlockCall : public BlockCallDirectives {
 public:
  // Only the block's own entries: the main program's would write half-solved
  // values at every call.
  void AfterCall(BlockRec& block) override {
    const std::string owner = std::to_string(block.Tag) + OwnerSeparator;
    std::vector<std::string> own;
    for (const std::string& entry : ExportDirectiveList)
      if (entry.starts_with(owner)) own.push_back(entry);
    if (!own.empty()) ExportDirective(TableRunNumber, own);
  }
};

ExportAfterBlockCall Work;

}  // namespace

void RegisterBlockCallDirectives() { SetBlockCallDirectives(&Work); }

}  // namespace zol
