// The tutorial played by touches alone, from its first panel to the fighter editor in one run: the
// stick for the step lessons, the scripted player for the blows, the holds and the bar, and each
// panel's own button to go on. The first completion pays once.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "fighter/store_keys.h"
#include "game_fixture.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/storage/stores.h"
#include "platform/ui/joystick.h"
#include "platform/ui/rect_transform.h"
#include "tutorial/tutorial_script.h"

namespace zub::testing {
namespace {

constexpr double kPoll = 0.5;           // seconds between looks at the screen
constexpr double kLongestLesson = 240;  // seconds of game time; a lesson never needs more

// The lesson buttons that skip a lesson rather than play it.
const std::set<std::string> kSkips = {"TutorialScript.Session_Movment_2", "TutorialScript.Session_Movment_4",
                                      "TutorialScript.Session_Punches_Done",
                                      "TutorialScript.Super_Moves_Done"};

class TutorialPlay : public GameTest {
 protected:
  // Four steps of the stick, each held a second: a small push or the whole way.
  void steps(float reach) {
    Object* stick = driver->engine().find("Movement");
    ASSERT_NE(stick, nullptr);
    const Rect& r = stick->get<Joystick>()->rect()->screen_rect();
    const float w = 1280, h = 720, cx = (r.x + r.w / 2) / w, cy = (r.y + r.h / 2) / h;
    const float rx = r.w / 2 / w * reach, ry = r.h / 2 / h * reach;
    for (auto [dx, dy] : {std::pair{0, 1}, {0, -1}, {-1, 0}, {1, 0}}) {
      const std::string at = std::to_string(cx + dx * rx) + " " + std::to_string(cy + dy * ry);
      ok("finger 1 down " + std::to_string(cx) + " " + std::to_string(cy));
      ok("wait 0.1");
      ok("finger 1 move " + at);
      ok("wait 1.2");
      ok("finger 1 up " + at);
      ok("wait 0.5");
    }
  }
};

TEST_F(TutorialPlay, FromTheFirstPanelToTheEditorPayingOnce) {
  ok("load Tutorial");
  ok("wait 0.5");
  const int silver = stores().protected_prefs().get_int(keys::Silver);
  std::string bot = "off";
  std::vector<std::string> pressed;
  double since_progress = 0;
  for (double t = 0; since_progress < kLongestLesson; t += kPoll, since_progress += kPoll) {
    const drive::Json screen = ok("screen");
    if (screen["scene"] != "Tutorial") break;
    std::vector<std::string> texts;
    for (const auto& x : screen["texts"]) texts.push_back(x["text"]);
    auto shows = [&](const char* word) { return std::find(texts.begin(), texts.end(), word) != texts.end(); };
    std::string next;
    for (const auto& b : screen["buttons"])
      for (const std::string a : b["actions"])
        if (next.empty() && b["enabled"] == true && a.starts_with("TutorialScript.") && !kSkips.count(a))
          next = a;
    if (!next.empty()) {
      if (bot != "off") ok("bot off"), bot = "off";
      ok("press " + next);
      pressed.push_back(next);
      since_progress = 0;
    } else if (shows("FORWARD") && shows("RIGHT")) {
      if (bot != "off") ok("bot off"), bot = "off";
      // The small steps, then the big ones if the lesson still asks for steps.
      steps(pressed.back() == "TutorialScript.Session_Movment_3" ? 1.0f : 0.45f);
    } else {
      // The boxer throws every punch; the grappler takes the holds and the ground buttons.
      const std::string kind = shows("JAB") || shows("HOOK") ? "boxer" : "grappler";
      if (bot != kind) ok("bot " + kind), bot = kind;
    }
    ok("wait " + std::to_string(kPoll));
  }
  ok("bot off");
  std::string trail;
  for (const std::string& p : pressed) trail += p + " ";
  SCOPED_TRACE(trail);
  EXPECT_EQ(ok("screen")["scene"], "Customization") << "stuck in a lesson";
  EXPECT_EQ(stores().protected_prefs().get_int(keys::CompletedTutorial), 1);
  EXPECT_EQ(stores().protected_prefs().get_int(keys::Silver), silver + kTutorialSilver);
}

}  // namespace
}  // namespace zub::testing
