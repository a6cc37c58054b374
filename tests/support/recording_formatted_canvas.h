// A formatted-equation canvas that measures with the fixed fake metrics and
// keeps the list of what was drawn on it, with the font and colour of each
// text, so that the drawing is tested by its calls.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tests/support/formatted_metrics_fake.h"
#include "windows/formatted/formatted_draw.h"

namespace zol::test {

struct FormattedCall {
  enum class Kind { Text, Line, HalfEllipse, Circle, OverBar, Hat, Invert };
  Kind What = Kind::Text;
  int X = 0, Y = 0;    // a text's or accent's place, a line's start, a circle's centre
  int X2 = 0, Y2 = 0;  // a line's end
  std::string Text;
  int Size = 0, Style = 0;
  int Face = 1;  // the font number of the text
  RgbColor Color;
  TRect Box;  // an arc's box, an inverted rectangle
  bool LeftHalf = false;
  int Radius = 0;
  int Width = 0;  // an accent's span
};

class RecordingFormattedCanvas : public FakeMetricsOf<FormattedCanvas> {
 public:
  void DrawText(int x, int y, std::string_view text) override {
    FormattedCall& call = Add(FormattedCall::Kind::Text, x, y);
    call.Text = std::string(text);
  }
  void SetColor(RgbColor color) override { color_ = color; }
  void SelectFace(int fontNo) override { face_ = fontNo; }
  void DrawLine(int x1, int y1, int x2, int y2) override {
    FormattedCall& call = Add(FormattedCall::Kind::Line, x1, y1);
    call.X2 = x2;
    call.Y2 = y2;
  }
  void DrawHalfEllipse(const TRect& box, bool leftHalf) override {
    FormattedCall& call = Add(FormattedCall::Kind::HalfEllipse, box.Left, box.Top);
    call.Box = box;
    call.LeftHalf = leftHalf;
  }
  void FillCircle(int x, int y, int radius) override {
    Add(FormattedCall::Kind::Circle, x, y).Radius = radius;
  }
  void DrawOverBar(std::string_view letter, int x, int, int width, int y) override {
    FormattedCall& call = Add(FormattedCall::Kind::OverBar, x, y);
    call.Text = std::string(letter);
    call.Width = width;
  }
  void DrawHatAccent(std::string_view letter, int x, int, int width, int y) override {
    FormattedCall& call = Add(FormattedCall::Kind::Hat, x, y);
    call.Text = std::string(letter);
    call.Width = width;
  }
  void InvertRect(const TRect& rect) override {
    Add(FormattedCall::Kind::Invert, rect.Left, rect.Top).Box = rect;
  }

  std::vector<FormattedCall> Calls;

  std::vector<FormattedCall> Of(FormattedCall::Kind kind) const {
    std::vector<FormattedCall> found;
    for (const FormattedCall& call : Calls)
      if (call.What == kind) found.push_back(call);
    return found;
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const FormattedCall& call : Of(FormattedCall::Kind::Text)) texts.push_back(call.Text);
    return texts;
  }

 private:
  FormattedCall& Add(FormattedCall::Kind kind, int x, int y) {
    FormattedCall call;
    call.What = kind;
    call.X = x;
    call.Y = y;
    call.Size = Size;
    call.Style = Style;
    call.Color = color_;
    call.Face = face_;
    Calls.push_back(call);
    return Calls.back();
  }
  RgbColor color_;
  int face_ = 1;
};

}  // namespace zol::test
