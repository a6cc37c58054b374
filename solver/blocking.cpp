#include "solver/blocking.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>
#include <utility>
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

// What the incidence needs of a variable, read from its record before the
// rows and written back after them: the rows name the variables in any
// order, and then touch only this compact copy.
struct VariableUse {
  bool unknown : 1 = false;       // listed in VarRefNo
  bool markedBefore : 1 = false;  // DidJCCalc before the first row
  bool linked : 1 = false;        // has a link, which few variables have
  SmallInt column = 0;            // InUse
  SmallInt debugBlock = 0;
  std::array<SmallInt, 3> links{};  // GuessVarNo, LowerVarNo, UpperVarNo
  int markedRow = 0;                // the last row given an element of it; 0 for none
};

// Rows and positions number at most MaxVariables, so 16 bits hold them: the
// output assignment's arrays are then half the size and stay in nearer
// caches, which its search, jumping from row to row, depends on.
using SmallIndex = SmallInt;
static_assert(MaxVariables <= std::numeric_limits<SmallIndex>::max());

// A column of the output assignment in a fixed number of slots, so that a
// visit goes from a row's position straight to the column's rows: how many
// of its rows the scans have passed, how many it has, where in its list the
// row standing at its position is (-1 for an unassigned row), then the rows,
// or for a longer column the offset of its rows in a separate array.  A
// visit then waits for one distant read instead of two.
constexpr int ColumnSlots = 16;
constexpr int ColumnHeader = 3;
constexpr int InlineRows = ColumnSlots - ColumnHeader;
constexpr int Scanned = 0;
constexpr int Count = 1;
constexpr int Standing = 2;

// Where a row stands, and the last search that visited it.
struct RowState {
  SmallIndex position = 0;
  SmallIndex visitedBy = 0;
};

// One level of the output assignment's path search: the column at the
// position of the row it came through, whose rows still to try begin at
// cursor.
struct Frame {
  const SmallIndex* rows = nullptr;
  int count = 0;
  int position = 0;
  int row = 0;
  int cursor = 0;
  int standing = 0;  // where the row is in the column's list, or -1
};

// The incidence in compact arrays, which every step reads: row r's entries
// are start[r]..start[r+1]-1, the last variable met in its equation first.
// The linked elements are made from it only once the rows have their places.
// Columns and variable numbers fit in 16 bits (a block's variable count is a
// SmallInt): the steps jump from row to row, and half the bytes stay in
// nearer caches.
struct RowIncidence {
  std::vector<int> start;
  std::vector<SmallInt> column;
  std::vector<SmallInt> varNo;
  std::vector<EquationRec*> equation;  // by row
};

// A node on the components' search path, below the one being searched: the
// path keeps where its search goes on, so that coming back to it reads the
// top of a stack instead of an array by node.
struct SearchLevel {
  int node = 0;
  int at = 0;   // its next entry
  int end = 0;  // the end of its entries
};

// Work arrays of the blocking, kept between solves: a model solved again and
// again, as a macro or a table does, then allocates nothing here.
struct BlockingWork {
  std::vector<char> failed;
  std::vector<std::int32_t> order;
  // The incidence and the block numbers.
  std::vector<VariableUse> uses;
  RowIncidence incidence;
  RowIncidence placed;  // the same rows by the positions the assignment gave them
  std::vector<SmallInt> firstBlock;
  std::vector<SmallInt> rowBlock;
  // The output assignment.
  std::vector<SmallIndex> columns;   // ColumnSlots by position
  std::vector<SmallIndex> longRows;  // the rows of the longer columns
  std::vector<RowState> rowStates;
  std::vector<char> assigned;
  std::vector<Frame> frames;
  std::vector<int> rowAt;       // its result: the row at each position
  std::vector<Element*> heads;  // the row lists before they move
  // The components.
  std::vector<std::int32_t> stack, representatives;
  std::vector<SearchLevel> path;
  std::vector<SmallIndex> place;
  // The elements in their final places.
  std::vector<std::int32_t> newColumn;
  RowIncidence finalRows;  // the rows as the elements will hold them, by position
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
// The incidence: one row per equation, one entry per unknown it uses.
class IncidenceBuilder {
 public:
  IncidenceBuilder(BlockRec& block, RowIncidence& incidence) : block_(block), in_(incidence) {}

