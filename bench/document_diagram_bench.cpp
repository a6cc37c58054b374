// Saving and opening a model document whose Diagram holds 2,000 text items
// and 2,000 graphic objects (200 poly-lines, 10 groups of 20 boxes, the rest
// lines, boxes and ellipses): the Diagram sections' share of the save and
// the open, against writing and reading the sections' bytes with plain file
// calls.  Target: the sections within 3 times their plain file calls.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "compiler/model_reset.h"
#include "core/binary_io.h"
#include "core/global_reset.h"
#include "core/program_version.h"
#include "core/settings.h"
#include "diagram/diagram_items.h"
#include "files/document_diagram_objects.h"
#include "files/document_diagram_windows.h"
#include "files/document_reader.h"
#include "files/document_variables.h"
#include "files/document_writer.h"
#include "plain_file_calls.h"
#include "plot/diagram_objects.h"
#include "ratio_reporter.h"

namespace {

using namespace zol;

// Measures the Diagram part of a document save and open. BuildDiagram fills the global Diagram and
// DiagramObjects with fixed content, and every benchmark calls it first, because the library may
// run a benchmark function several times with more iterations. DiagramSections turns that content
// into bytes, which the plain write, copy and read benchmarks use as their workload. The closing
// lines are computed by PrintDiagramFigures, which finds the times by the names registered in
// main.
constexpr int TextItems = 2000;
constexpr int PolyLines = 200;
constexpr int Groups = 10;
constexpr int GroupMembers = 20;
constexpr int Objects = 2000;

// Folder must be defined before the two names: constants at namespace scope in one file are
// initialised in order of definition, and both paths are built from it.
const std::filesystem::path Folder = std::filesystem::temp_directory_path() / "zol_diagram_bench";
const std::string DocumentName = (Folder / "diagram.zol").string();
const std::string PlainName = (Folder / "plain.bin").string();

std::unique_ptr<PlotObjectRec> Shape(PlotObjecttype type, int n) {
  auto shape = std::make_unique<PlotObjectRec>();
  shape->ObjectType = type;
  shape->LineNo = 1;
  // The integer division comes first, so shapes fill rows of 600, one unit apart, with 20 units
  // between rows. For n = 1999 that gives x = 10 + 199 = 209 and y = 10 + 3 * 20 = 70.
  const SmallInt x = SmallInt(10 + n % 600), y = SmallInt(10 + n / 600 * 20);
  shape->theRect = {x, y, SmallInt(x + 40), SmallInt(y + 30)};
  return shape;
}

// Starts from a full reset, so calling it again gives the same content instead of adding to the
// previous lists. An existing folder is no error for create_directories.
void BuildDiagram() {
  std::filesystem::create_directories(Folder);
  ResetAllGlobalState();
  SetFactoryDefaults();
  ResetModel();
  for (int n = 0; n < TextItems; ++n) {
    auto item = std::make_unique<DiagramTextRec>();
    item->Hidden = false;
    // Text items go in rows of 700: n = 1999 lands at 609, 50. The last two fields stay
    // NotMeasured, since no text is measured here.
    item->theRect = {SmallInt(10 + n % 700), SmallInt(10 + n / 700 * 20), NotMeasured, NotMeasured};
    item->SetText("Label " + std::to_string(n));
    Diagram.TextList.push_back(std::move(item));
  }
  ObjectItemList& objects = DiagramObjects.ObjectList;
  for (int n = 0; n < PolyLines; ++n) {
    auto line = Shape(PlotObjecttype::PPolyLine, n);
    line->NPts = 12;
    // The points have to be created before the loop below dereferences Pts.
    line->Pts.emplace();
    // Twelve points on a straight slope, from (n, 0) to (n + 55, 33).
    for (int p = 0; p < line->NPts; ++p) (*line->Pts)[p] = {SmallInt(n + 5 * p), SmallInt(3 * p)};
    objects.push_back(std::move(line));
  }
  // A group is a record of its own with its members after it.
  for (int g = 0; g < Groups; ++g) {
    // The group is shared: the head record keeps it alive after this pass of the loop ends. The
    // members live in the group's own list, so ObjectList grows by one entry per group, not by 21.
    auto group = std::make_shared<ObjectGroup>();
    for (int m = 0; m < GroupMembers; ++m) group->Objects.push_back(Shape(PlotObjecttype::PBox, m));
    auto head = Shape(PlotObjecttype::PBox, g);
    head->Group = group;
    objects.push_back(std::move(head));
  }
  const PlotObjecttype kinds[] = {PlotObjecttype::PLine, PlotObjecttype::PBox,
                                  PlotObjecttype::PCircle};
  // Heads and members both count towards Objects, so the loop starts at 200 + 10 * 21 = 410 and
  // adds 1,590 single shapes, 530 of each kind. ObjectList then has 200 + 10 + 1,590 = 1,800
  // entries.
  for (int n = PolyLines + Groups * (1 + GroupMembers); n < Objects; ++n)
    objects.push_back(Shape(kinds[n % 3], n));
}

// Writes both sections into one buffer, the Diagram section first. DiagramSectionsRead has to read
// them back in the same order.
std::vector<std::uint8_t> DiagramSections() {
  ByteWriter out;
  WriteDiagramSection(out, VariableRenumbering{});
  WriteDiagramObjectsSection(out, VariableRenumbering{});
  return out.TakeBytes();
}

void SaveDiagramDocument(benchmark::State& state) {
  BuildDiagram();
  for (auto _ : state) SaveDocument(DocumentName);
  // Taken after the loop, when the last save has left the file on disk.
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(DocumentName));
}

