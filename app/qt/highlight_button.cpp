/*
 * Draws the highlight colours and lets the user pick one. HiliteColorIndex, a program-wide value,
 * holds the choice; the button's icon is redrawn from it. A click on a swatch triggers its menu
 * action, which leads to ColorItemClick and on to the Equations form's doHilite. A click on the
 * button itself goes straight to doHilite with the colour already chosen.
 */
#include "app/qt/highlight_button.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QWidgetAction>

#include "app/qt/main_window.h"
#include "core/highlight_colors.h"
#include "core/program_flags.h"
#include "core/qt/palette_colors.h"
#include "windows/equations/qt/equation_form.h"

namespace zol {

namespace {

constexpr int ItemWidth = 72;
constexpr int ItemHeight = 18;
constexpr int IconSize = 16;

// A colour item of the menu: drawn as its colour; a click chooses it.
class ColorSwatch : public QWidget {
 public:
  ColorSwatch(QAction& item, int tag, QWidget* parent) : QWidget(parent), item_(item), tag_(tag) {
    setFixedSize(ItemWidth, ItemHeight);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    DrawHiliteColorItem(painter, rect(), tag_);
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton) return;
    // The swatch widget covers its action and receives the mouse itself, so it has to trigger the
    // action and close the menu on its own.
    item_.trigger();
    if (auto* menu = qobject_cast<QMenu*>(parentWidget())) menu->close();
  }

 private:
  QAction& item_;
  int tag_;
};

}  // namespace

void DrawHiliteColorItem(QPainter& painter, const QRect& rect, int tag) {
  painter.fillRect(rect, ToQColor(HiliteColor(tag)));
  painter.setPen(Qt::white);
  // drawRect puts its right and bottom lines one pixel beyond the given size. For an item of 72 by
  // 18 the reduced 71 by 17 keeps the frame inside, at column 71 and row 17.
  painter.drawRect(rect.adjusted(0, 0, -1, -1));
}

QImage HiliteColorsPicture() {
  QImage picture(ItemWidth, ItemHeight * HiliteColorCount, QImage::Format_RGB32);
  QPainter painter(&picture);
  for (int tag = 0; tag < HiliteColorCount; ++tag)
    DrawHiliteColorItem(painter, QRect(0, tag * ItemHeight, ItemWidth, ItemHeight), tag);
  return picture;
}

QIcon HiliteButtonIcon(int index) {
  QPixmap picture(IconSize, IconSize);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.fillRect(QRect(1, 1, IconSize - 2, IconSize - 2), ToQColor(HiliteColor(index)));
  painter.setPen(QColor(64, 64, 64));
  // The fill covers pixels 1 to 14; a size of 13 puts the frame's lines on 1 and 14, its outermost
  // pixels, and leaves a clear margin of one pixel.
  painter.drawRect(QRect(1, 1, IconSize - 3, IconSize - 3));
  return QIcon(picture);
}

THiliteButton::THiliteButton(TZOL_D& main, QWidget* parent)
    : QToolButton(parent), HiliteColorsMenu(new QMenu(this)), main_(main) {
  // The order has to match HiliteColor, as the position in this list is the tag.
  static const char* const names[HiliteColorCount] = {
      "White", "Yellow", "Buff", "Aqua", "Lime", "Gray", "Teal", "Fuchsia", "Light Blue"};
  for (int tag = 0; tag < HiliteColorCount; ++tag) {
    auto* item = new QWidgetAction(HiliteColorsMenu);
    item->setText(QString::fromLatin1(names[tag]));
    item->setData(tag);
    item->setDefaultWidget(new ColorSwatch(*item, tag, HiliteColorsMenu));
    HiliteColorsMenu->addAction(item);
    connect(item, &QAction::triggered, this, [this, tag] { ColorItemClick(tag); });
    ColorItems[static_cast<size_t>(tag)] = item;
  }
  setMenu(HiliteColorsMenu);
  // Splits the button: its arrow opens the menu, the rest emits clicked.
  setPopupMode(QToolButton::MenuButtonPopup);
  setToolTip(QStringLiteral("Highlight"));
  setIcon(HiliteButtonIcon(HiliteColorIndex));
  connect(this, &QToolButton::clicked, this, [this] { doHiliteBtnClick(); });
}

void THiliteButton::doHiliteBtnClick() {
  TEquationForm* equations = main_.EquationForm();
  // The null test matters, because with no front window either the comparison alone would hold.
  if (equations != nullptr && FrontWindow == equations) equations->doHilite();
}

void THiliteButton::ColorItemClick(int tag) {
  HiliteColorIndex = tag;
  setIcon(HiliteButtonIcon(HiliteColorIndex));
  // Paints the new icon at once, before doHilite starts on the text.
  repaint();
  if (TEquationForm* equations = main_.EquationForm()) equations->doHilite();
}

}  // namespace zol
