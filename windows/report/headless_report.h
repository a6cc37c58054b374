// The report of a run without windows: a solve refreshes its fields and the
// LaTeX report writes its text.
#pragma once

#include "core/windows/report_window.h"

namespace zol {

ReportWindow& HeadlessReport();

}  // namespace zol
