/*
 * Lets diagram buttons reach the plot window, the lookup table window and the file commands
 * through the DiagramButtonTargets interface. Each override forwards its call, and
 * InstallDiagramButtonTargets has to run before the slot holds this object.
 */
#include "app/diagram_button_links.h"

#include <string>

#include "app/distributable_models.h"
#include "app/file_commands.h"
#include "core/windows/lookup_table_window.h"
#include "core/windows/plot_window.h"
#include "windows/diagram/plot_button.h"

namespace zol {

namespace {

class MainWindowTargets : public DiagramButtonTargets {
 public:
  void ShowPlotFromDiagram(std::int32_t plotNo, std::int32_t windowNo) override {
    PlotWindow& plots = WindowOf<PlotWindow>();
    plots.SelectPlot(plotNo);
    plots.ShowFocus();
    plots.SetCallingDiagramForm(windowNo);
  }
  // The "zol::" is needed: the member hides the function of the same name and would otherwise call
  // itself.
  bool CanClear() override { return zol::CanClear(); }
  void OpenFileName(const std::string& fileName) override { zol::OpenFileName(fileName); }
  void PrintCommand() override { Print1Click(); }
  void OpenDistributableModel(std::int32_t n) override { OpenProgramModel(n, false); }
  bool LookupTabNamed(const std::string& name) override {
    return WindowOf<LookupTableWindow>().FindTab(name) > 0;
  }
  void OpenLookupFile(const std::string& path) override {
    WindowOf<LookupTableWindow>().OpenLookupFile(path, "");
  }
};

}  // namespace

void InstallDiagramButtonTargets() {
  // Static because the slot is given its address, which must stay valid after this function
  // returns.
  static MainWindowTargets targets;
  DiagramButtonTargetSlot().Set(&targets);
}

}  // namespace zol
