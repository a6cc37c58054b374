/*
 * Keeps the state of the main diagram window and of the child windows that hot areas open, and
 * carries out the commands that act on whole windows: showing, hiding, clearing, switching mode,
 * measuring and resetting. Items live in lists shared by the windows and are told apart by window
 * number, while each window state shares ownership of its record. Child states are made on first
 * request through WindowOfRecord and freed by ForgetGoneChildren or ResetForStart. Changes reach
 * the screen through view_, which may be null, so the model also works without a display. Paint
 * extents gather in MinMax through SetMinMax, and SetScrolls then turns them into scroll ranges.
 */
#include "windows/diagram/diagram_model.h"

#include <algorithm>
#include <cmath>

#include "core/alerts.h"
#include "core/drawing_state.h"
#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/model_status.h"
#include "core/program_flags.h"
#include "core/progress_window.h"
#include "core/user_interface.h"
#include "core/window_commands.h"
#include "diagram/diagram_items.h"
#include "plot/diagram_objects.h"
#include "plot/plot_drawing_state.h"
#include "windows/diagram/diagram_controls.h"
#include "tables/table_run_settings.h"
#include "windows/diagram/diagram_animation.h"
#include "windows/diagram/item_dialog_runs.h"
#include "windows/diagram/media_player.h"

