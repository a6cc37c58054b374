/*
 * Runs one print job as a small state machine in global variables. InitPrinter begins a target,
 * takes it over, measures its page and writes the first header; PrintAdvanceLine then moves
 * CurrentLine down and calls PrintNewPage near the bottom, which finishes the sheet and writes the
 * next header. Printouts draw through a filter that drops what belongs to a skipped page or a
 * stopped job. PreviewAction at PreviewCancel or above stops drawing and page changes alike, and
 * FinishPrinting closes the target so that another job can open.
 */
#include "core/print_job.h"

#include <algorithm>
#include <cmath>

#include "core/alerts.h"
#include "core/drawing_state.h"
#include "core/equation_fonts.h"
#include "core/error_state.h"
#include "core/file_names.h"
#include "core/folders.h"
#include "core/font_numbers.h"
#include "core/global_reset.h"
#include "core/messages.h"
#include "core/page_range.h"
#include "core/printer_orientation.h"
#include "core/program_flags.h"
#include "core/program_version.h"
#include "core/settings.h"
#include "core/user_interface.h"

namespace zol {

bool PreviewMode = false;
bool PrintingActive = false;
std::string PrintFileName;
int PrintPageWidth = 0;
int PrintPageHeight = 0;
int OutputPPI = 96;
int PrintLineHeight = 0;
int PrintTextHeight = 0;
int PrintCharWidth = 0;
int PrintLeftMargin = 0;
int PrintRightMargin = 0;
int LinesPerPage = 0;
int CurrentLine = 0;
int PageNumber = 0;
std::string JobTitle;
int Copies = 1;
int PreviewAction = 0;
int TargetPage = 0;
bool PreviewAtLastPage = false;
std::array<PrintFontSpec, PrintFontCount> PrintFonts;

namespace {

constexpr int LinesKeptFree = 3;
constexpr int MinLinesPerPage = 5;
// Equals the sum of the three moves in the full header, so text starts on the same line when the
// header is left blank.
constexpr int HeaderLines = 3;
constexpr int DefaultPrintPoints = 9;

std::unique_ptr<PrintTarget> Target;
// The fonts on the target: PrintFonts, or a printout's own.
std::array<PrintFontSpec, PrintFontCount> ActiveFonts;
// The header's texts are left out for the whole job (Alt held as it began).
bool BlankHeaders = false;

// The page the printout sees: drawing reaches the target only while the
// page is printed and the job goes on.
class JobPageFilter : public PrintPage {
 public:
  // PreviewBack (99) lies above PreviewCancel (2), so Back stops the drawing just as Cancel does.
  bool Passes() const { return Target && PagePrinted && PreviewAction < PreviewCancel; }
  void Text(int x, int y, const std::string& text, const PrintTextStyle& style) override {
    if (Passes()) Target->Page().Text(x, y, text, style);
  }
  // Measures on skipped pages too, since a printout that places text by its width must lay out the
  // same whether or not the page is printed.
  int TextWidth(const std::string& text, const PrintTextStyle& style) override {
    return Target ? Target->Page().TextWidth(text, style) : 0;
  }
  void Line(PrintPoint from, PrintPoint to, int width, RgbColor color) override {
    if (Passes()) Target->Page().Line(from, to, width, color);
  }
  void PolyLine(const std::vector<PrintPoint>& points, int width, RgbColor color) override {
    if (Passes()) Target->Page().PolyLine(points, width, color);
  }
  void Polygon(const std::vector<PrintPoint>& points, RgbColor fill) override {
    if (Passes()) Target->Page().Polygon(points, fill);
  }
  void FillBand(const TRect& rect, RgbColor color) override {
    if (Passes()) Target->Page().FillBand(rect, color);
  }
  void Ellipse(const TRect& rect, int width, RgbColor pen, const RgbColor* fill) override {
    if (Passes()) Target->Page().Ellipse(rect, width, pen, fill);
  }
  void Picture(const TRect& rect, const PrintPicture& picture) override {
    if (Passes()) Target->Page().Picture(rect, picture);
  }
  void Drawing(const TRect& rect, const std::string& svg) override {
    if (Passes()) Target->Page().Drawing(rect, svg);
  }
  void Clip(const TRect& rect) override {
    if (Target) Target->Page().Clip(rect);
  }
  void ClipEllipse(const TRect& rect) override {
    if (Target) Target->Page().ClipEllipse(rect);
  }
};
JobPageFilter ThePage;

void ResetPrintJob() {
  Target.reset();
  BlankHeaders = false;
  PreviewMode = false;
  PrintingActive = false;
  PrintFileName.clear();
  PrintPageWidth = PrintPageHeight = 0;
  OutputPPI = 96;
  PrintLineHeight = PrintTextHeight = PrintCharWidth = 0;
  PrintLeftMargin = PrintRightMargin = 0;
  LinesPerPage = CurrentLine = PageNumber = 0;
  JobTitle.clear();
  Copies = 1;
  PreviewAction = 0;
  TargetPage = 0;
  PreviewAtLastPage = false;
  PrintFonts = {};
  ActiveFonts = {};
}
ZOL_RESET_HOOK(ResetPrintJob)

int RoundToInt(double value) { return static_cast<int>(std::lround(value)); }

// Line moves inside the header and the page change never start a page.
void MoveLines(int n) { CurrentLine += n; }

// A device fault ends the job: nothing more is drawn.
bool CheckTarget() {
  // Setting PreviewCancel also keeps the alert to one per job: later calls find the job stopped
  // and just return false.
  if (!Target || !Target->Failed()) return true;
  if (PreviewAction < PreviewCancel) {
    ShowAlert(GetMessageText(ErrPrinter), AlertError, true);
    PreviewAction = PreviewCancel;
  }
  return false;
}

// The page metrics of Target: the pixels per inch, the fonts, the margins
// and page size (once per job), the line height and lines per page.
void ComputePageMetrics() {
  const PrintPageGeometry page = Target->Geometry();
  OutputPPI = PageResolution(page);
  PrintFonts = MakePrintFonts(OutputPPI);
  ActiveFonts = PrintFonts;
  const PrintTextMetrics text = Target->SetFonts(PrintFonts);
  if (LinesPerPage <= 0) {
    PrintPageWidth = page.Width;
    PrintPageHeight = page.Height;
    PrintLeftMargin = PrintRightMargin = RoundToInt(OutputPPI * 0.5);
  }
  // With a height of 100 and a leading of 20 the three cases give 144, 150 and 200 pixels. Another
  // value keeps the line height already set.
  switch (FormatInfo.LineSpaceInd) {
    case 0: PrintLineHeight = RoundToInt((text.Height + text.Leading) * 1.2); break;
    case 1: PrintLineHeight = text.Height + text.Height / 2; break;
    case 2: PrintLineHeight = 2 * text.Height; break;
    default: break;
  }
  if (PrintLineHeight <= 0) PrintLineHeight = std::max(1, EquationLineHeight);
  PrintTextHeight = text.Height + text.Leading;
  PrintCharWidth = text.AvgCharWidth;
  LinesPerPage = std::max(MinLinesPerPage, PrintPageHeight / PrintLineHeight);
  CurrentLine = 1;
}

// A text centred between the margins on the current line.
void CentredLine(const std::string& text, const PrintTextStyle& style) {
  const int width = ThePage.TextWidth(text, style);
  const int x = PrintLeftMargin + (PrintPageWidth - PrintLeftMargin - PrintRightMargin - width) / 2;
  ThePage.Text(x, CurrentLineY(), text, style);
}

std::string VersionLine() {
  return std::string("ZOL Ver. ") + std::string(ProgramVersion).substr(0, 24);
}

// Finishes the page being written: the preview shows it when it is the one
// to show.
void FinishPage() {
  if (!PagePrinted) return;
  // After Back with TargetPage 3, pages 1 and 2 finish unseen; page 3 is shown and clears
  // TargetPage, so the pages after it are shown again.
  const bool show = PreviewMode && (TargetPage == 0 || TargetPage == PageNumber);
  Target->FinishSheet(show);
  if (show) TargetPage = 0;
}

}  // namespace

HandlerSlot<PrintTargetFactory>& PrintTargets() {
  static HandlerSlot<PrintTargetFactory> slot;
  return slot;
}

HandlerSlot<PrintProgress>& PrintProgressWindow() {
  static HandlerSlot<PrintProgress> slot;
  return slot;
}

// A portrait page of 297 mm and 7016 pixels is 11.69 inches long and gives 600. A page without a
// size in millimetres keeps the current OutputPPI.
int PageResolution(const PrintPageGeometry& page) {
  const double longerInches = std::max(page.WidthMm, page.HeightMm) / 25.4;
  const int lengthPixels = page.Landscape ? page.Width : page.Height;
  if (longerInches <= 0) return OutputPPI;
  return std::max(1, RoundToInt(lengthPixels / longerInches));
}

double PrintScale() { return static_cast<double>(OutputPPI) / std::max(1, ScreenPPI); }

int PrintFontPoints(int sizeNo) {
  static constexpr int points[] = {9, 8, 9, 10, 11, 12, 14};
  return sizeNo >= 0 && sizeNo <= 6 ? points[sizeNo] : DefaultPrintPoints;
}

int SmallPrintFontPoints(int sizeNo) {
  static constexpr int points[] = {7, 6, 7, 8, 9, 10, 12};
  return sizeNo >= 0 && sizeNo <= 6 ? points[sizeNo] : DefaultPrintPoints;
}

std::array<PrintFontSpec, PrintFontCount> MakePrintFonts(int ppi) {
  std::string face = "Arial";
  FontNoToName(FormatInfo.PFontNo, face);
  // At 600 pixels per inch, 9 points are 600 * 9 / 72 = 75 pixels.
  const int normal = RoundToInt(ppi * PrintFontPoints(FormatInfo.PFontSizeNo) / 72.0);
  const int small = RoundToInt(ppi * SmallPrintFontPoints(FormatInfo.PFontSizeNo) / 72.0);
  std::array<PrintFontSpec, PrintFontCount> fonts;
  fonts[PrintNormalFont] = {face, normal, false, false, false};
  fonts[PrintBoldFont] = {face, normal, false, true, false};
  fonts[PrintItalicFont] = {face, normal, false, false, true};
  fonts[PrintSmallFont] = {face, small, true, false, false};
  fonts[PrintSymbolFont] = {"Symbol", normal, false, false, false};
  fonts[PrintSmallSymbolFont] = {"Symbol", small, true, false, false};
  return fonts;
}

// Takes ownership of target. On a failure it is destroyed on return and Target is left as it was,
// so PrintingActive is set only with a target in place; JobTitle and Copies may have changed by
// then.
bool InitPrinter(std::unique_ptr<PrintTarget> target, const std::string& title, int copies) {
  if (PrintingActive) return false;  // one job at a time
  JobTitle = title;
  Copies = std::max(1, copies);
  LinesPerPage = 0;
  PreviewAction = 0;
  if (!target) {
    ShowAlert(GetMessageText(MsgNoPrinter), AlertWarning, false);
    return false;
  }
  if (!target->Begin(title, Copies) || target->Failed()) {
    if (!target->FailureReported()) ShowAlert(GetMessageText(ErrPrinter), AlertError, true);
    return false;
  }
  Target = std::move(target);
  PrintingActive = true;
  ComputePageMetrics();
  BlankHeaders = UI().ModifierKeyDown(ModifierKey::Alt);
  if (!PreviewMode) PrintProgressWindow().Get().Show();
  PageNumber = 0;
  PrintPageHeader();
  return true;
}

bool InitPrinter(const std::string& title, int copies) {
  PrintTargetFactory& factory = PrintTargets().Get();
  std::unique_ptr<PrintTarget> target;
  // Preview wins over a PDF name, and that over the printer. When none applies, target stays null
  // and the call below reports that there is no printer.
  if (PreviewMode) {
    target = factory.OpenPreview();
  } else if (!PrintFileName.empty()) {
    target = factory.OpenPdf(PrintFileName);
  } else if (CurrentPrinter().PrinterInstalled()) {
    target = factory.OpenPrinter(CurrentPrinter().PrinterName());
  }
  return InitPrinter(std::move(target), title, copies);
}

void UsePrintFonts(const std::array<PrintFontSpec, PrintFontCount>& fonts) {
  if (!Target || ActiveFonts == fonts) return;
  ActiveFonts = fonts;
  // The metrics that SetFonts returns are ignored: line height and lines per page stay those of
  // the job's fonts.
  Target->SetFonts(fonts);
}

void UseJobFonts() { UsePrintFonts(PrintFonts); }

namespace {

// The header is written in the job's fonts whatever the printout uses.
class HeaderFonts {
 public:
  // kept_ copies the printout's fonts before UseJobFonts replaces them, and the destructor puts
  // them back on every return path of PrintPageHeader.
  HeaderFonts() : kept_(ActiveFonts) { UseJobFonts(); }
  ~HeaderFonts() { UsePrintFonts(kept_); }
  HeaderFonts(const HeaderFonts&) = delete;
  HeaderFonts& operator=(const HeaderFonts&) = delete;

