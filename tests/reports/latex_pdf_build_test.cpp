#include "reports/latex_pdf_build.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>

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

TEST(LatexPdfBuild, FirstErrorLineOfALog) {
  EXPECT_EQ(FirstLogErrorLine("This is pdfTeX\n./r.tex:12: Undefined control sequence.\n! x\n"),
            "./r.tex:12: Undefined control sequence.");
  EXPECT_EQ(FirstLogErrorLine("a\r\n! LaTeX Error: File `x.sty' not found.\r\n"),
            "! LaTeX Error: File `x.sty' not found.");
  EXPECT_EQ(FirstLogErrorLine("all well\n"), "");
}

}  // namespace
}  // namespace zol::test
