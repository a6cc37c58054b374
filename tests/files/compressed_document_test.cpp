// Compressed documents: saved and opened in memory, so no file beside the
// archive is ever touched; damaged archives stop with the damage message
// and change nothing on disk.
#include "files/compressed_document.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <map>

#include "compiler/model_reset.h"
#include "core/equations_text.h"
#include "core/error_state.h"
#include "core/file_replace.h"
#include "core/folders.h"
#include "core/message_ids.h"
#include "core/program_flags.h"
#include "files/document_reader.h"
#include "files/document_writer.h"
#include "platform/zip_archive.h"
#include "tests/support/failing_write.h"
#include "tests/files/document_bytes.h"
#include "tests/support/fixture.h"
#include "tests/support/temp_folder.h"

namespace zol {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The temporary stream closes at the end of the statement, so the file is complete on return. An
// existing file is overwritten whole, which lets the case loops below reuse one path.
void WriteFile(const std::filesystem::path& path, const Bytes& bytes) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
}

// Every file of the folder with its bytes.
std::map<std::string, std::string> Contents(const std::filesystem::path& folder) {
  // Directory order is unspecified; the map sorts by name, so two snapshots of a folder compare
  // equal exactly when names and bytes agree.
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    files[entry.path().filename().string()] = test::ReadFileBytes(entry.path());
  return files;
}

// Read from disk once, on the first call; later calls return the same bytes.
const Bytes& XDocument() {
  static const Bytes bytes = test::FileContents(test::FixturePath("documents/x.zol"));
  return bytes;
}

// A failed ASSERT here returns from this helper only, and the calling test runs on.
void OpenXModel() {
  ASSERT_TRUE(OpenModelFile(false, test::FixturePath("documents/x.zol")));
  ASSERT_TRUE(DocumentSaved);
}

// The limit of 1 GiB is far above the documents unpacked here, so it plays no part in the result.
Bytes Inflated(const Bytes& archive, std::size_t index = 0) {
  Bytes document;
  EXPECT_TRUE(ReadZipEntry(archive, index, std::size_t{1} << 30, document));
  return document;
}

// Little-endian, as ZIP stores its numbers: the bytes 50 4B 01 02 give 0x02014B50. The top byte is
// widened to unsigned first, because 0x80 or more shifted by 24 does not fit an int. The caller
// ensures that four bytes exist at the position.
std::uint32_t Get32(const Bytes& bytes, std::size_t at) {
  return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
         static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

// The inverse of Get32: 1000, which is 0x3E8, is stored as E8 03 00 00.
void Put32(Bytes& bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// The stated inflated size of the only entry, in its local header and in
// the central directory.
Bytes WithStatedSize(Bytes archive, std::uint32_t size) {
  // The only entry's local header starts at byte 0 and holds the inflated size at offset 22. The
  // central directory record, found by its signature, holds it at offset 24. Both must change to
  // agree; the compressed data and its checksum stay as they were.
  Put32(archive, 22, size);
  for (std::size_t at = 0; at + 4 <= archive.size(); ++at)
    if (Get32(archive, at) == 0x02014B50) Put32(archive, at + 24, size);
  return archive;
}

Bytes Packed(const std::string& entryName, const Bytes& bytes) {
  Bytes archive;
  EXPECT_TRUE(PackZipArchive(entryName, bytes, 3, archive));
  return archive;
}

// Only the last letter of the extension changes, z to l and Z to L, and the folder is dropped.
TEST(CompressedDocument, EntryNameKeepsTheCaseOfTheRequestedName) {
  EXPECT_EQ(CompressedEntryName("/t/m.zoz"), "m.zol");
  EXPECT_EQ(CompressedEntryName("/t/M.ZOZ"), "M.ZOL");
  EXPECT_EQ(CompressedEntryName("Model.ZoZ"), "Model.ZoL");
}

// Saving and opening leave the folder as it was but for the archive, even
// with a document of the same name beside it, and a read-only folder opens.
TEST(CompressedDocument, SaveAndOpenTouchNoOtherFile) {
  test::TempFolder folder;
  const std::string besideText = folder.Write("m.zol", "other bytes");
  const std::string archiveName = (folder.Path() / "m.zoz").string();
  OpenXModel();
  ASSERT_TRUE(SaveDocument(archiveName));
  EXPECT_TRUE(DocumentSaved);
  const std::map<std::string, std::string> saved = Contents(folder.Path());
  // The archive and the document beside it, so no working file is left over.
  ASSERT_EQ(saved.size(), 2u);
  EXPECT_EQ(saved.at("m.zol"), "other bytes");
  std::vector<ZipEntryInfo> entries;
  ASSERT_TRUE(ListZipEntries(test::FileContents(archiveName), entries));
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].Name, "m.zol");
  EXPECT_EQ(Inflated(test::FileContents(archiveName)), XDocument());

  // The model is emptied first, so the comparison after opening can only succeed with what came
  // out of the archive.
  ResetModel();
  EquationsText.clear();
  ::chmod(folder.Text().c_str(), 0555);
  // The result is kept and asserted only after the folder is writable again; an ASSERT returning
  // earlier would leave a folder whose files cannot be removed.
  const bool read = OpenModelFile(false, archiveName);
  ::chmod(folder.Text().c_str(), 0755);
  ASSERT_TRUE(read);
  EXPECT_TRUE(DocumentSaved);
  EXPECT_EQ(ErrorState, 0);
  // The open document goes by the archive's path, not by the name of the entry inside.
  EXPECT_EQ(DocumentFileName, archiveName);
  EXPECT_EQ(WriteDocument(false), XDocument());
  EXPECT_EQ(Contents(folder.Path()), saved);
}

