#include "solver/blocking.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>

#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/memory.h"
#include "solver/sparse_lu.h"
#include "tests/solver/equation_system_fixture.h"
#include "tests/solver/sparse_fixture.h"
#include "tests/support/fixture.h"

namespace zol {
namespace {

using test::AddEquation;
using test::AddUnknowns;

std::set<int> ColumnsOfRow(int row) {
  std::set<int> cols;
  for (auto* e = MainBlock->RowHead[row]; e; e = e->RowNext) cols.insert(e->Col);
  return cols;
}

// The solver block of each row position, from StartElem.
std::vector<int> BlockOfPosition(const BlockRec& block) {
  std::vector<int> owner(block.NVarRefNo + 1, 0);
  for (int b = 1; b <= block.Blocks; ++b) {
    for (int p = block.StartElem[b - 1] + 1; p <= block.StartElem[b]; ++p) owner[p] = b;
  }
  return owner;
}

TEST(Blocking, SplitsAPairFromTheVariableThatFollowsFromIt) {
  AddUnknowns(3);  // x, y, z
  EquationRec* sum = AddEquation({1, 2});
  EquationRec* difference = AddEquation({1, 2});
  EquationRec* product = AddEquation({3, 1, 2});
  BlockEquations(nullptr);
  BlockEquations(nullptr);  // blocking again starts from a clean slate
  ASSERT_EQ(ErrorState, 0);
  EXPECT_EQ(MainBlock->Blocks, 2);
  EXPECT_EQ(MainBlock->StartElem[0], 0);
  EXPECT_EQ(MainBlock->StartElem[1], 2);
  EXPECT_EQ(MainBlock->StartElem[2], 3);
  EXPECT_EQ(sum->Block, 1);
  EXPECT_EQ(difference->Block, 1);
  EXPECT_EQ(product->Block, 2);
  EXPECT_EQ(MainBlock->Var(1)->Extra, 1);
  EXPECT_EQ(MainBlock->Var(2)->Extra, 1);
  EXPECT_EQ(MainBlock->Var(3)->Extra, 2);
  EXPECT_EQ(MainBlock->Var(3)->DebugBlock, 2);
  // z's row keeps only z's column once x and y are pruned.
  EXPECT_EQ(ColumnsOfRow(3), std::set<int>{3});
  EXPECT_EQ(ColumnsOfRow(1), (std::set<int>{1, 2}));
  EXPECT_EQ(MainBlock->RowHead[3]->VarNo, 3);
  EXPECT_EQ(MainBlock->RowHead[3]->EqnHndl, product);
}

// A shortage at each work array in turn: the blocking stops with the message
// and makes no element, but once the blocks are found they are numbered, as
// when the last array, the final columns', cannot be had.
TEST(Blocking, AShortageMakesNoElementsButKeepsTheBlocksFound) {
  bool numberedWithoutElements = false;
  for (int allowed = 0;; ++allowed) {
    SCOPED_TRACE(allowed);
    ResetAllGlobalState();
    AddUnknowns(3);
    EquationRec* first = AddEquation({1});
    EquationRec* second = AddEquation({2, 1});
    EquationRec* third = AddEquation({3, 2});
    InjectAllocationFailures(1, allowed);
    BlockEquations(MainBlock);
    if (MainBlock->Blocks == 3) {
      EXPECT_EQ(first->Block, 1);
      EXPECT_EQ(second->Block, 2);
      EXPECT_EQ(third->Block, 3);
      for (int v = 1; v <= 3; ++v) EXPECT_EQ(MainBlock->Var(v)->Extra, v);
    }
    if (ErrorState == 0) {
      EXPECT_EQ(ColumnsOfRow(3), std::set<int>{3});
      break;
    }
    EXPECT_EQ(ErrorState, 75);
    for (const auto* head : MainBlock->RowHead) EXPECT_EQ(head, nullptr);
    numberedWithoutElements |= MainBlock->Blocks == 3;
  }
  EXPECT_TRUE(numberedWithoutElements);
}

TEST(Blocking, ACycleOfThreeIsOneBlock) {
  AddUnknowns(3);  // a, b, c
  AddEquation({1, 2});
  AddEquation({2, 3});
  AddEquation({3, 1});
  BlockEquations(nullptr);
  ASSERT_EQ(ErrorState, 0);
  EXPECT_EQ(MainBlock->Blocks, 1);
  EXPECT_EQ(MainBlock->StartElem[1], 3);
  // Rows and columns come out in ascending order after the final rebuild.
  for (int r = 1; r <= 3; ++r) {
    int last = 0;
    for (auto* e = MainBlock->RowHead[r]; e; e = e->RowNext) {
      EXPECT_GT(e->Col, last);
      last = e->Col;
    }
  }
}

TEST(Blocking, AnUnmatchedVariableIsLeftForTheFactorisation) {
  AddUnknowns(2);
  AddEquation({1});
  AddEquation({1});
  BlockEquations(nullptr);
  ASSERT_EQ(ErrorState, 0);
  // The factorisation of the block holding the unmatched position reports it.
  bool reported = false;
  for (int b = 1; b <= MainBlock->Blocks && !reported; ++b) {
    MainBlock->RowStart = static_cast<SmallInt>(MainBlock->StartElem[b - 1] + 1);
    MainBlock->RowStop = MainBlock->StartElem[b];
    for (int r = MainBlock->RowStart; r <= MainBlock->RowStop; ++r) {
      for (auto* e = MainBlock->RowHead[r]; e; e = e->RowNext) e->Value = 1;
    }
    std::vector<Extended> rhs(3, 1);
    SparseLUSolve(rhs);
    reported = ErrorState == 55 || ErrorState == 19;
  }
  EXPECT_TRUE(reported);
}

TEST(Blocking, LimitAndGuessVariablesJoinTheRow) {
  AddUnknowns(4);
  MainBlock->Var(1)->UpperVarNo = 2;
  MainBlock->Var(1)->GuessVarNo = 3;
  AddEquation({1});
  AddEquation({2});
  AddEquation({3});
  AddEquation({4, 1});
  MainBlock->NEqns = 0;  // keep every element: no pruning
  BlockEquations(nullptr);
  ASSERT_EQ(ErrorState, 0);
  std::set<int> vars;
  for (int r = 1; r <= 4; ++r) {
    for (auto* e = MainBlock->RowHead[r]; e; e = e->RowNext) {
      if (e->EqnHndl == MainBlock->FirstEqnHndl) vars.insert(e->VarNo);
    }
  }
  EXPECT_EQ(vars, (std::set<int>{1, 2, 3}));
  EXPECT_EQ(MainBlock->Var(1)->DebugUse, 9);
}

TEST(Blocking, ARoutineSharingMainVariablesBringsThemIntoTheRow) {
  AddUnknowns(3);
  auto* routine = new UserFunctionRec;
  routine->HasCommon = true;
  auto* result = new ParRec;
  auto* shared = new ParRec;
  shared->ParVarNo = -3;  // main-block variable 3 through $COMMON
  result->next = shared;
  routine->FirstParHndl = result;
  UserFunctions.Replace(1, std::unique_ptr<UserFunctionRec>(routine));
  EquationRec* caller = AddEquation({1});
  auto* call = new FunctionRefRec;
  call->theFuncNo = 1;
  caller->FirstFuncRefHndl = call;
  AddEquation({2});
  AddEquation({3, 2});
  MainBlock->NEqns = 0;  // keep every element: no pruning
  BlockEquations(nullptr);
  ASSERT_EQ(ErrorState, 0);
  std::set<int> vars;
  for (int r = 1; r <= 3; ++r) {
    for (auto* e = MainBlock->RowHead[r]; e; e = e->RowNext) {
      if (e->EqnHndl == caller) vars.insert(e->VarNo);
    }
  }
  EXPECT_EQ(vars, (std::set<int>{1, 3}));
}

// What a blocking gives: the solver blocks, and per row position its
// equation (by place in the chain) and its columns.
struct BlockingResult {
  std::vector<int> starts;
  std::vector<std::pair<int, std::set<int>>> rows;
  bool operator==(const BlockingResult&) const = default;
};

// Blocks a random system of n unknowns in the main block, in place of what
// the block held, keeping the block and its arrays.
BlockingResult BlockRandomSystem(int n, unsigned seed) {
  MainBlock->FirstEqnHndl.clear();
  MainBlock->LastEqnHndl = nullptr;
  MainBlock->NEqns = 0;
  MainBlock->Variable.resize(1);
  MainBlock->NVars = MainBlock->NVarRefNo = 0;
  AddUnknowns(n);
  std::mt19937 rng(seed);
  std::vector<int> own(n);
  for (int k = 0; k < n; ++k) own[k] = k + 1;
  std::shuffle(own.begin(), own.end(), rng);
  std::vector<EquationRec*> equations;
  for (int k = 0; k < n; ++k)
    equations.push_back(
        AddEquation({own[k], 1 + static_cast<int>(rng() % n), 1 + static_cast<int>(rng() % n)}));
  BlockEquations(nullptr);
  BlockingResult result;
  for (int b = 0; b <= MainBlock->Blocks; ++b) result.starts.push_back(MainBlock->StartElem[b]);
  for (int r = 1; r <= n; ++r) {
    const auto* first = MainBlock->RowHead[r];
    const int place =
        first ? static_cast<int>(std::find(equations.begin(), equations.end(), first->EqnHndl) -
                                 equations.begin())
              : -1;
    result.rows.emplace_back(place, ColumnsOfRow(r));
  }
  return result;
}

TEST(Blocking, KeptArraysServeSystemsOfAnySizeInTurn) {
  const BlockingResult small = BlockRandomSystem(5, 3);
  const BlockingResult large = BlockRandomSystem(300, 7);
  ASSERT_EQ(ErrorState, 0);
  EXPECT_GT(large.starts.size(), 2u);
  // Smaller after larger: the arrays shrink to the block and nothing of the
  // larger structure is left in them.
  EXPECT_EQ(BlockRandomSystem(5, 3), small);
  EXPECT_EQ(MainBlock->RowHead.size(), 6u);
  EXPECT_EQ(BlockRandomSystem(300, 7), large);
  ASSERT_EQ(ErrorState, 0);
}

TEST(Blocking, TooManyUnknownsStopsBeforeBuildingAnything) {
  MainBlock->NVarRefNo = 12001;
  BlockEquations(nullptr);
  EXPECT_EQ(ErrorState, 26);
  ASSERT_EQ(test::FakeUI().alerts.size(), 1u);
  EXPECT_EQ(test::FakeUI().alerts[0].text,
            "The maximum possible number of equations which can be solved has been reached.");
}

TEST(Blocking, MoreUnknownsThanEquationsFormsBlocksWithoutPruning) {
  AddUnknowns(3);
  AddEquation({1});
  AddEquation({1, 2});  // y follows from x; z appears nowhere
  BlockEquations(nullptr);
  ASSERT_EQ(ErrorState, 0);
  int elements = 0;
  for (int r = 1; r <= 3; ++r) elements += static_cast<int>(ColumnsOfRow(r).size());
  EXPECT_EQ(elements, 3);
}

TEST(Blocking, ASubprogramBlocksInItsOwnStructure) {
  BlockRec* sub = NewBlock();
  sub->isSubProgram = true;
  AllocateSparseArrays(sub);
  AddUnknowns(2, sub);
  AddEquation({1, 2}, sub);
  AddEquation({2}, sub);
  BlockEquations(sub);
  ASSERT_EQ(ErrorState, 0);
  EXPECT_EQ(CurrentBlock, sub);
  EXPECT_EQ(sub->Blocks, 2);
  EXPECT_EQ(sub->Var(2)->Extra, 1);
  EXPECT_EQ(sub->Var(1)->Extra, 2);
  // A Module has no structure of its own: nothing to block, and no error.
  BlockEquations(NewBlock());
  EXPECT_EQ(ErrorState, 0);
}

// ---------------------------------------------------------------------------
// The recursive search the assignment must reproduce, on a copy of the lists:
// elements by id, each with its current row; rows as lists of ids.
struct RecursiveAssignment {
  std::vector<std::vector<int>> colElems;  // list order
  std::vector<std::vector<int>> rowElems;
  std::vector<int> elemRow;
  std::vector<char> failed, visited;
  int target = 0;

