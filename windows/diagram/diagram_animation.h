// The animation bar's host on the Diagram model: the Parametric table runs,
// the Solve command, the repaint after each run and the movie frames.
#pragma once

#include <memory>

#include "windows/diagram/animation_bar.h"

namespace zol {

class DiagramModel;

std::unique_ptr<AnimationHost> MakeDiagramAnimationHost(DiagramModel& model);

}  // namespace zol
