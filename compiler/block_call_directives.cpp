#include "compiler/block_call_directives.h"

#include <algorithm>
#include <string>
#include <vector>

#include "compiler/export_directive.h"
#include "compiler/solve_step_services.h"
#include "core/error_state.h"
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
    // A block that copies to a Lookup table runs every entry of the list.
    const bool copies = std::any_of(CopyToLookupList.begin(), CopyToLookupList.end(),
                                    [&](const std::string& e) { return e.starts_with(owner); });
    if (copies && ErrorState <= 0) CopyToLookupDirective(TableRunNumber);
  }
};

ExportAfterBlockCall Work;

}  // namespace

void RegisterBlockCallDirectives() { SetBlockCallDirectives(&Work); }

}  // namespace zol
