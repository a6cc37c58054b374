// The highlight button and its colour menu.  The button gives the selection
// of the Equations window in front the chosen background; choosing a colour
// makes it the chosen one and gives it to the Equations window's selection
// at once, whichever window is in front.  (The tool bar takes the button
// when it comes; until then it sits at the menu bar's end.)
#pragma once

#include <QIcon>
#include <QImage>
#include <QMenu>
#include <QToolButton>
#include <array>

namespace zol {

class TZOL_D;

// A colour item: its whole rectangle in the colour of tag (one outside 0 to
// 8 draws colour 1), framed in white.
void DrawHiliteColorItem(QPainter& painter, const QRect& rect, int tag);
// The nine items one below the other, as the menu shows them.
QImage HiliteColorsPicture();
// The button's picture of a colour: a filled square with a dark frame.
QIcon HiliteButtonIcon(int index);

class THiliteButton : public QToolButton {
 public:
  explicit THiliteButton(TZOL_D& main, QWidget* parent = nullptr);

  QMenu* HiliteColorsMenu;
  // The items, by colour index (their Tag).
  std::array<QAction*, 9> ColorItems{};

  void doHiliteBtnClick();
  void ColorItemClick(int tag);

 private:
  TZOL_D& main_;
};

}  // namespace zol
