// The fighter editor tried as a new player would, by touches: every control changes the shown fighter
// at once and writes the fighter's file, and what was written is there after the game starts again.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>

#include "editor/fighter_editor.h"
#include "fighter/fighter_stats.h"
#include "game_fixture.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/engine.h"
#include "platform/storage/stores.h"

namespace zub::testing {
namespace {

constexpr const char* kLightFile = "My_LW_Fighter";

class Editor : public GameTest {
 public:
  // A new installation: the main menu writes the fighters' files, then its way to the editor opens it
  // (the online fighter's editor is loaded, as the online menu would).
  void open(const char* scene = "Customization") {
    ok("load MainMenu");
    ok("wait 0.2");
    if (std::string(scene) == "Customization")
      ok("press LoadLevel.LoadLevelFunc(Customization)");
    else
      ok(std::string("load ") + scene);
    ok(std::string("until scene ") + scene + " 10");
    ok("wait 0.3");
    ok("dismiss");
  }
  Create_CustomizeCharacter& editor() {
    Object* logic = engine().active_scene()->find("Customize");
    return *logic->get<Create_CustomizeCharacter>();
  }
  Material& skin() { return *editor().mesh()->material(0); }
  std::string texture(Material& m, std::string_view property) {
    auto t = m.texture(property);
    return t ? t->name() : "";
  }
  drive::Json tag(const std::string& file, const std::string& name) {
    return ok("get save " + file + ".txt?tag=" + name)["value"];
  }
  // The head part that the open file names at that tag.
  Object& shown_part(const std::string& which) {
    Object* part = editor().model()->descendant(tag(kLightFile, which).get<std::string>());
    EXPECT_TRUE(part && part->active_in_hierarchy()) << which;
    return *part;
  }
  glm::vec4 tint(Object& part) {
    auto* r = part.get<SkinnedMeshRenderer>();
    return r ? r->material(0)->color("_Color") : glm::vec4(-1);
  }
  // Taps a text on the screen (a name field shows its text).
  void tap_text(const std::string& text) {
    const drive::Json screen = ok("screen");
    for (const auto& t : screen["texts"])
      if (t["text"] == text) {
        const double x = (t["rect"][0].get<double>() + t["rect"][2].get<double>() / 2) / 1280;
        const double y = (t["rect"][1].get<double>() + t["rect"][3].get<double>() / 2) / 720;
        ok("finger 0 down " + std::to_string(x) + " " + std::to_string(y));
        ok("wait 0.05");
        ok("finger 0 up " + std::to_string(x) + " " + std::to_string(y));
        ok("wait 0.05");
        return;
      }
    ADD_FAILURE() << "no text " << text;
  }
  void key(const char* name) {
    ok(std::string("key ") + name + " down");
    ok("wait 0.02");
    ok(std::string("key ") + name + " up");
    ok("wait 0.02");
  }
};

constexpr const char* kLight = "My_LW_Fighter";

glm::vec4 hair_colour(const drive::Json& index) {
  FighterStats record;
  record.haircolor = static_cast<HairColor>(index.get<int>());
  record.HairColorSwitch();
  record.ColorSwitchFunc();
  return record.HairColorSetup;
}

TEST_F(Editor, EveryControlChangesTheFighterAtOnceAndTheChangeOutlivesARestart) {
  // A tattoo bought in the store.
  ok("set save ALL_MY_TATTOO.txt?tag=Tattoo_Tiger string Tattoo_Tiger");
  open();
  struct Case {
    const char* page;    // the tab that shows the control
    const char* action;  // the control
    const char* tag;     // what it writes
    // What the shown fighter must show after the press, from the file's new value.
    std::function<void(Editor&, const drive::Json&)> shows;
  };
  const Case cases[] = {
      {"1", "Customize_Body.SwitchSkin", "Skin_Name",
       [](Editor& t, const drive::Json& v) {
         EXPECT_EQ(t.texture(t.skin(), "_DiffuseBase"), "Skins/" + v.get<std::string>());
       }},
      {"1", "Customize_Body.Switch_Body_Normal", "NormalMap_Name",
       [](Editor& t, const drive::Json& v) {
         EXPECT_EQ(t.texture(t.skin(), "_NormalMap"), "Normalmap/" + v.get<std::string>());
       }},
      {"1", "Customize_Body.Change_Tattoos", "Tattoo_Name",
       [](Editor& t, const drive::Json& v) {
         EXPECT_EQ(t.texture(t.skin(), "_Overlay_copy"), "Tattoos/" + v.get<std::string>());
       }},
      {"1", "Customize_Body.Weight_Step(1)", "Muscle",
       [](Editor& t, const drive::Json& v) {
         EXPECT_FLOAT_EQ(t.editor().mesh()->blend_shape_weight(3), v.get<float>());
       }},
      {"1", "Customize_Body.Weight_Step(-1)", "Muscle",
       [](Editor& t, const drive::Json& v) {
         EXPECT_FLOAT_EQ(t.editor().mesh()->blend_shape_weight(3), v.get<float>());
       }},
      {"1", "Customize_Body.Height_Step(-1)", "Height",
       [](Editor& t, const drive::Json& v) {
         EXPECT_NEAR(t.editor().Player1GO.anchor->local_scale().y, v.get<float>() / 182.5f, 0.01f);
       }},
      {"2", "Custom_Hairs_Beards.ChangeHairs", "Hair_Name",
       [](Editor& t, const drive::Json& v) {
         Object* hair = t.editor().model()->descendant(v.get<std::string>());
         if (v != "NoHair") {
           ASSERT_TRUE(hair && hair->active_in_hierarchy()) << v;
         }
       }},
      {"2", "Custom_Hairs_Beards.ChangeBeard", "Beard_Name",
       [](Editor& t, const drive::Json& v) {
         Object* beard = t.editor().model()->descendant(v.get<std::string>());
         ASSERT_TRUE(beard && beard->active_in_hierarchy()) << v;
       }},
      {"2", "Custom_Hairs_Beards.Change_Hair_Color", "ColorEnum",
       [](Editor& t, const drive::Json& v) { EXPECT_EQ(t.tint(t.shown_part("Hair_Name")), hair_colour(v)); }},
      {"2", "Custom_Hairs_Beards.Change_Beard_Color", "ColorEnum_Beard",
       [](Editor& t, const drive::Json& v) {
         EXPECT_EQ(t.tint(t.shown_part("Beard_Name")), hair_colour(v));
       }},
      {"3", "Custom_Clothes.Gloves_Change", "Gloves_Name",
       [](Editor& t, const drive::Json& v) {
         EXPECT_EQ(t.texture(*t.editor().mesh()->material(1), "_MainTex"), "Gloves/" + v.get<std::string>());
       }},
      {"3", "Custom_Clothes.Shorts_Change", "Shorts_Name",
       [](Editor& t, const drive::Json& v) {
         Object* shorts = t.editor().model()->descendant("Shorts");
         ASSERT_TRUE(shorts && shorts->active_in_hierarchy());
         EXPECT_EQ(t.texture(*shorts->get<SkinnedMeshRenderer>()->material(0), "_MainTex"),
                   "Shorts/" + v.get<std::string>());
       }},
      {"0", "PlayerInfoScript.Country_Right_Swipe", "CountryName",
       [](Editor&, const drive::Json& v) { EXPECT_NE(v, "XX"); }},
  };
  std::map<std::string, drive::Json> written;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    ok(std::string("press TabStrip.Select(") + c.page + ")");
    const drive::Json before = tag(kLight, c.tag);
    ok(std::string("press ") + c.action);
    const drive::Json after = tag(kLight, c.tag);
    EXPECT_NE(after, before) << "written at once";
    c.shows(*this, after);
    written[c.tag] = after;
  }
  // The first name, typed in another alphabet: ten characters fit, an eleventh does not.
  ok("press TabStrip.Select(0)");
  tap_text("Rookie");
  for (int i = 0; i < 6; ++i) key("Backspace");
  for (const char* typed : {"'Δημήτριος'", "'Κ'", "'Λ'"}) {
    ok(std::string("type ") + typed);
    ok("wait 0.05");
  }
  key("Return");
  EXPECT_EQ(tag(kLight, "ShownName"), "ΔημήτριοςΚ");
  written["ShownName"] = "ΔημήτριοςΚ";

