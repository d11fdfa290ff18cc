#pragma once
// The daily reward: a streak of days, each unlocked on the calendar day after the last claim, dated
// by a web page's Date header so that the device clock counts for nothing. Each day pays more gold,
// the last opens the reward box; a missed day starts the streak again. The last day is saved as
// claimed together with a box that waits, and the box is offered again until it is collected.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "online/reward_dates.h"
#include "platform/scene/component.h"

namespace zub {

class Button;
class Text;

struct DailyBox {
  int gold = 0, ability_points = 0, boosts = 0;
};
struct DailyContent {
  std::vector<int> gold;  // per day before the box day
  DailyBox box;
  int days() const { return static_cast<int>(gold.size()) + 1; }
};
DailyContent load_daily_content(const std::filesystem::path& file);
const DailyContent& daily_content();

class RewardSystem : public Component {
 public:
  Object* ShowBannerGO = nullptr;                // shown while a reward waits
  std::vector<Button*> Claim_RewardButtons;      // one per day
  std::vector<Text*> Claim_Texts;                // the word on each day's button
  std::function<void(const DailyBox&)> OpenBox;  // shows the box; call BoxCollected once it has paid
  std::function<void()> Redraw;                  // the wallet and the day tiles after a change
  std::string OnlineDateTimeUrl;
  bool UseDebugOutput = false;  // the steps' diagnostics go to the log
  int MaxRewardsCount = 0;
  int ClaimedRewardsCount = 0;
  UnixSeconds ActiveDateTime = kEarliest;
  UnixSeconds LastClaimedRewardDateTime = kEarliest;
  bool IsRewardSystemActive = false;
  int Unlocked = -1;  // the day that may be claimed now, or -1

  static constexpr float kBoxDelaySeconds = 0.75f;
  static constexpr float kDateTimeoutSeconds = 10;

  // Creates the daily-reward file when it is missing; Start waits for it.
  void Awake() override;
  // Activates, loads the file and checks for a day to unlock.
  void Start() override;
  void ClaimReward(int DayNumber);
  void BoxCollected();
  bool box_waiting() const;
  // For development: today becomes the next midnight, and the check runs again.
  void AddOneDay();

  void CheckForAvailableReward();
  void UnlockReward(int DayNumber);
  void ResetRewards();
  void SaveRSData();
  // Reads the count and the last claim from the file; logs when there is none.
  void LoadRSData();
  // The file, begun as if yesterday had been claimed so that the first day unlocks at once; none
  // without an online date.
  Routine CreateSaveFile();
  // Active when the file exists and today's online date could be had.
  Routine InitRewardSystem();
  // Today from the date page into OnlineDateTime; kEarliest when none could be had.
  Routine GetOnlineDateTime();
  Routine GetOnlineDateTimeCrossplatform(std::string targetURL);

  UnixSeconds OnlineDateTime = kEarliest;  // the last answer of the date page

 private:
  Routine open_screen();
  Routine DelayHide(int day);
  void diag(std::string_view line) const;
  bool creating_ = false;
};

}  // namespace zub
