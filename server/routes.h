#pragma once
// The server's paths, grouped by feature. Every answer is plain text unless it is a file.

#include <httplib.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "backup_store.h"
#include "campaign.h"
#include "http_date.h"
#include "online_store.h"
#include "promo_store.h"

namespace zub::server {

// What the routes share; owned by the Server, which outlives every request.
struct Services {
  BackupStore& backups;
  OnlineStore& online;
  PromoStore& promo;
  std::optional<Campaign> campaign;
  std::filesystem::path content_folder;
  Clock clock;
  std::string country;  // two upper-case letters, "XX" when unknown
};

void add_backup_routes(httplib::Server& server, Services& services);
void add_online_routes(httplib::Server& server, Services& services);
void add_promo_routes(httplib::Server& server, Services& services);
void add_content_routes(httplib::Server& server, Services& services);
void add_world_routes(httplib::Server& server, Services& services);

using Route = std::function<void(const httplib::Request&, httplib::Response&)>;
// Turns BadRequest into its 4xx and any other failure into a 500, each with one line of text.
httplib::Server::Handler guarded(Route route);
void answer_text(httplib::Response& res, std::string_view text, int status = 200);
// One line on standard error, for the operator.
void log_line(std::string_view text);

}  // namespace zub::server
