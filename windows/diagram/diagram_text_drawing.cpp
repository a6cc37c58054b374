#include "windows/diagram/diagram_text_drawing.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <utility>

#include "core/display_names.h"
#include "core/drawing_state.h"
#include "core/font_numbers.h"
#include "core/model.h"
#include "core/model_status.h"
#include "core/number_text.h"
#include "core/program_flags.h"
#include "core/settings.h"
#include "core/string_pool.h"
#include "core/text_helpers.h"
#include "core/unit_exponents.h"
#include "core/variable_lookup.h"
#include "core/variable_services.h"
#include "diagram/diagram_items.h"
#include "diagram/diagram_variables.h"
#include "plot/plot_canvas.h"
#include "plot/plot_colors.h"
#include "plot/plot_drawing_state.h"
#include "units/model_unit_check.h"
#include "windows/diagram/diagram_output_mapping.h"
#include "windows/diagram/diagram_text_frames.h"
#include "windows/diagram/diagram_window_state.h"
#include "windows/diagram/drop_down_drawing.h"

namespace zol {

namespace {

constexpr char GreyMark = '\x01';
constexpr char SymbolInfinity = static_cast<char>(165);
constexpr char MiddleDot = static_cast<char>(183);
constexpr TColor GreyTColor = 0x808080;
// The Symbol face of a leading Greek letter, and the style bit that draws
// an infinity sign in it.
constexpr int GreekFontNo = 4;
constexpr int SymbolStyle = 8;
constexpr int UnsetMark = -9999;

int Scaled(double pixels) {
  return static_cast<int>(std::lround(pixels * static_cast<double>(DrawScale)));
}

bool ShowSubscripts() { return FormatInfo.ShowSubscripts; }

bool BlackPrint() { return Printing && !FormatInfo.PrintColor; }

void ReplaceFirstNoCase(std::string& text, const std::string& find, const std::string& with) {
  const std::size_t at = UpperCase(text).find(find);
  if (at != std::string::npos) text.replace(at, find.size(), with);
}

// Text widths and heights as an item is laid out.  While the window draws
// into a clipboard picture, text is measured on the window's own canvas in
// the font recorded for the picture, since a picture measures text poorly.
class TextMeter {
 public:
  TextMeter(DiagramWindowState& window, PlotCanvas& canvas) : window_(window), canvas_(canvas) {}

  int Width(const std::string& text) { return text.empty() ? 0 : On().TextWidth(text); }
  int Height(const std::string& text) { return text.empty() ? 0 : On().TextHeight(text); }
  // The width of a text without its format marks: with ShowSubscripts on
  // the accent codes and "_" take no room.
  int MarkedWidth(const std::string& text) {
    if (!ShowSubscripts()) return Width(text);
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '\\' && i + 1 < text.size() &&
          (text[i + 1] == '^' || text[i + 1] == '_' || text[i + 1] == '.')) {
        ++i;
      } else if (text[i] != '_') {
        plain += text[i];
      }
    }
    return Width(plain);
  }

 private:
  DiagramWindowState& window_;
  PlotCanvas& canvas_;

  PlotCanvas& On() {
    if (!window_.toClip || window_.WindowCanvas == nullptr) return canvas_;
    const ClipFontInfo& font = window_.ClipFont;
    window_.WindowCanvas->SelectFont(font.FontNo, 1.0, font.SizeNo, font.Angle, font.Orientation,
                                     font.ColorNo, font.StyleNo);
    return *window_.WindowCanvas;
  }
};

// The item's font at a size, in grey or in its colour.  Drawing into a
// clipboard picture records the font for measuring.
class ItemFont {
 public:
  ItemFont(DiagramWindowState& window, PlotCanvas& canvas, const DiagramTextRec& item, TColor color)
      : window_(window), canvas_(canvas), item_(item), color_(color) {}

  void Select(int fontNo, int size, bool grey, int style) {
    const int orientation = static_cast<int>(item_.Orientation);
    canvas_.SelectFont(fontNo, static_cast<double>(DrawScale), size, item_.Angle, orientation, 0,
                       style);
    if (window_.toClip) window_.ClipFont = {fontNo, size, style, item_.Angle, 0, orientation};
    // A print without colour comes out black, grey text too.
    canvas_.SetTextColor(grey && !BlackPrint() ? GreyTColor : color_);
  }
  void Normal(bool grey) { Select(item_.FontNo, item_.SizeNo, grey, item_.StyleNo); }
  void Small(bool grey) { Select(item_.FontNo, SmallSize(), grey, item_.StyleNo); }
  int SmallSize() const { return item_.SizeNo < 16 ? item_.SizeNo - 2 : item_.SizeNo * 3 / 4; }

