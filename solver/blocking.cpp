#include "solver/blocking.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/alerts.h"
#include "core/error_state.h"
#include "core/memory.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/user_interrupt.h"
#include "solver/sparse_structure.h"

namespace zol {

namespace {

constexpr std::int32_t CodeEnd = -21;
constexpr std::int32_t CodeVariable = -2;
constexpr std::int32_t CodeImaginaryVariable = -12;
constexpr std::int32_t CodeParameter = -3;
constexpr std::int32_t CodeNamedConstant = -7;
constexpr std::int32_t CommonVarMask = 0x3FFFFFFF;

using Element = SparseMatrixRecordType;

// One level of the output assignment's path search.
struct Frame {
  int col;
  int cursor;   // next element of the column to try, in its row array
  int via = 0;  // the row position the search went down through
};

// What the incidence needs of a variable, read from its record before the
// rows and written back after them: the rows name the variables in any
// order, and then touch only this compact copy.
struct VariableUse {
  bool unknown = false;       // listed in VarRefNo
  bool markedBefore = false;  // DidJCCalc before the first row
  SmallInt column = 0;        // InUse
  SmallInt debugBlock = 0;
  std::array<SmallInt, 3> links{};  // GuessVarNo, LowerVarNo, UpperVarNo
  int markedRow = 0;                // the last row given an element of it; 0 for none
};

// One column of the output assignment: its rows are
// columnRow[start..end), in list order.
struct Column {
  int start = 0;
  int end = 0;
  int lookahead = 0;  // where its next scan starts
  int visitedBy = 0;  // the target whose search visited it last
};

// Work arrays of the blocking, kept between solves: a model solved again and
// again, as a macro or a table does, then allocates nothing here.
struct BlockingWork {
  std::vector<char> failed;
  std::vector<std::int32_t> order;
  // The incidence and the block numbers.
  std::vector<VariableUse> uses;
  std::vector<SmallInt> firstBlock;
  // The output assignment.
  std::vector<Column> columns;
  std::vector<int> columnRow;
  std::vector<int> rowAt, positionOf;
  std::vector<Element*> heads;  // the row lists before they move
  std::vector<Frame> frames;
  // The components.
  std::vector<std::int32_t> stack, path, representatives;
  std::vector<std::int32_t> place;
  std::vector<Element*> cursor;
  // The renumbering of the columns.
  std::vector<std::int32_t> newColumn;
};

BlockingWork& Work() {
  static BlockingWork work;
  return work;
}

void ReportAtOnce(int number) {
  ErrorState = number;
  ShowAlert(GetMessageText(number), AlertError, true);
}

// ---------------------------------------------------------------------------
// The incidence: one row per equation, one element per unknown it uses.
class IncidenceBuilder {
 public:
  explicit IncidenceBuilder(BlockRec& block) : block_(block) {}

  // Returns the number of rows made, or -1 after an error.
  int Build() {
    LoadUses();
    const int rows = AddRows();
    StoreUses();
    return rows;
  }

 private:
  int AddRows() {
    int row = 0;
    for (EquationRec* eqn = block_.FirstEqnHndl; eqn; eqn = eqn->NextEqn) {
      PollUserInterrupt();
      if (ErrorState > 0) return -1;
      PrefetchFollowing(eqn);
      if (eqn->Skip) continue;
      if (++row >= static_cast<int>(block_.RowHead.size())) {
        if (row > MaxVariables) {
          ReportAtOnce(ErrTooManyEquations);
          return -1;
        }
        // More equations than unknowns: the rows grow beyond the columns.
        const int size = static_cast<int>(block_.RowHead.size());
        SizeSparseArrays(block_, std::min(std::max(row, 2 * size), MaxVariables));
      }
      lastRow_ = row;
      AddEquation(eqn, row);
    }
    return row;
  }

  // The records and their code lie scattered over the heap: asking for the
  // next equation's code and the record after it while this row is built
  // hides most of the memory latency of a large model.
  static void PrefetchFollowing(const EquationRec* eqn) {
    const EquationRec* next = eqn->NextEqn;
    if (!next) return;
    __builtin_prefetch(next->PolArray.data());
    if (next->NextEqn) __builtin_prefetch(next->NextEqn);
  }

