// The cloud backup against a real server: a wiped device gets its progress back, and a server that is
// gone, slow or answering nonsense damages nothing.
#include <httplib.h>

#include <chrono>
#include <thread>

#include "online_fixture.h"

namespace zub::testing {
namespace {

using namespace std::chrono_literals;
using OnlineBackup = OnlineDriveTest;

// The sequence matters: the first menu visit registers the device, the values are set after it,
// and the second visit sends them up.
TEST_F(OnlineBackup, AWipedDeviceGetsItsProgressBack) {
  ok("load MainMenu");
  ok("wait 1");
  EXPECT_EQ(get_int("protected", "FirstTimeOnline"), 1) << "a fresh device registers and restores";
  ok("set protected Gold int 777");
  ok("set protected Complete_LW_Challenge int 1");
  ok("set save My_LW_Fighter.txt?tag=Power float 1500.5");
  ok("set save My_LW_FighterCareer.txt?tag=CareerStage int 12");
  ok("load MainMenu");
  ok("wait 1");  // the upload

  // The fixture's server keeps running across this restart, so the values read below can only have
  // come back from it.
  restart();  // empty stores, the same device
  ok("load MainMenu");
  ok("until text \"PROGRESS RESTORED\" 3");
  EXPECT_EQ(get_int("protected", "Gold"), 777);
  EXPECT_EQ(get_int("protected", "Complete_LW_Challenge"), 1);
  // 1500.5 has an exact binary form, so plain equality holds after the trip through the server.
  EXPECT_EQ(ok("get save My_LW_Fighter.txt?tag=Power")["value"], 1500.5);
  EXPECT_EQ(get_int("save", "My_LW_FighterCareer.txt?tag=CareerStage"), 12);
  EXPECT_EQ(get_int("protected", "FirstTimeOnline"), 1);
  ok("dismiss");
  ok("wait 0.5");
  EXPECT_EQ(ok("screen")["scene"], "MainMenu");
}

// A server that answers every request with a page of its own.
struct GarbageServer {
  httplib::Server http;
  std::thread serving;
  int port = 0;
  // The delay is captured by value because the handlers outlive the constructor. Binding before
  // the thread starts means `port` is known, and url() usable, once construction ends.
  explicit GarbageServer(std::chrono::milliseconds delay) {
    http.set_keep_alive_max_count(1);
    auto answer = [delay](const httplib::Request&, httplib::Response& res) {
      std::this_thread::sleep_for(delay);
      res.set_content("<html><body>It works!</body></html>", "text/html");
    };
    http.Get(".*", answer);
    http.Post(".*", answer);
    port = http.bind_to_any_port("127.0.0.1");
    serving = std::thread([this] { http.listen_after_bind(); });
  }
  // Stopping makes listen_after_bind return, which lets the join finish; destroying a thread still
  // joinable would end the program.
  ~GarbageServer() {
    http.stop();
    serving.join();
  }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port); }
};

TEST_F(OnlineBackup, AServerGoneSlowOrTalkingNonsenseDamagesNothing) {
  server.reset();
  GarbageServer nonsense(0ms), slow(2500ms);
  // Each address gets a restart first, so a value left by one case cannot pass the next.
  for (const std::string& url : {std::string("http://127.0.0.1:9"), nonsense.url(), slow.url()}) {
    restart();
    point_at(url);
    ok("set protected Gold int 50");
    ok("load MainMenu");
    ok("wait 3");
    EXPECT_EQ(get_int("protected", "Gold"), 50) << url;
    // get_int also gives 0 for a missing key, so this holds whether the flag was never written or
    // is zero.
    EXPECT_EQ(get_int("protected", "FirstTimeOnline"), 0) << url << ": nothing was restored";
    EXPECT_EQ(ok("screen")["scene"], "MainMenu") << url;
    EXPECT_EQ(ok("get save My_LW_Fighter.txt?tag=Name")["value"], "My_LW_Fighter") << url;
  }
}

}  // namespace
}  // namespace zub::testing
