// The formatted view drawn whole into a picture file: SVG, PNG, an enhanced
// metafile, or a PDF of one page the size of the view.
#pragma once

#include "windows/formatted/formatted_picture_writer.h"

namespace zol {

class QtFormattedPictureWriter : public FormattedPictureWriter {
 public:
  int WriteFormattedPicture(const std::string& fileName) override;
};

}  // namespace zol
