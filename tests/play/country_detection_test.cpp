// The country detectors against a real server on the loopback address: the general one asks the
// device's place first, the game's one writes what it found, or "XX", into the online fighter file.
#include "online/country_detection.h"
#include "online_fixture.h"
#include "platform/scene/engine.h"
#include "versus/countries.h"

namespace zub::testing {
namespace {

class CountryDetectionTest : public OnlineDriveTest {
 protected:
  void SetUp() override {
    OnlineDriveTest::SetUp();
    Engine::register_scene("CountryProbe", [](Scene& scene) {
      Object* o = scene.create("Detector");
      o->add<CountryData>();
      auto* general = o->add<CountryDetection>();
      general->autoStart = general->saveCountryCode = true;
    });
    Engine::register_scene("GameCountryProbe", [](Scene& scene) {
      Object* o = scene.create("Detector");
      o->add<CountryData>();
      o->add<CountryDetection1>()->autoStart = true;
    });
  }
  // The server answers for France; `edit` changes the game's settings after that.
  void serve_france(const std::function<void(Settings&)>& edit) {
    start_server({}, {{"LANG", "fr_FR.UTF-8"}});
    Settings s;
    use_server(s, server->url());
    edit(s);
    set_settings(std::move(s));
  }
};

TEST_F(CountryDetectionTest, TheGeneralDetectorAsksTheDevicesPlaceBeforeTheAddress) {
  struct Case {
    const char* name;
    std::function<void(Settings&)> edit;
    drive::Json saved;
  };
  const Case cases[] = {
      {"the place alone answers", [](Settings& s) { s.geo_json.clear(), s.location = "48.85,2.35"; }, "FR"},
      {"no place: the address", [](Settings& s) { s.location.clear(); }, "FR"},
      {"the place (0, 0) counts as none", [](Settings& s) { s.geo_json.clear(), s.location = "0,0"; },
       nullptr},
      {"nothing answers", [](Settings& s) { s.geo_json.clear(), s.geo_country_code.clear(); }, nullptr},
  };
  for (const Case& c : cases) {
    restart();
    serve_france(c.edit);
    ok("load CountryProbe");
    ok("wait 1");
    EXPECT_EQ(ok("get plain CountryCode")["value"], c.saved) << c.name;
  }
}

TEST_F(CountryDetectionTest, TheGameDetectorWritesXXWhenNothingAnswersAndKeepsTheSavedCode) {
  serve_france([](Settings& s) { s.geo_json.clear(); });
  ok("set plain CountryCode string DE");  // not read: this detector does not keep codes
  ok("load GameCountryProbe");
  ok("wait 1");
  EXPECT_EQ(ok("get save My_Multiplayer_Fighter.txt?tag=CountryCode")["value"], "XX");
  EXPECT_EQ(ok("get plain CountryCode")["value"], "DE");
  serve_france([](Settings&) {});
  ok("load GameCountryProbe");
  ok("wait 1");
  EXPECT_EQ(ok("get save My_Multiplayer_Fighter.txt?tag=CountryCode")["value"], "FR");
}

}  // namespace
}  // namespace zub::testing
