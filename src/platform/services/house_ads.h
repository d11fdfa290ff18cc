#pragma once
// The game's own house cards behind the ad interfaces: a five-second video that can be skipped, a
// full-screen card with a close button that also closes by itself, and a slim banner that lies only
// where no control is. They live in the persistent scene, over every screen, and keep working at
// time scale 0.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/ads.h"

namespace zub {
class Object;
}

namespace zub::ads {

inline constexpr float kVideoSeconds = 5;   // real seconds a video plays
inline constexpr float kCardSeconds = 6;    // a full-screen card closes by itself after this
inline constexpr float kBannerHeight = 44;  // reference units
inline constexpr int kAdsSortOrder = 900;   // above every screen

class HouseVideo : public RewardedVideo {
 public:
  void initialize(std::string_view game_id, bool test_mode) override;
  bool is_initialized() const override { return initialized_; }
  void show(std::string_view placement) override;
  void add_listener(Listener* listener) override;
  void remove_listener(Listener* listener) override;

  // The video on show ends: watched or skipped.
  void end(ShowResult result);
  bool playing() const;

 private:
  std::vector<Listener*> listeners_;
  bool initialized_ = false;
  std::string placement_;
  Object* overlay_ = nullptr;
};

class HouseDisplayAds : public DisplayAds {
 public:
  std::shared_ptr<Banner> create_banner(std::string_view ad_unit, BannerPosition position) override;
  std::shared_ptr<Interstitial> create_interstitial(std::string_view ad_unit) override;
};

// The slot of the screen that a banner of `height` pixels takes: its preferred edge when no control
// lies there, else the other edge, else none. Rectangles are window pixels from the bottom left.
struct Strip {
  float y = 0;
  float height = 0;
};
struct Box {
  float x, y, w, h;
};
std::optional<Strip> banner_slot(float window_height, float height, BannerPosition preferred,
                                 const std::vector<Box>& controls);

}  // namespace zub::ads
