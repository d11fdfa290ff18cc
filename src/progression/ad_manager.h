#pragma once
// The ads as the game uses them. AdManager shows a rewarded video on request and, when it was watched
// to its end, pays what the request named: a free repeat of the training run, a ticket that starts a
// run, or five boosts. AdManageTraining is its twin that listens from its start and pays only tickets.
// MyBannerAds keeps one banner and one full-screen card for the whole run of the game.
#include <memory>
#include <string>

#include "platform/scene/component.h"
#include "platform/services/ads.h"

namespace zub {

class GlobalTrainingTickets;
class Object;
class TrainingPoints;

// What a watched video pays.
enum class VideoReward { none = 0, training_retry = 1, training_ticket = 2, boosts = 3 };
inline constexpr int kVideoBoosts = 5;
inline constexpr float kRewardDelay = 0.15f;  // seconds between the video's end and the reward

class AdManager : public Component, public ads::Listener {
 public:
  AdManager() = default;
  ~AdManager() override;

  Object* Boosts = nullptr;                     // carries the boost label
  Object* Boost_Sequence = nullptr;             // carries the boost celebration
  Object* Boost_Sequence_Panel = nullptr;       // shown with it, when set
  Object* ASK_Boost_Border_GO = nullptr;        // offers a video for boosts
  TrainingPoints* Training_P_Script = nullptr;  // the run a retry repeats
  TrainingPoints* trainingScript = nullptr;     // the run a ticket starts
  GlobalTrainingTickets* globalticketsScript = nullptr;
  std::string myPlacementId = "rewardedVideo";
  std::string gameId;
  int DifCommercials = 0;  // the reward of the last request

  void Start() override;
  void OnDestroy() override;

  void ShowTestCommercial();
  void ShowVideoOnTheEnd() { ShowCommercials(myPlacementId, VideoReward::none); }
  void ShowAd_Training() { ShowCommercials(myPlacementId, VideoReward::training_retry); }
  void Show_Training_Video() { ShowCommercials(myPlacementId, VideoReward::training_retry); }
  void Show_Tickets_Training() { ShowCommercials(myPlacementId, VideoReward::training_ticket); }
  // true: offers the boost video when the wallet holds none; false: shows the boost video.
  void ShowRewardVideo(bool Not_Instant_Boost_Bool);
  void ShowCommercials(const std::string& placementId, VideoReward reward);
  void SwitchRewards();

  // The device's id as ad services list test devices: its MD5 digest in upper-case digits.
  static std::string GetAndroidAdDeviceID();

  void OnAdsReady(std::string_view) override {}
  void OnAdsDidError(std::string_view message) override;
  void OnAdsDidStart(std::string_view) override {}
  void OnAdsDidFinish(std::string_view placementId, ads::ShowResult showResult) override;

 protected:
  // The twin listens from its start and pays tickets only.
  bool listens_always_ = false;

 private:
  Routine pay_later(VideoReward reward);
  void pay(VideoReward reward);
};

class AdManageTraining : public AdManager {
 public:
  AdManageTraining() { listens_always_ = true; }
};

class MyBannerAds : public Component {
 public:
  bool IngameBool = false;    // the component sits in a fight scene
  bool TutorialBool = false;  // the component sits in the tutorial

  void Start() override;
  void ShowBanner();
  void HideBanner();
  void ShowFullScreenVideo();
  void RequestBanner();
  void RequestInterstitialFullScreenVideo();
  void TestBanner() { RequestBanner(); }

  // The shared banner and card, kept across scenes; none until first needed.
  static std::shared_ptr<ads::Banner>& bannerView();
  static std::shared_ptr<ads::Interstitial>& FullScreenVideointerstitial();
};

}  // namespace zub
