/*
 * Writes the working copy's plot settings as lines of text and applies such lines back to it. The
 * reader knows a value only by its position, so WritePlotTemplate and ReadPlotTemplate must go
 * through the same lines in the same order; a line added to one needs its twin in the other.
 * TemplateWriter puts the values ahead of a comment, TemplateReader picks them up again, and an
 * empty optional stands for a token to ignore. Reading changes WorkingPlot step by step, with the
 * plot rectangle checked before the first change. Nothing here makes undo copies, so a caller that
 * wants undo takes them beforehand.
 */
#include "plot/plot_template.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

#include "core/settings.h"
#include "plot/plot_list.h"
#include "plot/plot_view_link.h"

namespace zol {

namespace {

// The four axes in the file's order bottom, left, top, right, as indexes of
// the plot settings (0 top, 1 bottom, 2 left, 3 right).
constexpr std::array<int, 4> FileAxes = {1, 2, 0, 3};
constexpr int BottomAxis = 1, LeftAxis = 2;
// The value that leaves a characteristic unchanged.
constexpr long Unchanged = -99;
// The last indexes of the name tables below; a table that grows needs its limit raised too.
constexpr int MaxFontNo = 7, MaxStyleNo = 7, MaxColorNo = 16;
constexpr int MinSymbolSize = 4, MaxSymbolSize = 18;

constexpr std::array<const char*, 17> ColorNames = {
    "Black", "Blue", "Red",     "Green", "Purple", "Maroon", "Yellow", "Lime", "Olive",
    "Aqua",  "Gray", "Fuchsia", "Navy",  "Teal",   "Silver", "LtGray", "White"};
constexpr std::array<const char*, 8> FontNames = {"Arial",
                                                  "Arial",
                                                  "Times New Roman",
                                                  "Courier New",
                                                  "Symbol",
                                                  "Century SchoolBook",
                                                  "Bookman Old Style",
                                                  "MS Sans Serif"};
constexpr std::array<const char*, 8> StyleNames = {
    "none",      "bold",           "italic",           "bold italic",
    "underline", "bold underline", "italic underline", "bold italic underline"};
constexpr std::array<const char*, 22> SymbolNames = {"none",
                                                     "open circle",
                                                     "open square",
                                                     "open triangle (up)",
                                                     "open butterfly (horz)",
                                                     "open triangle (down)",
                                                     "open butterfly (vert)",
                                                     "open diamond",
                                                     "filled circle",
                                                     "filled square",
                                                     "filled triangle (up)",
                                                     "filled butterfly (horz)",
                                                     "filled triangle (down)",
                                                     "filled butterfly (vert)",
                                                     "filled diamond",
                                                     "x",
                                                     "filled bar",
                                                     "crosshatched bar",
                                                     "diagonal bar (NE)",
                                                     "diagonal bar (NW)",
                                                     "rectangular fill bar",
                                                     "open bar"};

// Values out of range stop at the type's limits instead of wrapping, so Small(v) != v also serves
// ReadPlotTemplate as its range test.
SmallInt Small(long v) {
  return static_cast<SmallInt>(std::clamp<long>(v, std::numeric_limits<SmallInt>::min(),
                                                std::numeric_limits<SmallInt>::max()));
}

// The style of a text's leading codes: "\b" adds 1, "\i" 2, "\?" 3, "\-" 4.
int InlineStyle(const std::string& text) {
  static const std::string codes = "bi?-";
  int style = 0;
  // At most three pairs of characters are looked at, at 0, 2 and 4: "\b\iText" gives 1 + 2 = 3,
  // the number of bold italic in StyleNames.
  for (std::size_t i = 0; i + 1 < text.size() && i < 6; i += 2) {
    if (text[i] != '\\') continue;
    const std::size_t at = codes.find(text[i + 1]);
    if (at != std::string::npos) style += static_cast<int>(at) + 1;
  }
  return style;
}

struct TextSettings {
  int Font = 0, Size = 0, Style = 0, Color = 0;
};

class TemplateWriter {
 public:
  explicit TemplateWriter(std::ostream& out) : out_(out) {}
  template <typename... Values>
  void Line(const char* comment, Values... values) {
    // Values are joined by single blanks, and two blanks part the last one from its comment. A gap
    // is needed there: TemplateReader ends a token at a blank, so a comment glued to a number
    // would make the whole token unreadable.
    std::string text;
    ((text += (text.empty() ? "" : " ") + std::to_string(values)), ...);
    out_ << text << "  \\\\" << comment << "\r\n";
  }
  void Comment(const std::string& text) { out_ << "\\\\" << text << "\r\n"; }

