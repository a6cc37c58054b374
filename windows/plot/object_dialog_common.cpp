/*
 * Finds the selected graphic object, moves its settings to and from the dialog's controls, and
 * spreads them to the other selected objects. In a Plot window the objects are edited in place in
 * WorkingPlot's list. In a Diagram window LoadObjects decodes the window's records into
 * diagramObjects_, and StoreObjects encodes them back by the same index, so the two lists must
 * stay in step. FindEditedObject has to run first, because methods such as CopyLineToOthers and
 * LoadLockAndHide use aPlotObjectPtr without a null test.
 */
#include "windows/plot/object_dialog_common.h"

#include <algorithm>
#include <cstdlib>

#include "compiler/variables.h"
#include "core/charsets.h"
#include "core/error_state.h"
#include "core/held_value.h"
#include "core/model.h"
#include "core/number_text.h"
#include "core/program_flags.h"
#include "core/settings.h"
#include "core/sounds.h"
#include "core/text_helpers.h"
#include "plot/plot_list.h"
#include "plot/plot_undo.h"
#include "plot/plot_view_link.h"
#include "windows/plot/plot_item_stream.h"
#include "windows/plot/plot_items.h"

namespace zol {

namespace {

// A rectangle keeps 16-bit sides; the plot code keeps a margin below the
// type's limit (pixel positions are clamped to the same range).
constexpr std::int32_t LargestSide = 32600;
// LinkName cuts the whole variable name, property and index suffix included, to this many
// characters.
constexpr std::size_t MaxVariableName = 30;
// The window number of a place holder for a record that did not read: it
// belongs to no window and is never written back.
constexpr SmallInt UnreadObject = -1;

// Works on a copy in a list of one, so that dropping CopyPts from the record leaves the object
// passed in as it was.
std::string ObjectRecord(const PlotObjectRec& object) {
  ObjectItemList one;
  one.push_back(std::make_unique<PlotObjectRec>(object));
  one.back()->CopyPts.reset();
  return WritePlotItemStreams({}, one).Objects;
}

DiagramWindow& DiagramOf(DiagramWindow* form) { return form ? *form : WindowOf<DiagramWindow>(); }

}  // namespace

void ChooseFillColor(TColor color, TColor& fillColor, ObjectDialogControl& fillStyle) {
  constexpr TColor White = 0xFFFFFF;
  constexpr int FillNone = 0, FillSolid = 1;
  fillColor = color;
  // Only "None" is replaced: a pattern already chosen survives a change of colour, and choosing
  // white leaves "None" alone.
  if (color != White && fillStyle.Value == FillNone) fillStyle.Value = FillSolid;
}

ObjectScreen ObjectDialogScreen() {
  const PlotViewSize size = PlotView().ScreenSize();
  return {size.Width, size.Height};
}

ObjectDialogBase::~ObjectDialogBase() = default;

void ObjectDialogBase::LoadObjects() {
  // This frees the earlier copies, so a pointer into them, such as aPlotObjectPtr, must be set
  // again afterwards, as FindEditedObject does.
  diagramObjects_.clear();
  if (!isDiagramW) return;
  for (const std::string& record : WindowOf<DiagramWindow>().ObjectRecords()) {
    std::optional<PlotItems> items = ReadPlotItemStream(record, true);
    // A record that does not read keeps its place with an object of no
    // kind, so that the indices stay those of the Diagram window.
    if (items && items->Objects.size() == 1) {
      diagramObjects_.push_back(std::move(items->Objects.front()));
      continue;
    }
    auto unread = std::make_unique<PlotObjectRec>();
    unread->ObjectType = PlotObjecttype::pNULL;
    unread->WindowNo = UnreadObject;
    diagramObjects_.push_back(std::move(unread));
  }
}

ObjectItemList& ObjectDialogBase::Objects() {
  return isDiagramW ? diagramObjects_ : *WorkingPlot.PlotObjectList;
}

// The diagram windows share one list, so the window number tells whose an object is; the Plot
// window's list needs no such test.
bool ObjectDialogBase::IsOurs(const PlotObjectRec& object) const {
  return !isDiagramW || object.WindowNo == DiagramOf(theDiagramForm).DiagramWindowNo();
}

bool ObjectDialogBase::IsOurKind(const PlotObjectRec& object) const {
  return std::find(kinds_.begin(), kinds_.end(), object.ObjectType) != kinds_.end();
}

// With several candidates selected, the first in list order is edited. NSelected counts the
// selection separately, so it can be above zero while aPlotObjectPtr is null.
void ObjectDialogBase::FindEditedObject() {
  LoadObjects();
  if (isDiagramW) WindowOf<DiagramWindow>().MakeBackup();
  aPlotObjectPtr = nullptr;
  for (auto& object : Objects()) {
    if (object->Selected && IsOurs(*object) && IsOurKind(*object)) {
      aPlotObjectPtr = object.get();
      break;
    }
  }
  NSelected =
      isDiagramW ? DiagramOf(theDiagramForm).NObjectItemsSelected() : NObjectItemsSelected();
}

// The kind is not tested here: selected objects of kinds this dialog does not edit are returned
// too, and CopyLineToOthers changes them as well.
std::vector<PlotObjectRec*> ObjectDialogBase::OtherSelected() {
  std::vector<PlotObjectRec*> others;
  for (auto& object : Objects())
    if (object.get() != aPlotObjectPtr && object->Selected && IsOurs(*object))
      others.push_back(object.get());
  return others;
}

// Reads the values from the edited object, not from the controls, so the dialog's entries must
// already be stored in it.
void ObjectDialogBase::CopyLineToOthers() {
  const PlotObjectRec& edited = *aPlotObjectPtr;
  for (PlotObjectRec* other : OtherSelected()) {
    other->LineNo = edited.LineNo;
    other->oldColorNo = edited.oldColorNo;
    other->LineColor = edited.LineColor;
    other->ArrowHead = edited.ArrowHead;
    other->Locked = edited.Locked;
    other->Curvature = edited.Curvature;
    if (!isDiagramW) other->AnimateOrder = edited.AnimateOrder;
  }
}

void ObjectDialogBase::StoreObjects() {
  DocumentSaved = false;
  if (!isDiagramW) {
    PlotView().Repaint();
    return;
  }
  DiagramWindow& main = WindowOf<DiagramWindow>();
  // Index i here is index i in the Diagram window. Place holders are passed over, so a record that
  // did not read stays there unchanged.
  for (std::size_t i = 0; i < diagramObjects_.size(); ++i)
    if (diagramObjects_[i]->WindowNo != UnreadObject)
      main.SetObjectRecord(static_cast<std::int32_t>(i), ObjectRecord(*diagramObjects_[i]));
  DiagramOf(theDiagramForm).Repaint();
}

void ObjectDialogBase::DeleteClick() {
  ObjectItemList& objects = Objects();
  // Runs from the end so that an erase moves only objects already visited. With 1 and 4 to delete,
  // 4 goes first and 1 is still at 1; RemoveObject then takes the same index in the Diagram
  // window.
  for (std::size_t i = objects.size(); i-- > 0;) {
    const PlotObjectRec& object = *objects[i];
    if (!object.Selected || !IsOurs(object) || !IsOurKind(object)) continue;
    objects.erase(objects.begin() + static_cast<std::ptrdiff_t>(i));
    if (isDiagramW) WindowOf<DiagramWindow>().RemoveObject(static_cast<std::int32_t>(i));
  }
  // The object it pointed to may just have been freed by the erase.
  aPlotObjectPtr = nullptr;
  if (!isDiagramW) UnselectAll();
  StoreObjects();
  ModalResult = Result::OK;
}

void ObjectDialogBase::CancelBtnClick() {
  if (isDiagramW) WindowOf<DiagramWindow>().DisposeBackup();
  ModalResult = Result::Cancel;
}

// The sign of AnimateOrder holds the comparison and its size the frame: 12 shows as " =" 12, -12
// as ">=" 12, and 0 as ">=" 0.
void ObjectDialogBase::LoadAnimationFrame() {
  AnimationGroup.Visible = !isDiagramW && WorkingPlot.PlotWInfo.Animate != 0;
  if (!AnimationGroup.Visible || !aPlotObjectPtr) return;
  SpinFrame.Value = std::abs(aPlotObjectPtr->AnimateOrder);
  EqualGreaterCB.Value = aPlotObjectPtr->AnimateOrder > 0 ? FrameEqual : FrameAtLeast;
}

// While the group is hidden, AnimateOrder keeps its value. Frame 0 has no sign, so " =" 0 is
// stored as 0 and loads again as ">=" 0.
void ObjectDialogBase::StoreAnimationFrame() {
  if (!AnimationGroup.Visible) return;
  const int frame = std::clamp(SpinFrame.Value, 0, MaxFrame);
  aPlotObjectPtr->AnimateOrder =
      static_cast<SmallInt>(EqualGreaterCB.Value == FrameAtLeast ? -frame : frame);
}

void ObjectDialogBase::LoadLockAndHide() {
  LockedB.Checked = aPlotObjectPtr->Locked;
  HideB.Checked = aPlotObjectPtr->Hide;
}

void ObjectDialogBase::StoreLockAndHide() {
  aPlotObjectPtr->Locked = LockedB.Checked;
  if (HideB.Visible) aPlotObjectPtr->Hide = HideB.Checked;
}

// Clears ErrorState so that the failed entry leaves no error pending, and returns false so that a
// caller can end with "return Refuse(edit)".
bool ObjectDialogBase::Refuse(ObjectDialogControl& edit) {
  ErrorState = 0;
  Refused = &edit;
  ModalResult = Result::None;
  PlayErrorSound();
  return false;
}

// A sign is not a digit, so "-5" is refused, not raised to 0. A number that is too large is cut:
// 5000 with a limit of 1920 gives 1920. A negative limit counts as 0.
bool ObjectDialogBase::ReadPixels(ObjectDialogControl& edit, int limit, std::int32_t& value) {
  const std::string text = TrimBlanks(edit.Text);
  const bool digitsOnly = !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
    return IsDigit(c) || c == ThousandsChar;
  });
  if (!digitsOnly || !TextToInt(text, value)) return Refuse(edit);
  value = std::clamp(value, 0, std::max(limit, 0));
  return true;
}

