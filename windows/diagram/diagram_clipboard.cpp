// Cut, Copy and Paste of a diagram window.  Copy with nothing selected puts
// the picture of the whole window on the clipboard; with a selection the
// picture of the selected objects and text items and the three Diagram
// streams.  Paste reads the streams back (10 pixels right and down,
// selected), or gives text to the in-place editor, or makes a picture
// object of a picture another program put there.  Every command takes the
// undo copy first.
#include <algorithm>
#include <cmath>
#include <utility>

#include "core/clipboard_formats.h"
#include "core/message_ids.h"
#include "core/model.h"
#include "core/program_flags.h"
#include "core/rich_text.h"
#include "core/user_interface.h"
#include "diagram/diagram_items.h"
#include "diagram/diagram_sliders.h"
#include "files/diagram_text_records.h"
#include "plot/diagram_objects.h"
#include "plot/metafile_header.h"
#include "plot/plot_picture_writer.h"
#include "windows/diagram/diagram_clipboard_streams.h"
#include "windows/diagram/diagram_hit_test.h"
#include "windows/diagram/diagram_model.h"
#include "windows/diagram/diagram_mouse_geometry.h"
#include "windows/diagram/diagram_object_drawing.h"
#include "windows/diagram/diagram_output_mapping.h"
#include "windows/diagram/diagram_text_drawing.h"

