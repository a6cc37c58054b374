/*
 * Exercises how integer codes are stored and counted, how call records are linked, and where the
 * operator stack stops. AppendCode fills a call record, while EmitCode writes to CurrentEquation,
 * so NewEquationRec has to run before it. Refusals show in the global ErrorState, and the tests
 * also check that the counts stay as they were.
 */
#include <gtest/gtest.h>

#include "compiler/code_arrays.h"
#include "compiler/equation_records.h"
#include "compiler/operator_stack.h"
#include "core/error_state.h"
#include "core/messages.h"
#include "core/model.h"

namespace zol {
namespace {

TEST(CodeArrays, AppendCodeCountsArgumentsAndTheirElements) {
  FunctionRefRec record;
  // The positive codes 5 and 6 each start an argument and the negative ones extend it: 5, -2, -2
  // count as three elements, 6, -1 as two. The count after the last argument reads 9999.
  for (std::int32_t e : {5, -2, -2, 6, -1}) AppendCode(record, e);
  EXPECT_EQ(5, record.NArgs);
  EXPECT_EQ(2, record.NActualArgs);
  EXPECT_EQ(3, record.ArgCount[1]);
  EXPECT_EQ(2, record.ArgCount[2]);
  EXPECT_EQ(9999, record.ArgCount[3]);
  EXPECT_EQ(5, record.ArgArray[1]);
  EXPECT_EQ(-1, record.ArgArray[5]);

  FunctionRefRec leading;
  AppendCode(leading, -3);  // before any argument: not counted
  EXPECT_EQ(0, leading.NActualArgs);
  EXPECT_EQ(0, leading.ArgCount[0]);
}

TEST(CodeArrays, ArraysGrowBy200BytesKeepingOneSpareArgumentSlot) {
  NewEquationRec("x", 1);
  for (int i = 0; i < 50; ++i) EmitCode(i);
  EXPECT_EQ(200, CurrentEquation->PolArraySize);
  EmitCode(50);
  EXPECT_EQ(400, CurrentEquation->PolArraySize);
  EXPECT_EQ(51, CurrentEquation->NPols);
  EXPECT_EQ(50, CurrentEquation->PolArray[50]);
  EXPECT_EQ(0, CurrentEquation->PolArray[0]);

  FunctionRefRec record;
  // ArgArray is filled from index 1, so it grows one append earlier than PolArray: 49 codes still
  // fit in 200 bytes.
  for (int i = 0; i < 49; ++i) AppendCode(record, -1);
  EXPECT_EQ(200, record.ArgArraySize);
  AppendCode(record, -1);  // element 50 would leave no spare slot
  EXPECT_EQ(400, record.ArgArraySize);
}

TEST(CodeArrays, ACallOf300ArgumentsIsRefused) {
  FunctionRefRec record;
  for (int i = 1; i <= 299; ++i) AppendCode(record, i);
  ASSERT_EQ(0, ErrorState);
  EXPECT_EQ(299, record.NActualArgs);
  EXPECT_EQ(9999, record.ArgCount[300]);
  AppendCode(record, -1);  // more elements of the last argument are fine
  EXPECT_EQ(2, record.ArgCount[299]);
  // NArgs stays at 300, the 299 arguments plus one extra element, so the refused code was not
  // counted.
  AppendCode(record, 300);
  EXPECT_EQ(ErrTooManyArguments, ErrorState);
  EXPECT_EQ(299, record.NActualArgs);
  EXPECT_EQ(300, record.NArgs);
  EXPECT_EQ(
      "A function or procedure call can have at most 299 arguments.  Pass the values in arrays "
      "or split the call.",
      GetMessageText(ErrorState));
}

TEST(CodeArrays, CallRecordLists) {
  FunctionRefRec* list = nullptr;
  FunctionRefRec* first = NewFunctionRef(3, "A_VERY_LONG_FUNCTION_NAME_OF_40_CHARACTERS", list);
  FunctionRefRec* second = NewFunctionRef(4, "g", list);
  EXPECT_EQ(second, list);
  EXPECT_EQ(first, second->next);
  EXPECT_EQ(30u, first->FuncName.size());
  EXPECT_EQ(200, first->ArgArraySize);

  NewEquationRec("x", 1);
  // Cuts the link left by the first list, so that the later check of second->next proves the
  // append.
  second->next = nullptr;
  AppendFunctionRef(second);
  AppendFunctionRef(first);
  EXPECT_EQ(second, CurrentEquation->FirstFuncRefHndl);
  EXPECT_EQ(first, second->next);
  AppendNArgFunctionRef(nullptr);
  EXPECT_EQ(229, ErrorState);
}

TEST(OperatorStack, RefusesAPushBeyondItsSlots) {
  OperatorStack stack;
  EXPECT_EQ(' ', stack.Top());
  // The blank at the bottom takes a slot, and the 300 pops below never remove it.
  for (int i = 1; i < OperatorStack::Capacity; ++i) ASSERT_TRUE(stack.Push('+'));
  EXPECT_EQ(255, stack.Depth());
  EXPECT_FALSE(stack.Push('*'));
  EXPECT_EQ(ErrOperatorStackFull, ErrorState);
  EXPECT_EQ('+', stack.Top());
  EXPECT_FALSE(GetMessageText(ErrOperatorStackFull).empty());
  for (int i = 0; i < 300; ++i) stack.Pop();
  EXPECT_EQ(1, stack.Depth());
  EXPECT_EQ(' ', stack.Top());
}

}  // namespace
}  // namespace zol