// Unlike ReadPixels, this takes negative numbers and refuses one out of range instead of cutting
// it. By then value already holds the number, so use it only when the result is true.
bool ObjectDialogBase::ReadSide(ObjectDialogControl& edit, std::int32_t& value) {
  if (!TextToInt(TrimBlanks(edit.Text), value) || value < -LargestSide || value > LargestSide)
    return Refuse(edit);
  return true;
}

// Undoes the naming of LinkName: with ".X1", "Fan.X1[3]" gives "Fan[3]" and "Fan.X1" gives "Fan".
// The form with an index is tried first, since the plain search would drop the "[3]". No object,
// no link or a variable number out of range gives an empty name.
std::string ObjectDialogBase::NameFromLink(const std::string& property) const {
  const std::int32_t n = aPlotObjectPtr ? aPlotObjectPtr->VarNo[1] : 0;
  if (!MainBlock || n < 1 || n > MainBlock->NVars || !MainBlock->Variable[n]) return {};
  const std::string& name = MainBlock->Variable[n]->Name;
  const std::string upper = UpperCase(name);
  if (const std::size_t at = upper.find(property + "["); at != std::string::npos)
    return name.substr(0, at) + name.substr(at + property.size());
  if (const std::size_t at = upper.find(property); at != std::string::npos)
    return name.substr(0, at);
  return {};
}