namespace zol {

namespace {

// Pasted items lie this far right and down of their originals; a poly-line
// pasted into a window of its source's number this far.
constexpr std::int32_t PasteOffset = 10;
constexpr std::int32_t PolyLinePasteOffset = 5;
// A pasted picture's corner, and the margin of its shrink into the window.
constexpr SmallInt PastedPictureCorner = 20;
// A pasted picture is measured as if it were 5 % larger, so one that has to shrink ends up a
// little smaller than the client area rather than exactly as large.
constexpr double PictureMargin = 1.05;
constexpr int DefaultScreenPPI = 96;
// A pasted rich-text object's rectangle: its left and top, and its right
// and bottom this far inside the client area.
constexpr std::int32_t RichPasteLeft = 5;
constexpr std::int32_t RichPasteTop = 20;
constexpr std::int32_t RichPasteRight = 20;
constexpr std::int32_t RichPasteBottom = 10;
// The margin of a whole-window picture.
constexpr std::int32_t WholePictureMargin = 20;
// A group's text records hold theRect at this byte.
constexpr std::size_t RecordRectAt = 19;

// The clipboard interface carries data as std::string and the stream code works on byte vectors.
// The copy goes by length, so zero bytes inside a stream survive it.
std::string AsString(const std::vector<std::uint8_t>& bytes) {
  return std::string(bytes.begin(), bytes.end());
}

std::vector<std::uint8_t> AsBytes(const std::string& text) {
  return std::vector<std::uint8_t>(text.begin(), text.end());
}

// The upper-case name of a main-block variable (empty for none).
std::string VariableName(SmallInt varNo) {
  // The check must come before the index. A number that fails it gives an empty name, which
  // VariableNumber turns into 0 on paste, so an unbound item stays unbound.
  if (!ValidMainVarNo(varNo)) return {};
  return UpperCase(MainBlock->Variable[static_cast<std::size_t>(varNo)]->Name);
}

// The number of the main-block variable of that name, 0 none.
SmallInt VariableNumber(const std::string& ucName) {
  // The name must already be in upper case, as VariableName writes it, because only the document's
  // own names are converted here. Numbers start at 1, which leaves 0 free to mean no match.
  if (ucName.empty() || MainBlock == nullptr) return 0;
  for (std::int32_t n = 1; n <= MainBlock->NVars; ++n)
    if (UpperCase(MainBlock->Variable[static_cast<std::size_t>(n)]->Name) == ucName)
      return static_cast<SmallInt>(n);
  return 0;
}

// A freshly read group's text items move with it, in its nested groups too.
void MoveGroupTexts(const std::shared_ptr<const ObjectGroup>& shared, std::int32_t by) {
  // An object without a group ends the recursion here.
  if (!shared) return;
  // The group is shared as const, and a change made through this cast shows for every holder. That
  // suits a group just read from the stream, which only the pasted object holds.
  ObjectGroup& group = *std::const_pointer_cast<ObjectGroup>(shared);
  for (auto& record : group.TextRecords) {
    if (record.size() < DiagramRecordSize) continue;
    // The rectangle is four 16-bit values in a row, at bytes 19, 21, 23 and 25. With by = 10 a
    // stored left of 100 becomes 110, and the rest of the record stays as it was.
    for (std::size_t k = 0; k < 4; ++k) {
      const std::size_t at = RecordRectAt + 2 * k;
      PatchInt16(record, at, static_cast<std::int16_t>(RecordInt16(record.data(), at) + by));
    }
  }
  for (auto& member : group.Objects) MoveGroupTexts(member->Group, by);
}

template <class List>
bool AnySelectedOf(const DiagramWindowState& window, const List& list) {
  // Selected items of other diagram windows share the same lists, so the window test is as
  // necessary as the selection test.
  return std::any_of(list.begin(), list.end(), [&](const auto& item) {
    return item->Selected && window.Holds(item->WindowNo);
  });
}

// A pasted input item gets its drop-down list back, with the stored
// entry chosen (else the first) as a document's list would.
void PasteDropDown(DiagramTextRec& item, const ClipboardText& text) {
  DiagramDropDown& list = item.DropDown.emplace();
  list.Entries = text.DropDownStrings;
  list.Width = text.DropDownWidth;
  const auto count = static_cast<std::int32_t>(list.Entries.size());
  // The stored index counts from 0 and is kept only when it points into the list: with three
  // entries, 2 stays 2, while 3 or -1 becomes 0.
  list.ItemIndex = item.DropDownIndex >= 0 && item.DropDownIndex < count ? item.DropDownIndex : 0;
}

// Plain text as a document, each line a paragraph; text that reads like
// rich text stays text.
RichDocument PlainTextDocument(const std::string& text) {
  RichDocument document;
  std::size_t start = 0;
  // Each pass adds one paragraph before it looks for the end, so empty text still gives one empty
  // paragraph and text ending in a line break gives an empty last one.
  for (;;) {
    std::size_t end = text.find_first_of("\r\n", start);
    AppendText(document.Paragraphs.emplace_back(), text.substr(start, end - start),
               CharacterFormat{});
    if (end == std::string::npos) break;
    // A carriage return followed by a line feed is one line break; without this step "a\r\nb"
    // would get an empty paragraph between a and b.
    if (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ++end;
    start = end + 1;
  }
  return document;
}

// A pasted input item gets its slider back over its place, on the
// variable the item binds in this document.
void PasteSlider(const DiagramWindowState& window, DiagramTextRec& item,
                 const ClipboardText::SliderFields& fields) {
  // NewSlider works from the item's rectangle and variable number, so the caller must have moved
  // the item and bound it by name before calling this.
  DiagramSlider& slider =
      item.Slider.emplace(NewSlider(item, item.VarNo, window.ScrollX, window.ScrollY));
  // A width a document could not hold keeps the new slider's.
  if (fields.Width >= NarrowestSlider && fields.Width <= WidestSlider) slider.Width = fields.Width;
  slider.IntegersOnly = fields.IntegersOnly;
  // Without a variable there is no value or range to take a position from, so the slider keeps the
  // one NewSlider gave it.
  if (!ValidMainVarNo(item.VarNo)) return;
  const VariableRec& var = *MainBlock->Var(item.VarNo);
  slider.Position = SliderPositionOf(var.Value, var.Lower, var.Upper);
}

}  // namespace

bool DiagramModel::SomethingSelected(const DiagramWindowState& window) const {
  // Buttons, check boxes and radio groups count as a selection here although SelectionExtent
  // leaves them out. A selection can therefore exist without having any picture.
  return AnySelectedOf(window, Diagram.TextList) ||
         AnySelectedOf(window, DiagramObjects.ObjectList) ||
         AnySelectedOf(window, Diagram.ButtonList) ||
         AnySelectedOf(window, Diagram.CheckButtonList) ||
         AnySelectedOf(window, Diagram.RadioGroupList);
}

TRect DiagramModel::SelectionExtent(const DiagramWindowState& window) const {
  // The extent starts inside out so that the first measured corner replaces the left and top.
  // Right and bottom start at 0 and never go below it, and with nothing measured the extent stays
  // inside out.
  TRect extent{32766, 32766, 0, 0};
  const auto widen = [&](const SmallRect& r) {
    for (PlotPoint p : {PlotPoint{r.Left, r.Top}, PlotPoint{r.Right, r.Bottom}}) {
      // One unmeasured coordinate drops the whole corner, since the NotMeasured marker would
      // otherwise be taken for a real position and stretch the extent.
      if (p.X == NotMeasured || p.Y == NotMeasured) continue;
      extent.Left = std::min(extent.Left, p.X);
      extent.Top = std::min(extent.Top, p.Y);
      extent.Right = std::max(extent.Right, p.X);
      extent.Bottom = std::max(extent.Bottom, p.Y);
    }
  };
  for (const auto& object : DiagramObjects.ObjectList)
    if (object->Selected && window.Holds(object->WindowNo)) widen(object->theRect);
  for (const auto& item : Diagram.TextList)
    if (item->Selected && window.Holds(item->WindowNo)) widen(item->theRect);
  return extent;
}

void DiagramModel::PaintSelection(DiagramWindowState& window, PlotCanvas& canvas) {
  const TRect extent = SelectionExtent(window);
  // The selection's left top corner becomes the origin of the picture, so an extent starting at
  // (120, 80) is drawn from (0, 0).
  const OutputMapping mapping{1, {extent.Left, extent.Top}, {0, 0}};
  // The flag is up just for the drawing below. The inner block makes inPicture end its mapping
  // before the flag is cleared again.
  window.doJPG = true;
  {
    ItemsOnDevice inPicture(window, mapping);
    DrawObjects(window, canvas, true);
    for (auto& item : Diagram.TextList)
      if (item->Selected && window.Holds(item->WindowNo)) DrawTextItem(window, canvas, *item);
  }
  window.doJPG = false;
}

TRect DiagramModel::WholePictureSize(const DiagramWindowState& window) const {
  const TRect extent = window.MinMax;
  // An extent without width or height counts as empty and gives a picture of 20 by 20, the margin
  // alone. An extent of 300 by 200 gives 320 by 220.
  const bool empty = extent.Right <= extent.Left || extent.Bottom <= extent.Top;
  const std::int32_t width = empty ? 0 : extent.Right - extent.Left;
  const std::int32_t height = empty ? 0 : extent.Bottom - extent.Top;
  return {0, 0, width + WholePictureMargin, height + WholePictureMargin};
}

// True means that a rich-text object's editor has done the whole copy or cut, and the callers then
// stop without building any formats of their own.
bool DiagramModel::RichTextCopied(DiagramWindowState& window, bool cut) {
  if (view_ == nullptr) return false;
  ObjectItemList& list = DiagramObjects.ObjectList;
  for (auto it = list.begin(); it != list.end(); ++it) {
    PlotObjectRec& object = **it;
    if (!object.Selected || !window.Holds(object.WindowNo) ||
        object.ObjectType != PlotObjecttype::PRTF)
      continue;
    const DiagramView::RichCopy took = view_->CopyRichText(window, object, cut);
    // An object without an open editor is passed over, and the search goes on to the next selected
    // one; the first that has an editor settles the matter.
    if (took == DiagramView::RichCopy::NoEditor) continue;
    if (cut) DocumentSaved = false;
    if (took == DiagramView::RichCopy::Whole && cut) {
      // The cut item's text is on the clipboard; the item goes, and so
      // does the undo copy.
      list.erase(it);
      // The erase has destroyed the item, so neither object nor the iterator may be used from here
      // on. The function returns without going round the loop again.
      window.ForgetItems();
      DisposeBackup();
      Refresh(window);
    }
    return true;
  }
  return false;
}

int DiagramModel::CopytoClip(DiagramWindowState& window) {
  MakeBackup(window);
  const bool selected = SomethingSelected(window);
  if (selected && RichTextCopied(window, false)) return 0;
  // The flag must be up while the formats are built, because the drawing happens inside those
  // calls, and down again before Refresh draws the window on the screen.
  window.toClip = true;
  ClipboardFormats formats;
  if (selected) {
    formats = SelectionFormats(window);
  } else if (view_ != nullptr) {
    formats = view_->PictureFormats(window, false);
  }
  window.toClip = false;
  Refresh(window);
  // Without a display no picture can be made: there is no clipboard.
  if (!selected && formats.empty()) return ErrCannotWriteFile;
  // The clipboard is emptied only once the formats exist, so the failure return above leaves its
  // former contents in place.
  UI().EmptyClipboard();
  // Check boxes and radio groups alone leave the clipboard empty.
  if (formats.empty()) return 0;
  return UI().CopyFormatsToClipboard(formats) ? 0 : ErrCannotWriteFile;
}

bool DiagramModel::CopyMainWindow() {
  // The whole window, whatever is selected.
  ClipboardFormats formats;
  // Unlike CopytoClip, this takes no undo copy, does not look at the selection and leaves the
  // clipboard alone when there is no picture.
  if (view_ != nullptr) formats = view_->PictureFormats(main_, false);
  return !formats.empty() && UI().CopyFormatsToClipboard(formats);
}

// Collects what a selection puts on the clipboard: first the picture formats, then one private
// stream for each kind of item that was found. An empty kind adds no stream, and
// PastePrivateFormats relies on that to tell which kinds are there.
DiagramModel::ClipboardFormats DiagramModel::SelectionFormats(DiagramWindowState& window) {
  ClipboardFormats formats;
  std::vector<const PlotObjectRec*> objects;
  for (const auto& object : DiagramObjects.ObjectList)
    if (object->Selected && window.Holds(object->WindowNo) &&
        object->ObjectType != PlotObjecttype::PRTF)
      objects.push_back(object.get());
  std::vector<ClipboardText> texts;
  for (const auto& item : Diagram.TextList) {
    if (!item->Selected || !window.Holds(item->WindowNo)) continue;
    ClipboardText text;
    // The item is copied by value, so the name set below goes into the stream and not into the
    // document's own item.
    text.Item = *item;
    if (item->DropDown) {
      text.DropDownStrings = item->DropDown->Entries;
      text.DropDownWidth = item->DropDown->Width;
    }
    if (item->Slider)
      text.Slider = {item->Slider->Width, item->Slider->VarNo, item->Slider->IntegersOnly};
    // The name travels because variable numbers belong to one document: number 12 here may be
    // number 40, or absent, where the item is pasted.
    text.Item.VarName = VariableName(item->VarNo);
    texts.push_back(std::move(text));
  }
  std::vector<ClipboardButton> buttons;
  // A button's glyph is not written to the stream. It waits in this map under a number, and only
  // the latest copy's glyphs are kept.
  copiedGlyphs_.clear();
  for (const auto& button : Diagram.ButtonList) {
    if (!button->Selected || !window.Holds(button->WindowNo)) continue;
    std::int32_t glyph = 0;
    if (button->ShowsGlyph) {
      // Numbers go on rising from copy to copy, so an older stream does not pick up a newer
      // button's glyph by chance. 0 stands for a button without one.
      glyph = ++lastGlyphId_;
      copiedGlyphs_[glyph] = button->Glyph;
    }
    buttons.push_back({*button, glyph});
  }
  // Buttons do not appear in the selection's picture, so a selection of buttons alone offers its
  // stream and no picture.
  if ((!objects.empty() || !texts.empty()) && view_ != nullptr)
    formats = view_->PictureFormats(window, true);
  if (!objects.empty())
    formats.emplace_back(DiagramObjectsClipboardFormat, AsString(WriteObjectList(objects)));
  if (!texts.empty())
    formats.emplace_back(DiagramItemsClipboardFormat, AsString(WriteTextList(texts)));
  if (!buttons.empty())
    formats.emplace_back(DiagramButtonsClipboardFormat, AsString(WriteButtonList(buttons)));
  return formats;
}

int DiagramModel::CuttoClip(DiagramWindowState& window) {
  if (!SomethingSelected(window)) return 0;
  // The undo copy has to be taken before RichTextCopied, which may already change the document by
  // cutting text.
  MakeBackup(window);
  if (RichTextCopied(window, true)) return 0;
  // Nothing is removed until the copy has succeeded; on an error code the selection stays in the
  // window as it was.
  const int message = CopytoClip(window);
  if (message != 0) return message;
  RemoveSelection(window);
  DocumentSaved = false;
  UnselectAll(window);
  return 0;
}

namespace {

// A transparent button stays transparent; any other face follows what
// came with the record: the picture file's, the standard icon's, else
// plain.
std::uint8_t PastedGlyphInd(const DiagramButtonRec& button) {
  if (button.GlyphInd == TransparentGlyph) return TransparentGlyph;
  if (!button.GlyphFileName.empty()) return FileGlyph;
  return button.ShowsGlyph && button.LinkBitmapNo >= 1 ? StandardGlyph : PlainGlyph;
}

}  // namespace

// True means that one of the private formats was on the clipboard, even if its stream could not be
// read. Paste then stops and does not fall back to the picture that was copied along with it.
bool DiagramModel::PastePrivateFormats(DiagramWindowState& window) {
  UserInterface& ui = UI();
  const bool any = ui.ClipboardHolds(DiagramObjectsClipboardFormat) ||
                   ui.ClipboardHolds(DiagramItemsClipboardFormat) ||
                   ui.ClipboardHolds(DiagramButtonsClipboardFormat);
  if (!any) return false;
  const SmallInt windowNo = static_cast<SmallInt>(window.DiagramWindowNo());
  // The old selection goes first, so that the pasted items end up as the selection and can be
  // moved together.
  UnselectAll(window);
  if (const auto bytes = ui.ClipboardData(DiagramObjectsClipboardFormat)) {
    // A stream that cannot be read adds nothing from its list, and the other streams are still
    // tried.
    if (std::optional<ObjectItemList> objects = ReadClipboardItems(AsBytes(*bytes))) {
      for (auto& object : *objects) {
        // This must be read before WindowNo is overwritten below, or every poly-line would seem to
        // come from this window.
        const bool sameWindow = object->WindowNo == windowNo;
        object->Locked = false;
        object->WindowNo = windowNo;
        object->Selected = true;
        if (object->ObjectType == PlotObjecttype::PPolyLine && object->Pts) {
          // In another window a poly-line keeps its exact place. In its own window it moves 5, so
          // that it does not cover its original.
          const std::int32_t by = sameWindow ? PolyLinePasteOffset : 0;
          for (int i = 0; i < PolyPointCount(*object); ++i) {
            PlotPoint& p = (*object->Pts)[static_cast<std::size_t>(i)];
            p = {p.X + by, p.Y + by};
          }
          // The rectangle follows from the points and has to be worked out again after they have
          // moved.
          SetPolyLineRect(*object);
        } else {
          MoveObjectBy(*object, PasteOffset, PasteOffset);
          // The group's text items are stored as raw records beside its member objects, so they
          // are shifted by the same distance in a step of their own.
          MoveGroupTexts(object->Group, PasteOffset);
        }
        DiagramObjects.ObjectList.push_back(std::move(object));
      }
    }
  }
  if (const auto bytes = ui.ClipboardData(DiagramItemsClipboardFormat)) {
    if (std::optional<std::vector<ClipboardText>> texts = ReadTextList(AsBytes(*bytes))) {
      for (ClipboardText& text : *texts) {
        auto item = std::make_unique<DiagramTextRec>(std::move(text.Item));
        if (item->TextType == DiagTextType::justtext) item->VarNo_Left = 0;
        // A bound item binds by name in this document.
        if (item->TextType != DiagTextType::justtext) item->VarNo = VariableNumber(item->VarName);
        for (SmallInt* v :
             {&item->theRect.Left, &item->theRect.Top, &item->theRect.Right, &item->theRect.Bottom})
          if (*v != NotMeasured) *v = Clamp16(*v + PasteOffset);
        if (!text.DropDownStrings.empty()) PasteDropDown(*item, text);
        // This step comes after the binding and the move above, because the slider is built from
        // both.
        if (text.Slider) PasteSlider(window, *item, *text.Slider);
        item->WindowNo = windowNo;
        item->Selected = true;
        Diagram.TextList.push_back(std::move(item));
      }
    }
  }
  if (const auto bytes = ui.ClipboardData(DiagramButtonsClipboardFormat)) {
    if (std::optional<std::vector<ClipboardButton>> buttons = ReadButtonList(AsBytes(*bytes))) {
      for (ClipboardButton& each : *buttons) {
        auto button = std::make_unique<DiagramButtonRec>(each.Button);
        // Number 0, or one from an earlier copy, is not in the map, and the button then shows no
        // glyph.
        const auto glyph = copiedGlyphs_.find(each.Glyph);
        button->ShowsGlyph = glyph != copiedGlyphs_.end();
        if (button->ShowsGlyph) button->Glyph = glyph->second;
        // PastedGlyphInd looks at ShowsGlyph, so the glyph has to be settled first.
        button->GlyphInd = PastedGlyphInd(*button);
        button->WindowNo = windowNo;
        button->Left += PasteOffset;
        button->Top += PasteOffset;
        // The held position moves with the current one, so that the two keep their distance from
        // each other.
        button->HoldLeft += PasteOffset;
        button->HoldTop += PasteOffset;
        button->Visible = true;
        Diagram.ButtonList.push_back(std::move(button));
      }
    }
  }
  DocumentSaved = false;
  UpdateToolbarButtons(window);
  Refresh(window);
  return true;
}

void DiagramModel::PastePicture(DiagramWindowState& window, bool ctrlHeld) {
  UserInterface& ui = UI();
  const std::vector<std::string> offered = ui.ClipboardFormats();
  if (view_ == nullptr) return;
  const std::optional<std::string> chosen = view_->AskPasteFormat(window, offered);
  if (!chosen) return;
  // Text becomes a rich-text object and not a picture, so it leaves before the conversion to a
  // metafile.
  if (*chosen == TextClipboardFormat || *chosen == RtfClipboardFormat) {
    PasteAsFormattedText(window, *chosen);
    return;
  }
  const std::optional<std::string> data = ui.ClipboardData(*chosen);
  if (!data) return;
  std::optional<std::vector<std::uint8_t>> metafile;
  // Whatever the source, the object stores a metafile: one from the clipboard is taken as it is,
  // an SVG is rendered to an image first, and any other image is converted directly.
  if (*chosen == MetafileClipboardFormat) {
    metafile = AsBytes(*data);
  } else if (*chosen == SvgClipboardFormat) {
    if (const std::optional<std::string> image = view_->RenderSvg(*data))
      metafile = PlotPictureWriters().Get().ImageToMetafile(*image);
  } else {
    metafile = PlotPictureWriters().Get().ImageToMetafile(*data);
  }
  if (!metafile) return;
  // The header is checked before the object is made, because the size in pixels comes from it and
  // a picture without a readable one is not pasted.
  const std::optional<MetafileHeader> header = ReadMetafileHeader(*metafile);
  if (!header) return;
  auto object = std::make_unique<PlotObjectRec>();
  object->ObjectType = PlotObjecttype::PMeta;
  object->WindowNo = static_cast<SmallInt>(window.DiagramWindowNo());
  object->Selected = true;
  const PictureSize size = MetafilePixelSize(*header, view_->ScreenPPI());
  double width = size.Width, height = size.Height;
  // The tighter direction decides, which keeps the proportions. A picture 1000 wide in an area 800
  // wide gives 1.05 * 1.25 = 1.3125 and becomes 762 wide. The lower bound of 1 avoids a division
  // by zero in a collapsed window.
  const double f = PictureMargin * std::max(width / std::max(window.ClientWidth(), 1),
                                            height / std::max(window.ClientHeight(), 1));
  // Pictures that fit are never enlarged, and holding Ctrl keeps the full size even of one that
  // does not fit.
  if (f > 1 && !ctrlHeld) {
    width = std::nearbyint(width / f);
    height = std::nearbyint(height / f);
  }
  object->theRect = {PastedPictureCorner, PastedPictureCorner,
                     Clamp16(PastedPictureCorner + static_cast<std::int64_t>(width)),
                     Clamp16(PastedPictureCorner + static_cast<std::int64_t>(height))};
  object->myCopyRect = object->theRect;
  // The size must be taken before the next line moves the bytes away.
  object->aMetaSize = static_cast<std::int32_t>(metafile->size());
  object->aMeta = std::move(*metafile);
  DiagramObjects.ObjectList.push_back(std::move(object));
  DocumentSaved = false;
  Refresh(window);
}

bool DiagramModel::PastedIntoRichText(DiagramWindowState& window) {
  if (view_ == nullptr) return false;
  // The first selected rich-text object gives the answer, even if it refuses the text; later ones
  // are not asked.
  for (auto& object : DiagramObjects.ObjectList)
    if (object->Selected && window.Holds(object->WindowNo) &&
        object->ObjectType == PlotObjecttype::PRTF)
      return view_->PasteIntoRichText(window, *object);
  return false;
}

void DiagramModel::PasteAsFormattedText(DiagramWindowState& window, const std::string& mimeType) {
  UserInterface& ui = UI();
  const std::optional<std::string> data =
      mimeType == TextClipboardFormat ? ui.ClipboardText() : ui.ClipboardData(mimeType);
  if (!data) return;
  auto object = std::make_unique<PlotObjectRec>();
  object->ObjectType = PlotObjecttype::PRTF;
  object->WindowNo = static_cast<SmallInt>(window.DiagramWindowNo());
  // In a client area of 800 by 600 the rectangle runs from (5, 20) to (780, 590).
  object->theRect = {RichPasteLeft, RichPasteTop, Clamp16(window.ClientWidth() - RichPasteRight),
                     Clamp16(window.ClientHeight() - RichPasteBottom)};
  object->myCopyRect = object->theRect;
  // Plain text is taken as it is, even when it reads like rich text.
  const RichDocument document =
      mimeType == TextClipboardFormat ? PlainTextDocument(*data) : ReadRichDocument(*data);
  object->RichText = AsBytes(WriteRichDocument(document));
  // The reference stays good after the move into the list, since only the owning pointer moves and
  // the object keeps its address.
  PlotObjectRec& pasted = *object;
  window.SelectedObjectPtr = &pasted;
  DiagramObjects.ObjectList.push_back(std::move(object));
  DocumentSaved = false;
  Refresh(window);
  if (view_ != nullptr) view_->ShowPastedRichText(window, pasted);
}

void DiagramModel::Paste(DiagramWindowState& window, bool ctrlHeld) {
  MakeBackup(window);
  // The private streams come first because a copied selection also carries a picture, which would
  // otherwise be pasted in place of the editable items.
  if (PastePrivateFormats(window)) return;
  UserInterface& ui = UI();
  if (ui.ClipboardHasText() && window.EditVisible && view_ != nullptr &&
      view_->PasteIntoEditor(window))
    return;
  if (ui.ClipboardHasText() && PastedIntoRichText(window)) return;
  // The first format found merely shows that there is something to paste. PastePicture asks for
  // the format itself from the full list, so the order here does not decide what is pasted.
  for (const char* picture : {MetafileClipboardFormat, BitmapClipboardFormat, JpegClipboardFormat,
                              DibClipboardFormat, SvgClipboardFormat, TextClipboardFormat}) {
    if (ui.ClipboardHolds(picture)) {
      PastePicture(window, ctrlHeld);
      return;
    }
  }
}

}  // namespace zol
