// The one-step undo of the Diagram windows: one copy for all windows of the
// text items, the graphic objects, the background picture with its offset,
// and the client size of the window it was taken in.  Undo exchanges the
// copy with the live items, so a second Undo redoes.  Buttons, check boxes,
// radio groups and hot areas are not part of it.
#include "core/program_flags.h"
#include "diagram/diagram_items.h"
#include "files/diagram_text_records.h"
#include "plot/diagram_objects.h"
#include "windows/diagram/diagram_model.h"

namespace zol {

namespace {

// The copy owns its records: a group's members are copied too, so that
// neither the live group nor its copy shares an object with the other.
std::unique_ptr<PlotObjectRec> DeepCopy(const PlotObjectRec& object) {
  auto copy = std::make_unique<PlotObjectRec>(object);
  if (object.Group) {
    auto group = std::make_shared<ObjectGroup>();
    for (const auto& member : object.Group->Objects) group->Objects.push_back(DeepCopy(*member));
    group->TextRecords = object.Group->TextRecords;
    copy->Group = std::move(group);
  }
  return copy;
}

// A copied item's drop-down list holds each entry cut to a short string,
// as the list control of the copy would; its choice stays.
std::unique_ptr<DiagramTextRec> CopyOfItem(const DiagramTextRec& item) {
  auto copy = std::make_unique<DiagramTextRec>(item);
  if (copy->DropDown)
    for (std::string& entry : copy->DropDown->Entries)
      if (entry.size() > MaxItemText) entry.resize(MaxItemText);
  return copy;
}

}  // namespace

void DiagramModel::MakeBackup(DiagramWindowState& window) {
  DisposeBackup();
  backup_.ClientWidth = window.ClientWidth();
  backup_.ClientHeight = window.ClientHeight();
  backup_.WindowNo = window.DiagramWindowNo();
  backup_.HasPicture = !Diagram.BackgroundPicture.empty();
  if (backup_.HasPicture) {
    backup_.Picture = Diagram.BackgroundPicture;
    backup_.DiagramOffset = Diagram.MainWindow.DiagramOffset;
    backup_.PictureExtentX = PictureExtentX;
    backup_.PictureExtentY = PictureExtentY;
  }
  for (const auto& item : Diagram.TextList) Diagram.BackupTextList.push_back(CopyOfItem(*item));
  for (const auto& object : DiagramObjects.ObjectList)
    DiagramObjects.BackupObjectList.push_back(DeepCopy(*object));
  backup_.Exists = true;
}

void DiagramModel::RestoreBackup(DiagramWindowState& window) {
  if (!backup_.Exists) return;
  if (window.DiagramWindowNo() == backup_.WindowNo) {
    DiagramWindowRec& record = *window.Record;
    std::swap(record.ClientWidth, backup_.ClientWidth);
    std::swap(record.ClientHeight, backup_.ClientHeight);
    if (view_) view_->ClientSizeChanged(window);
  }
  if (backup_.HasPicture) {
    std::swap(Diagram.BackgroundPicture, backup_.Picture);
    std::swap(Diagram.MainWindow.DiagramOffset, backup_.DiagramOffset);
    std::swap(PictureExtentX, backup_.PictureExtentX);
    std::swap(PictureExtentY, backup_.PictureExtentY);
  }
  std::swap(Diagram.TextList, Diagram.BackupTextList);
  std::swap(DiagramObjects.ObjectList, DiagramObjects.BackupObjectList);
  ForgetItemsInAllWindows();
  for (DiagramWindowState* each : AllWindows()) {
    if (each->Visible || each == &window) Refresh(*each);
  }
  DocumentSaved = false;
}

void DiagramModel::ForgetItemsInAllWindows() {
  for (DiagramWindowState* each : AllWindows()) {
    each->ForgetItems();
    each->FirstSelected = -1;
    each->FirstSelectedType = PSelectType::pNone;
    EditorChanged(*each);
  }
}

void DiagramModel::DisposeBackup() {
  Diagram.BackupTextList.clear();
  DiagramObjects.BackupObjectList.clear();
  backup_ = {};
}

EditFacts DiagramModel::EditState() {
  DiagramWindowState& window = Front();
  EditFacts facts;
  // A command waits while a gesture or drawing tool runs.
  facts.canUndo = HasBackup() && !GestureRunning(window);
  facts.designMode = window.DesignMode();
  facts.selectedTexts = NTextSelected(window);
  facts.selectedObjects = NObjectItemsSelected(window);
  facts.anySelected = facts.selectedTexts + facts.selectedObjects + NButtonsSelected(window) +
                          NCheckBoxesSelected(window) + NRadioGroupsSelected(window) >
                      0;
  facts.hasItems = HoldsDrawing(window);
  facts.inPlaceEditorActive = window.EditVisible;
  facts.canFindNext = FindList.CanGoOn();
  return facts;
}

void DiagramModel::Edit(EditCommand command) {
  if (command == EditCommand::Undo && !GestureRunning(Front())) RestoreBackup(Front());
  switch (command) {
    case EditCommand::Delete: DeleteSelection(Front()); break;
    case EditCommand::Cut: CuttoClip(Front()); break;
    case EditCommand::Copy: CopytoClip(Front()); break;
    case EditCommand::Paste: Paste(Front(), view_ != nullptr && view_->CtrlHeld()); break;
    case EditCommand::CopyWithHeaders: SaveasJPG(); break;
    case EditCommand::Find: Find(); break;
    case EditCommand::FindNext: FindNext(); break;
    case EditCommand::SelectAll: doSelectAll(Front()); break;
    default: break;
  }
}

}  // namespace zol