// A dot is refused because LinkName joins name and property with one. The name is checked with
// MainBlock as the current block, and ErrorState is cleared before and after so that only this
// check decides.
bool ObjectDialogBase::AcceptableName(const std::string& name, bool bracketRule) const {
  if (name.find('.') != std::string::npos) return false;
  if (bracketRule && !name.empty() && name.back() == ']' && name.find('[') == std::string::npos)
    return false;
  if (!MainBlock) return false;
  const Held<BlockRec*> main(CurrentBlock, MainBlock);
  ErrorState = 0;
  CheckVariableName(name);
  const bool accepted = ErrorState == 0;
  ErrorState = 0;
  return accepted;
}

void ObjectDialogBase::LinkName(const std::string& name, const std::vector<NameLink>& links) {
  if (name.empty() || !MainBlock) {
    for (const NameLink& link : links) *link.Link = 0;
    return;
  }
  // The index is split off so that it can follow the property: "Fan[3]" with ".X1" becomes
  // "Fan.X1[3]".
  const std::size_t bracket = name.find('[');
  const std::string base = name.substr(0, bracket);
  const std::string suffix = bracket == std::string::npos ? "" : name.substr(bracket);
  const Held<BlockRec*> main(CurrentBlock, MainBlock);
  for (const NameLink& link : links) {
    ErrorState = 0;
    const std::string variable = (base + link.Property + suffix).substr(0, MaxVariableName);
    const std::int32_t n = FindOrAddVariable(variable, 0, 0);
    if (n <= 0 || ErrorState != 0) {
      // The block is full: this property stays unlinked.
      ErrorState = 0;
      *link.Link = 0;
      continue;
    }
    *link.Link = static_cast<SmallInt>(n);
    VariableRec& v = *MainBlock->Variable[n];
    // Guess serves both fields: SetsGuess puts it in the variable's guess, SetsValue in its value.
    if (link.SetsGuess) v.Guess = link.Guess;
    if (link.SetsValue) v.Value = link.Guess;
  }
}

