/*
 * Keeps the widgets of a Diagram window in step with the window's records and hands the user's
 * input back to the model. Sync compares each kind of record with the views held for it, by
 * address: a new record gets a view, a known one has its view follow it, and views left over are
 * silenced, hidden and deleted later. Input handlers first ask Gone, then call the model's
 * functions, which change the record; the widget shows the change when FollowRecord next runs. A
 * process-wide set of the DiagramControlViews objects lets a model reset drop their views before
 * addresses are used again.
 */
#include "windows/diagram/qt/diagram_controls_view.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <algorithm>
#include <memory>
#include <set>

#include "core/global_reset.h"
#include "core/qt/palette_colors.h"
#include "platform/qt/qt_text.h"
#include "windows/diagram/diagram_controls.h"
#include "windows/diagram/diagram_drop_down.h"
#include "windows/diagram/plot_button.h"
#include "windows/diagram/qt/diagram_drop_down_view.h"
#include "windows/diagram/qt/diagram_form.h"
#include "windows/diagram/qt/plot_button_view.h"

namespace zol {

namespace {

// Qt takes only point sizes above zero, so a stored size of 0 or less becomes 1. Underline is bit
// 4 and strike-out bit 8 of style: a style of 12 sets both.
QFont ControlFont(int size, std::uint8_t style) {
  QFont font(QStringLiteral("Arial"));
  font.setPointSize(std::max(1, size));
  font.setBold((style & ControlBold) != 0);
  font.setItalic((style & ControlItalic) != 0);
  font.setUnderline((style & 4) != 0);
  font.setStrikeOut((style & 8) != 0);
  return font;
}

// The control where the paint pass put it, at least as large as least:
// the stored size is measured on the Diagram's own canvas, and this style
// may need more room round the same caption.
void PlaceWidget(QWidget& widget, const DiagramControlRec& record, QSize least = {}) {
  widget.setGeometry(record.Left, record.Top, std::max({1, record.Width, least.width()}),
                     std::max({1, record.Height, least.height()}));
  widget.setVisible(record.Visible);
}

}  // namespace

// To be called from a paintEvent after the base class has painted: Qt paints on a widget only
// then, and the frame has to lie over the control's own drawing.
void FrameSelected(QWidget& widget) {
  QPainter painter(&widget);
  QPen pen(QColor(255, 0, 0));
  pen.setStyle(Qt::DotLine);
  pen.setWidth(1);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  // A rectangle's outline covers its width plus one: this one ends on
  // (Width - 2, Height - 2).
  painter.drawRect(2, 2, widget.width() - 4, widget.height() - 4);
}

// update() only queues a paint, so this may run during the window's own paint pass. framed is
// written here, not in paintEvent, so a second call before the repaint queues nothing more.
void FollowSelection(QWidget& widget, bool selected, bool& framed) {
  if (selected == framed) return;
  framed = selected;
  widget.update();
}

void DesignMouseMove(TDiagramForm& form, const DiagramControlRec& control, bool dragged,
                     const QMouseEvent& event, const std::function<void(QPoint)>& drag,
                     const std::string& status) {
  if (dragged) {
    // The drag takes screen coordinates because the widget itself moves under the pointer:
    // positions inside it would shift with every step.
    drag(event.globalPosition().toPoint());
    form.Model().InvalidateAllWindows();
  }
  const QPoint at = event.position().toPoint();
  form.SetStatusText(0, ToQString(CursorStatusText(control, at.x(), at.y())));
  form.SetStatusText(2, ToQString(status));
}

// Carries the pointer twice: inside the control, for tests against its corners and edges, and on
// the screen, for measuring a drag.
ControlPress PressOf(const QMouseEvent& event) {
  const QPoint at = event.position().toPoint();
  const QPoint screen = event.globalPosition().toPoint();
  return {at.x(),
          at.y(),
          screen.x(),
          screen.y(),
          event.modifiers().testFlag(Qt::ControlModifier),
          event.modifiers().testFlag(Qt::ShiftModifier)};
}

RadioButtonsBox::RadioButtonsBox(QWidget* parent)
    : QGroupBox(parent), buttons_(new QButtonGroup(this)) {
  // A layout made with a parent installs itself there, which is what lets SetButtons cast layout()
  // to a grid.
  new QGridLayout(this);
  setAutoFillBackground(true);
}

// Runs each time a record is followed, so the buttons are rebuilt only when the items or the
// columns differ from the last call; otherwise just the choice is set. A rebuild would delete a
// button the user may be holding or have focused. Fewer than one column counts as one.
void RadioButtonsBox::SetButtons(const std::vector<std::string>& items, int columns, int chosen) {
  columns = std::max(1, columns);
  if (items != items_ || columns != columns_) {
    // buttons() returns a list of its own, so taking buttons out of the group doesn't disturb the
    // loop.
    for (QAbstractButton* button : buttons_->buttons()) {
      buttons_->removeButton(button);
      delete button;
    }
    auto* grid = static_cast<QGridLayout*>(layout());
    // The columns fill one after another, top to bottom.
    const int count = static_cast<int>(items.size());
    // Rounded up: 5 items in 2 columns give (5 + 1) / 2 = 3 rows. Items 0 to 2 fill column 0, and
    // item 4 lands in row 4 % 3 = 1, column 4 / 3 = 1. No items give no rows.
    const int rows = (count + columns - 1) / columns;
    for (int i = 0; i < count; ++i) {
      auto* button = new QRadioButton(ToQString(items[static_cast<std::size_t>(i)]), this);
      // The id is the item's index, so a click reports the index directly and button(chosen) finds
      // the chosen one.
      buttons_->addButton(button, i);
      grid->addWidget(button, rows > 0 ? i % rows : 0, rows > 0 ? i / rows : 0);
      button->show();
    }
    items_ = items;
    columns_ = columns;
  }
  // The choice comes from the record, so the group must not report it as a change.
  const QSignalBlocker quiet(buttons_);
  if (QAbstractButton* button = buttons_->button(chosen)) {
    button->setChecked(true);
  } else if (QAbstractButton* checked = buttons_->checkedButton()) {
    // An exclusive group refuses to uncheck its checked button. Exclusivity is lifted for a moment
    // so that an index without a button, such as -1, leaves none checked.
    buttons_->setExclusive(false);
    checked->setChecked(false);
    buttons_->setExclusive(true);
  }
}

// The whole group in its own colour (the style's frame would tint it), a
// plain frame, and the caption on the fill.
void RadioButtonsBox::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  const QColor fill = palette().color(QPalette::Window);
  painter.fillRect(rect(), fill);
  const QFontMetrics metrics(font());
  // The frame's top line runs through the middle of the caption. With a font 16 high and a box 100
  // high it starts at row 8 and is 91 high, so its bottom line falls on row 99, the last one.
  const int middle = metrics.height() / 2;
  painter.setPen(palette().color(QPalette::Mid));
  painter.drawRect(0, middle, width() - 1, height() - 1 - middle);
  if (title().isEmpty()) return;
  const QRect caption(8, 0, metrics.horizontalAdvance(title()) + 4, metrics.height());
  // Filled after the frame is drawn, to cut the gap for the caption in its top line. The 4 extra
  // pixels leave 2 on either side of the centred text.
  painter.fillRect(caption, fill);
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawText(caption, Qt::AlignCenter, title());
}