 private:
  DiagramWindowState& window_;
  PlotCanvas& canvas_;
  const DiagramTextRec& item_;
  TColor color_;
};

// The character-by-character typesetter of step 12, and the plain writer.
class ItemWriter {
 public:
  ItemWriter(DiagramWindowState& window, PlotCanvas& canvas, DiagramTextRec& item, TRect& r,
             TColor color)
      : canvas_(canvas),
        meter_(window, canvas),
        item_(item),
        r_(r),
        color_(color),
        font_(window, canvas, item, color) {
    vertical_ = item.Orientation == OrientationType::Vertical;
  }

  int GreekWidth = 0;

  // Draws a leading Greek letter of S (only with ShowSubscripts) and keeps
  // what follows its name part.
  void DrawGreekPrefix(std::string& s) {
    if (!ShowSubscripts()) return;
    const std::size_t end = std::min(s.find('='), s.find('_'));
    std::string name = s.substr(0, end);
    // The blanks between the name and its "=" stay with the letter.
    const std::size_t named = name.find_last_not_of(' ') + 1;
    const std::string blanks = name.substr(named);
    name.erase(named);
    if (!GreekDisplayName(name, MaxItemText)) return;
    // What follows the letter on the baseline (the P of DELTAP) stays with
    // the text, before the blanks.
    std::string baseline;
    if (const std::size_t at = name.find("_@"); at != std::string::npos) {
      baseline = name.substr(at + 2) + blanks;
      name.erase(at);
    } else {
      name += blanks;
    }
    font_.Select(GreekFontNo, item_.SizeNo, false, item_.StyleNo);
    OutText(r_.Left, vertical_ ? r_.Bottom : r_.Top, name);
    GreekWidth = meter_.Width(name);
    font_.Normal(false);
    s = baseline + (end == std::string::npos ? std::string() : s.substr(end));
  }

  void Plain(const std::string& s) {
    if (s.empty()) return;
    if (item_.Orientation == OrientationType::Inclined) return;
    if (vertical_) {
      OutText(r_.Left, r_.Bottom - GreekWidth, s);
      r_.Top = r_.Bottom - GreekWidth - meter_.Width(s);
      r_.Right = r_.Left + meter_.Height(s);
      return;
    }
    if (Printing && s == " ") {
      r_.Right = r_.Left + Scaled(9);
    } else {
      OutText(r_.Left + GreekWidth, r_.Top, s);
      r_.Right = r_.Left + GreekWidth + meter_.Width(s);
    }
    r_.Bottom = r_.Top + meter_.Height(s);
  }

