// The macro commands PRINT (several windows in one print job) and
// PRINTSETUP (the printer, its orientation and copies), with their word
// parsers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zol {

void PrintCommand(const std::string& command, bool& handled);
void PrintSetupCommand(const std::string& command, bool& handled);

// A word of PRINT: the window it names, and the text after the word (the
// table or plot number of PAR, LOOK, ARR and PLOT).
enum class PrintWordKind { Diag, Equ, For, Sol, Res, Par, Look, Arr, Plot, Int, Other };
struct PrintWord {
  PrintWordKind Kind = PrintWordKind::Other;
  std::string Number;
};
// The words of the upper-cased text after PRINT, in order.
std::vector<PrintWord> ParsePrintWords(std::string rest);

// What the text after PRINTSETUP asks for.
struct PrintSetupRequest {
  // PRINTER: the upper-cased name cut before " ON ", and whether its
  // closing quote was found.
  std::optional<std::string> Printer;
  bool PrinterClosed = false;
  std::optional<bool> Landscape;
  std::optional<std::int32_t> Copies;
};
PrintSetupRequest ParsePrintSetup(std::string rest);

// Prints the windows the words name into the open job, one after another,
// adding " EQU" and the like to log for each window printed.  Stops at an
// error (367 for SOL and RES without a solution, or for a table window that
// does not exist), at a table number out of range, or when the progress
// window's Abort was pressed.
void PrintWindowsOfWords(const std::vector<PrintWord>& words, std::string& log);

}  // namespace zol
