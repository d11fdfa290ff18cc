#include <gtest/gtest.h>

#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/joystick.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "support/ui_fixture.h"

namespace zub::testing {
namespace {

class ControlsTest : public UiFixture {
 protected:
  template <class T>
  T* control(glm::vec2 at, glm::vec2 size) {
    auto* r = box(nullptr, {0.5f, 0.5f}, at, size);
    r->object().add<Image>();
    return r->object().add<T>();
  }
  static glm::vec2 unit(glm::vec2 px) { return px / glm::vec2(1280, 720); }
  Rect rect_of(Component* c) { return c->object().get<RectTransform>()->screen_rect(); }
};

// The name field takes ten characters, counted as characters: the limit cuts typed text of any
// alphabet, Backspace takes one character away, and the keys type rather than strike.
TEST_F(ControlsTest, InputFieldTakesCharactersUpToItsLimit) {
  auto* field = control<InputField>({0, 0}, {400, 64});
  field->text_view = box(&field->object(), {0.5f, 0.5f}, {0, 0}, {400, 64})->object().add<Text>();
  field->character_limit = 10;
  std::string changed;
  field->on_changed = [&](const std::string& t) { changed = t; };
  frames(1);
  tap(centre(rect_of(field)));
  ASSERT_TRUE(field->focused());
  input().inject_text("Ковальчук日本");
  frames(1);
  EXPECT_EQ(field->text(), "Ковальчук日");
  EXPECT_EQ(changed, field->text());
  input().inject_key("Backspace", true);
  input().inject_key("Backspace", false);
  input().inject_key("J", true);
  frames(1);
  EXPECT_EQ(field->text(), "Ковальчук");
  EXPECT_TRUE(input().touches().empty());
  input().inject_key("Return", true);
  frames(1);
  EXPECT_FALSE(field->focused());
  EXPECT_FALSE(input().typing());
}

TEST_F(ControlsTest, JoystickFollowsTheFingerThatBeganOnIt) {
  auto* stick = control<Joystick>({-440, -160}, {200, 200});
  frames(1);
  const glm::vec2 c = centre(rect_of(stick));
  input().inject_finger(1, FingerEvent::Kind::down, unit(c));
  frames(1);
  EXPECT_TRUE(stick->held());
  EXPECT_EQ(stick->distance(), 0);
  input().inject_finger(1, FingerEvent::Kind::move, unit(c + glm::vec2(300, 0)));  // past the rim
  frames(1);
  EXPECT_NEAR(stick->position().x, 1, 1e-4f);
  EXPECT_NEAR(stick->distance(), 1, 1e-4f);
  input().inject_finger(1, FingerEvent::Kind::move, unit(c + glm::vec2(0, -55)));
  frames(1);
  EXPECT_NEAR(stick->position().y, -0.5f, 1e-4f);
  input().inject_finger(1, FingerEvent::Kind::up, unit(c));
  frames(1);
  EXPECT_FALSE(stick->held());
  EXPECT_EQ(stick->position(), glm::vec2(0));
  // A finger that began elsewhere does not drive it.
  input().inject_finger(2, FingerEvent::Kind::down, {0.9f, 0.9f});
  frames(1);
  input().inject_finger(2, FingerEvent::Kind::move, unit(c));
  frames(1);
  EXPECT_FALSE(stick->held());
}

TEST_F(ControlsTest, KeyboardDrivesTheJoystickThroughItsRole) {
  auto* stick = control<Joystick>({-440, -160}, {200, 200});
  frames(1);
  input().inject_key("W", true);
  frames(3);
  EXPECT_TRUE(stick->held());
  EXPECT_NEAR(stick->position().y, 1, 1e-4f);
  input().inject_key("W", false);
  frames(2);
  EXPECT_FALSE(stick->held());
}

// A stick first shown, or faded in, while a key is held: the keys' thumb waits until a finger there
// would reach the stick, rather than landing where it has never been drawn.
TEST_F(ControlsTest, KeysThumbWaitsForAStickThatIsLaidOutAndVisible) {
  auto* stick = control<Joystick>({-440, -160}, {200, 200});
  stick->object().set_active(false);
  input().inject_key("W", true);
  frames(2);
  stick->object().set_active(true);
  frames(3);
  EXPECT_TRUE(stick->held());
  EXPECT_NEAR(stick->position().y, 1, 1e-4f);
  input().inject_key("W", false);
  frames(2);

  auto* rect = stick->object().get<RectTransform>();
  rect->alpha = 0;
  input().inject_key("W", true);
  frames(3);
  EXPECT_FALSE(stick->held());
  rect->alpha = 1;
  frames(3);
  EXPECT_TRUE(stick->held());
}

TEST_F(ControlsTest, SliderFollowsTheDragInWholeNumbers) {
  auto* slider = control<Slider>({0, 0}, {400, 40});
  slider->min = 0;
  slider->max = 10;
  slider->whole_numbers = true;
  float reported = -1;
  slider->on_changed = [&](float v) { reported = v; };
  frames(1);
  const Rect r = rect_of(slider);
  input().inject_finger(1, FingerEvent::Kind::down, unit({r.x + r.w * 0.33f, r.y + 20}));
  frames(1);
  EXPECT_EQ(slider->value(), 3);
  input().inject_finger(1, FingerEvent::Kind::move, unit({r.x + r.w * 2, r.y + 20}));  // past its end
  frames(1);
  EXPECT_EQ(slider->value(), 10);
  EXPECT_EQ(reported, 10);
}

// A finger that goes down on a button in a list and moves scrolls the list and presses nothing.
TEST_F(ControlsTest, DraggingFromAButtonInAScrollViewScrollsIt) {
  auto* view = control<ScrollView>({0, 0}, {400, 300});
  view->object().add<Mask>();
  auto* content = box(&view->object(), {0, 1}, {0, 0}, {400, 1000});
  view->content = content;
  auto* item = box(&content->object(), {0.5f, 1}, {0, -60}, {380, 80});
  item->object().add<Image>();
  int presses = 0;
  item->object().add<Button>()->add_action("Test.Item", [&] { ++presses; });
  frames(2);
  const glm::vec2 start = centre(item->screen_rect());
  input().inject_finger(1, FingerEvent::Kind::down, unit(start));
  frames(1);
  for (int i = 1; i <= 5; ++i) {
    input().inject_finger(1, FingerEvent::Kind::move, unit(start + glm::vec2(0, 20.0f * i)));
    frames(1);
  }
  input().inject_finger(1, FingerEvent::Kind::up, unit(start + glm::vec2(0, 100)));
  frames(1);
  EXPECT_EQ(presses, 0);
  EXPECT_GT(content->position.y, 50);
  EXPECT_GT(view->scroll().y, 0.05f);
}

}  // namespace
}  // namespace zub::testing
