/*
 * Wraps route functions so that their exceptions become text answers, and holds the answer and log
 * helpers that the routes share.
 */
#include <cstdio>
#include <mutex>

#include "form.h"
#include "routes.h"

namespace zub::server {

httplib::Server::Handler guarded(Route route) {
  return [route = std::move(route)](const httplib::Request& req, httplib::Response& res) {
    try {
      route(req, res);
    } catch (const BadRequest& e) {
      answer_text(res, e.what(), e.status);
    } catch (const std::exception& e) {
      // The details go to the log only; the client gets a fixed text.
      log_line(std::string("error on ") + req.path + ": " + e.what());
      answer_text(res, "internal error", 500);
    }
  };
}

void answer_text(httplib::Response& res, std::string_view text, int status) {
  res.status = status;
  res.set_content(std::string(text), "text/plain; charset=utf-8");
}

void log_line(std::string_view text) {
  // One mutex for all callers, since requests run on several threads.
  static std::mutex mutex;
  std::scoped_lock lock(mutex);
  // A string_view need not end in a null character, so its length is passed along.
  std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
}

}  // namespace zub::server
