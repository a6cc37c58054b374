// zoldoc: the save road of the tests.  It runs the headless start-up of zol,
// opens a model file and saves it again, so tests can write documents the
// way the program does.  Not a user command and not installed.
//   zoldoc save IN OUT    open IN, save OUT (OUT's extension chooses the form)
//   zoldoc solve IN OUT   open IN, compile and solve it, save OUT
//   zoldoc sections FILE  one line per section of a document: its number,
//                         name, offset and length
//   zoldoc plots FILE     open FILE and list its plots: the plot shown, each
//                         plot with its curves, text items and objects
//   zoldoc diagram FILE   open FILE and list its Diagram: the main window's
//                         settings, text items, hot areas and objects
// Exits 0 on success, 1 with the message on standard error otherwise.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "compiler/compile_driver.h"
#include "core/error_state.h"
#include "core/headless_user_interface.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/program_flags.h"
#include "core/user_interface.h"
#include "core/window_commands.h"
#include "files/diagram_listing.h"
#include "files/document_layout.h"
#include "files/document_reader.h"
#include "files/document_writer.h"
#include "files/plot_listing.h"

namespace {

int Usage() {
  std::fprintf(stderr, "usage: zoldoc save|solve IN OUT, zoldoc sections|plots|diagram FILE\n");
  return 1;
}

int Failed(const std::string& what) {
  std::string text = zol::ErrorState > 0 ? zol::GetMessageText(zol::ErrorState) : std::string();
  std::fprintf(stderr, "zoldoc: %s %s\n", what.c_str(), text.c_str());
  return 1;
}

// Lists the sections read whole; a damaged document also exits 1, after
// the reader's message.
int Sections(const char* fileName) {
  std::ifstream in(fileName, std::ios::binary);
  if (!in) return Failed(std::string("cannot open ") + fileName);
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                        std::istreambuf_iterator<char>()};
  for (const zol::DocumentSpan& span : zol::DocumentLayout(bytes, fileName))
    std::printf("%d\t%s\t%zu\t%zu\n", span.Number, span.Name.c_str(), span.Offset, span.Length);
  return zol::DocumentSaved ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return Usage();
  const std::string command = argv[1];
  const bool oneFile = command == "sections" || command == "plots" || command == "diagram";
  if (oneFile ? argc != 3 : (command != "save" && command != "solve") || argc != 4) return Usage();
  zol::StartHeadlessProgram();
  zol::HeadlessUserInterface ui;
  zol::SetUserInterface(&ui);
  if (command == "sections") return Sections(argv[2]);
  if (!zol::OpenModelFile(false, argv[2]) || !zol::DocumentSaved)
    return Failed(std::string("cannot open ") + argv[2]);
  if (command == "plots") {
    std::fputs(zol::PlotListing().c_str(), stdout);
    return 0;
  }
  if (command == "diagram") {
    std::fputs(zol::DiagramListing().c_str(), stdout);
    return 0;
  }
  if (command == "solve") {
    zol::ErrorState = 0;
    zol::CheckOnlyMode = false;
    {
      zol::CalculationScope calculation;
      zol::SetUpEquations(false, true);
    }
    if (zol::ErrorState > 0) return Failed(std::string("cannot solve ") + argv[2]);
  }
  zol::ErrorState = 0;
  if (!zol::SaveDocument(argv[3])) return Failed(std::string("cannot save ") + argv[3]);
  return 0;
}
