#pragma once
// The per-installation key that seals the protected preferences (libsodium secretbox). The key file
// lives in the data folder with mode 0600; a copied database is of no use without it.
//
// A protected row is (id, sealed): the id is a keyed hash of the key's name, and the sealed box holds
// the name and the value. Hashing the name too keeps the database from telling which row holds "Gold",
// so none of it can be edited in place; the name inside the box still lets keys() list them.
#include <sodium.h>

#include <array>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/storage/stores.h"

namespace zub {

class InstallationKey {
 public:
  using RowId = std::array<unsigned char, crypto_generichash_BYTES>;

  // Reads the key file, or makes a random one when there is none. A key file of the wrong size is set
  // aside beside it and a new key made. Empty, with `error` set, when the folder refuses the file.
  static std::optional<InstallationKey> load_or_create(const std::filesystem::path& file, std::string& error);

  InstallationKey(const InstallationKey&) = delete;
  InstallationKey(InstallationKey&& other) noexcept;
  ~InstallationKey();

  RowId row_id(std::string_view key) const;
  std::vector<unsigned char> seal(std::string_view key, const StoredValue& value) const;
  // The name and value of a sealed row; empty when the box was not sealed by this key or is damaged.
  std::optional<std::pair<std::string, StoredValue>> open(std::span<const unsigned char> sealed) const;

 private:
  explicit InstallationKey(std::span<const unsigned char, crypto_kdf_KEYBYTES> master);

  std::array<unsigned char, crypto_secretbox_KEYBYTES> box_key_{};
  std::array<unsigned char, crypto_generichash_KEYBYTES> id_key_{};
};

}  // namespace zub
