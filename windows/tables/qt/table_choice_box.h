// The table selection box on screen: an owner-drawn drop-down list over a
// TableChoice.  A Shift+click toggles a table and keeps the list open;
// releasing Shift opens a closed list and closes an open one.
#pragma once

#include <QComboBox>
#include <functional>

#include "windows/tables/table_choice.h"

namespace zol {

class TableChoiceBox : public QComboBox {
 public:
  TableChoiceBox(TableChoice& choice, QWidget* parent = nullptr);

  // The items again from the model (after Fill).
  void Reload();
  TableChoice& Choice() { return choice_; }

  // The current item became the table of this item (from 1).
  std::function<void(std::int32_t)> TableShown;
  // The choice changed: the dialog enables its OK.
  std::function<void()> ChoiceChanged;

  // What a click on item index of the open list does.
  void ClickItem(std::int32_t index, bool shift);
  // The picture of a mark, 16 pixels square.
  static QPixmap MarkPicture(ChoiceMark mark);

  void showPopup() override;
  void hidePopup() override;
  bool PopupOpen() const { return open_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShiftReleased();
  TableChoice& choice_;
  bool open_ = false;
};

}  // namespace zol
