// Small steps the road tests of the windowed program share: a click on a
// list row, a retyped edit, a picture of a window with its menu open, and a
// main variable's number.
#pragma once

#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QTest>
#include <QWidget>

#include "core/model.h"
#include "core/types.h"

namespace zol::test {

inline void ClickRow(QListWidget& list, int row) {
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                    list.visualItemRect(list.item(row)).center());
}

// The edit's text replaced by typing text over it.
inline void Retype(QLineEdit* edit, const char* text) {
  edit->selectAll();
  QTest::keyClicks(edit, QString::fromLatin1(text));
}

// The window with its open menu drawn over it, as one picture.
inline QImage WithOpenMenu(QWidget& window, QMenu& menu) {
  QImage picture = window.grab().toImage();
  QPainter painter(&picture);
  painter.drawImage(window.mapFromGlobal(menu.pos()), menu.grab().toImage());
  return picture;
}

// The number of the main block's variable of that name (any case); 0 when
// there is none.
inline SmallInt VariableNo(const char* name) {
  for (int n = 1; n <= MainBlock->NVars; ++n)
    if (MainBlock->Var(n)->UCName == UpperCase(name)) return static_cast<SmallInt>(n);
  return 0;
}

}  // namespace zol::test