// Child widgets inherit font and palette, so the radio buttons take the look along with the
// caption. Starting from the current palette keeps the colours not set here.
void RadioButtonsBox::SetLook(int fontSize, std::uint8_t style, TColor fontColor,
                              TColor background) {
  setFont(ControlFont(fontSize, style));
  QPalette colors = palette();
  colors.setColor(QPalette::Window, TColorToColor(background));
  colors.setColor(QPalette::WindowText, TColorToColor(fontColor));
  colors.setColor(QPalette::ButtonText, TColorToColor(fontColor));
  setPalette(colors);
}

TmyCheckBox::TmyCheckBox(TDiagramForm& form, DiagramCheckBoxRec& box, QWidget* parent)
    : QCheckBox(parent), form_(form), box_(box) {
  // Without tracking, Qt sends moves only while a button is down, and the status bar would not
  // follow a pointer that merely passes over.
  setMouseTracking(true);
  setAutoFillBackground(true);
  FollowRecord();
}

// One way only, from record to widget. The caption and the font come before PlaceWidget because
// sizeHint() measures with both.
void TmyCheckBox::FollowRecord() {
  setText(ToQString(box_.Caption));
  setFont(ControlFont(box_.FontSize, box_.FontStyle));
  QPalette colors = palette();
  colors.setColor(QPalette::WindowText, TColorToColor(box_.FontColor));
  colors.setColor(QPalette::Window, TColorToColor(box_.Color));
  setPalette(colors);
  // setChecked would otherwise emit signals for a change that came from the record.
  const QSignalBlocker quiet(this);
  setChecked(box_.Checked);
  PlaceWidget(*this, box_, sizeHint());
  FollowSelection(*this, box_.Selected, framed_);
}

