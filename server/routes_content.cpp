/*
 * Serves files below the content folder. find_content maps the path to a file or a refusal; a
 * refusal becomes a 4xx, and a file is sent in pieces by a provider that the HTTP library calls
 * after the handler has returned.
 */
#include <fstream>
#include <memory>

#include "content_path.h"
#include "form.h"
#include "routes.h"

namespace zub::server {
namespace {

// The comparison is case-sensitive: ".JPG" gets the general binary type.
std::string content_type(const std::filesystem::path& file) {
  const std::string extension = file.extension().string();
  if (extension == ".mp4") return "video/mp4";
  if (extension == ".zip") return "application/zip";
  if (extension == ".jpg" || extension == ".jpeg") return "image/jpeg";
  if (extension == ".png") return "image/png";
  return "application/octet-stream";
}

}  // namespace

void add_content_routes(httplib::Server& server, Services& services) {
  server.Get("/content/(.*)", guarded([&](const httplib::Request& req, httplib::Response& res) {
               const ContentFile found = find_content(services.content_folder, req.matches[1].str());
               // Each refusal throws, so the code below runs only with a file that was found.
               switch (found.refusal) {
                 case ContentRefusal::malformed:
                   throw BadRequest(400, "bad content path");
                 case ContentRefusal::outside:
                   throw BadRequest(403, "outside the content folder");
                 case ContentRefusal::missing:
                   throw BadRequest(404, "no such content");
                 case ContentRefusal::none:
                   break;
               }
               // Shared ownership, because the provider needs the open stream after this handler
               // ends and std::function requires a copyable callable.
               auto file = std::make_shared<std::ifstream>(found.path, std::ios::binary);
               const auto size = static_cast<std::size_t>(std::filesystem::file_size(found.path));
               if (!*file) throw BadRequest(404, "no such content");
               // Streamed in pieces: the intro video need not sit in memory once per download.
               res.set_content_provider(
                   size, content_type(found.path),
                   [file](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                     char buffer[64 * 1024];
                     // Each call seeks for itself, since a range request may start anywhere.
                     file->seekg(static_cast<std::streamoff>(offset));
                     // At most 64 KiB per call; the library calls again for the rest. A file of
                     // 150,000 bytes goes out as 65,536, 65,536 and 18,928.
                     const std::size_t want = std::min(length, sizeof buffer);
                     file->read(buffer, static_cast<std::streamsize>(want));
                     const auto got = static_cast<std::size_t>(file->gcount());
                     // Nothing could be read although bytes are still due, for instance from a
                     // file that has shrunk; false ends the transfer.
                     if (got == 0) return false;
                     return sink.write(buffer, got);
                   });
             }));
}

}  // namespace zub::server
