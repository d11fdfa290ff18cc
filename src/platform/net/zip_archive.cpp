/*
 * Reads zip archives through libzip and unpacks them entry by entry. open() lists the entries
 * once, check() can refuse the whole archive before anything is written, and extract() tests its
 * entry again and streams it through a FileWriter. Those two report by string, where an empty one
 * means success. Entry streams read through the archive's handle, so finish with them before the
 * archive goes.
 */
#include "platform/net/zip_archive.h"

#include <sys/stat.h>
#include <zip.h>

#include <fmt/format.h>

#include <array>

#include "platform/net/file_writer.h"

namespace zub::net {

ZipEntryStream::~ZipEntryStream() {
  if (file_) zip_fclose(file_);
}

std::int64_t ZipEntryStream::read(std::span<std::uint8_t> buffer) {
  // An entry that could not be opened answers like a failed read; 0 is kept for the end of the
  // data.
  if (!file_) return -1;
  return zip_fread(file_, buffer.data(), buffer.size());
}

std::unique_ptr<ZipArchive> ZipArchive::open(const std::filesystem::path& file, std::string* error) {
  int code = 0;
  zip* archive = zip_open(file.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
  if (!archive) {
    if (error) {
      // A failed open leaves no archive to ask, so the code goes through an error object of its
      // own. That object owns the text, which is formatted before zip_error_fini().
      zip_error_t e;
      zip_error_init_with_code(&e, code);
      *error = fmt::format("{}: {}", file.string(), zip_error_strerror(&e));
      zip_error_fini(&e);
    }
    return nullptr;
  }
  auto result = std::make_unique<ZipArchive>(Key{}, archive);
  const zip_int64_t count = zip_get_num_entries(archive, 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    zip_stat_t stat;
    if (zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat) != 0) continue;
    ZipEntry entry;
    // Entries that cannot be described are skipped, so the place in entries_ may differ from
    // libzip's index, which open_entry() needs.
    entry.index = static_cast<std::uint64_t>(i);
    entry.name = stat.name ? stat.name : "";
    // A size that is not known counts as 0, and extract() then refuses the entry at its first
    // byte.
    entry.size = (stat.valid & ZIP_STAT_SIZE) ? stat.size : 0;
    entry.directory = entry.name.ends_with('/');
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    // Archives made on Unix keep the file mode in the upper 16 bits: 0xA1FF0000 shifted gives
    // 0xA1FF, octal 120777, a symbolic link.
    if (zip_file_get_external_attributes(archive, entry.index, 0, &system, &attributes) == 0 &&
        system == ZIP_OPSYS_UNIX)
      entry.link = S_ISLNK(attributes >> 16);
    result->entries_.push_back(std::move(entry));
  }
  return result;
}

ZipArchive::~ZipArchive() { zip_discard(archive_); }

std::uint64_t ZipArchive::unpacked_size() const {
  std::uint64_t total = 0;
  for (const auto& e : entries_) total += e.size;
  return total;
}

ZipEntryStream ZipArchive::open_entry(const ZipEntry& entry) const {
  return ZipEntryStream(zip_fopen_index(archive_, entry.index, 0));
}

std::string ZipArchive::unsafe_reason(const ZipEntry& entry) {
  if (entry.link) return fmt::format("\"{}\" is a link", entry.name);
  const std::string_view name = entry.name;
  if (name.empty()) return "an entry has no name";
  // Backslash and colon are refused too, since Windows reads them as a separator and a drive mark.
  if (name.front() == '/' || name.find('\\') != std::string_view::npos ||
      name.find(':') != std::string_view::npos || name.find('\0') != std::string_view::npos)
    return fmt::format("\"{}\" is not a relative path", entry.name);
  // Compares whole parts between slashes, so "a/../b" is refused and "a..b/c" passes. The last
  // part has no slash after it; there min() turns the failed search into the end of the name.
  for (std::size_t start = 0; start <= name.size();) {
    const std::size_t end = std::min(name.find('/', start), name.size());
    if (name.substr(start, end - start) == "..")
      return fmt::format("\"{}\" climbs out of its folder", entry.name);
    start = end + 1;
  }
  return {};
}

std::string ZipArchive::check(std::uint64_t max_bytes) const {
  for (const auto& e : entries_)
    if (auto reason = unsafe_reason(e); !reason.empty()) return reason;
  if (const auto total = unpacked_size(); total > max_bytes)
    return fmt::format("the archive unpacks to {} bytes, more than {}", total, max_bytes);
  return {};
}

std::string ZipArchive::extract(const ZipEntry& entry, const std::filesystem::path& folder) const {
  // Tested here as well, so the rule holds for callers that did not run check().
  if (auto reason = unsafe_reason(entry); !reason.empty()) return reason;
  const std::filesystem::path target = folder / entry.name;
  std::error_code ec;
  if (entry.directory) {
    std::filesystem::create_directories(target, ec);
    return ec ? fmt::format("cannot make the folder {}: {}", target.string(), ec.message()) : std::string();
  }
  ZipEntryStream stream = open_entry(entry);
  if (!stream.is_open()) return fmt::format("\"{}\" cannot be read: {}", entry.name, zip_strerror(archive_));
  // Each early return below destroys the writer uncommitted, which removes the partial file.
  FileWriter out(target);
  std::array<std::uint8_t, 64 * 1024> buffer;
  for (;;) {
    const std::int64_t n = stream.read(buffer);
    // libzip also reports a wrong checksum as a failed read, so the commit waits until a read
    // returns 0.
    if (n < 0) return fmt::format("\"{}\" is damaged", entry.name);
    if (n == 0) break;
    // Tested before writing, so the file does not outgrow the size that unpacked_size() counted
    // for it.
    if (out.written() + static_cast<std::uint64_t>(n) > entry.size)
      return fmt::format("\"{}\" holds more than it states", entry.name);
    if (!out.write({buffer.data(), static_cast<std::size_t>(n)})) return out.error();
  }
  if (!out.commit()) return out.error();
  return {};
}

}  // namespace zub::net
