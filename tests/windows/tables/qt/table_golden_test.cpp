// The Parametric table's grid drawn at a fixed size and compared with the
// picture a person checked (tests/fixtures/tables/parametric-grid.png):
// entered, computed, string and uncertainty columns, a bordered and a
// coloured row, the sum row and typeset headers.  ZOL_UPDATE_GOLDEN=1
// writes the picture anew.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include "core/equation_fonts.h"
#include "core/settings.h"
#include "core/string_pool.h"
#include "tests/support/qt_application.h"
#include "tests/tables/table_fixture.h"
#include "windows/tables/qt/table_window.h"

namespace zol {
namespace {

constexpr const char* GoldenFile = ZOL_FIXTURES_DIR "/tables/parametric-grid.png";

TableForm& Fixture() {
  FormatInfo.ShowSum = true;
  const auto t = test::AddMainVariable("T_in", "kJ/kg-K");
  const auto x = test::AddMainVariable("x[2]", "m2");
  const auto s = test::AddMainVariable("S$", "", {StrVar, 0});
  const auto u = test::AddMainVariable("U", "W");
  TableForm& table = test::MakeParametricTable(5,
                                               {static_cast<SmallInt>(t), static_cast<SmallInt>(x),
                                                static_cast<SmallInt>(s), static_cast<SmallInt>(u)},
                                               "Table 1");
  for (std::int32_t r = 1; r <= 5; ++r) {
    // Entered cells first: entering clears the computed ones of the run.
    table.SetmyCell(0, 10 * r, ParametricKind, r, 1, 1);
    table.SetmyCell(0, InternString(r % 2 ? "open" : "shut"), ParametricKind, r, 3, 1);
    table.SetmyCell(0, 0.5L * r, ParametricKind, r, 2, 0);
    table.SetmyCell(0, 100 + r, ParametricKind, r, 4, 0);
  }
  TDataLink& uncertain = test::TableColumn(table, 4);
  uncertain.UncertaintyPos = 0;
  uncertain.UncertData.assign(8, 0.25L);
  table.ShowUncertainty = true;
  for (std::int32_t c = 1; c <= 4; ++c) table.FillSumAvg(c);
  table.RowInfo[1].Border = true;
  table.RowInfo[3].ColorNo = 3;
  test::TableColumn(table, 2).BackColorIndex = 7;
  return table;
}

// The share of pixels that differ by more than 48 in a channel.
double DifferingShare(const QImage& a, const QImage& b, QImage& difference) {
  difference = QImage(a.size(), QImage::Format_RGB32);
  difference.fill(Qt::white);
  long differing = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
      if (std::abs(p.red() - q.red()) > 48 || std::abs(p.green() - q.green()) > 48 ||
          std::abs(p.blue() - q.blue()) > 48) {
        ++differing;
        difference.setPixelColor(x, y, Qt::red);
      }
    }
  }
  return static_cast<double>(differing) / (a.width() * a.height());
}

TEST(TableGolden, TheParametricGridDrawsAsChecked) {
  test::EnsureQtApplication();
  EquationCharWidth = 8;
  EquationLineHeight = 16;
  TableForm& table = Fixture();
  TTableForm form(table);
  form.Grid->setFixedSize(560, 200);
  form.Grid->viewport()->resize(560, 200);
  form.Layout().ClipboardHasText = false;
  const QImage drawn =
      form.Grid->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_FALSE(drawn.isNull());
  test::SaveScreenshot(drawn, "parametric-grid");
  if (qEnvironmentVariableIsSet("ZOL_UPDATE_GOLDEN")) {
    ASSERT_TRUE(drawn.save(GoldenFile));
  }
  const QImage golden = QImage(GoldenFile).convertToFormat(QImage::Format_RGB32);
  ASSERT_FALSE(golden.isNull()) << GoldenFile;
  ASSERT_EQ(golden.size(), drawn.size());
  QImage difference;
  const double share = DifferingShare(drawn, golden, difference);
  if (share > 0.005) test::SaveScreenshot(difference, "parametric-grid-difference");
  EXPECT_LE(share, 0.005);
}

}  // namespace
}  // namespace zol
