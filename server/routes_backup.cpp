/*
 * Serves the backup paths: a device can ask whether it is known, register, upload a full backup
 * and read back its parts one by one. Each handler turns the request's device id into a key, which
 * is what the backup store is asked with. The handlers run under guarded, so a BadRequest thrown
 * while a field is read ends the request before the store is touched.
 */
#include "device_key.h"
#include "form.h"
#include "routes.h"

namespace zub::server {
namespace {

// Shared by the three read paths, which differ only in the part they ask for. A read without a
// record becomes a 404, not an empty answer.
void read_part(Services& services, BackupPart part, const httplib::Request& req, httplib::Response& res) {
  const std::optional<std::string> record = services.backups.read(device_key(device_id_field(req)), part);
  if (!record) throw BadRequest(404, "unknown device");
  answer_text(res, *record);
}

}  // namespace

// The handlers outlive this call. Capturing by reference is enough because services is itself a
// reference, so they refer to the caller's Services object, which must live as long as the server.
void add_backup_routes(httplib::Server& server, Services& services) {
  // The game logs this answer for support: the short hash lets a support request be matched to its row.
  server.Post("/backup/check", guarded([&](const httplib::Request& req, httplib::Response& res) {
                const std::string key = device_key(device_id_field(req));
                answer_text(res, short_hash(key) + (services.backups.known(key) ? "/known/" : "/new/"));
              }));
  server.Post("/backup/register", guarded([&](const httplib::Request& req, httplib::Response& res) {
                const std::string key = device_key(device_id_field(req));
                const std::string progress =
                    record_field(req, "GameProgress", max_progress_bytes, RecordShape::tokens);
                // False means the store kept what it had; the log line and the answer both tell
                // the two cases apart.
                const bool stored = services.backups.register_device(key, progress);
                log_line("register " + short_hash(key) + (stored ? " stored" : " kept the upload"));
                answer_text(res, stored ? "registered/" : "kept/");
              }));
  server.Post("/backup/upload", guarded([&](const httplib::Request& req, httplib::Response& res) {
                // All fields are read before the upload, so a refusal of the last one leaves the
                // stored backup as it was.
                const std::string key = device_key(device_id_field(req));
                const std::string progress =
                    record_field(req, "GameProgress", max_progress_bytes, RecordShape::tokens);
                const std::string fighters =
                    record_field(req, "Fighters", max_fighters_bytes, RecordShape::fighter_list);
                const std::string moves = record_field(req, "Others", max_moves_bytes, RecordShape::tokens);
                // Committed before the answer leaves: an acknowledged backup survives a crash of the server.
                services.backups.upload(key, progress, fighters, moves);
                answer_text(res, "saved/");
              }));
  server.Post("/backup/progress", guarded([&](const httplib::Request& req, httplib::Response& res) {
                read_part(services, BackupPart::progress, req, res);
              }));
  server.Post("/backup/fighters", guarded([&](const httplib::Request& req, httplib::Response& res) {
                read_part(services, BackupPart::fighters, req, res);
              }));
  server.Post("/backup/moves", guarded([&](const httplib::Request& req, httplib::Response& res) {
                read_part(services, BackupPart::moves, req, res);
              }));
}

}  // namespace zub::server