  void Typeset(std::string s) {
    for (const auto& [find, with] : Accents) ReplaceFirstNoCase(s, find, with);
    ApplyPrimeSuffixes(s, MaxItemText);
    pen_ = vertical_ ? r_.Bottom - GreekWidth : r_.Left + GreekWidth;
    wordStart_ = vertical_ ? r_.Bottom : r_.Left;
    lineHeight_ = meter_.Height("Hg");
    capitalStart_ =
        !item_.theText.empty() && std::isupper(static_cast<unsigned char>(item_.theText[0]));
    for (std::size_t i = 0; i < s.size(); ++i) {
      const char c = s[i];
      const char next = i + 1 < s.size() ? s[i + 1] : '\0';
      switch (c) {
        case GreyMark:
          Flush();
          grey_ = !grey_;
          SelectCurrentFont();
          break;
        case '_':
          // Within a subscript "_" separates indices.
          if (mode_ == Raised::Sub || mode_ == Raised::EscapeSub) {
            Add(',');
            break;
          }
          Flush();
          if (mode_ == Raised::Super) EndRaised(true);
          if (next == '@') {
            ++i;
          } else {
            SubscriptFont(Raised::Sub);
            if (UpperCase(s.substr(i + 1, 8)) == "INFINITY") s.replace(i + 1, 8, 1, SymbolInfinity);
          }
          break;
        case '^':
        case '|':
          Flush();
          SuperscriptFont();
          break;
        case ']':
        case '/':
        case ' ':
          Flush();
          wordStart_ = pen_ + Advance(meter_.Width(" "));
          if (mode_ != Raised::None) EndRaised(false);
          Add(c);
          break;
        case '-':
        case MiddleDot:
          // A minus where a raised or lowered part starts is its sign;
          // anywhere else it ends the part, as in kg/m^2-s^2.
          if (mode_ == Raised::EscapeSub || mode_ == Raised::Super) {
            const char before = i >= 1 ? s[i - 1] : '\0';
            const bool sign =
                c == '-' && (before == '^' || before == '|' || before == '(' ||
                             ((before == 'u' || before == 'd') && i >= 2 && s[i - 2] == '\\'));
            if (!sign) {
              Flush();
              EndRaised(false);
            }
          }
          Add(c);
          break;
        case '=':
          Flush();
          if (mode_ != Raised::None) {
            const bool wasSuper = mode_ == Raised::Super;
            EndRaised(false);
            if (wasSuper) pen_ += Advance(Scaled(2));
          }
          Add('=');
          Flush();
          item_.VarNameWidth = static_cast<SmallInt>(pen_ + meter_.Width(" ") - r_.Left);
          break;
        case SymbolInfinity:
          Flush();
          font_.Select(item_.FontNo, CurrentSize(), grey_, SymbolStyle);
          Add(c);
          Flush();
          SelectCurrentFont();
          break;
        case '\\':
          Flush();
          i += Escape(next);
          break;
        default: Add(c);
      }
    }
    Flush();
    if (vertical_) {
      r_.Top = pen_;
    } else {
      r_.Right = pen_;
    }
  }

 private:
  enum class Raised { None, Sub, EscapeSub, Super };
  static constexpr std::pair<const char*, const char*> Accents[] = {
      {"_DOT", "\\."}, {"_BAR", "\\_"},  {"_HAT", "\\^"}, {"_TILDE", "\\~"},
      {"|STAR", "*"},  {"_DDOT", "\\:"}, {"|PLUS", "|+"}, {"|MINUS", "|-"}};

  PlotCanvas& canvas_;
  TextMeter meter_;
  DiagramTextRec& item_;
  TRect& r_;
  TColor color_;
  ItemFont font_;
  bool vertical_ = false;
  bool grey_ = false;
  bool symbol_ = false;
  bool capitalStart_ = false;
  Raised mode_ = Raised::None;
  int pen_ = 0;
  int wordStart_ = 0;
  int superStart_ = 0;
  int shift_ = 0;
  int lineHeight_ = 0;
  std::string run_;

  // The pen moves right, or up for vertical text.
  int Advance(int width) const { return vertical_ ? -width : width; }
  int CurrentSize() const { return mode_ == Raised::None ? item_.SizeNo : font_.SmallSize(); }

  void SelectCurrentFont() {
    if (symbol_) {
      font_.Select(SymbolFontNo, CurrentSize(), grey_, 0);
    } else if (mode_ == Raised::None) {
      font_.Normal(grey_);
    } else {
      font_.Small(grey_);
    }
  }

  // The smaller font with the baseline 3/8 of the text height lower; kind
  // tells a "_" subscript from a "\d" one, which "-" may end.
  void SubscriptFont(Raised kind) {
    mode_ = kind;
    shift_ = lineHeight_ * 3 / 8;
    SelectCurrentFont();
  }

  // The smaller font with the baseline 3/8 of the text height higher; the
  // pen's place is kept for a subscript stacked under the superscript.
  void SuperscriptFont() {
    superStart_ = pen_;
    mode_ = Raised::Super;
    shift_ = -(lineHeight_ * 3 / 8);
    SelectCurrentFont();
  }

  void EndRaised(bool penBack) {
    if (penBack) pen_ = superStart_;
    mode_ = Raised::None;
    shift_ = 0;
    SelectCurrentFont();
  }

  void Add(char c) { run_ += Printing && grey_ ? '*' : c; }

  // Writes the characters gathered since the last change of font or place.
  void Flush() {
    if (run_.empty()) return;
    if (vertical_) {
      OutText(r_.Left + shift_, pen_, run_);
    } else {
      OutText(pen_, r_.Top + shift_, run_);
    }
    pen_ += Advance(meter_.Width(run_));
    run_.clear();
  }

