// The Report window: the formatted report with its live fields in the
// program's rich-text control, a formatting tool bar, a ruler and a status
// bar.  Its
// model (windows/report/report_model.h) holds the text; the control shows it
// and hands every edit back.  Hidden marks are kept out of sight by the view
// alone ("Show hidden text" shows them struck out), so the text never
// changes for it.
#pragma once

#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "core/qt/window_bases.h"

namespace zol {

class ColorListBox;
class HiddenTextView;
class ReportModel;
class RichTextEdit;
class TReportRulerBar;
enum class RulerMarker;
struct RulerMarks;

class TReportForm : public TGForm {
 public:
  explicit TReportForm(QWidget* parent = nullptr);
  ~TReportForm() override;

  RichTextEdit* Editor = nullptr;
  QToolBar* StandardToolBar = nullptr;
  QComboBox* FontName = nullptr;
  QComboBox* FontSize = nullptr;
  ColorListBox* ColorBox = nullptr;
  QToolButton* ShowHideHiddenBtn = nullptr;
  // The tool bar's commands that follow the editor or the selection.
  QAction *ImportButton = nullptr, *PrintButton = nullptr;
  QAction *CutButton = nullptr, *CopyButton = nullptr, *PasteButton = nullptr,
          *UndoButton = nullptr;
  QAction *BoldButton = nullptr, *ItalicButton = nullptr, *UnderlineButton = nullptr;
  QAction *SubScriptBtn = nullptr, *SuperscriptBtn = nullptr;
  QAction *LeftAlign = nullptr, *CenterAlign = nullptr, *RightAlign = nullptr;
  QAction* BulletsButton = nullptr;
  // The window's commands without a button: New (Ctrl+N) and Font...
  QAction *FileNewAction = nullptr, *SelectFontAction = nullptr;
  QMenu* ReportPopUp = nullptr;
  TReportRulerBar* Ruler = nullptr;
  std::array<QLabel*, 4> StatusPanels{};
  // Shows a tool bar hint in place of the panels.
  QLabel* HintPanel = nullptr;

  ReportModel& Model();
  // FormActivate: read-only in a distributable program, fields refreshed.
  void FormActivate();
  // A field of kind (1 to 6) for variable varNo at the caret, two blanks
  // after it.
  void InsertVariable(std::int32_t kind, std::int32_t varNo);
  // The tool button's dialog.
  void InsertZOLVarBtnClick();
  // Imports a file at the caret (also a dropped file); exports the report.
  void FileOpen(const std::string& fileName);
  void FileExport(const std::string& fileName);
  // The pop-up command "Tabs".
  void Tabs1Click();
  // Prints the report alone, after the print dialog.
  void FilePrint();
  // Asks for the clipboard's format to paste when it offers any.
  void EditPaste();
  // Empties the report (Undo brings it back).
  void FileNew();
  // The font dialog on the selection's attributes.
  void SelectFont();

 protected:
  // Tool bar hints show in the status bar.
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  // Clicks on links of the editor, and files dropped on it.
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Files dropped on the window around the editor.
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  class FormReport;
  std::unique_ptr<FormReport> model_;
  HiddenTextView* hiddenView_ = nullptr;
  bool loading_ = false;

  void MakeToolBar();
  void FillFontList();
  void LoadFromModel();
  // The editor after a refresh of the model: the new document's report, or
  // the changed fields rewritten in place.
  void ShowRefresh(bool newDocument);
  void RichEditChange();
  void SelectionChange();
  // The buttons, boxes and lists show the format at the caret.
  void SetToolBarFromSelection();
  // Cut, Copy, Undo and Paste as the editor allows them.
  void UpdateActions();
  void ShowHint(const QString& hint);
  void FontNameChosen(int index);
  void PlaceRulerMarks();
  void RulerMarkerDropped(RulerMarker marker, const RulerMarks& marks);
  // Insert, Caps Lock, Paste and the window's own shortcuts typed in the
  // editor.
  bool EditorKey(QKeyEvent& key);
  // A drag or drop of files: accepted, and on the drop the first file is
  // imported at the caret.  False for anything else.
  bool FilesDragged(QDropEvent& event);
};

}  // namespace zol
