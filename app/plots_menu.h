// The Plots menu's commands that reach the Plot window directly.
#pragma once

namespace zol {

// "Show Tool Bar": refused (error 58) while a calculation or a diagram
// animation runs; otherwise the selected plot becomes the current one, the
// Plot window's tool bar is hidden or shown and the window comes to the
// front; the document counts as changed.  Nothing without a plot.  plotInFront: the Plot window is
// in front.
void ShowToolBar1Click(bool plotInFront);

}  // namespace zol
