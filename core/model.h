// The records of a compiled model and the global state that names the model
// being worked on: program blocks, their variables and compiled equations,
// routine-local variables, the records hanging off an equation, one nonzero
// of a block's sparse structure, comments and bookmarks.
//
// Records keep their fields' order and names.  A record's owner holds it
// through an OwnedVector, an OwnedChain or a unique pointer, so freeing the
// owner frees what it owns; other links are plain pointers that observe.
// Arrays are standard containers.  Only ParRec is stored byte for byte in
// model documents (see par_rec_io.h).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/name_slot_index.h"
#include "core/owned_records.h"
#include "core/property_object.h"
#include "core/types.h"

namespace zol {

inline constexpr int MaxVariables = 12000;     // variables per block
inline constexpr int NameHashSlots = 16000;    // slots 1..16000 of a block's name hash
inline constexpr int MaxBlockArgs = 300;       // inputs and outputs of a block
inline constexpr int MaxIntegrals = 15;        // integral records of a block
inline constexpr int MaxCallArgs = 300;        // entries of FunctionRefRec::ArgCount
inline constexpr int MaxUserFunctions = 750;   // slots of UserFunctions
inline constexpr int ModuleEndPos = 32766;     // EndPos of a new Module block
inline constexpr int MainEndPos = 999999;      // EndPos of the main block
inline constexpr SmallInt NoArrayNo = -32766;  // VariableRec/ParRec ArrayNo: none
// VariableRec.InUse of a variable whose value a Parametric table's run sets.
inline constexpr SmallInt InUseSetByTable = -2;
// VariableRec.InUse of values set from outside the equations; both are known.
inline constexpr SmallInt InUseSetByMacro = -4;   // the macro commands ASSIGN and IMPORT
inline constexpr SmallInt InUseSetByImport = -5;  // "$IMPORT"

struct EquationRec;
struct IntegralTerm;  // integral terms of an equation
struct ParRec;
struct BlockRec;

// One variable of a block.
struct VariableRec {
  std::string Name;             // as spelled at its first reference
  Extended Value = UnsetValue;  // string variables: the StringValues id
  Extended Guess = 1;
  Extended Lower = -InfinityValue;
  Extended Upper = InfinityValue;
  bool DidJCCalc = false;
  // 0 not referenced, >0 reference number, -1 known, -2 table, -3 Min/Max,
  // InUseSetByMacro, InUseSetByImport
  SmallInt InUse = 0;
  // Beside DidJCCalc and InUse: the blocking reads and writes these of every
  // variable, and a model's records lie far apart, one cache line each.
  SmallInt GuessVarNo = 0;
  SmallInt LowerVarNo = 0;
  SmallInt UpperVarNo = 0;
  SmallInt DebugUse = 0;
  SmallInt DebugBlock = 0;
  SmallInt Extra = 0;  // InUse at the end of the first set-up pass
  DecForm DisplayF;
  std::string Units;
  SmallInt KeyVarNo = 0;
  SmallInt ArrayNo = NoArrayNo;
  SmallInt ColNo = 0;
  SmallInt Show = 1;
  std::string UCName;  // key of the name hash
  bool isStringVar = false;
  bool AutoSetUnits = false;
  SmallInt CommonVarNo = 0;
  TRect SolnRect;
  Extended Uncertainty = UnsetValue;
  bool RelativeUC = false;
  bool showedWarning = false;
  SmallInt UncertaintyPos = -32760;
  SmallInt UCXTra = 0;
  RealImagType EType = realPart;
  SmallInt PVarNo = 0;
  Extended HoldValue = UnsetValue;
  SmallInt IntegralColWidth = 0;
  bool inStatus = false;
};

// One call of a user Function, an external function, a property routine or a
// Module inside an equation; also a block's ModuleFuncStack.
struct FunctionRefRec {
  std::string FuncName;
  std::int32_t theFuncNo = 0;  // -20 in a block's ModuleFuncStack
  std::int32_t NIns = 0;
  std::int32_t NOuts = 0;
  std::int32_t NArgs = 0;           // elements in ArgArray
  std::int32_t ArgArraySize = 200;  // bytes reserved for ArgArray
  std::vector<std::int32_t> ArgArray;
  std::int32_t NActualArgs = 0;
  std::array<SmallInt, MaxCallArgs + 1> ArgCount{};  // 1-based; after the last: 9999
  FunctionRefRec* next = nullptr;
};

// Frees one equation record with everything it owns (its NextEqn stays).
void FreeEquationRecord(EquationRec* eqn);
struct EquationRecordFree {
  void operator()(EquationRec* eqn) const { FreeEquationRecord(eqn); }
};
using OwnedEquation = std::unique_ptr<EquationRec, EquationRecordFree>;

// The branches of an IF statement.  The THEN equation links past an ELSE
// equation, so no chain holds that one: the test owns it.
struct TestInfoRec {
  EquationRec* ThenEqnHndl = nullptr;
  EquationRec* ElseEqnHndl = nullptr;
  OwnedEquation ElseOffChain;
  // Compiled as IFNOT (an IF block's head and UNTIL are): the relations'
  // sub-codes then hold the opposite of what they read as written.
  bool Negated = false;
};

struct SumProdInfoRec {
  std::string Term;
  std::string FirstS, LastS;
  std::string Index;
  SumProdInfoRec* next = nullptr;
};

struct LoopIndexRec {
  std::string LoopVar;
  std::string LowLoopS, HighLoopS;
  bool didInsert = false;
  LoopIndexRec* next = nullptr;
};

struct LoopEqnRec {
  OwnedEquation LoopEqnHndl;
  OwnedChain<LoopIndexRec> LoopIndexInfo;
  // An unrolled loop's DUPLICATE and END lines compile to no equation.  For
  // the displays they are kept as records (DuplicateInd 1 and 2) on the first
  // shown copy they stand before or after, outermost header first and
  // innermost END first; no chain holds them, so no solve sees them.
  std::vector<OwnedEquation> HeaderLines;
  std::vector<OwnedEquation> EndLines;
};

// A constant of an equation that holds Base plus a variable number (the
// integration variable of an INTEGRAL call, a string variable named by a
// table function), at index Constant of ConArray.
struct VariableNumberSlot {
  std::int32_t Constant = 0;
  std::int32_t Base = 0;
};

// One compiled equation or statement.
struct EquationRec {
  // First, on one cache line: what a walk over a block's equations reads of
  // each (the blocking builds its rows from these), as the records lie far
  // apart.
  EquationRec* NextEqn = nullptr;
  std::vector<std::int32_t> PolArray;  // the postfix code
  std::int32_t NPols = 0;
  std::int32_t Block = 0;
  OwnedChain<FunctionRefRec> FirstFuncRefHndl;
  bool Skip = false;
  std::int32_t NCons = 0;
  std::string PEqn;               // the text as compiled; a leading "~" forbids reuse
  std::int32_t ConArraySize = 0;  // bytes reserved for ConArray
  std::int32_t PolArraySize = 0;
  std::vector<Extended> ConArray;
  std::int32_t ConUnitsArraySize = 0;
  std::vector<std::int32_t> ConUnitsArray;  // StringValues id of each constant's units
  std::int32_t NPtrs = 0;
  std::array<void*, 5> EPtrs{};
  std::int32_t NStrs = 0;
  std::int32_t StrArraySize = 0;
  std::vector<std::int32_t> StrArray;  // StringValues ids of string constants
  // Constants that hold an encoded variable number, recorded by the compiler
  // that wrote them, so that a copy into another block can translate them.
  std::vector<VariableNumberSlot> VariableNumberSlots;
  // The variable names as its text spells them: a later compile that takes
  // the equation over names its variables in the same letter case.
  std::vector<std::string> VariableSpellings;
  // The objects of its property calls, inner call first (the evaluator's order).
  OwnedChain<PropertyObject, &PropertyObject::Next> FirstPropFunc;
  OwnedChain<FunctionRefRec> FirstNArgFuncRefHndl;
  IntegralTerm* FirstIntegral = nullptr;
  Extended Res = UnsetValue;
  Extended LHS = 0;
  Extended RelRes = UnsetValue;
  std::int32_t SelBeg = 0;
  std::int32_t SelEnd = 0;
  std::int32_t LineNo = 0;
  SmallInt ExtraER = 0;
  SmallInt UnitsOK = 0;
  bool DoCheckUnits = false;
  std::unique_ptr<TestInfoRec> TestHndl;
  EquationRec* GoToHndl = nullptr;
  std::int32_t EqnLabel = 0;
  TRect FormatEqnRect;
  bool FormatEqnSelected = false;
  OwnedChain<SumProdInfoRec> FirstSumProdInfo;
  bool IsLoopEqn = false;
  std::unique_ptr<LoopEqnRec> LoopEqnInfo;
  bool EHide = false;
  bool isDiagramEqn = false;
  SmallInt OffsetX = 0;
  SmallInt OffsetY = 0;
  std::int32_t ResPVPos = 0;
  std::int32_t LastVarinUse = 0;
  bool OneUnknown = true;
  std::int32_t CallBlockNo = 0;
  RealImagType EType = realPart;
  bool RealonLeft = false;
  bool ImagonLeft = false;
  ParRec* FirstDParHndl = nullptr;
  std::int32_t CountUse = 0;
  bool ResidualDiagramInputDisplayed = false;
  bool CallsFunction = false;
  std::int32_t CountUseWarning = 0;
  bool isVarInfoEqn = false;
  std::int32_t IterationNo = 0;
  std::int32_t DuplicateInd = 0;
};

// A chain of equations linked through NextEqn, owning its records.
using EquationChain = OwnedChain<EquationRec, &EquationRec::NextEqn, EquationRecordFree>;

// One parameter or local variable of a user Function, Procedure, Module or
// Subprogram (170 bytes in model documents).
struct ParRec {
  std::string Name;
  std::string UCName;  // in documents: the owning routine's name
  Extended Value = LocalUnsetValue;
  Extended ExtraV1 = 0;
  Extended ExtraV2 = 0;
  std::string Units;
  DecForm DisplayF{Auto, 4};
  SmallInt Show = 1;
  std::int32_t ParVarNo = 0;
  std::int32_t InUse = 0;
  std::int32_t inFuncNo = 0;
  SmallInt ArrayNo = NoArrayNo;
  SmallInt ColNo = 0;
  bool IsStringVar = false;
  bool AutoSetUnits = false;
  bool SetUnits = false;
  bool Selected = false;
  bool ExtraB1 = false;
  bool ExtraB2 = false;
  TRect SolnRect;
  ParRec* next = nullptr;
};

// One nonzero of a block's incidence and Jacobian structure.  The block owns
// it through the row list it sits on; the column lists observe.
struct SparseMatrixRecordType {
  std::int32_t Row = 0;
  std::int32_t Col = 0;
  Extended Value = 0;
  SparseMatrixRecordType* RowNext = nullptr;
  SparseMatrixRecordType* ColNext = nullptr;
  std::int32_t VarNo = 0;
  EquationRec* EqnHndl = nullptr;
};

// The nonzeros of one block's sparse structure, made in chunks that the block
// keeps between solves: freeing the whole structure makes every chunk free
// again at once, and a single element given back is reused first.
class SparseElementPool {
 public:
  SparseElementPool() = default;
  SparseElementPool(const SparseElementPool&) = delete;
  SparseElementPool& operator=(const SparseElementPool&) = delete;

