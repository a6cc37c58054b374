// Registers the compiler's answers to the tables' questions about the model.
#pragma once

namespace zol {

void RegisterTableModelLinks();

}  // namespace zol
