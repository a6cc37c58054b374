// The Report window: the formatted report with its live fields in the
// program's rich-text control, a formatting tool bar and a status bar.  Its
// model (windows/report/report_model.h) holds the text; the control shows it
// and hands every edit back.  Hidden marks are kept out of sight by the view
// alone ("Show hidden text" shows them struck out), so the text never
// changes for it.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QToolBar>
#include <QToolButton>
#include <array>

#include "core/qt/rich_text_edit.h"
#include "core/qt/window_bases.h"
#include "windows/report/report_model.h"

namespace zol {

class HiddenTextView;

class TReportForm : public TGForm {
 public:
  explicit TReportForm(QWidget* parent = nullptr);

  RichTextEdit* Editor = nullptr;
  QToolBar* StandardToolBar = nullptr;
  QComboBox* FontName = nullptr;
  QComboBox* FontSize = nullptr;
  QToolButton* ShowHideHiddenBtn = nullptr;
  std::array<QLabel*, 4> StatusPanels{};

  ReportModel& Model() { return model_; }
  // FormActivate: read-only in a distributable program, fields refreshed.
  void FormActivate();
  // A field of kind for variable varNo at the caret, two blanks after it.
  void InsertVariable(FieldKind kind, std::int32_t varNo);
  // The tool button's dialog.
  void InsertZOLVarBtnClick();
  // The caret as a place of the model.
  TextPlace CaretPlace() const;
  // Imports a file at the caret (also a dropped file); exports the report.
  void FileOpen(const std::string& fileName);
  void FileExport(const std::string& fileName);
  // The pop-up command "Tabs".
  void Tabs1Click();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  class FormReport : public ReportModel {
   public:
    explicit FormReport(TReportForm& form) : form_(form) {}
    void Hide() override { form_.Hide(); }
    void ShowFocus() override { form_.ShowInFront(); }
    EditFacts EditState() override;
    void Edit(EditCommand command) override;

   private:
    TReportForm& form_;
  };

  FormReport model_{*this};
  HiddenTextView* hiddenView_ = nullptr;
  bool loading_ = false;

  void MakeToolBar();
  void FillFontList();
  void LoadFromModel();
  void RichEditChange();
  void SelectionChange();
  void FontNameChosen(int index);
};

}  // namespace zol
