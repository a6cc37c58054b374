// What both programs behind the zol command set up before anything else.
#pragma once

namespace zol {

// DATE$ and TIME$ follow the user's locale while numbers keep the C
// locale's; a write beyond the file-size limit fails with EFBIG, which the
// save reports, instead of the signal ending the program mid-write.  Freed
// memory stays with the heap for the next model or document.
void PrepareProcess();

}  // namespace zol
