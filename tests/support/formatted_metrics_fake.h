// Fixed measuring for the formatted-equation layout: at size s every
// character (a Symbol-font one too) is s / 2 wide and any text is s + 4 high,
// so laid-out boxes are exact on every machine.
#pragma once

#include <string_view>

#include "windows/formatted/formatted_metrics.h"

namespace zol::test {

// Base: FormattedMetrics, or an interface that extends it (the drawing canvas).
template <class Base = FormattedMetrics>
class FakeMetricsOf : public Base {
 public:
  void TextSizeStyle(int size, int style) override {
    Size = size;
    Style = style;
  }
  int StringWidth(std::string_view text) override {
    return static_cast<int>(text.size()) * (Size / 2);
  }
  int GetFontHeight(std::string_view) override { return Size + 4; }

  int Size = 13;
  int Style = 0;
};

using FakeFormattedMetrics = FakeMetricsOf<>;

}  // namespace zol::test
