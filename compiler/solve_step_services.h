// Services the solve step calls whose own work is not in the program yet.
// Each keeps its final name and signature and does the least that keeps the
// solve step right; the work that builds the service replaces it here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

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
};
extern std::vector<PostSolveSave> PostSolveSaveList;
// In a table run with the run's number; run 0 finishes a table run's file.
void CopyToLookupDirective(std::int32_t run = 0);
void SaveTableDirective(std::int32_t run = 0);

}  // namespace zol
