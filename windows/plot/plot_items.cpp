/*
 * Keeps the selection, order and clipboard traffic of the working plot's text items and objects.
 * Copying and cutting turn the selected items into streams, and PasteItemStreams reads them back
 * and appends the items to the lists. The lists own their items, while SelectedText,
 * FirstSelectedText and SelectedObjectPtr are plain pointers into them, so code that removes items
 * must clear these too. The reordering and vertex commands act on the single selected item or
 * marked vertex and then repaint.
 */
#include "windows/plot/plot_items.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "core/alerts.h"
#include "core/clipboard_formats.h"
#include "core/global_reset.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/program_flags.h"
#include "core/settings.h"
#include "core/sounds.h"
#include "core/user_interface.h"
#include "plot/metafile_header.h"
#include "plot/plot_list.h"
#include "plot/plot_picture_writer.h"
#include "plot/plot_undo.h"
#include "plot/plot_view_link.h"
#include "plot/poly_line_vertices.h"
#include "windows/plot/plot_item_stream.h"

namespace zol {

// The plot that items were last copied from. PasteItemStreams compares it with the current plot
// and shifts copies pasted back there, so that they do not cover their originals.
std::int32_t LastCopyTextObjectWindow = -1;

namespace {

void ResetItemState() { LastCopyTextObjectWindow = -1; }
ZOL_RESET_HOOK(ResetItemState)

// Where a pasted picture's top-left corner goes.
constexpr SmallInt PastedPictureCorner = 20;

void Offset(SmallRect& rect, int dx, int dy) {
  rect.Left = static_cast<SmallInt>(rect.Left + dx);
  rect.Right = static_cast<SmallInt>(rect.Right + dx);
  rect.Top = static_cast<SmallInt>(rect.Top + dy);
  rect.Bottom = static_cast<SmallInt>(rect.Bottom + dy);
}

// A pasted point moved by d, held at the ends of the coordinate range.
int Shifted(int v, int d) {
  // The sum is formed in a wider type, since int could overflow before the clamp: the largest int
  // moved by 5 stays the largest int.
  const long long moved = static_cast<long long>(v) + d;
  return static_cast<int>(std::clamp<long long>(moved, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}

}  // namespace

void UpdatePolyBounds(PlotObjectRec& object) {
  // With fewer than two points the old rectangle stays, unlike PolyBounds, which returns empty
  // bounds when there are no points.
  if (!object.Pts || object.NPts < 2) return;
  const auto begin = object.Pts->begin(), end = begin + object.NPts;
  const auto [left, right] =
      std::minmax_element(begin, end, [](auto& a, auto& b) { return a.X < b.X; });
  const auto [top, bottom] =
      std::minmax_element(begin, end, [](auto& a, auto& b) { return a.Y < b.Y; });
  object.theRect = {static_cast<SmallInt>(left->X), static_cast<SmallInt>(top->Y),
                    static_cast<SmallInt>(right->X), static_cast<SmallInt>(bottom->Y)};
}

namespace {

// Moves the selected items of a list into taken, closing the gaps.
template <class List>
List TakeSelected(List& list) {
  // Moving an item out leaves a null pointer in its slot, and the erase below removes those slots.
  // Both lists keep their order.
  List taken;
  for (auto& item : list)
    if (item->Selected) taken.push_back(std::move(item));
  std::erase(list, nullptr);
  return taken;
}

bool WriteStreamsToClipboard(const PlotItemStreams& streams) {
  std::vector<std::pair<std::string, std::string>> formats;
  if (!streams.Text.empty()) formats.emplace_back(PlotTextClipboardFormat, streams.Text);
  if (!streams.Objects.empty()) formats.emplace_back(PlotObjectsClipboardFormat, streams.Objects);
  // With nothing to write the clipboard keeps what it holds, and the false result tells
  // CopyItemsToClip not to record a copy.
  if (formats.empty()) return false;
  UI().CopyFormatsToClipboard(formats);
  return true;
}

// A picture object of the working copy's plot with a new rectangle's other
// values, holding the metafile at its own size (shrunk into the client
// area unless keepSize).
std::unique_ptr<PlotObjectRec> PictureObject(const std::vector<std::uint8_t>& metafile,
                                             const MetafileHeader& header, bool keepSize) {
  auto object = std::make_unique<PlotObjectRec>();
  object->ObjectType = PlotObjecttype::PMeta;
  object->LineNo = 1;
  object->FillColor = 0xFFFFFF;
  object->SingleArrow = true;
  object->WindowNo = static_cast<SmallInt>(WorkingPlot.PlotWindowNo);
  object->Selected = true;
  object->aMeta = metafile;
  // 96 dots per inch stands in when the view reports no resolution.
  const int ppi = PlotView().DotsPerInch().X > 0 ? PlotView().DotsPerInch().X : 96;
  const PictureSize size = MetafilePixelSize(header, ppi);
  double width = size.Width, height = size.Height;
  const PlotViewSize client = PlotView().ClientSize();
  if (!keepSize && client.Width > 0 && client.Height > 0 &&
      (width > client.Width || height > client.Height)) {
    // The larger ratio makes both sides fit and keeps the proportions. A picture of 1000 by 600 in
    // a client area of 500 by 400 has ratios 2 and 1.5, so it becomes 500 by 300.
    const double ratio = std::max(width / client.Width, height / client.Height);
    width = std::nearbyint(width / ratio);
    height = std::nearbyint(height / ratio);
  }
  object->theRect = {PastedPictureCorner, PastedPictureCorner,
                     static_cast<SmallInt>(PastedPictureCorner + width),
                     static_cast<SmallInt>(PastedPictureCorner + height)};
  object->myCopyRect = object->theRect;
  return object;
}

// The picture on the clipboard pasted as an object; a damaged one sounds
// the error.
void PastePicture(bool keepSize) {
  std::vector<std::uint8_t> metafile;
  // A metafile is preferred because it can be stored as it is; a bitmap comes next and a DIB last.
  // Finding none of them ends the paste silently.
  if (const std::optional<std::string> bytes = UI().ClipboardData(MetafileClipboardFormat)) {
    metafile.assign(bytes->begin(), bytes->end());
  } else {
    // A plain image is wrapped in a metafile of its own.
    std::optional<std::string> image = UI().ClipboardData(BitmapClipboardFormat);
    if (!image) image = UI().ClipboardData(DibClipboardFormat);
    if (!image) return;
    const std::optional<std::vector<std::uint8_t>> wrapped =
        PlotPictureWriters().Get().ImageToMetafile(*image);
    if (!wrapped) {
      PlayErrorSound();
      return;
    }
    metafile = *wrapped;
  }
  // The header supplies the size for the object's rectangle, so nothing is added to the plot until
  // it has been read.
  const std::optional<MetafileHeader> header = ReadMetafileHeader(metafile);
  if (!header) {
    PlayErrorSound();
    return;
  }
  WorkingPlot.PlotObjectList->push_back(PictureObject(metafile, *header, keepSize));
  UI().EmptyClipboard();
  DocumentSaved = false;
}

// Moves item at index by step places (or to an end), within the list.
template <class List, class Item>
void MoveInList(List& list, const Item* item, int to) {
  const auto at = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == item; });
  if (at == list.end()) return;
  const int from = static_cast<int>(at - list.begin());
  // The target is the index after the move, since the item is taken out before it is inserted.
  // Moving A to 2 in A B C D leaves B C D and then gives B C A D.
  to = std::clamp(to, 0, static_cast<int>(list.size()) - 1);
  auto moved = std::move(list[from]);
  list.erase(list.begin() + from);
  list.insert(list.begin() + to, std::move(moved));
}

// Moves the one selected object, else the one selected text item: where(i,
// n) gives the new index of an item at i in a list of n.
template <class Where>
void Reorder(Where where) {
  PlotWorkingCopy& w = WorkingPlot;
  const auto indexOf = [](auto& list, const auto* item) {
    for (std::size_t i = 0; i < list.size(); ++i)
      if (list[i].get() == item) return static_cast<int>(i);
    return -1;
  };
  // Objects are tried before texts, and both the count and the pointer must agree. A pointer that
  // is not in the list gives -1 and moves nothing.
  if (NObjectItemsSelected() == 1 && SelectedObjectPtr) {
    const int i = indexOf(*w.PlotObjectList, SelectedObjectPtr);
    if (i >= 0)
      MoveInList(*w.PlotObjectList, SelectedObjectPtr,
                 where(i, static_cast<int>(w.PlotObjectList->size())));
  } else if (NTextItemsSelected() == 1 && w.SelectedText) {
    const int i = indexOf(*w.PlotTextList, w.SelectedText);
    if (i >= 0)
      MoveInList(*w.PlotTextList, w.SelectedText,
                 where(i, static_cast<int>(w.PlotTextList->size())));
  }
  PlotView().Repaint();
}

void PointLimitWarning() {
  ShowAlert(GetMessageText(ErrTooManyPolylinePoints), AlertWarning, true);
}

PlotObjectRec* SelectedPolyLine() {
  PlotObjectRec* object = SelectedObjectPtr;
  if (!object || object->ObjectType != PlotObjecttype::PPolyLine || !object->Pts) return nullptr;
  // A SelectedPt of 0 or -1 marks no vertex, so AddPoint and DeletePoint do nothing then, even if
  // the poly-line is selected.
  if (object->SelectedPt < 1 || object->SelectedPt > object->NPts) return nullptr;
  return object;
}

}  // namespace

std::int32_t NTextItemsSelected() {
  return static_cast<std::int32_t>(std::count_if(WorkingPlot.PlotTextList->begin(),
                                                 WorkingPlot.PlotTextList->end(),
                                                 [](auto& text) { return text->Selected; }));
}

std::int32_t NObjectItemsSelected() {
  return static_cast<std::int32_t>(std::count_if(WorkingPlot.PlotObjectList->begin(),
                                                 WorkingPlot.PlotObjectList->end(),
                                                 [](auto& object) { return object->Selected; }));
}

void SetFirstSelectedText() {
  PlotWorkingCopy& w = WorkingPlot;
  // The pointer survives only while it names a selected item among several; otherwise it is looked
  // up again.
  if (NTextItemsSelected() <= 1) w.FirstSelectedText = nullptr;
  if (w.FirstSelectedText && !w.FirstSelectedText->Selected) w.FirstSelectedText = nullptr;
  if (w.FirstSelectedText) return;
  // The loop does not stop at a match, so with several selected texts the last one in the list is
  // taken.
  for (auto& text : *w.PlotTextList)
    if (text->Selected) w.FirstSelectedText = text.get();
}

void SelectAllText() {
  PlotWorkingCopy& w = WorkingPlot;
  for (auto& text : *w.PlotTextList) text->Selected = true;
  SetFirstSelectedText();
  if (w.FirstSelectedText) PlotSelectionKind = 1;
  PlotView().Repaint();
}

void SelectText(PlotTextRec& text) {
  PlotWorkingCopy& w = WorkingPlot;
  text.Selected = true;
  w.SelectedText = &text;
  // The first item of a selection fixes FirstSelected, its type and PlotSelectionKind. Later items
  // change SelectedText but leave those as they are.
  if (w.FirstSelectedType != PSelectType::pNone) return;
  for (std::size_t i = 0; i < w.PlotTextList->size(); ++i)
    if ((*w.PlotTextList)[i].get() == &text) {
      w.FirstSelected = static_cast<std::int32_t>(i);
      w.SelectedTextNo = static_cast<std::int32_t>(i);
    }
  w.FirstSelectedType = PSelectType::PText;
  PlotSelectionKind = 1;
}

void SelectObject(PlotObjectRec& object) {
  PlotWorkingCopy& w = WorkingPlot;
  object.Selected = true;
  SelectedObjectPtr = &object;
  // As in SelectText, an object that joins an existing selection becomes the current one without
  // replacing the first.
  if (w.FirstSelectedType != PSelectType::pNone) return;
  for (std::size_t i = 0; i < w.PlotObjectList->size(); ++i)
    if ((*w.PlotObjectList)[i].get() == &object) w.FirstSelected = static_cast<std::int32_t>(i);
  w.FirstSelectedType = PSelectType::PObject;
  // An object of another type leaves PlotSelectionKind at its former value.
  switch (object.ObjectType) {
    case PlotObjecttype::PLine: PlotSelectionKind = 2; break;
    case PlotObjecttype::PBox: PlotSelectionKind = 3; break;
    case PlotObjecttype::PCircle: PlotSelectionKind = 4; break;
    case PlotObjecttype::PMeta: PlotSelectionKind = 5; break;
    case PlotObjecttype::PPolyLine: PlotSelectionKind = 7; break;
    default: break;
  }
}

void CuttoClip() {
  PlotWorkingCopy& w = WorkingPlot;
  // These local lists own the cut items from here on and destroy them when the function returns,
  // so the streams must be written before that.
  const TextItemList texts = TakeSelected(*w.PlotTextList);
  const ObjectItemList objects = TakeSelected(*w.PlotObjectList);
  // These pointers may name items that were just taken out, and would dangle once the local lists
  // are gone.
  w.SelectedText = w.FirstSelectedText = nullptr;
  SelectedObjectPtr = nullptr;
  WriteStreamsToClipboard(WritePlotItemStreams(texts, objects));
  UnselectAll();
}

PlotItemStreams SelectedItemStreams() {
  PlotWorkingCopy& w = WorkingPlot;
  TextItemList texts;
  ObjectItemList objects;
  for (auto& text : *w.PlotTextList)
    if (text->Selected) texts.push_back(std::make_unique<PlotTextRec>(*text));
  for (auto& object : *w.PlotObjectList) {
    if (!object->Selected) continue;
    // The changes below are made to a copy, so the plot's own object keeps its lock and CopyPts
    // while the pasted one arrives unlocked.
    auto copy = std::make_unique<PlotObjectRec>(*object);
    copy->CopyPts.reset();
    copy->Locked = false;
    objects.push_back(std::move(copy));
  }
  return WritePlotItemStreams(texts, objects);
}

bool CopyItemsToClip() {
  // Copying is refused while the tool bar is hidden, with the clipboard and the remembered plot
  // unchanged.
  if (!PlotView().ToolBarVisible()) return false;
  if (!WriteStreamsToClipboard(SelectedItemStreams())) return false;
  LastCopyTextObjectWindow = WorkingPlot.PlotWindowNo;
  return true;
}

void CutWithUndo() {
  // Both answers are taken first, and the undo is made before CuttoClip, because afterwards the
  // selected items are no longer in the lists.
  const bool texts = NTextItemsSelected() > 0, objects = NObjectItemsSelected() > 0;
  ClearUndo();
  if (texts) MakeUndo(UPlotText);
  if (objects) MakeUndo(UPlotObjects);
  CuttoClip();
  DocumentSaved = false;
}

bool PasteItemStreams(const std::optional<std::string>& textStream,
                      const std::optional<std::string>& objectStream, bool pictureFirst) {
  PlotWorkingCopy& w = WorkingPlot;
  const bool samePlot = LastCopyTextObjectWindow == w.PlotWindowNo;
  // Both streams are read before anything is pasted: a damaged one pastes
  // nothing of either.
  std::optional<PlotItems> texts, objects;
  // A missing stream is no error; false comes back solely when a stream is present but cannot be
  // read.
  if (textStream && !(texts = ReadPlotItemStream(*textStream, false))) return false;
  if (objectStream && !(objects = ReadPlotItemStream(*objectStream, true))) return false;
  if (texts) {
    for (auto& text : texts->Texts) {
      text->Selected = false;
      if (samePlot) Offset(text->theRect, 10, 10);
      w.PlotTextList->push_back(std::move(text));
    }
    DocumentSaved = false;
  }
  // With a picture on the clipboard the objects are left out, though their stream had to be
  // readable, and the texts above are already pasted.
  if (pictureFirst || !objects) return true;
  for (auto& object : objects->Objects) {
    object->Selected = false;
    object->IsZoomPlotObj = false;
    object->WindowNo = static_cast<SmallInt>(w.PlotWindowNo);
    if (samePlot) Offset(object->theRect, 10, 10);
    // The points move by 5 on whichever plot they land, and the bounds are then taken from them,
    // which replaces the shift by 10 above. A vertex at (40, 60) lands at (45, 65).
    if (object->ObjectType == PlotObjecttype::PPolyLine) {
      for (int i = 0; i < object->NPts; ++i) {
        (*object->Pts)[i].X = Shifted((*object->Pts)[i].X, 5);
        (*object->Pts)[i].Y = Shifted((*object->Pts)[i].Y, 5);
      }
      UpdatePolyBounds(*object);
    }
    w.PlotObjectList->push_back(std::move(object));
  }
  DocumentSaved = false;
  return true;
}

void PasteItems(bool ctrlDown) {
  UserInterface& ui = UI();
  const bool picture = ui.ClipboardHolds(MetafileClipboardFormat) ||
                       ui.ClipboardHolds(BitmapClipboardFormat) ||
                       ui.ClipboardHolds(DibClipboardFormat);
  // A damaged stream sounds the error and also keeps the picture from being pasted. Holding Ctrl
  // pastes the picture at its own size.
  if (!PasteItemStreams(ui.ClipboardData(PlotTextClipboardFormat),
                        ui.ClipboardData(PlotObjectsClipboardFormat), picture))
    PlayErrorSound();
  else if (picture)
    PastePicture(ctrlDown);
  UnselectAll();
}

void MoveForward() {
  // The end of the list is the front, which is why OnObject searches from there. In a list of 4
  // the item at 1 goes to 2, and the one at 3 stays.
  Reorder([](int i, int n) { return i < n - 1 ? i + 1 : i; });
}
void MoveToFront() {
  Reorder([](int, int n) { return n - 1; });
}
void MoveBackward() {
  Reorder([](int i, int) { return i > 0 ? i - 1 : i; });
}
void MoveToBack() {
  Reorder([](int, int) { return 0; });
}

bool AddPoint() {
  PlotObjectRec* object = SelectedPolyLine();
  if (!object) return false;
  // False without a message means that no vertex was marked; at the point limit the user is
  // warned, and the document is not marked as changed.
  if (!InsertVertexBesideSelected(*object)) {
    PointLimitWarning();
    return false;
  }
  DocumentSaved = false;
  PlotView().Repaint();
  return true;
}

bool DeletePoint() {
  PlotObjectRec* object = SelectedPolyLine();
  if (!object) return false;
  // A poly-line keeps 2 points and a polygon 3, or it could be neither
  // drawn nor hit.
  const bool polygon = !object->SingleArrow;
  // A polygon of 4 points may lose one, but a polygon of 3 or an open line of 2 sounds the error
  // and stays as it is.
  if (object->NPts <= (polygon ? 3 : 2)) {
    PlayErrorSound();
    return false;
  }
  RemoveSelectedVertex(*object);
  DocumentSaved = false;
  PlotView().Repaint();
  return true;
}

}  // namespace zol
