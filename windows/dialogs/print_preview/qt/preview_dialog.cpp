/*
 * Puts the print job's pages on the screen and holds the job up until the user answers.
 * PreviewPrintTarget creates the dialog in Begin, and ShowPage hands the finished page to
 * WaitEvent, which lays it out, paints it and handles events until PreviewAction is no longer 0.
 * Buttons, keys and the close event all answer through that one global. One dialog serves the
 * pages of a run, while the zoom sits in static members of the model and carries over to the next
 * run.
 */
#include "windows/dialogs/print_preview/qt/preview_dialog.h"

#include <QApplication>
#include <algorithm>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include "core/print_job.h"
#include "core/printer_orientation.h"
#include "core/dialog_state.h"
#include "core/message_ids.h"

namespace zol {

namespace {

PreviewKey KeyOf(int key) {
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return PreviewKey::Enter;
    case Qt::Key_Escape: return PreviewKey::Escape;
    case Qt::Key_PageUp: return PreviewKey::PageUp;
    case Qt::Key_PageDown: return PreviewKey::PageDown;
    case Qt::Key_Home: return PreviewKey::Home;
    case Qt::Key_End: return PreviewKey::End;
    case Qt::Key_Left: return PreviewKey::Left;
    case Qt::Key_Right: return PreviewKey::Right;
    case Qt::Key_Up: return PreviewKey::Up;
    case Qt::Key_Down: return PreviewKey::Down;
    default: return PreviewKey::Other;
  }
}

// The buttons take neither the focus nor the Enter key, so keys reach the dialog's keyPressEvent.
QPushButton* Button(const char* caption, QWidget* parent) {
  auto* button = new QPushButton(QString::fromLatin1(caption), parent);
  button->setAutoDefault(false);
  button->setFocusPolicy(Qt::NoFocus);
  return button;
}

}  // namespace

TPreviewDlg::TPreviewDlg(QWidget* parent) : QDialog(parent, Qt::FramelessWindowHint) {
  setWindowTitle(QStringLiteral("Print Preview"));
  setObjectName(QStringLiteral("PreviewDlg"));
  NextBtn = Button("Next", this);
  BackBtn = Button("Back", this);
  CancelBtn = Button("Cancel", this);
  ZoomBtn = Button(" Zoom In", this);
  ScrollBox = new QScrollArea(this);
  // Leaves the label at the size set by resize, instead of letting the scroll area size it.
  ScrollBox->setWidgetResizable(false);
  ScrollBox->setFocusPolicy(Qt::NoFocus);
  PageImage = new QLabel;
  PageImage->setScaledContents(false);
  ScrollBox->setWidget(PageImage);
  setFocusPolicy(Qt::StrongFocus);
  connect(NextBtn, &QPushButton::clicked, this, [this] { NextBtnClick(); });
  connect(BackBtn, &QPushButton::clicked, this, [this] { BackBtnClick(); });
  connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
  connect(ZoomBtn, &QPushButton::clicked, this, [this] { ZoomBtnClick(); });
}

TPreviewDlg::~TPreviewDlg() { DialogActive = false; }

void TPreviewDlg::SetSize() {
  const QScreen* screen = QApplication::primaryScreen();
  const QRect area = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
  setGeometry(0, 0, area.width(), area.height());
  const PreviewButtons buttons{CancelBtn->sizeHint().width(), NextBtn->sizeHint().height()};
  const PreviewLayout layout =
      Model.SetSize(area.width(), area.height(),
                    screen ? static_cast<int>(screen->logicalDotsPerInch()) : 96, buttons);
  const TRect& box = layout.ScrollBox;
  ScrollBox->setGeometry(box.Left, box.Top, box.Right - box.Left, box.Bottom - box.Top);
  // Unzoomed the page fits the box; zoomed it scrolls up and down only.
  ScrollBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ScrollBox->setVerticalScrollBarPolicy(PrintPreviewModel::Zoom ? Qt::ScrollBarAsNeeded
                                                                : Qt::ScrollBarAlwaysOff);
  // The frame takes room on both sides: a box 819 wide with a frame of 1 leaves 817 for the image.
  // The zoomed size is set by the callers of ZoomIn.
  const int frame = 2 * ScrollBox->frameWidth();
  if (!PrintPreviewModel::Zoom)
    PageImage->resize(std::max(layout.ImageWidth - frame, 1),
                      std::max(layout.ImageHeight - frame, 1));
  NextBtn->move(layout.Next.X, layout.Next.Y);
  BackBtn->move(layout.Back.X, layout.Back.Y);
  CancelBtn->move(layout.Cancel.X, layout.Cancel.Y);
  ZoomBtn->move(layout.Zoom.X, layout.Zoom.Y);
  ZoomBtn->setVisible(layout.ZoomVisible);
}

void TPreviewDlg::Draw() {
  if (page_ == nullptr) return;
  // Painted at the screen's pixels for the size shown, never at the
  // printer's: a page of a 600 dpi printer would take a hundred megabytes.
  const qreal ratio = devicePixelRatioF();
  // At a ratio of 2 a label of 800 by 1000 is rendered at 1600 by 2000, and the ratio set on the
  // image brings it back to the label's size.
  QImage image = page_->Render(PageImage->size() * ratio);
  image.setDevicePixelRatio(ratio);
  PageImage->setPixmap(QPixmap::fromImage(image));
}