  // Returns the number of rows made, or -1 after an error.
  int Build() {
    LoadUses();
    in_.start.assign(1, 0);
    in_.equation.assign(1, nullptr);
    in_.column.clear();
    in_.varNo.clear();
    const int rows = AddRows();
    // Unknowns beyond the equations have empty rows.
    const int size = std::max(rows, static_cast<int>(block_.NVarRefNo));
    in_.start.resize(static_cast<std::size_t>(size) + 2, static_cast<int>(in_.column.size()));
    in_.equation.resize(static_cast<std::size_t>(size) + 1, nullptr);
    StoreUses();
    return rows;
  }

 private:
  int AddRows() {
    int row = 0;
    Lookahead ahead(block_.FirstEqnHndl, uses_.data(), block_.NVars);
    int walked = 0;
    for (EquationRec* eqn = block_.FirstEqnHndl; eqn; eqn = eqn->NextEqn) {
      // A row takes some nanoseconds: every 64th asks for the interrupt.
      if (walked++ % 64 == 0) PollUserInterrupt();
      if (ErrorState > 0) return -1;
      ahead.Step();
      if (eqn->Skip) continue;
      if (++row > MaxVariables) {
        ReportAtOnce(ErrTooManyEquations);
        return -1;
      }
      lastRow_ = row;
      const auto first = static_cast<std::ptrdiff_t>(in_.column.size());
      in_.start.push_back(static_cast<int>(first));
      in_.equation.push_back(eqn);
      AddEquation(eqn, row);
      // A row lists its entries from the last added, as its element list
      // always has: the components' search follows them in this order.
      std::reverse(in_.column.begin() + first, in_.column.end());
      std::reverse(in_.varNo.begin() + first, in_.varNo.end());
    }
    return row;
  }

  // The records and their code lie scattered over the heap, and a row is
  // built faster than memory answers: the code is asked for some equations
  // ahead of its row, and each record as many again before its code.  Half
  // way, the code has come, and the uses of the variables it names are asked
  // for: the rows name them in any order.
  class Lookahead {
   public:
    Lookahead(const EquationRec* first, const VariableUse* uses, int variables)
        : uses_(uses), variables_(variables) {
      names_ = Advance(first, Distance / 2);
      code_ = Advance(names_, Distance - Distance / 2);
      record_ = Advance(code_, Distance);
    }

    void Step() {
      if (record_) {
        // The fields a row reads begin the record, on one or two lines.
        __builtin_prefetch(record_);
        __builtin_prefetch(&record_->Skip);
        record_ = record_->NextEqn;
      }
      if (code_) {
        __builtin_prefetch(code_->PolArray.data());
        code_ = code_->NextEqn;
      }
      if (names_) {
        PrefetchUses(*names_);
        names_ = names_->NextEqn;
      }
    }

   private:
    static constexpr int Distance = 4;

    static const EquationRec* Advance(const EquationRec* eqn, int steps) {
      for (int k = 0; k < steps && eqn; ++k) eqn = eqn->NextEqn;
      return eqn;
    }

    // Reads the code as AddEquation does.
    void PrefetchUses(const EquationRec& eqn) const {
      const int codeLength = std::min<int>(eqn.NPols, static_cast<int>(eqn.PolArray.size()));
      for (int at = 0; at + 1 < codeLength; ++at) {
        const std::int32_t code = eqn.PolArray[at];
        if (code == CodeEnd) break;
        if (code == CodeParameter || code == CodeNamedConstant) {
          ++at;
        } else if (code == CodeVariable || code == CodeImaginaryVariable) {
          const std::int32_t index = eqn.PolArray[++at];
          if (index >= 1 && index <= variables_) __builtin_prefetch(uses_ + index, 1);
        }
      }
    }

    const VariableUse* uses_;
    int variables_;
    const EquationRec* names_;
    const EquationRec* code_;
    const EquationRec* record_;
  };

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
    if (varNo < 1 || varNo > block_.NVars) return;
    Use(varNo, row, eqn);
    if (!uses_[varNo].linked) return;
    for (int link : uses_[varNo].links) {
      if (link > 0) AddVariable(link, row, eqn);
    }
  }

