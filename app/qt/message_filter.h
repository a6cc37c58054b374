// The application's message filter: it sees every input event before the
// window it is meant for.  Escape stops a running calculation, the keypad
// decimal key types the locale's decimal character, the Equations editor's
// cut, copy and paste keys go to the Edit menu, and the Equations text
// takes no typing while a calculation runs (the calculation's polls let
// input through, and an edit would change the model being solved).
#pragma once

#include <QObject>

class QKeyEvent;

namespace zol {

class TZOL_D;

class MessageFilter : public QObject {
 public:
  explicit MessageFilter(TZOL_D& main);
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The key press that the filter takes; false lets it through.
  bool KeyPressHandled(QObject* watched, QKeyEvent& key);
  TZOL_D& main_;
};

}  // namespace zol