void TPreviewDlg::WaitEvent(const ImagePrintTarget& page) {
  BackBtn->setEnabled(Model.BackEnabled());
  NextBtn->setEnabled(!PreviewAtLastPage);
  CancelBtn->setText(PreviewAtLastPage ? QStringLiteral("Done") : QStringLiteral("Cancel"));
  // The last answer stays in PreviewAction until the wait below clears it. If it is above 1, the
  // call returns without showing this page.
  if (PreviewAction > 1) return;
  page_ = &page;
  SetSize();
  // A run after Back comes back zoomed when the last one was.
  if (PrintPreviewModel::Zoom) {
    // SetSize has already given the box its zoomed width, from which ZoomIn takes the image's
    // size.
    int w = 0;
    int h = 0;
    Model.ZoomIn(ScrollBox->width() - 2 * ScrollBox->frameWidth(), w, h);
    PageImage->resize(w, h);
    ZoomBtn->setText(QStringLiteral("Zoom Out"));
  }
  Draw();
  show();
  raise();
  activateWindow();
  setFocus();
  DialogActive = true;
  QApplication::restoreOverrideCursor();
  // Cleared just before the loop, or an earlier answer would end the wait at once. The loop sleeps
  // until events arrive.
  PreviewAction = 0;
  while (PreviewAction == 0) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
  DialogActive = false;
  // The page is borrowed for the wait only; without it Draw does nothing.
  page_ = nullptr;
}

void TPreviewDlg::NextBtnClick() {
  Model.Next();
  if (PrintPreviewModel::Zoom) {
    // The next page starts at its top-left corner.
    ScrollBox->horizontalScrollBar()->setValue(0);
    ScrollBox->verticalScrollBar()->setValue(0);
  }
}

void TPreviewDlg::BackBtnClick() { Model.Back(); }

void TPreviewDlg::CancelBtnClick() {
  Model.Cancel();
  // Next and Back leave the dialog up for the page to come; Cancel takes it off the screen at
  // once.
  hide();
}

void TPreviewDlg::ZoomBtnClick() {
  if (!PrintPreviewModel::Zoom) {
    int w = 0;
    int h = 0;
    // The flag comes first because SetSize reads it to widen the box, and ZoomIn then measures
    // that box. A box 1800 wide with a frame of 1 gives 1798, and an image of 1782 beside the
    // scroll bar's 16.
    PrintPreviewModel::Zoom = true;
    SetSize();
    Model.ZoomIn(ScrollBox->width() - 2 * ScrollBox->frameWidth(), w, h);
    PageImage->resize(w, h);
    ZoomBtn->setText(QStringLiteral("Zoom Out"));
  } else {
    Model.ZoomOut();
    ScrollBox->horizontalScrollBar()->setValue(0);
    ScrollBox->verticalScrollBar()->setValue(0);
    SetSize();
    ZoomBtn->setText(QStringLiteral(" Zoom In"));
  }
  Draw();
}

void TPreviewDlg::keyPressEvent(QKeyEvent* event) {
  QScrollBar* horizontal = ScrollBox->horizontalScrollBar();
  QScrollBar* vertical = ScrollBox->verticalScrollBar();
  const PreviewKeyEffect effect =
      Model.Key(KeyOf(event->key()), NextBtn->isEnabled(), ScrollBox->viewport()->height(),
                horizontal->isVisible(), vertical->isVisible());
  if (effect.Action == PreviewNext) NextBtnClick();
  if (effect.Action == PreviewCancel) CancelBtnClick();
  if (effect.ScrollTo) {
    horizontal->setValue(effect.X);
    vertical->setValue(effect.Y);
  } else {
    // For a key that does not scroll, X and Y are 0 and nothing moves.
    horizontal->setValue(horizontal->value() + effect.X);
    vertical->setValue(vertical->value() + effect.Y);
  }
  event->accept();
}

void TPreviewDlg::closeEvent(QCloseEvent* event) {
  // WaitEvent loops until an action is set, so closing the window must set one too.
  CancelBtnClick();
  event->accept();
}

PreviewPrintTarget::PreviewPrintTarget() : ImagePrintTarget(CurrentPrinter().PrinterName()) {}

PreviewPrintTarget::~PreviewPrintTarget() = default;

bool PreviewPrintTarget::Begin(const std::string& title, int copies) {
  // A dialog needs the widgets' application.
  if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
    ReportFailure(ErrPreviewFailed);
    return false;
  }
  dialog_ = std::make_unique<TPreviewDlg>();
  if (ImagePrintTarget::Begin(title, copies)) return true;
  dialog_.reset();
  return false;
}

// Blocks the job until the user answers; needs the dialog that a successful Begin leaves in
// dialog_.
void PreviewPrintTarget::ShowPage() { dialog_->WaitEvent(*this); }

std::unique_ptr<PrintTarget> WindowedPrintTargets::OpenPreview() {
  return std::make_unique<PreviewPrintTarget>();
}

}  // namespace zol