  void AddEquation(EquationRec* eqn, int row) {
    const int codeLength = std::min<int>(eqn->NPols, static_cast<int>(eqn->PolArray.size()));
    for (int at = 0; at < codeLength; ++at) {
      const std::int32_t code = eqn->PolArray[at];
      if (code == CodeEnd) break;
      const bool indexed = code == CodeVariable || code == CodeImaginaryVariable ||
                           code == CodeParameter || code == CodeNamedConstant;
      if (!indexed || at + 1 >= codeLength) continue;
      const std::int32_t index = eqn->PolArray[++at];
      if (code == CodeVariable || code == CodeImaginaryVariable)
        AddVariableWithLinks(index, row, eqn);
    }
    // Main-program variables that a called routine reaches through $COMMON.
    for (const FunctionRefRec* call = eqn->FirstFuncRefHndl; call; call = call->next) {
      if (call->theFuncNo < 1 || call->theFuncNo > MaxUserFunctions) continue;
      const UserFunctionRec* routine = UserFunctions[call->theFuncNo];
      if (!routine || !routine->HasCommon) continue;
      for (const ParRec* par = routine->FirstParHndl; par; par = par->next) {
        if (par->ParVarNo < 0) {
          AddVariable(static_cast<int>(-static_cast<std::int64_t>(par->ParVarNo) & CommonVarMask),
                      row, eqn);
        }
      }
    }
  }

  // A variable and the variables that give its guess and limits.
  void AddVariableWithLinks(int varNo, int row, EquationRec* eqn) {
    AddVariable(varNo, row, eqn);
    if (varNo < 1 || varNo > block_.NVars) return;
    for (int link : uses_[varNo].links) {
      if (link > 0) AddVariable(link, row, eqn);
    }
  }

  void AddVariable(int varNo, int row, EquationRec* eqn) {
    if (varNo < 1 || varNo > block_.NVars) return;
    VariableUse& var = uses_[varNo];
    var.debugBlock = static_cast<SmallInt>(
        var.debugBlock == 0 ? eqn->Block : std::min<std::int32_t>(var.debugBlock, eqn->Block));
    // A mark set before the rows stays, and keeps the variable out.
    if (var.markedBefore || var.markedRow == row || var.column <= 0 ||
        var.column > block_.NVarRefNo) {
      return;
    }
    AddSparseElement(block_, row, var.column, varNo, eqn);
    var.markedRow = row;
  }

  // The records are read and written in one pass each, in their order.
  void LoadUses() {
    uses_.assign(static_cast<std::size_t>(block_.NVars) + 1, VariableUse{});
    // Each row clears the marks it set before the next row starts.
    for (int k = 1; k <= block_.NVarRefNo; ++k) {
      const int v = block_.VarRefNo[k];
      if (v >= 1 && v <= block_.NVars) uses_[v].unknown = true;
    }
    for (int v = 1; v <= block_.NVars; ++v) {
      VariableRec& var = *block_.Variable[v];
      VariableUse& use = uses_[v];
      if (use.unknown) var.DidJCCalc = false;
      use.markedBefore = var.DidJCCalc;
      use.column = var.InUse;
      use.debugBlock = var.DebugBlock;
      use.links = {var.GuessVarNo, var.LowerVarNo, var.UpperVarNo};
    }
  }

  // The records as marking them row by row leaves them: the variables of
  // the last row keep their mark.
  void StoreUses() {
    for (int v = 1; v <= block_.NVars; ++v) {
      const VariableUse& use = uses_[v];
      VariableRec& var = *block_.Variable[v];
      var.DebugBlock = use.debugBlock;
      if (use.markedRow > 0) {
        var.DebugUse = 9;
        var.DidJCCalc = use.markedRow == lastRow_;
      }
    }
  }

  BlockRec& block_;
  std::vector<VariableUse>& uses_ = Work().uses;  // by variable number
  int lastRow_ = 0;
};

// ---------------------------------------------------------------------------
// The output assignment: brings to each position i a row with an element in
// column i, by augmenting paths.  The search keeps its own stack, so a long
// chain of dependencies cannot exhaust the call stack; it visits columns and
// swaps rows exactly as the recursive search would.  It reads each column's
// list once, into an array of row numbers in list order, so that the search
// walks contiguous memory.
class OutputAssignment {
 public:
  OutputAssignment(BlockRec& block, int n, std::vector<char>& failed)
      : block_(block), n_(n), failed_(failed) {}