  void Swap(int a, int b) {
    if (a == b) return;
    std::swap(rowElems[a], rowElems[b]);
    for (int id : rowElems[a]) elemRow[id] = a;
    for (int id : rowElems[b]) elemRow[id] = b;
  }
  bool Augment(int k) {
    visited[k] = 1;
    for (int id : colElems[k]) {
      const int r = elemRow[id];
      if (r >= target || failed[r]) {
        Swap(r, target);
        return true;
      }
    }
    for (int id : colElems[k]) {
      const int a = elemRow[id];
      if (!visited[a] && Augment(a)) {
        Swap(a, target);
        return true;
      }
    }
    return false;
  }
};

// The output assignment of the cells, loaded in shuffled order, rows 1..n,
// equals the recursive search's: the same failed positions and every element
// in the same row.
void ExpectAssignmentOfTheRecursiveSearch(int n,
                                          const std::map<std::pair<int, int>, Extended>& cells,
                                          std::mt19937& rng, const std::string& what) {
  std::vector<test::MatrixEntry> entries;
  for (const auto& [rc, v] : cells) entries.push_back({rc.first, rc.second, v});
  std::shuffle(entries.begin(), entries.end(), rng);
  test::LoadMatrix(n, entries);
  RecursiveAssignment reference;
  std::map<const SparseMatrixRecordType*, int> id;
  reference.colElems.resize(n + 1);
  reference.rowElems.resize(n + 1);
  for (int c = 1; c <= n; ++c) {
    for (auto* e = MainBlock->ColHead[c]; e; e = e->ColNext) {
      const int next = static_cast<int>(id.size());
      id[e] = next;
      reference.elemRow.push_back(e->Row);
      reference.colElems[c].push_back(next);
    }
  }
  for (int r = 1; r <= n; ++r) {
    for (auto* e = MainBlock->RowHead[r]; e; e = e->RowNext) reference.rowElems[r].push_back(id[e]);
  }
  reference.failed.assign(n + 1, 0);
  for (int i = 1; i <= n; ++i) {
    reference.visited.assign(n + 1, 0);
    reference.target = i;
    if (!reference.Augment(i)) reference.failed[i] = 1;
  }

  std::vector<char> failed(n + 1, 0);
  AssignOutputs(n, failed);
  EXPECT_EQ(failed, reference.failed) << what;
  for (const auto& [element, k] : id) {
    ASSERT_EQ(element->Row, reference.elemRow[k]) << what;
  }
}

TEST(Blocking, AssignmentEqualsTheRecursiveSearch) {
  std::mt19937 rng(99);
  for (int trial = 0; trial < 40; ++trial) {
    ResetAllGlobalState();
    const int n = 5 + static_cast<int>(rng() % 120);
    std::map<std::pair<int, int>, Extended> cells;
    // Sparse rows, some structurally singular, with a bias towards long paths.
    // Every third trial has a column in most rows, longer than a column's
    // own slots hold.
    const int dense = trial % 3 == 0 ? 1 + static_cast<int>(rng() % n) : 0;
    for (int r = 1; r <= n; ++r) {
      const int count = 1 + static_cast<int>(rng() % 3);
      for (int k = 0; k < count; ++k) cells[{r, 1 + static_cast<int>(rng() % n)}] = 1;
      if (r > 1 && rng() % 2) cells[{r, r - 1}] = 1;
      if (dense && rng() % 4 != 0) cells[{r, dense}] = 1;
    }
    ExpectAssignmentOfTheRecursiveSearch(n, cells, rng, "trial " + std::to_string(trial));
  }
}

// Columns whose rows together number more than 16 bits count: the search
// keeps them apart from the short columns, at offsets beyond 65,535.
TEST(Blocking, AssignmentOfManyLongColumnsEqualsTheRecursiveSearch) {
  std::mt19937 rng(7);
  const int n = 6000;
  std::map<std::pair<int, int>, Extended> cells;
  for (int c = 1; c <= n; ++c) {
    for (int k = 0; k < 16; ++k) cells[{1 + static_cast<int>(rng() % n), c}] = 1;
  }
  ExpectAssignmentOfTheRecursiveSearch(n, cells, rng, "6,000 long columns");
}

// Tarjan's components as sets of equations, for comparison.
std::set<std::set<EquationRec*>> ReferenceComponents(const std::vector<std::vector<int>>& uses,
                                                     const std::vector<int>& outputOf,
                                                     const std::vector<EquationRec*>& eqns) {
  // Node e (an equation) depends on the equation whose output is each variable it uses.
  const int n = static_cast<int>(eqns.size()) - 1;
  std::vector<int> index(n + 1, 0), low(n + 1, 0), onStack(n + 1, 0), stack;
  int counter = 0;
  std::set<std::set<EquationRec*>> result;
  std::function<void(int)> visit = [&](int e) {
    index[e] = low[e] = ++counter;
    stack.push_back(e);
    onStack[e] = 1;
    for (int v : uses[e]) {
      const int f = outputOf[v];
      if (!index[f]) {
        visit(f);
        low[e] = std::min(low[e], low[f]);
      } else if (onStack[f]) {
        low[e] = std::min(low[e], index[f]);
      }
    }
    if (low[e] == index[e]) {
      std::set<EquationRec*> component;
      int f;
      do {
        f = stack.back();
        stack.pop_back();
        onStack[f] = 0;
        component.insert(eqns[f]);
      } while (f != e);
      result.insert(component);
    }
  };
  for (int e = 1; e <= n; ++e) {
    if (!index[e]) visit(e);
  }
  return result;
}

TEST(Blocking, RandomSystemsComeOutBlockLowerTriangular) {
  std::mt19937 rng(2024);
  for (int trial = 0; trial < 12; ++trial) {
    ResetAllGlobalState();
    const int n = trial < 10 ? 2 + static_cast<int>(rng() % 300) : 2000;
    // Equation k computes variable perm[k] (a hidden transversal) from a few others.
    std::vector<int> perm(n + 1);
    for (int i = 0; i <= n; ++i) perm[i] = i;
    std::shuffle(perm.begin() + 1, perm.end(), rng);
    std::vector<std::vector<int>> uses(n + 1);
    std::vector<int> outputOf(n + 1);
    AddUnknowns(n);
    std::vector<EquationRec*> eqns(n + 1);
    for (int k = 1; k <= n; ++k) {
      uses[k] = {perm[k]};
      const int extra = static_cast<int>(rng() % 3);
      for (int j = 0; j < extra; ++j) uses[k].push_back(1 + static_cast<int>(rng() % n));
      outputOf[perm[k]] = k;
      eqns[k] = AddEquation(uses[k]);
    }
    MainBlock->NEqns = 0;  // no pruning, so the triangular shape can be seen
    BlockEquations(nullptr);
    ASSERT_EQ(ErrorState, 0);
    const auto owner = BlockOfPosition(*MainBlock);
    std::map<int, std::set<EquationRec*>> blocks;
    for (int r = 1; r <= n; ++r) {
      ASSERT_TRUE(ColumnsOfRow(r).count(r)) << "row " << r << " has no output";
      for (auto* e = MainBlock->RowHead[r]; e; e = e->RowNext) {
        ASSERT_LE(owner[e->Col], owner[r]);
        EXPECT_EQ(e->EqnHndl->Block, owner[r]);
        blocks[owner[r]].insert(e->EqnHndl);
      }
    }
    std::set<std::set<EquationRec*>> found;
    for (const auto& [b, members] : blocks) found.insert(members);
    // Each solver block is a strongly connected component of the equations.
    EXPECT_EQ(found, ReferenceComponents(uses, outputOf, eqns)) << "trial " << trial;
  }
}

TEST(Blocking, ALongChainNeedsNoDeepRecursion) {
  // x1 = ..., x2 from x1, ...: the last output is reached by a path through
  // every earlier position.
  const int n = 12000;
  AddUnknowns(n);
  AddEquation({1});
  for (int k = 2; k <= n; ++k) AddEquation({k - 1, k});
  BlockEquations(nullptr);
  ASSERT_EQ(ErrorState, 0);
  EXPECT_EQ(MainBlock->Blocks, n);
  for (int v = 1; v <= n; v += 997) EXPECT_EQ(MainBlock->Var(v)->Extra, v);
}

// Each equation's output variable, as the whole blocking gives it, equals what
// the path search over the column lists of the same incidence gives: the
// blocking reads its columns from compact row arrays instead.
TEST(Blocking, OutputsEqualTheSearchOverTheColumnLists) {
  std::mt19937 rng(99);
  for (int trial = 0; trial < 8; ++trial) {
    ResetAllGlobalState();
    const int n = 50 + static_cast<int>(rng() % 200);
    const bool singular = trial % 2 == 1;  // no hidden transversal: some outputs fail
    std::vector<int> own(n + 1);
    for (int i = 0; i <= n; ++i) own[i] = i;
    std::shuffle(own.begin() + 1, own.end(), rng);
    std::vector<std::vector<int>> uses(n + 1);
    AddUnknowns(n);
    std::vector<EquationRec*> eqns(n + 1);
    // The first trials have a variable in most equations: a long column.
    const int dense = trial < 4 ? 1 + static_cast<int>(rng() % n) : 0;
    for (int k = 1; k <= n; ++k) {
      if (!singular) uses[k].push_back(own[k]);
      for (int j = 0; j < 3; ++j) {
        const int v = 1 + static_cast<int>(rng() % n);
        if (std::find(uses[k].begin(), uses[k].end(), v) == uses[k].end()) uses[k].push_back(v);
      }
      if (dense && rng() % 4 != 0 &&
          std::find(uses[k].begin(), uses[k].end(), dense) == uses[k].end()) {
        uses[k].push_back(dense);
      }
      eqns[k] = AddEquation(uses[k]);
    }
    MainBlock->NEqns = 0;
    BlockEquations(nullptr);
    ASSERT_EQ(ErrorState, 0);
    std::vector<int> outputOf(n + 1, 0);
    for (int r = 1; r <= n; ++r) {
      for (auto* e = MainBlock->RowHead[r]; e; e = e->RowNext) {
        if (e->Col != r) continue;
        const auto k = std::find(eqns.begin(), eqns.end(), e->EqnHndl) - eqns.begin();
        outputOf[k] = e->VarNo;
      }
    }

    // The same incidence, entered as the blocking enters it: row by row.
    ResetAllGlobalState();
    std::vector<test::MatrixEntry> entries;
    for (int k = 1; k <= n; ++k) {
      for (int v : uses[k]) entries.push_back({k, v, 1});
    }
    const std::vector<EquationRec*> rows = test::LoadMatrix(n, entries);
    std::vector<char> failed(n + 1, 0);
    AssignOutputs(n, failed);
    std::vector<int> expected(n + 1, 0);
    for (int p = 1; p <= n; ++p) {
      for (auto* e = MainBlock->RowHead[p]; e; e = e->RowNext) {
        if (e->Col == p)
          expected[std::find(rows.begin(), rows.end(), e->EqnHndl) - rows.begin()] = e->VarNo;
      }
    }
    EXPECT_EQ(outputOf, expected) << "trial " << trial;
  }
}

// Everything a blocking leaves behind, folded into one number: the solver
// blocks, each row's and each column's elements in list order, each
// equation's block and what the variable records are left with.
std::uint64_t BlockingPrint(const std::vector<EquationRec*>& eqns) {
  std::uint64_t print = 14695981039346656037ull;  // FNV-1a
  auto fold = [&print](std::int64_t value) {
    print = (print ^ static_cast<std::uint64_t>(value)) * 1099511628211ull;
  };
  auto place = [&eqns](const EquationRec* eqn) {
    return std::find(eqns.begin(), eqns.end(), eqn) - eqns.begin();
  };
  const BlockRec& block = *MainBlock;
  fold(block.Blocks);
  for (int b = 0; b <= block.Blocks; ++b) fold(block.StartElem[b]);
  const int size = static_cast<int>(block.RowHead.size());
  fold(size);
  for (int r = 1; r < size; ++r) {
    fold(-1);
    for (auto* e = block.RowHead[r]; e; e = e->RowNext) {
      for (std::int64_t value : {std::int64_t{e->Row}, std::int64_t{e->Col}, std::int64_t{e->VarNo},
                                 std::int64_t{place(e->EqnHndl)}})
        fold(value);
    }
  }
  for (int c = 1; c < size; ++c) {
    fold(-2);
    for (auto* e = block.ColHead[c]; e; e = e->ColNext) {
      fold(e->Row);
      fold(e->VarNo);
    }
  }
  for (const EquationRec* eqn : eqns) fold(eqn->Block);
  for (int v = 1; v <= block.NVars; ++v) {
    const VariableRec& var = *block.Variable[v];
    for (std::int64_t value : {std::int64_t{var.Extra}, std::int64_t{var.DebugBlock},
                               std::int64_t{var.DebugUse}, std::int64_t{var.DidJCCalc}})
      fold(value);
  }
  return print;
}

// The blocking of large systems gives exactly what it always gave: the prints
// were taken from the blocking as it stood before its data layout changed.
// The systems are drawn from the engine directly, so that they do not depend
// on the library's shuffle or distributions.
TEST(Blocking, LargeSystemsBlockAsTheyAlwaysHave) {
  enum Shape { Random, Singular, Banded, MoreEquations, SharedColumn };
  struct Case {
    const char* name;
    Shape shape;
    int n;
    unsigned seed;
    std::uint64_t print;
  };
  const Case cases[] = {
      {"random 1500", Random, 1500, 1, 4964890764134267124u},
      {"random 3000", Random, 3000, 2, 13822730502614140698u},
      {"random 800", Random, 800, 3, 9080439096479710012u},
      {"singular 1200", Singular, 1200, 4, 11331562432035565887u},
      {"singular 400", Singular, 400, 5, 11267202515862042266u},
      {"banded 2000", Banded, 2000, 6, 4912898353209464566u},
      {"more equations than unknowns", MoreEquations, 600, 7, 134334894116537101u},
      {"a stale column number shared by two variables", SharedColumn, 500, 8,
       16581461336325514440u},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetAllGlobalState();
    std::mt19937 rng(c.seed);
    auto draw = [&rng](int n) { return 1 + static_cast<int>(rng() % n); };
    const int n = c.n;
    std::vector<int> own(n + 1);
    for (int i = 0; i <= n; ++i) own[i] = i;
    for (int i = n; i > 1; --i) std::swap(own[i], own[draw(i)]);
    AddUnknowns(n);
    if (c.shape == SharedColumn) {
      // A variable that is no unknown but still carries column 1.
      AddUnknowns(1);
      MainBlock->NVarRefNo = static_cast<SmallInt>(n);
      MainBlock->Var(n + 1)->InUse = 1;
    }
    std::vector<EquationRec*> eqns;
    const int equations = c.shape == MoreEquations ? n + n / 10 : n;
    for (int k = 1; k <= equations; ++k) {
      std::vector<int> vars;
      if (c.shape == Banded) {
        for (int v = std::max(1, k - 2); v <= std::min(n, k + 2); ++v) vars.push_back(v);
      } else {
        if (c.shape != Singular && k <= n) vars.push_back(own[k]);
        for (int j = 0; j < 4; ++j) vars.push_back(draw(n));
        if (c.shape == SharedColumn && k % 7 == 0) {
          vars.push_back(1);
          vars.push_back(n + 1);
        }
      }
      eqns.push_back(AddEquation(vars));
    }
    // Without pruning the rows keep both elements of the shared column.
    if (c.shape == SharedColumn) MainBlock->NEqns = 0;
    BlockEquations(nullptr);
    ASSERT_EQ(ErrorState, 0);
    EXPECT_EQ(BlockingPrint(eqns), c.print);
  }
}

}  // namespace
}  // namespace zol
