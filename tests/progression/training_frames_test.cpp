// The training pictures' download: a folder ends at its first missing frame or at the most frames,
// each frame lands whole, and "DONE" means the server answered.
#include "progression/training_frames.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <fmt/format.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include "platform/device/data_folder.h"
#include "platform/device/settings.h"
#include "platform/net/http.h"
#include "platform/scene/object.h"
#include "platform/ui/text.h"
#include "progression/training_rules.h"
#include "progression_fixture.h"

namespace zub {
namespace {

// Drives My_Download frame by frame against an HTTP server on its own thread in the same process,
// with a temporary folder as the data folder. serve() starts the server and points content_base at
// it, so it has to come before run(), which turns frames until the download built by download()
// reports finished. The tests then compare the request count, the progress text and the files on
// disk. The last test calls the persistent functions directly and needs no server.
class FramesTest : public testing::ProgressionTest {
 protected:
  // The process id and the test name keep tests that run at the same time out of each other's
  // folder.
  FramesTest() {
    folder = std::filesystem::temp_directory_path() /
             ("zub-frames-" + std::to_string(::getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    set_data_folder(folder);
  }
  // stop() makes listen_after_bind() return, so it must come before join(), which would otherwise
  // keep waiting. The thread is joinable only in tests that called serve().
  ~FramesTest() override {
    server.stop();
    if (thread.joinable()) thread.join();
    set_settings(Settings{});
    std::filesystem::remove_all(folder);
  }
  // Serves frames 0 to frames - 1 of every folder; frames < 0 serves every number.
  void serve(int frames_per_folder) {
    server.Get(R"(/content/Zub/(\w+)/Seq(\d+)\.jpg)",
               [frames_per_folder, this](const httplib::Request& req, httplib::Response& res) {
                 // Counted before the 404 check, so a request for a missing frame counts too. The
                 // counter is atomic because this handler runs on the server's threads.
                 ++requests;
                 const int n = std::stoi(req.matches[2]);
                 if (frames_per_folder >= 0 && n >= frames_per_folder) {
                   res.status = 404;
                   return;
                 }
                 res.set_content("frame " + req.matches[1].str() + " " + std::to_string(n), "image/jpeg");
               });
    server.set_keep_alive_max_count(1);  // no idle connection holds up the stop
    const int port = server.bind_to_any_port("127.0.0.1");
    thread = std::thread([this] { server.listen_after_bind(); });
    Settings s;
    s.content_base = "http://127.0.0.1:" + std::to_string(port) + "/content/";
    set_settings(s);
  }
  My_Download* download(std::vector<std::string> folders) {
    auto* d = scene().create("Download")->add<My_Download>();
    d->ProjectFolderString = "Zub";
    d->SubFolderOnServer = std::move(folders);
    // Every folder is given a count of 10, yet the endless folder is expected to yield 12, so this
    // count is not what ends a download.
    d->SubfolderFileCount = std::vector<int>(d->SubFolderOnServer.size(), 10);
    d->ProgressText = scene().create("Progress")->add<Text>();
    d->ShownWhileDownloading = scene().create("Strip");
    return d;
  }
  void run(My_Download* d, int limit = 5000) {
    for (int i = 0; i < limit && !d->finished(); ++i) {
      net::wait_for_requests(2);
      frames(1);
    }
    ASSERT_TRUE(d->finished());
  }

  std::filesystem::path folder;
  httplib::Server server;
  std::thread thread;
  std::atomic<int> requests{0};
};

TEST_F(FramesTest, EachFolderIsFetchedToItsFirstMissingFrame) {
  serve(10);
  auto* d = download({"Bag", "Rope"});
  frames(1);
  EXPECT_TRUE(d->ShownWhileDownloading->active_self());
  run(d);
  EXPECT_FALSE(d->ShownWhileDownloading->active_self());
  EXPECT_EQ(d->fetched, 20);
  // Ten hits and one 404 in each of the two folders: 2 * (10 + 1) = 22.
  EXPECT_EQ(requests, 22);
  EXPECT_EQ(d->ProgressText->text, "DONE");
  EXPECT_TRUE(std::filesystem::is_regular_file(folder / "Bag" / "Seq9.jpg"));
  EXPECT_FALSE(std::filesystem::exists(folder / "Bag" / "Seq10.jpg"));
  EXPECT_FALSE(std::filesystem::exists(folder / "Bag" / "Seq9.jpg.part"));
}

TEST_F(FramesTest, AFolderEndsAtTheMostFramesWhateverTheServerHolds) {
  serve(-1);
  auto* d = download({"Endless"});
  d->most_frames = 12;
  run(d);
  // Frames count from 0, so twelve of them end at Seq11.jpg.
  EXPECT_EQ(d->fetched, 12);
  EXPECT_FALSE(std::filesystem::exists(folder / "Endless" / "Seq12.jpg"));
}

TEST_F(FramesTest, WithoutAServerNothingIsFetchedAndNothingSaysDone) {
  auto* d = download({"Bag", "Rope"});
  run(d);
  EXPECT_EQ(d->fetched, 0);
  EXPECT_NE(d->ProgressText->text, "DONE");
  EXPECT_FALSE(d->ShownWhileDownloading->active_self());
}

TEST_F(FramesTest, SavedDataIsWholeAndAnUnwritableFolderSaysSo) {
  const std::vector<std::uint8_t> bytes{1, 2, 3};
  EXPECT_TRUE(persistent::SaveData("Pics/One.jpg", bytes));
  EXPECT_EQ(persistent::GetPersistentFile("Pics/One.jpg"), folder / "Pics" / "One.jpg");
  EXPECT_FALSE(persistent::GetPersistentFile(""));
  EXPECT_TRUE(persistent::IsDirectoryWritable(folder));
  EXPECT_FALSE(persistent::IsDirectoryWritable(folder / "missing"));
  // A name from the server never reaches a file outside the folder.
  for (const char* outside : {"../One.jpg", "Pics/../../One.jpg", "/tmp/One.jpg"}) {
    // The names cover a leading "..", a ".." that climbs past the folder after entering Pics, and
    // an absolute path, which the filesystem library's / operator would let replace the folder
    // altogether.
    EXPECT_FALSE(persistent::SaveData(outside, bytes)) << outside;
    EXPECT_FALSE(persistent::FileExists(folder / "Pics", outside)) << outside;
  }
  EXPECT_TRUE(persistent::FileExists(folder, "Pics/One.jpg"));

  std::vector<std::string> parts;
  for (const auto& p : (folder / "Made").relative_path()) parts.push_back(p.string());
  EXPECT_EQ(persistent::GetPersistentDataPath(parts), folder / "Made") << "made when its parent is there";
  EXPECT_TRUE(std::filesystem::is_directory(folder / "Made"));
  // The path is now folder/NoParent/Made. Only the last level may be created, so a missing parent
  // gives no path.
  parts.insert(parts.end() - 1, "NoParent");
  EXPECT_EQ(persistent::GetPersistentDataPath(parts), std::nullopt);
  set_data_folder(folder / "missing" / "deeper");
  std::filesystem::create_directories(folder / "missing");
  // Without write permission on "missing", its child "deeper" cannot be created and the save has
  // to fail. Root ignores these bits, hence the user check below.
  std::filesystem::permissions(folder / "missing",
                               std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  if (::geteuid() != 0) {
    EXPECT_FALSE(persistent::SaveData("Pics/Two.jpg", bytes));
  }
  std::filesystem::permissions(folder / "missing", std::filesystem::perms::owner_all);
}

}  // namespace
}  // namespace zub