  // The escape "\" before next; answers how many characters it consumed.
  int Escape(char next) {
    const int width = vertical_ ? wordStart_ - pen_ : pen_ - wordStart_;
    if (next == 's' && !symbol_) {
      symbol_ = true;
      SelectCurrentFont();
      return 1;
    }
    if (next == '_') {
      if (vertical_) {
        canvas_.SetPen(color_, 1, PenStyle::Solid);
        canvas_.Line(r_.Left, wordStart_, r_.Left, pen_);
      } else {
        canvas_.SetPen(color_, 1, PenStyle::Solid);
        canvas_.Accent(AccentKind::Bar, wordStart_, r_.Top, width, item_.theText.substr(0, 1),
                       static_cast<double>(DrawScale));
      }
      return 1;
    }
    if (next == '^') {
      if (!vertical_) {
        canvas_.SetPen(color_, 1, PenStyle::Solid);
        canvas_.Accent(AccentKind::Hat, wordStart_, r_.Top, width, item_.theText.substr(0, 1),
                       static_cast<double>(DrawScale));
      }
      return 1;
    }
    if (next == '~') {
      if (!vertical_)
        OutText(wordStart_, r_.Top - Scaled(std::lround(item_.SizeNo * 0.5) + 1), "~");
      return 1;
    }
    if (next == '.' || next == ':') {
      if (!vertical_) Dots(next == ':' ? 2 : 1, wordStart_ + width / 2);
      return 1;
    }
    if (symbol_ || mode_ == Raised::EscapeSub || mode_ == Raised::Super) {
      symbol_ = false;
      EndRaised(false);
      return 0;
    }
    if (next == 'u' || next == 'd') {
      if (next == 'u') {
        SuperscriptFont();
      } else {
        SubscriptFont(Raised::EscapeSub);
      }
      return 1;
    }
    Add('\\');
    return 0;
  }

  // One dot, or two centred two radii left and right of the centre.
  void Dots(int count, int centre) {
    const int radius = std::max(1, Scaled(item_.SizeNo / 10.0));
    const int y = r_.Top + (capitalStart_ ? 0 : 1);
    canvas_.SetPen(color_, 1, PenStyle::Solid);
    canvas_.SetBrush(BrushStyle::Solid, color_);
    for (int k = 0; k < count; ++k) {
      const int x = count == 1 ? centre : centre + (k == 0 ? -2 : 2) * radius;
      canvas_.Ellipse({x - radius, y - radius, x + radius, y + radius});
    }
    PenNormal(canvas_);
  }

  void OutText(int x, int y, const std::string& text) {
    canvas_.Text(x, y, text, TextAlignment{}, false);
  }
};

// The colour of a text item in use mode: its colour variable's value when
// that is a colour value, else the stored colour.
TColor ItemColor(const DiagramWindowState& window, const DiagramTextRec& item) {
  if (BlackPrint()) return BlackTColor;
  if (!window.DesignMode()) {
    if (const auto value = RoundedVariable(item.ColorVarNo))
      return ColorFromValue(*value, item.TextColor);
  }
  return item.TextColor;
}

// The left (or top) that a position variable gives an item in use mode:
// its rounded value, taken onto the device when the window is drawn on the
// printed page or into a picture.  Empty when the variable has no value.
std::optional<std::int32_t> PositionVariable(const DiagramWindowState& window, SmallInt varNo,
                                             bool left) {
  const auto value = RoundedVariable(varNo);
  if (!value) return std::nullopt;
  const auto at = static_cast<std::int32_t>(*value);
  if (window.Device == nullptr) return at;
  const PlotPoint onDevice = window.Device->Map(PlotPoint{at, at});
  return left ? onDevice.X : onDevice.Y;
}

// The value of an output item as text: "????" when it cannot be shown.
std::string OutputValueText(const VariableRec& var) {
  if (var.InUse == 0 && CalcsDone) return "????";
  Extended value = var.Value;
  if (value == UnsetMark) value = var.HoldValue;
  if (value == UnsetMark) return "????";
  return ValueToText(var.DisplayF, value);
}

// The list on screen follows its item: right of the label, centred on it.
// A print or a picture leaves the control where the window shows it.
void PlaceDropDown(const DiagramWindowState& window, DiagramTextRec& item, const TRect& r,
                   TColor color) {
  if (window.Device != nullptr || window.toClip) return;
  DiagramDropDown& list = *item.DropDown;
  list.Left = r.Left + item.VarNameWidth - window.ScrollX;
  list.Top = r.Top + (r.Bottom - r.Top - list.Height) / 2 - window.ScrollY;
  if (!window.DesignMode()) list.TextColor = color;
}

