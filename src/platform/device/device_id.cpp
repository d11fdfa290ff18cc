/*
 * Reads the id from its file, or makes a random one and stores it by writing a second file and
 * renaming it. device_id() keeps the first answer for the whole run, so the data folder must be
 * set before it is first called.
 */
#include "platform/device/device_id.h"

#include <sodium.h>

#include <algorithm>
#include <cctype>
#include <fstream>

#include "platform/device/data_folder.h"
#include "platform/log.h"

namespace zub {
namespace fs = std::filesystem;
namespace {

constexpr size_t kIdBytes = 16;

// Accepts exactly 32 lowercase hexadecimal digits, the form random_id() makes.
bool well_formed(const std::string& id) {
  return id.size() == 2 * kIdBytes && std::all_of(id.begin(), id.end(), [](unsigned char c) {
           return std::isxdigit(c) && !std::isupper(c);
         });
}

std::string random_id() {
  if (sodium_init() < 0) std::abort();
  unsigned char bytes[kIdBytes];
  randombytes_buf(bytes, sizeof bytes);
  // One byte more than the digits, for the terminating zero.
  char hex[2 * kIdBytes + 1];
  sodium_bin2hex(hex, sizeof hex, bytes, sizeof bytes);
  return hex;
}

}  // namespace

std::string load_or_make_device_id(const fs::path& data_folder) {
  fs::path file = data_folder / "device-id";
  std::string id;
  // A missing or empty file leaves id empty, which fails the check below and leads to a new one.
  std::ifstream(file) >> id;
  if (well_formed(id)) return id;

  id = random_id();
  fs::path incoming = data_folder / "device-id.new";
  std::error_code ec;
  bool written = static_cast<bool>(std::ofstream(incoming, std::ios::trunc) << id << '\n');
  // The rename replaces the file in one step, so a run stopped during the write leaves no
  // half-written id under the final name.
  if (written) fs::rename(incoming, file, ec);
  if (!written || ec)
    log::warn("the device id cannot be kept in {}; it holds for this run only", file.string());
  return id;
}

const std::string& device_id() {
  static const std::string id = load_or_make_device_id(data_folder());
  return id;
}

}  // namespace zub
