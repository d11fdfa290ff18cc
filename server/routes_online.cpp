/*
 * Serves the online fighter paths: the highest id, one fighter by id, and saving a player's own
 * record. A client can take the highest id, pick a number from 1 up to it and ask for that
 * fighter.
 */
#include <limits>

#include "form.h"
#include "routes.h"

namespace zub::server {
namespace {

// Both fields are read before the store is called, so a refused field saves nothing. The answer is
// the record's id and a slash, such as "21/" for the first player on a new database; max-id
// answers with the bare number.
void save_fighter(Services& services, const httplib::Request& req, httplib::Response& res) {
  const std::string player = player_name_field(req, "GooglePlayID");
  const std::string record =
      record_field(req, "MultiplayerFighter", max_online_record_bytes, RecordShape::one_fighter);
  answer_text(res, std::to_string(services.online.save(player, record)) + "/");
}

}  // namespace

void add_online_routes(httplib::Server& server, Services& services) {
  server.Get("/online/max-id", guarded([&](const httplib::Request&, httplib::Response& res) {
               answer_text(res, std::to_string(services.online.max_id()));
             }));
  server.Post("/online/fighter", guarded([&](const httplib::Request& req, httplib::Response& res) {
                const std::int64_t id =
                    integer_field(req, "UniqueID", 1, std::numeric_limits<std::int64_t>::max());
                const std::optional<std::string> record = services.online.fighter(id);
                if (!record) throw BadRequest(404, "no fighter with that id");
                answer_text(res, *record);
              }));
  // Both keep one record per player name; an update from a name not yet known registers it.
  server.Post("/online/register", guarded([&](const httplib::Request& req, httplib::Response& res) {
                save_fighter(services, req, res);
              }));
  server.Post("/online/update", guarded([&](const httplib::Request& req, httplib::Response& res) {
                save_fighter(services, req, res);
              }));
}

}  // namespace zub::server
