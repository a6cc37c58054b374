// What the three graphic-object dialogs (line, box and poly-line) share:
// the objects they edit (the shown plot's list, or the list that all
// diagram windows share), the animation-frame group, the checked pixel
// entries, the refused entry, and the named-object links through which a
// Diagram window's object follows model variables.
//
// Each control is a plain record of what it shows; the Qt views bind their
// widgets to them and call the handlers.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/types.h"
#include "core/windows/diagram_window.h"
#include "plot/plot_records.h"

namespace zol {

struct ObjectDialogControl {
  std::string Text;
  bool Checked = false;
  bool Visible = true;
  bool Enabled = true;
  // The caption is underlined: a named object's variables drive it.
  bool Underlined = false;
  int Value = 0;  // a list's index, a track bar's or spin edit's position
};

// Object line kinds 1..8 drawn with the curve line kind that looks alike.
inline constexpr std::array<int, 8> ObjectLineSampleKinds = {1, 3, 2, 4, 5, 6, 7, 8};

// The items of the equal / at-least choice of the animation frame.
inline constexpr int FrameEqual = 0;    // " ="
inline constexpr int FrameAtLeast = 1;  // ">="

class ObjectDialogBase {
 public:
  virtual ~ObjectDialogBase();
  ObjectDialogBase(const ObjectDialogBase&) = delete;
  ObjectDialogBase& operator=(const ObjectDialogBase&) = delete;

  // Set by a Diagram window before FormActivate; the Plot window leaves
  // them.
  bool isDiagramW = false;
  DiagramWindow* theDiagramForm = nullptr;

  std::string Caption;
  int HelpTopic = 69;
  // The object edited (nullptr: none of the dialog's kinds is selected) and
  // the number of selected objects of its window.
  PlotObjectRec* aPlotObjectPtr = nullptr;
  std::int32_t NSelected = 0;

  // "Time Sequence Display": "Display if frame #", SpinFrame (0 to 100000)
  // and EqualGreaterCB (Value FrameEqual or FrameAtLeast).
  ObjectDialogControl AnimationGroup{"", false, false}, SpinFrame, EqualGreaterCB;
  ObjectDialogControl ObjectNameGroup{"", false, false}, NameEdit;
  ObjectDialogControl LockedB, HideB{"", false, false}, DeleteBtn;

  enum class Result { None, OK, Cancel };
  Result ModalResult = Result::None;
  // The edit refused by the last OK, to get the focus with its text
  // selected (nullptr: none).
  ObjectDialogControl* Refused = nullptr;

  // Delete: every selected object of the dialog's kinds goes; the dialog
  // closes with OK.
  void DeleteClick();
  // OK: the entries go into the objects; a refused entry keeps the dialog
  // open (ModalResult None, Refused the edit to focus).
  virtual void OKBtnClick() = 0;
  // The name entry changed: the captions it drives are underlined or not.
  virtual void NameEditChange() = 0;
  // Cancel: a Diagram window drops its undo copy.
  void CancelBtnClick();

  static constexpr int MaxNameLength = 20;
  static constexpr int MaxFrame = 100000;

 protected:
  explicit ObjectDialogBase(std::initializer_list<PlotObjecttype> kinds) : kinds_(kinds) {}

  // The objects of the dialog's window, read from the Diagram window when
  // it opened the dialog.
  void LoadObjects();
  ObjectItemList& Objects();
  bool IsOurs(const PlotObjectRec& object) const;
  bool IsOurKind(const PlotObjectRec& object) const;
  // The first selected object of the dialog's kinds in its window, with
  // NSelected; the Diagram window's undo copy is made first.
  void FindEditedObject();
  // The selected objects of this window other than the edited one.
  std::vector<PlotObjectRec*> OtherSelected();
  // The Diagram window's objects go back to it, the window repaints, and
  // the document is changed.
  void StoreObjects();

  // The other selected objects take the edited one's line kind, colour,
  // arrow head, lock and arrow size (corner rounding), and in the Plot
  // window its animation frame.
  void CopyLineToOthers();

  void LoadAnimationFrame();
  void StoreAnimationFrame();
  // The edited object's lock and Hide in their boxes, and back (Hide only
  // while its box shows).
  void LoadLockAndHide();
  void StoreLockAndHide();

  // The entry is refused: the error sound, the edit focused, the dialog
  // open; always false.
  bool Refuse(ObjectDialogControl& edit);
  // A pixel entry: digits (and thousands separators) only, cut to 0 ..
  // limit.
  bool ReadPixels(ObjectDialogControl& edit, int limit, std::int32_t& value);
  // An integer entry that fits a rectangle's 16-bit sides.
  bool ReadSide(ObjectDialogControl& edit, std::int32_t& value);

  // The name shown for the edited object, read back from the variable of
  // its VarNo[1], which ends in property (upper case, e.g. ".X1").
  std::string NameFromLink(const std::string& property) const;
  // The name entry is acceptable as an object name; bracketRule: a name
  // ending in "]" must contain "[".
  bool AcceptableName(const std::string& name, bool bracketRule) const;
  struct NameLink {
    const char* Property;  // ".X1"
    SmallInt* Link;
    bool SetsGuess;
    Extended Guess;
    bool SetsValue;
  };
  // Links each property to the variable name + property + index suffix
  // (created when missing); an empty name clears every link.
  static void LinkName(const std::string& name, const std::vector<NameLink>& links);
  // The Name group's entry, while the group shows: an acceptable name
  // links the properties, an empty one unlinks them; any other is refused
  // (false).
  bool ApplyName(bool bracketRule, const std::vector<NameLink>& links);
  // Every object of the Diagram window takes the edited one's lock and
  // Hide.
  void LockWindowObjects();
  // The end of a line's or poly-line's OK: in a Diagram window the name
  // links (a refused name keeps the dialog open) and the window's lock
  // and Hide, in a Plot window the animation frame; then the other
  // selected objects take the line and the objects are stored.
  void StoreLineOK(bool bracketRule, const std::vector<NameLink>& links);
  // The captions the name drives are underlined while a name is entered.
  void UnderlineCaptions(std::initializer_list<ObjectDialogControl*> captions) const;

 private:
  std::vector<PlotObjecttype> kinds_;
  ObjectItemList diagramObjects_;
};

// A fill colour chosen: any colour but white turns a fill style of "None"
// into "Solid", so that the colour shows.
void ChooseFillColor(TColor color, TColor& fillColor, ObjectDialogControl& fillStyle);

// The screen size the pixel entries are limited by.
struct ObjectScreen {
  int Width = 0;
  int Height = 0;
};
ObjectScreen ObjectDialogScreen();

}  // namespace zol
