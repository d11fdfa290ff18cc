#pragma once
// Web requests. A request never blocks a frame: the client sends it and gathers its answer in the
// background of the frames, and a routine waits for it with `co_await`:
//
//   HttpAnswer answer = co_await net::post(url, {{"DeviceID", id}});
//   if (!answer.ok()) co_return;   // an answer with an error ends the exchange
//
// Only http and https are spoken, redirects included; every request has a time-out and a size limit.
// An empty address fails at once. The client belongs to the engine, not to a scene, so a request that
// nobody awaits any longer is still delivered after its scene has ended.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/scene/routine.h"

namespace zub {

class Texture;

namespace net {

struct RequestOptions {
  double timeout_seconds = 30;         // real seconds for the whole exchange, redirects included
  std::uint64_t max_bytes = 64 << 20;  // a larger answer (or download) fails
};

// Form fields, sent url-encoded in this order.
using FormFields = std::vector<std::pair<std::string, std::string>>;

struct HttpAnswer {
  std::string error;  // empty when the request succeeded; an HTTP status of 400 or more is an error
  long status = 0;    // the status of the last answer; 0 when none arrived
  std::string url;    // where the last answer came from, after redirects
  std::vector<std::pair<std::string, std::string>> headers;  // of the last answer, in order
  std::shared_ptr<const std::string> body;  // shared by the copies of an answer; empty for downloads

  bool ok() const { return error.empty(); }
  std::string_view text() const { return body ? std::string_view(*body) : std::string_view(); }
  std::span<const std::uint8_t> bytes() const;
  // The first header of that name, compared without case; empty when there is none.
  std::string_view header(std::string_view name) const;
  // The body decoded as a PNG or JPEG picture; none when it is not one.
  std::shared_ptr<Texture> image() const;
};

struct Exchange;

// A request on its way; copies share it. A routine awaits it and gets its answer.
class HttpRequest {
 public:
  explicit HttpRequest(std::shared_ptr<Exchange> exchange) : exchange_(std::move(exchange)) {}
  bool done() const;
  // The answer; complete once done().
  const HttpAnswer& answer() const;

  bool ready_now() const { return done(); }
  bool poll(const FrameClock&) const { return done(); }
  HttpAnswer result() const { return answer(); }

 private:
  std::shared_ptr<Exchange> exchange_;
};

HttpRequest get(std::string url, RequestOptions options = {});
HttpRequest post(std::string url, FormFields fields, RequestOptions options = {});
// Saves the body to a file, which appears whole on success and is left as it was on any failure.
HttpRequest download(std::string url, std::filesystem::path file, RequestOptions options = {});

// Requests sent and not yet answered.
int open_requests();
// Gathers answers until none is open or the limit of real seconds has passed (the driver's frames
// wait so); true when none is open.
bool wait_for_requests(double limit_seconds);

}  // namespace net
}  // namespace zub
