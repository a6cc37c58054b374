/*
 * Holds the built-in functions as a compile-time list and copies them into the global table that
 * the rest of the program reads. BuildFunctionTable must run before any lookup; it fills
 * FunctionTable from record 1, together with the letter index and the unit system words.
 * FindBuiltinFunction then takes a name in capitals, uses the index to pick the records of its
 * first letter and compares them one by one. Record numbers tie the parts together: the index and
 * two constants hold them as plain numbers, so the rows, the index and those constants have to
 * change together.
 */
#include "core/function_table.h"

#include "core/global_reset.h"

namespace zol {

// Record 0 is a blank that no function uses, which lets a lookup answer 0 for "not found". The
// table is empty until the first build.
std::vector<BuiltinFunctionRec> FunctionTable;
// Entry k is the first record of letter k (A is 0), and entry k + 1 ends its range. The 27th entry
// exists so that Z has an end to read as well.
std::array<std::uint8_t, 27> FunctionIndex{};
// The words start at 1, like the function records; entry 0 stays empty.
std::array<std::string, UnitSystemWordCount + 1> UnitSystemWords;

namespace {

// One source row. The rows below are filled by position, so the order of these fields must match
// the order of the values in each row. Plain pointers and integers keep the list a compile-time
// constant; the strings are made when the table is built.
struct FunctionRow {
  const char* name;
  // Signed, because SUM and PRODUCT carry -2. It is not a strict limit on what a user may write:
  // AVERAGE has 2, though its example shows a longer list, and the third argument of RANDOM is
  // optional.
  std::int32_t nArgs;
  // One byte, so a new code must stay within 0..255; the highest in use is 252.
  std::uint8_t code;
  // Tells apart functions that share a code: under 202, REAL is 1, IMAG 2 and MAGNITUDE 3. Code
  // and sub-code together are still not unique, as IF and IF$ both have 204 and 0, and INTERPOLATE
  // and INTERPOLATE3 both have 241 and 3. Code that needs the exact name has to use the record
  // number.
  std::int32_t subCode;
  // Related names may share a topic, as ANGLE, ANGLEDEG and ANGLERAD do with 207, so a topic does
  // not lead back to one function.
  std::int32_t helpID;
  // Signed: the rows use negative styles too, such as -4 for BESSEL_I0 and -1 for ARRAYELMT.
  std::int32_t texStyle;
  // May be an empty text, as for ARRAYELMT, but not null.
  const char* example;
};

// The records in table order: name, argument count, code, sub-code, help
// topic, TeX style, usage example.  The order groups the names by first
// letter, which the lookup relies on.
constexpr FunctionRow kFunctionRows[BuiltinFunctionCount] = {
    // A: from record 1
    {"ABS", 1, 232, 0, 85, 3, "x=abs(Value)"},
    {"ANGLE", 1, 202, 4, 207, 2, "theta=angle(X)"},
    {"ANGLEDEG", 1, 202, 5, 207, 2, "theta=angleDeg(X)"},
    {"ANGLERAD", 1, 202, 6, 207, 2, "theta=angleRad(X)"},
    {"ARCCOS", 1, 236, 0, 86, 1, "x=arccos(Value)"},
    {"ARCCOSH", 1, 247, 3, 87, 1, "x=arccosh(Value)"},
    {"ARCSIN", 1, 235, 0, 88, 1, "x=arcsin(Value)"},
    {"ARCSINH", 1, 247, 4, 89, 1, "x=arcsinh(Value)"},
    {"ARCTAN", 1, 237, 0, 90, 1, "x=arctan(Value)"},
    {"ARCTANH", 1, 247, 5, 91, 1, "x=arctanh(Value)"},
    {"ARRAYELMT", 2, 234, 1, 0, -1, ""},
    {"AVERAGE", 2, 233, 3, 230, 2, "x=Average(Value1,Value2,Value3,...)"},
    {"AVGLOOKUP", 2, 243, 4, 422, 2, "x=AvgLookup('Lookup 1','Column Name',[StartRow,StopRow])"},
    {"AVGPARAMETRIC", 2, 243, 2, 420, 2,
     "x=AvgParametric('Table 1','Column Name',[StartRow,StopRow])"},
    // B: from record 15
    {"BESSEL_I0", 1, 200, 1, 92, -4, "x=Bessel_I0(Value)"},
    {"BESSEL_I1", 1, 200, 2, 93, -4, "x=Bessel_I1(Value)"},
    {"BESSELI", 2, 249, 13, 511, 4, "x=BesselI(Order,Argument)"},
    {"BESSELJ", 2, 249, 11, 512, 4, "x=BesselJ(Order,Argument)"},
    {"BESSELK", 2, 249, 14, 513, 4, "x=BesselK(Order,Argument)"},
    {"BESSELY", 2, 249, 12, 514, 4, "x=BesselY(Order,Argument)"},
    {"BESSEL_J0", 1, 200, 3, 94, -4, "x=Bessel_J0(Value)"},
    {"BESSEL_J1", 1, 200, 4, 94, -4, "x=Bessel_J1(Value)"},
    {"BESSEL_K0", 1, 200, 5, 96, -4, "x=Bessel_K0(Value)"},
    {"BESSEL_K1", 1, 200, 6, 97, -4, "x=Bessel_K1(Value)"},
    {"BESSEL_Y0", 1, 200, 7, 98, -4, "x=Bessel_Y0(Value)"},
    {"BESSEL_Y1", 1, 200, 8, 99, -4, "x=Bessel_Y1(Value)"},
    // C: from record 27
    {"CEIL", 1, 247, 26, 530, 2, "x=Ceil(Value)"},
    {"CHI_SQUARE", 2, 249, 7, 459, 1, "z=chi_square(x2,k)"},
    {"CHR$", 1, 247, 25, 523, 2, "chr$(39) {single quote}"},
    {"CIS", 1, 202, 8, 218, 2, "x=cis(Angle) {cos(angle)+i*sin(angle}"},
    {"CONCAT$", 2, 249, 1, 252, 2, "C$=CONCAT$(A$,B$)"},
    {"CONJ", 1, 202, 7, 217, 2, "Z=Conj(X)"},
    {"CONVERT", 2, 201, 0, 181, 0, "x=Convert(Btu/hr-ft^2-R,W/m^2-K)"},
    {"CONVERTTEMP", 3, 250, 2, 323, 2, "T=ConvertTEMP(C,F,Temp)"},
    {"COPY$", 3, 250, 1, 256, 2, "C$=COPY$(R$,1,2)"},
    {"COS", 1, 229, 0, 100, 2, "x=cos(Value)"},
    {"COSH", 1, 239, 0, 101, 1, "x=cosh(Value)"},
    // D: from record 38
    {"DATE$", 0, 0, 1, 370, 2, "D$=DATE$"},
    {"DIAGRAMWIDTH#", 0, 247, 18, 472, 2, "W=DIAGRAMWIDTH#('Main')"},
    {"DIAGRAMHEIGHT#", 0, 247, 19, 471, 2, "H=DIAGRAMHEIGHT#('Main')"},
    {"DIFFERENTIATE", 3, 241, 6, 186, 2, "x=Differentiate('C:myFile.lkt','y','x',x=2.34)"},
    {"DIFFERENTIATE1", 3, 241, 4, 414, 2, "x=Differentiate1('C:myFile.lkt','y','x',x=2.34)"},
    {"DIFFERENTIATE2", 3, 241, 5, 415, 2, "x=Differentiate2('C:myFile.lkt','y','x',x=2.34)"},
    {"Duplicate", 0, 0, 0, 102, 2, "Duplicate j=1,5"},
    // E: from record 45.  Records 45..47 begin with Z but sit among the E names,
    // so the lookup by first letter never reaches them: the compiler takes
    // them as operands, not as calls.
    {"ZOLFileDir$", 0, 0, 1, 485, 2, "F$=ZOLFileDir$"},
    {"ZOLFileName$", 0, 0, 1, 610, 2, "F$=ZOLFileName$"},
    {"ZOLProgramDir$", 0, 0, 1, 486, 2, "D$=ZOLProgramDir$"},
    {"ERF", 1, 247, 8, 103, 2, "x=erf(Value)"},
    {"ERFC", 1, 247, 9, 219, 2, "x=erfc(Value)"},
    {"ERROR", 1, 198, 1, 168, 2, "CALL ERROR('My error message XXXF1',X)"},
    {"EXP", 1, 225, 0, 104, 1, "x=exp(Value)"},
    // F: from record 52
    {"FACTORIAL", 1, 247, 21, 435, 2, "x=Factorial(N)"},
    {"FLOOR", 1, 247, 16, 436, 2, "x=Floor(Value)"},
    // G: from record 54
    {"GAMMA_", 1, 247, 15, 413, 1, "x=GAMMA_(Value)"},
    // I: from record 55
    {"IF", 5, 204, 0, 106, 2, "x=if(A,B,X,Y,Z)"},
    {"IF$", 5, 204, 0, 106, 2, "X$=if$(A,B,'less','equal','greater')"},
    {"IMAG", 1, 202, 2, 209, 2, "Z=imag(X)"},
    {"INTEGRAL", 2, 251, 1, 107, 0, "x=integral(Integrand,VarName)"},
    {"INTEGRALVALUE", 2, 249, 3, 322, 2, "x=IntegralValue(IntegrationVariable, VarName)"},
    {"INTERPOLATE", 2, 241, 3, 183, 2, "x=Interpolate('C:myFile.lkt','y','x',x=2.34)"},
    {"INTERPOLATE1", 2, 241, 1, 184, 2, "x=Interpolate1('C:myFile.lkt','y','x',x=2.34)"},
    {"INTERPOLATE2", 2, 241, 2, 185, 2, "x=Interpolate2('myFile.lkt','y','x',x=2.34)"},
    {"INTERPOLATE2D", 6, 242, 1, 399, 2,
     "x=Interpolate2D('myFile.lkt','x','y','z',x=2.34, y=4.5 [,N])"},
    {"INTERPOLATE2DM", 0, 1, 1, 519, 2, "x=Interpolate2DM('myFile.lkt','x','y')"},
    {"INTERPOLATE3", 2, 241, 3, 183, 2, "x=Interpolate3('C:myFile.lkt','y','x',x=2.34)"},
    // L: from record 66
    {"LN", 1, 227, 0, 108, 1, "x=ln(Value)"},
    {"LOG10", 1, 226, 0, 109, 1, "x=log10(Value)"},
    {"LOOKUP", 2, 244, 1, 110, 2, "x=lookup('Lookup 1',Row,Column)"},
    {"LOOKUP$", 2, 244, 2, 234, 2, "X$=Lookup$('Lookup 1',Row,Column)"},
    {"LOOKUP$ROW", 2, 246, 2, 330, 2, "X$=Lookup$Row('Lookup 1',Column,Value)"},
    // Despite its name it answers 1 for a cell that holds a value, 0 for an
    // empty one; models written to that rely on it.
    {"LOOKUPCELLEMPTY", 2, 244, 3, 398, 2,
     "x=LookupCellEmpty('Lookup 1',Row,Column) {1 filled, 0 empty}"},
    {"LOOKUPCOL", 2, 245, 1, 111, 2, "x=LookupCol('Lookup 1',Row,Value)"},
    {"LOOKUPCOL1", 2, 245, 3, 111, 2, "x=LookupCol1('Lookup 1',Row,Value)"},
    {"LOOKUPCOLNAME$", 2, 249, 6, 482, 2, "X$=LookupColName$('Lookup 1',Column)"},
    {"LOOKUPROW", 2, 246, 1, 112, 2, "x=LookupRow('Lookup 1',Column,Value)"},
    {"LOOKUPROW1", 2, 246, 3, 0, 2, "x=LookupRow1('Lookup 1',Column,Value)"},
    {"LOOP#", 0, 0, 0, 468, 0, "N=Loop#"},
    {"LOWERCASE$", 1, 247, 11, 253, 2, "s$=Lowercase$(R$)"},
    // M: from record 79
    {"MAGNITUDE", 1, 202, 3, 206, 2, "Z=magnitude(X)"},
    {"MAX", 2, 233, 2, 113, 1, "x=max(Value1,Value2)"},
    {"MIN", 2, 233, 1, 114, 1, "x=min(Value1,Value2)"},
    {"MAXLOOKUP", 2, 243, 10, 0, 2, "x=MaxLookup('Table 1','Column Name',[StartRow,StopRow])"},
    {"MinLOOKUP", 2, 243, 9, 0, 2, "x=MinLookup('Table 1','Column Name',[StartRow,StopRow])"},
    {"MinPARAMETRIC", 2, 243, 7, 0, 2,
     "x=MinParametric('Table 1','Column Name',[StartRow,StopRow])"},
    {"MAXPARAMETRIC", 2, 243, 8, 0, 2,
     "x=MaxParametric('Table 1','Column Name',[StartRow,StopRow])"},
    {"MOD", 2, 249, 4, 355, 2, "x=Mod(Value1,Value2)"},
    // N: from record 87
    {"NARRAYCOLUMNS", 0, 247, 27, 0, 2, "NC=NArrayColumns(0)"},
    {"NARRAYROWS", 0, 247, 28, 534, 2, "NR=NArrayRows(0)"},
    {"NFILEROWS", 1, 247, 29, 536, 2, "NROWS=NFileRows('Lookup 1')"},
    {"NLOOKUPCOLUMNS", 1, 247, 20, 535, 2, "NC=NLookupColumns('Lookup 1')"},
    {"NLOOKUPROWS", 1, 247, 14, 310, 2, "NR=NLookupRows('Lookup 1')"},
    // P: from record 92
    {"PI", 0, 0, 0, 115, 0, "p=pi"},
    {"PIXELSPERINCH#", 0, 0, 0, 470, 2, "p=PixelsperInch#"},
    {"Probability", 4, 243, 101, 521, 2, "p=probability(x_1, x_2, x_avg, sigma_x)"},
    {"Print", 2, 233, 9, 493, 2, "Print 'data.txt', x, y, z"},
    {"POLARTORECT", 2, 203, 1, 0, 2, "Z=POLARTORECT(X,Ang)"},
    {"PRODUCT", -2, 196, 0, 116, 2, "p=product(X[I],I=1,5)"},
    // R: from record 98
    {"RANDOM", 3, 250, 3, 329, 2, "r=Random(0,5,[optional seed])"},
    {"REAL", 1, 202, 1, 208, 2, "R=real(X)"},
    {"RGB", 3, 250, 4, 467, 2, "Color=RGB(red,green,blue)"},
    {"ROUND", 1, 247, 1, 117, 2, "x=round(Value)"},
    // S: from record 102
    {"SHORTFILENAME$", 1, 247, 22, 498, 2, "F$=shortFileName$(FileName$)"},
    {"SIGN", 1, 247, 17, 460, 2, "x=Sign(Value)"},
    {"SIN", 1, 228, 0, 118, 1, "x=sin(Value)"},
    {"SINH", 1, 238, 0, 119, 1, "x=Sinh(Value)"},
    {"SQRT", 1, 231, 0, 120, 1, "x=sqrt(Value)"},
    {"STDDEVLOOKUP", 2, 243, 6, 506, 2,
     "sd=StdDevLookup('Lookup 1','Column Name',[StartRow,StopRow])"},
    {"STDDEVPARAMETRIC", 2, 243, 5, 507, 2,
     "sd=StdDevParametric('Table 1','Column Name',[StartRow,StopRow])"},
    {"STEP", 1, 247, 10, 121, 2, "x=step(Value)"},
    {"STRINGLEN", 1, 247, 13, 357, 2, "x=STRINGLEN('ABC')"},
    {"STRINGPOS", 2, 249, 2, 255, 2, "x=STRINGPOS('B',ALPHA$)"},
    {"STRINGVAL", 1, 247, 6, 257, 2, "x=STRINGVAL(R$)"},
    {"STRING$", 1, 247, 7, 254, 2, "S$=String$(31)"},
    {"SUM", -2, 195, 0, 122, 2, "s=sum(X[I],I=1,5) {or s=SUM(X[1..5])}"},
    {"SUMLOOKUP", 4, 243, 3, 423, 2, "s=SumLookup('Lookup 1','Column 1',[RowStart, Rowstop])"},
    {"SUMPARAMETRIC", 4, 243, 1, 421, 2,
     "s=SumParametric('Table 1','Column 1',[RowStart, Rowstop])"},
    // T: from record 117
    {"TABLENAME$", 0, 32, 0, 350, 2, "T$=TableName$"},
    {"TABLERUN#", 0, 32, 0, 123, 2, "r=TableRUN#"},
    {"TABLEVALUE", 3, 252, 0, 124, 2, "x=TableValue('TableName',Row,Column)"},
    {"TAN", 1, 230, 0, 125, 1, "x=tan(Value)"},
    {"TANH", 1, 240, 0, 126, 1, "x=tanh(Value)"},
    {"TIME$", 0, 0, 1, 371, 2, "T$=TIME$"},
    {"TRIM$", 1, 247, 24, 524, 2, "trim$(a$)"},
    {"TRUNC", 1, 247, 2, 127, 2, "x=Trunc(Value)"},
    // U: from record 125
    {"UNCERTAINTYOF", 1, 249, 5, 384, 2, "U=UNCERTAINTYOF(X)"},
    {"UNITSOF$", 1, 247, 23, 510, 2, "U$=UNITSOF$(X)"},
    {"UNITSYSTEM", 1, 248, 0, 128, 2, "X=UnitSystem('SI')"},
    {"UNITSYSTEM$", 1, 247, 30, 584, 2, "T$=UnitSystem$('Temperature')"},
    {"UPPERCASE$", 1, 247, 12, 258, 2, "S$=Uppercase$(R$)"},
    // W: from record 130
    {"WARNING", 1, 198, 20, 168, 2, "CALL WARNING('My warning message XXXF1',X)"},
};

// First record of each letter A..Z; letters without names point at the next
// letter's first record (131 past the end).  Entry 26 is 0, so names that
// begin with Z find nothing.
constexpr std::array<std::uint8_t, 27> kFunctionIndex{1,   15,  27,  38,  45,  52,  54,  55,  55,
                                                      66,  66,  66,  79,  87,  92,  92,  98,  98,
                                                      102, 117, 125, 130, 130, 131, 131, 131, 0};

// The order fixes each word's number in UnitSystemWords: "SI" becomes 1, "EN" 2 and "J" 18. A word
// put in the middle would renumber all those after it.
constexpr const char* kUnitSystemWords[UnitSystemWordCount] = {"SI", "EN", "MA", "MO", "DE", "RA",
                                                               "KP", "BA", "PS", "AT", "C",  "K",
                                                               "F",  "R",  "PA", "MP", "KJ", "J"};

// Record number of PI, counted from 1 as in FunctionTable and not from 0 as in the rows. It is the
// first of the P names, so it equals the index entry for P.
constexpr int kPiRecord = 92;
// Record number of LOOP#, the twelfth L name: 66 + 11 = 77. Any row added or removed above it
// shifts this number.
constexpr int kLoopRecord = 77;

}  // namespace

// Can run again at any time, since it overwrites everything it fills. A new row needs more than
// its own line: a second G name after GAMMA_ would raise the starts of H to Z by one, PI to 93 and
// LOOP# to 78, and BuiltinFunctionCount would have to grow too. The last index entry stays 0.
void BuildFunctionTable() {
  // Every record starts blank again, so a value left from an earlier run does not survive.
  // References and pointers into the old records must not be used after this.
  FunctionTable.assign(BuiltinFunctionCount + 1, BuiltinFunctionRec{});
  for (int n = 1; n <= BuiltinFunctionCount; ++n) {
    // The rows count from 0 and the records from 1: row 0, ABS, becomes record 1.
    const FunctionRow& row = kFunctionRows[n - 1];
    BuiltinFunctionRec& rec = FunctionTable[n];
    rec.Name = row.name;
    rec.NArgs = row.nArgs;
    rec.HelpID = row.helpID;
    rec.Code = row.code;
    rec.SubCode = row.subCode;
    rec.Example = row.example;
    rec.TexStyle = row.texStyle;
    // Some rows mix letter cases, such as Duplicate and MinLOOKUP, so the name to compare with is
    // made here in capitals while Name keeps its spelling for display. It is cut to
    // MaxFunctionNameLength, so a longer search text cannot match.
    rec.UCName = UpperCase(rec.Name).substr(0, MaxFunctionNameLength);
  }
  // These two records get their values here because the rows have no field for one. It must come
  // after the loop has filled the table, and it relies on both constants naming the right rows.
  FunctionTable[kPiRecord].Value = EquationPi;
  FunctionTable[kLoopRecord].Value = 0;
  // The index is copied with the table, so both describe the same order after each build.
  FunctionIndex = kFunctionIndex;
  UnitSystemWords[0].clear();
  // The shift by one leaves entry 0 free, as in the function table.
  for (int w = 1; w <= UnitSystemWordCount; ++w) UnitSystemWords[w] = kUnitSystemWords[w - 1];
}

// Returns a record number, or 0 when there is none. The name must already be in capitals and
// complete: the comparison is exact, so "sin" or "SI" does not find SIN.
int FindBuiltinFunction(const std::string& upperName) {
  // The empty test protects the read of the first character. Before the first build there are no
  // records, and each name gets 0.
  if (upperName.empty() || FunctionTable.empty()) return 0;
  char first = upperName[0];
  // Names that begin with a digit, an underscore, a small letter or an accented one end here. This
  // also keeps letter within 0..25, so that letter + 1 is at most 26, the last index entry.
  if (first < 'A' || first > 'Z') return 0;
  int letter = first - 'A';
  // The names of one letter are not sorted, so all of them are tried in turn. "PRINT" has letter
  // 15 and range 92..97, and is found at record 95. For H the start and the end are both 55, so
  // the loop does not run and the answer is 0.
  for (int n = FunctionIndex[letter]; n < FunctionIndex[letter + 1]; ++n) {
    if (FunctionTable[n].UCName == upperName) return n;
  }
  return 0;
}

// The table never changes after start-up, so a reset rebuilds it.
ZOL_RESET_HOOK(BuildFunctionTable)

}  // namespace zol
