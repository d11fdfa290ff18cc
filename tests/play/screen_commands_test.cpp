// The screen as the driver reads it, and its buttons, notices, touches and keys as a player works them.
#include <gtest/gtest.h>

#include "drive_fixture.h"
#include "platform/input/input.h"
#include "ui_builders.h"

namespace zub::testing {
namespace {

// The type and method names are part of the test: ZUB_ACTION makes "Store_Fighter.BuyFighter" of
// them, the name that press looks for.
struct Store_Fighter {
  int bought = 0;
  void BuyFighter() { ++bought; }
};
// Does nothing when called; it is there for its argument, which the screen shows as
// "LoadLevel.LoadLevelFunc(Career)".
struct LoadLevel {
  void LoadLevelFunc(const std::string&) {}
};

// A menu: a heading, a buy button, a locked career button, a welcome notice over the buy button with
// its close button, and a text that shows after half a second.
class Menu {
 public:
  // The buttons hold the addresses of these two members, so the Menu must stay in place for as
  // long as its scene is in use.
  Store_Fighter store;
  LoadLevel level;

  // The order of building matters: the notice is made after the buy button and so lies over it,
  // and the screen lists texts and buttons in this same order.
  void build(Scene& scene) {
    Object* root = canvas(scene);
    label(box(root, {0.5f, 0.9f}, {400, 80}), "ROUND 1");
    Button* buy = button(root, {0.5f, 0.5f}, "BUY");
    ZUB_ACTION(buy, Store_Fighter, &store, BuyFighter);
    Button* career = button(root, {0.5f, 0.0f}, "CAREER");
    ZUB_ACTION(career, LoadLevel, &level, LoadLevelFunc, "Career");
    career->interactable = false;

    // At 500 by 300 around the middle of a 1280 by 720 screen it spans 390 to 890 across and 210
    // to 510 up, which hides all of the buy button at 520 to 760 and 328 to 392.
    Object* notice = box(root, {0.5f, 0.5f}, {500, 300});
    notice->add<Image>();
    label(box(notice, {0.5f, 0.7f}, {400, 80}), "WELCOME");
    Button* close = button(notice, {0.5f, 0.25f}, "OK");
    close->closes_notice = true;
    // Closing only switches the notice off, which uncovers the buy button; the object itself stays
    // in the scene.
    close->add_action("Notice.Close", [notice] { notice->set_active(false); });

    Object* ready = box(root, {0.5f, 0.8f}, {300, 60});
    label(ready, "READY");
    ready->set_active(false);
    // Reveal sits on the root and not on the hidden box, so its Start does not depend on an object
    // that is switched off.
    root->add<Reveal>(ready);
  }