bool TmyCheckBox::Gone() const { return gone_ || !StillListed(CheckBoxesOf(form_.State()), box_); }

// The base handler is not called for any button, so Qt neither presses nor toggles the box.
// Outside design mode a left press is a click on the record; in design mode it selects or starts a
// drag, and a right press opens the editor.
void TmyCheckBox::mousePressEvent(QMouseEvent* event) {
  if (Gone()) return;
  DiagramModel& model = form_.Model();
  DiagramWindowState& window = form_.State();
  if (event->button() == Qt::RightButton) {
    if (window.DesignMode()) Edit();
    return;
  }
  if (event->button() != Qt::LeftButton) return;
  if (!window.DesignMode()) {
    CheckBoxClick(model, box_);
    return;
  }
  // With several items selected the keys go to the window.
  if (ControlLeftButtonDown(model, window, box_, PressOf(*event))) clearFocus();
}

void TmyCheckBox::mouseMoveEvent(QMouseEvent* event) {
  if (Gone() || !form_.State().DesignMode()) return;
  // The drag function is called only while MoveButton is set; a plain move just refreshes the
  // status bar.
  DesignMouseMove(
      form_, box_, box_.MoveButton, *event,
      [this](QPoint screen) {
        CheckBoxMouseMove(form_.Model(), form_.State(), box_, screen.x(), screen.y());
      },
      CheckBoxStatusText(box_));
}

// Design mode is not asked, so a drag begun in it still ends if the mode changes before the button
// comes up.
void TmyCheckBox::mouseReleaseEvent(QMouseEvent* event) {
  if (Gone()) return;
  if (event->button() == Qt::LeftButton) ControlLeftButtonUp(box_);
}

// Qt sends the second press of a double click here instead of to mousePressEvent, so it begins no
// second selection or drag.
void TmyCheckBox::mouseDoubleClickEvent(QMouseEvent* event) {
  if (Gone()) return;
  if (event->button() == Qt::LeftButton && form_.State().DesignMode()) Edit();
}

// The space bar clicks the box as the mouse does: the record changes and
// the box follows it.  The box never toggles itself.
void TmyCheckBox::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Space) return;
  QCheckBox::keyPressEvent(event);
}

void TmyCheckBox::keyReleaseEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Space) {
    QCheckBox::keyReleaseEvent(event);
    return;
  }
  // A held key sends repeated releases marked as auto-repeat. Only the real one counts, so holding
  // the space bar gives one click.
  if (Gone() || event->isAutoRepeat() || form_.State().DesignMode()) return;
  CheckBoxClick(form_.Model(), box_);
}

// The dialog may delete the box: the views follow at once.
void TmyCheckBox::Edit() {
  EditCheckBox(form_.Model(), form_.State(), box_);
  form_.Controls().Sync();
}

void TmyCheckBox::paintEvent(QPaintEvent* event) {
  QCheckBox::paintEvent(event);
  // Gone is asked first because Selected is read from a record that may already be freed.
  if (!Gone() && box_.Selected) FrameSelected(*this);
}

