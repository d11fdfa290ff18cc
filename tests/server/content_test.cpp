// Files of the content folder, and the refusal of everything outside it.

#include <gtest/gtest.h>

#include <fstream>

#include "server_process.h"

namespace zub::server::test {
namespace {

// The stream is a temporary that closes at the end of the statement, so the bytes are in the file
// before a server is asked for them.
void write_file(const std::filesystem::path& file, const std::string& bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

TEST(Content, ServesItsFilesAndNothingOutside) {
  TempFolder data;
  const std::filesystem::path content = data.path() / "content";
  std::string video(300 * 1024, '\0');
  // As 7 is odd, i * 7 runs through all 256 byte values, zero and line ends included, so any text
  // conversion or cut at a zero byte would show.
  for (std::size_t i = 0; i < video.size(); ++i) video[i] = static_cast<char>(i * 7);
  write_file(content / "Intro" / "Intro.mp4", video);
  write_file(content / "Training" / "Punch" / "Seq0.jpg", "jpeg");
  write_file(data.path() / "secret.txt", "secret");
  // The link sits inside the content folder but leads to its parent, so escape/secret.txt is a
  // clean path to a real file outside.
  std::filesystem::create_directory_symlink(data.path(), content / "escape");
  std::filesystem::create_directories(content / "empty");
  ServerProcess server(data.path());
  auto client = server.client();

  auto intro = client.Get("/content/Intro/Intro.mp4");
  ASSERT_TRUE(intro);
  EXPECT_EQ(intro->status, 200);
  EXPECT_EQ(intro->body, video);
  EXPECT_EQ(intro->get_header_value("Content-Type"), "video/mp4");

  // Paths of a bad form get 400, even percent-encoded ones; a missing file or a bare folder gets
  // 404; a link that leads outside gets 403.
  const struct {
    const char* path;
    int status;
  } cases[] = {
      {"/content/Training/Punch/Seq0.jpg", 200},
      {"/content/Training/Punch/Seq1.jpg", 404},  // the end of a sequence
      {"/content/empty", 404},
      {"/content/", 400},
      {"/content/../secret.txt", 400},
      {"/content/Training/../../secret.txt", 400},
      {"/content/%2e%2e/secret.txt", 400},
      {"/content//etc/passwd", 400},
      {"/content/Training/./Punch/Seq0.jpg", 400},
      {"/content/a%5cb", 400},
      {"/content/escape/secret.txt", 403},
  };
  for (const auto& c : cases) {
    auto res = client.Get(c.path);
    ASSERT_TRUE(res) << c.path;
    EXPECT_EQ(res->status, c.status) << c.path;
    if (c.status != 200) {
      // A refusal must contain neither the file's text nor its name, so echoing the requested path
      // would fail here too.
      EXPECT_EQ(res->body.find("secret"), std::string::npos) << c.path;
    }
  }
}

}  // namespace
}  // namespace zub::server::test
