/*
 * Answers questions about the document windows and carries out orders on them. Form looks up a
 * one-based window number anew at each call, so no form pointer is kept that could go stale. A
 * number without a form gives zero, false or an empty result, or makes the order do nothing.
 * Places and sizes come from Qt's live geometry, mapped into the main window where needed, while
 * the diagram offset is read from and written to the diagram model's record. The object is
 * reachable through the seam from its constructor to its destructor.
 */
#include "app/qt/qt_window_places.h"

#include <QScreen>
#include <QScrollBar>
#include <QTextCursor>
#include <QToolBar>

#include "app/qt/main_window.h"
#include "core/program_flags.h"
#include "core/windows/window_slots.h"
#include "windows/equations/qt/equation_editor.h"
#include "windows/equations/qt/equation_form.h"
#include "windows/solution/qt/solution_form.h"
#include "windows/diagram/diagram_model.h"

namespace zol {

QtWindowPlaces::QtWindowPlaces(TZOL_D& main) : QObject(&main), main_(main) {
  SetWindowPlaces(this);
}

// As a child, this object is normally deleted by the main window's base class destructor, when the
// TZOL_D part is already gone, so main_ must not be used here. The seam is cleared only if it
// still points here; a successor installed meanwhile stays.
QtWindowPlaces::~QtWindowPlaces() {
  if (&Places() == this) SetWindowPlaces(nullptr);
}

// Window numbers count from 1 and slots from 0: number 3 reads slot 2, and number 0 gives null.
// Callers test the result before using it.
TGForm* QtWindowPlaces::Form(int windowNo) const {
  return windowNo >= 1 && windowNo <= WindowSlotCount ? main_.FormInSlot(windowNo - 1) : nullptr;
}

int QtWindowPlaces::ScreenWidth() {
  const QScreen* screen = main_.screen();
  return screen ? screen->geometry().width() : WindowPlaces::ScreenWidth();
}

int QtWindowPlaces::FrameWidth() {
  return main_.ClientArea().viewport()->mapTo(&main_, QPoint(0, 0)).x();
}

// What stands above the client area without the tool bars: a viewport starting at y = 60 under a
// bar 28 high gives 32.
int QtWindowPlaces::CaptionHeight() {
  return main_.ClientArea().viewport()->mapTo(&main_, QPoint(0, 0)).y() - ToolBarHeight();
}

// Only visible bars docked at the top count, so a hidden or floating bar takes nothing off
// CaptionHeight.
int QtWindowPlaces::ToolBarHeight() {
  int height = 0;
  for (const QToolBar* bar : main_.findChildren<QToolBar*>(Qt::FindDirectChildrenOnly))
    if (bar->isVisible() && main_.toolBarArea(const_cast<QToolBar*>(bar)) == Qt::TopToolBarArea)
      height += bar->height();
  return height;
}

ScreenRect QtWindowPlaces::Bounds(int windowNo) {
  const TGForm* form = Form(windowNo);
  if (!form) return {};
  // A maximized window reports the rectangle it would return to, not the one that fills the client
  // area.
  const QRect frame = form->isMaximized() ? form->normalGeometry() : form->geometry();
  const QPoint corner = form->parentWidget()->mapTo(&main_, frame.topLeft());
  // Right and bottom are corner plus size, one past the last pixel: x = 10 and width 300 give 310,
  // where QRect::right() would give 309.
  return {corner.x(), corner.y(), corner.x() + frame.width(), corner.y() + frame.height()};
}

bool QtWindowPlaces::IsVisible(int windowNo) {
  const TGForm* form = Form(windowNo);
  return form && form->IsVisible;
}

bool QtWindowPlaces::IsMaximized(int windowNo) {
  const TGForm* form = Form(windowNo);
  return form && form->isMaximized();
}

// Counts shown document windows from the front, starting at 1. With A at the back, B hidden and C
// in front, C is 1, A is 2 and B is 0.
int QtWindowPlaces::ListPosition(int windowNo) {
  const TGForm* form = Form(windowNo);
  if (!form) return 0;
  // The stacking order lists the front window last.
  const QList<QMdiSubWindow*> stack = main_.ClientArea().subWindowList(QMdiArea::StackingOrder);
  int position = 0;
  for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
    const auto* shown = dynamic_cast<const TGForm*>(*it);
    if (!shown || !shown->IsVisible) continue;
    ++position;
    if (shown == form) return position;
  }
  return 0;
}

