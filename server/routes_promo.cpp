/*
 * Serves the promotion paths: the current campaign, reports of started versions and paid rewards,
 * and the questions that read those reports back. Reports go to the promo store under the device's
 * key, and the questions compare them with the version of the configured campaign, if there is
 * one.
 */
#include <limits>

#include "device_key.h"
#include "form.h"
#include "routes.h"

namespace zub::server {
namespace {

// Versions are limited to the 32-bit range, up to 2,147,483,647, although the store takes 64-bit
// values.
constexpr std::int64_t max_version = std::numeric_limits<std::int32_t>::max();

// Without a campaign the result is empty: installed then answers 0, while received still falls
// back to the last rewarded version.
std::optional<std::int64_t> campaign_version(const Services& services) {
  if (!services.campaign) return std::nullopt;
  return services.campaign->version;
}

// Shared by the current and the older report path, so both store the same row and give the same
// answer.
void report_started(Services& services, const httplib::Request& req, httplib::Response& res) {
  const std::string key = device_key(device_id_field(req));
  services.promo.report_started(key, integer_field(req, "Version", 0, max_version));
  answer_text(res, "ok@");
}

}  // namespace

void add_promo_routes(httplib::Server& server, Services& services) {
  server.Get("/promo/campaign", guarded([&](const httplib::Request& req, httplib::Response& res) {
               if (!services.campaign) throw BadRequest(404, "no campaign");
               const std::string host = req.get_header_value("Host");
               // The client's Host value is handed to campaign_record, so an empty one, or one
               // with "@", "/" or a space, is refused first. "localhost:8080" passes.
               if (host.empty() || host.find_first_of("@/ ") != std::string::npos) {
                 throw BadRequest(400, "bad Host header");
               }
               answer_text(res, campaign_record(*services.campaign, host));
             }));
  server.Post("/promo/version", guarded([&](const httplib::Request& req, httplib::Response& res) {
                report_started(services, req, res);
              }));
  // The older path of the same report, still sent by the game's version reporter.
  server.Post("/Rewards/InsertRewards.php", guarded([&](const httplib::Request& req, httplib::Response& res) {
                report_started(services, req, res);
              }));
  server.Post("/promo/installed", guarded([&](const httplib::Request& req, httplib::Response& res) {
                const std::string key = device_key(device_id_field(req));
                answer_text(res, std::to_string(services.promo.installed(key, campaign_version(services))));
              }));
  server.Post("/promo/received", guarded([&](const httplib::Request& req, httplib::Response& res) {
                const std::string key = device_key(device_id_field(req));
                answer_text(res, std::to_string(services.promo.received(key, campaign_version(services))));
              }));
  server.Post("/promo/report", guarded([&](const httplib::Request& req, httplib::Response& res) {
                const std::string key = device_key(device_id_field(req));
                // The field name is part of the protocol and must keep this spelling to match what
                // clients send.
                services.promo.report_rewarded(key, integer_field(req, "RecievedReward", 0, max_version));
                answer_text(res, "ok@");
              }));
}

}  // namespace zub::server
