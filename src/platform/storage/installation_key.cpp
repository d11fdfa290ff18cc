/*
 * Derives two keys from a master kept in a file, and uses them to name and seal the rows of
 * protected values. One key hashes a name into a row id, the other encrypts the name and value
 * together. seal and open must agree on the byte layout, and append_value and read_value on the
 * kinds within it. load_or_create is the way in, since it starts libsodium before a key is used.
 */
#include "platform/storage/installation_key.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <fstream>

#include "platform/log.h"

namespace zub {
namespace {

// Part of the derivation: with another context the same key file gives other keys, and existing
// rows no longer open.
constexpr char kContext[crypto_kdf_CONTEXTBYTES + 1] = "zubstore";
using Master = std::array<unsigned char, crypto_kdf_KEYBYTES>;

// A value as bytes: its kind (the variant's index), then its payload.
void append_value(std::vector<unsigned char>& out, const StoredValue& value) {
  // This index is stored in the rows, so the order of StoredValue's alternatives must keep
  // matching the cases in read_value.
  out.push_back(static_cast<unsigned char>(value.index()));
  std::visit(
      [&](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        // A string needs no length of its own, because the value comes last and takes the rest of
        // the message.
        if constexpr (std::is_same_v<T, std::string>) {
          out.insert(out.end(), v.begin(), v.end());
        } else {
          unsigned char bytes[sizeof(T)];
          std::memcpy(bytes, &v, sizeof(T));
          out.insert(out.end(), bytes, bytes + sizeof(T));
        }
      },
      value);
}

template <class T>
std::optional<StoredValue> fixed(std::span<const unsigned char> bytes) {
  // The size must match exactly. The bytes are then copied, not cast, because they may lie at an
  // address unaligned for T.
  if (bytes.size() != sizeof(T)) return std::nullopt;
  T value;
  std::memcpy(&value, bytes.data(), sizeof(T));
  return StoredValue{value};
}

std::optional<StoredValue> read_value(unsigned char kind, std::span<const unsigned char> bytes) {
  switch (kind) {
    case 0:
      return fixed<int>(bytes);
    case 1:
      return fixed<float>(bytes);
    case 2:
      // Only 0 and 1 are accepted as a bool; another byte makes the row unreadable.
      return bytes.size() == 1 && bytes[0] <= 1 ? std::optional(StoredValue{bytes[0] == 1}) : std::nullopt;
    case 3:
      return StoredValue{std::string(bytes.begin(), bytes.end())};
    default:
      return std::nullopt;
  }
}

bool write_key_file(const std::filesystem::path& file, const Master& master) {
  auto temporary = file;
  temporary += ".new";
  // O_TRUNC clears what an interrupted earlier attempt may have left in the temporary file.
  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  // The mode is set again in case the umask or an older file widened it.
  bool written = ::fchmod(fd, 0600) == 0 &&
                 ::write(fd, master.data(), master.size()) == ssize_t(master.size()) && ::fsync(fd) == 0;
  ::close(fd);
  // Renamed into place whole, so a kill never leaves half a key.
  return written && ::rename(temporary.c_str(), file.c_str()) == 0;
}

std::optional<Master> read_key_file(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  Master master;
  // The file must hold exactly one key: a shorter one fails the read, and a longer one still has a
  // byte to peek at.
  if (!in.read(reinterpret_cast<char*>(master.data()), master.size()) || in.peek() != EOF)
    return std::nullopt;
  return master;
}

}  // namespace

InstallationKey::InstallationKey(std::span<const unsigned char, crypto_kdf_KEYBYTES> master) {
  // The subkey numbers 1 and 2 make the two keys independent of each other. Swapping or changing
  // them would lock out existing rows just as a new master would.
  crypto_kdf_derive_from_key(box_key_.data(), box_key_.size(), 1, kContext, master.data());
  crypto_kdf_derive_from_key(id_key_.data(), id_key_.size(), 2, kContext, master.data());
}

// The keys are copied, and the moved-from object wipes its own when it is destroyed.
InstallationKey::InstallationKey(InstallationKey&& other) noexcept
    : box_key_(other.box_key_), id_key_(other.id_key_) {}

InstallationKey::~InstallationKey() {
  sodium_memzero(box_key_.data(), box_key_.size());
  sodium_memzero(id_key_.data(), id_key_.size());
}

std::optional<InstallationKey> InstallationKey::load_or_create(const std::filesystem::path& file,
                                                               std::string& error) {
  // sodium_init returns 1 when the library is already running, so only a negative result is a
  // failure.
  if (sodium_init() < 0) {
    error = "the cryptography library could not start";
    return std::nullopt;
  }
  std::error_code ec;
  if (std::filesystem::exists(file, ec)) {
    if (auto master = read_key_file(file)) {
      std::filesystem::permissions(
          file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write, ec);
      return InstallationKey(*master);
    }
    auto aside = file;
    aside += ".damaged";
    log::warn("the key file {} is damaged; it is kept as {} and the protected values start anew",
              file.string(), aside.string());
    std::filesystem::rename(file, aside, ec);
  }
  Master master;
  crypto_kdf_keygen(master.data());
  bool written = write_key_file(file, master);
  // The keys must be derived before the master is wiped on the next line.
  InstallationKey key(master);
  sodium_memzero(master.data(), master.size());
  if (!written) {
    error = "the key file " + file.string() + " cannot be written: " + std::strerror(errno);
    return std::nullopt;
  }
  return key;
}

// The same name gives the same id each time, so a row can be found again by name. The sealed bytes
// could not serve for that, since they differ at each sealing.
InstallationKey::RowId InstallationKey::row_id(std::string_view key) const {
  RowId id;
  crypto_generichash(id.data(), id.size(), reinterpret_cast<const unsigned char*>(key.data()), key.size(),
                     id_key_.data(), id_key_.size());
  return id;
}

std::vector<unsigned char> InstallationKey::seal(std::string_view key, const StoredValue& value) const {
  // The message: the name's length (4 bytes), the name, the value.
  std::vector<unsigned char> message(4);
  // For "Gold" with the int 7 the message is 4 + 4 + 1 + 4 = 13 bytes: length, name, kind,
  // payload. With the 24-byte nonce and the 16-byte tag the sealed row has 53.
  auto length = static_cast<uint32_t>(key.size());
  std::memcpy(message.data(), &length, 4);
  message.insert(message.end(), key.begin(), key.end());
  append_value(message, value);

  std::vector<unsigned char> sealed(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + message.size());
  // Each sealing needs a fresh nonce, as reusing one under the same key would break the
  // encryption. It is stored in front, where open reads it back.
  randombytes_buf(sealed.data(), crypto_secretbox_NONCEBYTES);
  crypto_secretbox_easy(sealed.data() + crypto_secretbox_NONCEBYTES, message.data(), message.size(),
                        sealed.data(), box_key_.data());
  sodium_memzero(message.data(), message.size());
  return sealed;
}

std::optional<std::pair<std::string, StoredValue>> InstallationKey::open(
    std::span<const unsigned char> sealed) const {
  constexpr size_t kOverhead = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;
  // The smallest message is 5 bytes, an empty name's length and a kind. The check also keeps the
  // subtractions below from wrapping round.
  if (sealed.size() < kOverhead + 5) return std::nullopt;
  std::vector<unsigned char> message(sealed.size() - kOverhead);
  if (crypto_secretbox_open_easy(message.data(), sealed.data() + crypto_secretbox_NONCEBYTES,
                                 sealed.size() - crypto_secretbox_NONCEBYTES, sealed.data(),
                                 box_key_.data()) != 0) {
    return std::nullopt;
  }
  uint32_t length;
  std::memcpy(&length, message.data(), 4);
  // The name must leave room for the kind byte: in a 13-byte message it can have at most 8 bytes.
  // At that limit the payload is empty, which only a string accepts.
  if (length > message.size() - 5) return std::nullopt;
  std::string name(message.begin() + 4, message.begin() + 4 + length);
  auto value = read_value(message[4 + length], std::span(message).subspan(5 + length));
  sodium_memzero(message.data(), message.size());
  if (!value) return std::nullopt;
  return std::pair{std::move(name), std::move(*value)};
}

}  // namespace zub
