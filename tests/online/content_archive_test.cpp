// The content archive is unpacked whole or refused whole; nothing it holds may reach outside the data
// folder or onto the game's own files.
#include "online/content_archive.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace zub {
namespace {

namespace fs = std::filesystem;

// Builds small zips with libzip, unpacks them through unpack_content_archive and checks both the
// returned text and the disk. An empty text means the archive was unpacked, any other text that it
// was refused. The fixture puts content.zip beside the data folder under a root of its own and
// seeds zub.db with "stores", so an escape or an overwrite shows up.
struct Entry {
  std::string name;
  std::string data;  // a name ending in "/" is a folder and has none
  bool link = false;
};

void write_zip(const fs::path& file, const std::vector<Entry>& entries) {
  int error = 0;
  zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  ASSERT_NE(archive, nullptr);
  for (const Entry& e : entries) {
    if (e.name.ends_with("/")) {
      ASSERT_GE(zip_dir_add(archive, e.name.c_str(), ZIP_FL_ENC_UTF_8), 0);
      continue;
    }
    // The last argument 0 leaves the bytes with the caller. libzip reads them only in zip_close,
    // so the entries must stay alive and unchanged until then.
    zip_source_t* source = zip_source_buffer(archive, e.data.data(), e.data.size(), 0);
    zip_int64_t index = zip_file_add(archive, e.name.c_str(), source, ZIP_FL_ENC_UTF_8);
    ASSERT_GE(index, 0) << e.name;
    // The upper 16 bits hold the Unix mode. With S_IFLNK set there, the entry's data is the link's
    // target, here "/etc".
    if (e.link) zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, (S_IFLNK | 0777u) << 16);
  }
  ASSERT_EQ(zip_close(archive), 0);
}

// A missing file reads as "", just like an empty one, so compare with text that is not empty.
std::string read(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class ContentArchiveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep tests that run at the same time out of each other's
    // folders.
    root = fs::temp_directory_path() / ("zub-archive-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    data = root / "data";
    fs::create_directories(data);
    std::ofstream(data / "zub.db") << "stores";
  }
  void TearDown() override { fs::remove_all(root); }
  fs::path root, data;
  fs::path archive() const { return root / "content.zip"; }
};

TEST_F(ContentArchiveTest, UnpacksFoldersAndFilesInPlace) {
  write_zip(archive(), {{"Seq1/", ""}, {"Seq1/Seq1.jpg", "frame"}, {"Empty/", ""}, {"Notes.txt", "hi"}});
  EXPECT_EQ(unpack_content_archive(archive(), data, 1 << 20), "");
  EXPECT_EQ(read(data / "Seq1" / "Seq1.jpg"), "frame");
  EXPECT_TRUE(fs::is_directory(data / "Empty"));
  EXPECT_EQ(read(data / "Notes.txt"), "hi");
}

TEST_F(ContentArchiveTest, AnArchiveOfFoldersAloneIsDone) {
  write_zip(archive(), {{"A/", ""}, {"A/B/", ""}});
  EXPECT_EQ(unpack_content_archive(archive(), data, 1 << 20), "");
  EXPECT_TRUE(fs::is_directory(data / "A" / "B"));
}

// Each hostile entry sits after a good one: the good one must not be written either.
TEST_F(ContentArchiveTest, RefusesTheWholeArchiveForOneBadEntry) {
  // Both climbing names would land on root/outside.txt: "Seq/../../" goes into Seq, back to data,
  // then up to root. That is the file looked for after the loop.
  const std::vector<Entry> bad = {
      {"../outside.txt", "x"}, {"Seq/../../outside.txt", "x"}, {"/tmp/absolute.txt", "x"}, {"zub.db", "evil"},
      {"ZUB.key", "evil"},     {"zub.db-wal", "evil"},         {"settings.yaml", "x"},     {"device-id", "x"},
      {"zub.log", "x"},        {"Seq/link", "/etc", true},
  };
  for (const Entry& entry : bad) {
    write_zip(archive(), {{"Good.txt", "good"}, entry});
    EXPECT_NE(unpack_content_archive(archive(), data, 1 << 20), "") << entry.name;
    EXPECT_FALSE(fs::exists(data / "Good.txt")) << entry.name;
    EXPECT_EQ(read(data / "zub.db"), "stores") << entry.name;
  }
  EXPECT_FALSE(fs::exists(root / "outside.txt"));
}

TEST_F(ContentArchiveTest, RefusesAnArchiveBeyondTheSizeLimitAndOneThatIsNotAnArchive) {
  // 4096 equal bytes deflate to far less than 1024, so this is refused only if the limit counts
  // unpacked bytes rather than the zip's own size.
  write_zip(archive(), {{"Big.bin", std::string(4096, 'z')}});
  EXPECT_NE(unpack_content_archive(archive(), data, 1024), "");
  EXPECT_FALSE(fs::exists(data / "Big.bin"));
  std::ofstream(archive()) << "<html>not found</html>";
  EXPECT_NE(unpack_content_archive(archive(), data, 1 << 20), "");
}

}  // namespace
}  // namespace zub
