#pragma once
// The ad services: a rewarded video that pays when watched to its end, and a banner and a full-screen
// card (an interstitial) shown between fights. The game reaches them only through these interfaces;
// house_ads.h is the local implementation, the game's own house cards.
#include <memory>
#include <string>
#include <string_view>

namespace zub::ads {

enum class ShowResult { Failed = 0, Skipped = 1, Finished = 2 };

// What a rewarded video reports, in this order for one video.
class Listener {
 public:
  virtual ~Listener() = default;
  virtual void OnAdsReady(std::string_view placementId) = 0;
  virtual void OnAdsDidError(std::string_view message) = 0;
  virtual void OnAdsDidStart(std::string_view placementId) = 0;
  virtual void OnAdsDidFinish(std::string_view placementId, ShowResult showResult) = 0;
};

class RewardedVideo {
 public:
  virtual ~RewardedVideo() = default;
  // Once initialised, a repeated call changes nothing.
  virtual void initialize(std::string_view game_id, bool test_mode) = 0;
  virtual bool is_initialized() const = 0;
  // Plays a video of the placement; its listeners hear how it ends. Not initialised: an error.
  virtual void show(std::string_view placement) = 0;
  // Adding a listener twice keeps one; a removed or never added one is ignored.
  virtual void add_listener(Listener* listener) = 0;
  virtual void remove_listener(Listener* listener) = 0;
};

enum class BannerPosition { bottom, top };

// A full-width strip.
class Banner {
 public:
  virtual ~Banner() = default;
  virtual void load() = 0;
  virtual void show() = 0;
  virtual void hide() = 0;
  virtual bool shown() const = 0;
};

class Interstitial {
 public:
  virtual ~Interstitial() = default;
  virtual void load() = 0;
  // Shows the card at once when it has loaded; otherwise nothing.
  virtual void show() = 0;
};

class DisplayAds {
 public:
  virtual ~DisplayAds() = default;
  virtual std::shared_ptr<Banner> create_banner(std::string_view ad_unit, BannerPosition position) = 0;
  virtual std::shared_ptr<Interstitial> create_interstitial(std::string_view ad_unit) = 0;
};

// The services of the running game: the house cards unless a test put others in their place.
RewardedVideo& rewarded_video();
DisplayAds& display_ads();
void set_services(RewardedVideo* video, DisplayAds* display);  // none: back to the house cards

}  // namespace zub::ads
