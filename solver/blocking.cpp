#include "solver/blocking.h"

#include <algorithm>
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

// Work arrays of the blocking, kept between solves: a model solved again and
// again, as a macro or a table does, then allocates nothing here.
struct BlockingWork {
  std::vector<char> failed;
  std::vector<std::int32_t> order;
  // The output assignment.
  std::vector<int> columnStart, columnRow, lookahead, visitedBy;
  std::vector<int> rowAt, positionOf;
  std::vector<Element*> heads;  // the row lists before they move
  std::vector<Frame> frames;
  // The components.
  std::vector<std::int32_t> stack, path, representatives;
  std::vector<std::int32_t> place;
  std::vector<Element*> cursor;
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
    // Each row clears the marks it set before the next row starts.
    for (int k = 1; k <= block_.NVarRefNo; ++k) {
      const int v = block_.VarRefNo[k];
      if (v >= 1 && v <= block_.NVars) block_.Variable[v]->DidJCCalc = false;
    }
    int row = 0;
    for (EquationRec* eqn = block_.FirstEqnHndl; eqn; eqn = eqn->NextEqn) {
      PollUserInterrupt();
      if (ErrorState > 0) return -1;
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
      AddEquation(eqn, row);
    }
    return row;
  }

 private:
  void AddEquation(EquationRec* eqn, int row) {
    // Only the unknowns marked by the previous row can carry a mark.
    for (int v : marked_) block_.Variable[v]->DidJCCalc = false;
    marked_.clear();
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
    const VariableRec& var = *block_.Variable[varNo];
    for (int link : {var.GuessVarNo, var.LowerVarNo, var.UpperVarNo}) {
      if (link > 0) AddVariable(link, row, eqn);
    }
  }

  void AddVariable(int varNo, int row, EquationRec* eqn) {
    if (varNo < 1 || varNo > block_.NVars) return;
    VariableRec& var = *block_.Variable[varNo];
    var.DebugBlock = static_cast<SmallInt>(
        var.DebugBlock == 0 ? eqn->Block : std::min<std::int32_t>(var.DebugBlock, eqn->Block));
    if (var.DidJCCalc || var.InUse <= 0 || var.InUse > block_.NVarRefNo) return;
    AddSparseElement(block_, row, var.InUse, varNo, eqn);
    var.DidJCCalc = true;
    marked_.push_back(varNo);
    var.DebugUse = 9;
  }

  BlockRec& block_;
  std::vector<int> marked_;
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
      : block_(block),
        n_(n),
        failed_(failed),
        stack_(work_.frames),
        columnStart_(work_.columnStart),
        columnRow_(work_.columnRow),
        lookahead_(work_.lookahead),
        visitedBy_(work_.visitedBy),
        rowAt_(work_.rowAt),
        positionOf_(work_.positionOf) {}

  void Run() {
    const int rows = static_cast<int>(block_.RowHead.size()) - 1;
    if (!AllocateWorkArray(columnStart_, n_ + 2) || !AllocateWorkArray(lookahead_, n_ + 1) ||
        !AllocateWorkArray(visitedBy_, rows + 1) || !AllocateWorkArray(rowAt_, rows + 1) ||
        !AllocateWorkArray(positionOf_, rows + 1)) {
      return;
    }
    try {
      columnRow_.clear();
      for (int k = 1; k <= n_; ++k) {
        columnStart_[k] = static_cast<int>(columnRow_.size());
        for (const Element* e = block_.ColHead[k]; e; e = e->ColNext) columnRow_.push_back(e->Row);
      }
      columnStart_[n_ + 1] = static_cast<int>(columnRow_.size());
      // A search path visits each column at most once.
      stack_.reserve(n_ + 1);
    } catch (const std::bad_alloc&) {
      ReportOutOfMemory();
      return;
    }
    for (int k = 1; k <= n_; ++k) lookahead_[k] = columnStart_[k];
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
    visitedBy_[k] = target;
    const int end = columnStart_[k + 1];
    for (int at = lookahead_[k]; at < end; ++at) {
      if (Unassigned(PositionAt(at), target)) {
        lookahead_[k] = at;
        SwapPositions(PositionAt(at), target);
        return true;
      }
    }
    lookahead_[k] = end;
    stack_.push_back({k, columnStart_[k]});
    return false;
  }

  bool AugmentPath(int target) {
    stack_.clear();
    if (Visit(target, target)) return true;
    while (!stack_.empty()) {
      Frame& frame = stack_.back();
      const int end = columnStart_[frame.col + 1];
      while (frame.cursor < end && visitedBy_[PositionAt(frame.cursor)] == target) ++frame.cursor;
      if (frame.cursor == end) {
        stack_.pop_back();
        continue;
      }
      frame.via = PositionAt(frame.cursor);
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
  std::vector<Frame>& stack_;
  std::vector<int>& columnStart_;  // column k's rows: columnRow_[columnStart_[k]..[k+1])
  std::vector<int>& columnRow_;
  std::vector<int>& lookahead_;   // per column: where its next scan starts
  std::vector<int>& visitedBy_;   // per column: the target whose search visited it last
  std::vector<int>& rowAt_;       // the row list at each position
  std::vector<int>& positionOf_;  // the position of each row list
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
  for (int v = 1; v <= block.NVars; ++v) block.Variable[v]->Extra = 0;
  for (int b = 1; b <= block.Blocks; ++b) {
    for (int position = block.StartElem[b - 1] + 1; position <= block.StartElem[b]; ++position) {
      for (Element* e = block.RowHead[order[position]]; e; e = e->RowNext) {
        if (e->EqnHndl) e->EqnHndl->Block = b;
        VariableRec* var =
            e->VarNo >= 1 && e->VarNo <= block.NVars ? block.Variable[e->VarNo] : nullptr;
        if (var && var->Extra <= 0) {
          var->Extra = static_cast<SmallInt>(b);
          var->DebugBlock = static_cast<SmallInt>(b);
        }
      }
    }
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
  PermuteRowsAndColumns(order);
  if (ErrorState > 0) return;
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