// A hidden Name group counts as success and leaves the links untouched, whereas a visible but
// empty entry clears them.
bool ObjectDialogBase::ApplyName(bool bracketRule, const std::vector<NameLink>& links) {
  if (!ObjectNameGroup.Visible) return true;
  const std::string name = TrimBlanks(NameEdit.Text);
  if (!name.empty() && !AcceptableName(name, bracketRule)) return Refuse(NameEdit);
  LinkName(name, links);
  return true;
}

// Neither selection nor kind is tested, so one object's OK locks, unlocks, hides or shows
// everything in its window.
void ObjectDialogBase::LockWindowObjects() {
  for (auto& object : Objects()) {
    if (!IsOurs(*object)) continue;
    object->Locked = aPlotObjectPtr->Locked;
    object->Hide = aPlotObjectPtr->Hide;
  }
}

void ObjectDialogBase::StoreLineOK(bool bracketRule, const std::vector<NameLink>& links) {
  if (isDiagramW) {
    if (!ApplyName(bracketRule, links)) return StoreObjects();
    LockWindowObjects();
  } else {
    StoreAnimationFrame();
  }
  CopyLineToOthers();
  // OtherSelected goes by the Selected flags, so the selection may be dropped only after the line
  // has been copied.
  if (!isDiagramW) UnselectAll();
  StoreObjects();
}

// Blanks alone do not count as a name, as in ApplyName.
void ObjectDialogBase::UnderlineCaptions(
    std::initializer_list<ObjectDialogControl*> captions) const {
  const bool named = ObjectNameGroup.Visible && !TrimBlanks(NameEdit.Text).empty();
  for (ObjectDialogControl* caption : captions) caption->Underlined = named;
}

}  // namespace zol
