/*
 * Exercises the print preview's model without opening a window: first what each key does, then how
 * the page and buttons are placed at two page shapes. Zoom and ZoomFactor are static and the page
 * size is global, so state set through one model outlives it. Each test therefore sets the values
 * it depends on before it calls the model.
 */
#include "windows/dialogs/print_preview/print_preview.h"

#include <gtest/gtest.h>

#include "core/print_job.h"

namespace zol {
namespace {

TEST(PrintPreview, KeysOfTheDialog) {
  PrintPreviewModel model;
  struct Case {
    PreviewKey key;
    bool zoomed;
    bool nextEnabled;
    bool bars;  // both scroll bars shown
    PreviewKeyEffect want;
  };
  // Enter follows nextEnabled: true gives PreviewNext, false gives PreviewCancel. Scroll keys act
  // only when zoomed, and Down also needs the bars.
  const Case cases[] = {
      {PreviewKey::Enter, false, true, false, {PreviewNext, false, 0, 0}},
      {PreviewKey::Enter, false, false, false, {PreviewCancel, false, 0, 0}},
      {PreviewKey::Enter, true, false, true, {PreviewCancel, false, 0, 0}},
      {PreviewKey::Escape, false, true, false, {PreviewCancel, false, 0, 0}},
      {PreviewKey::PageDown, false, true, true, {0, false, 0, 0}},
      {PreviewKey::PageDown, true, true, true, {0, false, 0, 376}},
      {PreviewKey::PageUp, true, true, true, {0, false, 0, -376}},
      {PreviewKey::Home, true, true, true, {0, true, 0, 0}},
      {PreviewKey::End, true, true, true, {0, true, 32767, 32767}},
      {PreviewKey::Down, true, true, true, {0, false, 0, 8}},
      {PreviewKey::Down, true, true, false, {0, false, 0, 0}},
      {PreviewKey::Left, true, true, true, {0, false, -8, 0}},
      {PreviewKey::Left, false, true, true, {0, false, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.key));
    PrintPreviewModel::Zoom = c.zoomed;
    // With 400 passed, a page step is 376, which keeps 24 of the old view in sight; an arrow step
    // is 8.
    const PreviewKeyEffect effect = model.Key(c.key, c.nextEnabled, 400, c.bars, c.bars);
    EXPECT_EQ(effect.Action, c.want.Action);
    EXPECT_EQ(effect.ScrollTo, c.want.ScrollTo);
    EXPECT_EQ(effect.X, c.want.X);
    EXPECT_EQ(effect.Y, c.want.Y);
  }
  PrintPreviewModel::Zoom = false;
}

TEST(PrintPreview, LayoutAndZoom) {
  PrintPreviewModel model;
  PrintPreviewModel::Zoom = false;
  PrintPageWidth = 5100;
  PrintPageHeight = 6600;
  PreviewLayout layout = model.SetSize(1280, 1024, 96, {75, 25});
  EXPECT_TRUE(layout.ZoomVisible);
  EXPECT_EQ(layout.ImageHeight, 1004);
  // Integer division: 1004 * 5100 / 6600 gives 775, so the portrait page keeps its shape at full
  // height.
  EXPECT_EQ(layout.ImageWidth, 1004 * 5100 / 6600);
  EXPECT_EQ(layout.Next.X, 1180);
  EXPECT_EQ(layout.Back.Y, layout.Next.Y + 45);

  int w = 0;
  int h = 0;
  model.ZoomIn(1160, w, h);
  EXPECT_TRUE(PrintPreviewModel::Zoom);
  // The zoomed width is 16 less than the 1160 offered, and the height follows from the page's
  // shape.
  EXPECT_EQ(w, 1144);
  EXPECT_DOUBLE_EQ(PrintPreviewModel::ZoomFactor, static_cast<double>(h) / 6600);
  model.ZoomOut();
  EXPECT_DOUBLE_EQ(PrintPreviewModel::ZoomFactor, 1.0);

  PrintPageWidth = 6600;
  PrintPageHeight = 5100;
  layout = model.SetSize(1280, 1024, 96, {75, 25});
  EXPECT_FALSE(layout.ZoomVisible);
  EXPECT_EQ(layout.ImageWidth, 960);  // ten inches of the screen
}

}  // namespace
}  // namespace zol
