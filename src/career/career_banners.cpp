/*
 * Decides on entering the career map which panels to show, and stores a flag or count for each so
 * that it does not come back. The stage is read from CurrentStageCounter, which must be set before
 * these components use it.
 */
#include "career/career_banners.h"

#include "career/career_content.h"
#include "career/career_stage_swiping.h"
#include "fighter/store_keys.h"
#include "fighter/wallet.h"
#include "platform/scene/object.h"
#include "platform/storage/stores.h"
#include "platform/ui/text.h"

namespace zub {
namespace {

constexpr std::string_view kFirstTimeCareer = "FirstTime_Career";
constexpr std::string_view kShowHintsCounter = "Show_HintsCounter";
constexpr int kHintEvery = 10;

void show(Object* o) {
  if (o) o->set_active(true);
}

}  // namespace

void FirstTimeCareer::Start() {
  if (!stages) return;
  const int stage = stages->CurrentStageCounter;
  if (plain_prefs().get_int(kFirstTimeCareer) == 0) {
    show(WelcomeBorderGO);
    plain_prefs().set_int(kFirstTimeCareer, 1);
  }
  // The stage must match exactly: a map first opened at stage 6 does not show the request of stage
  // 5.
  for (const RatingRequest& request : kRatingRequests) {
    if (request.stage != stage || plain_prefs().get_int(request.key) != 0) continue;
    show(RateBannerGO);
    plain_prefs().set_int(request.key, 1);
  }
  const auto& rewards = career_content().champion_rewards;
  // Stops at the shorter of the content's list and the two panels, since index i picks both the
  // reward and its panel.
  for (std::size_t i = 0; i < rewards.size() && i < std::size(ChampionGO); ++i) {
    if (rewards[i].stage != stage) continue;
    // Stage and fighter together make the key, so two fighters at stage 100 are each paid once.
    const std::string key = "FirstTime_Career_" + std::to_string(stage) + stages->fighter;
    if (plain_prefs().get_int(key) != 0) continue;
    // Marked before paying, so a later visit at the same stage does not pay again.
    plain_prefs().set_int(key, 1);
    // Spending a negative amount adds it; the result is the new total shown below.
    const int gold = spend(keys::Gold, -rewards[i].gold);
    const int permanent = spend(keys::PermanentBoosts, -rewards[i].permanent_boosts);
    show(ChampionGO[i]);
    if (GlobalGOld_Text) GlobalGOld_Text->text = std::to_string(gold);
    // The panel gives the new totals.
    if (Gold_Reward_Text[i]) Gold_Reward_Text[i]->text = "X " + std::to_string(gold);
    if (Permanent_Reward_Text[i]) Permanent_Reward_Text[i]->text = "X " + std::to_string(permanent);
  }
}

// A value of 1 means a report is waiting; it is reset to 0 once shown.
void Hints_AbillityShow::Start() {
  if (protected_prefs().get_int(keys::ShowAbillity) != 1) return;
  show(Show_Abillity_earned_Border);
  if (Coins_Text) Coins_Text->text = std::to_string(protected_prefs().get_int(keys::ShowCoins));
  protected_prefs().set_int(keys::ShowAbillity, 0);
}

void Hints_AbillityShow::CheckHints() {
  if (!careerScript) return;
  const int stage = careerScript->CurrentStageCounter;
  // Stage 0 is excluded by hand because 0 % 10 is also 0.
  if (stage != 0 && stage % kHintEvery == 0) start_routine(StartDelayHints());
}

Routine Hints_AbillityShow::StartDelayHints() {
  co_await seconds(kHintDelay);
  // The count is read after the wait and goes from 0 to 6, so the sixth showing stores 6 and later
  // calls end here.
  const int shown = protected_prefs().get_int(kShowHintsCounter);
  if (shown >= kMaxHints) co_return;
  protected_prefs().set_int(kShowHintsCounter, shown + 1);
  show(HintsGO);
}

}  // namespace zub
