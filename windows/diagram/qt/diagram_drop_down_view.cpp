/*
 * Shows text items that carry a drop-down list or a slider as Qt widgets and passes the user's
 * choices, moves and presses to the model. Each handler builds a short-lived TDropDown or TSlider
 * over the form's model, its window state and the item, so the lasting state stays in the item.
 * FollowRecord carries that state back to the widget with signals blocked, so the model doesn't
 * hear its own changes as the user's. Gone guards these paths, because an item can be freed before
 * its view is.
 */
#include "windows/diagram/qt/diagram_drop_down_view.h"

#include <QAbstractItemView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QToolTip>

#include "core/qt/palette_colors.h"
#include "platform/qt/qt_text.h"
#include "plot/qt/painter_canvas.h"
#include "windows/diagram/diagram_drop_down.h"
#include "windows/diagram/diagram_slider.h"
#include "windows/diagram/diagram_text_drawing.h"
#include "windows/diagram/qt/diagram_controls_view.h"
#include "windows/diagram/qt/diagram_form.h"

namespace zol {

namespace {

// The room the style's label keeps inside the edit field, and the rounding
// of text measured in the list's font against the canvas's.
constexpr int LabelMargin = 6;

// A negative FontHeight is the letter height in pixels: -13 gives 13. Zero or a positive height
// falls to 1, as Qt refuses a pixel size below that.
QFont ListFont(const DiagramDropDown& list) {
  QFont font(ToQString(list.FontName));
  font.setPixelSize(std::max(1, -list.FontHeight));
  font.setBold((list.FontStyle & 1) != 0);
  font.setItalic((list.FontStyle & 2) != 0);
  font.setUnderline((list.FontStyle & 4) != 0);
  return font;
}

}  // namespace

// The list is the delegate's parent and deletes it, so list_ outlives this object.
DropDownDelegate::DropDownDelegate(TDiagramForm& form, TDropDownView& list)
    : QStyledItemDelegate(&list), form_(form), list_(list) {}

// The popup can still ask for a row after the item is dropped, so Gone comes before any use of the
// record. save and restore keep the pen and whatever DrawItem sets from reaching the next row.
void DropDownDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
  if (list_.Gone()) return;
  painter->save();
  PainterCanvas canvas(*painter);
  const QRect r = option.rect;
  // QRect's right() and bottom() are the last pixels inside, while DrawItem gets the edges just
  // past them: a row 20 high at the top has bottom() 19 and is passed as 20.
  TDropDown(form_.Model(), form_.State(), list_.Record())
      .DrawItem(canvas, index.row(), {r.left(), r.top(), r.right() + 1, r.bottom() + 1});
  // Drawn after DrawItem, which would otherwise paint over it. The outline covers its width plus
  // one, hence the 1 taken off to stay within the row.
  if (option.state.testFlag(QStyle::State_Selected)) {
    QPen pen(option.palette.highlight().color());
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(r.adjusted(0, 0, -1, -1));
  }
  painter->restore();
}

// Gives the model's row size, so the popup's rows match what DrawItem lays out; a dropped list
// falls back to Qt's own measure.
QSize DropDownDelegate::sizeHint(const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
  if (list_.Gone()) return QStyledItemDelegate::sizeHint(option, index);
  const DiagramDropDown& list = *list_.Record().DropDown;
  return {list.Width, list.ItemHeight};
}

TDropDownView::TDropDownView(TDiagramForm& form, DiagramTextRec& item, QWidget* parent)
    : QComboBox(parent),
      form_(form),
      item_(item),
      delegate_(new DropDownDelegate(form, *this)),
      plain_(new QStyledItemDelegate(this)) {
  setMouseTracking(true);
  // activated comes only from the user's choice, not from setCurrentIndex, so it marks a real
  // pick. It also comes when the same entry is picked again.
  connect(this, &QComboBox::activated, this, [this](int index) {
    if (Gone()) return;
    TDropDown(form_.Model(), form_.State(), item_).DoChange(index);
  });
  FollowRecord();
}