 private:
  std::ostream& out_;
};

}  // namespace

// ReadPlotTemplate leaves the plot rectangle entirely to this call, so an override must bring
// PlotClipRect up to date as well; ApplyTexts later sorts the texts by it.
void PlotTemplateWindow::SetPlotRect(const SmallRect& rect) {
  WorkingPlot.PlotWInfo.PlotClipRect = rect;
}

void WritePlotTemplate(std::ostream& out) {
  const PlotWInfoRec& w = WorkingPlot.PlotWInfo;
  const TextItemList& texts = *WorkingPlot.PlotTextList;
  TemplateWriter file(out);
  out << "V1    \\\\version number for .ept file - do not change\r\n";
  file.Line("plot window width and height", w.PlotWindowWidth, w.PlotWindowHeight);
  const SmallRect& r = w.PlotClipRect;
  file.Line("left and top of plot rectangle", r.Left, r.Top);
  file.Line("plot rectangle width and height", r.Right - r.Left, r.Bottom - r.Top);
  // Puts four settings of the axes into the file's order: stored values 10, 20, 30, 40 for top,
  // bottom, left, right come out as 20, 30, 10, 40.
  const auto four = [](const auto& values) {
    return std::array<int, 4>{
        static_cast<int>(values[FileAxes[0]]), static_cast<int>(values[FileAxes[1]]),
        static_cast<int>(values[FileAxes[2]]), static_cast<int>(values[FileAxes[3]])};
  };
  const auto scaling = four(w.AutoAxisScaling);
  file.Line("auto axis scaling; bottom, left, top, right (0=off, 1=on)", scaling[0], scaling[1],
            scaling[2], scaling[3]);
  file.Line("border thickness (0=thin, 1=thick)", w.BorderPenThick ? 1 : 0);
  file.Line("border color number  (See color list below)", w.BorderColorNo);
  file.Line("plot window background color number  (See color list below)",
            w.PlotWindowBackgroundColor);
  file.Line("grid line type  (0=solid, 1 = dotted)", w.GridLineNo);
  file.Line("grid line color number (See color list below)", w.GridLineColorNo);
  file.Line("major tick size (default=5, can be <0 for ticks outside of the plot rectangle)",
            w.MajorTickSize);
  file.Line("minor tick size (default=3)", w.MinorTickSize);
  // From here to the axis colour only the bottom axis is written; the reader gives the values to
  // all four axes.
  file.Line("axis font number (See font list below)", w.AxisFontNo[BottomAxis]);
  file.Line("axis font size number (default=16, use a negative number to center text wrt axis)",
            -w.AxisSizeNo[BottomAxis]);
  file.Line("axis style number (see list below)", w.AxisStyleNo[BottomAxis]);
  file.Line("axis color number (See color list below)", w.AxisColorNo[BottomAxis]);
  const auto angle = four(w.Angle);
  file.Line("angle of axis text, bottom, left, top, right", angle[0], angle[1], angle[2], angle[3]);
  const auto shift = four(w.ShiftAxis);
  file.Line("reverseshift axis position, 0 is default position", shift[0], shift[1], shift[2],
            shift[3]);
  // Without a curve the line holds 0, which the reader passes over.
  file.Line("symbol size (4 to 18)", w.FirstPlotInfo ? w.FirstPlotInfo->SymbolSize : 0);

  TextSettings label{FormatInfo.AxisFontNo[BottomAxis], FormatInfo.AxisSizeNo[BottomAxis],
                     FormatInfo.AxisStyleNo[BottomAxis], FormatInfo.AxisColorNo[BottomAxis]};
  if (!texts.empty()) {
    const PlotTextRec& t = *texts.front();
    // With a style of 0 the text may still carry its style as codes of its own, so those are
    // counted instead.
    label = {t.FontNo, t.SizeNo, t.StyleNo == 0 ? InlineStyle(t.theText) : t.StyleNo, t.ColorNo};
  }
  file.Line("Axis label text font number (See font list below)", label.Font);
  file.Line("Axis label size number (default = 14)", label.Size);
  file.Line("Axis label style number (See style number list below)", label.Style);
  file.Line("Axis label color number (See color list below)", label.Color);
  // The first two texts are the bottom and left axis titles, as CentreAxisTitles also takes them,
  // so only with a third text does the last one supply the legend's look; otherwise it is the
  // label's look two sizes smaller.
  TextSettings legend{label.Font, label.Size - 2, label.Style, label.Color};
  if (texts.size() > 2) {
    const PlotTextRec& t = *texts.back();
    legend = {t.FontNo, t.SizeNo, t.StyleNo, t.ColorNo};
  }
  file.Line("Legend text font number (See font list below)", legend.Font);
  file.Line("Legend size number (Default=12)", legend.Size);
  file.Line("Legend style number (See style list below)", legend.Style);
  file.Line("Legend color number (See color number below)", -legend.Color);

  file.Line("number of template plot lines in template", CurveCount(w.FirstPlotInfo));
  int i = 1;
  for (const PlotInfoRec* c = w.FirstPlotInfo; c; c = c->next, ++i)
    file.Line(
        (" LineNo, SymbolNo, ColorNo for plot line " + std::to_string(i) + "  (See lists below)")
            .c_str(),
        c->LineNo, c->SymbolNo, c->ColorNo);
  // The reader goes by the count of curves written above and does not test for this value.
  file.Line("terminator", -999);

  const auto list = [&](const char* title, const auto& names, const char* gap) {
    file.Comment("");
    file.Comment(std::string("------  ") + title + " ------");
    for (std::size_t j = 0; j < names.size(); ++j)
      file.Comment(gap + std::to_string(j) + ". " + names[j]);
  };
  list("Color Numbers", ColorNames, " ");
  list("Font Numbers", FontNames, " ");
  list("Style Numbers", StyleNames, "");
  list("Symbol Numbers", SymbolNames, " ");
  file.Comment("");
  file.Comment("Enter -99 in any field if you do not wish to change that plot characteristic");
  PlotView().Repaint();
}

namespace {

// Reads integers as the template's lines hold them: a value ends at a blank
// or control character, blanks and line ends before it are skipped, and
// the rest of a line is its comment.
class TemplateReader {
 public:
  explicit TemplateReader(std::istream& in) : in_(in) {}

