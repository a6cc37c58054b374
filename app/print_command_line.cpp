/*
 * Turns a /PRINT switch into a request, checks it, and prints the named windows of the model in
 * memory into one PDF without a display. TakePdfPrintRequest cuts the switch out of the arguments;
 * separate checks then look at the file name, the need for a solve and the numbered words.
 * PrintModelToPdf puts printing windows into the shared WindowTable, runs the words through one
 * print job and puts the former windows back. Its answer depends on both the job's result and the
 * global ErrorState.
 */
#include "app/print_command_line.h"

#include <cstdio>
#include <algorithm>
#include <filesystem>
#include <sstream>

#include "app/solution_printout.h"
#include "core/equations_text.h"
#include "core/error_state.h"
#include "core/headless_user_interface.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/print_job.h"
#include "core/report_error.h"
#include "core/settings.h"
#include "core/types.h"
#include "core/windows/equations_window.h"
#include "core/windows/report_window.h"
#include "core/windows/residuals_window.h"
#include "core/windows/solution_window.h"
#include "macros/print_commands.h"
#include "platform/codepage.h"
#include "windows/equations/equations_print.h"
#include "windows/plot/plot_window_model.h"
#include "windows/residuals/residual_listing_services.h"
#include "windows/residuals/residual_print.h"

namespace zol {

namespace {

void PrintMessage(const std::string& text) {
  std::fprintf(stderr, "%s\n", Cp1252ToUtf8(text).c_str());
}

// The windows as they print without a display: the Equations text and the
// Residuals listing of the solved model (the Solution's tabs print through
// SolutionPrintout).
struct EquationsPrintout : EquationsWindow {
  void Print() override {
    TabStopArray stops{};
    TabStopsFromPreference(FormatInfo.TabWidth, stops);
    PrintEquationsText(EquationsText, stops);
  }
};

struct ResidualsPrintout : ResidualsWindow {
  void Print() override {
    CompiledModelResiduals services;
    PrintResiduals(services);
  }
};

// Besides the words of PRINT, REPORT prints the Report window's text.
constexpr const char* ReportWord = "REPORT";

// Splits at white space of any length, so leading, trailing and doubled blanks give no empty
// words; an empty text gives an empty list.
std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// The windows the words name, in their order, into the open job.
void PrintWindowsOfRequest(const std::string& text) {
  std::string log;
  for (const std::string& word : Words(text)) {
    if (word == ReportWord) {
      WindowOf<ReportWindow>().Print();
      PrintAdvanceLine(1);
    } else {
      // One word is parsed at a time, so REPORT can stand between PRINT words and keep its place
      // in the order.
      PrintWindowsOfWords(ParsePrintWords(word), log);
    }
    // An error or an abort ends the whole request, not just the current word. The progress window
    // is asked only while PrintingActive is set.
    if (ErrorState > 0 || (PrintingActive && PrintProgressWindow().Get().Aborted())) break;
  }
}

// Compared in upper case, so "a.pdf" passes. The size test comes first because size() - 4 would
// wrap around for a shorter name.
bool EndsInPdf(const std::string& file) {
  return file.size() >= 4 && UpperCase(file.substr(file.size() - 4)) == ".PDF";
}

}  // namespace

// Only the first /PRINT is taken. For example "m /print a.pdf sol res /X" gives File "a.pdf" and
// Words "SOL RES", and leaves "m /X" in args.
std::optional<PdfPrintRequest> TakePdfPrintRequest(std::vector<std::string>& args) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (UpperCase(args[i]) != "/PRINT") continue;
    PdfPrintRequest request;
    std::size_t end = i + 1;
    // Taken as the file even when it begins with "/", as an absolute path does; only the words
    // after it stop at a "/".
    if (end < args.size()) request.File = args[end++];
    // The words run to the next switch.
    for (; end < args.size() && !args[end].starts_with("/"); ++end)
      request.Words += (request.Words.empty() ? "" : " ") + UpperCase(args[end]);
    args.erase(args.begin() + static_cast<std::ptrdiff_t>(i),
               args.begin() + static_cast<std::ptrdiff_t>(end));
    if (request.Words.empty()) request.Words = "EQU SOL";
    return request;
  }
  return std::nullopt;
}