  // Inline while the chunk being carved has room: the blocking takes every
  // element of a block in one run.
  SparseMatrixRecordType* Take() {
    if (given_ == nullptr && chunk_ < chunks_.size() && used_ < chunkSizes_[chunk_]) {
      SparseMatrixRecordType* element = &chunks_[chunk_][used_++];
      *element = SparseMatrixRecordType{};
      return element;
    }
    return TakeOtherwise();
  }
  void Give(SparseMatrixRecordType* element);
  // Every element made so far is free again (the chunks stay).
  void GiveAll();

 private:
  SparseMatrixRecordType* TakeOtherwise();

  std::vector<std::unique_ptr<SparseMatrixRecordType[]>> chunks_;
  std::vector<std::size_t> chunkSizes_;
  std::size_t chunk_ = 0;                    // the chunk being carved
  std::size_t used_ = 0;                     // elements carved from it
  SparseMatrixRecordType* given_ = nullptr;  // elements given back, through RowNext
};

struct CommentInfoRec {
  std::int32_t Start = 0;
  std::int32_t Stop = 0;
  bool ShowinFormat = false;
  bool FormatSelected = false;
  TRect Box;
  CommentInfoRec* next = nullptr;
  std::int32_t Code = 0;
  std::int32_t OffsetX = 0;
  std::int32_t OffsetY = 0;
  std::int32_t CommentTypeNo = 0;
};

struct BookMarkRec {
  std::string Caption;
  std::int32_t LineNo = 0;
  std::int32_t VPos = 0;
  bool Used = false;
};

// One integral record of a block: one integration variable, the step
// control of its integrals and the definition of its Integral table.
inline constexpr int MaxIntegralTableVars = 1001;
struct IntegralInfoRec {
  std::int32_t IntVarNo = 0;       // the integration variable
  std::int32_t FirstIntBlock = 0;  // lowest solver block that uses it
  std::int32_t LastIntBlock = 0;   // highest solver block solved at each step
  bool RelativeStep = false;       // the step is StepFraction of the range
  bool StepRedone = false;         // the step just taken is taken again in halves
  Extended IntCurrent = 0;
  Extended IntPrevious = 0;
  Extended IntStep = 0;
  Extended IntStart = 0;
  Extended IntEnd = 0;
  Extended StepFraction = 0;  // step as a fraction of the range; -999 the call gives it
  std::int32_t NTableVars = 0;
  std::array<SmallInt, MaxIntegralTableVars> TableVarNo{};
  Extended OutputInterval = 0;
  std::int32_t TableRow = 0;
  bool LimitsStored = false;  // an INTEGRAL call of this stepping stored IntEnd and IntStep
  bool KeepStepping = false;  // a step check is under way
  bool OutsideMain = false;   // the integral lies outside the main program
  std::int32_t NTerms = 0;    // terms over this variable
  bool EveryStep = false;     // an Integral table row at every step
};

// One program block: the main program, a Module or a Subprogram.
struct BlockRec {
  std::string Name;
  bool isExternal = false;
  bool inUse = false;
  bool HasColon = true;
  bool AppendtoMain = false;
  bool isSubProgram = false;
  bool isPrivate = false;
  bool holdDoComplex = false;
  SmallInt Tag = 0;
  SmallInt CalledBy = 0;
  SmallInt NIns = 0;
  SmallInt NOuts = 0;
  SmallInt NEqns = 0;
  SmallInt NVars = 0;
  std::int32_t StartPos = 0;
  std::int32_t EndPos = 0;
  std::array<std::uint8_t, 6> ExtraB{};  // carried, not used: kept byte for byte
  std::array<SmallInt, 6> ExtraI{};
  std::array<Extended, 6> ExtraE{UnsetValue, UnsetValue, UnsetValue,
                                 UnsetValue, UnsetValue, UnsetValue};
  std::string UCName;
  std::int32_t SizeHoldGuesses = 0;
  std::vector<Extended> HoldGuesses;
  std::string inFileName;
  std::string HeaderLine;
  std::string HelpFile;
  EquationChain FirstEqnHndl;
  EquationRec* LastEqnHndl = nullptr;
  SmallInt CallNo = 0;
  std::array<SmallInt, MaxBlockArgs + 1> VarNoIns{};   // 1-based
  std::array<SmallInt, MaxBlockArgs + 1> VarNoOuts{};  // 1-based
  // Variable n at Variable[n] (1-based; entry 0 unused).
  OwnedVector<VariableRec> Variable;
  // Name hash: slot s (1..16000) holds a variable number, 0 empty, negative removed.
  std::vector<SmallInt> VarNameHash;
  // UCName -> slot of VarNameHash holding it, kept by EnterVariableInHash for
  // every name entered, so a lookup never walks the long probe runs that
  // array elements make; checked against the hash before it is trusted.
  NameSlotIndex VarNameSlotCache;
  // Per slot, a slot at or before the first empty one of its probe run
  // (0: none known).  Slots only ever fill, so the hint stays valid; it lets
  // a new name find its empty slot without walking the run again.
  std::vector<std::int32_t> VarNameFreeHint;
  SmallInt NAlphaVar = 0;
  SmallInt HoldNAlphaVar = 0;
  std::vector<SmallInt> AlphaVar;  // 12001 entries, 1-based
  SmallInt NVarRefNo = 0;
  std::vector<SmallInt> VarRefNo;  // 12001 entries, 1-based
  SmallInt Blocks = 0;
  SmallInt FirstBlock = 0;
  // Sparse structure: main block and blocks solved apart (empty vectors
  // elsewhere).  RowHead, ColHead, LSWR and StartElem have one entry more
  // than the rows and columns of the last blocking (entry 0 spare) and keep
  // their capacity between solves; SparseElements owns every element.
  std::vector<SparseMatrixRecordType*> RowHead;
  std::vector<SparseMatrixRecordType*> ColHead;
  std::vector<bool> LSWR;
  std::vector<SmallInt> StartElem;
  SparseElementPool SparseElements;
  SmallInt RowStart = 0;
  SmallInt RowStop = 0;
  std::array<Extended, MaxBlockArgs + 1> CopyBInsOuts{};  // 1-based
  SmallInt HeaderOffsetX = 0, HeaderOffsetY = 0;
  SmallInt FooterOffsetX = 0, FooterOffsetY = 0;
  bool FormatHeaderSelected = false;
  bool FormatFooterSelected = false;
  bool CanShowResiduals = false;
  bool HasError = false;
  bool inEqnWindow = false;
  bool orderB = false;
  std::array<IntegralInfoRec, MaxIntegrals + 1> IntegralInfo{};  // 1-based
  // Where each record stood before the stepping ordered them (1-based).
  std::array<std::int32_t, MaxIntegrals + 1> IntegralOrder{};
  std::int32_t NEqnIntegralVars = 0;
  bool ProcessedFirstEqn = false;
  std::int32_t Iteration = 0;
  Extended MaxRes = 0;
  Extended LastMaxRes = 0;
  Extended MaxChange = 0;
  std::int32_t MaxChangeVarNo = 0;
  std::int32_t N = 0;
  std::int32_t Block = 0;
  bool doComplex = false;
  std::int32_t NAt = 0;
  std::vector<std::string> CallStatementList;
  OwnedChain<FunctionRefRec> ModuleFuncStack;
  std::int32_t theLineNo = 0;
  std::vector<std::int32_t> CommonVarList;
  std::int32_t NCalls = 0;
  std::int32_t HoldNCalls = 0;
  std::int32_t LineNoStart = 0;
  bool AutoUpdateGuesses = false;
  std::int32_t AccumulatedTime = 0;
  std::uint32_t TickStart = 0;
  std::int32_t Occurence = 0;
  std::vector<std::string> VarInfoEqnList;
  bool UseArrayTable = false;
  // The 133-byte head a model document gave this block, kept until a set-up
  // pass takes the block, so that a save before any compile writes it back.
  std::vector<std::uint8_t> DocumentHead;

