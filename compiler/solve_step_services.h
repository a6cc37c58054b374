// The lists of the post-solve directives, recorded by the set-up pass and
// carried out after a solve (compiler/export_directive.h,
// compiler/copy_to_lookup.h, compiler/save_table_directive.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "compiler/copy_to_lookup.h"
#include "compiler/save_table_directive.h"
#include "core/model.h"

namespace zol {

// The post-solve directives: $EXPORT (compiler/export_directive.h),
// $COPYTOLOOKUP, $SAVELOOKUP and $SAVETABLE.  Export and copy entries begin
// with their owner (the negated routine number or the block's Tag) and the
// character with code 1.
extern std::vector<std::string> ExportDirectiveList;
extern std::vector<std::string> CopyToLookupList;
enum PostSolveSaveObject : int { SaveLookupObject = 1, SaveTableObject = 2 };
struct PostSolveSave {
  std::string Text;  // the argument as typed
  PostSolveSaveObject Object;
  std::int32_t Line = -1;  // 0-based line of the Equations text; -1 in an included file
};
extern std::vector<PostSolveSave> PostSolveSaveList;

}  // namespace zol
