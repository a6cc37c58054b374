#include "core/integral_term.h"

namespace zol {

IntegralTerm* InitIntegralTerm() {
  auto* term = new IntegralTerm;
  term->StepsSinceCheck = 100;
  return term;
}

void DoneIntegralTerm(IntegralTerm* term) { delete term; }

void FreeIntegralTerms(IntegralTerm*& first) {
  while (first) {
    IntegralTerm* next = first->Next;
    DoneIntegralTerm(first);
    first = next;
  }
}

}  // namespace zol
