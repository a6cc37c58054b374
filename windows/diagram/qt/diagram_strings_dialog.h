// The allowable-strings dialog on Qt: the memo of strings, "Read strings
// from file:" with the file name and "Browse", of TGetDiagramStrings
// (windows/diagram/diagram_strings_dialog.h).  It can be resized down to
// 220 by 180 pixels at 96 pixels per inch.
#pragma once

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "core/qt/window_bases.h"
#include "windows/diagram/diagram_strings_dialog.h"

namespace zol {

class TGetDiagramStringsForm : public TDlgForm {
 public:
  TGetDiagramStringsForm(TGetDiagramStrings& model, QWidget* parent = nullptr);

  QPlainTextEdit* Memo() const { return memo_; }
  QCheckBox* ReadFromFile() const { return cb1_; }
  QLineEdit* FileNameEdit() const { return fileName_; }
  QPushButton* BrowseButton() const { return browse_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void accept() override;

 private:
  // The entries show the model.
  void Follow();
  int Scaled(int pixels) const;

  TGetDiagramStrings& model_;
  QPlainTextEdit* memo_ = nullptr;
  QCheckBox* cb1_ = nullptr;
  QLineEdit* fileName_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QPushButton* browse_ = nullptr;
};

}  // namespace zol
