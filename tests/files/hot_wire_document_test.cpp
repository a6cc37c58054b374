// The document of the hot-wire corpus case (tests/models/hotwire.emf): a
// Parametric table of x = 1 to 10 with y not yet solved, and a plot whose
// curve of y against x follows the table with an automatic Y axis.  The
// stored document must be what the writer makes of it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "compiler/model_reset.h"
#include "core/equations_text.h"
#include "core/global_reset.h"
#include "files/document_writer.h"
#include "files/plot_listing.h"
#include "plot/plot_list.h"
#include "tests/support/temp_folder.h"
#include "tests/tables/table_fixture.h"

namespace zol {
namespace {

TEST(HotWireDocument, CorpusDocumentIsWhatTheWriterMakes) {
  ResetAllGlobalState();
  ResetModel();
  EquationsText = "y = x^2";
  const auto x = static_cast<SmallInt>(test::AddMainVariable("x"));
  const auto y = static_cast<SmallInt>(test::AddMainVariable("y"));
  TableForm& table = test::MakeParametricTable(10, {x, y}, "Table 1");
  test::EnterColumn(table, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  table.MultipleTableRefresh();

  MultiplePlotRec& plot = *CreateMPRPtr();
  auto* curve = new PlotInfoRec;
  plot.PlotWInfo.FirstPlotInfo = curve;
  plot.PlotWInfo.AutoAxisScaling[2] = true;
  curve->TableNo = ParametricKind;
  curve->PlotTableID = 1;
  curve->NoTable = false;
  curve->AxisVar = {0, x, y};
  curve->AxisName = {"", "x", "y"};
  curve->HotWire = true;
  curve->FirstRun = 1;
  curve->LastRun = curve->NPts = 10;
  curve->XYData[1] = std::vector<Extended>(10, 0);
  curve->XYData[2] = std::vector<Extended>(10, 0);
  curve->MaxV = {0, 10, 1};
  curve->MajorTicks = {0, 5, 5};
  PlotTabIndex = 0;
  PlotTabControlChange();
  EXPECT_EQ(PlotListing(),
            "current 1\n"
            "plot 1 \"Plot 1\" rect 120 70 655 426 curves 1 texts 0 objects 0\n"
            "  curve '0.  y vs x' 10 points table 1 id 1 \"x\" \"y\" first (0, 0) last (0, 0) "
            "line None colour 0\n");

  const std::vector<std::uint8_t> document = WriteDocument(false);
  const std::string corpus = std::string(ZOL_FIXTURES_DIR) + "/../models/hotwire.files/hotwire.zol";
  if (std::getenv("ZOL_UPDATE_DOCUMENTS"))
    std::ofstream(corpus, std::ios::binary)
        .write(reinterpret_cast<const char*>(document.data()),
               static_cast<std::streamsize>(document.size()));
  const std::string stored = test::ReadFileBytes(corpus);
  EXPECT_EQ(std::vector<std::uint8_t>(stored.begin(), stored.end()), document);
}

}  // namespace
}  // namespace zol
