/*
 * Checks buttons from two sides: what a finger does to them, and what the queries in ui report
 * about them. Tests build a button on the fixture's canvas, bind an action that changes a counter,
 * run a frame so that it is laid out, then inject touches and read the counter. Actions carry a
 * name such as Store_Fighter.BuyFighter, and the same name finds the button through
 * ui::find_button. The last test does this for buttons drawn by immediate calls.
 */
#include "platform/ui/button.h"

#include <gtest/gtest.h>

#include "platform/ui/immediate.h"
#include "platform/ui/query.h"
#include "support/ui_fixture.h"

namespace zub::testing {
namespace {

// Counts calls rather than setting a flag, so a tap that ran its action twice would show. The type
// and method names are part of the action names the tests expect.
struct Store_Fighter {
  int bought = 0;
  void BuyFighter() { ++bought; }
};
struct LoadLevel {
  std::string loaded;
  void LoadLevelFunc(const std::string& name) { loaded = name; }
};

class ButtonTest : public UiFixture {
 protected:
  // The label is a child as large as the button, so its text lies over the button itself. Its
  // "BUY" is what ui::visible_buttons reports as the label.
  Button* button(glm::vec2 at, glm::vec2 size = {240, 64}) {
    auto* r = box(nullptr, {0.5f, 0.5f}, at, size);
    r->object().add<Image>();
    auto* b = r->object().add<Button>();
    auto* label = box(&r->object(), {0.5f, 0.5f}, {0, 0}, size);
    label->object().add<Text>()->text = "BUY";
    return b;
  }
  Rect rect_of(Button* b) { return b->object().get<RectTransform>()->screen_rect(); }
  Store_Fighter store;
};

// An action without an argument is named Type.Method, one with an argument Type.Method(argument).
// Both are added to the same button, in order.
TEST(ActionNames, NameTheOperationAndItsArgument) {
  Store_Fighter store;
  LoadLevel level;
  Button b;
  ZUB_ACTION(&b, Store_Fighter, &store, BuyFighter);
  ZUB_ACTION(&b, LoadLevel, &level, LoadLevelFunc, "Career");
  ASSERT_EQ(b.actions.size(), 2u);
  EXPECT_EQ(b.actions[0].name, "Store_Fighter.BuyFighter");
  EXPECT_EQ(b.actions[1].name, "LoadLevel.LoadLevelFunc(Career)");
  b.actions[1].run();
  EXPECT_EQ(level.loaded, "Career");
  struct Case {
    const char *name, *pattern;
    bool match;
  };
  // A pattern without parentheses matches whatever the argument is, while one with them must match
  // it exactly. The method name must match whole: StartFight does not match StartFights(0), nor
  // Buy match BuyFighter.
  for (const Case& c : {Case{"CareerStageSwiping.StartFight(0)", "CareerStageSwiping.StartFight", true},
                        Case{"CareerStageSwiping.StartFight(0)", "CareerStageSwiping.StartFight(0)", true},
                        Case{"CareerStageSwiping.StartFight(0)", "CareerStageSwiping.StartFight(1)", false},
                        Case{"CareerStageSwiping.StartFights(0)", "CareerStageSwiping.StartFight", false},
                        Case{"Store_Fighter.BuyFighter", "Store_Fighter.Buy", false}})
    EXPECT_EQ(action_matches(c.name, c.pattern), c.match) << c.name << " / " << c.pattern;
}

TEST_F(ButtonTest, ATapRunsItsActionsAndAReleaseOutsideDoesNot) {
  Button* b = button({0, 0});
  ZUB_ACTION(b, Store_Fighter, &store, BuyFighter);
  std::vector<std::string> sounds;
  ui::set_sound_player([&](const std::string& name) { sounds.push_back(name); });
  frames(1);
  tap(centre(rect_of(b)));
  EXPECT_EQ(store.bought, 1);
  EXPECT_EQ(sounds, std::vector<std::string>{click_sound});
  // Fingers are injected as fractions of the screen, hence the division: the centre (640, 360)
  // becomes (0.5, 0.5). The release at (0.05, 0.05) is pixel (64, 36), well outside the button's
  // 520 to 760 by 328 to 392.
  input().inject_finger(2, FingerEvent::Kind::down, centre(rect_of(b)) / glm::vec2(1280, 720));
  frames(1);
  input().inject_finger(2, FingerEvent::Kind::up, {0.05f, 0.05f});
  frames(1);
  EXPECT_EQ(store.bought, 1);
  // The count stays at 1 from the first tap, so a disabled button ignores a tap that would
  // otherwise count.
  b->interactable = false;
  tap(centre(rect_of(b)));
  EXPECT_EQ(store.bought, 1);
}

// A panel drawn over a button hides it from the driver and takes its touches.
TEST_F(ButtonTest, ACoveredButtonIsNotReportedAndCannotBePressed) {
  Button* b = button({0, 0});
  ZUB_ACTION(b, Store_Fighter, &store, BuyFighter);
  // Made after the button under the same canvas, so it is drawn later. It spans 340 to 940 by 160
  // to 560 and hides the whole button.
  auto* panel = box(nullptr, {0.5f, 0.5f}, {0, 0}, {600, 400});
  panel->object().add<Image>()->color = {0, 0, 0, 0.9f};
  frames(1);
  EXPECT_TRUE(ui::visible_buttons().empty());
  EXPECT_TRUE(ui::visible_texts().empty());
  // Unlike the visible lists, the search by name still returns a hidden button and marks it as
  // covered.
  const auto found = ui::find_button("Store_Fighter.BuyFighter");
  ASSERT_TRUE(found);
  EXPECT_TRUE(found->covered);
  tap(centre(rect_of(b)));
  EXPECT_EQ(store.bought, 0);

  // No frame runs before the next query, so the query must itself notice that the panel has gone.
  panel->object().set_active(false);
  const auto shown = ui::visible_buttons();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].label, "BUY");
  EXPECT_EQ(shown[0].actions, std::vector<std::string>{"Store_Fighter.BuyFighter"});
  EXPECT_TRUE(shown[0].enabled);
  tap(centre(rect_of(b)));
  EXPECT_EQ(store.bought, 1);
}

