// Alerts: the message box of ten kinds with its event sound, the lines that
// alerts leave in the macro log, and the "Error" dialog with its Traceback
// button while user routine calls are nested.
#pragma once

#include <cstdint>
#include <string>

#include "core/user_interface.h"

namespace zol {

// The kinds of alert, by icon and buttons; any other number is an error
// without buttons.
inline constexpr int AlertError = 0;        // OK
inline constexpr int AlertInformation = 1;  // OK
inline constexpr int AlertWarningOkCancel = 2;
inline constexpr int AlertErrorYesNo = 3;
inline constexpr int AlertWarning = 4;  // OK
inline constexpr int AlertInformationYesNo = 5;
inline constexpr int AlertWarningYesNo = 6;
inline constexpr int AlertInformationYesNoAll = 7;
inline constexpr int AlertInformationYesNoCancel = 8;
inline constexpr int AlertQuestionYesNo = 9;
// Information with Yes and No, No being the default answer.
inline constexpr int AlertInformationYesNoDefaultNo = 10;

// Set while an error alert reports a fault that the work goes on after (a
// faulty item of a settings directive): a run from the command line does not
// count it as a failure.
extern bool AlertLetsWorkGoOn;

// Shows text as an alert of the given kind and returns the button pressed
// (ModalResult).
// A negative kind is its absolute value without letting pending window
// messages through first.  With sound the icon's event sound plays.  During
// a macro file run nothing shows: the text goes to the macro log and the
// answer is the default button.
int ShowAlert(const std::string& text, int kind, bool sound);

// The alerts asked for so far: a command that lets a lower layer report a
// failure first tells by it whether anything was reported.
extern std::uint64_t AlertsShown;

// The macro-log prefix of an icon: "Warning: ", "Information: " or "Error: ".
std::string AlertLogPrefix(AlertIcon icon);

}  // namespace zol
