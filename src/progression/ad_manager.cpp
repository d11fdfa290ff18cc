/*
 * Connects the rewarded-video service to the game's rewards and keeps the shared banner and
 * full-screen card. A request leaves its reward in DifCommercials and the finish callback reads it
 * back, so a later request replaces an earlier one's reward. The ordinary manager registers as
 * listener for a single show and drops out in the callback, while the twin stays registered from
 * Start. Payment follows in a routine after a short delay. MyBannerAds works apart from this, on
 * function-local statics that its instances share.
 */
#include "progression/ad_manager.h"

#include <algorithm>
#include <cctype>

#include "fighter/store_keys.h"
#include "fighter/wallet_labels.h"
#include "platform/device/device_id.h"
#include "platform/device/settings.h"
#include "platform/log.h"
#include "platform/scene/object.h"
#include "platform/storage/stores.h"
#include "platform/video/md5.h"
#include "progression/boosts.h"
#include "progression/training_points.h"
#include "shell/ui_sequence.h"

namespace zub {

// The service is handed a raw this, so the listener has to be taken off before the object's memory
// goes.
AdManager::~AdManager() { ads::rewarded_video().remove_listener(this); }

void AdManager::OnDestroy() { ads::rewarded_video().remove_listener(this); }

void AdManager::Start() {
  // The later initialize calls pass this field, so Start must run before a video is requested.
  gameId = settings().ads_game_id;
  if (listens_always_) ads::rewarded_video().add_listener(this);
  ads::rewarded_video().initialize(gameId, false);
}

void AdManager::ShowTestCommercial() {
  log::info("ShowTestCommercial");
  ShowCommercials(myPlacementId, VideoReward::none);
}

void AdManager::ShowCommercials(const std::string& placementId, VideoReward reward) {
  auto& video = ads::rewarded_video();
  // Stored before the readiness test, so a request that shows nothing still sets the reward.
  DifCommercials = static_cast<int>(reward);
  // When the service is not up, the request only starts it: no video is queued, and the player has
  // to ask again.
  if (!video.is_initialized()) {
    log::info("video reward {}: Not Initilized", DifCommercials);
    if (listens_always_) video.add_listener(this);
    video.initialize(gameId, false);
    return;
  }
  log::info("ShowCommercials {}", DifCommercials);
  // Registered for this show only; OnAdsDidError and OnAdsDidFinish take it off again.
  if (!listens_always_) video.add_listener(this);
  video.show(placementId);
}

void AdManager::ShowRewardVideo(bool Not_Instant_Boost_Bool) {
  if (Not_Instant_Boost_Bool) {
    // With boosts left in the wallet this branch does nothing at all.
    if (protected_prefs().get_int(keys::Boosts) == 0 && ASK_Boost_Border_GO != nullptr)
      ASK_Boost_Border_GO->set_active(true);
    return;
  }
  log::info("SHOW IT");
  ads::rewarded_video().initialize(gameId, false);
  ShowCommercials(myPlacementId, VideoReward::boosts);
}

void AdManager::OnAdsDidError(std::string_view) {
  if (!listens_always_) ads::rewarded_video().remove_listener(this);
}

void AdManager::OnAdsDidFinish(std::string_view, ads::ShowResult showResult) {
  // Runs before the result is looked at, so a failed or skipped video leaves no registration
  // behind.
  if (!listens_always_) ads::rewarded_video().remove_listener(this);
  if (showResult == ads::ShowResult::Failed) return log::warn("The ad did not finish due to an error.");
  if (showResult != ads::ShowResult::Finished) return;
  // The twin hears of videos it did not request, so it checks that its own last request was for a
  // ticket.
  if (!listens_always_) return SwitchRewards();
  if (DifCommercials == static_cast<int>(VideoReward::training_ticket))
    start_routine(pay_later(VideoReward::training_ticket));
}

void AdManager::SwitchRewards() {
  log::info("DifCommercials{}", DifCommercials);
  const auto reward = static_cast<VideoReward>(DifCommercials);
  if (reward != VideoReward::none) start_routine(pay_later(reward));
}

// The reward is a by-value parameter, kept in the coroutine, so a request made during the delay
// cannot change what is paid.
Routine AdManager::pay_later(VideoReward reward) {
  co_await seconds(kRewardDelay);
  pay(reward);
}

void AdManager::pay(VideoReward reward) {
  switch (reward) {
    case VideoReward::none:
      return;
    case VideoReward::training_retry:
      if (Training_P_Script != nullptr) Training_P_Script->RepeatTraining();
      return;
    case VideoReward::training_ticket:
      // The ticket is stored before the label is called and the run started, so both can already
      // read it; the label gets 0 because nothing is left to add.
      protected_prefs().set_int(keys::TrainingTickets, protected_prefs().get_int(keys::TrainingTickets) + 1);
      if (globalticketsScript != nullptr) globalticketsScript->CalcTrainingTickets(0);
      if (trainingScript != nullptr) trainingScript->StartTraining();
      return;
    case VideoReward::boosts:
      if (Boost_Sequence_Panel != nullptr) {
        Boost_Sequence_Panel->set_active(true);
        if (Boost_Sequence != nullptr)
          if (auto* celebration = Boost_Sequence->get<UI_Sequence>()) celebration->BlizzardFunc();
      }
      // CalcBoost adds to the stored count itself, so the return keeps the boosts from being
      // counted twice: 2 stored become 7, not 12. The direct write below serves screens without a
      // label.
      if (Boosts != nullptr)
        if (auto* label = Boosts->get<zub::Boosts>()) return label->CalcBoost(kVideoBoosts);
      protected_prefs().set_int(keys::Boosts, protected_prefs().get_int(keys::Boosts) + kVideoBoosts);
      return;
  }
}

// Returns a reference so that RequestBanner can replace the shared pointer, which starts out null.
std::shared_ptr<ads::Banner>& MyBannerAds::bannerView() {
  static std::shared_ptr<ads::Banner> banner;
  return banner;
}

std::shared_ptr<ads::Interstitial>& MyBannerAds::FullScreenVideointerstitial() {
  static std::shared_ptr<ads::Interstitial> card;
  return card;
}

void MyBannerAds::Start() {
  if (IngameBool) {
    if (!bannerView()) {
      // A tutorial fight with no banner yet ends here and loads neither banner nor card.
      if (TutorialBool) return;
      RequestBanner();
    }
    // Each further fight start replaces the shared card with a newly loaded one. The banner is
    // requested once and then hidden below, ready for a later ShowBanner.
    RequestInterstitialFullScreenVideo();
  }
  if (!IngameBool && !TutorialBool)
    ShowBanner();
  else
    HideBanner();
}

void MyBannerAds::ShowBanner() {
  if (!bannerView()) RequestBanner();
  bannerView()->show();
}

void MyBannerAds::HideBanner() {
  if (bannerView()) bannerView()->hide();
}

void MyBannerAds::ShowFullScreenVideo() {
  if (!FullScreenVideointerstitial()) RequestInterstitialFullScreenVideo();
  FullScreenVideointerstitial()->show();
}

void MyBannerAds::RequestBanner() {
  bannerView() = ads::display_ads().create_banner(settings().ads_banner_unit, ads::BannerPosition::bottom);
  bannerView()->load();
}

void MyBannerAds::RequestInterstitialFullScreenVideo() {
  FullScreenVideointerstitial() = ads::display_ads().create_interstitial(settings().ads_interstitial_unit);
  FullScreenVideointerstitial()->load();
}

std::string AdManager::GetAndroidAdDeviceID() {
  std::string digest = Md5Sum(device_id());
  // The cast to unsigned char is needed because toupper is undefined for negative values other
  // than EOF.
  std::transform(digest.begin(), digest.end(), digest.begin(),
                 [](char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); });
  return digest;
}

}  // namespace zub
