// A drop-down list of colours, drawn by the owner: each item is a rectangle
// filled with its colour and framed in white, with its name (when it has
// one) 15 pixels from the left edge.
#pragma once

#include <QColor>
#include <QComboBox>
#include <QString>
#include <vector>

namespace zol {

struct ColorListItem {
  QColor Color;
  QString Name;  // empty: the colour alone
};

class ColorListBox : public QComboBox {
 public:
  explicit ColorListBox(const std::vector<ColorListItem>& items, QWidget* parent = nullptr);
  const std::vector<ColorListItem>& Items() const { return items_; }
  // Draws item index into rect, as the list and the closed box show it.
  void PaintItem(QPainter& painter, const QRect& rect, int index, bool selected) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<ColorListItem> items_;
};

}  // namespace zol