  void AddVariable(int varNo, int row, EquationRec* eqn) {
    if (varNo >= 1 && varNo <= block_.NVars) Use(varNo, row, eqn);
  }

  // Variable varNo, known to be in range, is used in the row.  Inlined: the
  // loop over an equation's code comes here for every variable it names, and
  // a call saved and restored six registers each time.
  [[gnu::always_inline]] void Use(int varNo, int row, const EquationRec* eqn) {
    VariableUse& var = uses_[varNo];
    var.debugBlock = static_cast<SmallInt>(
        var.debugBlock == 0 ? eqn->Block : std::min<std::int32_t>(var.debugBlock, eqn->Block));
    // A mark set before the rows stays, and keeps the variable out.
    if (var.markedBefore || var.markedRow == row || var.column <= 0 ||
        var.column > block_.NVarRefNo) {
      return;
    }
    in_.column.push_back(var.column);
    in_.varNo.push_back(static_cast<SmallInt>(varNo));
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
      use.linked =
          std::any_of(use.links.begin(), use.links.end(), [](int link) { return link > 0; });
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
  RowIncidence& in_;
  std::vector<VariableUse>& uses_ = Work().uses;  // by variable number
  int lastRow_ = 0;
};

// ---------------------------------------------------------------------------
// The output assignment: brings to each position i a row with an element in
// column i, by augmenting paths.  The search keeps its own stack, so a long
// chain of dependencies cannot exhaust the call stack; it visits columns and
// swaps rows exactly as the recursive search would.  It reads each column's
// list once, into its slots (ColumnSlots), as row numbers in list order.
// Rows stay in place while one search runs (they move only when it
// succeeds), so a visited column is marked on the row at its position.  A
// row is unassigned while it stands at the target or beyond, or at a
// position whose search failed; it is assigned for good when a search brings
// it in, and the search tests that mark instead of the row's position.
class OutputAssignment {
 public:
  // Without an incidence the columns are read from their lists, and the row
  // lists are moved to their positions at the end; with one, the caller
  // moves them (rowAt).
  OutputAssignment(BlockRec& block, int n, std::vector<char>& failed,
                   const RowIncidence* incidence = nullptr)
      : block_(block), n_(n), failed_(failed), incidence_(incidence) {}

  void Run() {
    const int rows = static_cast<int>(block_.RowHead.size()) - 1;
    if (rows > MaxVariables) {
      ReportAtOnce(ErrTooManyEquations);
      return;
    }
    if (!AllocateWorkArray(rowStates_, rows + 1) || !AllocateWorkArray(assigned_, rows + 1) ||
        !AllocateWorkArray(frames_, n_ + 1) || !AllocateWorkArray(rowAt_, rows + 1) ||
        !AllocateWorkArray(columns_, static_cast<std::size_t>(rows + 1) * ColumnSlots)) {
      return;
    }
    try {
      if (incidence_) {
        ReadColumnsFromRows(rows);
      } else {
        ReadColumnLists(rows);
      }
    } catch (const std::bad_alloc&) {
      ReportOutOfMemory();
      return;
    }
    for (int r = 1; r <= rows; ++r) {
      rowAt_[r] = r;
      Settle(r, r, -1);
    }
    for (int i = 1; i <= n_; ++i) {
      if (!AugmentPath(i)) failed_[i] = 1;
    }
    for (int r = 1; r <= rows; ++r) rowAt_[rowStates_[r].position] = r;
    if (!incidence_) MoveRows(rows);
  }

 private:
  SmallIndex* SlotsOf(int k) {
    return columns_.data() + static_cast<std::ptrdiff_t>(k) * ColumnSlots;
  }

  // The rows of a column, once every column has its count.
  SmallIndex* RowsIn(SmallIndex* slots) {
    if (slots[Count] <= InlineRows) return slots + ColumnHeader;
    return longRows_.data() + (static_cast<std::uint16_t>(slots[ColumnHeader]) |
                               static_cast<int>(slots[ColumnHeader + 1]) << 16);
  }

