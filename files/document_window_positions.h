// The window positions section of the model document: one 19-byte record
// per window number 1 to 9 (bounds relative to the main window, shown flag,
// stacking order and four values that carry window settings), then the
// front window.  Windows reach it through the window places seam
// (core/window_places.h); the table windows keep their record themselves.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/binary_io.h"
#include "core/types.h"
#include "files/document_sections.h"

namespace zol {

inline constexpr int WindowRecordSize = 19;
inline constexpr int WindowRecordCount = 9;

struct WindowRecord {
  SmallRect Bounds;
  bool Shown = false;
  SmallInt A = 0, B = 0, Order = 0, C = 0, D = 0;
};

// The records of the last document read, per window number 1..9, kept for
// the windows that are not part of this run (no display, or a window not
// built): a save writes them back as they were.  Likewise the front window.
extern std::array<std::optional<WindowRecord>, WindowRecordCount + 1> KeptWindowRecords;
extern std::optional<std::int16_t> KeptFrontWindowNo;
// Documents older than 5.507 stored one record per plot from record 9 on:
// entry k is plot k + 1's, for the plots' reader to size their windows.
extern std::vector<WindowRecord> OldPlotWindowRecords;

void WriteWindowRecord(ByteWriter& out, const WindowRecord& record);
WindowRecord ReadWindowRecord(ByteReader& in);

// The window's 1-based place among the main window's document windows,
// front first, when it is shown; else 0.  0 also for the Residuals window,
// and for the Solution window when the last solve failed.
int WindowZOrderPosition(int windowNo);

// Moves the window to the stored rectangle.  With the kind letter, the
// rectangle is taken back through the main window's frame and caption;
// a rectangle of 50 pixels or less, or a document without the letter, puts
// the window at 20, 20 with size 350 by 250.
void PlaceStoredWindow(int windowNo, const SmallRect& stored, bool kindLetter);

void WriteWindowPositions(ByteWriter& out);

// Reads the section of a document of that version (kindLetter: its header
// began with a kind letter), places the windows that exist and fills
// OpenedWindows for ShowWindowsAfterOpen.
SectionResult ReadWindowPositions(ByteReader& in, double version, bool kindLetter);

}  // namespace zol
