#include "core/root_step.h"

#include <cmath>

#include "core/user_interrupt.h"

namespace zol {

void SafeSecantStep(bool firstCall, Extended& x, Extended& f, bool& bisecting, Extended& fNeg,
                    Extended& xNeg, Extended& fPos, Extended& xPos, Extended& fPrev,
                    Extended& xPrev) {
  PollUserInterrupt();

  // A bisection that made things worse on its side means the bracket no
  // longer holds the root: start collecting a new one.
  bool forgetBracket = firstCall;
  if (firstCall) bisecting = false;
  if (bisecting && ((f > 0 && f > fPos) || (f <= 0 && f < fNeg))) forgetBracket = true;
  if (forgetBracket) {
    fPos = 0;
    fNeg = 0;
  }

  if (f < 0) {
    fNeg = f;
    xNeg = x;
  } else {
    fPos = f;
    xPos = x;
  }

  Extended next = x;
  Extended t = -2;  // position of the secant estimate in the bracket; -2 forces bisection
  if (x != xPrev && f != fPrev) {
    next = x - f / ((f - fPrev) / (x - xPrev));
    t = (fPos > 0 && std::fabs(fNeg) > 0) ? (xPos - next) / (xPos - xNeg) : 0.5L;
    bisecting = false;
  }

  if (t < 0 || t > 1) {
    bisecting = true;
    next = (fPos != 0 && fNeg != 0) ? (xPos + xNeg) / 2 : x;
    if (std::isnan(next) || std::fabs(next) >= InfinityValue) next = x;
    // Carry on from the better end of the bracket.
    if (fPos < std::fabs(fNeg)) {
      x = xPos;
      f = fPos;
    } else if (fNeg != 0) {
      x = xNeg;
      f = fNeg;
    }
  }

  xPrev = x;
  fPrev = f;
  x = next;
}

}  // namespace zol
