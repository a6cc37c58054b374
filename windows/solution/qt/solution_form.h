// TSolutionForm: the Solution window.  Its model (windows/solution/) lays the
// selected tab out into drawing items; this form paints them on a scrolled
// canvas under a tab strip and places the Check Units button.
#pragma once

#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>

#include <chrono>
#include <functional>

#include "core/qt/window_bases.h"
#include "core/windows/solution_window.h"
#include "windows/solution/solution_selection.h"
#include "windows/solution/solution_view.h"

namespace zol {

// Paints the items of a Solution window pass.
void PaintSolutionItems(QPainter& painter, const std::vector<SolutionItem>& items);

class TSolutionForm : public TGForm {
 public:
  explicit TSolutionForm(QWidget* parent = nullptr);

  QWidget* Panel1;
  QTabBar* TabControl;
  QScrollArea* Scroller;
  QWidget* Canvas;
  QPushButton* ChkUnitsButton;
  QMenu* PopupMenu2;  // "Underline comments" on the Key Variables tab
  SolutionView View;
  // The main window's Check Units command (set by the main window).
  std::function<void()> CheckUnitsCommand;

  // The window has something to show after a solve.
  static bool VarinSolution();
  // Every activation: unit marks cleared, caption, tabs rebuilt, repaint.
  void FormActivate();
  void TabControlChange();
  // The window fills its place (or is an icon): tab sizes do not apply.
  bool ShowsMaximizedOrMinimized() const;
  void ChkUnitsButtonClick();
  // Lays the selected tab out as the window shows it now (the paint does the
  // same); the cells can then be read back from View.
  void Relayout();

  // The user's clicks, keys and wheel on the drawing (pos in painting
  // coordinates), and the Edit menu's Undo and Select All.
  SolutionSelection Selection;
  void FormMouseDown(Qt::MouseButton button, QPoint pos);
  // Dragging a key variable: the focus rectangle follows the pointer, and
  // the release drops the variable at its new place.
  void FormMouseMove(Qt::MouseButtons buttons, QPoint pos);
  void FormMouseUp(QPoint pos);
  QRect LastFocusRect;
  void FormDblClick();
  void FormKeyDown(int key);
  void FormMouseWheel(int delta);
  void Unselect();
  void SelectAll();
  void doUndo();
  // Copy: the shown tab's text and, unless Ctrl is held, a picture of the
  // window beside it.
  void CopytoClip();
  // The picture of the shown tab that the copy puts beside the text: a
  // metafile and a PNG of the same drawing.
  struct SolutionPicture {
    std::string Metafile;
    std::string Png;
  };
  SolutionPicture DrawPicture();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  class SolutionModel : public FormModel<SolutionWindow> {
   public:
    using FormModel::FormModel;
    TSolutionForm& Form() { return static_cast<TSolutionForm&>(form_); }
    void ShowFocus() override;
    void BringToFront() override { ShowFocus(); }
    void ClearForNewModel() override;
    std::vector<SolutionTabChoice> ReportTabs() override;
    void SelectTab(std::int32_t index) override;
    void Print(std::int32_t index) override;
    void SetPrintSelected(std::int32_t index, bool on) override;
    void ClearLaterPrintSelected() override;
    void Repaint() override;
    void Edit(EditCommand command) override;
    std::int32_t ShownTabIndex() override;
  };
  class CanvasWidget;
  friend class CanvasWidget;
  SolutionFacts GatherFacts();
  void Paint(QPainter& painter, const QRect& area);
  void ApplyLayout();
  SolutionModel model_{*this};
  int unitProblems_ = -1;  // counted once after each clearing of the marks
  bool syncingTabs_ = false;
  std::chrono::steady_clock::time_point activateTime_;
  // Opens the format dialog for the target, then deselects everything.
  void OpenFormatDialog(const SolutionFormatTarget& target);
  void ShowArraysTab();
};

}  // namespace zol
