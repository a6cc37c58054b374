/*
 * Draws a drop-down list in which several tables can be ticked, and passes clicks and keys on it
 * to a TableChoice. That object holds the state: Reload copies its items into the combo box, the
 * delegate paints rows from it, and ClickItem changes it and then brings the combo box into line.
 * An event filter takes mouse releases, Shift and Enter from the list before the combo box acts on
 * them. Two callbacks tell the owner that another table became current or that the choice may have
 * changed.
 */
#include "windows/tables/qt/table_choice_box.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QStylePainter>

#include "platform/qt/qt_text.h"

namespace zol {

namespace {

// Each item of the open list: its mark's picture 1 pixel from the left,
// its text at 20 pixels.
class ChoiceItemDelegate : public QStyledItemDelegate {
 public:
  ChoiceItemDelegate(TableChoice& choice, QObject* parent)
      : QStyledItemDelegate(parent), choice_(choice) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    const int i = index.row();
    // The list's rows are copies made by the last Reload, so a row may have no item in the model
    // any more; it is left unpainted.
    if (i < 0 || i >= static_cast<int>(choice_.Items.size())) return;
    const QRect r = option.rect;
    const bool selected = option.state & QStyle::State_Selected;
    painter->fillRect(r, selected ? option.palette.highlight() : QBrush(Qt::white));
    const QPixmap picture = TableChoiceBox::MarkPicture(choice_.Items[i].Mark);
    painter->drawPixmap(r.left() + 1, r.top() + (r.height() - picture.height()) / 2, picture);
    painter->setPen(selected ? option.palette.highlightedText().color() : QColor(Qt::black));
    painter->drawText(r.adjusted(20, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                      ToQString(choice_.Items[i].Text));
  }
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // 18 pixels leave one free pixel above and below the 16-pixel mark: (18 - 16) / 2 = 1.
    size.setHeight(std::max(size.height(), 18));
    return size;
  }

 private:
  TableChoice& choice_;
};

}  // namespace

TableChoiceBox::TableChoiceBox(TableChoice& choice, QWidget* parent)
    : QComboBox(parent), choice_(choice) {
  setItemDelegate(new ChoiceItemDelegate(choice_, this));
  setMaxVisibleItems(12);
  // Mouse events of the open list arrive at the viewport, key events at the view itself, so both
  // need the filter.
  view()->viewport()->installEventFilter(this);
  view()->installEventFilter(this);
  Reload();
}

void TableChoiceBox::Reload() {
  // Refilling would otherwise send index-change signals for states in between.
  const QSignalBlocker quiet(this);
  clear();
  for (const TableChoiceItem& item : choice_.Items) addItem(ToQString(item.Text));
  setCurrentIndex(choice_.Current);
  setEnabled(choice_.Enabled);
  update();
}

QPixmap TableChoiceBox::MarkPicture(ChoiceMark mark) {
  QPixmap picture(16, 16);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(Qt::black, 1));
  painter.setBrush(Qt::white);
  const auto check = [&painter](int dx, int dy) {
    painter.setPen(QPen(QColor(0, 128, 0), 2));
    painter.drawPolyline(
        QPolygon({QPoint(3 + dx, 8 + dy), QPoint(6 + dx, 11 + dy), QPoint(12 + dx, 4 + dy)}));
  };
  switch (mark) {
    case ChoiceMark::NotChosen: painter.drawRect(2, 2, 11, 11); break;
    case ChoiceMark::Chosen:
      painter.drawRect(2, 2, 11, 11);
      check(0, 0);
      break;
    case ChoiceMark::All:
      // The rear square goes first, because the white fill of the front one must cover part of it.
      // The tick is shifted by (-2, 2) to lie in the front square: its corner (6, 11) becomes (4,
      // 13).
      painter.drawRect(4, 0, 11, 11);
      painter.drawRect(0, 4, 11, 11);
      check(-2, 2);
      break;
  }
  return picture;
}

void TableChoiceBox::ClickItem(std::int32_t index, bool shift) {
  const std::int32_t before = choice_.Current;
  choice_.Click(index, shift);
  {
    const QSignalBlocker quiet(this);
    setCurrentIndex(choice_.Current);
  }
  if (!shift) hidePopup();
  view()->viewport()->update();
  update();
  // Item 0 stands for no single table, so it is never reported here; clicking the item that was
  // already current reports nothing either.
  if (choice_.Current != before && choice_.Current > 0 && TableShown) TableShown(choice_.Current);
  if (ChoiceChanged) ChoiceChanged();
}

void TableChoiceBox::showPopup() {
  open_ = true;
  QComboBox::showPopup();
}

void TableChoiceBox::hidePopup() {
  open_ = false;
  QComboBox::hidePopup();
}

void TableChoiceBox::ShiftReleased() {
  if (open_)
    hidePopup();
  else
    showPopup();
}

bool TableChoiceBox::eventFilter(QObject* watched, QEvent* event) {
  if (watched == view()->viewport() && event->type() == QEvent::MouseButtonRelease) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    const QModelIndex index = view()->indexAt(mouse->position().toPoint());
    if (index.isValid()) ClickItem(index.row(), mouse->modifiers() & Qt::ShiftModifier);
    // The release is swallowed even when it hit no item, since the combo box's own handling would
    // close the list, and a Shift+click must leave it open.
    return true;
  }
  if (watched == view() && event->type() == QEvent::KeyRelease &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Shift) {
    ShiftReleased();
    return true;
  }
  if (watched == view() && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      ClickItem(view()->currentIndex().row(), false);
      return true;
    }
  }
  return QComboBox::eventFilter(watched, event);
}

void TableChoiceBox::keyReleaseEvent(QKeyEvent* event) {
  // Auto-repeat releases are skipped, or a held Shift would open and close the list again and
  // again.
  if (event->key() == Qt::Key_Shift && !event->isAutoRepeat()) return ShiftReleased();
  QComboBox::keyReleaseEvent(event);
}

// The closed box: the count of chosen tables, 2 pixels right of and 1
// below the corner.  With none chosen the current item is chosen first.
void TableChoiceBox::paintEvent(QPaintEvent*) {
  choice_.ChooseCurrentWhenNone();
  QStylePainter painter(this);
  QStyleOptionComboBox option;
  initStyleOption(&option);
  option.currentText.clear();
  painter.drawComplexControl(QStyle::CC_ComboBox, option);
  const QRect field =
      style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
  painter.fillRect(field, Qt::white);
  painter.setPen(isEnabled() ? Qt::black : Qt::gray);
  painter.drawText(field.adjusted(2, 1, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                   ToQString(choice_.ClosedText()));
  // Painting itself may have changed the choice above. A handler must not repaint this box
  // unconditionally, since each paint calls it again.
  if (ChoiceChanged) ChoiceChanged();
}

}  // namespace zol