// The list's font and width from its item, measured as the screen draws.
// This style's frame and button take more room than the list leaves round
// its widest entry: the list grows by the difference, so that no entry is cut.
void TDropDownView::Measure() {
  {
    // A painter needs a device to measure text; one pixel is enough, as nothing drawn here is
    // kept.
    QImage scratch(1, 1, QImage::Format_RGB32);
    QPainter painter(&scratch);
    PainterCanvas canvas(painter);
    TDropDown list(form_.Model(), form_.State(), item_);
    // The font has to be set before the width, which is measured in it.
    list.SetFont();
    list.SettheWidth(canvas);
  }
  QStyleOptionComboBox option;
  initStyleOption(&option);
  // The 400 is only a trial width, since just its difference from the edit field counts. A field
  // of 370 makes around 400 - 370 + 6 = 36, and the list grows by as much as 36 exceeds
  // DropDownWidthAroundEntries, or not at all.
  option.rect = QRect(0, 0, 400, std::max(1, item_.DropDown->Height));
  const QRect field =
      style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
  const int around = option.rect.width() - field.width() + LabelMargin;
  item_.DropDown->Width += std::max(0, around - DropDownWidthAroundEntries);
}

bool TDropDownView::Gone() const {
  return gone_ || !StillListed(DropDownItemsOf(form_.State()), item_);
}

// The order matters: entries first, as refilling resets the choice, and the geometry last, as
// Measure may have widened the item.
void TDropDownView::FollowRecord() {
  if (Gone()) return;
  const DiagramDropDown& list = *item_.DropDown;
  // clear, addItems and setCurrentIndex would otherwise emit signals for changes that came from
  // the item.
  const QSignalBlocker quiet(this);
  QStringList entries;
  for (const std::string& entry : list.Entries) entries << ToQString(entry);
  QStringList shown;
  for (int i = 0; i < count(); ++i) shown << itemText(i);
  // Refilled and measured only when the texts differ. This runs on every sync, and refilling each
  // time would disturb an open popup and add to the width again. A new view starts empty, so its
  // first entries are always measured.
  if (shown != entries) {
    clear();
    addItems(entries);
    Measure();
  }
  setCurrentIndex(list.ItemIndex);
  QAbstractItemDelegate* drawer = list.OwnerDrawn ? static_cast<QAbstractItemDelegate*>(delegate_)
                                                  : static_cast<QAbstractItemDelegate*>(plain_);
  // Both delegates live as long as the view, so OwnerDrawn may change at any time; the test avoids
  // setting the same one again.
  if (itemDelegate() != drawer) setItemDelegate(drawer);
  setFont(ListFont(list));
  QPalette colors = palette();
  colors.setColor(QPalette::Text, TColorToColor(list.TextColor));
  colors.setColor(QPalette::ButtonText, TColorToColor(list.TextColor));
  colors.setColor(QPalette::Base, TColorToColor(list.FillColor));
  setPalette(colors);
  setEnabled(true);
  // list refers to the item itself, so this Width already includes what Measure added.
  setGeometry(list.Left, list.Top, std::max(1, list.Width), std::max(1, list.Height));
  setVisible(TextItemShown(form_.State(), item_));
  update();
}

// The item becomes the window's active control before DoEnter runs, and FollowRecord then shows
// whatever DoEnter changed.
void TDropDownView::focusInEvent(QFocusEvent* event) {
  QComboBox::focusInEvent(event);
  if (Gone()) return;
  form_.State().ActiveControl = &item_;
  TDropDown(form_.Model(), form_.State(), item_).DoEnter();
  FollowRecord();
}

void TDropDownView::mousePressEvent(QMouseEvent* event) {
  if (Gone()) return;
  TDropDown list(form_.Model(), form_.State(), item_);
  if (event->button() == Qt::RightButton) {
    list.RightButtonDown();
    return;
  }
  if (event->button() != Qt::LeftButton) return;
  // The model decides first: only when it returns true does Qt get the press and open the popup.
  // In the other case the press stays with the model.
  if (list.LeftButtonDown(PressOf(*event))) QComboBox::mousePressEvent(event);
}

void TDropDownView::mouseMoveEvent(QMouseEvent* event) {
  if (Gone()) return;
  TDropDown(form_.Model(), form_.State(), item_).MouseMove(PressOf(*event));
  QComboBox::mouseMoveEvent(event);
}