  // Gives each longer column its share of longRows, once every column has
  // its count.
  void ShareOutLongRows(int rows) {
    int at = 0;
    for (int k = 1; k <= rows; ++k) {
      SmallIndex* const slots = SlotsOf(k);
      if (slots[Count] <= InlineRows) continue;
      slots[ColumnHeader] = static_cast<SmallIndex>(at & 0xFFFF);
      slots[ColumnHeader + 1] = static_cast<SmallIndex>(at >> 16);
      at += slots[Count];
    }
    longRows_.assign(at, 0);
  }

  void ReadColumnLists(int rows) {
    for (int k = 1; k <= n_; ++k) {
      int count = 0;
      for (const Element* e = block_.ColHead[k]; e; e = e->ColNext) ++count;
      SlotsOf(k)[Count] = static_cast<SmallIndex>(count);
    }
    ShareOutLongRows(rows);
    for (int k = 1; k <= n_; ++k) {
      SmallIndex* list = RowsIn(SlotsOf(k));
      for (const Element* e = block_.ColHead[k]; e; e = e->ColNext)
        *list++ = static_cast<SmallIndex>(e->Row);
    }
  }

  // The incidence builder adds the rows in ascending order, each at the head
  // of its columns' lists: a column lists its rows in descending order, and
  // placing the rows from the last to the first reproduces the lists.
  void ReadColumnsFromRows(int rows) {
    // The builder gives only columns 1..n (the unknowns' InUse numbers).
    const RowIncidence& in = *incidence_;
    for (const int k : in.column) ++SlotsOf(k)[Count];
    ShareOutLongRows(rows);
    // While the rows are placed, the first slot counts them.
    for (int r = rows; r >= 1; --r) {
      for (int e = in.start[r]; e < in.start[r + 1]; ++e) {
        SmallIndex* const slots = SlotsOf(in.column[e]);
        RowsIn(slots)[slots[Scanned]++] = static_cast<SmallIndex>(r);
      }
    }
    for (int k = 1; k <= rows; ++k) SlotsOf(k)[Scanned] = 0;
  }

  // Row comes to position, standing at that place in the column's list.
  void Settle(int row, int position, int standing) {
    rowStates_[row].position = static_cast<SmallIndex>(position);
    SlotsOf(position)[Standing] = static_cast<SmallIndex>(standing);
  }

