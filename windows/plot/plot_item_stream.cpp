/*
 * Packs text items and graphic objects into byte strings and rebuilds them. Writer and reader must
 * agree on the order: both counts, the text records, then each object with its points or picture.
 * The reader moves through the bytes once and gives up at the first failed check, so a caller
 * receives a complete set or nothing.
 */
#include "windows/plot/plot_item_stream.h"

#include <cstdint>
#include <vector>

#include "core/binary_io.h"
#include "plot/plot_record_codecs.h"

namespace zol {

namespace {

// Where an enhanced metafile's header keeps the file's size in bytes, and
// the smallest header that holds it.
constexpr std::size_t MetafileSizeOffset = 48;
constexpr std::size_t MetafileSizeEnd = MetafileSizeOffset + 4;

std::string Bytes(const ByteWriter& out) {
  const std::vector<std::uint8_t>& bytes = out.Bytes();
  return {bytes.begin(), bytes.end()};
}

// The picture that follows an object record: its length from its own
// header, which must lie within the stream.
bool ReadPicture(ByteReader& in, std::vector<std::uint8_t>& picture) {
  // The four size bytes must be present before they are read directly below. They are
  // little-endian: 0x10, 0x27, 0, 0 give 10000.
  if (in.Remaining() < MetafileSizeEnd) return false;
  const std::uint8_t* at = in.Data() + in.Position() + MetafileSizeOffset;
  const std::uint32_t size =
      static_cast<std::uint32_t>(at[0]) | (static_cast<std::uint32_t>(at[1]) << 8) |
      (static_cast<std::uint32_t>(at[2]) << 16) | (static_cast<std::uint32_t>(at[3]) << 24);
  // Checked before the resize, so a false size cannot claim a huge buffer or run past the stream.
  if (size < MetafileSizeEnd || size > in.Remaining()) return false;
  picture.resize(size);
  in.GetBytes(picture.data(), size);
  return !in.Failed();
}

}  // namespace

PlotItemStreams WritePlotItemStreams(const TextItemList& texts, const ObjectItemList& objects) {
  ByteWriter out;
  out.PutInt32(static_cast<std::int32_t>(texts.size()));
  out.PutInt32(static_cast<std::int32_t>(objects.size()));
  for (const auto& text : texts) WritePlotTextRec(out, *text, RecordForm::Whole);
  PlotItemStreams streams;
  // At this point the writer holds the counts and texts; the objects are appended to the same
  // writer, so the object stream repeats them.
  if (!texts.empty()) streams.Text = Bytes(out);
  if (objects.empty()) return streams;
  for (const auto& object : objects) {
    WritePlotObjectRec(out, *object, RecordForm::Stored);
    // The reader expects an array after every poly-line, so one without points still writes an
    // empty array.
    if (object->ObjectType == PlotObjecttype::PPolyLine)
      WritePtArray(out, object->Pts ? *object->Pts : PtArrayType{});
    if (object->aMeta) out.PutBytes(object->aMeta->data(), object->aMeta->size());
  }
  streams.Objects = Bytes(out);
  return streams;
}

std::optional<PlotItems> ReadPlotItemStream(const std::string& bytes, bool withObjects) {
  ByteReader in(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  const std::int32_t nT = in.GetInt32();
  const std::int32_t nO = in.GetInt32();
  if (in.Failed() || nT < 0 || nO < 0) return std::nullopt;
  // Every text record is whole: a count the bytes cannot hold is refused
  // before anything is made.
  if (static_cast<std::uint64_t>(nT) * PlotTextRecSize > in.Remaining()) return std::nullopt;
  PlotItems items;
  for (std::int32_t i = 0; i < nT; ++i) {
    auto text = std::make_unique<PlotTextRec>();
    if (!ReadPlotTextRec(in, *text, RecordForm::Whole)) return std::nullopt;
    items.Texts.push_back(std::move(text));
  }
  // A text stream carries the object count but no object records, so it must be read with
  // withObjects false.
  if (!withObjects) return items;
  if (static_cast<std::uint64_t>(nO) * PlotObjectStoredSize > in.Remaining()) return std::nullopt;
  for (std::int32_t i = 0; i < nO; ++i) {
    auto object = std::make_unique<PlotObjectRec>();
    if (!ReadPlotObjectRec(in, *object, RecordForm::Stored)) return std::nullopt;
    if (object->ObjectType == PlotObjecttype::PPolyLine) {
      object->Pts.emplace();
      if (!ReadPtArray(in, *object->Pts)) return std::nullopt;
    } else {
      object->Pts.reset();
    }
    // An engaged aMeta after reading the record means that picture bytes follow; skipping them
    // would misplace every later object.
    if (object->aMeta && !ReadPicture(in, *object->aMeta)) return std::nullopt;
    object->CopyPts.reset();
    items.Objects.push_back(std::move(object));
  }
  return items;
}

}  // namespace zol
