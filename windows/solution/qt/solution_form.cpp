#include "windows/solution/qt/solution_form.h"

#include "core/model.h"
#include "files/solution_text.h"

namespace zol {

TSolutionForm::TSolutionForm(QWidget* parent)
    : ModelForm(SolutionWindowSlot + 1, QStringLiteral("Solution"), parent) {}

bool TSolutionForm::VarinSolution() {
  if (MainBlock == nullptr) return false;
  for (int n = 1; n <= MainBlock->NVars; ++n)
    if (HighlightDigit(*MainBlock->Var(n)) != 0) return true;
  return false;
}

}  // namespace zol
