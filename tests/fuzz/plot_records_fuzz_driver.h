// One fuzz input for the plot records' byte codecs: byte 1 picks the record
// (curve, settings, text item, graphic object or poly-line points) and its
// form (whole or stored); the rest is the record's bytes, as a damaged
// document or foreign clipboard data may hold them.  Shared by the libFuzzer
// target and the plain test that replays its corpus.  Besides the
// sanitizers: a record that is read takes exactly its size, its counts are
// in range, and written again it reads back to the same bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "plot/plot_record_codecs.h"

namespace zol::fuzz {

namespace detail {

// Reads a record, writes it, reads that and writes it again; the two
// writings must agree and have the record's size.
template <class Record, class Read, class Write>
void RoundTrip(ByteReader& in, std::size_t size, Read read, Write write) {
  Record record;
  if (!read(in, record)) return;
  if (in.Position() != size) std::abort();
  ByteWriter first;
  write(first, record);
  if (first.Bytes().size() != size) std::abort();
  ByteReader again(first.Bytes());
  Record back;
  if (!read(again, back)) std::abort();
  ByteWriter second;
  write(second, back);
  if (second.Bytes() != first.Bytes()) std::abort();
}

}  // namespace detail

inline void RunPlotRecordsInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return;
  const int kind = data[0] % 5;
  const RecordForm form = (data[0] / 5) % 2 ? RecordForm::Stored : RecordForm::Whole;
  const bool stored = form == RecordForm::Stored;
  ByteReader in(data + 1, size - 1);
  switch (kind) {
    case 0:
      detail::RoundTrip<PlotInfoRec>(
          in, PlotInfoRecSize,
          [](ByteReader& r, PlotInfoRec& c) {
            const bool read = ReadPlotInfoRec(r, c);
            if (read && (c.NPts < 0 || c.NPts > MaxCurvePoints)) std::abort();
            return read;
          },
          [](ByteWriter& w, const PlotInfoRec& c) { WritePlotInfoRec(w, c); });
      break;
    case 1:
      detail::RoundTrip<PlotWInfoRec>(
          in, stored ? PlotWInfoStoredSize : PlotWInfoRecSize,
          [form](ByteReader& r, PlotWInfoRec& s) { return ReadPlotWInfoRec(r, s, form); },
          [form](ByteWriter& w, const PlotWInfoRec& s) { WritePlotWInfoRec(w, s, form); });
      break;
    case 2:
      detail::RoundTrip<PlotTextRec>(
          in, stored ? PlotTextStoredSize : PlotTextRecSize,
          [form](ByteReader& r, PlotTextRec& t) { return ReadPlotTextRec(r, t, form); },
          [form](ByteWriter& w, const PlotTextRec& t) { WritePlotTextRec(w, t, form); });
      break;
    case 3:
      detail::RoundTrip<PlotObjectRec>(
          in, stored ? PlotObjectStoredSize : PlotObjectRecSize,
          [form](ByteReader& r, PlotObjectRec& o) {
            const bool read = ReadPlotObjectRec(r, o, form);
            if (read && (o.NPts < 0 || o.NPts > MaxPolyPoints)) std::abort();
            return read;
          },
          [form](ByteWriter& w, const PlotObjectRec& o) { WritePlotObjectRec(w, o, form); });
      break;
    default:
      detail::RoundTrip<PtArrayType>(
          in, PtArrayTypeSize, [](ByteReader& r, PtArrayType& p) { return ReadPtArray(r, p); },
          [](ByteWriter& w, const PtArrayType& p) { WritePtArray(w, p); });
      break;
  }
}

}  // namespace zol::fuzz
