// The print job: one at a time for the whole program.  Every printout (the
// document windows, the reports, the macros, the preview) draws on the job's
// page (JobPage) line by line at CurrentLine and moves on with
// PrintAdvanceLine; the job starts new pages with their headers, drops the
// pages outside the page range, and hands finished pages to its target (a
// printer, a PDF file or the preview).  The targets live in core/qt; tests
// record what reaches them.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/handler_slot.h"
#include "core/palette.h"
#include "core/types.h"

namespace zol {

// The six print fonts.
enum PrintFontSlot : int {
  PrintNormalFont = 0,
  PrintBoldFont = 1,
  PrintItalicFont = 2,
  PrintSmallFont = 3,
  PrintSymbolFont = 4,       // "Symbol" at the normal size
  PrintSmallSymbolFont = 5,  // "Symbol" at the small size
};
inline constexpr int PrintFontCount = 6;

struct PrintFontSpec {
  std::string Face;
  // Pixels: the character height, or with CellHeight the height of ascent
  // plus descent.
  int Size = 0;
  bool CellHeight = false;
  bool Bold = false;
  bool Italic = false;
  bool operator==(const PrintFontSpec&) const = default;
};

// How a text is drawn: one of the six fonts, a style on top of it, a colour.
struct PrintTextStyle {
  int Font = PrintNormalFont;
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  RgbColor Color{0, 0, 0};
  // A white background behind the text.
  bool Opaque = false;
  // The font's size in pixels in place of the slot's (0: the slot's), and a
  // face in place of the slot's ("": the slot's), for texts drawn in fonts of
  // their own, as a plot's are.
  int PixelSize = 0;
  std::string Face;
  // The text's direction in degrees, counter-clockwise; a turned text turns
  // about its top-left corner.
  double Angle = 0;
  bool operator==(const PrintTextStyle&) const = default;
};

struct PrintPoint {
  int X = 0;
  int Y = 0;
  bool operator==(const PrintPoint&) const = default;
};

// A picture as rows of 0xAARRGGBB pixels.
struct PrintPicture {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint32_t> Pixels;
};

// What a printout draws on, in device pixels.  Texts are code-page bytes
// (Symbol-font bytes in the two Symbol fonts), placed by their top-left
// corner.
class PrintPage {
 public:
  virtual ~PrintPage() = default;
  virtual void Text(int x, int y, const std::string& text, const PrintTextStyle& style) = 0;
  virtual int TextWidth(const std::string& text, const PrintTextStyle& style) = 0;
  virtual void Line(PrintPoint from, PrintPoint to, int width, RgbColor color) = 0;
  virtual void PolyLine(const std::vector<PrintPoint>& points, int width, RgbColor color) = 0;
  virtual void Polygon(const std::vector<PrintPoint>& points, RgbColor fill) = 0;
  // A filled band (rectangle) without an outline.
  virtual void FillBand(const TRect& rect, RgbColor color) = 0;
  // An ellipse in rect, outlined with width (0: no outline), filled when fill
  // is given.
  virtual void Ellipse(const TRect& rect, int width, RgbColor pen, const RgbColor* fill) = 0;
  virtual void Picture(const TRect& rect, const PrintPicture& picture) = 0;
  // A vector drawing (the text of an SVG file) scaled into rect; one that
  // cannot be read is framed in grey.
  virtual void Drawing(const TRect& rect, const std::string& svg) = 0;
  // Drawing outside rect is cut off from now on; an empty rect lifts the clip.
  virtual void Clip(const TRect& rect) = 0;
  // Drawing outside the ellipse in rect is cut off from now on.
  virtual void ClipEllipse(const TRect& rect) = 0;
};

// The size a target reports: pixels, and millimetres as the paper has them.
struct PrintPageGeometry {
  int Width = 0;
  int Height = 0;
  double WidthMm = 0;
  double HeightMm = 0;
  bool Landscape = false;
};

// The normal print font's metrics on the target.
struct PrintTextMetrics {
  int Height = 0;  // ascent + descent
  int Leading = 0;
  int AvgCharWidth = 0;
};

// A device a job prints on.
class PrintTarget {
 public:
  virtual ~PrintTarget() = default;
  // Starts the document; false when the device cannot start.
  virtual bool Begin(const std::string& title, int copies) = 0;
  virtual PrintPageGeometry Geometry() = 0;
  // Makes the six fonts; answers the normal font's metrics.
  virtual PrintTextMetrics SetFonts(const std::array<PrintFontSpec, PrintFontCount>& fonts) = 0;
  virtual PrintPage& Page() = 0;
  // A printed page begins: the first one on the sheet that Begin opened,
  // each later one on a new sheet (the preview clears its page instead).
  virtual void StartSheet() = 0;
  // A printed page is complete; show asks the preview to show it and wait.
  virtual void FinishSheet(bool /*show*/) {}
  // The device failed during the job.
  virtual bool Failed() { return false; }
  // Ends the document; false when it could not be completed.
  virtual bool End() = 0;
  // The local date and time of the header, as one text.
  virtual std::string DateTimeText() = 0;
  // Begin failed and the target told the user why itself.
  virtual bool FailureReported() { return false; }
};

// Where the targets come from; the windowed program registers its own.
// Without one there is no printer and no preview.
class PrintTargetFactory {
 public:
  virtual ~PrintTargetFactory() = default;
  // The named printer ("" the system's default); nullptr when none.
  virtual std::unique_ptr<PrintTarget> OpenPrinter(const std::string& /*name*/) { return nullptr; }
  virtual std::unique_ptr<PrintTarget> OpenPdf(const std::string& /*path*/) { return nullptr; }
  virtual std::unique_ptr<PrintTarget> OpenPreview() { return nullptr; }
};
HandlerSlot<PrintTargetFactory>& PrintTargets();

// The "Printing in progress..." window with its Abort button, shown while a
// job prints (not in preview).
class PrintProgress {
 public:
  virtual ~PrintProgress() = default;
  virtual void Show() {}
  virtual void Hide() {}
  // True once after Abort was pressed (or a key in the window) since the
  // last poll.
  virtual bool Aborted() { return false; }
};
HandlerSlot<PrintProgress>& PrintProgressWindow();

// --- the job's state (valid while PrintingActive) ---------------------------

// The job draws into the preview rather than on paper; cleared by
// FinishPrinting.
extern bool PreviewMode;
// InitPrinter succeeded and FinishPrinting has not run yet.
extern bool PrintingActive;
// A PDF file to print to instead of the printer ("" the printer).
extern std::string PrintFileName;
extern int PrintPageWidth;
extern int PrintPageHeight;
// Pixels per inch of the output; PrintScale is OutputPPI / ScreenPPI.
extern int OutputPPI;
extern int PrintLineHeight;
extern int PrintTextHeight;  // height + leading of the normal print font
extern int PrintCharWidth;   // its average character width
extern int PrintLeftMargin;
extern int PrintRightMargin;
// PrintPageHeight / PrintLineHeight, at least 5; 0 while a job opens.
extern int LinesPerPage;
// The line being written, from 1 at the top of the page; its top edge is
// at CurrentLine × PrintLineHeight.
extern int CurrentLine;
extern int PageNumber;
extern std::string JobTitle;
extern int Copies;
// What the preview's user asked for: 0 waiting, 1 Next, 2 Cancel, 99 Back.
extern int PreviewAction;
inline constexpr int PreviewNext = 1;
inline constexpr int PreviewCancel = 2;
inline constexpr int PreviewBack = 99;
// During a re-run after Back: the page at which the preview shows again.
extern int TargetPage;
// The preview's next page is the job's last: it offers no Next, and its
// Cancel reads "Done".  Set by the job's owner before FinishPrinting.
extern bool PreviewAtLastPage;
// The six fonts of the job, made by the page metrics.
extern std::array<PrintFontSpec, PrintFontCount> PrintFonts;

double PrintScale();

// The pixels per inch of a page: its longer side in pixels over inches.
int PageResolution(const PrintPageGeometry& page);

// Points of the normal and the small print font of a size number.
int PrintFontPoints(int sizeNo);
int SmallPrintFontPoints(int sizeNo);
// The six fonts of FormatInfo.PFontNo and PFontSizeNo at ppi.
std::array<PrintFontSpec, PrintFontCount> MakePrintFonts(int ppi);

// The fonts a printout draws with from now on, in place of PrintFonts (the
// page header keeps PrintFonts); UseJobFonts goes back to them.
void UsePrintFonts(const std::array<PrintFontSpec, PrintFontCount>& fonts);
void UseJobFonts();

// Opens a job on target (nullptr: no printer, message 2080) for copies;
// writes the first page's header.  A device that fails to start gives 412.
// False when no job was opened.
bool InitPrinter(std::unique_ptr<PrintTarget> target, const std::string& title, int copies);
// Opens a job on the target of the mode: the preview, PrintFileName, or the
// printer chosen in Print Setup.
bool InitPrinter(const std::string& title, int copies);
void PrintPageHeader();
void PrintAdvanceLine(int n);
void PrintNewPage();
// Ends the job; false (the failure shown) when the target could not
// complete it.
bool FinishPrinting();
// Advances lines until k lines are free below CurrentLine, starting at most
// one new page (a page with fewer lines never frees k).
void PrintWaitForLines(int k);

// The page a printout draws on: the target's while the page is printed,
// nothing reaches it for a page outside the range or after the preview
// was cancelled.  Text widths are always measured.
PrintPage& JobPage();

// The y of the current line's top edge.
inline int CurrentLineY() { return CurrentLine * PrintLineHeight; }

// The calling protocol of every print command: PreviewAction 0, Printing
// set, the job opened (false: Printing cleared again; while a job is open
// nothing is touched); EndPrintJob finishes it and clears Printing, false
// when the job could not be completed (said to the user).
bool BeginPrintJob(const std::string& title, int copies);
bool EndPrintJob();

// The title of a job: the document's file name, or "(Untitled)".
std::string DocumentPrintTitle();

}  // namespace zol
