// The developers' picture fetch against a real server: a picture shows, and a page that is no picture,
// or an address that answers nothing, leaves the image as it was.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "online/download_textures.h"
#include "online_fixture.h"
#include "platform/scene/engine.h"
#include "platform/ui/image.h"

namespace zub::testing {
namespace {

DownloadTextures* fetcher = nullptr;

class OnlineDevAids : public OnlineDriveTest {
 protected:
  void SetUp() override {
    OnlineDriveTest::SetUp();
    const auto content = folder.path() / "server" / "content";
    std::filesystem::create_directories(content);
    std::filesystem::copy_file(std::filesystem::path(ZUB_ASSETS_DIR) / "Logo" / "promotion.png",
                               content / "Picture.png");
    std::ofstream(content / "Page.png") << "<html>not found</html>";
    start_server();
  }
  bool shows(const std::string& address) {
    Engine::register_scene("DriveTestPicture", [address](Scene& scene) {
      Object* o = scene.create("Picture");
      fetcher = o->add<DownloadTextures>();
      fetcher->TestImage = o->add<Image>();
      fetcher->MY_URL = address;
    });
    ok("load DriveTestPicture");
    // The answer comes in real time, the driver's waits are game time.
    for (int i = 0; i < 40 && !fetcher->shown; ++i) {
      ok("wait 0.1");
      std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
    return fetcher->shown;
  }
};

TEST_F(OnlineDevAids, OnlyAPictureThatDownloadsShows) {
  EXPECT_TRUE(shows(server->url() + "/content/Picture.png"));
  EXPECT_FALSE(shows(server->url() + "/content/Page.png"));
  EXPECT_FALSE(shows("http://127.0.0.1:9/Picture.png"));
}

}  // namespace
}  // namespace zub::testing