void DiagramSectionsWrite(benchmark::State& state) {
  BuildDiagram();
  std::size_t size = 0;
  for (auto _ : state) size = DiagramSections().size();
  state.counters["bytes"] = static_cast<double>(size);
}

void DiagramPlainWrite(benchmark::State& state) {
  BuildDiagram();
  // Built before the loop, so that only the file call is timed.
  const std::vector<std::uint8_t> bytes = DiagramSections();
  for (auto _ : state) PlainWriteFile(PlainName, bytes.data(), bytes.size());
}

// The sections' bytes copied in memory: what building them costs at least.
void DiagramPlainCopy(benchmark::State& state) {
  BuildDiagram();
  const std::vector<std::uint8_t> bytes = DiagramSections();
  for (auto _ : state) {
    // A new vector on each pass, so the time includes its allocation as well as the copy.
    // DoNotOptimize keeps the compiler from dropping the unused copy.
    std::vector<std::uint8_t> copy(bytes);
    benchmark::DoNotOptimize(copy.data());
  }
}

void OpenDiagramDocument(benchmark::State& state) {
  BuildDiagram();
  // The file has to exist before the timed opens, and this save is not timed.
  SaveDocument(DocumentName);
  for (auto _ : state) OpenModelFile(false, DocumentName);
  state.counters["objects"] = static_cast<double>(DiagramObjects.ObjectList.size());
}

// The two sections read into an emptied Diagram; emptying it is not timed.
void DiagramSectionsRead(benchmark::State& state) {
  BuildDiagram();
  const std::vector<std::uint8_t> bytes = DiagramSections();
  // The bytes were just written by this same program, so the readers are given its own version
  // number.
  const double version = std::stod(ProgramVersion);
  for (auto _ : state) {
    state.PauseTiming();
    ResetModel();
    state.ResumeTiming();
    // A new reader on each pass starts again at the first byte. Both section reads share it, the
    // second going on where the first stopped, and && keeps them in that order.
    ByteReader in(bytes);
    benchmark::DoNotOptimize(ReadDiagramSection(in, version, DocumentName).Ok &&
                             ReadDiagramObjectsSection(in, version).Ok);
  }
  state.counters["items"] = static_cast<double>(Diagram.TextList.size());
}

void DiagramPlainRead(benchmark::State& state) {
  BuildDiagram();
  const std::vector<std::uint8_t> bytes = DiagramSections();
  // Puts the file in place for the timed reads, which ask for exactly this many bytes.
  PlainWriteFile(PlainName, bytes.data(), bytes.size());
  for (auto _ : state) PlainReadFile(PlainName, bytes.size());
}

// The reporter's times are in each benchmark's unit: milliseconds here.
void PrintDiagramFigures(const RatioReporter& times) {
  // Prints one line from three benchmark times. With sections 6 ms, document 20 ms and plain 2 ms
  // it gives 30% and a ratio of 3.0. If one of the times is not positive, the line is left out,
  // which also protects the two divisions.
  auto share = [&](const char* what, const char* part, const char* whole, const char* plain) {
    const double sections = times.NsPerCall(part);
    const double document = times.NsPerCall(whole);
    const double bytes = times.NsPerCall(plain);
    if (sections <= 0 || document <= 0 || bytes <= 0) return;
    std::printf("%s: Diagram sections %.2f ms of %.2f ms (%.0f%%); plain %.2f ms; ratio %.1f\n",
                what, sections, document, 100 * sections / document, bytes, sections / bytes);
  };
  // The names must match those registered in main letter for letter. The first two lines share
  // their section and document times and differ only in the plain baseline.
  share("save", "DiagramSectionsWrite", "SaveDiagramDocument", "DiagramPlainWrite");
  share("build in memory", "DiagramSectionsWrite", "SaveDiagramDocument", "DiagramPlainCopy");
  share("open", "DiagramSectionsRead", "OpenDiagramDocument", "DiagramPlainRead");
}

}  // namespace

int main(int argc, char** argv) {
  // Each road is followed by its plain file call, so that a load on the
  // machine touches both alike.
  benchmark::RegisterBenchmark("SaveDiagramDocument", SaveDiagramDocument)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("DiagramSectionsWrite", DiagramSectionsWrite)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("DiagramPlainWrite", DiagramPlainWrite)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("DiagramPlainCopy", DiagramPlainCopy)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("OpenDiagramDocument", OpenDiagramDocument)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("DiagramSectionsRead", DiagramSectionsRead)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("DiagramPlainRead", DiagramPlainRead)->Unit(benchmark::kMillisecond);
  RatioReporter reporter(PrintDiagramFigures);
  const int result = RunBenchmarks(argc, argv, reporter);
  // The folder can go only after the run, since the benchmarks read and write their files there.
  std::filesystem::remove_all(Folder);
  return result;
}
