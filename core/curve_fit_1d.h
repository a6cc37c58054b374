// CURVEFIT1D: the built-in procedure of the array interface that fits one of
// six curve forms to N points by linear least squares and returns the
// parameters with their fit statistics.
#pragma once

#include <string>

namespace zol {

// Fits inputs X1..XN, Y1..YN (nIn = 2N) with the fit type named by s
// ("Linear", "Poly1".."Poly8", "Exp", "Power", "Log", "Bivariate", compared
// in upper case).  outputs 1..n receive the n parameters, then, as far as
// nOut reaches, the RMS, the bias, R2 in percent and the n standard errors.
// Errors (725, 721, 722, 5, 418, 384) go to ErrorState and leave the
// outputs as they were.
void CurveFit1D(const std::string& s, double* outputs, int nOut, const double* inputs, int nIn);

}  // namespace zol
