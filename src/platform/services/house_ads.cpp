/*
 * Builds the video and the full-screen card as overlays in the persistent scene, and picks the
 * services that the game gets. Showing one creates a root object with a screen component, whose
 * Update counts the time and closes it; a button can close it earlier. HouseVideo reports to its
 * listeners and finds out from the overlay itself whether a video is playing. banner_slot is the
 * plain geometry that decides where a banner may lie.
 */
#include "platform/services/house_ads.h"

#include <algorithm>
#include <cmath>

#include "platform/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/services/house_look.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace zub::ads {

namespace {

// The house videos and cards, in turn: what the game itself has to show.
struct HouseCard {
  const char* title;
  const char* line;
};
constexpr HouseCard kCards[] = {
    {"NEW GLOVES IN THE STORE", "Thai leather, gold trim. Wear them into your next fight."},
    {"TRAIN HARDER", "A training run lifts all five attributes at once."},
    {"CLIMB THE CAREER", "130 stages. Every tenth one fights back harder."},
    {"BOOST BEFORE THE BELL", "Each boost adds one per cent to every attribute for a fight."},
};
// Videos and full-screen cards share this counter, so they take turns through one list; after the
// fifth card, 5 % 5 leads back to the first.
int next_card = 0;
const HouseCard& card() { return kCards[next_card++ % std::size(kCards)]; }

Button* house_button(Object& parent, const std::string& word, glm::vec2 anchor, glm::vec2 size,
                     glm::vec4 color, std::string action, std::function<void()> run) {
  // Both corners share one anchor, so the button keeps its fixed size. Its fill takes the touches,
  // as look::words turns them off for the text.
  RectTransform* r = look::box(parent, word, anchor, anchor);
  r->place(anchor, anchor, {0, 0}, size);
  look::fill(r->object(), color, true);
  look::words(r->object(), word, FontFace::heading, 30, look::text);
  auto* button = r->object().add<Button>();
  button->add_action(std::move(action), std::move(run));
  return button;
}

// The card's body: a title over a line, and the red rule of the game's headers between.
void card_body(Object& panel, const HouseCard& shown, float top) {
  // Heights are fractions of the panel measured down from top: with 0.92 the last line ends at
  // 0.30, above the close button centred at 0.14.
  look::words(panel, "ZUB", FontFace::heading, 40, look::red, {0.06f, top - 0.16f}, {0.3f, top});
  look::words(panel, shown.title, FontFace::heading, 58, look::text, {0.06f, top - 0.42f},
              {0.94f, top - 0.18f});
  RectTransform* rule = look::box(panel, "Rule", {0.06f, top - 0.45f}, {0.5f, top - 0.44f});
  look::fill(rule->object(), look::red);
  look::words(panel, shown.line, FontFace::text, 26, look::dim, {0.06f, top - 0.62f}, {0.94f, top - 0.47f});
}

// The video's screen: counts real seconds, fills its bar, and ends the video when they are up.
class VideoScreen : public Component {
 public:
  HouseVideo* video = nullptr;
  Image* bar = nullptr;
  Text* countdown = nullptr;
  float elapsed = 0;
  void Update() override {
    elapsed += time().unscaled_delta_time;
    // The bar grows by moving its right anchor along the track: after 2 of 5 seconds it stands at
    // 0.4.
    if (auto* r = bar->object().get<RectTransform>())
      r->anchor_max.x = std::min(elapsed / kVideoSeconds, 1.0f);
    // Rounded up, so 0.8 seconds left still reads 1 and 0 appears only when the time is up.
    countdown->text = std::to_string(static_cast<int>(std::ceil(std::max(kVideoSeconds - elapsed, 0.0f))));
    if (elapsed >= kVideoSeconds) video->end(ShowResult::Finished);
  }
};

// A full-screen card that closes itself after a while.
class CardScreen : public Component {
 public:
  float elapsed = 0;
  // The removal waits for the end of the frame, so the Update or button action that calls this
  // finishes on a living object. The button and the timer may both call it in one frame.
  void Close() { object().scene().destroy(&object()); }
  void Update() override {
    elapsed += time().unscaled_delta_time;
    if (elapsed >= kCardSeconds) Close();
  }
};

class HouseInterstitial : public Interstitial {
 public:
  void load() override { loaded_ = true; }
  void show() override {
    if (!loaded_ || !has_engine()) return;
    Object* root = look::overlay("HouseCard");
    RectTransform* shade = look::box(*root, "Shade", {0, 0}, {1, 1});
    // Covers the whole screen and takes touches, so that they do not reach the controls below.
    look::fill(shade->object(), look::shade, true);
    RectTransform* panel = look::box(shade->object(), "Card", {0.5f, 0.5f}, {0.5f, 0.5f});
    panel->place({0.5f, 0.5f}, {0, 0}, {820, 460});
    look::fill(panel->object(), look::panel, true);
    card_body(panel->object(), card(), 0.92f);
    auto* screen = root->add<CardScreen>();
    // The action keeps a bare pointer to the screen component; the button sits under the same root
    // and goes when it does.
    Button* close = house_button(panel->object(), "CLOSE", {0.5f, 0.14f}, {240, 64}, look::red,
                                 "HouseCard.Close", [screen] { screen->Close(); });
    close->closes_notice = true;
    loaded_ = false;  // a card is shown once; the next needs a new load
  }

