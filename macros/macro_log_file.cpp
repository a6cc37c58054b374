/*
 * Writes the macro log through a single log object. Ordinary lines pass through a repetition
 * counter that answers with the lines due now, while an error line is held back until the next
 * line, the next error or the closing settles whether it still has to be written. Opening the log
 * installs the object as the sink, so alerts raised during the run reach the same file.
 */
#include "macros/macro_log_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "core/global_reset.h"
#include "core/macro_log.h"
#include "core/wall_clock.h"
#include "macros/repeated_log_lines.h"
#include "platform/codepage.h"

namespace zol {

namespace {

class MacroLogFile : public MacroLogSink {
 public:
  bool Open(const std::string& path, std::string& reason) {
    Close();
    file_ = std::fopen(path.c_str(), "wb");
    if (file_ == nullptr) reason = std::strerror(errno);
    return file_ != nullptr;
  }
  // The held error goes first because it passes through the repetition counter itself, which
  // Finish then empties. With no file open this merely starts a fresh counter.
  void Close() {
    if (file_ != nullptr) {
      WritePendingError();
      Write(repeats_.Finish());
      std::fclose(file_);
    }
    file_ = nullptr;
    repeats_ = RepeatedLogLines();
  }
  void WriteLine(const std::string& line) override {
    if (file_ == nullptr) return;
    // The stop line names the error held back: that one line is enough.
    if (pendingError_ && line == MacroStopErrorPrefix + *pendingError_) pendingError_.reset();
    WritePendingError();
    Write(repeats_.Add(line));
  }
  // Two errors in a row are both kept: the earlier one is written before the new one takes its
  // place.
  void WriteErrorLine(const std::string& line) override {
    if (file_ == nullptr) return;
    WritePendingError();
    pendingError_ = line;
  }

 private:
  void WritePendingError() {
    if (pendingError_) Write(repeats_.Add(*pendingError_));
    pendingError_.reset();
  }

  void Write(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
      // The program's 8-bit text is written as UTF-8, as its other files are.
      std::fputs(Cp1252ToUtf8(line).c_str(), file_);
      std::fputc('\n', file_);
    }
    if (!lines.empty()) std::fflush(file_);
  }

  std::FILE* file_ = nullptr;
  RepeatedLogLines repeats_;
  std::optional<std::string> pendingError_;
};

MacroLogFile Log;

void ResetMacroLogFile() { Log.Close(); }
ZOL_RESET_HOOK(ResetMacroLogFile)

}  // namespace

bool OpenMacroLog(const std::string& folder, std::string& reason) {
  const std::string path = folder.empty() ? MacroLogName : folder + "/" + MacroLogName;
  if (!Log.Open(path, reason)) return false;
  SetMacroLogSink(&Log);
  return true;
}

void WriteMacroLog(const std::string& line) { Log.WriteLine(line); }

void CloseMacroLog() {
  SetMacroLogSink(nullptr);
  Log.Close();
}

std::string MacroLogTimeText() { return WallClockText("%x %X"); }

}  // namespace zol