TEST_F(ButtonTest, ButtonsPressAndMoveAtTimeScaleZero) {
  Button* b = button({0, 0});
  ZUB_ACTION(b, Store_Fighter, &store, BuyFighter);
  // Game time stands still from here, so the press and its scaling can't depend on scaled time.
  // Ten frames are enough for the scale to come within 0.01 of its target in both directions.
  engine.time().time_scale = 0;
  frames(1);
  input().inject_finger(3, FingerEvent::Kind::down, centre(rect_of(b)) / glm::vec2(1280, 720));
  frames(10);
  EXPECT_NEAR(b->object().local_scale().x, b->press_scale, 0.01f);
  input().inject_finger(3, FingerEvent::Kind::up, centre(rect_of(b)) / glm::vec2(1280, 720));
  frames(10);
  EXPECT_EQ(store.bought, 1);
  EXPECT_NEAR(b->object().local_scale().x, 1, 0.01f);
}

TEST_F(ButtonTest, TheTopmostOfTwoOverlappingButtonsTakesTheTap) {
  // At 240 wide these span 520 to 760 and 560 to 800, sharing 560 to 760. The tap at x = 670 is in
  // both, and the button created later wins.
  Button* under = button({0, 0});
  Button* over = button({40, 0});
  int pressed_under = 0;
  under->add_action("Test.Under", [&] { ++pressed_under; });
  ZUB_ACTION(over, Store_Fighter, &store, BuyFighter);
  frames(1);
  tap(centre(rect_of(under)) + glm::vec2(30, 0));  // where both lie
  EXPECT_EQ(store.bought, 1);
  EXPECT_EQ(pressed_under, 0);
  const auto found = ui::find_button("Store_Fighter.BuyFighter");
  ASSERT_TRUE(found);
  EXPECT_FALSE(found->covered);
}

// A simple screen drawn with immediate calls from a component's Update.
struct CountryPanel : Component {
  int detects = 0;
  void Update() override {
    immediate().box({340, 160, 600, 400}, {0.1f, 0.1f, 0.1f, 1});
    immediate().label({360, 460, 560, 80}, "Where do you fight from?");
    if (immediate().button("CountryPanel.Detect", {490, 200, 300, 80}, "DETECT")) ++detects;
  }
};

// The button call returns true when pressed. A tap runs two frames and Update runs in both, so a
// count of 1 shows that one press is reported once. The tap at (10, 10) lies outside the button's
// 490 to 790 by 200 to 280.
TEST_F(UiFixture, ImmediateButtonsAnswerTapsAndTheDriver) {
  auto* panel = scene().create("Country")->add<CountryPanel>();
  frames(1);
  const auto found = ui::find_button("CountryPanel.Detect");
  ASSERT_TRUE(found);
  EXPECT_EQ(found->label, "DETECT");
  EXPECT_NEAR(found->rect.w, 300, 0.01f);
  tap(centre(found->rect));
  EXPECT_EQ(panel->detects, 1);
  tap({10, 10});
  EXPECT_EQ(panel->detects, 1);
  bool question = false;
  for (auto& t : ui::visible_texts())
    question = question || (t.text == "Where do you fight from?" && !t.clipped);
  EXPECT_TRUE(question);
}

}  // namespace
}  // namespace zub::testing
