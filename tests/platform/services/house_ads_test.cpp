// The house ads: a video that ends watched after its five seconds or skipped by its button, a card
// that closes, and a banner that takes only a strip free of controls.
#include "platform/services/house_ads.h"

#include <gtest/gtest.h>

#include "platform/scene/engine.h"
#include "platform/ui/button.h"

namespace zub::ads {
namespace {

// Plays the house ads through a real Engine and checks what a listener hears and which buttons are
// on screen. Heard counts the callbacks and keeps the result of each finished video, while
// find_button looks for an ad's button by its action. The banner test needs no engine: it calls
// banner_slot with boxes in place of controls.
struct Heard : Listener {
  std::vector<ShowResult> finished;
  int started = 0, errors = 0;
  void OnAdsReady(std::string_view) override {}
  void OnAdsDidError(std::string_view) override { ++errors; }
  void OnAdsDidStart(std::string_view) override { ++started; }
  void OnAdsDidFinish(std::string_view, ShowResult r) override { finished.push_back(r); }
};

// Searches only the persistent scene, so an ad's buttons have to live there. Null means that no
// button has the action, which the tests also use to see that a card is gone.
Button* find_button(Engine& engine, std::string_view action) {
  std::vector<Button*> buttons;
  for (const auto& root : engine.persistent_scene().roots()) root->get_all_in_children(buttons);
  for (Button* b : buttons)
    if (b->has_action(action)) return b;
  return nullptr;
}

TEST(HouseAds, AVideoEndsWatchedAfterFiveSecondsOrSkippedAtOnce) {
  Engine engine;
  Engine::register_scene("Menu", [](Scene&) {});
  engine.load_scene_now("Menu");
  HouseVideo video;
  Heard heard;
  video.add_listener(&heard);
  // Added a second time, yet each event has to arrive once: the counts below would otherwise be 2.
  video.add_listener(&heard);
  video.show("rewardedVideo");
  EXPECT_EQ(heard.errors, 1);  // not initialised
  video.initialize("house", false);
  video.show("rewardedVideo");
  EXPECT_EQ(heard.started, 1);
  engine.time().time_scale = 0;  // a paused game still plays it
  // Five seconds are 300 frames; two more give slack at the ends.
  for (int i = 0; i < 60 * 5 + 2; ++i) engine.frame(false);
  EXPECT_EQ(heard.finished, std::vector<ShowResult>{ShowResult::Finished});
  EXPECT_FALSE(video.playing());

  video.show("rewardedVideo");
  engine.frame(false);
  Button* skip = find_button(engine, "HouseVideo.Skip");
  ASSERT_NE(skip, nullptr);
  skip->click();
  // The result is there as soon as click() returns, with no frame between.
  EXPECT_EQ(heard.finished.back(), ShowResult::Skipped);
  EXPECT_EQ(heard.finished.size(), 2u);
}

TEST(HouseAds, ACardShowsOncePerLoadAndClosesByItsButtonOrByItself) {
  Engine engine;
  Engine::register_scene("Board", [](Scene&) {});
  engine.load_scene_now("Board");
  HouseDisplayAds display;
  auto card = display.create_interstitial("house_interstitial");
  card->show();  // not loaded: nothing
  engine.frame(false);
  EXPECT_EQ(find_button(engine, "HouseCard.Close"), nullptr);
  card->load();
  card->show();
  engine.frame(false);
  Button* close = find_button(engine, "HouseCard.Close");
  ASSERT_NE(close, nullptr);
  EXPECT_TRUE(close->closes_notice);
  close->click();
  engine.frame(false);
  EXPECT_EQ(find_button(engine, "HouseCard.Close"), nullptr);

  card->load();
  card->show();
  // Nobody clicks this time, so the card has to close by itself within 420 frames, or 7 s.
  for (int i = 0; i < 60 * 7; ++i) engine.frame(false);
  EXPECT_EQ(find_button(engine, "HouseCard.Close"), nullptr);
}

TEST(HouseAds, TheBannerTakesAStripWhereNoControlLies) {
  // x, y, width and height, with y counted from the bottom: this button covers heights 10 to 70.
  const std::vector<Box> bottom_button{{500, 10, 200, 60}};
  const std::vector<Box> both{{500, 10, 200, 60}, {20, 650, 150, 64}};
  EXPECT_EQ(banner_slot(720, 44, BannerPosition::bottom, {})->y, 0);
  // The strip from 0 to 44 meets the button, so the banner goes to the top, at 720 - 44 = 676.
  EXPECT_EQ(banner_slot(720, 44, BannerPosition::bottom, bottom_button)->y, 676);
  // The second box reaches up to 650 + 64 = 714 and blocks the top strip too.
  EXPECT_FALSE(banner_slot(720, 44, BannerPosition::bottom, both));
  EXPECT_EQ(banner_slot(720, 44, BannerPosition::bottom, {{500, 50, 100, 60}})->y, 0);  // starts above it
}

}  // namespace
}  // namespace zub::ads
