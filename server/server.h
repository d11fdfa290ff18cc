#pragma once
// The whole server: its database, its routes and the HTTP listener, for the program and for the benchmark.

#include <httplib.h>

#include <string>

#include "backup_store.h"
#include "online_store.h"
#include "options.h"
#include "promo_store.h"
#include "routes.h"

namespace zub::server {

// The library's listener with a backlog fit for many players connecting at once; its own is five, and a
// connection refused from a full backlog waits a second before the client tries again.
class Listener : public httplib::Server {
 public:
  void widen_backlog();
};

class Server {
 public:
  // Opens the database and reads the campaign; throws std::runtime_error on a fault of either.
  explicit Server(const Options& options);

  // Binds the listening socket; returns the address clients use, such as "http://127.0.0.1:41234".
  std::string bind();
  // Serves until stop(); returns false when the listener failed.
  bool run();
  // Safe from any thread.
  void stop();

  BackupStore& backups() { return backups_; }

 private:
  Options options_;
  Storage storage_;
  BackupStore backups_;
  OnlineStore online_;
  PromoStore promo_;
  Services services_;
  Listener http_;
};

}  // namespace zub::server
