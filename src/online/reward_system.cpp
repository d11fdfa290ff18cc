/*
 * Runs the daily streak from the saved count and last claim date against an online date. Awake
 * begins the save file if there is none; the routine from Start waits for that, fetches today,
 * loads the file and runs CheckForAvailableReward. That check compares calendar days and leaves
 * the claimable day in Unlocked, which ClaimReward requires and clears before paying. The
 * kRewardSystem entry marks the file as begun: without it the system stays inactive and SaveRSData
 * writes nothing.
 */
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
  // The dereferences below depend on fail not returning.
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
  // Read at the first call and kept, so later edits to the file have no effect while the game
  // runs.
  static const DailyContent loaded =
      load_daily_content(resources::root() / "content" / "online" / "daily.yaml");
  return loaded;
}

bool RewardSystem::box_waiting() const { return saves().load_int(at(kBoxWaiting)) == 1; }

void RewardSystem::diag(std::string_view line) const {
  if (UseDebugOutput) log::info("daily reward: {}", line);
}

void RewardSystem::Awake() {
  if (saves().exists(at(kRewardSystem))) return;
  // Set before the routine starts, because the routine clears it and open_screen waits on it.
  creating_ = true;
  start_routine(CreateSaveFile());
}

void RewardSystem::Start() {
  MaxRewardsCount = daily_content().days();
  // No day can be pressed while the date is still being fetched.
  for (Button* b : Claim_RewardButtons)
    if (b) b->interactable = false;
  start_routine(open_screen());
}

Routine RewardSystem::open_screen() {
  co_await until([this] { return !creating_; });
  co_await InitRewardSystem();
  // Without an online date nothing is loaded or unlocked, and a waiting box is not offered either.
  if (!IsRewardSystemActive) co_return;
  LoadRSData();
  // Offers again a box that was claimed earlier but never collected, for example when the game
  // closed before it opened.
  if (box_waiting() && OpenBox) OpenBox(daily_content().box);
  CheckForAvailableReward();
}

Routine RewardSystem::GetOnlineDateTime() {
  if (OnlineDateTimeUrl.empty()) OnlineDateTimeUrl = settings().date_page;
  co_await GetOnlineDateTimeCrossplatform(OnlineDateTimeUrl);
}

// The URL is taken by value so that the coroutine owns its copy while it is suspended.
Routine RewardSystem::GetOnlineDateTimeCrossplatform(std::string targetURL) {
  net::RequestOptions options;
  options.timeout_seconds = kDateTimeoutSeconds;
  options.max_bytes = 1 << 20;
  const net::HttpAnswer answer = co_await net::get(targetURL, options);
  if (!answer.ok()) {
    if (UseDebugOutput)
      log::warn("Get Online DateTime Timeout/Error (Check Your Internet Connection or the Target URL!)");
    OnlineDateTime = kEarliest;
    co_return;
  }
  // Just the headers matter here; an answer without a readable date also gives kEarliest.
  OnlineDateTime = GetDateTime(answer.headers);
}

Routine RewardSystem::CreateSaveFile() {
  diag("Creating Reward System Save File at: " + std::string(files::DailyRewardFile2));
  co_await GetOnlineDateTime();
  // Cleared ahead of the early return, so open_screen goes on after a failure too;
  // InitRewardSystem then finds no file and stays inactive.
  creating_ = false;
  if (OnlineDateTime == kEarliest) {
    if (UseDebugOutput) log::warn("Creating Reward System Save File Failed! (Invalid Online DateTime)!");
    co_return;
  }
  // One day back makes the check see a gap of 1. Going through the text form cuts the seconds, so
  // memory holds the same value that a later load will read.
  LastClaimedRewardDateTime = parse_claim_date(format_claim_date(OnlineDateTime - kDaySeconds));
  ClaimedRewardsCount = 0;
  // Must come before SaveRSData, which gives up when this entry is missing.
  saves().save(at(kRewardSystem), kCreated);
  diag("Reward System Save File Created");
  SaveRSData();
}

Routine RewardSystem::InitRewardSystem() {
  IsRewardSystemActive = false;
  if (saves().exists(at(kRewardSystem))) {
    co_await GetOnlineDateTime();
    ActiveDateTime = OnlineDateTime;
    IsRewardSystemActive = ActiveDateTime != kEarliest;
  }
  if (IsRewardSystemActive)
    diag("RewardSystem Activated!");
  else
    log::info("daily reward: Reward System Deactivated!");
}

void RewardSystem::LoadRSData() {
  SaveStore& s = saves();
  if (!s.exists(at(kRewardSystem))) {
    log::warn("Reward System Save File not Found! Load Reward System Data Failed.");
    return;
  }
  ClaimedRewardsCount = s.load_int(at(kCount));
  const std::string last = s.load_string(at(kLastClaim));
  LastClaimedRewardDateTime = parse_claim_date(last);
  diag("Last Claimed Reward DateTime: " + last);
  diag("Reward System Data Loading Done.");
}