namespace zol {

namespace {

// The value HideorShowToolBar puts into ErrorState when the tool bar comes back while an animation
// is running.
constexpr std::int32_t StopRequest = 58;

// Main-window client sizes that DIAGRAMWIDTH# answers for 'Main'.
constexpr const char* MainName = "MAIN";

// The main window's client area as created, and what a document window's
// frame and caption take from its outer size.
constexpr std::int32_t MainClientWidth = 600;
constexpr std::int32_t MainClientHeight = 350;
constexpr std::int32_t WindowFrame = 4;
constexpr std::int32_t WindowCaption = 22;

}  // namespace

// Widens the extent to take in one point; nothing here shrinks it, so a new measurement has to
// start from EmptyExtent. Left and Top are held at 0 or more: with Left at 40, an x of 25 makes it
// 25 and an x of -5 makes it 0. A coordinate that was not measured counts as 0.
void SetMinMax(DiagramWindowState& window, std::int32_t x, std::int32_t y) {
  if (Printing) return;
  if (x == NotMeasured) x = 0;
  if (y == NotMeasured) y = 0;
  TRect& m = window.MinMax;
  m.Left = std::max(0, std::min(m.Left, x));
  m.Top = std::max(0, std::min(m.Top, y));
  m.Right = std::max(m.Right, x);
  m.Bottom = std::max(m.Bottom, y);
}

// Each corner is tested against all four sides, so a rectangle with its sides swapped widens the
// extent just as well.
void SetMinMaxRect(DiagramWindowState& window, const TRect& rect) {
  SetMinMax(window, rect.Left, rect.Top);
  SetMinMax(window, rect.Right, rect.Bottom);
}

// The sides are put in order first, so that a positive w or h grows the rectangle outwards. Left
// 30, Top 10, Right 10, Bottom 20 inflated by 2 and 2 becomes 8, 8, 32, 22.
TRect myInflateRect(TRect rect, std::int32_t w, std::int32_t h) {
  if (rect.Left > rect.Right) std::swap(rect.Left, rect.Right);
  if (rect.Top > rect.Bottom) std::swap(rect.Top, rect.Bottom);
  return {rect.Left - w, rect.Top - h, rect.Right + w, rect.Bottom + h};
}

DiagramModel::DiagramModel() {
  // The main window's record is the store's own; nothing frees it.
  main_.Record = std::shared_ptr<DiagramWindowRec>(std::shared_ptr<void>(), &Diagram.MainWindow);
  main_.IsMain = true;
  AllowFittoScreen.fill(true);
  // The bar works through a reference to the host, so the host is made first; the members are
  // declared in the same order, which destroys the bar before its host.
  animationHost_ = MakeDiagramAnimationHost(*this);
  animation_ = std::make_unique<AnimationBar>(*animationHost_);
}

// The slot is emptied only while it still points to this model, so another model installed there
// since stays in place.
DiagramModel::~DiagramModel() {
  if (WindowTable[Slot] == this) SetWindow<DiagramWindow>(nullptr);
}

DiagramWindowState* DiagramModel::Window(std::int32_t windowNo) {
  if (windowNo == 0) return &main_;
  return WindowOfRecord(ChildWindowRecord(windowNo));
}

// Finds the state of a record, or makes it when a hot area holds that record; a record without
// either gives nullptr. The map is keyed by the record's address, which stays valid as a key
// because the state shares ownership of the record.
DiagramWindowState* DiagramModel::WindowOfRecord(const DiagramWindowRec* record) {
  if (record == nullptr) return nullptr;
  if (record == main_.Record.get()) return &main_;
  if (const auto found = children_.find(record); found != children_.end())
    return found->second.get();
  for (const auto& area : Diagram.HotAreaList) {
    if (area->theForm.get() != record) continue;
    auto child = std::make_unique<DiagramWindowState>();
    child->Record = area->theForm;
    // A document keeps a child's mode and its Home button in the record.
    child->ToolBarVisible = area->theForm->ToolBarShown;
    child->GotoDBtnVisible = area->theForm->GotoDBtnShown;
    // Up a level shows with Home in a window that opens from a child window.
    child->UpaLevelBtnVisible = child->GotoDBtnVisible && area->theForm->InWindowNo != 0;
    // The default caption is written into the record itself, so later searches by caption, such as
    // the one in ClientSize, find it too.
    if (child->Record->Caption.empty()) child->Record->Caption = GetMessageText(MsgInputParameters);
    return children_.emplace(record, std::move(child)).first->second.get();
  }
  return nullptr;
}

void DiagramModel::ForgetGoneChildren() {
  for (auto child = children_.begin(); child != children_.end();) {
    // A count above 1 means that someone besides this state, normally a hot area, still owns the
    // record. At 1 the state is the last owner and can go.
    if (child->second->Record.use_count() > 1) {
      ++child;
      continue;
    }
    // FrontWindow and the view have to let go of the state before the erase below destroys it.
    if (FrontWindow == child->second.get()) FrontWindow = nullptr;
    if (view_) view_->WindowGone(*child->second);
    child = children_.erase(child);
  }
}

void DiagramModel::Refresh(DiagramWindowState& window) {
  if (view_) view_->Refresh(window);
}

bool DiagramModel::Shown(const DiagramWindowState& window) const {
  return window.Visible || (window.IsMain && view_ == nullptr && storedShown_);
}

void DiagramModel::Show(DiagramWindowState& window, bool front) {
  window.Visible = true;
  if (front) FrontWindow = &window;
  if (view_) view_->ShowWindow(window, front);
}

void DiagramModel::HideWindow(DiagramWindowState& window) {
  window.Visible = false;
  if (FrontWindow == &window) FrontWindow = nullptr;
  if (view_) view_->HideWindow(window);
}

bool DiagramModel::IsVisible() { return Shown(main_); }

void DiagramModel::Hide() {
  for (auto& [record, child] : children_) HideWindow(*child);
  HideWindow(main_);
}

void DiagramModel::ShowFocus() { Show(main_, true); }

// Unlike ShowFocus, this leaves a hidden window hidden: it raises a window that is already visible
// and does nothing else.
void DiagramModel::BringToFront() {
  // The diagram window that was in front last, else the main one.
  DiagramWindowState& window = FrontWindow ? *FrontWindow : main_;
  if (window.Visible) Show(window, true);
}

// Turns an outer size into a client size by taking off the frame on both sides, the caption and
// the bottom frame, and the status bar when it shows. An outer size of 608 by 376 without a status
// bar gives 600 by 350; results below 0 become 0.
void DiagramModel::SetStoredSize(std::int32_t width, std::int32_t height) {
  // With a display the view sizes the window and copies its client area in.
  if (view_) return;
  DiagramWindowRec& r = *main_.Record;
  r.ClientWidth = std::max(0, width - 2 * WindowFrame);
  r.ClientHeight = std::max(0, height - WindowCaption - WindowFrame -
                                   (main_.StatusBarVisible() ? main_.StatusBarHeight : 0));
}

// The record stores just the tool bar's left and top, so the right and bottom are worked out from
// its current size. Every number is narrowed to SmallInt and has to fit that range.
std::optional<DiagramWindow::HeaderSettings> DiagramModel::MainHeaderSettings() {
  const DiagramWindowRec& r = *main_.Record;
  const auto small = [](std::int32_t value) { return static_cast<SmallInt>(value); };
  HeaderSettings header;
  header.AnimationBar = {small(AnimationBarPlace.X), small(AnimationBarPlace.Y)};
  header.GridSpacing = {small(r.DiagramGridSpacing[0]), small(r.DiagramGridSpacing[1])};
  header.ToolBar = {small(r.ToolBarLeft), small(r.ToolBarTop),
                    small(r.ToolBarLeft + main_.ToolBarWidth),
                    small(r.ToolBarTop + main_.ToolBarHeight)};
  header.GridColorNo = small(r.DiagramGridColorNo);
  header.GridDrawn = r.DrawGrid;
  header.ToolBarVisible = main_.ToolBarVisible;
  header.AnimationBarVisible = AnimationBarVisible;
  return header;
}

// Takes over the two visibility flags and the animation bar's place; the grid fields and the tool
// bar rectangle of the header are not applied here. A negative interval is raised to 0 before the
// unsigned conversion, which would otherwise make a huge number of it.
void DiagramModel::SetMainHeaderSettings(const HeaderSettings& header) {
  main_.ToolBarVisible = header.ToolBarVisible;
  AnimationBarVisible = header.AnimationBarVisible;
  AnimationBarPlace = {header.AnimationBar.X, header.AnimationBar.Y};
  // The document's pace and loop; a pace outside 1 to 12 counts as 8.
  zol::AnimationSpeed =
      static_cast<std::uint32_t>(std::max<SmallInt>(Diagram.Animation.Interval, 0));
  animation_->LoopClick(Diagram.Animation.Loop);
  Refresh(main_);
}

// States whose hot areas are gone are freed first, so the loop below resets just the windows that
// remain. Emptying their extents lets the next measurement start afresh instead of widening the
// old model's.
void DiagramModel::ClearForNewModel() {
  ForgetGoneChildren();
  if (!view_) {
    main_.Record->ClientWidth = MainClientWidth;
    main_.Record->ClientHeight = MainClientHeight;
  }
  AllowFittoScreen.fill(true);
  AnimationBarVisible = false;
  AnimationBarPlace = {10, 10};
  storedShown_ = false;
  doPrint_ = false;
  PictureExtentX = PictureExtentY = 0;
  // The undo copy belongs to the model that was open.
  DisposeBackup();
  for (DiagramWindowState* window : AllWindows()) {
    window->ForgetItems();
    window->MinMax = EmptyExtent;
    window->ToolBarVisible = true;
  }
  CalcsDone = false;
}

// The view hears of each child before the map frees it, and FrontWindow is cleared because it may
// point to one of them. The main record is carried over the reset of main_, since a fresh state
// has no link to the store.
void DiagramModel::ResetForStart() {
  if (view_)
    for (auto& [record, child] : children_) view_->WindowGone(*child);
  children_.clear();
  FrontWindow = nullptr;
  // The main window's record is the store's; the rest of its state starts
  // over (the view sets its bar sizes again when it is made).
  std::shared_ptr<DiagramWindowRec> record = main_.Record;
  main_ = DiagramWindowState{};
  main_.Record = std::move(record);
  main_.IsMain = true;
  // The animation bar's movie settings too (its folder, every how many
  // frames).
  animation_ = std::make_unique<AnimationBar>(*animationHost_);
  ClearForNewModel();
}

// The pointers are borrowed: a child's pointer dies when ForgetGoneChildren or ResetForStart frees
// its state, so the list should not be kept across those calls.
std::vector<DiagramWindowState*> DiagramModel::AllWindows() {
  std::vector<DiagramWindowState*> windows{&main_};
  for (auto& [record, child] : children_) windows.push_back(child.get());
  return windows;
}

std::vector<PlotObjectRec*> DiagramModel::RichTextObjects(const DiagramWindowState& window) const {
  std::vector<PlotObjectRec*> objects;
  for (const auto& object : DiagramObjects.ObjectList)
    if (object->ObjectType == PlotObjecttype::PRTF && window.Holds(object->WindowNo))
      objects.push_back(object.get());
  return objects;
}

bool DiagramModel::ToolBarVisible() { return (FrontWindow ? *FrontWindow : main_).ToolBarVisible; }

void DiagramModel::HideorShowToolBar() { HideorShowToolBar(FrontWindow ? *FrontWindow : main_); }

bool DiagramModel::HasInputOrOutput() { return HasInputorOutput(main_); }

void DiagramModel::Repaint() {
  for (DiagramWindowState* window : AllWindows())
    if (window->Visible) Refresh(*window);
}

// Each entry carries the button's position in the whole button list, counted from 0, which is the
// index SetPlotButtonNumber and FreePlotButton expect.
std::vector<DiagramWindow::PlotButtonRef> DiagramModel::PlotButtons() {
  std::vector<PlotButtonRef> buttons;
  for (std::size_t i = 0; i < Diagram.ButtonList.size(); ++i) {
    const DiagramButtonRec& button = *Diagram.ButtonList[i];
    if (button.ButtonType == TButtonType::PlotBButton)
      buttons.push_back({static_cast<std::int32_t>(i), button.Tag});
  }
  return buttons;
}

void DiagramModel::SetPlotButtonNumber(std::int32_t index, std::int32_t plotNo) {
  if (index < 0 || index >= static_cast<std::int32_t>(Diagram.ButtonList.size())) return;
  Diagram.ButtonList[static_cast<std::size_t>(index)]->Tag = plotNo;
}

// Erasing moves the later buttons down by one: after index 2 is freed, the button at 5 is at 4.
// Indices taken from PlotButtons before the call have to be adjusted or used from the highest
// down.
void DiagramModel::FreePlotButton(std::int32_t index) {
  if (index < 0 || index >= static_cast<std::int32_t>(Diagram.ButtonList.size())) return;
  Diagram.ButtonList.erase(Diagram.ButtonList.begin() + index);
  Repaint();
}

void DiagramModel::StepMovie(std::int32_t index) {
  if (index < 0 || index >= static_cast<std::int32_t>(Diagram.ButtonList.size())) return;
  zol::StepMovie(*Diagram.ButtonList[static_cast<std::size_t>(index)]);
}

// Captions are upper-cased but name is not, so the caller has to pass it in upper case. The search
// runs from the last hot area to the first, so the later of two equal captions wins, and a child
// captioned MAIN wins over the main window. An unknown name gives 0.
std::int32_t DiagramModel::ClientSize(const std::string& name, bool height) {
  const DiagramWindowState* window = nullptr;
  for (std::size_t n = Diagram.HotAreaList.size(); n >= 1; --n) {
    DiagramWindowState* child = Window(static_cast<std::int32_t>(n));
    if (child && UpperCase(child->Record->Caption) == name) {
      window = child;
      break;
    }
  }
  if (!window && name == MainName) window = &main_;
  if (!window) return 0;
  return height ? window->ClientHeight() : window->ClientWidth();
}

// Matches the hot areas' names, not the window captions, without regard to case. Every match is
// shown in front in turn, so the last one ends up on top.
bool DiagramModel::ShowChildWindows(const std::string& name) {
  bool shown = false;
  const std::string wanted = UpperCase(name);
  for (std::size_t n = 1; n <= Diagram.HotAreaList.size(); ++n) {
    if (UpperCase(Diagram.HotAreaList[n - 1]->Name) != wanted) continue;
    if (DiagramWindowState* child = Window(static_cast<std::int32_t>(n))) {
      Show(*child, true);
      shown = true;
    }
  }
  return shown;
}

void DiagramModel::ShowDiagramWindowNo(std::int32_t n) {
  if (DiagramWindowState* window = Window(n)) Show(*window, true);
}

bool DiagramModel::HasInput(const DiagramWindowState& window) const {
  if (!Shown(window)) return false;
  return std::any_of(Diagram.TextList.begin(), Diagram.TextList.end(),
                     [](const auto& item) { return item->TextType == DiagTextType::inputvar; });
}

bool DiagramModel::HasInputorOutput(const DiagramWindowState& window) const {
  if (!Shown(window)) return false;
  for (const auto& item : Diagram.TextList)
    if (item->TextType == DiagTextType::inputvar || item->TextType == DiagTextType::outputvar)
      return true;
  for (const auto& object : DiagramObjects.ObjectList) {
    for (std::size_t k = 1; k <= 4; ++k) {
      // The variable slots used here are 1 to 4. The number is validated before it indexes the
      // main block's variables, as a slot need not hold a variable.
      const SmallInt varNo = object->VarNo[k];
      if (ValidMainVarNo(varNo) && MainBlock->Variable[varNo]->InUse != 0) return true;
    }
  }
  return false;
}

bool DiagramModel::Clear(DiagramWindowState& window) {
  bool cleared = false;
  RunWindowCommand(CommandEffect::ChangesModel, [&] {
    // This return leaves the lambda, not Clear; cleared is then still false, which tells the
    // caller that the answer was not Yes and that items and undo copy were left alone.
    if (ShowAlert(GetMessageText(MsgConfirmClearWindow), AlertWarningYesNo, true) != mrYes) return;
    if (window.IsMain) {
      FreeDiagramItems(false);
      DiagramObjects.ObjectList.clear();
      DisposeMetaFile();
      ForgetGoneChildren();
    } else {
      EmptyWindow(window.DiagramWindowNo());
    }
    DisposeBackup();
    window.ForgetItems();
    DocumentSaved = false;
    Refresh(window);
    cleared = true;
  });
  return cleared;
}

// Removes text items and objects from the shared lists; buttons, check boxes and radio groups are
// not touched. Window states may still remember the removed items, so Clear calls ForgetItems
// afterwards.
void DiagramModel::EmptyWindow(std::int32_t windowNo) {
  auto& texts = Diagram.TextList;
  texts.erase(std::remove_if(texts.begin(), texts.end(),
                             [&](const auto& item) { return item->WindowNo == windowNo; }),
              texts.end());
  auto& objects = DiagramObjects.ObjectList;
  objects.erase(std::remove_if(objects.begin(), objects.end(),
                               [&](const auto& object) { return object->WindowNo == windowNo; }),
                objects.end());
}

void DiagramModel::HideorShowToolBar(DiagramWindowState& window) {
  ErrorState = 0;
  // Written before the switch, from the old value, so the record already holds the state that the
  // branches below bring about.
  window.Record->ToolBarShown = !window.ToolBarVisible;
  if (window.ToolBarVisible) {
    window.ToolBarVisible = false;
    DisposeBackup();
    MediaPlayerFollowsMode(false);
  } else {
    window.ToolBarVisible = true;
    if (AnimationRunning) ErrorState = StopRequest;
    MediaPlayerFollowsMode(true);
    // The tool bar stays inside the client area.
    DiagramWindowRec& r = *window.Record;
    // The outer max settles the case of a client area narrower than the bar: a width of 150 and a
    // bar of 200 give -50, which becomes 0.
    r.ToolBarLeft = std::max(0, std::min(r.ToolBarLeft, r.ClientWidth - window.ToolBarWidth));
    r.ToolBarTop = std::max(0, std::min(r.ToolBarTop, r.ClientHeight - window.ToolBarHeight));
  }
  UnselectAll(window);
  DocumentSaved = false;
  Refresh(window);
}

void DiagramModel::FormClose(DiagramWindowState& window) {
  // Read before HideWindow, which clears FrontWindow when this window is the front one.
  const bool wasFront = FrontWindow == &window;
  HideWindow(window);
  if (!wasFront) return;
  if (!window.IsMain) {
    Show(main_, true);
  } else if (view_) {
    view_->ActivateNextDocumentWindow();
  }
}

std::int32_t DiagramModel::FormMouseWheel(DiagramWindowState& window, std::int32_t delta) {
  // A positive delta scrolls up: from 50, a delta of 120 gives -70, held at 0. The inner max keeps
  // the upper bound from falling below the lower one, which std::clamp does not allow.
  window.ScrollY = std::clamp(window.ScrollY - delta, 0, std::max(0, window.ScrollRangeY));
  return window.ScrollY;
}

void DiagramModel::SetScrolls(DiagramWindowState& window) {
  if (Printing) return;
  window.ScrollRangeY = window.MinMax.Bottom;
  window.ScrollRangeX = window.MinMax.Right;
}

void DiagramModel::PrepareMetaFile(DiagramWindowState& window) {
  DiagramWindowRec& r = *window.Record;
  r.DWidth = r.DHeight = 0;
  if (!window.IsMain || Diagram.BackgroundPicture.empty()) return;
  // Extents are in 0.01 mm; a pixel is 25.4 of them at the screen's 96 dpi.
  constexpr double PerPixel = 25.4;
  const double scale = static_cast<double>(DrawScale);
  double width = 0;
  double height = 0;
  if (PictureExtentX == 0 || PictureExtentY == 0) {
    // A picture without a size takes the client area less 20 pixels and
    // keeps that size.
    width = r.ClientWidth - 20;
    height = r.ClientHeight - 20;
    // The reverse of the conversion in the next branch: at scale 1 a client width of 600 gives 580
    // pixels, stored as 14732. Later calls then find a size and take that branch.
    PictureExtentX = static_cast<std::int32_t>(std::lround(width * PerPixel / scale));
    PictureExtentY = static_cast<std::int32_t>(std::lround(height * PerPixel / scale));
  } else if (PictureExtentX > 0) {
    // An extent of 2540 is 100 pixels on the screen; while printing that is multiplied by the
    // drawing scale.
    width = std::round(PictureExtentX / PerPixel * (Printing ? scale : 1.0));
    height = std::round(PictureExtentY / PerPixel * (Printing ? scale : 1.0));
  } else {
    // Negative extents give only the aspect ratio: the picture fills the
    // client width.
    constexpr double PixelsPerMillimetre = 96 / 25.4;
    width = std::round(r.ClientWidth * -100.0 * PixelsPerMillimetre / PictureExtentX);
    height = std::round(PictureExtentY * width / PictureExtentX);
  }
  // The size is stored without its sign, so extents of opposite signs still give a positive
  // height.
  r.DWidth = static_cast<std::int32_t>(std::fabs(width));
  r.DHeight = static_cast<std::int32_t>(std::fabs(height));
}

// The extents go with the picture; left behind, they would be taken as the size of the next one by
// PrepareMetaFile.
void DiagramModel::DisposeMetaFile() {
  Diagram.BackgroundPicture.clear();
  PictureExtentX = PictureExtentY = 0;
  Diagram.MainWindow.DWidth = Diagram.MainWindow.DHeight = 0;
}

namespace {
// Lets the reset hook skip a model that nobody has asked for yet; calling TheDiagramModel there
// would create one just to reset it.
bool diagramModelMade = false;
}  // namespace

DiagramModel& TheDiagramModel() {
  static DiagramModel model;
  diagramModelMade = true;
  return model;
}

// The model outlives every start of the program in one process.
ZOL_RESET_HOOK([] {
  if (diagramModelMade) TheDiagramModel().ResetForStart();
})

void InstallDiagramModel() {
  SetWindow<DiagramWindow>(&TheDiagramModel());
  RegisterAddDiagramTextOpener();
}

}  // namespace zol
