#include "app/qt/message_filter.h"

#include "windows/diagram/qt/diagram_form.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>

#include "app/program_state.h"
#include "app/qt/main_window.h"
#include "app/shell_state.h"
#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/program_flags.h"
#include "core/progress_window.h"
#include "core/user_interrupt.h"
#include "windows/diagram/qt/diagram_form.h"
#include "windows/equations/qt/equation_editor.h"

namespace zol {

namespace {

// The Diagram window's code of an arrow key, 0 for any other key.
int DiagramArrowKey(int key) {
  switch (key) {
    case Qt::Key_Left: return KeyLeft;
    case Qt::Key_Up: return KeyUp;
    case Qt::Key_Right: return KeyRight;
    case Qt::Key_Down: return KeyDown;
    default: return 0;
  }
}

// The pane of the Equations window that the event is for (its viewport
// takes the mouse and drops).
TOwnerDrawMemo* EquationsPane(QObject* watched) {
  if (auto* pane = dynamic_cast<TOwnerDrawMemo*>(watched)) return pane;
  auto* widget = qobject_cast<QWidget*>(watched);
  return widget ? dynamic_cast<TOwnerDrawMemo*>(widget->parentWidget()) : nullptr;
}

bool ChangesText(const QEvent& event) {
  switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::Drop: return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
      // The middle button pastes the selection.
      return static_cast<const QMouseEvent&>(event).button() == Qt::MiddleButton;
    default: return false;
  }
}

}  // namespace

MessageFilter::MessageFilter(TZOL_D& main) : QObject(&main), main_(main) {}

bool MessageFilter::eventFilter(QObject* watched, QEvent* event) {
  // The mouse wheel is left to the windows: each scrolls in its own way.
  if (event->type() == QEvent::ShortcutOverride) {
    // A command's shortcut reaches its command also from the editor, which
    // would otherwise take some of them (Ctrl+K) as editing keys.
    const auto& key = static_cast<const QKeyEvent&>(*event);
    const QKeySequence pressed(key.keyCombination());
    for (QAction* command : main_.Menu().calculate->actions())
      if (!command->shortcut().isEmpty() && command->shortcut() == pressed) return true;
    // Ctrl+Alt+U and Ctrl+Alt+S, which the editor would take as typed text.
    for (QAction* command : {main_.Menu().unitSystem, main_.Menu().stopCriteria})
      if (command != nullptr && command->shortcut() == pressed) return true;
    return false;
  }
  if (event->type() == QEvent::KeyPress &&
      KeyPressHandled(watched, static_cast<QKeyEvent&>(*event)))
    return true;
  if (CalcInProgress && ChangesText(*event) && EquationsPane(watched) != nullptr) return true;
  return false;
}

bool MessageFilter::KeyPressHandled(QObject* watched, QKeyEvent& key) {
  if (DialogActive || CalculatorActive) return false;
  // Tab in a Diagram window is the window's own: in use mode it moves to
  // the next input, in design mode it does nothing.
  if (key.key() == Qt::Key_Tab && key.modifiers() == Qt::NoModifier) {
    if (auto* diagram = dynamic_cast<TDiagramForm*>(main_.ClientArea().activeSubWindow())) {
      diagram->Model().RespondtoTabKey(diagram->State());
      return true;
    }
  }
  // Ctrl+Shift+arrow is the Diagram window's own key (it moves the hot area
  // under the pointer), whatever control has the focus.
  if (const int arrow = DiagramArrowKey(key.key());
      arrow != 0 && key.modifiers().testFlags(Qt::ControlModifier | Qt::ShiftModifier)) {
    if (auto* diagram = dynamic_cast<TDiagramForm*>(main_.ClientArea().activeSubWindow())) {
      diagram->State().ActiveControl = nullptr;
      diagram->Canvas()->setFocus();
      const bool alt = key.modifiers().testFlag(Qt::AltModifier);
      diagram->Model().FormKeyDown(diagram->State(), arrow, {true, true, alt});
      diagram->FollowMouse();
      return true;
    }
  }
  // (The Diagram window's Enter and its other arrow keys, Enter in the Plot
  // window and the keys of a print preview are handled here once those
  // windows exist.)
  if (key.key() == Qt::Key_Escape) {
    // An alert shown during the calculation closes with Escape as usual.
    if (!CalcInProgress && !AnimationRunning) return false;
    if (QApplication::activeModalWidget() != nullptr) return false;
    ErrorState = ErrUserCancelled;
    InterruptRequested = true;
    return true;
  }
  // Cut, Copy and Paste in the Equations editor are the Edit menu's
  // commands: an enabled item took its shortcut already; a key that comes
  // here does what its item does (nothing while it is off, as in a
  // distributable program), never the editor's own copy or paste.
  if (EquationsPane(watched) != nullptr) {
    QAction* item = nullptr;
    if (key.matches(QKeySequence::Cut)) item = main_.Menu().cut;
    if (key.matches(QKeySequence::Copy)) item = main_.Menu().copy;
    if (key.matches(QKeySequence::Paste)) item = main_.Menu().paste;
    if (item != nullptr) {
      main_.UpdateEditingItems();
      if (item->isEnabled()) item->trigger();
      return true;
    }
  }
  const char16_t decimal = LocaleDecimalSeparator();
  if (key.key() == Qt::Key_Period && (key.modifiers() & Qt::KeypadModifier) && decimal != u'.') {
    QKeyEvent typed(QEvent::KeyPress, Qt::Key_Comma, key.modifiers(), QString(QChar(decimal)),
                    key.isAutoRepeat(), static_cast<quint16>(key.count()));
    QCoreApplication::sendEvent(watched, &typed);
    return true;
  }
  return false;
}

}  // namespace zol
