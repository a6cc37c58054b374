// The check boxes and radio groups of a Diagram window on screen: children
// of the window's client area, placed where the paint pass put their
// records, and turning presses into calls on the model
// (windows/diagram/diagram_controls.h).
#pragma once

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QMouseEvent>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "windows/diagram/diagram_controls.h"
#include "windows/diagram/diagram_model.h"

namespace zol {

class TDiagramForm;
class TPlotButton;
class TDropDownView;
class TSliderView;

// A mouse event as the model's controls take it.
ControlPress PressOf(const QMouseEvent& event);

// The red dotted frame of a selected control.
void FrameSelected(QWidget& widget);

// Repaints a control whose selection changed since its last paint: framed
// keeps what was shown.  A control that follows a record it already shows
// paints nothing, for every paint of the window follows every record.
void FollowSelection(QWidget& widget, bool selected, bool& framed);

// A design-mode move over a control's view: while the control is dragged,
// drag takes the step to the pointer's screen position and every window
// repaints; then the status bar shows the pointer (panel 0) and status
// (panel 2), after the repaint's own texts.
void DesignMouseMove(TDiagramForm& form, const DiagramControlRec& control, bool dragged,
                     const QMouseEvent& event, const std::function<void(QPoint)>& drag,
                     const std::string& status);

// A group box of radio buttons filling its columns one after another, top
// to bottom: the diagram's radio groups and the dialog's preview.
class RadioButtonsBox : public QGroupBox {
 public:
  explicit RadioButtonsBox(QWidget* parent = nullptr);
  // The buttons, their columns and the chosen one (-1 none); the font and
  // colours as a group stores them.
  void SetButtons(const std::vector<std::string>& items, int columns, int chosen);
  void SetLook(int fontSize, std::uint8_t style, TColor fontColor, TColor background);
  QButtonGroup* Buttons() const { return buttons_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QButtonGroup* buttons_;
  std::vector<std::string> items_;
  int columns_ = 0;
};

class TmyCheckBox : public QCheckBox {
 public:
  TmyCheckBox(TDiagramForm& form, DiagramCheckBoxRec& box, QWidget* parent);
  DiagramCheckBoxRec& Record() const { return box_; }
  // Caption, font, state and place from the record.
  void FollowRecord();
  // The window dropped the control: it does nothing more until it goes.
  void Forget() { gone_ = true; }
  // Dropped, or its record freed before the window synced: every handler
  // leaves the record alone.
  bool Gone() const;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void Edit();
  TDiagramForm& form_;
  DiagramCheckBoxRec& box_;
  bool gone_ = false;
  bool framed_ = false;
};

class TmyRadioGroup : public RadioButtonsBox {
 public:
  TmyRadioGroup(TDiagramForm& form, DiagramRadioGroupRec& group, QWidget* parent);
  DiagramRadioGroupRec& Record() const { return group_; }
  void FollowRecord();
  void Forget() { gone_ = true; }
  bool Gone() const;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void doOnClick(int index);
  void Edit();
  TDiagramForm& form_;
  DiagramRadioGroupRec& group_;
  bool gone_ = false;
  bool framed_ = false;
};

// The controls of one window: made for new records, dropped with gone
// ones, and placed after every paint.
class DiagramControlViews {
 public:
  explicit DiagramControlViews(TDiagramForm& form);
  ~DiagramControlViews();
  DiagramControlViews(const DiagramControlViews&) = delete;
  DiagramControlViews& operator=(const DiagramControlViews&) = delete;
  void Sync();
  // Lets go of every view at once, before their records are freed.
  void ForgetAll();
  TmyCheckBox* CheckBoxOf(const DiagramCheckBoxRec& box) const;
  TmyRadioGroup* RadioGroupOf(const DiagramRadioGroupRec& group) const;
  TDropDownView* DropDownOf(const DiagramTextRec& item) const;
  TSliderView* SliderOf(const DiagramTextRec& item) const;
  TPlotButton* ButtonOf(const DiagramButtonRec& button) const;

 private:
  TDiagramForm& form_;
  std::map<const DiagramTextRec*, TDropDownView*> lists_;
  std::map<const DiagramTextRec*, TSliderView*> sliders_;
  std::map<const DiagramCheckBoxRec*, TmyCheckBox*> boxes_;
  std::map<const DiagramRadioGroupRec*, TmyRadioGroup*> groups_;
  std::map<const DiagramButtonRec*, TPlotButton*> buttons_;
};

}  // namespace zol
