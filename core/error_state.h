// The error state: a failing routine sets ErrorState to a message number and
// fills ErrorArgs; every caller tests ErrorState and returns; the command that
// started the work reports the error and sets ErrorState back to 0.
#pragma once

#include <array>
#include <string>

#include "core/message_ids.h"

namespace zol {

struct EquationRec;

// Reserved values.
inline constexpr int ErrPreparedText = 100;     // ErrorMessageText holds the whole text
inline constexpr int ErrPreparedText900 = 900;  // likewise
inline constexpr int ErrRangeCompiled = -900;   // a special form compiled the whole statement

inline constexpr int MaxErrorArgLength = 120;

extern int ErrorState;
// Parameter texts %%1..%%4 of the message; index 0 is unused.
extern std::array<std::string, 5> ErrorArgs;
// Prepared message text for ErrorState 100 (and 900).
extern std::string ErrorMessageText;
// Help topic of the next alert; 0 none.
extern int ErrorHelpContext;
// The equation that last left a pending warning state (negative ErrorState).
extern EquationRec* WarningEquation;

// Sets ErrorArgs slot n (1..4), cut to 120 characters.
void SetErrorArg(int n, const std::string& text);

// Sets ErrorState to number unless an error is already pending (the first
// error wins); returns true when it was set.
bool SetErrorIfNone(int number);

// Sets ErrorState and its parameters in one call, whatever was pending.
void SetError(int number, const std::string& arg1 = {}, const std::string& arg2 = {},
              const std::string& arg3 = {}, const std::string& arg4 = {});

// Sets ErrorState 100 with a prepared text.
void SetPreparedError(const std::string& text);

}  // namespace zol
