/*
 * Turns a condition in parentheses into nested calls of the relational test, editing the text in
 * place. ConditionToEquation takes one operator per pass: comparisons first, then AND or OR once
 * no comparison is left. RewriteCondition turns the parentheses around that operator into a call.
 * The loop ends when no operator remains or ErrorState is set. WrapCondition must come first,
 * because the outermost operator needs enclosing parentheses too.
 */
#include "compiler/if_conditions.h"

#include "compiler/text_positions.h"
#include "core/charsets.h"
#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/text_helpers.h"
#include "core/types.h"

namespace zol {

namespace {

// A property indicator's "=" while the comparisons are rewritten.
constexpr char HiddenEqual = '\x02';

// Negation swaps each test for its opposite and AND for OR: the negation of A<1 AND B>2 is A>=1 OR
// B<=2, so sub-codes 1, 7, 2 become 4, 8, 3.
struct Relation {
  const char* Text;
  int Test;         // sub-code in an IF statement
  int NegatedTest;  // sub-code in an IFNOT statement
};

// In the order they are looked for.
constexpr Relation Comparisons[] = {
    {"<=", 3, 2}, {">=", 4, 1}, {"<>", 6, 5}, {"<", 1, 4}, {">", 2, 3}, {"=", 5, 6},
};
constexpr Relation Combinations[] = {{" AND ", 7, 8}, {" OR ", 8, 7}};

std::string SubCodeText(const Relation& relation, bool negated) {
  return std::to_string(negated ? relation.NegatedTest : relation.Test) + ArgSeparator;
}

// The first comparison of the text (by the order above) that is not a
// property indicator; indicators met on the way are hidden.
size_t FindComparison(std::string& text, const Relation*& found) {
  // Two-character operators must be tried before their single characters, or "<=" would be taken
  // for "<".
  for (const Relation& relation : Comparisons) {
    size_t p = text.find(relation.Text);
    while (p != npos && relation.Text[0] == '=' && IsPropertyIndicator(text, p)) {
      text[p] = HiddenEqual;
      p = text.find(relation.Text, p + 1);
    }
    if (p != npos) {
      found = &relation;
      return p;
    }
  }
  return npos;
}

void SetTwoOperatorsError(const std::string& text, char operatorChar) {
  std::string shown = text;
  ReplaceAllText(std::string(1, HiddenEqual), "=", shown);
  SetErrorArg(1, std::string(1, operatorChar));
  SetErrorArg(2, shown);
  SetPreparedError(GetMessageText(ErrIfSyntax) + "  " + GetMessageText(ErrIllegalCharacter));
}

}  // namespace

std::string WrapCondition(const std::string& condition) {
  if (condition.find_first_of("=<>") == npos) return "(" + condition + "=1)";
  return "(" + condition + ")";
}

bool IsPropertyIndicator(const std::string& text, size_t p) {
  size_t i = p;
  while (i > 0 && text[i - 1] == ' ') --i;
  if (i == 0) return false;
  const char letter = UpperCase(std::string(1, text[i - 1]))[0];
  if (std::string("BDHPRSTUVWX").find(letter) == npos) return false;
  --i;
  while (i > 0 && text[i - 1] == ' ') --i;
  // The separator decides: in F(R,T=5) the "=" is an indicator, but in (T=5) a "(" stands before
  // the T, so it is a comparison.
  return i > 0 && text[i - 1] == ArgSeparator;
}

size_t CloseConditionGroup(const std::string& text, size_t op) {
  const size_t open = text.find('(', op);
  if (open == npos) return text.size();
  int depth = 0;
  for (size_t i = open; i < text.size(); ++i) {
    if (text[i] == '(') ++depth;
    if (text[i] == ')' && --depth == 0) return i + 1;
  }
  return text.size();
}

void RewriteCondition(std::string& text, size_t op, const std::string& subCode, bool combines) {
  const size_t close = text.find(')', op + 1);
  const size_t another = text.find_first_of("<>", op + 1);
  // A second "=" is not refused here, since it may be a property indicator. The test comes before
  // text[op] is overwritten, so the message still shows that operator.
  if (another != npos && (close == npos || another < close)) {
    SetTwoOperatorsError(text, text[another]);
    return;
  }
  text[op] = ArgSeparator;

  // The "(" that encloses the operator; a test already written keeps its own.
  size_t open = npos;
  int depth = 0;
  for (size_t i = op; i-- > 0;) {
    if (text[i] == ')') {
      ++depth;
    } else if (text[i] == '(' && depth-- == 0) {
      if (i > 0 && text[i - 1] == RelationalTestChar) {
        // The condition above has already taken depth to -1; at 0 again, the next enclosing "("
        // can be found.
        depth = 0;
        continue;
      }
      open = i;
      break;
    }
  }
  // (X=Y=Z) ends here: its first "=" used up the only parentheses, so the second finds none of its
  // own.
  if (open == npos) {
    ErrorHelpContext = 176;
    ErrorState = ErrUnknownBooleanOperator;
    return;
  }
  // Inserting from right to left keeps op and open valid. With # for the test character and commas
  // as separators, ((A<1) AND (B>2)) is (#(1,A,1), #(2,B,2)) by now and ends as (#(7,#(1,A,1),
  // #(2,B,2))). The outer pair stays for a further AND or OR.
  if (combines) text.insert(CloseConditionGroup(text, op), ")");
  text.insert(open + 1, subCode);
  text.insert(open, std::string(1, RelationalTestChar));
  if (combines) text.insert(open, "(");
}

void ConditionToEquation(std::string& condition, bool negated) {
  ReplaceAllText("=<", "<=", condition);
  ReplaceAllText("=>", ">=", condition);
  while (ErrorState == 0) {
    const Relation* relation = nullptr;
    size_t op = FindComparison(condition, relation);
    bool combines = false;
    if (op != npos) {
      if (relation->Text[1] != '\0') condition[op + 1] = ' ';
    } else {
      const std::string upper = UpperCase(condition);
      for (const Relation& combination : Combinations) {
        op = upper.find(combination.Text);
        if (op == npos) continue;
        relation = &combination;
        // The word goes, its blanks stay.
        condition.erase(op + 1, std::string(combination.Text).size() - 2);
        combines = true;
        break;
      }
      if (op == npos) break;
    }
    RewriteCondition(condition, op, SubCodeText(*relation, negated), combines);
  }
  ReplaceAllText(std::string(1, HiddenEqual), "=", condition);
  condition += "=0";
}

}  // namespace zol
