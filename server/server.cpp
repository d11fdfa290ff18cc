#include "server.h"

#include <sys/socket.h>

#include <memory>
#include <stdexcept>

#include "form.h"
#include "locale_country.h"

namespace zub::server {
namespace {

constexpr std::size_t worker_threads = 64;

}  // namespace

// Listening again on a listening socket only changes its backlog.
void Listener::widen_backlog() { ::listen(svr_sock_, SOMAXCONN); }

Server::Server(const Options& options)
    : options_(options),
      storage_(options.data),
      backups_(storage_),
      online_(storage_),
      promo_(storage_),
      services_{backups_,
                online_,
                promo_,
                load_campaign(options.data),
                options.content,
                options.clock,
                country_of_environment()} {
  add_backup_routes(http_, services_);
  add_online_routes(http_, services_);
  add_promo_routes(http_, services_);
  add_content_routes(http_, services_);
  add_world_routes(http_, services_);
  http_.set_payload_max_length(max_body_bytes);
  // A worker serves one connection until it closes, so the pool must outnumber the connections kept open at
  // once (a proxy's upstream pool); idle ones are let go soon to free their workers.
  http_.new_task_queue = [] {
    // The library takes ownership of the queue it is handed.
    return static_cast<httplib::TaskQueue*>(std::make_unique<httplib::ThreadPool>(worker_threads).release());
  };
  http_.set_keep_alive_timeout(2);
  http_.set_keep_alive_max_count(1000);
  // Small answers must not wait for the peer's delayed acknowledgement.
  http_.set_tcp_nodelay(true);
  // Answers of the library itself (no such path, a body too large) get their line of text too.
  http_.set_error_handler(
      httplib::Server::HandlerWithResponse([](const httplib::Request&, httplib::Response& res) {
        if (!res.body.empty()) return httplib::Server::HandlerResponse::Unhandled;
        answer_text(res,
                    res.status == 404   ? "no such path"
                    : res.status == 413 ? "request too large"
                                        : "bad request",
                    res.status);
        return httplib::Server::HandlerResponse::Handled;
      }));
  http_.set_post_routing_handler([this](const httplib::Request&, httplib::Response& res) {
    res.set_header("Date", http_date(services_.clock));
  });
}

std::string Server::bind() {
  int port = options_.port;
  if (port == 0) {
    port = http_.bind_to_any_port(options_.host);
  } else if (!http_.bind_to_port(options_.host, port)) {
    port = -1;
  }
  if (port < 0) {
    throw std::runtime_error("cannot listen on " + options_.host + ":" + std::to_string(options_.port));
  }
  http_.widen_backlog();
  return "http://" + options_.host + ":" + std::to_string(port);
}

bool Server::run() { return http_.listen_after_bind(); }

void Server::stop() { http_.stop(); }

}  // namespace zub::server
