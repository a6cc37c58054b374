/*
 * Builds the tab information dialog with Qt widgets and reports through its result code which
 * button closed it. The first constructor makes the form for a table; the second delegates to it,
 * then adds a PlotTabInfoForm and rewires OK and Save. The dialog works on its own copy, info_,
 * which the colour button and the plot side change directly, while the other edits stay in their
 * widgets until Fields() merges them. The caller therefore acts on the result code together with
 * Fields().
 */
#include "windows/dialogs/tab_info/qt/tab_info_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "core/equation_fonts.h"
#include "core/qt/palette_colors.h"
#include "platform/qt/qt_text.h"
#include "windows/dialogs/color/qt/color_dialog.h"

namespace zol {

namespace {

// Height at 96 pixels per inch; the constructor scales it, so 144 gives 240 * 144 / 96 = 360.
constexpr int DialogClientHeight = 240;

}  // namespace

TTabInfoDlg::TTabInfoDlg(const TabInfo& info, QWidget* parent)
    : TDlgForm(info.HelpTopic, parent), info_(info) {
  setWindowTitle(ToQString(info.Caption));
  TitleEdit = new QLineEdit(ToQString(info.Title), this);
  TitleEdit->setEnabled(info.TitleEnabled);
  SpinPos = new QSpinBox(this);
  // The upper limit is kept at 1 or more, so a PositionMax of 0 still gives the valid range 1 to
  // 1.
  SpinPos->setRange(1, std::max(info.PositionMax, 1));
  SpinPos->setValue(info.Position);
  SpinPos->setEnabled(info.PositionEnabled);
  FillColorBox = new QPushButton(this);
  FillColorBox->setFixedSize(40, 22);
  DuplicateBtn = new QPushButton(QStringLiteral("Duplicate"), this);
  DescriptionEdit = new QPlainTextEdit(ToQString(info.Description), this);
  doPrintCB = new QCheckBox(ToQString(info.PrintCaption), this);
  doPrintCB->setChecked(info.PrintDescription);
  OKBtn = new QPushButton(QStringLiteral("OK"), this);
  Delete = new QPushButton(QStringLiteral("Delete"), this);
  SaveBtn = new QPushButton(QStringLiteral("&Save"), this);
  CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
  Animation = new QGroupBox(QStringLiteral("Animation"), this);
  PlotTemplateBox = new QGroupBox(QStringLiteral("Plot Template"), this);
  // Both group boxes exist on a table's tab too, where they are empty and hidden; BuildPlotGroups
  // fills them for a plot.
  Animation->setVisible(info.PlotGroupsVisible);
  PlotTemplateBox->setVisible(info.PlotGroupsVisible);

  auto* top = new QGridLayout;
  top->addWidget(new QLabel(QStringLiteral("Title"), this), 0, 0);
  top->addWidget(TitleEdit, 0, 1, 1, 3);
  top->addWidget(new QLabel(QStringLiteral("Position"), this), 1, 0);
  top->addWidget(SpinPos, 1, 1);
  top->addWidget(new QLabel(QStringLiteral("Color"), this), 1, 2);
  top->addWidget(FillColorBox, 1, 3);
  top->addWidget(DuplicateBtn, 1, 4);
  auto* description = new QGroupBox(QStringLiteral("Description (Optional)"), this);
  auto* descriptionLayout = new QVBoxLayout(description);
  descriptionLayout->addWidget(DescriptionEdit);
  descriptionLayout->addWidget(doPrintCB);
  auto* buttons = new QHBoxLayout;
  for (QPushButton* button : {OKBtn, Delete, SaveBtn, CancelBtn}) buttons->addWidget(button);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(description, 1);
  layout->addWidget(Animation);
  layout->addWidget(PlotTemplateBox);
  layout->addLayout(buttons);
  OKBtn->setDefault(true);
  resize(420, DialogClientHeight * ScreenPPI / 96);
  ShowColor();

  // Setting the shortened text fires textChanged again; that nested call finds 255 characters and
  // returns, so the recursion ends after one step.
  connect(DescriptionEdit, &QPlainTextEdit::textChanged, this, [this] {
    if (DescriptionEdit->toPlainText().size() <= 255) return;
    DescriptionEdit->setPlainText(DescriptionEdit->toPlainText().left(255));
  });
  connect(FillColorBox, &QPushButton::clicked, this, [this] {
    const QColor shown = TColorToColor(info_.Color);
    // No value means the chooser was cancelled, and the colour stays. A new one goes into info_ at
    // once, because no widget holds it for Fields() to read.
    if (const auto chosen = ColorChoosers().Get().ChooseColor(ColorToTColor(shown))) {
      info_.Color = *chosen;
      ShowColor();
    }
  });
  connect(OKBtn, &QPushButton::clicked, this, [this] { done(TabInfoOK); });
  connect(DuplicateBtn, &QPushButton::clicked, this, [this] { done(TabInfoDuplicate); });
  connect(CancelBtn, &QPushButton::clicked, this, &TTabInfoDlg::reject);
  connect(Delete, &QPushButton::clicked, this, [this] {
    // Runs before the dialog closes; the deletion of the table itself follows in
    // ApplyTableTabInfo, when the caller passes it this result.
    TabInfoDeleteClick();
    done(TabInfoDelete);
  });
  connect(SaveBtn, &QPushButton::clicked, this, [this] {
    // The handler is optional, and calling an empty std::function would throw.
    if (SaveTable) SaveTable(FromQString(TitleEdit->text()));
    done(TabInfoSave);
  });
}

TTabInfoDlg::TTabInfoDlg(const TabInfo& info, PlotWindowModel& plots, QWidget* parent)
    : TTabInfoDlg(info, parent) {
  // The plot side keeps a reference to info_, the dialog's own copy, so its changes appear in
  // Fields(). As info_ is declared before plotSide_, it outlives it.
  plotSide_ = std::make_unique<PlotTabInfoForm>(plots, info_);
  plotSide_->FormActivate();
  // The base class was given the help topic before FormActivate chose between 6 and 7, so it is
  // set again.
  HelpContext = info_.HelpTopic;
  BuildPlotGroups();
  SyncPlotSide();
  // Drops the handlers of the delegated constructor. Otherwise the old one would run first and
  // close the dialog with its result before the plot side had acted.
  disconnect(OKBtn, &QPushButton::clicked, nullptr, nullptr);
  connect(OKBtn, &QPushButton::clicked, this, [this] {
    plotSide_->OKBtnClick();
    done(TabInfoOK);
  });
  disconnect(SaveBtn, &QPushButton::clicked, nullptr, nullptr);
  connect(SaveBtn, &QPushButton::clicked, this, [this] {
    plotSide_->SaveBtnClick();
    done(TabInfoSave);
  });
}

// Cancel, Esc and the close box alike: on a plot's tab the look from before
// the first template comes back first.
void TTabInfoDlg::reject() {
  // Must come before done(), while the default template still exists; the plot side deletes it
  // when the dialog is destroyed. A table's tab has no plot side.
  if (plotSide_) plotSide_->CancelBtnClick();
  done(TabInfoCancel);
}

TTabInfoDlg::~TTabInfoDlg() = default;

// Needs plotSide_ after FormActivate, since it reads the adjusted visibility, track bar position
// and loop state.
void TTabInfoDlg::BuildPlotGroups() {
  AnimationInterval = new QSlider(Qt::Horizontal, Animation);
  AnimationInterval->setRange(PlotTabInfoForm::TrackBarMin, PlotTabInfoForm::TrackBarMax);
  LoopCB = new QCheckBox(QStringLiteral("Loop"), Animation);
  auto* speed = new QHBoxLayout(Animation);
  speed->addWidget(new QLabel(QStringLiteral("slow"), Animation));
  speed->addWidget(AnimationInterval, 1);
  speed->addWidget(new QLabel(QStringLiteral("fast"), Animation));
  speed->addWidget(LoopCB);
  PlotTemplateBox->setTitle(QStringLiteral("Plot Templates"));
  SaveTemplateBtn = new QPushButton(QStringLiteral("Save Template"), PlotTemplateBox);
  LoadTemplateBtn = new QPushButton(QStringLiteral("Apply Template"), PlotTemplateBox);
  auto* templates = new QHBoxLayout(PlotTemplateBox);
  templates->addWidget(SaveTemplateBtn);
  templates->addWidget(LoadTemplateBtn);
  templates->addStretch();
  Animation->setVisible(info_.PlotGroupsVisible);
  PlotTemplateBox->setVisible(info_.PlotGroupsVisible);
  // The first constructor's height left no room for the filled groups, so the window grows by
  // their size hints plus 12 pixels.
  if (info_.PlotGroupsVisible)
    resize(width(),
           height() + Animation->sizeHint().height() + PlotTemplateBox->sizeHint().height() + 12);
  {
    const QSignalBlocker quiet(AnimationInterval);
    // The start value is set while signals are blocked and before valueChanged is connected. If it
    // reached AnimationIntervalChange, merely opening the dialog could switch the display on.
    AnimationInterval->setValue(plotSide_->TrackBarPosition);
  }
  LoopCB->setChecked(plotSide_->LoopChecked);
  // A QGroupBox emits clicked only when it is checkable, so clicks on this one are caught in
  // eventFilter.
  Animation->installEventFilter(this);
  connect(AnimationInterval, &QSlider::valueChanged, this, [this](int position) {
    plotSide_->AnimationIntervalChange(position);
    Animation->setTitle(ToQString(plotSide_->AnimationCaption()));
  });
  // Only the flag changes here; OKBtnClick or the next change of the display turns it into state 1
  // or 2.
  connect(LoopCB, &QCheckBox::toggled, this, [this](bool on) { plotSide_->LoopChecked = on; });
  connect(SaveTemplateBtn, &QPushButton::clicked, this, [this] {
    // A cancelled or failed template save leaves the dialog open.
    if (plotSide_->SaveTemplateClick()) done(TabInfoOK);
  });
  connect(LoadTemplateBtn, &QPushButton::clicked, this,
          [this] { plotSide_->LoadTemplateBtnClick(); });
}

void TTabInfoDlg::SyncPlotSide() {
  Animation->setTitle(ToQString(plotSide_->AnimationCaption()));
  SaveBtn->setText(ToQString(plotSide_->SaveCaption()));
}

bool TTabInfoDlg::eventFilter(QObject* watched, QEvent* event) {
  // A click on the time sequence group outside its controls switches it.
  if (plotSide_ && watched == Animation && event->type() == QEvent::MouseButtonRelease) {
    // The click may turn the display on or off, so the group title and the Save button's text are
    // both refreshed; returning true ends the handling of the event.
    plotSide_->AnimationClick();
    SyncPlotSide();
    return true;
  }
  return TDlgForm::eventFilter(watched, event);
}

void TTabInfoDlg::ShowColor() {
  const QColor color = TColorToColor(info_.Color);
  const QString style = QStringLiteral("background-color: %1").arg(color.name());
  FillColorBox->setStyleSheet(style);
  // The selector limits the colour to the edit field, so that it does not spread to child widgets
  // such as its context menu.
  TitleEdit->setStyleSheet(QStringLiteral("QLineEdit { %1 }").arg(style));
}

TabInfo TTabInfoDlg::Fields() const {
  // Starts from info_ to carry along what has no widget of its own to read, such as the colour,
  // Animate and AInterval; the edited fields then replace the old values.
  TabInfo fields = info_;
  fields.Title = FromQString(TitleEdit->text());
  fields.Description = FromQString(DescriptionEdit->toPlainText()).substr(0, 255);
  fields.PrintDescription = doPrintCB->isChecked();
  fields.Position = SpinPos->value();
  return fields;
}

}  // namespace zol