  start();
  open();
  for (const auto& [name, value] : written) EXPECT_EQ(tag(kLight, name), value) << name;
  // The shown fighter after the restart wears what was written; the beard takes the hair colour.
  EXPECT_EQ(texture(skin(), "_DiffuseBase"), "Skins/" + written["Skin_Name"].get<std::string>());
  EXPECT_EQ(texture(*editor().mesh()->material(1), "_MainTex"),
            "Gloves/" + written["Gloves_Name"].get<std::string>());
  EXPECT_EQ(ok("stats")["missing"].size(), 0u) << ok("stats").dump();
}

TEST_F(Editor, TheTabsKeepTheirOwnFightersAndTheEditorOpensOnTheLastTab) {
  open();
  ok("press Create_CustomizeCharacter.ShowMiddleWeight");
  EXPECT_EQ(ok("get protected Current_Custom_Fighter")["value"], 1);
  ok("press TabStrip.Select(1)");
  ok("press Customize_Body.SwitchSkin");
  EXPECT_NE(tag("My_MW_Fighter", "Skin_Name"), tag(kLight, "Skin_Name"));
  // The heavyweight's gloves cannot be changed.
  ok("press Create_CustomizeCharacter.ShowHeavyWeight");
  ok("press TabStrip.Select(3)");
  const drive::Json gloves = tag("My_HW_Fighter", "Gloves_Name");
  EXPECT_FALSE(run("press Custom_Clothes.Gloves_Change").value("ok", true)) << "the arrow is disabled";
  EXPECT_EQ(tag("My_HW_Fighter", "Gloves_Name"), gloves);
  ok("press Create_CustomizeCharacter.ShowMiddleWeight");
  start();
  open();
  EXPECT_EQ(editor().DummyFighter.Name, "My_MW_Fighter");
  // The back key leaves the editor for the menu that opened it.
  ok("back");
  ok("until scene MainMenu 5");
}

TEST_F(Editor, BoughtShortsCanBeWornAfterTheGlovesColouredOnes) {
  ok("set save ALL_MY_SHORTS.txt?tag=Shorts_Tiger string Shorts_Tiger");
  open();
  ok("press TabStrip.Select(3)");
  std::set<std::string> worn;
  for (int i = 0; i < 12; ++i) {
    ok("press Custom_Clothes.Shorts_Change");
    worn.insert(tag(kLight, "Shorts_Name").get<std::string>());
  }
  EXPECT_TRUE(worn.count("Shorts_Tiger")) << "the bought shorts";
  EXPECT_FALSE(worn.count("Shorts_Navy")) << "shorts not bought";
}

TEST_F(Editor, TheOnlineEditorsTabsChooseTheOnlineFightersWeightClass) {
  open("CustomizationOnline");
  ok("press Create_CustomizeCharacter.ShowMiddleWeight");
  EXPECT_EQ(tag("My_Multiplayer_Fighter", "weightclass"), "Middleweight");
  ok("press TabStrip.Select(1)");
  ok("press Customize_Body.SwitchSkin");
  EXPECT_EQ(texture(skin(), "_DiffuseBase"),
            "Skins/" + tag("My_Multiplayer_Fighter", "Skin_Name").get<std::string>());
}

TEST_F(Editor, AHeldArrowRepeatsAndItsReleaseAddsNoStep) {
  open();
  ok("press TabStrip.Select(1)");
  const drive::Json screen = ok("screen");
  for (const auto& b : screen["buttons"])
    if (b["actions"][0] == "Customize_Body.Weight_Step(1)") {
      const double x = (b["rect"][0].get<double>() + b["rect"][2].get<double>() / 2) / 1280;
      const double y = (b["rect"][1].get<double>() + b["rect"][3].get<double>() / 2) / 720;
      ok("finger 0 down " + std::to_string(x) + " " + std::to_string(y));
      ok("wait 1");
      ok("finger 0 up " + std::to_string(x) + " " + std::to_string(y));
      ok("wait 0.1");
    }
  // Held for just under a second from the frame the finger lands: steps at 0.4, 0.52, 0.64, 0.76 and
  // 0.88 s, each 10 of muscle, and none at the release.
  EXPECT_NEAR(tag(kLight, "Muscle").get<float>(), 50, 0.01);
}

TEST_F(Editor, TheHeightArrowsAndADragOfTheSliderAgree) {
  open();
  ok("press TabStrip.Select(1)");
  // The height row's arrows, and the slider's lane between them.
  drive::Json less, more;
  const drive::Json screen = ok("screen");
  for (const auto& b : screen["buttons"]) {
    if (b["actions"][0] == "Customize_Body.Height_Step(1)") less = b["rect"];
    if (b["actions"][0] == "Customize_Body.Height_Step(-1)") more = b["rect"];
  }
  ASSERT_FALSE(less.is_null() || more.is_null());
  const auto at = [](double x, double y) { return std::to_string(x / 1280) + " " + std::to_string(y / 720); };
  const auto tap = [&](const drive::Json& rect) {
    const double x = rect[0].get<double>() + rect[2].get<double>() / 2;
    const double y = rect[1].get<double>() + rect[3].get<double>() / 2;
    ok("finger 0 down " + at(x, y));
    ok("finger 0 up " + at(x, y));
    ok("wait 0.05");
  };
  const double y = less[1].get<double>() + less[3].get<double>() / 2;
  // A drag to the lane's end: the lightweight at his shortest.
  const double lane_left = less[0].get<double>() + less[2].get<double>() + 30;
  const double lane_right = more[0].get<double>() - 30;
  ok("finger 0 down " + at((lane_left + lane_right) / 2, y));
  ok("wait 0.05");
  ok("finger 0 move " + at(lane_right + 20, y));
  ok("wait 0.05");
  ok("finger 0 up " + at(lane_right + 20, y));
  ok("wait 0.05");
  EXPECT_EQ(tag(kLight, "Height"), 180);
  // There the "less" arrow keeps him as he is, and two steps of "more" make him 1.5 cm taller.
  tap(less);
  EXPECT_EQ(tag(kLight, "Height"), 180);
  tap(more);
  tap(more);
  EXPECT_EQ(tag(kLight, "Height"), 181);
  EXPECT_NEAR(editor().Player1GO.anchor->local_scale().y, tag(kLight, "Height").get<float>() / 182.5f, 0.01f);
}

TEST_F(Editor, ADamagedFighterFileIsLoggedAndTheScreensGoOn) {
  open();
  // A height that is text: every reader stops there.
  ok("set save My_LW_Fighter.txt?tag=Height string tall");
  const int errors_before = ok("stats")["errors"];
  ok("load MainMenu");
  ok("wait 0.3");
  EXPECT_EQ(ok("screen")["scene"], "MainMenu");
  ok("load Customization");
  ok("wait 0.3");
  ok("press TabStrip.Select(1)");
  ok("press Customize_Body.SwitchSkin");
  EXPECT_EQ(texture(skin(), "_DiffuseBase"), "Skins/" + tag(kLight, "Skin_Name").get<std::string>());
  EXPECT_GT(ok("stats")["errors"].get<int>(), errors_before) << "the damage is logged";
}

}  // namespace
}  // namespace zub::testing
