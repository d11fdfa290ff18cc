// Sound and web requests as the driver runs them: clips played are in `stats`, and a frame waits for an
// open request, so an answer arrives at the same frame however slow the server is.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <thread>

#include "drive_fixture.h"
#include "platform/audio/clip.h"
#include "platform/audio/voices.h"
#include "platform/net/http.h"

namespace zub::testing {
namespace {

using namespace std::chrono_literals;

struct Bell : Component {
  void Start() override {
    const std::vector<std::int16_t> tone(2205, 1000);
    audio::play(AudioClip::from_samples("DriveTestBell", tone, 22050, 1), 1, false);
  }
};

// Asks the server once and notes the frame at which the answer came.
struct Caller : Component {
  explicit Caller(std::string url) : url(std::move(url)) {}
  std::string url;
  long asked_at = 0, answered_at = 0;
  std::string answer;
  void Start() override { start_routine(call()); }
  Routine call() {
    asked_at = time().frame_count;
    net::HttpAnswer reply = co_await net::get(url);
    answered_at = time().frame_count;
    answer = std::string(reply.text());
  }
};

using MediaInDriver = DriveTest;

TEST_F(MediaInDriver, ClipsPlayedAreInStats) {
  Engine::register_scene("DriveTestBell", [](Scene& scene) { scene.create("bell")->add<Bell>(); });
  ok("load DriveTestBell");
  const drive::Json sounds = ok("stats")["sounds"];
  ASSERT_FALSE(sounds.empty());
  EXPECT_EQ(sounds.back(), "DriveTestBell");
}

TEST_F(MediaInDriver, AFrameWaitsForAnOpenRequest) {
  httplib::Server server;
  server.set_keep_alive_max_count(1);  // so that stopping waits for no idle connection
  server.Get("/late", [](const auto&, auto& res) {
    std::this_thread::sleep_for(300ms);
    res.set_content("late", "text/plain");
  });
  const int port = server.bind_to_any_port("127.0.0.1");
  std::thread serving([&] { server.listen_after_bind(); });
  const std::string url = "http://127.0.0.1:" + std::to_string(port) + "/late";
  Engine::register_scene("DriveTestCaller",
                         [url](Scene& scene) { scene.create("caller")->add<Caller>(url); });

  ok("load DriveTestCaller");
  ok("wait 0.05");
  const Caller& caller = *driver->engine().find("caller")->get<Caller>();
  EXPECT_EQ(caller.answer, "late");
  EXPECT_EQ(caller.answered_at, caller.asked_at + 1) << "the next frame waited for the answer";
  server.stop();
  serving.join();
}

}  // namespace
}  // namespace zub::testing
