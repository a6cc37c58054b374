#include "reports/latex_pdf_build.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace zol::test {
namespace {

namespace fs = std::filesystem;

// A stand-in pdflatex in a fresh folder, beside the report texName.
fs::path StandInEngine(const fs::path& folder, const std::string& script,
                       const std::string& texName) {
  fs::create_directories(folder);
  const fs::path engine = folder / "stand-in-pdflatex";
  std::ofstream(engine) << "#!/bin/sh\n" << script;
  chmod(engine.c_str(), 0755);
  std::ofstream(folder / texName) << "x";
  return engine;
}

TEST(LatexPdfBuild, AnEngineThatOverrunsTheLimitIsStopped) {
  const fs::path folder = fs::temp_directory_path() / "zol_pdf_build_limit";
  const fs::path engine = StandInEngine(folder, "sleep 30\n", "r.tex");
  const auto start = std::chrono::steady_clock::now();
  const PdfBuildResult result =
      BuildPdf((folder / "r.tex").string(), engine.string(), std::chrono::milliseconds(300));
  // Far less than the engine's 30 s, with room for a loaded machine.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(25));
  EXPECT_EQ(result.Outcome, PdfBuildOutcome::Failed);
  EXPECT_EQ(result.Problem, "it was stopped after 0 s");
  fs::remove_all(folder);
}

TEST(LatexPdfBuild, AReportNamedLikeAnOptionIsPassedAsAPath) {
  const fs::path folder = fs::temp_directory_path() / "zol_pdf_build_dash";
  const fs::path engine =
      StandInEngine(folder, "echo \"$*\" > args\necho %PDF > ./-r.pdf\n", "-r.tex");
  const PdfBuildResult result = BuildPdf((folder / "-r.tex").string(), engine.string());
  EXPECT_EQ(result.Outcome, PdfBuildOutcome::Built) << result.Problem;
  std::string args;
  std::getline(std::ifstream(folder / "args"), args);
  EXPECT_EQ(args, "-interaction=nonstopmode -halt-on-error -file-line-error ./-r.tex");
  fs::remove_all(folder);
}

// The engine fails after cutting the PDF short, as on a full disk: the PDF
// of the earlier build comes back whole, and nothing else is left behind.
TEST(LatexPdfBuild, AFailedBuildKeepsTheEarlierPdf) {
  const fs::path folder = fs::temp_directory_path() / "zol_pdf_build_failed";
  const fs::path engine = StandInEngine(
      folder, "printf '%%PD' > r.pdf\necho '! No room for r.pdf.' > r.log\nexit 1\n", "r.tex");
  std::ofstream(folder / "r.pdf") << "%PDF the earlier build";
  const PdfBuildResult result = BuildPdf((folder / "r.tex").string(), engine.string());
  EXPECT_EQ(result.Outcome, PdfBuildOutcome::Failed);
  std::string pdf;
  std::getline(std::ifstream(folder / "r.pdf"), pdf);
  EXPECT_EQ(pdf, "%PDF the earlier build");
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"r.log", "r.pdf", "r.tex", "stand-in-pdflatex"}));
  fs::remove_all(folder);
}

// A read-only PDF is refused before the engine runs, root included: the
// engine (run by root) could write over it, and setting it aside is a rename.
TEST(LatexPdfBuild, AReadOnlyPdfIsRefusedUntouched) {
  const fs::path folder = fs::temp_directory_path() / "zol_pdf_build_read_only";
  const fs::path engine = StandInEngine(folder, "touch ran\necho %PDF new > r.pdf\n", "r.tex");
  std::ofstream(folder / "r.pdf") << "%PDF kept";
  chmod((folder / "r.pdf").c_str(), 0444);
  const PdfBuildResult result = BuildPdf((folder / "r.tex").string(), engine.string());
  EXPECT_EQ(result.Outcome, PdfBuildOutcome::ReadOnly);
  EXPECT_EQ(PdfBuildMessage((folder / "r.tex").string(), result),
            "File access denied.  Either the file is marked read-only or the drive is "
            "write-protected.");
  std::string pdf;
  std::getline(std::ifstream(folder / "r.pdf"), pdf);
  EXPECT_EQ(pdf, "%PDF kept");
  EXPECT_FALSE(fs::exists(folder / "ran"));
  struct stat status {};
  ASSERT_EQ(stat((folder / "r.pdf").c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0444u);
  fs::remove_all(folder);
}

TEST(LatexPdfBuild, FirstErrorLineOfALog) {
  EXPECT_EQ(FirstLogErrorLine("This is pdfTeX\n./r.tex:12: Undefined control sequence.\n! x\n"),
            "./r.tex:12: Undefined control sequence.");
  EXPECT_EQ(FirstLogErrorLine("a\r\n! LaTeX Error: File `x.sty' not found.\r\n"),
            "! LaTeX Error: File `x.sty' not found.");
  EXPECT_EQ(FirstLogErrorLine("all well\n"), "");
}

}  // namespace
}  // namespace zol::test
