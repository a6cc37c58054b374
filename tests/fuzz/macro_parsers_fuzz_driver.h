// One fuzz input as the rest of a MESSAGEDIALOG command, then as the text
// after a VAR, DEFVARINFO, UNITS or STOPCRIT
// keyword (chosen by the first byte), run against an empty scratch model, or
// as the words of PRINT or PRINTSETUP, or as a page range, or as the items
// of a plot command (chosen by the next byte) on two plots: the commands
// that manage plots, SAVEPLOT, which writes into a scratch folder, and
// PROPPLOT, which draws with the real property object of the substance it
// names; or as the items of NEWCONTOURPLOT on a 5 x 5 Lookup table.
// Shared by the libFuzzer target and the plain test that replays its corpus.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

#include "compiler/model_reset.h"
#include "core/error_state.h"
#include "core/folders.h"
#include "core/model.h"
#include "core/page_range.h"
#include "core/program_flags.h"
#include "core/substance_table.h"
#include "plot/plot_list.h"
#include "plot/plot_picture_renderer.h"
#include "plot/plot_picture_writer.h"
#include "macros/macro_run_state.h"
#include "macros/message_dialog_command.h"
#include "macros/plot_commands.h"
#include "macros/plot_management_commands.h"
#include "macros/property_plot_command.h"
#include "macros/save_plot_command.h"
#include "macros/print_commands.h"
#include "tests/fuzz/contour_plot_fuzz_input.h"
#include "tests/fuzz/plot_setup_fuzz_input.h"
#include "tests/support/temp_folder.h"
#include "macros/settings_commands.h"
#include "macros/variable_commands.h"
#include "windows/plot/plot_picture_writing.h"

namespace zol::fuzz {

// Pictures drawn in no time: a few bytes of each kind, so that SAVEPLOT goes
// the whole way to a written file.
class ScratchPictureRenderer : public PlotPictureRenderer {
 public:
  bool Available() override { return true; }
  EncodedBitmap Bitmap(PictureKind, int, int, bool, int) override { return {"bitmap", 0, {}}; }
  std::string Drawing(PictureKind, int, int, double, const std::string& title,
                      const std::string& comment) override {
    return title + comment;
  }
};

// The program's picture writer, kept inside the scratch folder: a name's
// folders are dropped, its last part (the extension included) is kept.
class ScratchPictureWriter : public WindowPlotPictureWriter {
 public:
  std::string folder;
  int WritePlotPicture(std::int32_t plotNo, const std::string& fileName, int jpegQuality) override {
    const std::string last = std::filesystem::path(fileName).filename().string();
    return WindowPlotPictureWriter::WritePlotPicture(plotNo, folder + "/" + last, jpegQuality);
  }
};

// The first byte chooses the command; the rest are its items.
inline void RunPlotManagementInput(const std::string& text) {
  if (text.empty()) return;
  using Handler = void (*)(const std::string&, bool&);
  static const struct {
    const char* keyword;
    Handler handler;
  } Commands[] = {{"RENAMEPLOT ", RenamePlotCommand}, {"DUPLICATEPLOT ", DuplicatePlotCommand},
                  {"DELETEPLOT ", DeletePlotCommand}, {"ADDPLOTTEXT ", AddPlotTextCommand},
                  {"MODIFYPLOT ", ModifyPlotCommand}, {"MODIFYAXIS ", ModifyAxisCommand},
                  {"SAVEPLOT ", SavePlotCommand},     {"PROPPLOT ", PropPlotCommand}};
  // Pictures are written into a folder of the run's own, removed when the
  // process ends.
  static const test::TempFolder scratchFolder("zol_macro_fuzz_");
  static const std::string scratch = scratchFolder.Text();
  CurrentFolder = scratch;
  if (SubstanceCount == 0) BuildSubstanceTable();
  static ScratchPictureRenderer renderer;
  static ScratchPictureWriter writer;
  writer.folder = scratch;
  PlotPictureRenderers().Set(&renderer);
  PlotPictureWriters().Set(&writer);
  const auto& command = Commands[static_cast<unsigned char>(text[0]) % std::size(Commands)];
  DisposeAll();
  // Plot 1 has a curve on each Y axis, so that MODIFYAXIS reaches its dialog.
  MultiplePlotRec& first = *CreateMPRPtr();
  auto* curve = new PlotInfoRec;
  curve->MaxV = {10, 10, 10};
  curve->next = new PlotInfoRec;
  curve->next->MaxV = {10, 10, 10};
  curve->next->YScale = 2;
  first.PlotWInfo.FirstPlotInfo = curve;
  first.PlotWInfo.AxisSizeNo = {10, 10, 10, 10};
  // Plot 2 is a polar plot, whose axes the dialog edits as its own.
  MultiplePlotRec& second = *CreateMPRPtr();
  auto* polar = new PlotInfoRec;
  polar->PlotType = PlotTypeInd::PolarPlot;
  polar->MaxV = {10, 360, 10};
  second.PlotWInfo.FirstPlotInfo = polar;
  second.PlotWInfo.AxisSizeNo = {10, 10, 10, 10};
  PlotTabIndex = 0;
  PlotTabControlChange();
  MacroLogLines = true;
  bool handled = false;
  command.handler(command.keyword + text.substr(1), handled);
  if (CurrentPlotNo < 0 || CurrentPlotNo > static_cast<std::int32_t>(PlotList.size()))
    __builtin_trap();
  ErrorState = 0;
  PlotPictureWriters().Set(nullptr);
  PlotPictureRenderers().Set(nullptr);
  // What SAVEPLOT wrote goes, so that the folder stays small.
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(scratch, ignored))
    std::filesystem::remove_all(entry.path(), ignored);
}

inline void RunMacroParserInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return;
  ResetModel();
  ErrorState = 0;
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  // Every input is also the rest of a MESSAGEDIALOG command.
  MessageDialogRequest request;
  ParseMessageDialog("R = MESSAGEDIALOG " + text, request);
  ErrorState = 0;
  switch (data[0] % 10) {
    case 9: RunContourPlotInput(text); return;
    case 8: RunPlotSetupInput(text); return;
    case 7: RunPlotManagementInput(text); return;
    case 4: ParsePrintWords(text); return;
    case 5: ParsePrintSetup(text); return;
    case 6:
      AllPages = false;
      PageRangeText = text;
      for (int page : {1, 2, 7, 100}) PageInRange(page);
      ErrorState = 0;
      return;
    default: break;
  }
  static const char* const Keywords[] = {"VAR ", "DEFVARINFO ", "UNITS ", "STOPCRIT "};
  const std::string command = Keywords[data[0] % 10] + text;
  MacroLogLines = true;
  bool handled = false;
  switch (data[0] % 10) {
    case 0: VarCommand(command, handled); break;
    case 1: DefVarInfoCommand(command, handled); break;
    case 2: UnitsCommand(command, handled); break;
    default: StopCritCommand(command, handled); break;
  }
  // A VAR on another block puts the main program back whatever happened.
  if (CurrentBlock != MainBlock) __builtin_trap();
  ErrorState = 0;
}

}  // namespace zol::fuzz
