// Builds plots sections of the model document record by record, with the
// fields the section's reader relies on at their offsets in the stored
// records: the older layouts, which the writer no longer makes, and a
// current section whose pointer fields are set as the writer sets them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/binary_io.h"

namespace zol::test {

// What a curve record says about the records that follow it.
struct PlotCurve {
  int Points = 1;
  int TableNo = 1;            // 1 Parametric, 2 Lookup
  bool UncertaintyX = false;  // pointer fields: not nil
  bool UncertaintyY = false;
  bool LowerX = false;
  std::int16_t ErrorBarsX = 0;   // -9999 switches the X error bars off
  bool WriteUncertainty = true;  // the uncertainty record follows
  bool WriteLower = true;        // the lower-uncertainty record follows
  bool HasNext = false;          // a curve follows in the chain
};

class PlotSectionWriter {
 public:
  // Layout of a document of version 5.5 or later, or the 3.x layout (no
  // size fields, 180-byte curves, 6-byte reals, 122-byte texts, 79-byte
  // settings, no objects).
  explicit PlotSectionWriter(bool oldLayout = false) : old_(oldLayout) {}

  void Int16(std::int16_t value) { out_.PutInt16(value); }
  void Int32(std::int32_t value) { out_.PutInt32(value); }
  void Zeros(std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) out_.PutByte(0);
  }

  // One curve with its values and the uncertainty records it announces.
  void Curve(const PlotCurve& c, std::int32_t recordSize = 524) {
    std::vector<std::uint8_t> record(old_ ? 180 : 524, 0);
    Put16(record, 0, static_cast<std::int16_t>(c.Points));
    if (c.UncertaintyX) record[141] = 1;
    if (c.UncertaintyY) record[145] = 1;
    Put16(record, 149, static_cast<std::int16_t>(c.TableNo));
    if (!old_) {
      record[2] = record[6] = 1;  // the X and Y values
      Put16(record, 151, 1);      // Y scale 1
      Put16(record, 208, 1);      // X scale 1
      if (c.HasNext) record[180] = 1;
      Put16(record, 236, c.ErrorBarsX);
      if (c.LowerX) record[244] = 1;
    }
    if (!old_) Int32(recordSize);
    Bytes(record);
    if (old_) {
      for (int axis = 0; axis < 2; ++axis) Zeros(10 * static_cast<std::size_t>(c.Points));
    } else {
      Zeros(20 * static_cast<std::size_t>(c.Points));
    }
    const std::size_t values = 20 * static_cast<std::size_t>(c.Points);
    // The copy that heads an uncertainty record: the curve itself here,
    // which has no line, symbol or number.
    if ((c.UncertaintyX || c.UncertaintyY) && c.WriteUncertainty) {
      if (c.TableNo != 1) Int32(524);
      Bytes(record);
      Zeros(values);
    }
    if (c.LowerX && c.WriteLower) {
      Int32(524);
      Bytes(record);
      Zeros(values);
    }
  }

  // A text cut into 80-character pieces, each after the first marked as a
  // continuation, in the rectangle (10, 20, 300, 40).
  void Text(const std::string& text) {
    for (std::size_t from = 0; from < text.size(); from += 80) {
      std::vector<std::uint8_t> record(old_ ? 122 : 152, 0);
      const std::string piece = text.substr(from, 80);
      record[0] = static_cast<std::uint8_t>(piece.size());
      for (std::size_t i = 0; i < piece.size(); ++i) record[1 + i] = piece[i];
      Put16(record, 81, 10);
      Put16(record, 83, 20);
      Put16(record, 85, 300);
      Put16(record, 87, 40);
      if (from > 0 && !old_) record[122] = 1;
      Bytes(record);
    }
  }
  void Caption(const std::string& caption) {
    std::vector<std::uint8_t> record(old_ ? 122 : 152, 0);
    record[0] = static_cast<std::uint8_t>(caption.size());
    for (std::size_t i = 0; i < caption.size(); ++i) record[1 + i] = caption[i];
    Put16(record, 101, -99);
    Bytes(record);
  }

  // A poly-line with its point bytes (4000 when the object is whole).
  void Polyline(std::int32_t length = 4000) {
    Object(9, 33);  // the points' pointer
    Int32(length);
    Zeros(static_cast<std::size_t>(length < 0 ? 0 : length));
  }
  void Picture(std::int32_t length) {
    std::vector<std::uint8_t> record(115, 0);
    record[0] = 3;
    for (int i = 0; i < 4; ++i) record[107 + i] = static_cast<std::uint8_t>(length >> (8 * i));
    record[111] = 1;  // the picture's pointer
    Bytes(record);
    Int32(length);
    Zeros(static_cast<std::size_t>(length < 0 ? 0 : length));
  }
  // An object record; `pointerAt`, when not 0, is a pointer field set.
  void Object(std::uint8_t type, std::size_t pointerAt = 0) {
    std::vector<std::uint8_t> record(115, 0);
    record[0] = type;
    if (pointerAt > 0) record[pointerAt] = 1;
    Bytes(record);
  }

  void Settings(std::int32_t size = 423) {
    if (old_) {
      Zeros(79);
      return;
    }
    Int32(size);
    std::vector<std::uint8_t> record(static_cast<std::size_t>(size < 0 ? 0 : size), 0);
    if (record.size() > 73) record[73] = 1;  // the first curve
    Bytes(record);
  }

  const std::vector<std::uint8_t>& Bytes() const { return out_.Bytes(); }

 private:
  static void Put16(std::vector<std::uint8_t>& record, std::size_t at, std::int16_t value) {
    record[at] = static_cast<std::uint8_t>(value);
    record[at + 1] = static_cast<std::uint8_t>(static_cast<std::uint16_t>(value) >> 8);
  }
  void Bytes(const std::vector<std::uint8_t>& bytes) {
    for (std::uint8_t byte : bytes) out_.PutByte(byte);
  }

  bool old_;
  ByteWriter out_;
};

// The plots of a current document, as the writer writes them: one plot with
// a Parametric curve of 3 points with X uncertainties, a Lookup curve of 2
// points with lower X uncertainties, a text of 200 characters with the
// caption, a poly-line, a picture of 10 bytes and the settings.
struct PlotsFixtureOptions {
  std::int32_t FirstCurveSize = 524;
  std::int16_t ErrorBarsX = 0;  // -9999: the uncertainty record is left out
  std::int32_t PolylineLength = 4000;
};

inline std::vector<std::uint8_t> PlotsFixture(const PlotsFixtureOptions& options = {}) {
  PlotSectionWriter w;
  const bool errorBarsOff = options.ErrorBarsX == -9999;
  w.Int16(1);
  w.Int16(errorBarsOff ? 3 : 4);
  PlotCurve parametric{3, 1, true, false, false, options.ErrorBarsX};
  parametric.WriteUncertainty = !errorBarsOff;
  parametric.HasNext = true;
  w.Curve(parametric, options.FirstCurveSize);
  w.Curve(PlotCurve{2, 2, false, false, true});
  w.Int16(4);
  w.Text(std::string(200, 'T'));
  w.Caption("Plot 1");
  w.Int16(2);
  w.Polyline(options.PolylineLength);
  w.Picture(10);
  w.Settings();
  return w.Bytes();
}

}  // namespace zol::test
