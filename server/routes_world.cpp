#include "routes.h"

namespace zub::server {

void add_world_routes(httplib::Server& server, Services& services) {
  // Shaped like a geolocation service's answer: every value quoted and followed by a comma, the country
  // first.
  server.Get("/geo/json.gp", guarded([&](const httplib::Request&, httplib::Response& res) {
               res.set_content("{\"countryCode\":\"" + services.country +
                                   "\",\"longitude\":\"0\",\"latitude\":\"0\",\"source\":\"locale\"}",
                               "application/json");
             }));
  server.Get("/geo/countryCode", guarded([&](const httplib::Request&, httplib::Response& res) {
               answer_text(res, services.country);
             }));
  // Every answer carries the Date header; this page exists for clients that want nothing else.
  server.Get("/date",
             guarded([&](const httplib::Request&, httplib::Response& res) { answer_text(res, "ok"); }));
}

}  // namespace zub::server
