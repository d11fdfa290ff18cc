/*
 * Runs a promotion campaign fetched from the server: it advertises another game and pays gold once
 * that game is reported as installed. Start leads to CheckForRewards, which parses the campaign,
 * and then to CheckCurrentRewardInstalled, which pays, shows the panel or prepares the campaign.
 * Preparing and showing fall on different checks, linked by the version kept in the protected
 * preferences. A failed request ends the check, and a later Start begins anew.
 */
#include "online/promotion.h"

#include <fstream>
#include <iterator>
#include <vector>

#include "fighter/store_keys.h"
#include "fighter/wallet.h"
#include "online/record_tokens.h"
#include "platform/device/data_folder.h"
#include "platform/device/device_id.h"
#include "platform/device/links.h"
#include "platform/device/network.h"
#include "platform/device/settings.h"
#include "platform/log.h"
#include "platform/net/http.h"
#include "platform/render/texture.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/storage/stores.h"

namespace zub {
namespace {

constexpr std::string_view kPrepared = "Picture_Created_With_Version";
constexpr std::string_view kCounter = "RewardShowCounter_Local";
constexpr std::string_view kPaidVersion = "Promotion_Paid_Version";  // the campaign this device was paid for
constexpr std::uint64_t kPictureMaxBytes = 4 << 20;

std::filesystem::path picture_file() { return data_folder() / "Reward.png"; }

// A file that cannot be opened gives an empty vector.
std::vector<std::uint8_t> read_bytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool decodes(const std::filesystem::path& file) { return Texture::decode(read_bytes(file)) != nullptr; }

}  // namespace

// Each of the seven fields must be closed by its own '@'. "a@1@b@true@2@3@4@" parses, but without
// the last '@' only six fields are found and the result is empty. Text after the last '@' is
// ignored, and the flag is true only for exactly "true".
std::optional<Campaign> parse_campaign(std::string_view record) {
  std::vector<std::string_view> t;
  for (std::size_t end; (end = record.find('@')) != std::string_view::npos; record.remove_prefix(end + 1))
    t.push_back(record.substr(0, end));
  if (t.size() != 7) return std::nullopt;
  return Campaign{std::string(t[0]),      record::read_int(t[1]), std::string(t[2]),     t[3] == "true",
                  record::read_int(t[4]), record::read_int(t[5]), record::read_int(t[6])};
}

// With repeat 3 and first_show 1 the panel appears at counts 0, 1, 3 and 6. With repeat 0 it
// appears at 0 and at first_show only, and the test also avoids a division by zero.
bool campaign_shows(int counter, int repeat, int first_show) {
  if (counter == first_show) return true;
  return repeat != 0 ? counter % repeat == 0 : counter == 0;
}

void My_Reward_Server_System::Start() {
  // Set before the routine starts, because its requests identify the device by this id.
  android_id = device_id();
  if (RewardPannelGO) RewardPannelGO->set_active(false);
  if (network_reachable()) start_routine(CheckForRewards());
}

Routine My_Reward_Server_System::CheckForRewards() {
  const Settings& s = settings();
  net::HttpAnswer answer = co_await net::get(s.promo_campaign);
  auto parsed = answer.ok() ? parse_campaign(answer.text()) : std::nullopt;
  // The member is assigned only from a complete record, so a failed fetch or a malformed text
  // leaves it as it was.
  if (!parsed) co_return;
  campaign = *parsed;
  // The campaign advertises this very game, so the device reports that it has it and no reward or
  // panel follows.
  if (campaign.Version == THIS_GAME_VERSION) {
    net::post(s.promo_version, {{"DeviceID", android_id}, {"Version", std::to_string(THIS_GAME_VERSION)}});
    co_return;
  }
  co_await CheckCurrentRewardInstalled();
}

// An answer equal to the campaign's version means the advertised game is installed, which leads to
// payment. Any other answer leads to the advertisement: shown if already prepared, otherwise
// prepared for a later check.
Routine My_Reward_Server_System::CheckCurrentRewardInstalled() {
  const Settings& s = settings();
  const net::FormFields device{{"DeviceID", android_id}};
  net::HttpAnswer installed = co_await net::post(s.promo_installed, device);
  if (!installed.ok()) co_return;
  auto& prefs = protected_prefs();
  if (record::read_int(installed.text()) == campaign.Version) {
    if (prefs.get_int(kPaidVersion) == campaign.Version) {
      // Paid here before: the server has not heard of it yet, so it is told again, and nothing is paid.
      net::post(s.promo_report,
                {{"DeviceID", android_id}, {"RecievedReward", std::to_string(campaign.Version)}});
      co_return;
    }
    net::HttpAnswer received = co_await net::post(s.promo_received, device);
    // Gold is paid only on a clear answer: a failed request pays nothing, and the campaign's own
    // version means that the server already has the reward on record.
    if (!received.ok() || record::read_int(received.text()) == campaign.Version) co_return;
    pay();
    co_return;
  }
  const int counter = prefs.get_int(kCounter);
  if (prefs.get_int(kPrepared) == campaign.Version) {
    // The count is tested before it is raised, so a fresh campaign with the counter at 0 shows its
    // panel on the first check after it was prepared.
    if (campaign_shows(counter, campaign.RewardRepeat, campaign.StartRewardShowUp)) {
      if (campaign.Video)
        showVideo();
      else
        showPicture();
      if (RewardPannelGO) RewardPannelGO->set_active(true);
    }
    // Raised on each prepared check, shown or not; otherwise a count that shows nothing would
    // never be passed.
    prefs.set_int(kCounter, counter + 1);
  } else if (campaign.Video) {
    // A video campaign has no picture to fetch, so it counts as prepared at once.
    prefs.set_int(kPrepared, campaign.Version);
  } else {
    co_await DownloadPicture();
  }
}

Routine My_Reward_Server_System::DownloadPicture() {
  net::RequestOptions options;
  options.max_bytes = kPictureMaxBytes;
  // Copied before the wait, so the mark stored later names the version whose picture was
  // requested.
  const int version = campaign.Version;
  // Downloaded beside the final file, so the earlier picture stays whole until the rename, which
  // remains within one folder.
  const std::filesystem::path incoming = picture_file().string() + ".download";
  net::HttpAnswer answer = co_await net::download(campaign.PictureLink, incoming, options);
  std::error_code ignored;
  // Only a picture that decodes replaces the old one and prepares the campaign.
  if (answer.ok() && decodes(incoming)) {
    std::filesystem::rename(incoming, picture_file(), ignored);
    // If the rename fails the campaign stays unprepared, and the next check downloads the picture
    // again.
    if (!ignored) protected_prefs().set_int(kPrepared, version);
  } else {
    log::info("promotion picture not taken: {}", answer.ok() ? "not a picture" : answer.error);
  }
  // Clears away a refused or partial download. After a successful rename there is nothing left to
  // remove, which is no error.
  std::filesystem::remove(incoming, ignored);
}

void My_Reward_Server_System::showPicture() {
  // The file may have gone since the campaign was prepared; the image is then left as it is.
  if (!RewardImage || !std::filesystem::exists(picture_file())) return;
  auto bytes = read_bytes(picture_file());
  if (auto picture = Texture::decode(bytes, "Reward")) {
    RewardImage->sprite = Sprite::whole(std::move(picture));
    RewardImage->color = {1, 1, 1, 1};
    RewardImage->object().set_active(true);
  }
}

void My_Reward_Server_System::showVideo() {
  // A video campaign plays nothing here: the panel carries its words and its button alone, without
  // the picture of an earlier campaign.
  if (RewardImage) RewardImage->object().set_active(false);
  if (RewardPannelGO) RewardPannelGO->set_active(true);
}

void My_Reward_Server_System::pay() {
  auto& prefs = protected_prefs();
  // The paid version is kept with the gold in the same frame, before the server hears of it.
  spend(keys::Gold, -campaign.RewardGold);
  prefs.set_int(kPaidVersion, campaign.Version);
  // The next campaign starts its showing pattern from 0.
  prefs.set_int(kCounter, 0);
  paid = true;
  net::post(settings().promo_report,
            {{"DeviceID", android_id}, {"RecievedReward", std::to_string(campaign.Version)}});
  // Loads the current scene again by its own name. If the check after that still finds the game
  // installed, the paid version stored above leads it to report again instead of paying.
  engine().load_scene(scene().name());
}

void My_Reward_Server_System::HideRewardPanel() {
  if (RewardPannelGO) RewardPannelGO->set_active(false);
}

void My_Reward_Server_System::DownloadNewGameBtn() {
  // Without a link the button does nothing, and the panel stays open either way.
  if (!campaign.GameLink.empty()) open_link(campaign.GameLink);
}

}  // namespace zub
