// A plot picture writer that records what it is asked to write or copy,
// with the plot shown and the copy settings at the time, and answers as the
// test says; registered while it lives.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/settings.h"
#include "plot/plot_list.h"
#include "plot/plot_picture_writer.h"

namespace zol::test {

class RecordingPictureWriter : public PlotPictureWriter {
 public:
  struct Call {
    std::int32_t plot;
    std::string file;  // empty for a copy to the clipboard
    int quality;
    std::int32_t shown;
    SmallInt copyRes;
    bool color;
  };
  RecordingPictureWriter() { PlotPictureWriters().Set(this); }
  ~RecordingPictureWriter() override { PlotPictureWriters().Set(nullptr); }
  RecordingPictureWriter(const RecordingPictureWriter&) = delete;
  RecordingPictureWriter& operator=(const RecordingPictureWriter&) = delete;

  int WritePlotPicture(std::int32_t plotNo, const std::string& fileName, int quality) override {
    calls.push_back({plotNo, fileName, quality, CurrentPlotNo, FormatInfo.PlotCopyRes,
                     FormatInfo.CopyPlotInColor});
    return answer;
  }
  int CopyPlotToClipboard(std::int32_t plotNo) override {
    ShowPlot(plotNo);
    calls.push_back(
        {plotNo, "", 0, CurrentPlotNo, FormatInfo.PlotCopyRes, FormatInfo.CopyPlotInColor});
    return answer;
  }

  std::vector<Call> calls;
  int answer = 0;
};

}  // namespace zol::test