std::string ChosenEntryText(const DiagramDropDown& list) {
  std::string entry = list.ChosenText();
  if (list.OwnerDrawn) entry = entry.substr(0, entry.find("//"));
  return entry;
}

// The box around a drop-down's chosen entry right of the label that ends at
// labelEnd, as a printout or a picture shows it.
TRect ChosenEntryBox(TextMeter& meter, const std::string& entry, int labelEnd, int top) {
  const int left = labelEnd + Scaled(6);
  return myInflateRect({left, top, left + meter.Width(entry) + Scaled(6), top + meter.Height("g")},
                       Scaled(6), Scaled(3));
}

// A printed or pictured drop-down shows its chosen entry in a box right of
// the label that ends at labelEnd.
void DrawChosenEntry(const DiagramWindowState& window, PlotCanvas& canvas, TextMeter& meter,
                     const DiagramTextRec& item, int labelEnd, int top, TColor color) {
  const DiagramDropDown& list = *item.DropDown;
  const std::string entry = ChosenEntryText(list);
  const int left = labelEnd + Scaled(6);
  TRect box = ChosenEntryBox(meter, entry, labelEnd, top);
  canvas.SetBrush(BrushStyle::None, 0);
  if (item.Justification < 1) {
    canvas.Text(left, top, entry, TextAlignment{}, false);
    canvas.SetPen(BlackTColor, 1, PenStyle::Solid);
    canvas.Rectangle(box);
    return;
  }
  const int shift = Scaled(2);
  box = {box.Left + shift, box.Top + shift, box.Right + shift, box.Bottom + shift};
  const int width =
      doFancyDraw(window, canvas, {item.FontNo, item.SizeNo, list.FontStyle, color}, entry, box);
  box.Top -= shift;
  box.Bottom -= shift;
  box.Right = box.Left + width + shift;
  box = myInflateRect(box, Scaled(3), 0);
  if (Printing) {
    canvas.SetPen(BlackTColor, 1, PenStyle::Solid);
    canvas.SetBrush(BrushStyle::None, 0);
    canvas.Rectangle(box);
  }
}

// A slider's label stands centred above the slider: t wide, as high as r.
TRect SliderLabelPlace(const DiagramWindowState& window, const DiagramTextRec& item, const TRect& r,
                       int t) {
  const DiagramSlider& slider = *item.Slider;
  const bool onDevice = window.Device != nullptr;
  const int left = onDevice ? slider.PrintLeft : slider.HoldLeft;
  const int top = onDevice ? slider.PrintTop : slider.HoldTop;
  TRect label;
  label.Top = top - Scaled(item.SizeNo + 3);
  label.Bottom = label.Top + (r.Bottom - r.Top);
  label.Left =
      left + static_cast<int>(std::lround(slider.Width * static_cast<double>(DrawScale) - t)) / 2;
  label.Right = label.Left + t;
  return label;
}

}  // namespace

bool TextItemShown(const DiagramWindowState& window, const DiagramTextRec& item) {
  if (window.DesignMode()) return true;
  const auto hide = VariableValue(item.HideVarNo);
  return hide ? *hide == 0 : !item.Hidden;
}

std::string FormatUnitsForDisplay(const std::string& units) {
  std::string text = units == "-" ? units : StringVariableText(units, 0, false);
  if (!ShowSubscripts() || text == "-") return text;
  ReplaceFirstNoCase(text, "OHM", "\\sW\\");
  MarkUnitExponents(text);
  ReplaceAllText("^", "\\u", text);
  return text;
}

void CheckUnitsOfShownOutputs(const DiagramWindowState& window) {
  if (!FormatInfo.AutoCheckUnits || CalcInProgress || !ModelCompiled || window.DesignMode()) return;
  const bool missing =
      std::any_of(Diagram.TextList.begin(), Diagram.TextList.end(), [&](const auto& item) {
        return item->TextType == DiagTextType::outputvar && item->WithUnits &&
               window.Holds(item->WindowNo) && ValidMainVarNo(item->VarNo) &&
               MainBlock->Variable[item->VarNo]->Units.empty();
      });
  if (!missing) return;
  ClearUnitsCheck();
  CheckModelUnits();
}

