// The condition of an IF statement in a Function or Procedure becomes an
// equation: each comparison and each AND or OR becomes a call of the
// relational test (token 0xC7, code 199) whose first argument is a sub-code,
// and "=0" is appended, so the left side is 1 when the condition holds.
//   sub-code  1 <   2 >   3 <=   4 >=   5 =   6 <>   7 AND   8 OR
// An IFNOT statement uses the opposite test.  Text positions are 0-based.
#pragma once

#include <string>

namespace zol {

inline constexpr char RelationalTestChar = '\xC7';

// Puts the condition in parentheses; a bare value is true when it is 1.
std::string WrapCondition(const std::string& condition);

// Rewrites a wrapped condition into the equation form.  Errors 89 and 100.
void ConditionToEquation(std::string& condition, bool negated);

// Rewrites the operator at op (one character left there) into a test call
// with the sub-code text (sub-code and separator).  combines: AND or OR.
void RewriteCondition(std::string& text, size_t op, const std::string& subCode, bool combines);

// Where the ")" that closes the group after an AND or OR at op goes.
size_t CloseConditionGroup(const std::string& text, size_t op);

// True when the "=" at p is a property call's state indicator such as T=.
bool IsPropertyIndicator(const std::string& text, size_t p);

}  // namespace zol
