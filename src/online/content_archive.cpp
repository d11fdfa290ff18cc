/*
 * Checks a zip archive completely before unpacking it. unpack_content_archive first tests the
 * archive as a whole, then passes each entry name through refused_content_entry, and only then
 * extracts. Errors travel as text, and an empty string means success at each step.
 */
#include "online/content_archive.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "platform/log.h"

namespace zub {
namespace {

// The game's own files at the top of the data folder, by exact name or by prefix.
constexpr std::array<std::string_view, 2> kOwnNames = {"settings.yaml", "device-id"};
constexpr std::array<std::string_view, 3> kOwnPrefixes = {"zub.", "zub-", "device-id."};

// Gives the top-level name an entry would create: "./zub.db/a" yields "zub.db". A name without a
// slash is returned whole, because substr accepts npos as its length.
std::string_view first_part(std::string_view name) {
  while (name.starts_with("./")) name.remove_prefix(2);
  return name.substr(0, name.find('/'));
}

bool lower_equal(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(x) == std::tolower(y);
         });
}

}  // namespace

std::string refused_content_entry(const net::ZipEntry& entry) {
  if (auto reason = net::ZipArchive::unsafe_reason(entry); !reason.empty()) return reason;
  // Some systems read a backslash as a folder separator, while first_part splits at "/" alone.
  if (entry.name.find('\\') != std::string::npos) return "a backslash in its name";
  // Case is ignored: a folder on a case-blind disk would take "ZUB.DB" for the stores.
  const std::string_view top = first_part(entry.name);
  for (auto own : kOwnNames)
    if (lower_equal(top, own)) return "it would replace the game's own files";
  // The size test keeps a name shorter than the prefix from matching. "ZUB-old" is refused by
  // "zub-", while "zubra" passes.
  for (auto prefix : kOwnPrefixes)
    if (top.size() >= prefix.size() && lower_equal(top.substr(0, prefix.size()), prefix))
      return "it would replace the game's own files";
  return {};
}

std::string unpack_content_archive(const std::filesystem::path& archive, const std::filesystem::path& folder,
                                   std::uint64_t max_unpacked_bytes) {
  std::string error;
  auto zip = net::ZipArchive::open(archive, &error);
  if (!zip) return error.empty() ? "not a zip archive" : error;
  if (auto refused = zip->check(max_unpacked_bytes); !refused.empty()) return refused;
  // This loop must finish before the next one starts: a bad last entry would otherwise be found
  // after earlier ones were written.
  for (const auto& entry : zip->entries())
    if (auto refused = refused_content_entry(entry); !refused.empty()) return entry.name + ": " + refused;
  for (const auto& entry : zip->entries()) {
    log::info("content archive: {}", entry.name);
    // The first failure ends the unpacking, and entries extracted before it stay in the folder.
    if (auto failed = zip->extract(entry, folder); !failed.empty()) return entry.name + ": " + failed;
  }
  return {};
}

}  // namespace zub