TEST(CompressedDocument, SavingReplacesTheArchiveWholeOrNotAtAll) {
  test::TempFolder folder;
  const std::string archiveName = (folder.Path() / "M.ZOZ").string();
  OpenXModel();
  ASSERT_TRUE(SaveDocument(archiveName));
  EquationsText = "x^2=9";
  ASSERT_TRUE(SaveDocument(archiveName));
  const Bytes archive = test::FileContents(archiveName);
  std::vector<ZipEntryInfo> entries;
  ASSERT_TRUE(ListZipEntries(archive, entries));
  // Still one entry after the second save: the archive is replaced, not appended to.
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].Name, "M.ZOL");
  EXPECT_EQ(Inflated(archive), WriteDocument(false));

  EquationsText = "x^2=16";
  // Starts as true, so that only the result of the save can make the check below pass.
  bool saved = true;
  {
    const test::FileSizeLimit limit(0);
    saved = SaveDocument(archiveName);
  }
  EXPECT_FALSE(saved);
  EXPECT_EQ(test::FileContents(archiveName), archive);
  // The failed save leaves no partial file beside the old archive.
  EXPECT_EQ(Contents(folder.Path()).size(), 1u);
}

TEST(CompressedDocument, WithoutTheZipLibraryNothingIsWrittenOrRead) {
  test::TempFolder folder;
  const std::string archiveName = (folder.Path() / "m.zoz").string();
  OpenXModel();
  ZipAvailable = false;
  EXPECT_FALSE(SaveDocument(archiveName));
  EXPECT_EQ(ErrorState, ErrZipDisabled);
  EXPECT_TRUE(Contents(folder.Path()).empty());
  // Reading has its own flag, so an archive is saved first to have something to open.
  ZipAvailable = true;
  ASSERT_TRUE(SaveDocument(archiveName));

  UnzipAvailable = false;
  test::FakeUI().alerts.clear();
  EXPECT_FALSE(OpenModelFile(false, archiveName));
  ASSERT_EQ(test::FakeUI().alerts.size(), 1u);
  EXPECT_EQ(test::FakeUI().alerts[0].text, "The Zip/UnZip capability is not enabled.");
}

TEST(CompressedDocument, FirstEntryName) {
  test::TempFolder folder;
  // Folders inside the archive are dropped, the name is put in upper case, and what follows ".ZOL"
  // is cut off.
  const struct {
    const char* entry;
    const char* name;
  } cases[] = {
      {"dir/sub/Model.zol", "MODEL.ZOL"},
      {"readme.txt", "README.TXT"},
      {"A.ZOL.bak", "A.ZOL"},
  };
  for (const auto& c : cases) {
    const std::filesystem::path path = folder.Path() / "a.zoz";
    WriteFile(path, Packed(c.entry, XDocument()));
    EXPECT_EQ(ArchiveFirstEntryName(path.string()), c.name) << c.entry;
  }
  // A file that is no archive gives an empty name.
  EXPECT_EQ(ArchiveFirstEntryName(folder.Write("empty.zoz", "")), "");
  EXPECT_EQ(ArchiveFirstEntryName(folder.Write("text.zoz", "x = 1\r\n")), "");
}

