// The wallet labels on a screen: what they show, and that each redraws only when asked.
#include <gtest/gtest.h>

#include "fighter/wallet_labels.h"
#include "platform/audio/output.h"
#include "platform/audio/source.h"
#include "platform/audio/voices.h"
#include "platform/scene/engine.h"
#include "platform/ui/text.h"
#include "test_stores.h"

namespace zub {
namespace {

// The stores are installed before the scene loads, so whatever runs from then on finds them. Audio
// is opened as well, because one test listens for a beep.
class WalletLabels : public testing::WithStores {
 protected:
  void SetUp() override {
    WithStores::SetUp();
    audio::open(false);
    Engine::register_scene("Wallet", [](Scene&) {});
    engine.load_scene_now("Wallet");
  }
  // Each label gets an object of its own with a Text on it, which text() later reads through the
  // label's object; without that Text there would be nothing to read.
  template <class Label>
  Label* label() {
    Object* o = engine.active_scene()->create("Label");
    o->add<Text>();
    return o->add<Label>();
  }
  static const std::string& text(const Component* c) { return c->object().get<Text>()->text; }

  Engine engine;
};

TEST_F(WalletLabels, EachShowsItsBalanceAndRedrawsOnlyWhenCalled) {
  prefs().set_int(keys::Gold, 1200);
  prefs().set_int(keys::TrainingTickets, 12345678);
  auto* gold = label<GlobalGoldScript>();
  auto* same_gold = label<GlobalGoldScript>();
  auto* tickets = label<GlobalTrainingTickets>();
  auto* silver = label<GlobalExpScript>();
  // The balances are stored before this frame, after which the labels are expected to show them.
  engine.frame(false);
  EXPECT_EQ(text(gold), "1.200");
  EXPECT_EQ(text(tickets), "12.345.678");
  EXPECT_EQ(text(silver), "0");  // a new installation

  // 1200 - 500 leaves 700, both in the store and on the label that was called.
  gold->CalcGold(500);
  EXPECT_EQ(prefs().get_int(keys::Gold), 700);
  EXPECT_EQ(text(gold), "700");
  EXPECT_EQ(text(same_gold), "1.200");  // until it is redrawn
  // Spending 0 leaves the balance alone and serves purely as a redraw.
  same_gold->CalcGold(0);
  EXPECT_EQ(text(same_gold), "700");
  EXPECT_EQ(prefs().get_int(keys::Gold), 700);

  auto* add = engine.active_scene()->create("AddGold")->add<AddGold>();
  // Adds 150 to the stored 700, while the gold label keeps its old text because nobody called it.
  add->AddGoldFunc();
  EXPECT_EQ(prefs().get_int(keys::Gold), 850);
  EXPECT_EQ(text(gold), "700");
}

TEST_F(WalletLabels, OnlinePointsAreBoughtForTheirGoldPriceOrRefusedWithABeep) {
  struct Case {
    int gold;
    int gold_after;
    int points_after;
    bool beep;
  };
  // Five points cost 2000 gold: 1999 is refused and changes nothing, 2000 pays exactly down to 0,
  // and 5000 leaves 3000. A purchase takes the points from 3 to 8. The scene stays loaded between
  // cases, so both balances are set anew each time.
  for (const Case& c : {Case{1999, 1999, 3, true}, Case{2000, 0, 8, false}, Case{5000, 3000, 8, false}}) {
    SCOPED_TRACE(c.gold);
    prefs().set_int(keys::Gold, c.gold);
    prefs().set_int(keys::MultiplayerAbillityPoints, 3);
    auto* points = label<GlobalMultiplayerAttributes>();
    const std::int16_t silence[64] = {};
    points->object().add<AudioSource>()->clip = AudioClip::from_samples("Refused", silence, 22050, 1);
    auto* fake = label<GlobalMultiplayerAttributes>();
    // The second label is linked to the first and must show the new count too, though only the
    // first is called.
    points->FakeGO = fake;
    engine.frame(false);
    // Earlier cases may have left clips in the list, so the beep is detected by growth from this
    // point rather than by the list being filled.
    const auto before = audio::recent_clips().size();
    points->Fake_Buy_Points(5);
    EXPECT_EQ(prefs().get_int(keys::Gold), c.gold_after);
    EXPECT_EQ(prefs().get_int(keys::MultiplayerAbillityPoints), c.points_after);
    EXPECT_EQ(text(points), std::to_string(c.points_after));
    EXPECT_EQ(text(fake), std::to_string(c.points_after));
    EXPECT_EQ(audio::recent_clips().size() > before, c.beep);
  }
}

}  // namespace
}  // namespace zub
