// Reading a downloaded archive, and the checks that keep its entries inside their folder.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/net/zip_archive.h"

namespace zub::net {
namespace {

// Writes small archives with libzip, reads them back through ZipArchive, and compares the entry
// list, sizes, refusal texts and extracted files. A test describes its entries as Added values,
// write_zip puts them in the fixture's file, and ZipArchive::open then reads that path, so the
// writing must be finished first. Extraction goes to "out", one level below the fixture's folder,
// so that an entry climbing one level up would land where a test can look for it.
struct Added {
  std::string name;
  std::string data;
  bool link = false;
};

// Writes an archive with libzip itself; a name ending in "/" is a folder entry.
void write_zip(const std::filesystem::path& file, const std::vector<Added>& entries) {
  int error = 0;
  zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  ASSERT_TRUE(archive);
  for (const auto& e : entries) {
    zip_int64_t index = 0;
    if (e.name.ends_with('/')) {
      index = zip_dir_add(archive, e.name.c_str(), 0);
    } else {
      // The source points at the string's own bytes and libzip reads them in zip_close, so entries
      // must stay alive and unchanged until then.
      zip_source_t* source = zip_source_buffer(archive, e.data.data(), e.data.size(), 0);
      index = zip_file_add(archive, e.name.c_str(), source, ZIP_FL_ENC_UTF_8);
    }
    ASSERT_GE(index, 0) << e.name;
    // The upper 16 bits carry the Unix mode: S_IFLNK | 0777 is 0xA1FF, stored as 0xA1FF0000. The
    // entry's data is then the link's target.
    if (e.link)
      zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                       static_cast<zip_uint32_t>(S_IFLNK | 0777) << 16);
  }
  ASSERT_EQ(zip_close(archive), 0);
}

std::string read_file(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class Zip : public ::testing::Test {
 protected:
  void SetUp() override { std::filesystem::create_directories(folder / "out"); }
  void TearDown() override { std::filesystem::remove_all(folder); }
  // The process id keeps test processes that run at the same time out of each other's folder.
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("zub_zip_" + std::to_string(::getpid()));
  // Built from folder, so it must stay declared after it.
  std::filesystem::path file = folder / "Content.zip";
};

TEST_F(Zip, ReadsEntriesInOrderAndUnpacksThem) {
  const std::string frame(100000, 'f');
  write_zip(file, {{"Seq/", ""}, {"Seq/Seq0.jpg", frame}, {"Reward.png", "png"}});
  auto archive = ZipArchive::open(file);
  ASSERT_TRUE(archive);
  const auto& entries = archive->entries();
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].name, "Seq/");
  EXPECT_TRUE(entries[0].directory);
  EXPECT_EQ(entries[1].name, "Seq/Seq0.jpg");
  EXPECT_EQ(entries[1].size, frame.size());
  // The folder entry adds nothing: 100000 + 3 = 100003, well under the limit of 1048576 below.
  EXPECT_EQ(archive->unpacked_size(), frame.size() + 3);
  EXPECT_EQ(archive->check(1 << 20), "");

  auto stream = archive->open_entry(entries[2]);
  std::uint8_t buffer[2];
  EXPECT_EQ(stream.read(buffer), 2);
  EXPECT_EQ(stream.read(buffer), 1);
  EXPECT_EQ(stream.read(buffer), 0);

  for (const auto& e : entries) EXPECT_EQ(archive->extract(e, folder / "out"), "") << e.name;
  EXPECT_TRUE(std::filesystem::is_directory(folder / "out" / "Seq"));
  EXPECT_EQ(read_file(folder / "out" / "Seq" / "Seq0.jpg"), frame);
  EXPECT_EQ(read_file(folder / "out" / "Reward.png"), "png");
}

TEST_F(Zip, RefusesEntriesThatLeaveTheFolderAndOversizedArchives) {
  struct Case {
    Added entry;
    const char* reason;  // empty: safe
  };
  const Case cases[] = {
      {{"../x", "out"}, "climbs out"},
      {{"a/../../x", "out"}, "climbs out"},
      {{"a/..", "out"}, "climbs out"},
      {{"/etc/x", "out"}, "not a relative path"},
      {{"a\\..\\x", "out"}, "not a relative path"},
      {{"link", "/etc/passwd", true}, "is a link"},
      {{"a..b/c..", "fine"}, ""},
  };
  for (const auto& c : cases) {
    write_zip(file, {c.entry});
    auto archive = ZipArchive::open(file);
    ASSERT_TRUE(archive) << c.entry.name;
    const auto& entry = archive->entries().at(0);
    const std::string reason = ZipArchive::unsafe_reason(entry);
    // find would accept an empty pattern in any text, so an entry that should pass has its whole
    // reason compared instead.
    if (*c.reason == 0) {
      EXPECT_EQ(reason, "") << c.entry.name;
      continue;
    }
    EXPECT_NE(reason.find(c.reason), std::string::npos) << c.entry.name << ": " << reason;
    EXPECT_EQ(archive->check(1 << 20), reason);
    EXPECT_EQ(archive->extract(entry, folder / "out"), reason);
  }
  // Seen from "out", both "../x" and "a/../../x" would end up here.
  EXPECT_FALSE(std::filesystem::exists(folder / "x"));
  EXPECT_FALSE(std::filesystem::exists(folder / "out" / "link"));

  // Each entry alone is under the limit of 1000000; only their sum, 1200000, is over it.
  write_zip(file, {{"a", std::string(600000, 0)}, {"b", std::string(600000, 0)}});
  auto big = ZipArchive::open(file);
  ASSERT_TRUE(big);
  EXPECT_LT(std::filesystem::file_size(file), 10000u) << "zeros pack small";
  EXPECT_EQ(big->check(1000000), "the archive unpacks to 1200000 bytes, more than 1000000");
}

TEST_F(Zip, DamagedOrMissingArchivesDoNotOpen) {
  // The temporary stream closes at the end of this statement, so the bytes are on disk before open
  // reads them.
  std::ofstream(file) << "not a zip archive at all";
  std::string error;
  EXPECT_FALSE(ZipArchive::open(file, &error));
  EXPECT_NE(error.find("Content.zip"), std::string::npos) << error;
  EXPECT_FALSE(ZipArchive::open(folder / "none.zip"));
}

}  // namespace
}  // namespace zub::net