TEST(CompressedDocument, DamagedArchivesStopWithTheDamageMessage) {
  CompressedEntryLimit = 1 << 20;
  std::vector<std::pair<std::string, Bytes>> cases;
  cases.emplace_back("a text", Bytes{'x', ' ', '=', ' ', '1', '\r', '\n'});
  const Bytes whole = Packed("m.zol", XDocument());
  // Prefixes of 0, 50, 100 bytes and so on; the complete archive is never among them.
  for (std::size_t size = 0; size < whole.size(); size += 50)
    cases.emplace_back("prefix " + std::to_string(size),
                       Bytes(whole.begin(), whole.begin() + static_cast<long>(size)));
  Bytes changed = whole;
  // The data follows the 30 fixed bytes of the local header, the name and the extra field, whose
  // lengths are at 26 and 28. With "m.zol" and no extra field it starts at 35.
  const std::size_t data = 30 + (whole[26] | whole[27] << 8) + (whole[28] | whole[29] << 8);
  // Offset 18 holds the compressed size, so this hits the middle of the data. XOR with a nonzero
  // value is sure to change the byte, while the headers stay intact.
  changed[data + Get32(whole, 18) / 2] ^= 0x55;
  cases.emplace_back("a changed byte", changed);
  const Bytes zeros = Packed("m.zol", Bytes(10 << 20, 0));
  // The stated 1000 bytes are within the limit set above, so this ends as damage; the same zeros
  // with their true size are refused as too large in the next test.
  cases.emplace_back("10 MB of zeros stated small", WithStatedSize(zeros, 1000));

  test::TempFolder folder;
  const std::filesystem::path path = folder.Path() / "x.zoz";
  for (const auto& [what, archive] : cases) {
    WriteFile(path, archive);
    // Taken after the archive is written, so a difference afterwards can only come from opening
    // it.
    const std::map<std::string, std::string> before = Contents(folder.Path());
    test::FakeUI().alerts.clear();
    EXPECT_FALSE(OpenModelFile(false, path.string())) << what;
    EXPECT_EQ(ErrorState, ErrDocumentDamaged) << what;
    EXPECT_EQ(ErrorArgs[3], "compressed archive") << what;
    EXPECT_EQ(test::FakeUI().alerts.size(), 1u) << what;
    EXPECT_EQ(Contents(folder.Path()), before) << what;
  }
}

// A document that would inflate beyond the limit of a plain document is
// refused with that document's message before anything is inflated, whether
// it is that large or only says so.
TEST(CompressedDocument, DocumentBeyondTheLimitIsRefusedBeforeInflating) {
  // The default of 64 MiB is checked before the test lowers it to 1 MiB to keep its inputs small.
  EXPECT_EQ(CompressedEntryLimit, std::size_t{64} << 20);
  CompressedEntryLimit = 1 << 20;
  const Bytes zeros = Packed("m.zol", Bytes(10 << 20, 0));
  const std::pair<const char*, Bytes> cases[] = {
      {"4 GiB claimed", WithStatedSize(Packed("m.zol", XDocument()), 0xFFFFFFF0u)},
      {"10 MB of zeros", zeros},
      {"one byte past the limit", Packed("m.zol", Bytes((1 << 20) + 1, 0))},
  };
  test::TempFolder folder;
  const std::filesystem::path path = folder.Path() / "x.zoz";
  for (const auto& [what, archive] : cases) {
    WriteFile(path, archive);
    test::FakeUI().alerts.clear();
    EXPECT_FALSE(OpenModelFile(false, path.string())) << what;
    EXPECT_EQ(ErrorState, ErrModelTooLarge) << what;
    ASSERT_EQ(test::FakeUI().alerts.size(), 1u) << what;
    EXPECT_EQ(test::FakeUI().alerts[0].text,
              path.string() + " is larger than 1 MB, the largest model text that can be read.")
        << what;
  }
  // At the limit the document is inflated and read.
  ErrorState = 0;
  // Exactly 1048576 bytes, one less than the last refused case, so the limit itself is allowed.
  // Zeros are no real document, so only the absence of the size error is checked. ErrorState was
  // cleared because the loop left that very error in it.
  WriteFile(path, Packed("m.zol", Bytes(1 << 20, 0)));
  OpenModelFile(false, path.string());
  EXPECT_NE(ErrorState, ErrModelTooLarge);
}

}  // namespace
}  // namespace zol