TmyRadioGroup::TmyRadioGroup(TDiagramForm& form, DiagramRadioGroupRec& group, QWidget* parent)
    : RadioButtonsBox(parent), form_(form), group_(group) {
  setMouseTracking(true);
  // idClicked comes from the user's clicks and not from setChecked, so following the record cannot
  // lead back into doOnClick.
  connect(Buttons(), &QButtonGroup::idClicked, this, [this](int index) { doOnClick(index); });
  FollowRecord();
}

// No least size is passed to PlaceWidget, unlike the check box: the group takes its stored size,
// with 1 pixel as the floor.
void TmyRadioGroup::FollowRecord() {
  setTitle(ToQString(group_.Caption));
  SetLook(group_.FontSize, group_.FontStyle, group_.FontColor, group_.Color);
  SetButtons(group_.Items, group_.Columns, group_.ItemIndex);
  PlaceWidget(*this, group_);
  FollowSelection(*this, group_.Selected, framed_);
}

bool TmyRadioGroup::Gone() const {
  return gone_ || !StillListed(RadioGroupsOf(form_.State()), group_);
}

void TmyRadioGroup::doOnClick(int index) {
  if (Gone()) return;
  RadioGroupClick(form_.Model(), form_.State(), group_, index);
}

// Acts only in design mode; in use, the radio buttons inside take the clicks and report through
// doOnClick.
void TmyRadioGroup::mousePressEvent(QMouseEvent* event) {
  if (Gone()) return;
  DiagramWindowState& window = form_.State();
  if (!window.DesignMode()) return;
  if (event->button() == Qt::RightButton) {
    Edit();
    return;
  }
  if (event->button() != Qt::LeftButton) return;
  const ControlPress press = PressOf(*event);
  const bool several = RadioGroupLeftButtonDown(form_.Model(), window, group_, press);
  // Set at the press, because mouseMoveEvent leaves the cursor alone during a drag.
  if (group_.ResizeWidth) setCursor(Qt::SizeFDiagCursor);
  // With several items selected the keys belong to the window, so the group gives up the focus;
  // alone, it takes it.
  if (several) {
    clearFocus();
  } else {
    setFocus();
  }
}

void TmyRadioGroup::mouseMoveEvent(QMouseEvent* event) {
  if (Gone() || !form_.State().DesignMode()) return;
  // The shape is chosen only between drags, so a resize keeps its cursor even when the pointer
  // leaves the corner.
  if (!group_.MoveButton) {
    const QPoint at = event->position().toPoint();
    setCursor(AtSizingCorner(group_, at.x(), at.y()) ? Qt::SizeFDiagCursor : Qt::ArrowCursor);
  }
  DesignMouseMove(
      form_, group_, group_.MoveButton, *event,
      [this](QPoint screen) {
        RadioGroupMouseMove(form_.Model(), form_.State(), group_, screen.x(), screen.y());
      },
      RadioGroupStatusText(group_));
}

void TmyRadioGroup::mouseReleaseEvent(QMouseEvent* event) {
  if (Gone()) return;
  if (event->button() == Qt::LeftButton) RadioGroupLeftButtonUp(group_);
}

void TmyRadioGroup::mouseDoubleClickEvent(QMouseEvent* event) {
  if (Gone()) return;
  if (event->button() == Qt::LeftButton && form_.State().DesignMode()) Edit();
}

// If the dialog deleted the group, Sync drops this very view while its handler is still running;
// nothing here may touch group_ after that.
void TmyRadioGroup::Edit() {
  EditRadioGroup(form_.Model(), form_.State(), group_);
  form_.Controls().Sync();
}

void TmyRadioGroup::paintEvent(QPaintEvent* event) {
  RadioButtonsBox::paintEvent(event);
  if (!Gone() && group_.Selected) FrameSelected(*this);
}

