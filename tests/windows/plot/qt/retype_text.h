// Typing over a line edit's text as a user does, for the plot dialogs' tests.
#pragma once

#include <QLineEdit>
#include <QString>
#include <QTest>

namespace zol::test {

// Selects all of the edit's text and types text over it.
inline void RetypeText(QLineEdit* edit, const char* text) {
  edit->selectAll();
  QTest::keyClicks(edit, QString::fromLatin1(text));
}

}  // namespace zol::test