  void Run() {
    const int rows = static_cast<int>(block_.RowHead.size()) - 1;
    if (!AllocateWorkArray(columns_, rows + 1) || !AllocateWorkArray(rowAt_, rows + 1) ||
        !AllocateWorkArray(positionOf_, rows + 1)) {
      return;
    }
    try {
      columnRow_.clear();
      for (int k = 1; k <= n_; ++k) {
        Column& column = columns_[k];
        column.start = column.lookahead = static_cast<int>(columnRow_.size());
        for (const Element* e = block_.ColHead[k]; e; e = e->ColNext) columnRow_.push_back(e->Row);
        column.end = static_cast<int>(columnRow_.size());
      }
      // A search path visits each column at most once.
      stack_.reserve(n_ + 1);
    } catch (const std::bad_alloc&) {
      ReportOutOfMemory();
      return;
    }
    for (int r = 1; r <= rows; ++r) rowAt_[r] = positionOf_[r] = r;
    for (int i = 1; i <= n_; ++i) {
      bool found = false;
      try {
        found = AugmentPath(i);
      } catch (const std::bad_alloc&) {
        found = false;  // no room for the search counts as no path
      }
      if (!found) failed_[i] = 1;
    }
    MoveRows(rows);
  }

 private:
  // During the search rows change places in rowAt_ and positionOf_ only; the
  // lists move, and their elements are renumbered, once at the end.
  int PositionAt(int index) const { return positionOf_[columnRow_[index]]; }

  void SwapPositions(int a, int b) {
    std::swap(rowAt_[a], rowAt_[b]);
    positionOf_[rowAt_[a]] = a;
    positionOf_[rowAt_[b]] = b;
  }

  void MoveRows(int rows) {
    std::vector<Element*>& heads = work_.heads;
    heads.assign(block_.RowHead.begin(), block_.RowHead.end());
    for (int p = 1; p <= rows; ++p) {
      if (rowAt_[p] == p) continue;
      block_.RowHead[p] = heads[rowAt_[p]];
      for (Element* e = block_.RowHead[p]; e; e = e->RowNext) e->Row = p;
    }
  }

  bool Unassigned(int position, int target) const {
    return position >= target || failed_[position];
  }

  // Marks column k visited by this target's search; when the column has an
  // element in an unassigned row, the first such row moves to the target
  // position.  Otherwise the column becomes a frame whose elements are tried
  // in list order.
  // A row once assigned stays assigned (swaps only move rows among assigned
  // positions or into the target), so each column's scan resumes where the
  // last one stopped and finds the same first row as a scan from the head.
  bool Visit(int k, int target) {
    Column& column = columns_[k];
    column.visitedBy = target;
    for (int at = column.lookahead; at < column.end; ++at) {
      const int position = PositionAt(at);
      if (Unassigned(position, target)) {
        column.lookahead = at;
        SwapPositions(position, target);
        return true;
      }
    }
    column.lookahead = column.end;
    stack_.push_back({k, column.start});
    return false;
  }

  bool AugmentPath(int target) {
    stack_.clear();
    if (Visit(target, target)) return true;
    while (!stack_.empty()) {
      Frame& frame = stack_.back();
      const int end = columns_[frame.col].end;
      int position = 0;
      for (; frame.cursor < end; ++frame.cursor) {
        position = PositionAt(frame.cursor);
        if (columns_[position].visitedBy != target) break;
      }
      if (frame.cursor == end) {
        stack_.pop_back();
        continue;
      }
      frame.via = position;
      ++frame.cursor;
      if (Visit(frame.via, target)) {
        // Each level of the path hands its row on: from the deepest level up.
        for (auto level = stack_.rbegin(); level != stack_.rend(); ++level) {
          SwapPositions(level->via, target);
        }
        return true;
      }
    }
    return false;
  }