 private:
  bool loaded_ = false;
};

}  // namespace

void HouseVideo::initialize(std::string_view, bool) { initialized_ = true; }

void HouseVideo::add_listener(Listener* listener) {
  if (std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end())
    listeners_.push_back(listener);
}

void HouseVideo::remove_listener(Listener* listener) {
  listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), listener), listeners_.end());
}

void HouseVideo::show(std::string_view placement) {
  const auto listeners = listeners_;  // a callback may remove its listener
  if (!initialized_ || !has_engine()) {
    for (Listener* l : listeners) l->OnAdsDidError("the video service is not initialised");
    return;
  }
  if (playing()) return;  // one video at a time
  // Copied into a string, because end() reports it long after the caller's view may have gone.
  placement_ = placement;
  overlay_ = look::overlay("HouseVideo");
  RectTransform* shade = look::box(*overlay_, "Shade", {0, 0}, {1, 1});
  look::fill(shade->object(), glm::vec4(0.03f, 0.03f, 0.04f, 1), true);
  card_body(shade->object(), card(), 0.8f);
  RectTransform* track = look::box(shade->object(), "Track", {0.06f, 0.2f}, {0.94f, 0.22f});
  look::fill(track->object(), look::panel);
  // Starts with both anchors at the left edge, so the bar is empty until VideoScreen moves the
  // right one.
  RectTransform* fill = look::box(track->object(), "Fill", {0, 0}, {0, 1});
  auto* screen = overlay_->add<VideoScreen>();
  // These fields must be set before the first Update, which uses them unchecked. The scene holds
  // Update back until run_starts has seen the component, so filling them right after add() is
  // early enough.
  screen->video = this;
  screen->bar = look::fill(fill->object(), look::gold);
  screen->countdown =
      look::words(shade->object(), "5", FontFace::heading, 44, look::gold, {0.06f, 0.24f}, {0.2f, 0.34f});
  screen->countdown->style.align = {0, 0.5f};
  house_button(shade->object(), "SKIP", {0.9f, 0.1f}, {200, 64}, glm::vec4(0.114f, 0.125f, 0.157f, 1),
               "HouseVideo.Skip", [this] { end(ShowResult::Skipped); });
  // Told last, when the overlay is complete, so a listener that calls end() from here finds a
  // video to end.
  for (Listener* l : listeners) l->OnAdsDidStart(placement_);
}

// Asks the scene instead of keeping a flag, so an overlay lost with its engine does not block the
// next video.
bool HouseVideo::playing() const { return look::overlay_alive(overlay_); }

void HouseVideo::end(ShowResult result) {
  // Makes a second call harmless: the timer and the skip button can both fire before the overlay
  // is removed.
  if (!playing()) return;
  overlay_->scene().destroy(overlay_);
  // Cleared before the listeners hear of it. The destroyed root stays in the scene until the
  // removals, so playing() would otherwise still be true and a listener could not start the next
  // video.
  overlay_ = nullptr;
  log::info("house video {}", result == ShowResult::Finished ? "watched" : "skipped");
  const auto listeners = listeners_;
  for (Listener* l : listeners) l->OnAdsDidFinish(placement_, result);
}

std::shared_ptr<Interstitial> HouseDisplayAds::create_interstitial(std::string_view) {
  return std::make_shared<HouseInterstitial>();
}

std::optional<Strip> banner_slot(float window_height, float height, BannerPosition preferred,
                                 const std::vector<Box>& controls) {
  // Only heights count, since the strip spans the full width, and touching edges do not overlap.
  // In a window 1080 high with a 44 strip, a control from 30 to 90 blocks the bottom (30 < 44 and
  // 90 > 0) but leaves the top, at 1036, free.
  const auto free = [&](float y) {
    return std::none_of(controls.begin(), controls.end(),
                        [&](const Box& c) { return c.y < y + height && c.y + c.h > y; });
  };
  const float bottom = 0, top = window_height - height;
  const float first = preferred == BannerPosition::bottom ? bottom : top;
  const float second = preferred == BannerPosition::bottom ? top : bottom;
  if (free(first)) return Strip{first, height};
  if (free(second)) return Strip{second, height};
  return std::nullopt;
}

namespace {
HouseVideo house_video;
HouseDisplayAds house_display;
RewardedVideo* video_service = nullptr;
DisplayAds* display_service = nullptr;
}  // namespace

RewardedVideo& rewarded_video() { return video_service != nullptr ? *video_service : house_video; }
DisplayAds& display_ads() { return display_service != nullptr ? *display_service : house_display; }
// The pointers are borrowed, so a replacement must outlive its use here. Each is chosen
// separately: passing null for one brings back the house service for that one only.
void set_services(RewardedVideo* video, DisplayAds* display) {
  video_service = video;
  display_service = display;
}

}  // namespace zub::ads
