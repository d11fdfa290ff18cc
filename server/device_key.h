#pragma once
// Device ids are secrets of their owners: the server keeps and logs only hashes of them.

#include <string>
#include <string_view>

namespace zub::server {

// The 16-byte BLAKE2b digest of a device id: the key of its rows. A copied database does not reveal the ids.
std::string device_key(std::string_view device_id);

// Eight hexadecimal digits of a key, enough to tell devices apart in a log or a support answer.
std::string short_hash(std::string_view key);

}  // namespace zub::server