void RewardSystem::AddOneDay() {
  if (!IsRewardSystemActive) return;
  // Today's day number plus one, times 86400, is the next midnight. The change is in memory; a
  // later InitRewardSystem replaces it with the online date.
  ActiveDateTime = (days_between(0, ActiveDateTime) + 1) * kDaySeconds;
  CheckForAvailableReward();
}

void RewardSystem::CheckForAvailableReward() {
  Unlocked = -1;
  // Everything is locked and relabelled first; UnlockReward then opens a single day and overwrites
  // its label.
  for (std::size_t i = 0; i < Claim_RewardButtons.size(); ++i) {
    if (Claim_RewardButtons[i]) Claim_RewardButtons[i]->interactable = false;
    if (i < Claim_Texts.size() && Claim_Texts[i])
      Claim_Texts[i]->text = static_cast<int>(i) < ClaimedRewardsCount ? "Claimed" : "";
  }
  // With a last claim on the 17th, the 17th gives 0 and unlocks nothing, the 18th gives 1 and
  // unlocks the next day, and the 19th gives 2 and resets. A last claim dated after today is
  // negative and changes nothing.
  const std::int64_t days = days_between(LastClaimedRewardDateTime, ActiveDateTime);
  if (days >= 2) {
    diag("User not Claimed the Reward or Logged in Every Day! Reseting Rewards.");
    // The reset dates the last claim today, so the first day unlocks on the next calendar day.
    ResetRewards();
  } else if (days == 1 && ClaimedRewardsCount < MaxRewardsCount) {
    UnlockReward(ClaimedRewardsCount);
    if (ShowBannerGO) ShowBannerGO->set_active(true);
  }
  if (Redraw) Redraw();
}

void RewardSystem::UnlockReward(int DayNumber) {
  const int day = DayNumber;
  // Set even when the lists hold no button or text for this day.
  Unlocked = day;
  if (day < static_cast<int>(Claim_RewardButtons.size()) &&
      Claim_RewardButtons[static_cast<std::size_t>(day)])
    Claim_RewardButtons[static_cast<std::size_t>(day)]->interactable = true;
  if (day < static_cast<int>(Claim_Texts.size()) && Claim_Texts[static_cast<std::size_t>(day)])
    Claim_Texts[static_cast<std::size_t>(day)]->text = "CLAIM";
}

void RewardSystem::ClaimReward(int DayNumber) {
  if (!IsRewardSystemActive || DayNumber != Unlocked) return;
  // Cleared before paying, so a second press for the same day is turned away.
  Unlocked = -1;
  if (ClaimedRewardsCount >= MaxRewardsCount) {
    ResetRewards();
    return;
  }
  ++ClaimedRewardsCount;
  const DailyContent& daily = daily_content();
  // Days count from 0: with six gold entries, days 0 to 5 pay gold and day 6 is the box. spend
  // subtracts, hence the negated amount.
  if (DayNumber < static_cast<int>(daily.gold.size()))
    spend(keys::Gold, -daily.gold[static_cast<std::size_t>(DayNumber)]);
  else
    saves().save(at(kBoxWaiting), 1);  // written with the claim, so a box is never lost
  LastClaimedRewardDateTime = parse_claim_date(format_claim_date(ActiveDateTime));
  SaveRSData();
  // The claim is now dated today, so this locks the button again and labels the day "Claimed".
  CheckForAvailableReward();
  start_routine(DelayHide(DayNumber));
}

Routine RewardSystem::DelayHide(int day) {
  co_await seconds(kBoxDelaySeconds);
  // The mark is read again after the delay, so a box collected in the meantime is not opened
  // twice.
  if (day + 1 == MaxRewardsCount && box_waiting() && OpenBox) OpenBox(daily_content().box);
  if (ShowBannerGO) ShowBannerGO->set_active(false);
}

void RewardSystem::BoxCollected() {
  // Once the mark is gone the box is not offered again, so this must follow the payment.
  saves().remove(at(kBoxWaiting));
  if (Redraw) Redraw();
}

void RewardSystem::ResetRewards() {
  ClaimedRewardsCount = 0;
  LastClaimedRewardDateTime = parse_claim_date(format_claim_date(ActiveDateTime));
  if (ShowBannerGO) ShowBannerGO->set_active(false);
  // Saved after both fields have changed. The check is not run from here, since it is itself a
  // caller of this method.
  SaveRSData();
  Unlocked = -1;
}

void RewardSystem::SaveRSData() {
  if (!saves().exists(at(kRewardSystem))) {
    log::warn("Reward System Save File not Found! Save Reward System Data Failed.");
    return;
  }
  saves().save(at(kCount), ClaimedRewardsCount);
  saves().save(at(kLastClaim), format_claim_date(LastClaimedRewardDateTime));
  diag("Reward System Data Save Done.");
}

}  // namespace zub