  // The next value: 0 past the end, nothing for a token that is not an
  // integer (or lies outside 32 bits).
  std::optional<long> Next() {
    int c = in_.peek();
    // Line ends are passed over like blanks, so a line with too few values and no comment takes
    // the missing ones from the next line. Get is used here because it keeps the line number
    // right.
    while (c != EOF && (c == ' ' || c == '\t' || c == '\r' || c == '\n')) {
      Get();
      c = in_.peek();
    }
    if (c == EOF) return 0;
    std::string token;
    while (c != EOF && static_cast<unsigned char>(c) > ' ') {
      token += static_cast<char>(in_.get());
      c = in_.peek();
    }
    if (token.empty()) {  // another control character: passed over as a blank
      in_.get();
      return std::nullopt;
    }
    char* end = nullptr;
    // strtoll stops at the first character that cannot belong to a number, so "12abc" fails the
    // test on end; a number too long for it comes back as the type's limit and fails the 32-bit
    // test.
    const long long v = std::strtoll(token.c_str(), &end, 10);
    if (*end != '\0' || !(std::isdigit(static_cast<unsigned char>(token.back()))) ||
        v < std::numeric_limits<std::int32_t>::min() ||
        v > std::numeric_limits<std::int32_t>::max())
      return std::nullopt;
    return static_cast<long>(v);
  }
  // Skips the rest of the line.
  void EndLine() {
    int c = Get();
    while (c != EOF && c != '\n' && c != '\r') c = Get();
    // Get does not count a CR that has an LF behind it, so taking the LF here counts the pair as
    // one line and leaves the next read at the start of a line.
    if (c == '\r' && in_.peek() == '\n') Get();
  }
  // The line being read, from 1.
  int Line() const { return line_; }

