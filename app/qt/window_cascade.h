// The Cascade command of the Windows menu.
#pragma once

class QMdiArea;

namespace zol {

// Lays the shown document windows of area over each other, each one a
// caption lower and to the right, in their stacking order (the front window
// stays in front).  Each is as large as the client area allows, and never
// below its minimum size: what then lies outside the area is reached by
// scrolling it.
void CascadeWindows(QMdiArea& area);

}  // namespace zol