void DrawTextItem(DiagramWindowState& window, PlotCanvas& canvas, DiagramTextRec& item) {
  if (item.theText == "new text") return;
  const bool design = window.DesignMode();

  if (!TextItemShown(window, item)) return;

  // Position: in use mode left and top may follow variables.
  const SmallRect& stored = item.theRect;
  TRect r{stored.Left, stored.Top, stored.Right, stored.Bottom};
  if (!design) {
    if (const auto left = PositionVariable(window, item.VarNo_Left, true)) {
      r.Left = *left;
      if (stored.Right != NotMeasured) r.Right = r.Left + stored.Right - stored.Left;
    }
    if (const auto top = PositionVariable(window, item.VarNo_Top, false)) {
      r.Top = *top;
      if (stored.Bottom != NotMeasured) r.Bottom = r.Top + stored.Bottom - stored.Top;
    }
  }
  SetMinMaxRect(window, r);

  item.VarNameWidth = 0;
  const TColor color = ItemColor(window, item);
  TextMeter meter(window, canvas);
  ItemFont font(window, canvas, item, color);
  font.Normal(false);

  // The text by kind.
  std::string s;
  int valueWidth = 0;
  bool typeset = false;
  bool stringInput = false;
  bool greekName = false;
  switch (item.TextType) {
    case DiagTextType::justtext: {
      s = item.theText;
      const auto id = design ? std::nullopt : RoundedVariable(item.VarNo);
      if (id && item.VarNo_Left >= 1 && MainBlock->Variable[item.VarNo]->InUse != 0)
        s = GetPoolString(static_cast<std::int32_t>(*id));
      break;
    }
    case DiagTextType::inputvar: {
      if (item.DropDown) {
        const bool named = item.ShowVar && ValidMainVarNo(item.VarNo);
        s = named ? MainBlock->Variable[item.VarNo]->Name + "= " : " ";
        stringInput = true;
        item.VarNameWidth = static_cast<SmallInt>(meter.Width(s));
        r.Right = r.Left + item.VarNameWidth + item.DropDown->Width;
        r.Bottom = r.Top + meter.Height(s);
        PlaceDropDown(window, item, r, color);
        break;
      }
      s = item.theText;
      valueWidth = meter.MarkedWidth(s);
      if (!ValidMainVarNo(item.VarNo)) break;
      const VariableRec& var = *MainBlock->Variable[item.VarNo];
      if (item.Slider) s = ValueToText(var.DisplayF, var.Value);
      stringInput = var.isStringVar;
      if (stringInput) valueWidth = meter.Width(s);
      item.UnitsWidth = 0;
      if (item.WithUnits && !var.Units.empty()) {
        const std::string units = "  [" + FormatUnitsForDisplay(var.Units) + "]";
        s += units;
        item.UnitsWidth = static_cast<SmallInt>(meter.MarkedWidth(units));
      }
      if (item.ShowVar) {
        s = var.Name + " = " + s;
        std::string shown = var.Name;
        greekName = GreekDisplayName(shown, MaxItemText);
        item.VarNameWidth = static_cast<SmallInt>(meter.MarkedWidth(shown + " = "));
      }
      break;
    }
    case DiagTextType::outputvar: {
      if (!ValidMainVarNo(item.VarNo)) return;
      if (!MainVariableHasValueOrHeld(item.VarNo)) {
        s = "????";
        break;
      }
      const VariableRec& var = *MainBlock->Variable[item.VarNo];
      s = OutputValueText(var);
      if (!CalcsDone) {
        if (s == "??") {
          s.clear();
        } else {
          s = GreyMark + s + GreyMark;
          typeset = true;
        }
      }
      if (item.WithUnits && !var.Units.empty()) s += " [" + FormatUnitsForDisplay(var.Units) + "]";
      if (item.ShowVar) s = var.Name + " = " + s;
      break;
    }
    default: s = item.theText;
  }
  s.resize(std::min(s.size(), MaxItemText));

  // Measure.
  const int w = std::max(meter.MarkedWidth(s), 5);
  if (item.TextType == DiagTextType::inputvar) r.Right = r.Left + w;
  const int listWidth = item.DropDown ? item.DropDown->Width : 0;
  r.Right += listWidth;
  int width = w;
  const int lineHeight = meter.Height("Hg");
  int h = lineHeight;
  if (item.Orientation == OrientationType::Vertical && h < width) std::swap(width, h);
  if (r.Right >= NotMeasured) {
    r.Right = r.Left + width + 2 + listWidth;
    item.theRect.Right = static_cast<SmallInt>(r.Right);
  }
  if (r.Bottom >= NotMeasured) {
    r.Bottom = r.Top + h + 2;
    item.theRect.Bottom = static_cast<SmallInt>(r.Bottom);
  }
  if (item.Opaque && !item.DropDown) FillText(canvas, item, r);
  font.Normal(false);

  // A slider's label moves above the slider while it is drawn.
  const TRect itemPlace = r;
  const bool sliderLabel = item.Slider && item.TextType == DiagTextType::inputvar &&
                           ValidMainVarNo(item.VarNo) && !window.SizingPrint;

  // The box of a drop-down's chosen entry, which reaches below its text.
  std::optional<TRect> entryBox;
  if (!window.SizingPrint) {
    if (ShowSubscripts()) {
      const std::size_t bracket = s.find('[');
      if (bracket != std::string::npos && bracket < s.find('=')) {
        s[bracket] = '_';
        if (const std::size_t close = s.find(']'); close != std::string::npos) s.erase(close, 1);
      }
    }
    const bool marks = s.find_first_of("_|^\\") != std::string::npos ||
                       UpperCase(s.substr(0, 5)) == "DELTA" || greekName;
    const bool needs = !stringInput && marks;
    typeset = (needs && ShowSubscripts()) || s.find(GreyMark) != std::string::npos;
    if (sliderLabel) {
      const VariableRec& var = *MainBlock->Variable[item.VarNo];
      const int t = (item.ShowVar ? item.VarNameWidth : 0) +
                    (item.WithUnits ? item.UnitsWidth : 0) +
                    meter.Width(ValueToText(var.DisplayF, var.Value));
      r = SliderLabelPlace(window, item, r, t);
      SetMinMaxRect(window, r);
      if (!item.SliderShowValue) s.clear();
    }
    ItemWriter writer(window, canvas, item, r, color);
    writer.DrawGreekPrefix(s);
    if (typeset) {
      writer.Typeset(s);
    } else {
      writer.Plain(s);
    }
    if (item.DropDown && item.TextType == DiagTextType::inputvar) {
      const int labelEnd = r.Right;
      r.Right += listWidth;
      if (Printing || window.toClip || window.doJPG)
        DrawChosenEntry(window, canvas, meter, item, labelEnd, r.Top, color);
      entryBox = ChosenEntryBox(meter, ChosenEntryText(*item.DropDown), labelEnd, r.Top);
    }
    if (sliderLabel) {
      const int drawnWidth = r.Right - r.Left;
      r = itemPlace;
      r.Right = r.Left + drawnWidth;
    }
  }

  const SmallRect drawn{static_cast<SmallInt>(r.Left), static_cast<SmallInt>(r.Top),
                        static_cast<SmallInt>(r.Right), static_cast<SmallInt>(r.Bottom)};
  if (design) item.theRect = drawn;

  // The value box of a typed input.
  if (item.TextType == DiagTextType::inputvar && !item.DropDown && !item.Slider) {
    const int left = r.Left + item.VarNameWidth;
    canvas.SetPen(BlackTColor, 1, PenStyle::Solid);
    canvas.SetBrush(BrushStyle::None, 0);
    canvas.Rectangle(myInflateRect(
        {left, r.Top, left + std::max(valueWidth, 5), r.Top + lineHeight}, Scaled(3), Scaled(3)));
  }
  if (item.Box && item.theRect.Right != NotMeasured && item.theRect.Bottom != NotMeasured) {
    canvas.SetPen(BlackTColor, 1, PenStyle::Solid);
    BoxText(canvas, item);
  }
  // A print or a copied picture leaves the window's extent alone.  The
  // extent holds a drop-down's box whole, its lines included.
  if (!Printing && !CopyingPicture) {
    SetMinMaxRect(window, r);
    if (entryBox)
      SetMinMaxRect(window,
                    {entryBox->Left, entryBox->Top, entryBox->Right + 1, entryBox->Bottom + 1});
  }
  // In design mode the rectangle is already the drawn one.
  if (!design) {
    item.theRect.Right = static_cast<SmallInt>(item.theRect.Left + (r.Right - r.Left));
    item.theRect.Bottom = static_cast<SmallInt>(item.theRect.Top + (r.Bottom - r.Top));
  }
  PenNormal(canvas);
}

}  // namespace zol
