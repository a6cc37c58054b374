// What the line, box and poly-line dialogs share on screen: the colour
// boxes, the lists of line kinds and fill styles drawn as samples, the
// animation-frame and name groups, Locked, Hide and the Delete, OK and
// Cancel buttons, and the OK that closes only when the model accepts.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <functional>
#include <span>
#include <vector>

#include "core/dialog_state.h"
#include "core/held_value.h"
#include "core/qt/window_bases.h"
#include "windows/plot/object_dialog_common.h"

class QBoxLayout;
class QPainter;
class QGridLayout;

namespace zol {

// A colour box: a button filled with its colour; a click opens the
// program's colour dialog and takes the colour chosen.
class ColorBoxButton : public QPushButton {
 public:
  explicit ColorBoxButton(QWidget* parent);
  TColor Color() const { return color_; }
  void SetColor(TColor color);
  // Called with the colour chosen.
  std::function<void(TColor)> onChosen;

 private:
  TColor color_ = 0;
};

// The list of object line kinds: each item a sample of the curve line kind
// that looks alike (kinds[i]); kind 0 shows "None".
void FillLineKindBox(QComboBox* box, std::span<const int> kinds);
// The list of fill styles in the fill colour: "None", "Opaque" (white) or
// a solid sample, then the hatches; the style chosen shows.
void FillFillStyleBox(QComboBox* box, TColor fillColor, int chosen);

// A list item's picture of the given size, white, drawn by draw.
QIcon SampleIcon(int width, int height, const std::function<void(QPainter&, const QRect&)>& draw);

// The "Line" group (Color, Type) and the "Fill" group (Color, Type,
// Transparent) of the box and poly-line dialogs; kinds as for
// FillLineKindBox.
struct LineGroupView {
  QGroupBox* Group;
  QLabel *ColorLabel, *TypeLabel;
  ColorBoxButton* ColorBox;
  QComboBox* TypeBox;
  QGridLayout* Grid;
};
LineGroupView MakeLineGroup(QWidget* parent, std::span<const int> kinds);
struct FillGroupView {
  QGroupBox* Group;
  QLabel *ColorLabel, *TypeLabel;
  ColorBoxButton* ColorBox;
  QComboBox* StyleBox;
  QCheckBox* Transparent;
};
FillGroupView MakeFillGroup(QWidget* parent);
// A group of two captioned edits, one a row in a grid layout, as
// "Location (pixels)" with Left and Top.
QGroupBox* MakeEditPairGroup(QWidget* parent, const char* title, QLabel*& firstLabel,
                             const char* first, QLineEdit*& firstEdit, QLabel*& secondLabel,
                             const char* second, QLineEdit*& secondEdit);

// A row of a grid: a caption in column 0, field in column 1.
void LabelledRow(QGridLayout* grid, int row, QLabel*& label, const char* caption, QWidget* field);

// Shows a control's state on its widget.
void ShowControl(QWidget* widget, const ObjectDialogControl& control);
void ShowUnderlined(QWidget* widget, const ObjectDialogControl& control);

class ObjectDialogView : public TDlgForm {
 public:
  ObjectDialogView(ObjectDialogBase& model, QWidget* parent);
  void reject() override;

  QGroupBox* AnimationGroup;
  QComboBox* EqualGreaterCB;
  QSpinBox* SpinFrame;
  QGroupBox* ObjectNameGroup;
  QLineEdit* NameEdit;
  QCheckBox* LockedB;
  QCheckBox* HideB;
  QPushButton* DeleteBtn;
  QPushButton* OKBtn;
  QPushButton* CancelBtn;

 protected:
  // The shared groups and buttons at the end of the layout.
  void AddCommonRows(QBoxLayout* layout);
  // An edit that shows the control's text (and state), and a caption that
  // the control underlines while a name is entered.
  void BindEdit(QLineEdit* edit, ObjectDialogControl& control);
  void BindCue(QWidget* caption, const ObjectDialogControl& control);
  // The shared groups and the bound edits and captions from the model, and
  // back.
  void LoadCommon();
  void ReadCommon();
  void ShowCues();
  // The model's OK ran: the dialog closes when it was accepted, else the
  // refused edit gets the focus with its text selected.
  void FinishOK();
  virtual void ReadControls() = 0;

 private:
  ObjectDialogBase& model_;
  std::vector<std::pair<QLineEdit*, ObjectDialogControl*>> edits_;
  std::vector<std::pair<QWidget*, const ObjectDialogControl*>> cues_;
  // Set while the dialog exists: the main window's key filter leaves keys
  // alone.
  Held<bool> dialogOpen_{DialogActive, true};
};

// Shows the dialog View on a new Model; true when it closed with OK.
template <class Model, class View>
bool ShowObjectDialog(QWidget* parent) {
  Model model;
  View dialog(model, parent);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace zol
