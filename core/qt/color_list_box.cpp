/*
 * Shows colours as swatches in a combo box, in the open list and in the closed box alike. The
 * combo box's own items hold only their index as text; colours and names stay in items_ and are
 * found by row, so the two must keep the same order and count. The delegate paints list rows and
 * paintEvent the closed box, and both hand over to PaintItem.
 */
#include "core/qt/color_list_box.h"

#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStyledItemDelegate>
#include <QStylePainter>

namespace zol {

namespace {

// Counted from the inset rectangle: a row starting at x = 0 is inset to 2, so its name starts at x
// = 17.
constexpr int NameIndent = 15;

class ColorItemDelegate : public QStyledItemDelegate {
 public:
  // The box is also the delegate's Qt parent and deletes it, so box_ stays valid as long as the
  // delegate is used.
  explicit ColorItemDelegate(ColorListBox& box) : QStyledItemDelegate(&box), box_(box) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    box_.PaintItem(*painter, option.rect, index.row(), option.state & QStyle::State_Selected);
  }
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return QStyledItemDelegate::sizeHint(option, index).expandedTo(QSize(40, 18));
  }

 private:
  ColorListBox& box_;
};

}  // namespace

ColorListBox::ColorListBox(const std::vector<ColorListItem>& items, QWidget* parent)
    : QComboBox(parent), items_(items) {
  for (std::size_t i = 0; i < items_.size(); ++i) addItem(QString::number(i));
  setItemDelegate(new ColorItemDelegate(*this));
}

void ColorListBox::PaintItem(QPainter& painter, const QRect& rect, int index, bool selected) const {
  // With nothing chosen currentIndex() is -1, and the closed box stays without a swatch.
  if (index < 0 || index >= static_cast<int>(items_.size())) return;
  const ColorListItem& item = items_[static_cast<std::size_t>(index)];
  painter.save();
  // The chosen item of the open list shows through its frame.
  painter.fillRect(rect, selected ? palette().highlight().color() : QColor(Qt::white));
  const QRect inside = rect.adjusted(2, 2, -2, -2);
  painter.fillRect(inside, item.Color);
  painter.setPen(QPen(Qt::white, 1));
  // A 1-pixel pen draws the right and bottom edges one pixel beyond the rectangle, so it is shrunk
  // by 1 to keep the frame on the fill.
  painter.drawRect(inside.adjusted(0, 0, -1, -1));
  if (!item.Name.isEmpty()) {
    painter.setPen(Qt::black);
    painter.drawText(inside.adjusted(NameIndent, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                     item.Name);
  }
  painter.restore();
}

void ColorListBox::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionComboBox option;
  initStyleOption(&option);
  option.currentText.clear();
  painter.drawComplexControl(QStyle::CC_ComboBox, option);
  const QRect field =
      style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
  PaintItem(painter, field, currentIndex(), false);
}

}  // namespace zol
