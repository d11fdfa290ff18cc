/*
 * Decides whether a requested path may be served: the text is checked first, then links are
 * resolved and the result is compared with the resolved folder.
 */
#include "content_path.h"

#include <system_error>

namespace zub::server {
namespace {

bool well_formed(std::string_view relative) {
  if (relative.empty()) return false;
  std::size_t start = 0;
  // The <= lets a trailing slash be seen: "a/" reaches start 2, equal to the size, finds an empty
  // part and is refused.
  while (start <= relative.size()) {
    const std::size_t end = std::min(relative.find('/', start), relative.size());
    const std::string_view part = relative.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    for (const char c : part) {
      if (c == '\\' || static_cast<unsigned char>(c) < 0x20) return false;
    }
    start = end + 1;
  }
  return true;
}

// Compares whole components, so /data/content2 is not inside /data/content.
bool inside(const std::filesystem::path& root, const std::filesystem::path& path) {
  auto r = root.begin();
  auto p = path.begin();
  for (; r != root.end(); ++r, ++p) {
    if (p == path.end() || *r != *p) return false;
  }
  return true;
}

}  // namespace

ContentFile find_content(const std::filesystem::path& folder, std::string_view relative) {
  if (!well_formed(relative)) return {ContentRefusal::malformed, {}};
  std::error_code error;
  const std::filesystem::path root = std::filesystem::canonical(folder, error);
  if (error) return {ContentRefusal::missing, {}};
  // Accepts a path whose tail does not exist, which the file test below then reports as missing.
  const std::filesystem::path real = std::filesystem::weakly_canonical(folder / relative, error);
  if (error) return {ContentRefusal::missing, {}};
  if (!inside(root, real)) return {ContentRefusal::outside, {}};
  if (!std::filesystem::is_regular_file(real, error)) return {ContentRefusal::missing, {}};
  return {ContentRefusal::none, real};
}

}  // namespace zub::server