 private:
  // One character; a line break (LF, CR or CR LF) starts the next line.
  int Get() {
    const int c = in_.get();
    if (c == '\n' || (c == '\r' && in_.peek() != '\n')) ++line_;
    return c;
  }
  std::istream& in_;
  int line_ = 1;
};

bool Inside(const SmallRect& r, SmallInt x, SmallInt y) {
  return r.Left <= x && x < r.Right && r.Top <= y && y < r.Bottom;
}

// v holds font, size, style and colour in that order. An empty or negative entry leaves that
// property alone, and a minStyle of 1 makes a style of 0 do the same.
void ApplyTexts(const std::array<std::optional<long>, 4>& v, bool legends, int minStyle) {
  const SmallRect& clip = WorkingPlot.PlotWInfo.PlotClipRect;
  for (auto& item : *WorkingPlot.PlotTextList) {
    // A text counts as a legend when its top left corner lies in the plot rectangle, and as an
    // axis label otherwise.
    if (Inside(clip, item->theRect.Left, item->theRect.Top) != legends) continue;
    if (v[0] && *v[0] >= 0) item->FontNo = Small(*v[0]);
    if (v[1] && *v[1] >= 0) item->SizeNo = Small(*v[1]);
    if (v[2] && *v[2] >= minStyle) item->StyleNo = Small(*v[2]);
    if (v[3] && *v[3] >= 0) item->ColorNo = Small(*v[3]);
  }
}

// Removes enclosing "\b" codes where the axis style is 0 and centres the
// axis titles on the plot rectangle.
void CentreAxisTitles() {
  TextItemList& texts = *WorkingPlot.PlotTextList;
  if (texts.size() < 2) return;
  const PlotWInfoRec& w = WorkingPlot.PlotWInfo;
  for (int i = 0; i < 2; ++i) {
    std::string& s = texts[static_cast<std::size_t>(i)]->theText;
    const bool plain = w.AxisStyleNo[i == 0 ? BottomAxis : LeftAxis] == 0;
    // The length test keeps both codes from being the same two characters: "\bTime\b", 8
    // characters long, becomes "Time", while "\b" alone stays.
    if (plain && s.size() >= 4 && s.compare(0, 2, "\\b") == 0 &&
        s.compare(s.size() - 2, 2, "\\b") == 0)
      s = s.substr(2, s.size() - 4);
  }
  PlotView().Repaint();
  const TRect plot = WorkingPlot.PlotRect();
  PlotTextRec& x = *texts[0];
  if (x.Orientation == OrientationType::Horizontal && x.theRect.Right != 999) {
    // Moves the title by the distance between the centres: a plot from 100 to 500 and a title from
    // 180 to 260 give 300 - 220 = 80, so the title ends up at 260 to 340.
    const int shift = (plot.Left + plot.Right) / 2 - (x.theRect.Left + x.theRect.Right) / 2;
    x.theRect.Left = Small(x.theRect.Left + shift);
    x.theRect.Right = Small(x.theRect.Right + shift);
  }
  PlotTextRec& y = *texts[1];
  if (y.Orientation == OrientationType::Vertical) {
    const int shift = (plot.Top + plot.Bottom) / 2 - (y.theRect.Top + y.theRect.Bottom) / 2;
    y.theRect.Top = Small(y.theRect.Top + shift);
    y.theRect.Bottom = Small(y.theRect.Bottom + shift);
  }
}

}  // namespace

int ReadPlotTemplate(std::istream& in, PlotTemplateWindow& window) {
  TemplateReader file(in);
  PlotWInfoRec& w = WorkingPlot.PlotWInfo;
  // Reads count values, at most 4, and drops the rest of the line; entries past count stay empty.
  // Each line has to be read even when its values go unused, or the settings after it would shift.
  const auto line = [&file](int count) {
    std::array<std::optional<long>, 4> v;
    for (int i = 0; i < count; ++i) v[static_cast<std::size_t>(i)] = file.Next();
    file.EndLine();
    return v;
  };
  // For settings where a negative number has a meaning, such as ticks outside the plot rectangle;
  // only -99 and an unreadable token leave them alone.
  const auto unless99 = [](const std::optional<long>& v, SmallInt& field) {
    if (v && *v != Unchanged) field = Small(*v);
  };
  file.EndLine();  // the version line
  const auto size = line(2);
  const auto corner = line(2);
  const int extentLine = file.Line();
  const auto extent = line(2);
  std::optional<SmallRect> rect;
  if (corner[0] && corner[1] && extent[0] && extent[1] && *extent[0] > 0 && *extent[1] > 0) {
    // Past the coordinates a plot holds the rectangle would be cut or empty:
    // the template is refused before anything changes.
    const long right = *corner[0] + *extent[0], bottom = *corner[1] + *extent[1];
    // With a 16-bit SmallInt, a left of 30000 and a width of 5000 make 35000, which Small cuts to
    // 32767, so the template is refused.
    if (Small(*corner[0]) != *corner[0] || Small(*corner[1]) != *corner[1] ||
        Small(right) != right || Small(bottom) != bottom)
      return extentLine;
    rect = SmallRect{Small(*corner[0]), Small(*corner[1]), Small(right), Small(bottom)};
  }
  if (size[0] && size[1] && *size[0] > 0 && *size[1] > 0) {
    w.PlotWindowWidth = Small(*size[0]);
    w.PlotWindowHeight = Small(*size[1]);
    window.SetWindowSize(w.PlotWindowWidth, w.PlotWindowHeight);
  }
  // Comes after SetWindowSize, so the template's rectangle has the last word over whatever the
  // resize does to it.
  if (rect) window.SetPlotRect(*rect);
  const auto scaling = line(4);
  for (int i = 0; i < 4; ++i)
    if (scaling[i] && (*scaling[i] == 0 || *scaling[i] == 1))
      w.AutoAxisScaling[FileAxes[i]] = *scaling[i] == 1;
  if (const auto v = line(1)[0]; v && *v >= 0) w.BorderPenThick = *v != 0;
  if (const auto v = line(1)[0]; v && *v >= 0) w.BorderColorNo = Small(*v);
  if (const auto v = line(1)[0]; v && *v >= 0) w.PlotWindowBackgroundColor = Small(*v);
  if (const auto v = line(1)[0]; v && (*v == 0 || *v == 1)) w.GridLineNo = Small(*v);
  if (const auto v = line(1)[0]; v && *v >= 0) w.GridLineColorNo = Small(*v);
  unless99(line(1)[0], w.MajorTickSize);
  unless99(line(1)[0], w.MinorTickSize);
  if (const auto v = line(1)[0]; v && *v >= 0) w.AxisFontNo.fill(Small(*v));
  bool centre = false;
  if (const auto v = line(1)[0]) {
    // A negative size asks for centred axis titles: -16 sets all four axes to 16. The centring
    // itself waits until the axis style is read and the texts are changed, since CentreAxisTitles
    // tests that style.
    centre = *v < 0;
    w.AxisSizeNo.fill(Small(std::labs(*v)));
  }
  if (const auto v = line(1)[0]; v && *v >= 0 && *v <= MaxStyleNo) w.AxisStyleNo.fill(Small(*v));
  if (const auto v = line(1)[0]; v && *v >= 0 && *v <= MaxColorNo) w.AxisColorNo.fill(Small(*v));
  const auto angle = line(4);
  for (int i = 0; i < 4; ++i) unless99(angle[i], w.Angle[FileAxes[i]]);
  const auto shift = line(4);
  for (int i = 0; i < 4; ++i) unless99(shift[i], w.ShiftAxis[FileAxes[i]]);
  if (const auto v = line(1)[0]; v && *v > 0) {
    const SmallInt symbol = Small(std::clamp<long>(*v, MinSymbolSize, MaxSymbolSize));
    for (PlotInfoRec* c = w.FirstPlotInfo; c; c = c->next) c->SymbolSize = symbol;
  }

  std::array<std::optional<long>, 4> label;
  for (auto& v : label) v = line(1)[0];
  // Numbers too high are cut to the last entry of their table here, unlike the axis style and
  // colour above, where they are ignored.
  if (label[0] && *label[0] > MaxFontNo) label[0] = MaxFontNo;
  if (label[2] && *label[2] > MaxStyleNo) label[2] = MaxStyleNo;
  if (label[3] && *label[3] > MaxColorNo) label[3] = MaxColorNo;
  ApplyTexts(label, false, 1);
  std::array<std::optional<long>, 4> legend;
  for (auto& v : legend) v = line(1)[0];
  if (legend[0] && *legend[0] > MaxFontNo) legend[0] = MaxFontNo;
  if (legend[3] && *legend[3] > MaxColorNo) legend[3] = MaxColorNo;
  ApplyTexts(legend, true, 0);
  if (centre) CentreAxisTitles();

  const std::optional<long> n = line(1)[0];
  PlotInfoRec* c = w.FirstPlotInfo;
  // Stops at the shorter of the two: further lines stay unread, and further curves keep their
  // look. An unreadable count applies no line at all.
  for (long i = 1; n && i <= *n && c; ++i, c = c->next) {
    const auto v = line(3);
    if (v[0] && *v[0] >= 0) c->LineNo = Small(*v[0]);
    if (v[1] && *v[1] >= 0) c->SymbolNo = Small(*v[1]);
    if (v[2] && *v[2] >= 0) c->ColorNo = Small(*v[2]);
  }
  PlotView().Repaint();
  return 0;
}

}  // namespace zol
