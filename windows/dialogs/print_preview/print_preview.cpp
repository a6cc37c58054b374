/*
 * Computes the preview's layout, zoomed size and key effects without touching a widget, and runs
 * the job again when the user goes back. Next, Back and Cancel answer by setting the global
 * PreviewAction, which ends the dialog's wait and which RunPrintPreview reads after drawing. Zoom
 * and ZoomFactor are static, so they outlast the dialog and the model of one run.
 */
#include "windows/dialogs/print_preview/print_preview.h"

#include <algorithm>

#include "core/print_job.h"

namespace zol {

namespace {

constexpr int ButtonColumnFromRight = 100;
constexpr int ButtonGap = 20;
constexpr int ScrollBarRoom = 16;
constexpr int ZoomedMargin = 10;
constexpr int ZoomedRoom = 120;
constexpr int PageScrollKeep = 24;
constexpr int ArrowStep = 8;
constexpr int FarEnd = 32767;

}  // namespace

bool PrintPreviewModel::Zoom = false;
double PrintPreviewModel::ZoomFactor = 1.0;

PreviewLayout PrintPreviewModel::SetSize(int width, int height, int ppi,
                                         const PreviewButtons& buttons) const {
  PreviewLayout layout;
  // Keeps the divisions below from dividing by zero when the page has no size.
  const int pageW = std::max(PrintPageWidth, 1);
  const int pageH = std::max(PrintPageHeight, 1);
  if (pageW < pageH) {
    // On a 1920 by 1080 screen with 75 by 25 buttons, a 5100 by 6600 page gets h = 1060 and w =
    // 819, which leaves room for the buttons. On a screen 900 wide 819 + 170 is too much, so the
    // width decides: w = 740 and h = 957.
    int h = height - 20;
    int w = static_cast<int>(static_cast<long long>(h) * pageW / pageH);
    if (width < w + 2 * buttons.Width + 20) {
      w = width - 2 * buttons.Width - 10;
      h = static_cast<int>(static_cast<long long>(w) * pageH / pageW);
    }
    const int left = Zoom ? ZoomedMargin : (width - w) / 2;
    // Zoomed, the box reaches from 10 to 1810 on a 1920 wide screen, just short of the button
    // column at 1820.
    if (Zoom) w = width - ZoomedRoom;
    layout.ScrollBox = {left, 5, left + w, 5 + h};
    layout.ImageWidth = w;
    layout.ImageHeight = h;
    const int x = width - ButtonColumnFromRight;
    int top = buttons.Height + ButtonGap;
    for (PreviewPoint* button : {&layout.Next, &layout.Back, &layout.Cancel, &layout.Zoom}) {
      *button = {x, top};
      top += buttons.Height + ButtonGap;
    }
    return layout;
  }
  layout.ZoomVisible = false;
  // At most 10 inches wide. At 1920 by 1080 and 96 pixels per inch a 6600 by 5100 page gets 960 by
  // 741; on a screen 768 high the height decides and gives 916 by 708.
  int w = width > 10 * ppi ? 10 * ppi : width - 20;
  int h = static_cast<int>(static_cast<long long>(w) * pageH / pageW);
  if (height < h + buttons.Height + 35) {
    h = height - buttons.Height - 35;
    w = static_cast<int>(static_cast<long long>(h) * pageW / pageH);
  }
  const int left = (width - w) / 2;
  layout.ScrollBox = {left, 40, left + w, 40 + h};
  layout.ImageWidth = Zoom ? static_cast<int>(w * ZoomFactor) : w;
  layout.ImageHeight = Zoom ? static_cast<int>(h * ZoomFactor) : h;
  layout.Next = {24, 5};
  layout.Zoom = {(width - buttons.Width) / 2, 5};
  layout.Cancel = {width - buttons.Width - 24, 5};
  layout.Back = {24, 5 + buttons.Height + ButtonGap};
  return layout;
}

bool PrintPreviewModel::BackEnabled() const { return PageNumber > 1; }

void PrintPreviewModel::Next() { PreviewAction = PreviewNext; }

void PrintPreviewModel::Back() {
  if (BackEnabled()) PreviewAction = PreviewBack;
}

void PrintPreviewModel::Cancel() { PreviewAction = PreviewCancel; }

void PrintPreviewModel::ZoomIn(int clientWidth, int& imageWidth, int& imageHeight) {
  Zoom = true;
  ZoomFactor = 2.0;
  // The bitmap as wide as the box (less the vertical bar), tall as the page.
  imageWidth = std::max(clientWidth - ScrollBarRoom, 1);
  imageHeight = static_cast<int>(static_cast<long long>(imageWidth) * std::max(PrintPageHeight, 1) /
                                 std::max(PrintPageWidth, 1));
  // Measured against the job's page, so values below 1 are normal: an image 2303 high for a page
  // of 6600 gives about 0.35.
  ZoomFactor = static_cast<double>(imageHeight) / std::max(PrintPageHeight, 1);
}

void PrintPreviewModel::ZoomOut() {
  Zoom = false;
  ZoomFactor = 1.0;
}

PreviewKeyEffect PrintPreviewModel::Key(PreviewKey key, bool nextEnabled, int clientHeight,
                                        bool horizontalBar, bool verticalBar) const {
  PreviewKeyEffect effect;
  switch (key) {
    case PreviewKey::Enter: effect.Action = nextEnabled ? PreviewNext : PreviewCancel; break;
    case PreviewKey::Escape: effect.Action = PreviewCancel; break;
    default: break;
  }
  // Enter and Escape work at either size; scrolling needs the zoomed page.
  if (!Zoom) return effect;
  const int page = clientHeight - PageScrollKeep;
  switch (key) {
    case PreviewKey::PageUp: effect.Y = -page; break;
    case PreviewKey::PageDown: effect.Y = page; break;
    case PreviewKey::Home: effect.ScrollTo = true; break;
    case PreviewKey::End:
      effect.ScrollTo = true;
      // Meant to lie past the end; the scroll bar limits it to its own maximum.
      effect.X = effect.Y = FarEnd;
      break;
    case PreviewKey::Left:
      if (horizontalBar) effect.X = -ArrowStep;
      break;
    case PreviewKey::Right:
      if (horizontalBar) effect.X = ArrowStep;
      break;
    case PreviewKey::Up:
      if (verticalBar) effect.Y = -ArrowStep;
      break;
    case PreviewKey::Down:
      if (verticalBar) effect.Y = ArrowStep;
      break;
    default: break;
  }
  return effect;
}

// Each Back calls draw once more from the start, so it must be repeatable. Going back from page 5
// sets TargetPage to 4.
void RunPrintPreview(const std::string& title, const std::function<void()>& draw) {
  TargetPage = 0;
  for (;;) {
    PreviewMode = true;
    if (!BeginPrintJob(title, 1)) return;
    draw();
    // Read before EndPrintJob, so that ending the job cannot change the answer.
    const bool back = PreviewAction == PreviewBack;
    const int shown = PageNumber;
    EndPrintJob();
    if (!back) return;
    // Again from the start, shown from the page before.
    TargetPage = std::max(1, shown - 1);
  }
}

}  // namespace zol
