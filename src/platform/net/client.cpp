// The web client: libcurl's multi interface, advanced once a frame at its start, so that the answers
// that arrived since the last frame reach their routines in this one.
#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "platform/log.h"
#include "platform/net/exchange.h"
#include "platform/net/http.h"
#include "platform/scene/engine.h"

namespace zub::net {
namespace {

// Lives in the engine's persistent scene, so it outlives every other scene.
class Client {
 public:
  explicit Client(Scene&) {
    // The static makes curl's global set-up run once in the process, before the first handle is
    // made.
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!initialised) log::error("the web client cannot start");
    multi_ = curl_multi_init();
    engine().add_hook(EnginePhase::input, [this] { gather(); });
  }
  ~Client() {
    for (auto& x : open_) {
      // curl wants each easy handle taken off the multi handle before the latter is cleaned up.
      // The easy handle itself is freed with its Exchange, and fail() marks the request done for
      // whoever still holds it.
      curl_multi_remove_handle(multi_, x->easy);
      x->fail("the program is closing");
    }
    curl_multi_cleanup(multi_);
  }
  Client(const Client&) = delete;
  Client& operator=(const Client&) = delete;

  HttpRequest send(std::shared_ptr<Exchange> x) {
    // An exchange that failed in make() is already done and has no usable handle, so it stays out
    // of open_. For the others, adding the handle only enlists it; gather() does the transfer.
    if (!x->done) {
      if (curl_multi_add_handle(multi_, x->easy) == CURLM_OK)
        open_.push_back(x);
      else
        x->fail("the request cannot be sent");
    }
    return HttpRequest(std::move(x));
  }

  int open() const { return static_cast<int>(open_.size()); }

  // Moves every transfer as far as it can go without waiting, and completes the finished ones.
  void gather() {
    if (open_.empty()) return;
    int running = 0;
    curl_multi_perform(multi_, &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
      if (message->msg != CURLMSG_DONE) continue;
      // Removing the handle invalidates the message, so both values are copied out first.
      CURL* easy = message->easy_handle;
      const CURLcode result = message->data.result;
      curl_multi_remove_handle(multi_, easy);
      auto it = std::find_if(open_.begin(), open_.end(), [easy](const auto& x) { return x->easy == easy; });
      if (it == open_.end()) continue;
      // This copy keeps the exchange alive once open_ lets go of it, even if no request holds it
      // any more. finish() frees the easy handle, which therefore has to be off the multi handle
      // by now.
      auto x = *it;
      open_.erase(it);
      x->finish(result);
    }
  }

  bool wait(double limit_seconds) {
    using clock = std::chrono::steady_clock;
    const auto end = clock::now() + std::chrono::duration<double>(limit_seconds);
    // Gathering before the clock is looked at means that a limit of 0 still collects what has
    // already arrived.
    gather();
    while (!open_.empty()) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - clock::now()).count();
      if (left <= 0) break;
      // The poll returns early when a transfer has something to do. Otherwise it sleeps in slices
      // of at most 100 ms, so a quiet limit of 0.25 s takes about 100, 100 and 50 ms.
      curl_multi_poll(multi_, nullptr, 0, static_cast<int>(std::min<long long>(left, 100)), nullptr);
      gather();
    }
    return open_.empty();
  }

 private:
  CURLM* multi_ = nullptr;
  std::vector<std::shared_ptr<Exchange>> open_;
};

Client& client() { return engine().persistent_scene().extension<Client>(); }

}  // namespace

bool HttpRequest::done() const { return exchange_->done; }
const HttpAnswer& HttpRequest::answer() const { return exchange_->answer; }

HttpRequest get(std::string url, RequestOptions options) {
  return client().send(Exchange::make(std::move(url), std::nullopt, std::nullopt, options));
}

HttpRequest post(std::string url, FormFields fields, RequestOptions options) {
  return client().send(Exchange::make(std::move(url), encode_form(fields), std::nullopt, options));
}

HttpRequest download(std::string url, std::filesystem::path file, RequestOptions options) {
  return client().send(Exchange::make(std::move(url), std::nullopt, std::move(file), options));
}

// Without an engine there is no client to ask, and so nothing can be open.
int open_requests() { return has_engine() ? client().open() : 0; }

bool wait_for_requests(double limit_seconds) { return !has_engine() || client().wait(limit_seconds); }

}  // namespace zub::net