  BlockRec() = default;
  BlockRec(const BlockRec&) = delete;
  BlockRec& operator=(const BlockRec&) = delete;
  // Frees the block's equations (leaving ReusableEquations nil when it is
  // still the same chain), its variables and its sparse structure.
  ~BlockRec();

  bool IsMain() const { return Tag == 0; }
  VariableRec* Var(int n) const { return Variable[n]; }
  // Variable n is the integration variable of one of the block's integrals.
  bool IsIntegrationVariable(std::int32_t n) const {
    for (int k = 1; k <= NEqnIntegralVars && k <= MaxIntegrals; ++k) {
      if (IntegralInfo[k].IntVarNo == n) return true;
    }
    return false;
  }
};

// One user Function or Procedure.
inline constexpr int CallCacheSlots = 10;               // slots 1..10 of CallCache
inline constexpr std::int32_t NoMaxCalls = 2147483647;  // MaxCalls when $MAXCALLS is not set
struct UserFunctionRec {
  std::string Name;
  // The header statement as compiled (a Procedure's in its FUNCTION form);
  // an identical header on the next compile reuses the routine.
  std::string HeaderLine;
  EquationChain FirstEqnHndl;
  EquationRec* LastEqnHndl = nullptr;
  // Entry 0 is the routine's result, then the parameters (a Procedure's
  // inputs, then its outputs), then the locals.
  OwnedChain<ParRec> FirstParHndl;
  std::int32_t NIns = 0;        // input names, ranges expanded
  std::int32_t NOuts = 0;       // output names; 0 for a Function
  std::int32_t NInTexts = 0;    // input arguments as written (a range counts once)
  std::int32_t NOutTexts = 0;   // output arguments as written
  bool ResultAssigned = false;  // a body statement assigns the routine's name
  std::int32_t HeaderSelBeg = 0;
  std::int32_t HeaderSelEnd = 0;
  std::int32_t HeaderLineNo = 0;
  std::int32_t TextStart = -1;  // -1: not in the Equations text of this pass
  std::int32_t TextEnd = 0;
  // Inputs and results of recent calls, slots 1..CallCacheSlots (entry 0
  // unused): copies of the ParRec list.
  std::array<OwnedChain<ParRec>, CallCacheSlots + 1> CallCache;
  std::int32_t NextCacheSlot = 1;
  bool CacheHit = false;  // the last cache lookup found its slot
  bool FromLibrary = false;
  std::string LibraryFile;  // the library file that defined it; empty for the Equations text
  std::string HelpText;     // a library routine's help reference
  std::string UCName;
  std::int32_t ColonPos = -1;  // Procedures: where the header's ":" stood; -1 for Functions
  std::int32_t NLocalIndex = 0;
  std::int32_t NInfoRows = -1;
  std::vector<ParRec*> LocalIndex;  // by ParVarNo; the records of FirstParHndl
  std::int32_t LocalHashSize = 0;
  std::vector<ParRec*> LocalHash;  // slots 1..LocalHashSize; the same records
  bool Compiled = false;           // its header compiled in this compile
  bool FormatHeaderSelected = false;
  bool FormatFooterSelected = false;
  std::int32_t HeaderOffsetX = 0, HeaderOffsetY = 0;
  std::int32_t FooterOffsetX = 0, FooterOffsetY = 0;
  bool NoCache = false;  // calls are never answered from the call cache
  // Set when the evaluator meets a call of it: the unit check follows only
  // calls of routines that have run.
  bool IsCalled = false;
  bool HasCommon = false;
  bool isPrivate = false;
  bool Used = false;            // an equation called it in this set-up pass
  bool CacheDisabled = false;   // set around calls that must not use the cache
  FunctionRefRec CallRef;       // the routine's own argument list, as its header gives it
  std::int32_t NCalls = 0;      // executions of its statements in this solution
  std::int32_t ElapsedMs = 0;   // time spent in it in this solution
  std::uint32_t StartTick = 0;  // tick count at the start of the current call
  std::string CommonList;
  std::int32_t CacheStamp = 0;          // the table run for which CallCache holds results
  std::vector<std::string> PrintFiles;  // files its PRINT statements wrote to
  std::int32_t RequiredOuts = 0;        // $REQUIREDOUT; 0 when not set
  std::int32_t MaxCalls = NoMaxCalls;
  std::int32_t CallCount = 0;  // calls since set-up, against MaxCalls; its statements' IterationNo
  bool UseArrayTable = false;
  std::int32_t LoopLabelCount = 0;  // labels made for its DUPLICATE loops
  bool InCall = false;              // its statements are running
  bool Warned = false;              // a WARNING was issued during its last execution
  bool UsesTableRun = false;        // a statement draws random numbers: results differ by run
};

// One entry of the traceback list: an open block or routine call.
struct CallStackEntry {
  BlockRec* Block = nullptr;
  std::int32_t RoutineNo = 0;
  std::int32_t CallCount = 0;
  EquationRec* Equation = nullptr;
  bool External = false;
  bool Private = false;
};

// ---------------------------------------------------------------------------
// Global state (all on the user-interface thread).
extern OwnedVector<BlockRec> BlockList;  // entry 0: the main program
extern BlockRec* MainBlock;
extern BlockRec* CurrentBlock;
extern EquationRec* CurrentEquation;
// The equation the evaluator is running (the innermost while routine
// statements nest); nullptr outside an evaluation.  Property families read
// its use counts.
extern EquationRec* EvalEquationHndl;
extern std::int32_t CurrentRoutine;
extern bool LoadingLibrary;
extern bool UnloadLibraries;
extern std::vector<std::string> KeyVariableTexts;
extern OwnedVector<ParRec> SavedLocalSettings;
// The old equations a set-up pass may take over, owned by the pass; until the
// first statement links, the main block's chain starts at the same record.
extern EquationRec* ReusableEquations;
extern bool RecompileAll;
extern bool CompilingDetached;
extern std::int32_t SetUpPassNo;
extern std::int32_t SetUpLineNo;  // line being set up (1-based; 0 before the first)
extern bool IncludedTextMode;     // lines of an included file are being read
extern bool NeedSecondPass;
// The equations are compiled without solving: the Check command,
// CompileIfChanged (with or without evaluating) and the set-up of a table
// run.  Equations that call user routines then wait for the solve.
extern bool CheckOnlyMode;
extern std::int32_t TableRunNumber;
extern std::string TableRunName;  // name of the table being run; may be empty
extern std::vector<std::string> StringLiterals;
// Open block and routine calls, newest first.
extern std::vector<CallStackEntry> CallStack;
// User routines, slots 1..750 (slot 0 unused); empty slots are null.
extern OwnedVector<UserFunctionRec> UserFunctions;
// Every routine header rebuilds its record, changed or not: the equations
// defined a named constant that a routine may use.  Cleared at the end of
// each set-up pass.
extern bool RebuildRoutines;
// A "$CONSTANT" line gave an existing constant another value in this set-up
// pass.  Cleared at the end of each set-up pass.
extern bool ConstantValueChanged;
extern std::int32_t NUserFunctions;  // the highest slot in use
// "FuncProc n" for each routine header and "MODSUB tag" for each Module or
// Subprogram header, in the order the Equations text gives them.
extern std::vector<std::string> RoutineOrder;
// The main program's ReusableEquations, kept while a routine compiles.
extern EquationRec* SavedReusableEquations;
extern std::string LoadingLibraryFile;  // the library file being loaded

// Gives a block an empty name hash and reference lists, and the main block
// (Tag 0) its cleared sparse-structure arrays.
void AllocateBlockArrays(BlockRec* block);
// Gives a block empty sparse-structure arrays (only the spare entry 0).
void AllocateSparseArrays(BlockRec* block);
// Sizes the sparse-structure arrays for rows and columns 1..count, keeping
// the entries below count and the capacity.
void SizeSparseArrays(BlockRec& block, int count);

// Appends a new block to BlockList (only the first block, the main program,
// gets the sparse-structure arrays).
BlockRec* NewBlock();

// The Module or Subprogram of that name (entry 0 is never compared), created
// when missing.
BlockRec* FindOrCreateBlock(const std::string& name);

// Creates the main block into an empty BlockList (the main window's job at
// start-up) and completes it as the start-up initialisation does.
BlockRec* CreateMainBlock();

}  // namespace zol
