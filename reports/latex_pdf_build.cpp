/*
 * Runs the LaTeX engine on a report in the report's own folder and judges the result. BuildPdf
 * first rules out a missing engine and a read-only PDF, then moves an earlier PDF aside and runs
 * the engine up to MaxRuns times. Each return from there on passes through the destructor of
 * OldFileAside, which puts the old PDF back unless Replaced was called. PdfBuildMessage turns the
 * result into text for the user.
 */
#include "reports/latex_pdf_build.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <vector>

#include "core/error_state.h"
#include "core/file_replace.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/text_helpers.h"
#include "platform/process_run.h"

namespace zol {

namespace {

namespace fs = std::filesystem;

// longtable settles its column widths on a second run; a third is the most.
constexpr int MaxRuns = 3;

std::string ReadWholeFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

void RemoveIfThere(const fs::path& path) {
  std::error_code ignored;
  fs::remove(path, ignored);
}

// The PDF of an earlier build stands aside while pdflatex writes a new one
// in its place, and comes back unless the build succeeds: a failed build
// (a full disk, a size limit, an error in the report) never costs the old
// PDF.
class OldFileAside {
 public:
  explicit OldFileAside(const fs::path& file) : file_(file) {
    std::error_code ec;
    if (!fs::is_regular_file(file_, ec)) return;
    // The name is in the same folder because a rename cannot move a file to another file system.
    // mkstemp fills in the six X and creates the file, which keeps the name taken until the rename
    // replaces it.
    std::string name =
        (file_.parent_path() / ("." + file_.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(name.data());
    if (fd < 0) return;
    ::close(fd);
    if (::rename(file_.c_str(), name.c_str()) == 0)
      aside_ = name;
    else
      ::unlink(name.c_str());
  }
  ~OldFileAside() {
    if (aside_.empty()) return;
    if (replaced_) {
      ::unlink(aside_.c_str());
    } else {
      ::rename(aside_.c_str(), file_.c_str());
    }
  }
  // A second owner of the same name would put back or delete the old PDF twice.
  OldFileAside(const OldFileAside&) = delete;
  OldFileAside& operator=(const OldFileAside&) = delete;
  void Replaced() { replaced_ = true; }

 private:
  fs::path file_;
  std::string aside_;
  bool replaced_ = false;
};

PdfBuildResult Failure(std::string problem) {
  PdfBuildResult result;
  result.Problem = std::move(problem);
  return result;
}

}  // namespace

std::string FindPdfEngine(const std::string& configured) {
  std::error_code ignored;
  if (!configured.empty() && fs::is_regular_file(configured, ignored)) return configured;
  return FindProgramOnPath("pdflatex");
}

std::string FirstLogErrorLine(const std::string& log) {
  // Matches what -file-line-error writes, such as "./report.tex:12: Undefined control sequence.";
  // lines with "!" cover errors that have no file and line.
  static const std::regex fileLine(R"(^.+:[0-9]+: .*)");
  for (std::string line : SplitLines(log)) {
    if (line.starts_with("!") || std::regex_match(line, fileLine)) {
      TrimRight(line);
      return line;
    }
  }
  return {};
}

PdfBuildResult BuildPdf(const std::string& texFileName, const std::string& engine,
                        std::chrono::milliseconds limit) {
  PdfBuildResult result;
  if (engine.empty()) {
    result.Outcome = PdfBuildOutcome::NoEngine;
    return result;
  }
  const fs::path tex(texFileName);
  const fs::path folder = tex.has_parent_path() ? tex.parent_path() : fs::path(".");
  const fs::path pdf = fs::path(tex).replace_extension(".pdf");
  const fs::path log = fs::path(tex).replace_extension(".log");
  std::error_code ignored;
  // Setting the PDF aside is a rename, which its read-only mark would not
  // stop.
  if (fs::is_regular_file(pdf, ignored) && FileMarkedReadOnly(pdf)) {
    result.Outcome = PdfBuildOutcome::ReadOnly;
    return result;
  }
  OldFileAside oldPdf(pdf);
  // A name that begins with "-" would be read as an option.
  std::string texArgument = tex.filename().string();
  if (texArgument.starts_with('-')) texArgument = "./" + texArgument;
  // nonstopmode keeps the engine from waiting for typed input, and the halt on the first error
  // leaves the exit status nonzero, which the loop tests.
  const std::vector<std::string> command = {engine, "-interaction=nonstopmode", "-halt-on-error",
                                            "-file-line-error", texArgument};
  for (int run = 1; run <= MaxRuns; ++run) {
    // The limit holds for one run, so three runs at the default of 120 s may take 360 s together.
    const ProcessOutcome outcome = RunProcessAndWait(command, folder.string(), limit);
    if (!outcome.Started)
      return Failure(std::string("it could not be started (") + std::strerror(outcome.StartError) +
                     ")");
    if (outcome.TimedOut)
      return Failure("it was stopped after " + std::to_string(limit.count() / 1000) + " s");
    if (outcome.ExitStatus != 0) {
      std::string line = FirstLogErrorLine(ReadWholeFile(log));
      if (line.empty()) line = "it ended with exit status " + std::to_string(outcome.ExitStatus);
      return Failure(line);
    }
    // LaTeX writes this word to the log when references or table widths have changed. After the
    // third run the result is taken even if the word is still there.
    if (ReadWholeFile(log).find("Rerun") == std::string::npos) break;
  }
  if (!fs::is_regular_file(pdf, ignored)) return Failure("it wrote no PDF file");
  RemoveIfThere(fs::path(tex).replace_extension(".aux"));
  RemoveIfThere(log);
  // Comes after the last return with a failure; called earlier, it would make the destructor
  // delete the old PDF with no new one in its place.
  oldPdf.Replaced();
  result.Outcome = PdfBuildOutcome::Built;
  result.PdfFileName = pdf.string();
  return result;
}

std::string PdfBuildMessage(const std::string& texFileName, const PdfBuildResult& result) {
  if (result.Outcome == PdfBuildOutcome::Built) return {};
  const std::string base = fs::path(texFileName).replace_extension().string();
  SetErrorArg(1, base);
  if (result.Outcome == PdfBuildOutcome::NoEngine) return GetMessageText(MsgNoPdfLatex);
  if (result.Outcome == PdfBuildOutcome::ReadOnly) return GetMessageText(ErrFileAccessDenied);
  SetErrorArg(2, result.Problem);
  return GetMessageText(MsgPdfBuildFailed);
}

}  // namespace zol
