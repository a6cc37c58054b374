// The drop-down lists and sliders of a Diagram window on screen: a combo
// box (owner-drawn through an item delegate when its entries are
// typeset) and a track bar from -100 to 100, children of the window's
// client area, placed where the paint pass put their items, and turning
// choices, moves and presses into calls on the model
// (windows/diagram/diagram_drop_down.h, diagram_slider.h).
#pragma once

#include <QComboBox>
#include <QSlider>
#include <QStyledItemDelegate>

#include "windows/diagram/diagram_drop_down.h"

namespace zol {

class TDiagramForm;
class TDropDownView;

// Draws each entry of an owner-drawn list as the model's DrawItem does.
class DropDownDelegate : public QStyledItemDelegate {
 public:
  DropDownDelegate(TDiagramForm& form, TDropDownView& list);
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  TDiagramForm& form_;
  TDropDownView& list_;
};

class TDropDownView : public QComboBox {
 public:
  TDropDownView(TDiagramForm& form, DiagramTextRec& item, QWidget* parent);
  DiagramTextRec& Record() const { return item_; }
  // Entries, choice, font, size and place from the item.
  void FollowRecord();
  // The window dropped the list: it does nothing more until it goes.
  void Forget() { gone_ = true; }
  // Dropped, or its item freed before the window synced: every handler
  // leaves the item alone.
  bool Gone() const;

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void Measure();
  TDiagramForm& form_;
  DiagramTextRec& item_;
  DropDownDelegate* delegate_;
  QStyledItemDelegate* plain_;
  bool gone_ = false;
};

class TSliderView : public QSlider {
 public:
  TSliderView(TDiagramForm& form, DiagramTextRec& item, QWidget* parent);
  DiagramTextRec& Record() const { return item_; }
  void FollowRecord();
  void Forget() { gone_ = true; }
  bool Gone() const;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  TDiagramForm& form_;
  DiagramTextRec& item_;
  bool gone_ = false;
};

}  // namespace zol
