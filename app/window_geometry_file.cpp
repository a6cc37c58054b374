/*
 * Reads, checks, fits and writes the main window's placement as a two-line text file. Reading
 * looks in the configuration folder first and then in the program folder, while saving touches
 * only the configuration folder. Unusable text gives no placement rather than a partly filled one.
 */
#include "app/window_geometry_file.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "core/error_state.h"
#include "core/file_replace.h"
#include "core/folders.h"
#include "core/program_flags.h"
#include "core/progress_window.h"
#include "core/startup_settings.h"

namespace zol {

namespace {

std::string ConfigGeometryFile() { return UserConfigFolder() + "/" + WindowGeometryFileName; }

}  // namespace

// The first line must be there, but its content is not examined.
std::optional<WindowGeometry> ParseWindowGeometry(const std::string& text) {
  std::istringstream in(text);
  std::string first, second;
  if (!std::getline(in, first) || !std::getline(in, second)) return std::nullopt;
  std::istringstream fields(second);
  WindowGeometry g;
  std::string rest;
  // Reading a sixth field must fail: "0 10 20 800 600" is taken, "0 10 20 800 600 7" is refused.
  if (!(fields >> g.state >> g.left >> g.top >> g.width >> g.height) || (fields >> rest))
    return std::nullopt;
  if (g.width <= 0 || g.height <= 0) return std::nullopt;
  return g;
}

std::optional<WindowGeometry> ReadWindowGeometry() {
  std::error_code ec;
  for (const std::string& path :
       {ConfigGeometryFile(), ProgramFolder + "/" + WindowGeometryFileName}) {
    if (!std::filesystem::is_regular_file(path, ec)) continue;
    std::ifstream in(path, std::ios::binary);
    // The first file found decides. When its text is unusable the result is empty, and the program
    // folder's file is not tried.
    return ParseWindowGeometry(std::string(std::istreambuf_iterator<char>(in), {}));
  }
  return std::nullopt;
}

WindowGeometry ClampToMonitor(WindowGeometry window, const MonitorArea& monitor) {
  // In 64 bits: a damaged file may hold any 32-bit numbers.
  const std::int64_t monitorRight = std::int64_t{monitor.left} + monitor.width;
  const std::int64_t monitorBottom = std::int64_t{monitor.top} + monitor.height;
  if (window.left < monitor.left || window.left > monitorRight) window.left = monitor.left;
  // On a monitor at 0 and 1920 wide, a window at 1500 with width 800 ends at 2300, so it gets left
  // 0 and width 1920.
  if (std::int64_t{window.left} + window.width > monitorRight) {
    window.left = monitor.left;
    window.width = monitor.width;
  }
  // The task bar and the window's frame take about 80 pixels.
  if (std::int64_t{window.top} + window.height > monitorBottom) {
    window.top = monitor.top;
    window.height = monitor.height - 80;
  }
  return window;
}

void SaveWindowGeometry(const WindowGeometry& window, bool maximized) {
  if (!DefaultsWritable || MacroRunning) return;
  const std::string path = ConfigGeometryFile();
  std::error_code ec;
  if (maximized || HiddenRun) {
    // With the file gone, the next ReadWindowGeometry falls through to the program folder's file,
    // or to none.
    std::filesystem::remove(path, ec);
    return;
  }
  std::filesystem::create_directories(UserConfigFolder(), ec);
  std::ostringstream out;
  out << "1\n"
      << window.state << ' ' << window.left << ' ' << window.top << ' ' << window.width << ' '
      << window.height << '\n';
  // Written whole: a failed write keeps the last geometry (nothing to tell
  // at the program's end).
  const int before = ErrorState;
  WriteWholeFile(path, out.str());
  ErrorState = before;
}

}  // namespace zol
