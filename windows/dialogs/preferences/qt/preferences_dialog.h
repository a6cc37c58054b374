// TPreferencesDlg on screen: "Preferences" as a tab widget of the eleven
// pages beside a button panel (OK, Cancel, Store, Load, Help).  Every control
// writes its field of the model as it changes; the model checks and applies.
#pragma once

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <functional>
#include <map>
#include <vector>

#include "core/qt/window_bases.h"
#include "windows/dialogs/preferences/preferences_form.h"

class QBoxLayout;
class QHBoxLayout;
class QCheckBox;
class QComboBox;
class QSpinBox;
class QFormLayout;
class QGroupBox;
class QRadioButton;

namespace zol {

class TPreferencesDlg : public TDlgForm {
 public:
  TPreferencesDlg(PreferencesForm& form, QWidget* parent = nullptr);

  QTabWidget* Notebook;
  QPushButton* OKBtn;
  QPushButton* CancelBtn;
  QPushButton* Store;
  QPushButton* LoadButton;
  QPushButton* HelpBtn;

  // The edit of a typed entry, to select and focus when OK refuses it.
  QLineEdit* EditOf(PreferencesForm::Field field) const;

  void OKBtnClick();
  void CancelBtnClick();
  // Esc and the close button cancel as the Cancel button does.
  void reject() override;
  int HelpTopic() const override { return form_.PageHelpTopic(); }

 private:
  QWidget* MakeUnitSystemPage();
  QWidget* MakeStopCritPage();
  QWidget* MakeIntegrationPage();
  QWidget* MakeOptionsPage();
  QWidget* MakeDisplayPage();
  QWidget* MakeEquationsPage();
  QWidget* MakePrinterPage();
  QWidget* MakePlotsPage();
  QWidget* MakeComplexPage();
  QWidget* MakeDirectoriesPage();
  QWidget* MakeSoundsPage();

  // Controls bound to a field of the model; each registers how it shows the
  // field again (after Load and after a click that changes other fields).
  QCheckBox* Check(QBoxLayout* layout, const char* caption, bool& field);
  QComboBox* Combo(QFormLayout* layout, const char* caption, const std::vector<const char*>& items,
                   int& field);
  QComboBox* BindCombo(QFormLayout* layout, const char* caption, QComboBox* box, int& field);
  QComboBox* ColorCombo(QFormLayout* layout, const char* caption, int& field);
  // A colour choice with the text style beneath it.
  void ColorAndStyle(QFormLayout* layout, const char* caption, int& color,
                     const std::vector<const char*>& styles, int& style);
  // Without a layout the caller places the edit.
  QLineEdit* Edit(QFormLayout* layout, const char* caption, std::string& field,
                  PreferencesForm::Field refusal = PreferencesForm::Field::None);
  QHBoxLayout* SpinArrows(QLineEdit* edit, const std::function<void(int)>& step);
  QSpinBox* Spin(QFormLayout* layout, const char* caption, int low, int high, int& field);
  void Refresh();
  void Refuse();

  PreferencesForm& form_;
  std::vector<std::function<void()>> refreshers_;
  std::map<PreferencesForm::Field, QLineEdit*> refusedEdits_;
  bool refreshing_ = false;
  // OK or Cancel is closing the dialog: an edit losing the focus now is
  // not checked.
  bool closing_ = false;
};

}  // namespace zol
