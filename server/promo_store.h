#pragma once
// What devices report about promoted games: the versions they have started and the rewards they were paid.

#include <cstdint>
#include <optional>
#include <string_view>

#include "storage.h"

namespace zub::server {

class PromoStore {
 public:
  explicit PromoStore(Storage& storage);

  // A game of this version has started on the device.
  void report_started(std::string_view key, std::int64_t version);
  // The device has paid the reward of this campaign version.
  void report_rewarded(std::string_view key, std::int64_t version);
  // The campaign's version when the device has started it, else 0 (also without a campaign).
  std::int64_t installed(std::string_view key, std::optional<std::int64_t> campaign);
  // The campaign's version when the device was rewarded for it, else the version it was last rewarded for,
  // else 0.
  std::int64_t received(std::string_view key, std::optional<std::int64_t> campaign);

 private:
  Storage& storage_;
  Statement started_;
  Statement rewarded_;
  Statement has_started_;
  Statement has_rewarded_;
  Statement last_rewarded_;
};

}  // namespace zub::server