  BlockRec& block_;
  const int n_;
  std::vector<char>& failed_;
  BlockingWork& work_ = Work();
  std::vector<Frame>& stack_ = work_.frames;
  std::vector<Column>& columns_ = work_.columns;  // by column, and by position for the marks
  std::vector<int>& columnRow_ = work_.columnRow;
  std::vector<int>& rowAt_ = work_.rowAt;            // the row list at each position
  std::vector<int>& positionOf_ = work_.positionOf;  // the position of each row list
};

// ---------------------------------------------------------------------------
// The strongly connected components of the row graph (node a reaches the
// columns of row a's elements), by the path-based search with explicit
// stacks: S holds the nodes of the components not yet complete, P the search
// path, and the representatives of the tentative components on S, bottom to
// top, are kept on a stack of their own.  An edge back into S merges every
// tentative component above the target's into it by popping representatives,
// so no node is ever relabelled and the search stays linear.  A node that
// finishes as a representative completes a block: itself, then the nodes
// above it on S from the top down.  Fills order (the positions in output
// order, 1-based) and StartElem, and sets Blocks; false after error 307.
bool FindComponents(BlockRec& block, int n, std::vector<std::int32_t>& order) {
  constexpr int Unvisited = 0;
  constexpr int Done = -1;
  BlockingWork& work = Work();
  std::vector<std::int32_t>& stack = work.stack;
  std::vector<std::int32_t>& path = work.path;
  std::vector<std::int32_t>& representatives = work.representatives;
  std::vector<std::int32_t>& place = work.place;  // Unvisited, Done, or 1 + the node's index in S
  std::vector<Element*>& cursor = work.cursor;
  if (!AllocateWorkArray(place, n + 1) || !AllocateWorkArray(cursor, n + 1)) return false;
  stack.clear();
  path.clear();
  representatives.clear();
  stack.reserve(n);
  path.reserve(n);
  representatives.reserve(n);
  auto push = [&](int node) {
    stack.push_back(node);
    path.push_back(node);
    representatives.push_back(node);
    place[node] = static_cast<std::int32_t>(stack.size());
    cursor[node] = block.RowHead[node];
  };
  block.Blocks = 0;
  int out = 0;
  int lowestUnvisited = 1;
  int a = 1;
  push(a);
  while (out < n) {
    Element* edge = cursor[a];
    while (edge && edge->Col == a) edge = edge->RowNext;
    if (edge) {
      cursor[a] = edge->RowNext;
      const int c = edge->Col;
      if (place[c] == Unvisited) {
        push(c);
        a = c;
      } else if (place[c] != Done) {
        while (!representatives.empty() && place[representatives.back()] > place[c]) {
          representatives.pop_back();
        }
        if (representatives.empty()) {
          ReportAtOnce(ErrInconsistentEquationSet);
          return false;
        }
      }
      continue;
    }
    cursor[a] = nullptr;
    if (!representatives.empty() && representatives.back() == a) {
      representatives.pop_back();
      ++block.Blocks;
      order[++out] = a;
      while (stack.back() != a) {
        order[++out] = stack.back();
        place[stack.back()] = Done;
        stack.pop_back();
      }
      place[a] = Done;
      stack.pop_back();
      block.StartElem[block.Blocks] = static_cast<SmallInt>(out);
    }
    if (path.empty()) {
      ReportAtOnce(ErrInconsistentEquationSet);
      return false;
    }
    path.pop_back();
    if (!path.empty()) a = path.back();
    if (stack.empty() && out < n) {
      while (place[lowestUnvisited] != Unvisited) ++lowestUnvisited;
      a = lowestUnvisited;
      push(a);
    }
  }
  return true;
}

// Each equation gets the number of its solver block, each variable the number
// of the first block that uses it: the block that determines it.
void NumberBlocks(BlockRec& block, const std::vector<std::int32_t>& order) {
  block.StartElem[0] = 0;
  // Gathered by variable number, then written to the records in one pass.
  std::vector<SmallInt>& firstBlock = Work().firstBlock;
  firstBlock.assign(static_cast<std::size_t>(block.NVars) + 1, 0);
  for (int b = 1; b <= block.Blocks; ++b) {
    for (int position = block.StartElem[b - 1] + 1; position <= block.StartElem[b]; ++position) {
      for (Element* e = block.RowHead[order[position]]; e; e = e->RowNext) {
        if (e->EqnHndl) e->EqnHndl->Block = b;
        if (e->VarNo >= 1 && e->VarNo <= block.NVars && firstBlock[e->VarNo] == 0)
          firstBlock[e->VarNo] = static_cast<SmallInt>(b);
      }
    }
  }
  for (int v = 1; v <= block.NVars; ++v) {
    VariableRec& var = *block.Variable[v];
    var.Extra = firstBlock[v];
    if (firstBlock[v] > 0) var.DebugBlock = firstBlock[v];
  }
}

// Removes from each solver block's rows the elements of earlier blocks'
// columns: those variables are known when the block is solved.
void PruneKnownColumns(BlockRec& block) {
  for (int b = 1; b <= block.Blocks; ++b) {
    const int first = block.StartElem[b - 1] + 1;
    const int last = block.StartElem[b];
    for (int r = first; r <= last; ++r) {
      Element** link = &block.RowHead[r];
      while (*link) {
        Element* e = *link;
        if (e->Col < first || e->Col > last) {
          *link = e->RowNext;
          block.SparseElements.Give(e);
        } else {
          link = &e->RowNext;
        }
      }
    }
  }
}

// Column i takes the place of column order[i], as row i did.  The column
// lists are rebuilt from the rows after this, so only the elements change
// their numbers here, found row by row, where they lie close together in
// memory.
bool RenumberColumns(BlockRec& block, int n, const std::vector<std::int32_t>& order) {
  std::vector<std::int32_t>& newColumn = Work().newColumn;
  if (!AllocateWorkArray(newColumn, n + 1)) return false;
  for (int i = 1; i <= n; ++i) newColumn[order[i]] = i;
  for (std::size_t r = 1; r < block.RowHead.size(); ++r) {
    for (Element* e = block.RowHead[r]; e; e = e->RowNext) {
      if (e->Col >= 1 && e->Col <= n) e->Col = newColumn[e->Col];
    }
  }
  return true;
}

void BlockOne(BlockRec& block) {
  if (block.RowHead.empty()) return;  // a Module: its equations join its caller's
  const int n = block.NVarRefNo;
  block.Blocks = 0;
  block.RowStart = 1;
  block.RowStop = static_cast<SmallInt>(n);
  block.N = n;
  std::vector<char>& failed = Work().failed;
  std::vector<std::int32_t>& order = Work().order;
  if (!AllocateWorkArray(failed, n + 1) || !AllocateWorkArray(order, n + 1)) return;
  // The arrays cover the unknowns, and the incidence grows them to the
  // equations; then they hold the larger of the two exactly.
  SizeSparseArrays(block, n);
  std::fill(block.RowHead.begin(), block.RowHead.end(), nullptr);
  std::fill(block.ColHead.begin(), block.ColHead.end(), nullptr);
  const int rows = IncidenceBuilder(block).Build();
  if (rows >= 0) SizeSparseArrays(block, std::max(n, rows));
  if (rows < 0 || n == 0) return;

  AssignOutputs(n, failed);
  if (!FindComponents(block, n, order)) return;
  NumberBlocks(block, order);
  PermuteRows(order);
  if (ErrorState > 0 || !RenumberColumns(block, n, order)) return;
  if (block.NEqns == block.NVarRefNo) PruneKnownColumns(block);
  block.N = n;
  // Rows beyond the unknowns (more equations than unknowns) are rebuilt too.
  block.RowStop = static_cast<SmallInt>(std::max(n, rows));
  RebuildColumnLists();
  block.RowStop = static_cast<SmallInt>(n);
}

}  // namespace

void AssignOutputs(int n, std::vector<char>& failed) {
  OutputAssignment(*CurrentBlock, n, failed).Run();
}

void BlockEquations(BlockRec* block) {
  if (block) CurrentBlock = block;
  if (CurrentBlock->NVarRefNo > MaxVariables) {
    ReportAtOnce(ErrTooManyEquations);
    return;
  }
  for (int v = 1; v <= CurrentBlock->NVars; ++v) CurrentBlock->Variable[v]->DebugBlock = 0;
  if (block) {
    FreeSparseStructure(block);
    BlockOne(*block);
    return;
  }
  FreeSparseStructure(nullptr);
  for (BlockRec* each : BlockList) {
    if (ErrorState > 0) break;
    if (each->RowHead.empty()) continue;
    CurrentBlock = each;
    BlockOne(*each);
  }
  CurrentBlock = MainBlock;
}

}  // namespace zol
