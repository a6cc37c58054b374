// SUM and PRODUCT: the index form SUM(X[i], i=1,5) is expanded into its
// terms; any other call is the list form, which takes values only.
#include "compiler/builtin_families.h"
#include "compiler/list_calls.h"
#include "compiler/sum_product.h"
#include "core/builtin_codes.h"
#include "core/charsets.h"
#include "core/error_state.h"
#include "core/message_ids.h"

namespace zol {

namespace {

constexpr int SumCode = 195;
constexpr int ListSumSubCode = 4;
constexpr int ListProductSubCode = 5;

// The list form of SUM and PRODUCT takes values only, no arithmetic.
bool ListFormHoldsOperator(const std::string& text, size_t open) {
  int depth = 0;
  for (size_t i = open; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '(') ++depth;
    if (c == ')' && --depth == 0) return false;
    if (c == '+' || c == '-' || c == '*' || c == '/' || c == '^' || c == UnaryMinusChar) {
      return true;
    }
  }
  return false;
}

void SumOrProduct(BuiltinCallText& call) {
  const bool sum = call.Record.Code == SumCode;
  CompileIndexForm(call.Text, call.Open, sum ? '+' : '*', call.Name, call.Record.HelpID);
  if (ErrorState != NotIndexForm) return;
  ErrorState = 0;
  ErrorHelpContext = 0;
  if (ListFormHoldsOperator(call.Text, call.Open)) {
    SetErrorArg(1, call.Record.UCName);
    ErrorHelpContext = sum ? 122 : 116;
    ErrorState = ErrListFormOperations;
    return;
  }
  call.SubCode = sum ? ListSumSubCode : ListProductSubCode;
  call.Code = ListCode;
  CompileListCall(call.Text, call.Open, call.Record.UCName);
}

constexpr BuiltinFamilyRow kSumProductArgumentRows[] = {
    {"SUM", SumOrProduct, nullptr},
    {"PRODUCT", SumOrProduct, nullptr},
};

}  // namespace

void RegisterSumProductArguments() { RegisterBuiltinFamily(kSumProductArgumentRows); }

}  // namespace zol