 private:
  std::array<PrintFontSpec, PrintFontCount> kept_;
};

}  // namespace

void PrintPageHeader() {
  const HeaderFonts fonts;
  ++PageNumber;
  // A skipped page is numbered and laid out like any other, so the page range counts the same
  // pages a full print would.
  PagePrinted = AllPages || PageInRange(PageNumber);
  if (PagePrinted && Target) Target->StartSheet();
  const bool distributable = DistributableMode && PageNumber > 1;
  if (BlankHeaders || distributable) {
    MoveLines(HeaderLines);
    return;
  }
  const PrintTextStyle normal;
  if (DistributableMode) {
    CentredLine(VersionLine(), normal);
    MoveLines(2);
    return;
  }
  MoveLines(1);
  ThePage.Text(PrintLeftMargin, CurrentLineY(), "File:" + JobTitle, normal);
  const std::string right =
      (Target ? Target->DateTimeText() : std::string()) + "  Page " + std::to_string(PageNumber);
  ThePage.Text(PrintPageWidth - PrintRightMargin - ThePage.TextWidth(right, normal), CurrentLineY(),
               right, normal);
  MoveLines(1);
  CentredLine(VersionLine(), normal);
  MoveLines(1);
}

void PrintAdvanceLine(int n) {
  CurrentLine += n;
  if (PrintingActive && LinesPerPage - LinesKeptFree < CurrentLine) {
    PrintNewPage();
    // The line that asked for the page is the new page's first below its
    // header (line 5), as on every page that PrintNewPage starts.
    if (CurrentLine > 0) CurrentLine += n - 1;
  }
}

void PrintNewPage() {
  if (PreviewAction > 1 || !CheckTarget()) {
    CurrentLine = 0;
    return;
  }
  // Back to waiting, so that a Next given for the previous page is not taken as the answer for
  // this one.
  PreviewAction = 0;
  if (!PrintingActive) return;
  FinishPage();
  // FinishPage can wait for the preview's user, who may choose Cancel or Back meanwhile, and the
  // device can fail there, so both are tested again.
  if (PreviewAction > 1 || !CheckTarget()) {
    CurrentLine = 0;
    return;
  }
  CurrentLine = 1;
  PrintPageHeader();
  MoveLines(1);
}

bool FinishPrinting() {
  bool failed = false;
  if (PrintingActive) {
    if (PreviewAction <= 1 && CheckTarget()) FinishPage();
    // A target that could not write its file says why in ErrorState.
    const int before = ErrorState;
    // Zeroed so that a value found after End was set while ending the document; the earlier one is
    // put back below.
    ErrorState = 0;
    failed = !Target->End() || Target->Failed();
    const int cause = ErrorState;
    ErrorState = before;
    if (failed && PreviewAction < PreviewCancel)
      ShowAlert(GetMessageText(cause > 0 ? cause : ErrPrinter), AlertError, true);
    // PreviewMode must still hold its value here to match the Show in InitPrinter, so it is
    // cleared afterwards.
    if (!PreviewMode) PrintProgressWindow().Get().Hide();
    Target.reset();
    PrintingActive = false;
  }
  PreviewMode = false;
  PreviewAtLastPage = false;
  return !failed;
}

void PrintWaitForLines(int k) {
  const int page = PageNumber;
  while (PrintingActive && CurrentLine >= LinesPerPage - k && PageNumber == page &&
         PreviewAction < PreviewCancel)
    PrintAdvanceLine(1);
}

PrintPage& JobPage() { return ThePage; }

bool BeginPrintJob(const std::string& title, int copies) {
  // A job is open: leave its state alone.
  if (PrintingActive) return false;
  PreviewAction = 0;
  Printing = true;
  if (InitPrinter(title, copies)) return true;
  Printing = false;
  // Cleared here because FinishPrinting, which otherwise does it, belongs to a job that opened.
  PreviewMode = false;
  return false;
}

bool EndPrintJob() {
  const bool finished = FinishPrinting();
  Printing = false;
  return finished;
}

std::string DocumentPrintTitle() {
  if (DocumentFileName.empty()) return "(Untitled)";
  return FilePart(DocumentFileName);
}

}  // namespace zol