  // What swapping the target's row with the found row, and then with the row
  // at each level's position from the deepest level up, leaves: the found row
  // at the position of the column it was found in, the row of each level at
  // the position of the level above it, and the target's row where the found
  // row stood, unassigned.
  // The searches read rowAt only at their targets, which are still ahead: it
  // follows the target's row, and the others' positions are gathered at the
  // end.
  void MoveAlongPath(int found, int foundIn, int foundAt, int last, int target) {
    const int stood = rowStates_[found].position;
    rowAt_[stood] = rowAt_[target];
    Settle(rowAt_[target], stood, -1);
    Settle(found, foundIn, foundAt);
    int row = last;
    for (; depth_ > 0; --depth_) {
      const Frame& level = frames_[depth_ - 1];
      Settle(row, level.position, level.cursor - 1);
      row = level.row;
    }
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

  // Visits the column at the row's position: when the column has an element
  // in an unassigned row, the first such row comes to the target position,
  // and each level of the path hands its row on, from the deepest up.
  // Otherwise the column becomes a frame whose rows are tried in list order,
  // and the search goes on from the deepest frame with a row not yet visited.
  // A row once assigned stays assigned (swaps only move rows among assigned
  // positions or into the target), so each column's scan resumes where the
  // last one stopped and finds the same first row as a scan from the head.
  // The arrays are read through local pointers: the stores of marks would
  // otherwise make the compiler fetch every array's address again.
  bool AugmentPath(int target) {
    SmallIndex* const columns = columns_.data();
    RowState* const states = rowStates_.data();
    char* const assigned = assigned_.data();
    Frame* const frames = frames_.data();
    const auto mark = static_cast<SmallIndex>(target);
    int depth = 0;
    for (int row = rowAt_[target]; row != 0; row = NextRow(frames, depth, states, mark)) {
      states[row].visitedBy = mark;
      const int position = states[row].position;
      SmallIndex* const slots = columns + static_cast<std::ptrdiff_t>(position) * ColumnSlots;
      const int count = slots[Count];
      const SmallIndex* const list = RowsIn(slots);
      for (int at = slots[Scanned]; at < count; ++at) {
        const int found = list[at];
        if (assigned[found]) continue;
        slots[Scanned] = static_cast<SmallIndex>(at);
        assigned[found] = 1;
        depth_ = depth;
        MoveAlongPath(found, position, at, row, target);
        return true;
      }
      slots[Scanned] = static_cast<SmallIndex>(count);
      frames[depth++] = {list, count, position, row, 0, slots[Standing]};
    }
    return false;
  }

  // The first row not yet visited in the deepest frame that has one, with
  // depth the frames left in use; 0 when no frame has one.  The row standing
  // at a frame's position is the one visited through it: it is passed over
  // without a look, which spares a guess at where it lies in the list.
  static int NextRow(Frame* frames, int& depth, const RowState* states, SmallIndex mark) {
    for (; depth > 0; --depth) {
      Frame& frame = frames[depth - 1];
      for (int cursor = frame.cursor;; ++cursor) {
        cursor += cursor == frame.standing;
        if (cursor >= frame.count) break;
        if (states[frame.rows[cursor]].visitedBy != mark) {
          frame.cursor = cursor + 1;
          return frame.rows[cursor];
        }
      }
    }
    return 0;
  }

  BlockRec& block_;
  const int n_;
  std::vector<char>& failed_;
  const RowIncidence* incidence_;
  BlockingWork& work_ = Work();
  std::vector<SmallIndex>& columns_ = work_.columns;
  std::vector<SmallIndex>& longRows_ = work_.longRows;
  std::vector<RowState>& rowStates_ = work_.rowStates;  // by row
  std::vector<char>& assigned_ = work_.assigned;        // by row
  std::vector<Frame>& frames_ = work_.frames;  // a search path visits each column at most once
  int depth_ = 0;                              // the frames in use
  std::vector<int>& rowAt_ = work_.rowAt;      // by position
};

// ---------------------------------------------------------------------------
// The rows copied in the order of the positions that the output assignment
// gave them, once: the components and the elements then read position p's
// row at placed.start[p], without going through rowAt each time.
void PlaceRows(int rows) {
  BlockingWork& work = Work();
  const RowIncidence& in = work.incidence;
  RowIncidence& out = work.placed;
  const int* const rowAt = work.rowAt.data();
  out.start.resize(static_cast<std::size_t>(rows) + 2);
  out.column.resize(in.column.size());
  out.varNo.resize(in.varNo.size());
  out.equation.resize(static_cast<std::size_t>(rows) + 1);
  // The order is known ahead: the rows a few positions on are asked for now.
  constexpr int Ahead = 8;
  int at = 0;
  for (int p = 1; p <= rows; ++p) {
    if (p + Ahead <= rows) __builtin_prefetch(in.start.data() + rowAt[p + Ahead]);
    if (p + Ahead / 2 <= rows) {
      const int sooner = in.start[rowAt[p + Ahead / 2]];
      __builtin_prefetch(in.column.data() + sooner);
      __builtin_prefetch(in.varNo.data() + sooner);
    }
    const int row = rowAt[p];
    const int begin = in.start[row];
    const int count = in.start[row + 1] - begin;
    out.start[p] = at;
    std::copy_n(in.column.data() + begin, count, out.column.data() + at);
    std::copy_n(in.varNo.data() + begin, count, out.varNo.data() + at);
    out.equation[p] = in.equation[row];
    at += count;
  }
  out.start[rows + 1] = at;
}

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
// Node a's edges are the entries of the row the output assignment placed at
// position a (rowAt), in list order.
bool FindComponents(BlockRec& block, int n, std::vector<std::int32_t>& order) {
  constexpr int Unvisited = 0;
  constexpr int Done = -1;
  BlockingWork& work = Work();
  std::vector<std::int32_t>& stack = work.stack;
  std::vector<SearchLevel>& path = work.path;
  std::vector<std::int32_t>& representatives = work.representatives;
  // Unvisited, Done, or 1 + the node's index in S.  16 bits: every entry
  // tests a node's place, and half the bytes stay in nearer caches.
  std::vector<SmallIndex>& place = work.place;
  const RowIncidence& in = work.placed;
  if (!AllocateWorkArray(place, n + 1)) return false;
  stack.clear();
  path.clear();
  representatives.clear();
  stack.reserve(n);
  path.reserve(n);
  representatives.reserve(n);
  block.Blocks = 0;
  int out = 0;
  int lowestUnvisited = 1;
  // The node being searched, and its next entry and end, kept at hand: they
  // go on the path only when the search leaves the node to come back later.
  int a = 0;
  int at = 0;
  int end = 0;
  // Inlined at its two places: it runs once for every node.
  auto enter = [&](int node) __attribute__((always_inline)) {
    stack.push_back(node);
    representatives.push_back(node);
    place[node] = static_cast<SmallIndex>(stack.size());
    a = node;
    at = in.start[node];
    end = in.start[node + 1];
  };
  enter(1);
  while (out < n) {
    while (at < end && in.column[at] == a) ++at;
    if (at < end) {
      const int c = in.column[at++];
      if (place[c] == Unvisited) {
        path.push_back({a, at, end});
        enter(c);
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
    if (!path.empty()) {
      const SearchLevel& below = path.back();
      a = below.node;
      at = below.at;
      end = below.end;
      path.pop_back();
    } else if (!stack.empty()) {
      ReportAtOnce(ErrInconsistentEquationSet);
      return false;
    } else if (out < n) {
      while (place[lowestUnvisited] != Unvisited) ++lowestUnvisited;
      enter(lowestUnvisited);
    }
  }
  return true;
}

// Each equation gets the number of its solver block, each variable the number
// of the first block that uses it: the block that determines it.  The same
// pass, in output order, writes each row's entries as its elements will hold
// them (final columns, pruned and sorted) into the work arrays: the rows,
// read out of order, are read once, and the elements are made from
// contiguous memory.
// Row position p holds the row that the output assignment placed at order[p]
// (rows beyond the unknowns keep the place it gave them), and column i is old
// column order[i].  With prune, each solver block's rows leave out the
// columns of earlier blocks: those variables are known when the block is
// solved.  Each row lists its entries by ascending column; a row's two
// entries in one column keep the row's order.
void NumberBlocks(BlockRec& block, int n, const std::vector<std::int32_t>& order, bool makeRows,
                  bool prune) {
  block.StartElem[0] = 0;
  // Gathered by variable number, then written to the records in one pass.
  BlockingWork& work = Work();
  std::vector<SmallInt>& firstBlock = work.firstBlock;
  const RowIncidence& in = work.placed;
  std::vector<std::int32_t>& newColumn = work.newColumn;
  RowIncidence& out = work.finalRows;
  if (makeRows) {
    for (int i = 1; i <= n; ++i) newColumn[order[i]] = i;
  }
  firstBlock.assign(static_cast<std::size_t>(block.NVars) + 1, 0);
  // By row, in the incidence's order: 0 for a row not numbered.
  std::vector<SmallInt>& rowBlock = work.rowBlock;
  rowBlock.assign(work.incidence.equation.size(), 0);
  const int rows = makeRows ? static_cast<int>(block.RowHead.size()) - 1 : n;
  out.start.resize(static_cast<std::size_t>(rows) + 2);
  out.column.resize(in.column.size());
  out.varNo.resize(in.varNo.size());
  out.equation.resize(static_cast<std::size_t>(rows) + 1);
  out.start[1] = 0;
  SmallInt* const columns = out.column.data();
  SmallInt* const varNos = out.varNo.data();
  int made = 0;
  // Row p is the row at this position of the assignment's.
  auto positionOf = [&](int p) { return p <= n ? order[p] : p; };
  // The rows are read in an order known ahead: those a few places on are
  // asked for early.
  constexpr int Ahead = 8;
  int b = 1;
  for (int p = 1; p <= rows; ++p) {
    if (p + Ahead <= rows) {
      const int later = positionOf(p + Ahead);
      __builtin_prefetch(in.start.data() + later);
      __builtin_prefetch(in.equation.data() + later);
    }
    if (p + Ahead / 2 <= rows) {
      const int sooner = in.start[positionOf(p + Ahead / 2)];
      __builtin_prefetch(in.column.data() + sooner);
      __builtin_prefetch(in.varNo.data() + sooner);
    }
    const bool numbered = p <= n;
    const int position = positionOf(p);
    const int begin = in.start[position];
    const int stop = in.start[position + 1];
    if (numbered) {
      while (p > block.StartElem[b]) ++b;
      if (begin < stop) {
        rowBlock[work.rowAt[position]] = static_cast<SmallInt>(b);
        for (int e = begin; e < stop; ++e) {
          const int varNo = in.varNo[e];  // 1..NVars, as the builder takes them
          if (firstBlock[varNo] == 0) firstBlock[varNo] = static_cast<SmallInt>(b);
        }
      }
    }
    if (!makeRows) continue;
    const bool pruned = prune && numbered;
    const int first = block.StartElem[b - 1] + 1;
    const int last = block.StartElem[b];
    // A row is short: each entry is put in its place as it comes, after
    // those of lower or equal column, so that one column's entries keep the
    // row's order.
    const int rowStart = made;
    for (int e = begin; e < stop; ++e) {
      const int placed = newColumn[in.column[e]];  // 1..n
      if (pruned && (placed < first || placed > last)) continue;
      int at = made++;
      for (; at > rowStart && columns[at - 1] > placed; --at) {
        columns[at] = columns[at - 1];
        varNos[at] = varNos[at - 1];
      }
      columns[at] = static_cast<SmallInt>(placed);
      varNos[at] = in.varNo[e];
    }
    out.start[p + 1] = made;
    out.equation[p] = in.equation[position];
  }
  // The equations in their list order, which is mostly their order in memory.
  for (int row = 1; row < static_cast<int>(rowBlock.size()); ++row) {
    EquationRec* const eqn = work.incidence.equation[row];
    if (rowBlock[row] > 0 && eqn) eqn->Block = rowBlock[row];
  }
  for (int v = 1; v <= block.NVars; ++v) {
    VariableRec& var = *block.Variable[v];
    var.Extra = firstBlock[v];
    if (firstBlock[v] > 0) var.DebugBlock = firstBlock[v];
  }
}

// Makes the elements from the rows in their final places.  From the last row
// up, each element is pushed onto its column's list, so that each column
// lists its elements by ascending row, and a row's two elements in one column
// the other way round from the row, as the lists have always been rebuilt.
void MakeElements(BlockRec& block) {
  const RowIncidence& rows = Work().finalRows;
  for (int p = static_cast<int>(rows.equation.size()) - 1; p >= 1; --p) {
    Element** tail = &block.RowHead[p];
    for (int e = rows.start[p]; e < rows.start[p + 1]; ++e) {
      const int col = rows.column[e];
      Element* element = block.SparseElements.Take();
      element->Row = p;
      element->Col = col;
      element->VarNo = rows.varNo[e];
      element->EqnHndl = rows.equation[p];
      *tail = element;
      tail = &element->RowNext;
      element->ColNext = block.ColHead[col];
      block.ColHead[col] = element;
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
  BlockingWork& work = Work();
  if (!AllocateWorkArray(work.failed, n + 1) || !AllocateWorkArray(work.order, n + 1)) return;
  int rows = 0;
  try {
    rows = IncidenceBuilder(block, work.incidence).Build();
  } catch (const std::bad_alloc&) {
    ReportOutOfMemory();
    return;
  }
  // The arrays hold the larger of the unknowns and the equations exactly.
  SizeSparseArrays(block, std::max(n, rows));
  std::fill(block.RowHead.begin(), block.RowHead.end(), nullptr);
  std::fill(block.ColHead.begin(), block.ColHead.end(), nullptr);
  if (rows < 0 || n == 0) return;

  OutputAssignment(block, n, work.failed, &work.incidence).Run();
  if (ErrorState > 0) return;
  PlaceRows(static_cast<int>(block.RowHead.size()) - 1);
  if (ErrorState > 0 || !FindComponents(block, n, work.order)) return;
  // Without room for the final columns the blocks are still numbered.
  const bool columnsReady = AllocateWorkArray(work.newColumn, n + 1);
  NumberBlocks(block, n, work.order, columnsReady, block.NEqns == block.NVarRefNo);
  if (columnsReady) MakeElements(block);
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
