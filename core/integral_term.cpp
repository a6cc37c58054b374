/*
 * Creates, resets and frees integral terms; a new term goes through the same clearing that a used
 * one can get later.
 */
#include "core/integral_term.h"

namespace zol {

IntegralTerm* InitIntegralTerm() {
  auto* term = new IntegralTerm;
  ClearIntegralTermSteps(*term);
  return term;
}

void ClearIntegralTermSteps(IntegralTerm& term) {
  term.FPrev = term.FCur = term.Dx = term.Sum = 0;
  term.Steps = 0;
  term.Diff = term.SumBefore = term.FullArea = term.HalfArea = 0;
  term.Phase = NoCheck;
  term.Calls = 0;
  term.StepsSinceCheck = 100;  // the first eligible step is checked
  term.XPrev = 0;
  term.StoredLimits = false;
}

void DoneIntegralTerm(IntegralTerm* term) { delete term; }

void FreeIntegralTerms(IntegralTerm*& first) {
  while (first) {
    // Next must be read before the term is deleted.
    IntegralTerm* next = first->Next;
    DoneIntegralTerm(first);
    first = next;
  }
}

}  // namespace zol