 private:
  struct Reveal : Component {
    explicit Reveal(Object* shown) : shown(shown) {}
    Object* shown;
    void Start() override { start_routine(show()); }
    Routine show() {
      co_await real_seconds(0.5f);
      shown->set_active(true);
    }
  };
};

class ScreenCommands : public DriveTest {
 protected:
  void SetUp() override {
    // The builder holds this test's own menu, so every test registers the scene again before
    // loading it.
    Engine::register_scene("DriveTestMenu", [this](Scene& scene) { menu.build(scene); });
    ok("load DriveTestMenu");
  }
  static std::vector<std::string> texts(const drive::Json& screen) {
    std::vector<std::string> all;
    for (const auto& t : screen["texts"]) all.push_back(t["text"]);
    return all;
  }
  Menu menu;
};

TEST_F(ScreenCommands, ScreenShowsWhatIsVisibleAndNotCovered) {
  const drive::Json screen = ok("screen");
  EXPECT_EQ(screen["scene"], "DriveTestMenu");
  // BUY is left out because the notice covers it, and READY because its box is not yet active.
  EXPECT_EQ(texts(screen), (std::vector<std::string>{"ROUND 1", "CAREER", "WELCOME", "OK"}));
  // The entries are read by index below, so a wrong count has to end the test here.
  ASSERT_EQ(screen["buttons"].size(), 2u) << screen.dump();
  const drive::Json& career = screen["buttons"][0];
  EXPECT_EQ(career["actions"], drive::Json::array({"LoadLevel.LoadLevelFunc(Career)"}));
  EXPECT_EQ(career["label"], "CAREER");
  EXPECT_EQ(career["enabled"], false);
  // The pivot lies at the anchor (0.5, 0): the left edge is 640 - 240 / 2 = 520 and the bottom
  // edge is 0.
  EXPECT_EQ(career["rect"], drive::Json::array({520, 0, 240, 64})) << "pixels from the bottom left";
  EXPECT_EQ(screen["buttons"][1]["actions"], drive::Json::array({"Notice.Close"}));
}

TEST_F(ScreenCommands, PressTapsTheButtonOnceItIsUncovered) {
  struct Case {
    const char* line;
    const char* error;
  };
  // These run while the notice is still up, which is why the buy button is refused as covered here
  // and can be pressed after dismiss.
  for (const Case& c :
       {Case{"press Store_Fighter.BuyFighter", "the button for Store_Fighter.BuyFighter is covered"},
        Case{"press LoadLevel.LoadLevelFunc", "the button for LoadLevel.LoadLevelFunc is disabled"},
        Case{"press Store_Fighter.SellFighter", "no button for Store_Fighter.SellFighter on the screen"},
        Case{"press", "usage: press ACTION"}})
    EXPECT_EQ(run(c.line).value("error", ""), c.error) << c.line;
  EXPECT_EQ(menu.store.bought, 0);

  // dismiss answers how many notices it closed, and finding none is no error.
  EXPECT_EQ(ok("dismiss")["dismissed"], 1);
  EXPECT_EQ(ok("dismiss")["dismissed"], 0);
  const long frames = driver->engine().time().frame_count;
  EXPECT_EQ(ok("press Store_Fighter.BuyFighter")["label"], "BUY");
  EXPECT_EQ(menu.store.bought, 1);
  // A press plays its own two frames, so the action has run by the time the answer comes and no
  // wait is needed.
  EXPECT_EQ(driver->engine().time().frame_count - frames, 2);
}

TEST_F(ScreenCommands, UntilWaitsForATextOrAUsableButton) {
  EXPECT_NEAR(ok("until text READY 2")["seconds"].get<double>(), 0.5, 1.5 / 60);
  // A disabled button is listed on the screen, yet until does not take it as usable.
  EXPECT_EQ(run("until button LoadLevel.LoadLevelFunc 0.1").value("error", ""),
            "still not button LoadLevel.LoadLevelFunc after 0.1 s");
  EXPECT_EQ(run("until button Store_Fighter.BuyFighter 0.1").value("error", ""),
            "still not button Store_Fighter.BuyFighter after 0.1 s")
      << "a covered button is not usable";
  EXPECT_EQ(ok("until button Notice.Close 1")["seconds"], 0);
}

TEST_F(ScreenCommands, TouchesKeysAndBackReachTheNextFrame) {
  struct Case {
    const char* line;
    const char* error;
  };
  for (const Case& c :
       {Case{"finger 1 down 1.5 0.5", "off the screen: 1.5; 0 to 1 is on it"},
        Case{"finger 1 sideways 0.5 0.5", "not down, move or up: \"sideways\""},
        Case{"finger -1 down 0.5 0.5", "a finger's id is from 0 to 1000000: -1"},
        Case{"key Hyperdrive down", "no key named \"Hyperdrive\""},
        Case{"key W pressed", "not down or up: \"pressed\""}, Case{"type", "usage: type TEXT"}})
    EXPECT_EQ(run(c.line).value("error", ""), c.error) << c.line;

  ok("finger 4 down 0.25 0.5");
  // finger only queues the touch; the next frame delivers it.
  EXPECT_EQ(input().touch_count(), 0) << "nothing moves between commands";
  // 0.0167 s is just over 1/60 and plays a single frame.
  ok("wait 0.0167");
  // Exactly one touch also shows that the refused finger commands above left nothing behind.
  ASSERT_EQ(input().touch_count(), 1);
  // Shares of the screen become pixels: 0.25 * 1280 = 320 and 0.5 * 720 = 360.
  EXPECT_EQ(input().touches()[0].position, glm::vec2(320, 360));
  ok("finger 4 up 0.25 0.5");
  ok("key W down");
  ok("back");
  ok("wait 0.0167");
  EXPECT_TRUE(input().back());
  // W was never let go, so it stays held, unlike the back key, which needs no command to come up
  // again.
  EXPECT_TRUE(input().key_held("W"));
  ok("wait 0.0167");
  EXPECT_FALSE(input().back()) << "the back key is down for one frame";
}

}  // namespace
}  // namespace zub::testing
