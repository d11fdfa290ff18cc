/*
 * Keeps the editor's controls in step with the saved fighter. LateUpdate reads the open fighter's
 * tags from the save store on each pass and rewrites the texts, swatches and arrow states, so a
 * change shows once it is saved. The sliders are set apart from that, by place_sliders, at Start
 * and whenever it is called. Show picks the page, which also decides the camera's focus and
 * whether the name header is visible. The editor's multiplayer flag selects the file that is read.
 */
#include "scenes/editor_screen.h"

#include <algorithm>

#include "editor/custom_clothes.h"
#include "editor/custom_hairs_beards.h"
#include "editor/customize_body.h"
#include "editor/editor_rules.h"
#include "editor/fighter_editor.h"
#include "fighter/fighter_enums.h"
#include "fighter/fighter_stats.h"
#include "fighter/store_keys.h"
#include "platform/render/texture.h"
#include "platform/storage/stores.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace zub {
namespace {

// An item's name as the player reads it: "Gloves_Red" as "Gloves Red", "NoBeard" as "No Beard",
// "Skin3" as "Skin 3".
std::string shown(const std::string& name) {
  if (name.empty()) return "NONE";
  std::string out;
  for (std::size_t i = 0; i < name.size(); ++i) {
    // The first character is treated as following a space, so no name gets a space in front of it.
    const char c = name[i], before = i ? name[i - 1] : ' ';
    const auto lower = [](char x) { return x >= 'a' && x <= 'z'; };
    const auto digit = [](char x) { return x >= '0' && x <= '9'; };
    if (c == '_') {
      out += ' ';
      continue;
    }
    // A space goes in where a capital follows a small letter or a digit follows a letter. "Skin12"
    // becomes "Skin 12", since the 2 follows a digit, and after an underscore neither case
    // applies, so "Gloves_Red" gets a single space.
    if ((lower(before) && (c >= 'A' && c <= 'Z')) ||
        (!digit(before) && before != ' ' && before != '_' && digit(c)))
      out += ' ';
    out += c;
  }
  return out;
}

// A throwaway record turns the index into a tint with FighterStats' own functions, so no second
// colour table is kept here. haircolor has to be set before they run.
glm::vec4 hair_colour_of(int index) {
  FighterStats record;
  record.haircolor = static_cast<HairColor>(index);
  record.HairColorSwitch();
  record.ColorSwitchFunc();
  return record.HairColorSetup;
}

// An index outside the enum reads as "NONE" and does not reach the array.
std::string colour_name(int index) {
  const auto names = enum_names<HairColor>();
  return index >= 0 && index < int(names.size()) ? shown(std::string(names[std::size_t(index)])) : "NONE";
}

// An arrow with nothing to do fades back.
void enable(Button* arrow, bool on) {
  arrow->interactable = on;
  arrow->object().get<RectTransform>()->alpha = on ? 1.0f : 0.35f;
}

void show_colour(CycleRow& row, int index) {
  row.value->text = colour_name(index);
  row.swatch->color = hair_colour_of(index);
  row.swatch->object().set_active(true);
  // The swatch ends at 58 inside the value box, so the text is moved from 18 to 72 to clear it.
  row.value->object().get<RectTransform>()->stretch({72, 4, 18, 2});
}

}  // namespace

// A page number out of range goes to the nearest page: 9 with four pages opens index 3. pages must
// be filled first, because clamp needs an upper bound that is not below 0.
void EditorScreen::Show(int page) {
  page_ = static_cast<EditorPage>(std::clamp(page, 0, int(pages.size()) - 1));
  for (std::size_t i = 0; i < pages.size(); ++i) pages[i]->set_active(int(i) == int(page_));
  if (header) header->set_active(page_ == EditorPage::fighter || page_ == EditorPage::body);
}

void EditorScreen::Start() {
  Show(int(page_));
  place_sliders();
}

void EditorScreen::place_sliders() {
  const auto file = editor_file(editor && editor->MultiplayerBool);
  if (!file || !body) return;
  const SaveStore& s = saves();
  const float fat = s.load_float(tag_path(*file, tags::Fat)),
              muscle = s.load_float(tag_path(*file, tags::Muscle));
  // How far the slider may stand from the plain body on either side; the middleweight has its own
  // limit.
  const float limit = body->weight.middle ? editor::kMiddleweightLimit : 0.5f;
  // Fat and muscle share one slider. Equal amounts leave it at kPlainBody, more muscle raises it
  // and more fat lowers it.
  weight.slider->set_value(std::clamp(editor::kPlainBody + (muscle - fat) / editor::kShapeRange,
                                      editor::kPlainBody - limit, editor::kPlainBody + limit),
                           false);
  const float cm = float(s.load_int(tag_path(*file, tags::Height)));
  // The slider runs from the tallest at 0 to this weight's height for slider value 1. A saved
  // height equal to kTallest gives 0, one equal to body_height(1, ...) gives 1, and a range of
  // zero or less gives 0 instead of a division by it.
  const float range = editor::kTallest - editor::body_height(1, body->weight, editor::kTallest);
  body->cm_height2 = cm;
  height.slider->set_value(range > 0 ? (editor::kTallest - cm) / range : 0, false);
}

