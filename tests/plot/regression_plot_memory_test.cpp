// The regression plot when its curve's arrays cannot be had.  This test
// program's own operator new refuses one allocation of a chosen size, the
// size of the curve's values, so the refusal reaches the plot's copy of them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "core/recording_user_interface.h"
#include "core/types.h"
#include "plot/plot_list.h"
#include "plot/regression_plot.h"
#include "tests/support/fixture.h"

namespace {

std::size_t RefusedSize = 0;  // 0: every allocation is made

}  // namespace

// GCC pairs the library's inlined allocations with these free calls and
// warns of a mismatch; here new and delete are both this file's own.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  if (size != 0 && size == RefusedSize) {
    RefusedSize = 0;
    throw std::bad_alloc();
  }
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
// The standard library's temporary buffers (std::stable_sort) come from the
// nothrow form: it must reach the same heap as the deletes below.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return std::malloc(size == 0 ? 1 : size);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace zol {
namespace {

TEST(RegressionPlot, ACurveWithoutMemoryIsAbandonedWithAWarning) {
  // A point count no other allocation of the plot is likely to share.
  constexpr std::int32_t points = 997;
  RegressionPlotData data;
  data.FirstPt = 1;
  data.LastPt = points;
  data.Actual.assign(points, 1.5L);
  data.Predicted.assign(points, 1.5L);
  data.Name = "Y";
  RefusedSize = points * sizeof(Extended);
  EXPECT_EQ(MakeRegressionPlot(data), 0);
  EXPECT_EQ(RefusedSize, 0U) << "the curve's values were never copied";
  EXPECT_TRUE(PlotList.empty());
  const auto& alerts = test::FakeUI().alerts;
  ASSERT_EQ(alerts.size(), 1U);
  EXPECT_EQ(alerts[0].text, "Out of memory - Error # 75");
  EXPECT_EQ(alerts[0].icon, AlertIcon::Warning);

  // With the memory there, the same data makes its plot.
  EXPECT_EQ(MakeRegressionPlot(data), 1);
  EXPECT_EQ(PlotList.size(), 1U);
}

}  // namespace
}  // namespace zol
