// A diagram window written as a picture file: the window's paint pass drawn
// into a bitmap (BMP, JPEG, PNG or TIFF), an SVG drawing or an enhanced
// metafile, or printed on one PDF page.
#pragma once

#include <QImage>
#include <cstdint>
#include <string>
#include <vector>

#include "windows/diagram/diagram_picture_files.h"

namespace zol {

class DiagramModel;
struct DiagramWindowState;

// The window at three times the extent of its last paint (once while an
// animation runs; once when that bitmap cannot be had), as a bitmap file for
// ".BMP" in any case and a JPEG at quality for any other name: grey-scale
// unless pictures are copied in colour.  When no bitmap can be had message
// 199 is shown and nothing is written.  Answers the message number, 0 when
// written.
int MakeJPG(DiagramModel& model, DiagramWindowState& window, const std::string& fileName,
            int quality);

// The window's picture bitmap as MakeJPG draws it; a null image when no
// bitmap can be had.
QImage DiagramBitmap(DiagramModel& model, DiagramWindowState& window);

class QtDiagramPictureWriter : public DiagramPictureWriter {
 public:
  int MakeJPG(const std::string& fileName, int quality) override;
  int WriteDiagramPicture(const std::string& fileName) override;
  void SaveDiagramFrameAsMetafile(const std::string& fileName) override;
};

// The main window's paint pass over its client area, on a white
// background, as an enhanced metafile; empty when it cannot be made.
std::vector<std::uint8_t> DiagramFrameMetafile(DiagramModel& model, DiagramWindowState& window);

}  // namespace zol
