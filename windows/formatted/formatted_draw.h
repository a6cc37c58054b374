// Drawing a laid-out formatted equation: the pen helpers, the text renderer
// that reads the markup written into item texts (sub- and superscripts, the
// Symbol font, blue units, accents, "x10" exponents) and the drawing of each
// item kind.  Every target (the window, a picture, the printed page, a
// clipboard copy) draws through one canvas interface.
#pragma once

#include <string>
#include <string_view>

#include "core/palette.h"
#include "core/types.h"
#include "windows/formatted/formatted_items.h"

namespace zol {

struct EquationRec;

// The colour of the view's plain text.
inline constexpr RgbColor FormattedBlack{0, 0, 0};

// The surface the formatted view is drawn on.  Positions are device pixels,
// y downward; text is placed by the top-left corner of its line.  The font
// chosen through TextSizeStyle serves both measuring and drawing.
class FormattedCanvas : public FormattedMetrics {
 public:
  // Code page 1252 text in the selected font and colour; in a Symbol style
  // the bytes are Symbol-font characters.
  virtual void DrawText(int x, int y, std::string_view text) = 0;
  virtual void SetColor(RgbColor color) = 0;
  virtual void DrawLine(int x1, int y1, int x2, int y2) = 0;
  // The left (or right) half of the ellipse in box, from its top centre to
  // its bottom centre.
  virtual void DrawHalfEllipse(const TRect& box, bool leftHalf) = 0;
  virtual void FillCircle(int centreX, int centreY, int radius) = 0;
  // A bar or hat over the text from x, width wide, whose first letter is
  // letter, at font size size and text top y.
  virtual void DrawOverBar(std::string_view letter, int x, int size, int width, int y) = 0;
  virtual void DrawHatAccent(std::string_view letter, int x, int size, int width, int y) = 0;
  // The selection highlight: the rectangle's colours inverted.
  virtual void InvertRect(const TRect& rect) = 0;
};

// What the drawing is for.  Printing scales the drag offsets by HUnit; only
// the window draws the selection highlight.
enum class DrawTarget { Window, Picture, Clipboard, Printer };

// The pen of the view and the drawing of items.
class FormattedDrawer {
 public:
  FormattedDrawer(FormattedLayout& layout, FormattedCanvas& canvas,
                  DrawTarget target = DrawTarget::Window)
      : L(layout), Canvas(canvas), Target(target) {}

  void MoveTOSK(int x, int y);
  void MoveSK(int dx, int dy);
  // Every line is drawn three quarters of a text line below the pen.
  void LineToSK(int dx, int dy);
  // Draws s at the pen and moves the pen by its width; "?" shows an en dash.
  void DrawString(std::string_view s);
  void DrawItemText(const SItemRec& item);
  void DrawUnderScoreString(std::string s, const SItemRec& item);
  // Draws the list at the offsets (and the equation's drag offsets);
  // parenNo counts the drawn parentheses open, 0 at an equation's start.
  // The head's box becomes the drawn bounds, which are returned, relative to
  // the offsets.
  TRect DrawFormattedEqn(ItemList& list, int hOffset, const EquationRec* eqn, int& parenNo,
                         int vOffset);
  // A routine's or block's name in a header, at FontSize in style.
  void DrawFuncName(std::string s, int style);
  void InverttheRect(TRect rect, int offsetX, int offsetY);

  bool Printing() const { return Target == DrawTarget::Printer; }
  bool Highlights() const { return Target == DrawTarget::Window; }

  FormattedLayout& L;
  FormattedCanvas& Canvas;
  DrawTarget Target;
  int XPos = 0, YPos = 0, MaxXPos = 0;
  int mmSign = 1;

 private:
  void Select(int size, int style) { L.TextSizeStyle(size, style); }
  void DrawAccent(char code, int startX, const std::string& drawn, int size);
};

// A drag offset kept in 16 bits: a sum beyond the range stops at its limit.
SmallInt SumOffset16(int offset, int delta);

}  // namespace zol
