// Answers for what the windowed program shows modally while a test drives
// it: the next dialog of a kind, and the next pop-up menu.
#pragma once

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <functional>

namespace zol::test {

// Answers the first modal dialog of kind Dialog that shows; answered tells
// whether one did.
template <class Dialog>
class NextDialog {
 public:
  explicit NextDialog(std::function<void(Dialog&)> answer) : answer_(std::move(answer)) {
    QObject::connect(&poll_, &QTimer::timeout, [this] {
      auto* dialog = dynamic_cast<Dialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr || !dialog->isVisible() || answered) return;
      answered = true;
      poll_.stop();
      answer_(*dialog);
    });
    poll_.start(5);
  }
  bool answered = false;

 private:
  std::function<void(Dialog&)> answer_;
  QTimer poll_;
};

// Chooses the item of the first pop-up menu that shows, by its caption, as
// the arrow keys and Enter do (Esc when it is missing or disabled); chosen
// tells whether it was there to choose.
class NextMenu {
 public:
  explicit NextMenu(const char* caption) {
    QObject::connect(&poll_, &QTimer::timeout, [this, caption] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (menu == nullptr || !menu->isVisible()) return;
      poll_.stop();
      for (QAction* action : menu->actions()) {
        if (action->text() != QLatin1String(caption)) continue;
        chosen = action->isEnabled();
        menu->setActiveAction(action);
      }
      QTest::keyClick(menu, chosen ? Qt::Key_Return : Qt::Key_Escape);
    });
    poll_.start(5);
  }
  bool chosen = false;

 private:
  QTimer poll_;
};

}  // namespace zol::test
