// TTableForm: the table window of one kind.  Its model is the table store's
// window (tables/table_form.h) with the grid's layout and rules
// (windows/tables/); this form paints the grid's cells under a tab strip
// and turns keys and clicks into calls on them.
#pragma once

#include <QAbstractScrollArea>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QPixmap>
#include <QTabBar>
#include <QTimer>

#include <array>
#include <functional>
#include <memory>

#include "core/qt/window_bases.h"
#include "windows/tables/table_grid.h"
#include "windows/tables/table_popup.h"

class QMdiArea;

namespace zol {

class TTableForm;

// The tabs, one a table, each filled with its record's colour.
class TableTabBar : public QTabBar {
 public:
  explicit TableTabBar(TTableForm& form);
  // The tab last pressed with the left button; -1 after a right press.
  int OnTab = 0;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  TTableForm& form_;
  bool dragging_ = false;
};

// The grid: paints the visible cells from the model's draw items.
class TableGridView : public QAbstractScrollArea {
 public:
  explicit TableGridView(TTableForm& form);
  QLineEdit* Editor;
  // The scroll bars follow the grid's counts, left column and top row.
  void SyncScrollBars();
  // Opens the editor over the selected cell (with a first typed text).
  void OpenEditor(const QString* typed = nullptr);
  void CloseEditor();
  // Scrolls so that the cell is fully visible.
  void ShowCell(std::int32_t row, std::int32_t col);
  // Whole columns and rows the viewport shows.
  std::int32_t VisibleCols() const;
  std::int32_t VisibleRows() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  bool viewportEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool event(QEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void Render(QPainter& painter);
  void PaintCell(QPainter& painter, const TableCellDrawing& cell, bool current);
  void MoveSelection(int dCol, int dRow);
  // The column border under x in the header row (-1: none).
  int ResizeBorderAt(int x, int y) const;
  TTableForm& form_;
  bool syncing_ = false;
  // The editing keys the grid takes before the main window's shortcuts.
  bool TakesKey(const QKeyEvent& event) const;
  int resizing_ = -1;         // the column being widened by its border
  std::int32_t dragCol_ = 0;  // the column whose header was pressed
  bool forwarding_ = false;   // a key is on its way to the editor
  int resizeStart_ = 0;
  std::vector<std::int32_t> widthsBefore_;
  QPixmap cache_;
};

class TTableForm : public TGForm, public TableScreen {
 public:
  TTableForm(TableForm& table, QWidget* parent = nullptr);
  ~TTableForm() override;

  // Null once the table window is freed (the form goes a moment later).
  TableForm* Table() const { return table_; }
  TableGrid& Layout() { return *layout_; }
  TableTabBar* TabControl1;  // null in the Integral window without run tabs
  TableGridView* Grid;
  bool LeftButtonDown = false;
  // The Arrays window's Sort button in the grid's corner.
  QPushButton* SortButton;
  // The pop-up menu last opened; null when none has been.
  QMenu* Popup = nullptr;

  // TableScreen
  void Repaint() override;
  void DrawNow() override;
  void FontChanged() override;
  void Hide() override;
  void ShowFocus() override;
  void BringToFront() override;
  bool Visible() override { return IsVisible; }
  void ShowCell(std::int32_t row, std::int32_t col) override;
  EditFacts EditState() override;
  void Edit(EditCommand command) override;

  // The pop-up menu for a right click at a grid position (viewport
  // pixels); from the keyboard the mouse's position 20 pixels higher.
  void GridContextPopup(QPoint at, bool fromKeyboard);
  // The column commands: the Sort dialog for the selection's left column,
  // and the Arrays window's Sort button.
  void Sort1Click();
  // "Print Selection": the selected block as a print job of its own.
  void PrintSelection1Click();
  void SortButtonMouseUp();
  // The row menu's insert and delete items open the rows dialog for the
  // selection; the Parametric column menu's insert items open the
  // variables dialog.
  void InsertRowAbove1Click();
  void DeleteRows1Click();
  void InsertParametricColumn(bool right);
  // The Lookup corner's "Paste Special" box.
  void PasteSpecialClick();
  // The column dialog of Alter Values for a column (a header's icon, the
  // "Alter Values" items), the grid's editing off meanwhile.
  void AlterValues1Click(std::int32_t column);
  // The column format dialog on the column of the pop-up menu.
  void FormatColumn1Click();
  // A header dropped on another column's header.
  void GridDragDrop(std::int32_t dragCol, std::int32_t col);

  void FormActivate();
  // The pending edit is committed; a rejected one brings the window back.
  void FormDeactivate();
  // The tabs follow the table's captions and selected tab.
  void SyncTabs();
  // The user chose tab index.
  void SelectTab(int index);
  // The tab information dialog of tab index (a right press on it).
  void OpenTabInfo(int index);
  // A dragged tab dropped on tab `to`.
  void DropTab(int to);
  // The size rule fits the proposed size to whole columns and rows.
  void FitSize(QSize proposed, bool growing);
  // The window takes the table's stored size (nothing stored: the main
  // window's client area).
  void TakeTableSize() override;
  void TakeWindowPlace() override;

  // Makes and removes the views of the table windows.
  class Maker : public TableViewMaker {
   public:
    Maker(QMdiArea* host, std::array<TGForm*, WindowSlotCount>* forms)
        : host_(host), forms_(forms) {}
    TableScreen* MakeView(TableForm& table) override;
    void RemoveView(TableForm& table, TableScreen* view) override;

   private:
    QMdiArea* host_;
    std::array<TGForm*, WindowSlotCount>* forms_;
  };

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  friend class TableGridView;
  void Relayout();
  // Runs a command that changes the table, then draws what is left (the
  // command may have released the window).
  void Command(const std::function<void()>& command);
  void AddPopupItems(QMenu& menu, const TablePopup& popup);
  void RunPopupItem(const std::string& caption);
  TableForm* table_;
  std::unique_ptr<TableMetrics> metrics_;
  std::unique_ptr<TableGrid> layout_;
  bool syncingTabs_ = false;
  bool fitting_ = false;
  bool deferred_ = false;  // a repaint asked for during a table run
  QTimer deferTimer_;
};

}  // namespace zol
