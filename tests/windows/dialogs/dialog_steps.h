// Steps the on-screen dialog tests take as a user does: showing a dialog and
// clicking an item of one of its lists.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QString>
#include <QTest>
#include <QWidget>

namespace zol::test {

// Shows the dialog and lets it lay itself out.
inline void ShowDialog(QWidget& dialog) {
  dialog.show();
  QApplication::processEvents();
  QTest::qWait(20);
}

// Clicks the list's item of exactly that text (a test failure when there is
// none).
inline void ClickListItem(QListWidget& list, const char* text) {
  const auto found = list.findItems(QString::fromLatin1(text), Qt::MatchExactly);
  ASSERT_FALSE(found.isEmpty()) << text;
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                    list.visualItemRect(found.first()).center());
}

}  // namespace zol::test