namespace {

// Views for the records shown, made when missing, following their records;
// the views of gone records go.
template <class Record, class View>
void ForgetViews(std::map<const Record*, View*>& views) {
  // Only the views are touched, never the keys, since the records may be freed. deleteLater waits
  // for the event loop because a view can be dropped from inside its own handler, by way of Edit
  // and Sync.
  for (auto& [record, view] : views) {
    view->Forget();
    view->hide();
    view->deleteLater();
  }
  views.clear();
}

// Views still wanted move from views to kept, and what remains belongs to gone records. With views
// for A and B and records B and C, B moves over, C is made and A is forgotten. A record must not
// be listed twice: the second time it would get another view, and the map would lose the first.
template <class Record, class View, class Make>
void SyncViews(const std::vector<Record*>& records, std::map<const Record*, View*>& views,
               Make make) {
  std::map<const Record*, View*> kept;
  for (Record* record : records) {
    const auto found = views.find(record);
    View* view = found == views.end() ? make(*record) : found->second;
    if (found != views.end()) views.erase(found);
    view->FollowRecord();
    kept[record] = view;
  }
  ForgetViews(views);
  views = std::move(kept);
}

// A static inside a function exists from its first use, whatever the order in which other files'
// statics are set up.
std::set<DiagramControlViews*>& LiveControlViews() {
  static std::set<DiagramControlViews*> live;
  return live;
}

// A new or opened model frees every item record, and its own records are
// likely to take the same addresses: a window would then keep an old view
// for a new record and skip what only a new view does (a list measures its
// width, a movie button joins the player).  Every window lets go of its
// views first.
void ForgetEveryControlView() {
  for (DiagramControlViews* views : LiveControlViews()) views->ForgetAll();
}
ZOL_MODEL_RESET_HOOK(ForgetEveryControlView)

}  // namespace

DiagramControlViews::DiagramControlViews(TDiagramForm& form) : form_(form) {
  LiveControlViews().insert(this);
}

// The views are not deleted here: they are children of the client widget, which owns them, and the
// maps only point to them.
DiagramControlViews::~DiagramControlViews() { LiveControlViews().erase(this); }

// Empties the maps, so the next Sync makes new views even for records at the same addresses.
void DiagramControlViews::ForgetAll() {
  ForgetViews(boxes_);
  ForgetViews(groups_);
  ForgetViews(lists_);
  ForgetViews(sliders_);
  ForgetViews(buttons_);
}

// Lists and sliders are both text items, so each kind has its own map and Sync picks them by
// separate queries. New views become children of the form's client area, in whose coordinates the
// records are placed.
void DiagramControlViews::Sync() {
  DiagramWindowState& window = form_.State();
  QWidget* client = form_.ControlParent();
  SyncViews(CheckBoxesOf(window), boxes_,
            [&](DiagramCheckBoxRec& box) { return new TmyCheckBox(form_, box, client); });
  SyncViews(RadioGroupsOf(window), groups_,
            [&](DiagramRadioGroupRec& group) { return new TmyRadioGroup(form_, group, client); });
  SyncViews(DropDownItemsOf(window), lists_,
            [&](DiagramTextRec& item) { return new TDropDownView(form_, item, client); });
  SyncViews(SliderItemsOf(window), sliders_,
            [&](DiagramTextRec& item) { return new TSliderView(form_, item, client); });
  SyncViews(ButtonsOf(window), buttons_,
            [&](DiagramButtonRec& button) { return new TPlotButton(form_, button, client); });
}

// This and the lookups below compare addresses only and return null for a record no Sync has seen
// yet.
TPlotButton* DiagramControlViews::ButtonOf(const DiagramButtonRec& button) const {
  const auto found = buttons_.find(&button);
  return found == buttons_.end() ? nullptr : found->second;
}

TDropDownView* DiagramControlViews::DropDownOf(const DiagramTextRec& item) const {
  const auto found = lists_.find(&item);
  return found == lists_.end() ? nullptr : found->second;
}

TSliderView* DiagramControlViews::SliderOf(const DiagramTextRec& item) const {
  const auto found = sliders_.find(&item);
  return found == sliders_.end() ? nullptr : found->second;
}

TmyCheckBox* DiagramControlViews::CheckBoxOf(const DiagramCheckBoxRec& box) const {
  const auto found = boxes_.find(&box);
  return found == boxes_.end() ? nullptr : found->second;
}

TmyRadioGroup* DiagramControlViews::RadioGroupOf(const DiagramRadioGroupRec& group) const {
  const auto found = groups_.find(&group);
  return found == groups_.end() ? nullptr : found->second;
}

}  // namespace zol
