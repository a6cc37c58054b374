// The plot records in bytes, field by field, in the layout that documents and
// the clipboard hold (little-endian, packed, 80-bit reals as 10 bytes).
// Pointer fields are written 1 when set and 0 when nil, handles 0; a record
// read and written again gives the same bytes.
//
// Readers never trust what they read: a pointer, handle or string length is
// taken as data only (a string's length above its capacity reads as the
// capacity), and a point count outside its range (0 to 32766 for a curve, 0
// to 500 for a poly-line), a boolean byte other than 0 or 1, an
// enumeration's byte outside its values or bytes that end early make the
// reader answer false: the record is damaged and must not be used.
#pragma once

#include "core/binary_io.h"
#include "plot/plot_records.h"

namespace zol {

inline constexpr int PlotInfoRecSize = 524;
inline constexpr int PlotWInfoRecSize = 447;
inline constexpr int PlotWInfoStoredSize = 423;  // all but MinMaxVarNo
inline constexpr int PlotTextRecSize = 408;
inline constexpr int PlotTextStoredSize = 152;  // all but theText
inline constexpr int PlotObjectRecSize = 119;
inline constexpr int PlotObjectStoredSize = 115;  // all but CopyPts
inline constexpr int PtArrayTypeSize = 4000;
// Where an object record keeps its points and picture pointers: addresses
// in the run that wrote it, standing for the trailer that follows.
inline constexpr std::size_t ObjectPointsPointerAt = 33;
inline constexpr std::size_t ObjectPicturePointerAt = 111;

// Whole: the record as it lies in memory (the clipboard's form); Stored:
// the shorter form of the document, where it has one.
enum class RecordForm { Whole, Stored };

void WritePlotInfoRec(ByteWriter& out, const PlotInfoRec& curve);
bool ReadPlotInfoRec(ByteReader& in, PlotInfoRec& curve);

void WritePlotWInfoRec(ByteWriter& out, const PlotWInfoRec& settings, RecordForm form);
bool ReadPlotWInfoRec(ByteReader& in, PlotWInfoRec& settings, RecordForm form);

void WritePlotTextRec(ByteWriter& out, const PlotTextRec& text, RecordForm form);
bool ReadPlotTextRec(ByteReader& in, PlotTextRec& text, RecordForm form);

void WritePlotObjectRec(ByteWriter& out, const PlotObjectRec& object, RecordForm form);
bool ReadPlotObjectRec(ByteReader& in, PlotObjectRec& object, RecordForm form);

void WritePtArray(ByteWriter& out, const PtArrayType& points);
bool ReadPtArray(ByteReader& in, PtArrayType& points);
// A poly-line's points from the first count stored bytes (count at most
// PtArrayTypeSize), the rest of the array 0: made once, each byte written
// once.
void PointsFromBytes(HeldPoints& points, const std::uint8_t* bytes, std::size_t count);

// A curve's value array (X, Y or an error-bar array) as the record's
// pointer stands for it: count reals of 10 bytes, in one block.
void WriteValueArray(ByteWriter& out, const CurveValues& values);
// Reads count values into values (resized); false when the bytes end early.
bool ReadValueArray(ByteReader& in, CurveValues& values, int count);

}  // namespace zol