// A FrontWindow that has been set takes precedence over the sub-window Qt holds active; 0 means
// neither gives a form.
int QtWindowPlaces::FrontWindowNo() {
  const TGForm* front = FrontWindow;
  if (!front) front = dynamic_cast<const TGForm*>(main_.ClientArea().activeSubWindow());
  return front ? front->Tag() : 0;
}

void QtWindowPlaces::Close(int windowNo) {
  if (TGForm* form = Form(windowNo)) form->Hide();
}

// x and y count from the corner of the form's parent, unlike those of Bounds, which count from the
// main window's corner. The maximized state is left first, so that the rectangle applies to the
// normal window.
void QtWindowPlaces::Move(int windowNo, int x, int y, int width, int height) {
  TGForm* form = Form(windowNo);
  if (!form) return;
  if (form->isMaximized()) form->showNormal();
  form->setGeometry(x, y, width, height);
}

void QtWindowPlaces::ShowInFront(int windowNo) {
  if (TGForm* form = Form(windowNo)) form->ShowInFront();
}

// Only records the form for FrontWindowNo to report; nothing is raised or activated here.
void QtWindowPlaces::MakeFrontWindow(int windowNo) {
  if (TGForm* form = Form(windowNo)) FrontWindow = form;
}

void QtWindowPlaces::MaximizeFirstWindow() {
  auto* first = dynamic_cast<TGForm*>(main_.ClientArea().activeSubWindow());
  if (first && first->IsVisible) first->showMaximized();
}

// Slot constants count from 0, hence the + 1 for Form. A negative tab index, which stands for no
// tab, is given as 0.
int QtWindowPlaces::SolutionTabIndex() {
  const auto* solution = static_cast<const TSolutionForm*>(Form(SolutionWindowSlot + 1));
  return solution ? std::max(solution->View.TabIndex, 0) : 0;
}

SolutionTabSizes QtWindowPlaces::TabSizes() {
  SolutionTabSizes sizes;
  if (const auto* solution = static_cast<const TSolutionForm*>(Form(SolutionWindowSlot + 1))) {
    // Entry 0 is skipped, and the shorter of the two arrays ends the copy.
    for (std::size_t i = 1; i < sizes.Width.size() && i < solution->View.WWidth.size(); ++i) {
      sizes.Width[i] = solution->View.WWidth[i];
      sizes.Height[i] = solution->View.WHeight[i];
    }
  }
  return sizes;
}

void QtWindowPlaces::SetTabSizes(const SolutionTabSizes& sizes) {
  auto* solution = static_cast<TSolutionForm*>(Form(SolutionWindowSlot + 1));
  if (!solution) return;
  // Clearing first keeps sizes of an earlier document from surviving in entries that the loop does
  // not reach, entry 0 among them.
  solution->View.WWidth.fill(0);
  solution->View.WHeight.fill(0);
  for (std::size_t i = 1; i < sizes.Width.size() && i < solution->View.WWidth.size(); ++i) {
    solution->View.WWidth[i] = sizes.Width[i];
    solution->View.WHeight[i] = sizes.Height[i];
  }
}

void QtWindowPlaces::HomeEquationsEditor() {
  TEquationForm* equations = main_.EquationForm();
  if (!equations || !equations->Editor) return;
  TOwnerDrawMemo& editor = *equations->Editor;
  QTextCursor cursor = editor.textCursor();
  cursor.setPosition(0);
  editor.setTextCursor(cursor);
  // The scroll bars follow the cursor because setting the cursor can itself scroll the view.
  editor.horizontalScrollBar()->setValue(0);
  editor.verticalScrollBar()->setValue(0);
}

SmallPoint QtWindowPlaces::DiagramOffset() {
  return TheDiagramModel().MainWindow().Record->DiagramOffset;
}

void QtWindowPlaces::SetDiagramOffset(SmallPoint offset) {
  TheDiagramModel().MainWindow().Record->DiagramOffset = offset;
}

}  // namespace zol