void TDropDownView::mouseReleaseEvent(QMouseEvent* event) {
  if (Gone()) return;
  TDropDown(form_.Model(), form_.State(), item_).LeftButtonUp(PressOf(*event));
  QComboBox::mouseReleaseEvent(event);
}

// The base class is not called, so the second press of a double click goes to ComboDblClick and
// does not reach mousePressEvent.
void TDropDownView::mouseDoubleClickEvent(QMouseEvent* event) {
  if (Gone()) return;
  if (event->button() == Qt::LeftButton)
    TDropDown(form_.Model(), form_.State(), item_).ComboDblClick();
}

void TDropDownView::paintEvent(QPaintEvent* event) {
  QComboBox::paintEvent(event);
  if (!Gone() && item_.Selected) FrameSelected(*this);
}

TSliderView::TSliderView(TDiagramForm& form, DiagramTextRec& item, QWidget* parent)
    : QSlider(Qt::Horizontal, parent), form_(form), item_(item) {
  setRange(SliderMin, SliderMax);
  setTickPosition(QSlider::NoTicks);
  setMouseTracking(true);
  // Unlike a list's activated, valueChanged also comes from setValue, which is why FollowRecord
  // has to block signals. The hint is read after DoChange, so the tooltip belongs to the new
  // position.
  connect(this, &QSlider::valueChanged, this, [this](int position) {
    if (Gone()) return;
    TSlider slider(form_.Model(), form_.State(), item_);
    slider.DoChange(position);
    setToolTip(slider.State().ShowHint ? ToQString(slider.State().Hint) : QString());
  });
  FollowRecord();
}

bool TSliderView::Gone() const {
  return gone_ || !StillListed(SliderItemsOf(form_.State()), item_);
}

// setValue holds the thumb within SliderMin and SliderMax. With signals blocked, a Position
// outside them is shown at the end of the track and stays as it is in the item.
void TSliderView::FollowRecord() {
  if (Gone()) return;
  const DiagramSlider& slider = *item_.Slider;
  const QSignalBlocker quiet(this);
  setValue(slider.Position);
  setGeometry(slider.Left, slider.Top, std::max(1, slider.Width), std::max(1, slider.Height));
  setVisible(TextItemShown(form_.State(), item_));
}

void TSliderView::paintEvent(QPaintEvent* event) {
  QSlider::paintEvent(event);
  if (!Gone() && item_.Selected) FrameSelected(*this);
}

void TSliderView::mousePressEvent(QMouseEvent* event) {
  if (Gone()) return;
  TSlider slider(form_.Model(), form_.State(), item_);
  if (event->button() == Qt::RightButton) {
    slider.RightButtonDown();
    return;
  }
  if (event->button() != Qt::LeftButton) return;
  // In design mode Qt never sees the press, so the thumb stays put while the slider is selected or
  // dragged. In use, Qt goes first, and a value it changes reaches DoChange before LeftButtonDown
  // runs.
  if (!form_.State().DesignMode()) QSlider::mousePressEvent(event);
  slider.LeftButtonDown(PressOf(*event));
}

// Qt moves the thumb first, then the model handles the pointer. The cursor panel is read after
// MouseMove, and the closing FollowRecord puts the widget where a design-mode drag has left the
// item.
void TSliderView::mouseMoveEvent(QMouseEvent* event) {
  if (Gone()) return;
  QSlider::mouseMoveEvent(event);
  const DiagramCursor cursor =
      TSlider(form_.Model(), form_.State(), item_).MouseMove(PressOf(*event));
  setCursor(cursor == DiagramCursor::SizeNWSE ? Qt::SizeFDiagCursor : Qt::ArrowCursor);
  if (form_.State().DesignMode()) form_.SetStatusText(0, ToQString(form_.State().CursorPanel));
  FollowRecord();
}

// Both Qt and the model are told in either mode, so neither a thumb drag nor a design-mode drag is
// left open.
void TSliderView::mouseReleaseEvent(QMouseEvent* event) {
  if (Gone()) return;
  QSlider::mouseReleaseEvent(event);
  TSlider(form_.Model(), form_.State(), item_).LeftButtonUp();
}

}  // namespace zol
