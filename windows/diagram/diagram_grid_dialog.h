// "Diagram Grid Information": the grid spacing in pixels (no bounds) and its
// colour, one of the 16 palette entries (index 0 to 15), which the grid
// command fills in and reads back.
#pragma once

#include <cstdint>

namespace zol {

class TDGridDlg {
 public:
  static constexpr int Colors = 16;

  TDGridDlg();
  ~TDGridDlg();
  TDGridDlg(const TDGridDlg&) = delete;
  TDGridDlg& operator=(const TDGridDlg&) = delete;

  std::int32_t SpinX = 24;
  std::int32_t SpinY = 24;
  std::int32_t GridColorBox = 0;
};

}  // namespace zol
