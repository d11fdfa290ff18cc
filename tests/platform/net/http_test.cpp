// Web requests against a real server on the loopback address.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include "platform/net/http.h"
#include "platform/scene/engine.h"

namespace zub {
namespace {

using namespace std::chrono_literals;

// Reads in binary so that no byte is changed. A file that can't be opened gives an empty string.
std::string read_file(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class TestServer {
 public:
  TestServer() {
    // Runs through every byte value, zero included, so a body cut at a zero or changed as text
    // would be noticed.
    for (int i = 0; i < 3000; ++i) bytes.push_back(static_cast<char>(i % 256));
    server.Get("/text", [](const auto&, auto& res) { res.set_content("hello", "text/plain"); });
    server.Get("/bytes",
               [this](const auto&, auto& res) { res.set_content(bytes, "application/octet-stream"); });
    server.Get("/headers", [](const auto&, auto& res) {
      res.set_header("X-Zub", "yes");
      res.set_content("", "text/plain");
    });
    server.Get("/redirect", [](const auto&, auto& res) { res.set_redirect("/text"); });
    server.Get("/to-file", [](const auto&, auto& res) { res.set_redirect("file:///etc/hostname"); });
    // Answers after about 3 s, in steps of 50 ms that look at stopping, so that closing the server
    // never waits for the full time.
    server.Get("/slow", [this](const auto&, auto& res) {
      for (int i = 0; i < 60 && !stopping; ++i) std::this_thread::sleep_for(50ms);
      res.set_content("late", "text/plain");
    });
    server.Get("/big",
               [](const auto&, auto& res) { res.set_content(std::string(2 << 20, 'x'), "text/plain"); });
    // Sends the same 2 MiB as /big, in 32 pieces of 64 KiB, but in chunks and so without a length
    // in the header. A size limit can be noticed only while the data arrives. A failed write means
    // that the client has gone.
    server.Get("/big-stream", [](const auto&, auto& res) {
      res.set_chunked_content_provider("text/plain", [](std::size_t, httplib::DataSink& sink) {
        const std::string piece(64 << 10, 'x');
        for (int i = 0; i < 32; ++i)
          if (!sink.write(piece.data(), piece.size())) return false;
        sink.done();
        return true;
      });
    });
    server.Post("/form", [this](const httplib::Request& req, auto& res) {
      // Handlers run on the server's threads while the test reads posted from its own, so both
      // sides take the lock.
      std::lock_guard lock(mutex);
      posted.push_back(req.body);
      res.set_content(req.get_param_value("GameProgress"), "text/plain");
    });
    // Takes any free port, so test runs side by side don't collide.
    port = server.bind_to_any_port("127.0.0.1");
    // The constructor returns only once the server is running, so the first request can't come too
    // early.
    thread = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(1ms);
  }
  ~TestServer() {
    // Set before stop so that a running /slow handler gives up. The thread must be joined before
    // it is destroyed, or the program would be terminated.
    stopping = true;
    server.stop();
    thread.join();
  }
  std::string url(std::string_view path) const { return fmt::format("http://127.0.0.1:{}{}", port, path); }
  std::vector<std::string> posts() {
    std::lock_guard lock(mutex);
    // Returns a copy made under the lock, which the caller can read while more requests arrive.
    return posted;
  }

  std::string bytes;

 private:
  httplib::Server server;
  int port = 0;
  std::thread thread;
  std::atomic<bool> stopping{false};
  std::mutex mutex;
  std::vector<std::string> posted;
};

class Http : public ::testing::Test {
 protected:
  // Runs frames as the driver does: each waits for the open requests first.
  void settle() {
    // Bounded at 20 rounds of at most 2 s each, so a request that never ends fails its test rather
    // than hanging it.
    for (int i = 0; i < 20 && net::open_requests() > 0; ++i) {
      net::wait_for_requests(2);
      engine.frame(false);
    }
    // Runs one more frame even when nothing was open, so a frame always follows the last answer.
    engine.frame(false);
  }
  net::HttpAnswer fetch(const std::string& url, net::RequestOptions options = {}) {
    auto request = net::get(url, options);
    settle();
    EXPECT_TRUE(request.done()) << url;
    return request.answer();
  }

  // Declared before the engine and so destroyed after it: the server is still there while the
  // engine shuts down.
  TestServer server;
  Engine engine;
};

TEST_F(Http, AnswersAsTextBytesAndHeaders) {
  auto text = fetch(server.url("/text"));
  EXPECT_TRUE(text.ok()) << text.error;
  EXPECT_EQ(text.status, 200);
  EXPECT_EQ(text.text(), "hello");

  auto bytes = fetch(server.url("/bytes"));
  ASSERT_EQ(bytes.bytes().size(), server.bytes.size());
  EXPECT_TRUE(std::equal(bytes.bytes().begin(), bytes.bytes().end(),
                         reinterpret_cast<const std::uint8_t*>(server.bytes.data())));

  auto headers = fetch(server.url("/headers"));
  // Header names are matched without regard to case, and one that wasn't sent reads as empty.
  EXPECT_EQ(headers.header("x-zub"), "yes");
  EXPECT_EQ(headers.header("Content-Type"), "text/plain");
  EXPECT_EQ(headers.header("X-None"), "");

  auto missing = fetch(server.url("/missing"));
  EXPECT_EQ(missing.status, 404);
  // An answer that did arrive still carries an error when its status is one of failure, so callers
  // can look at error alone.
  EXPECT_EQ(missing.error, "HTTP 404");
}

TEST_F(Http, FollowsRedirectsOverHttpOnly) {
  auto redirected = fetch(server.url("/redirect"));
  EXPECT_TRUE(redirected.ok()) << redirected.error;
  EXPECT_EQ(redirected.text(), "hello");
  // The answer names the address it came from in the end, not the one asked for.
  EXPECT_TRUE(redirected.url.ends_with("/text")) << redirected.url;

  // The first refusal is met only after a redirect from an allowed address, so the rule must hold
  // for each hop and not just for the address given.
  const std::pair<std::string, const char*> refusals[] = {
      {server.url("/to-file"), "not supported"},
      {"file:///etc/hostname", "not supported"},
      {"ftp://127.0.0.1:1/x", "not supported"},
      {"not an address", "bad/illegal"},
  };
  for (const auto& [url, why] : refusals) {
    auto refused = fetch(url);
    EXPECT_NE(refused.error.find(why), std::string::npos) << url << ": " << refused.error;
    EXPECT_EQ(refused.text(), "") << url;
  }
}

TEST_F(Http, AnEmptyAddressFailsAtOnce) {
  auto request = net::get("");
  // The request is done before any frame has run, and it never counts as open.
  EXPECT_TRUE(request.done());
  EXPECT_EQ(request.answer().error, "empty address");
  EXPECT_EQ(net::open_requests(), 0);
}

TEST_F(Http, TimeOutAndSizeLimitEndARequest) {
  // The server would take about 3 s, ten times the limit.
  auto slow = fetch(server.url("/slow"), {.timeout_seconds = 0.3});
  EXPECT_NE(slow.error.find("timed out"), std::string::npos) << slow.error;
  for (const char* path : {"/big", "/big-stream"}) {
    // The limit is half of what both paths send. The part that had already arrived is dropped, so
    // the text is empty.
    auto big = fetch(server.url(path), {.max_bytes = 1 << 20});
    EXPECT_EQ(big.error, "the answer is larger than 1048576 bytes") << path;
    EXPECT_EQ(big.text(), "") << path;
  }
  // An answer of exactly the limit's size is still accepted.
  EXPECT_EQ(fetch(server.url("/big"), {.max_bytes = 2 << 20}).text().size(), 2u << 20);
}

TEST_F(Http, PostsFormFieldsInOrderUrlEncoded) {
  auto answer = [&] {
    auto request = net::post(server.url("/form"), {{"DeviceID", "a b&c"}, {"GameProgress", "Gold/500/"}});
    settle();
    return request.answer();
  }();
  EXPECT_EQ(answer.text(), "Gold/500/");
  ASSERT_EQ(server.posts().size(), 1u);
  // Fields go out in the order given, with the space as %20, & as %26 and / as %2F. Unescaped, the
  // & inside the first value would start a new field.
  EXPECT_EQ(server.posts()[0], "DeviceID=a%20b%26c&GameProgress=Gold%2F500%2F");
}

struct Asker : Component {
  std::string got;
  bool finished = false;
  // The address is taken by value because the routine keeps its parameters while it waits; a
  // reference could outlive the string it was started with.
  Routine ask(std::string url) {
    net::HttpAnswer answer = co_await net::get(url);
    got = answer.ok() ? std::string(answer.text()) : answer.error;
    finished = true;
  }
};

TEST_F(Http, RoutinesAwaitAnswersAndRequestsOutliveTheirScene) {
  Asker* asker = nullptr;
  Engine::register_scene("Asking", [&](Scene& scene) { asker = scene.create("asker")->add<Asker>(); });
  Engine::register_scene("Next", [](Scene&) {});
  engine.load_scene_now("Asking");

  // A routine runs at once up to its first real wait. This request is already done, so the routine
  // reaches its end inside start_routine.
  asker->start_routine(asker->ask(""));
  EXPECT_TRUE(asker->finished) << "an empty address does not wait a frame";
  EXPECT_EQ(asker->got, "empty address");

  asker->start_routine(asker->ask(server.url("/text")));
  // finished is still true from the first ask, so it says nothing by itself; only together with
  // the text does it show that the answer has come.
  EXPECT_FALSE(asker->finished && asker->got == "hello");
  settle();
  EXPECT_EQ(asker->got, "hello");

  // Sent, not awaited, and its scene ends before the answer; another is awaited by a routine that ends.
  net::post(server.url("/form"), {{"GameProgress", "sent"}});
  // This routine ends with its scene while the request is under way. From the next line on asker
  // points to a destroyed component, so only the server and the count of open requests are
  // checked.
  asker->start_routine(asker->ask(server.url("/redirect")));
  engine.load_scene_now("Next");
  settle();
  // The post arrived exactly once, although its handle was dropped at once and the scene it was
  // sent from is gone.
  EXPECT_EQ(server.posts(), std::vector<std::string>{"GameProgress=sent"});
  EXPECT_EQ(net::open_requests(), 0);
}

TEST_F(Http, WaitingForRequestsStopsAtItsLimit) {
  auto slow = net::get(server.url("/slow"));
  // Dropping the handle doesn't cancel the request, which still counts among the open ones.
  net::get(server.url("/text"));
  EXPECT_EQ(net::open_requests(), 2);
  // 0.2 s is enough for /text but not for /slow, so the wait gives up with one request left and
  // answers false.
  EXPECT_FALSE(net::wait_for_requests(0.2));
  EXPECT_EQ(net::open_requests(), 1);
  EXPECT_FALSE(slow.done());
}

TEST_F(Http, DownloadsAreWrittenWholeOrNotAtAll) {
  const auto folder = std::filesystem::temp_directory_path() / ("zub_download_" + std::to_string(::getpid()));
  const auto file = folder / "Movies" / "Intro.mp4";
  // Neither the folder nor Movies exists yet, so the download has to make them.
  auto ok = net::download(server.url("/bytes"), file);
  settle();
  EXPECT_TRUE(ok.answer().ok()) << ok.answer().error;
  EXPECT_EQ(read_file(file), server.bytes);

  // One download breaks off at the size limit with part of its data received, the other gets a
  // 404. Neither may touch the file that the first download left.
  for (const char* path : {"/big-stream", "/missing"}) {
    net::download(server.url(path), file, {.max_bytes = 1 << 20});
    settle();
    EXPECT_EQ(read_file(file), server.bytes) << path << " leaves the earlier file";
  }
  auto fresh = net::download(server.url("/missing"), folder / "none.zip");
  settle();
  EXPECT_FALSE(fresh.answer().ok());
  std::vector<std::string> names;
  // Each folder holds a single entry and a folder is listed before its contents, so the order of
  // names is fixed. A leftover partial file or none.zip would make the list longer.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  EXPECT_EQ(names, (std::vector<std::string>{"Movies", "Intro.mp4"})) << "no temporary file stays";
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace zub
