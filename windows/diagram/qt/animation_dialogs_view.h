// The animation bar's dialogs on Qt: "Animation Bar Characteristics" and
// "Save Diagram Window Animation Files".  Each shows its model's entries and
// hands OK back to it.
#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QSpinBox;

namespace zol {

class TAnimButtonDlg;
class TSaveMovieDlg;

class AnimButtonDialogView : public QDialog {
 public:
  // captions: the Parametric table's tabs; currentTab the shown one.
  AnimButtonDialogView(TAnimButtonDlg& dialog, const std::vector<std::string>& captions,
                       int currentTab, QWidget* parent = nullptr);
  QRadioButton* SolveButton() const { return solve_; }
  QRadioButton* SolveTableButton() const { return solveTable_; }
  QListWidget* TableIDBox() const { return tables_; }
  QLineEdit* LeftE() const { return left_; }
  QLineEdit* TopE() const { return top_; }
  // Delete closes with this result.
  static constexpr int DeleteCode = 3;
  void accept() override;

 private:
  void FollowAction();
  TAnimButtonDlg& dialog_;
  QRadioButton* solve_ = nullptr;
  QRadioButton* solveTable_ = nullptr;
  QListWidget* tables_ = nullptr;
  QLineEdit* left_ = nullptr;
  QLineEdit* top_ = nullptr;
};

class SaveMovieDialogView : public QDialog {
 public:
  explicit SaveMovieDialogView(TSaveMovieDlg& dialog, QWidget* parent = nullptr);
  ~SaveMovieDialogView() override;
  QLineEdit* DirectoryName() const { return directory_; }
  QComboBox* MovieTypeDD() const { return type_; }
  QSpinBox* NFrames() const { return frames_; }
  QLabel* Label1() const { return label_; }
  void accept() override;

 private:
  TSaveMovieDlg& dialog_;
  QLabel* label_ = nullptr;
  QLineEdit* directory_ = nullptr;
  QComboBox* type_ = nullptr;
  QSpinBox* frames_ = nullptr;
};

}  // namespace zol