void EditorScreen::LateUpdate() {
  // The camera follows the page and the fighter's height.
  static constexpr theme::StageFocus kFocus[] = {theme::StageFocus::body, theme::StageFocus::body,
                                                 theme::StageFocus::face, theme::StageFocus::torso};
  // kFocus is in EditorPage order, so a new page needs its own entry there. The camera is set
  // before the file check and follows the page even when no file is open.
  theme::focus_stage(stage, kFocus[int(page_)]);

  const auto file = editor_file(editor && editor->MultiplayerBool);
  if (!file) return;
  const SaveStore& s = saves();
  auto tag = [&](std::string_view t) { return s.load_string(tag_path(*file, t)); };
  const std::string country_name = tag(tags::CountryName);
  country.value->text = country_name;
  if (editor && editor->Player1Country) editor->Player1Country->text = country_name;
  country.swatch->sprite = Sprite::load("Flags/" + country_name);
  country.swatch->color = glm::vec4(1);
  country.swatch->object().set_active(country.swatch->sprite != nullptr);
  // With no flag picture the swatch is hidden and the text moves back to the plain margin of 18.
  country.value->object().get<RectTransform>()->stretch({country.swatch->sprite ? 72.0f : 18.0f, 4, 18, 2});
  skin.value->text = shown(tag(tags::Skin_Name));
  tone.value->text = shown(tag(tags::NormalMap_Name));
  tattoo.value->text = shown(tag(tags::Tattoo_Name));
  hair.value->text = shown(tag(tags::Hair_Name));
  beard.value->text = shown(tag(tags::Beard_Name));
  show_colour(hair_colour, s.load_int(tag_path(*file, tags::ColorEnum)));
  show_colour(beard_colour, s.load_int(tag_path(*file, tags::ColorEnum_Beard)));
  gloves.value->text = shown(tag(tags::Gloves_Name));
  shorts.value->text = shown(tag(tags::Shorts_Name));
  // An arrow with nothing else to show is off (a tattoo is to be had in the store first), and the
  // heavyweight's gloves are fixed.
  const auto offers = [](const std::vector<std::string>& names) { return names.size() > 1; };
  if (body) {
    enable(skin.next, offers(body->AvaibleSkins));
    enable(tone.next, offers(body->AvaibleNormals));
    enable(tattoo.next, offers(body->AvaibleTattoos));
    // This has to come after the tattoo's name is written above, because it replaces that text.
    if (!offers(body->AvaibleTattoos)) tattoo.value->text = "NONE \u00B7 IN THE STORE";
  }
  if (hairs) {
    enable(hair.next, offers(hairs->Avaible_Hairs));
    enable(beard.next, offers(hairs->Avaible_Beards));
  }
  const int tab = protected_prefs().get_int(keys::Current_Custom_Fighter);
  if (clothes) {
    const auto& own = tab == 0 ? clothes->AvaibleGloves_String_list : clothes->Avaible_Shorts_String;
    enable(gloves.next, tab != 2 && offers(own));
    // The suffix does not pile up, because the gloves' text is written afresh from the tag earlier
    // in the same pass.
    if (tab == 2) gloves.value->text += " \u00B7 FIXED";
    enable(shorts.next, offers(clothes->Shorts_Cycle));
  }
  const float fat = s.load_float(tag_path(*file, tags::Fat)),
              muscle = s.load_float(tag_path(*file, tags::Muscle));
  // Fat is tested first, so a fighter with both reads as FAT. The amount is cut to a whole number:
  // 12.7 shows as 12.
  weight.value->text = fat > 0      ? "FAT " + std::to_string(int(fat))
                       : muscle > 0 ? "MUSCLE " + std::to_string(int(muscle))
                                    : "ATHLETIC";
  height.value->text = std::to_string(s.load_int(tag_path(*file, tags::Height))) + " CM";
  if (fighter_name) fighter_name->text = tag(tags::ShownName) + " " + tag(tags::Surname);
}

}  // namespace zub
