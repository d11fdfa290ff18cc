#pragma once
// The promotion campaign, read once at start from "campaign.yaml" in the data folder; without that file the
// server runs none.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zub::server {

struct Campaign {
  std::string picture;          // address of the promotion picture; a path without scheme is under /content/
  std::int64_t version = 0;     // the promoted game's version, also the campaign's identity
  std::string link;             // store link of the promoted game
  bool video = false;           // a video campaign rather than a picture one
  std::int64_t gold = 0;        // reward paid once the promoted game has started on the device
  std::int64_t repeat = 0;      // the panel shows when the game's show counter is a multiple of this
  std::int64_t first_show = 0;  // and when it equals this
};

// None when the file is missing; throws std::runtime_error naming the fault when it is malformed (a missing
// key, a value that is not a number, or an "@", which would shift every later field).
std::optional<Campaign> load_campaign(const std::filesystem::path& data_folder);

// The seven fields, each ended by "@". `host` (the request's Host header) completes a relative picture path.
std::string campaign_record(const Campaign& campaign, std::string_view host);

}  // namespace zub::server
