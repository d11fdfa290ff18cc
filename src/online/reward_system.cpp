#include "online/reward_system.h"

#include "fighter/store_keys.h"
#include "fighter/wallet.h"
#include "platform/device/settings.h"
#include "platform/log.h"
#include "platform/net/http.h"
#include "platform/resources/content_file.h"
#include "platform/resources/resources.h"
#include "platform/scene/object.h"
#include "platform/storage/stores.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace zub {
namespace {

constexpr std::string_view kCreated = "Created";
constexpr std::string_view kRewardSystem = "RewardSystem";
constexpr std::string_view kCount = "ClaimedRewardsCount";
constexpr std::string_view kLastClaim = "Last_ClaimedRewardDateTimeString";
constexpr std::string_view kBoxWaiting = "BoxWaiting";  // 1 from the box day's claim until the box has paid

std::string at(std::string_view tag) { return tag_path(files::DailyRewardFile2, tag); }

}  // namespace

DailyContent load_daily_content(const std::filesystem::path& file) {
  const content::Node doc = content::read(file);
  DailyContent out;
  const content::Node* gold = doc.find("gold");
  const content::Node* box = doc.find("box");
  if (!gold || !box) doc.fail("needs the keys \"gold\" and \"box\"");
  for (const content::Node& g : gold->items()) out.gold.push_back(g.as_int());
  auto field = [&](std::string_view key) {
    const content::Node* n = box->find(key);
    if (!n) box->fail("needs \"" + std::string(key) + "\"");
    return n->as_int();
  };
  out.box = {field("gold"), field("ability_points"), field("boosts")};
  return out;
}

const DailyContent& daily_content() {
  static const DailyContent loaded =
      load_daily_content(resources::root() / "content" / "online" / "daily.yaml");
  return loaded;
}

bool RewardSystem::box_waiting() const { return saves().load_int(at(kBoxWaiting)) == 1; }

void RewardSystem::Start() {
  MaxRewardsCount = daily_content().days();
  if (OnlineDateTimeUrl.empty()) OnlineDateTimeUrl = settings().date_page;
  for (Button* b : Claim_RewardButtons)
    if (b) b->interactable = false;
  start_routine(activate());
}

Routine RewardSystem::activate() {
  net::RequestOptions options;
  options.timeout_seconds = 10;
  options.max_bytes = 1 << 20;
  net::HttpAnswer answer = co_await net::get(OnlineDateTimeUrl, options);
  const auto today = answer.ok() ? parse_http_date(answer.header("Date")) : std::nullopt;
  if (!today) {
    log::info("daily reward inactive: no date from the date page");
    co_return;
  }
  ActiveDateTime = *today;
  SaveStore& s = saves();
  if (!s.exists(at(kRewardSystem))) {
    // The first streak starts as if yesterday had been claimed, so that day one unlocks at once.
    LastClaimedRewardDateTime = parse_claim_date(format_claim_date(ActiveDateTime - kDaySeconds));
    ClaimedRewardsCount = 0;
    s.save(at(kRewardSystem), kCreated);
    SaveRSData();
  }
  IsRewardSystemActive = true;
  ClaimedRewardsCount = s.load_int(at(kCount));
  LastClaimedRewardDateTime = parse_claim_date(s.load_string(at(kLastClaim)));
  if (box_waiting() && OpenBox) OpenBox(daily_content().box);
  CheckForAvailableReward();
}

void RewardSystem::CheckForAvailableReward() {
  Unlocked = -1;
  for (std::size_t i = 0; i < Claim_RewardButtons.size(); ++i) {
    if (Claim_RewardButtons[i]) Claim_RewardButtons[i]->interactable = false;
    if (i < Claim_Texts.size() && Claim_Texts[i])
      Claim_Texts[i]->text = static_cast<int>(i) < ClaimedRewardsCount ? "CLAIMED" : "";
  }
  const std::int64_t days = days_between(LastClaimedRewardDateTime, ActiveDateTime);
  if (days >= 2) {
    log::info("daily reward: a day was missed, the streak starts again");
    ResetRewards();
  } else if (days == 1 && ClaimedRewardsCount < MaxRewardsCount) {
    UnlockReward(ClaimedRewardsCount);
    if (ShowBannerGO) ShowBannerGO->set_active(true);
  }
  if (Redraw) Redraw();
}

void RewardSystem::UnlockReward(int day) {
  Unlocked = day;
  if (day < static_cast<int>(Claim_RewardButtons.size()) &&
      Claim_RewardButtons[static_cast<std::size_t>(day)])
    Claim_RewardButtons[static_cast<std::size_t>(day)]->interactable = true;
  if (day < static_cast<int>(Claim_Texts.size()) && Claim_Texts[static_cast<std::size_t>(day)])
    Claim_Texts[static_cast<std::size_t>(day)]->text = "CLAIM";
}

void RewardSystem::ClaimReward(int DayNumber) {
  if (!IsRewardSystemActive || DayNumber != Unlocked) return;
  Unlocked = -1;
  if (ClaimedRewardsCount >= MaxRewardsCount) {
    ResetRewards();
    return;
  }
  ++ClaimedRewardsCount;
  const DailyContent& daily = daily_content();
  if (DayNumber < static_cast<int>(daily.gold.size()))
    spend(keys::Gold, -daily.gold[static_cast<std::size_t>(DayNumber)]);
  else
    saves().save(at(kBoxWaiting), 1);  // written with the claim, so a box is never lost
  LastClaimedRewardDateTime = parse_claim_date(format_claim_date(ActiveDateTime));
  SaveRSData();
  CheckForAvailableReward();
  start_routine(DelayHide(DayNumber));
}

Routine RewardSystem::DelayHide(int day) {
  co_await seconds(kBoxDelaySeconds);
  if (day + 1 == MaxRewardsCount && box_waiting() && OpenBox) OpenBox(daily_content().box);
  if (ShowBannerGO) ShowBannerGO->set_active(false);
}

void RewardSystem::BoxCollected() {
  saves().remove(at(kBoxWaiting));
  if (Redraw) Redraw();
}

void RewardSystem::ResetRewards() {
  ClaimedRewardsCount = 0;
  LastClaimedRewardDateTime = parse_claim_date(format_claim_date(ActiveDateTime));
  if (ShowBannerGO) ShowBannerGO->set_active(false);
  SaveRSData();
  Unlocked = -1;
}

void RewardSystem::SaveRSData() {
  if (!saves().exists(at(kRewardSystem))) return;
  saves().save(at(kCount), ClaimedRewardsCount);
  saves().save(at(kLastClaim), format_claim_date(LastClaimedRewardDateTime));
}

}  // namespace zub