bool PrintWordsNeedSolve(const PdfPrintRequest& request) {
  // The report's fields show the solved values.
  const std::vector<std::string> items = Words(request.Words);
  if (std::find(items.begin(), items.end(), ReportWord) != items.end()) return true;
  for (const PrintWord& word : ParsePrintWords(request.Words)) {
    switch (word.Kind) {
      case PrintWordKind::Equ:
      case PrintWordKind::Par:
      case PrintWordKind::Look:
      case PrintWordKind::Arr:
      case PrintWordKind::Int:
      case PrintWordKind::Plot:
      case PrintWordKind::Other: break;
      // A kind not listed above counts as needing the solved model, and so does a newly added one
      // until it gets a case here.
      default: return true;
    }
  }
  return false;
}

bool PrintWordsComplete(const PdfPrintRequest& request) {
  for (const PrintWord& word : ParsePrintWords(request.Words)) {
    const bool numbered = word.Kind == PrintWordKind::Par || word.Kind == PrintWordKind::Look ||
                          word.Kind == PrintWordKind::Plot;
    if (numbered && word.Number.empty()) return false;
  }
  return true;
}

bool CheckPdfPrintFile(const PdfPrintRequest& request) {
  if (EndsInPdf(request.File)) return true;
  SetErrorArg(1, Utf8ToCp1252(request.File));
  PrintMessage(GetMessageText(ErrPrintNotPdf));
  return false;
}

int PrintModelToPdf(const PdfPrintRequest& request) {
  // Made absolute once, so the print job and the path printed at the end name the same file.
  const std::filesystem::path file = std::filesystem::absolute(std::filesystem::path(request.File));
  EquationsPrintout equations;
  SolutionPrintout solution;
  ResidualsPrintout residuals;
  // The plots print through the Plot window's model, with no view.
  PlotViewLink noView;
  PlotWindowModel plots(noView);
  // The replacements are locals of this function, so the former pointers must be back in
  // WindowTable before it returns, or the slots would dangle.
  WindowModel* const kept[] = {WindowTable[EquationsWindowSlot], WindowTable[SolutionWindowSlot],
                               WindowTable[ResidualsWindowSlot], WindowTable[PlotWindowSlot]};
  SetWindow<PlotWindow>(&plots);
  SetWindow<EquationsWindow>(&equations);
  SetWindow<SolutionWindow>(&solution);
  SetWindow<ResidualsWindow>(&residuals);
  HeadlessUserInterface ui;
  SetUserInterface(&ui);
  // Cleared so that the test after the job sees only errors raised by this printing.
  ErrorState = 0;
  PrintFileName = Utf8ToCp1252(file.string());
  bool printed = BeginPrintJob(DocumentPrintTitle(), 1);
  if (printed) {
    PrintWindowsOfRequest(request.Words);
    // A file that could not be written has been named with the cause.
    printed = EndPrintJob();
  }
  PrintFileName.clear();
  SetUserInterface(nullptr);
  WindowTable[EquationsWindowSlot] = kept[0];
  WindowTable[SolutionWindowSlot] = kept[1];
  WindowTable[ResidualsWindowSlot] = kept[2];
  WindowTable[PlotWindowSlot] = kept[3];
  // An error left by a window makes the answer 1 even when EndPrintJob itself succeeded.
  if (ErrorState > 0) {
    PrintMessage(ErrorReportText(ErrorState));
    printed = false;
  }
  if (!printed) return 1;
  std::printf("%s\n", file.string().c_str());
  return 0;
}

}  // namespace zol
