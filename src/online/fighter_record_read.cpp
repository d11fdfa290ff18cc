// Reading fighter records back into the stores.
#include <algorithm>
#include <array>
#include <cctype>
#include <set>

#include "fighter/create_new_player.h"
#include "fighter/fighter_enums.h"
#include "fighter/fighter_file_write.h"
#include "fighter/roster.h"
#include "fighter/store_keys.h"
#include "online/fighter_record.h"
#include "online/record_tokens.h"
#include "platform/storage/stores.h"

namespace zub::record {
namespace {

constexpr float kShapeMax = 100;                   // blend-shape weights, in percent
constexpr int kHeightMin = 150, kHeightMax = 210;  // centimetres
constexpr int kStageMax = 1000;                    // a career never has so many
constexpr int kBoostMax = 1000;                    // percent
constexpr std::size_t kNameMax = 32;               // bytes of a shown name, surname or games name

using Tokens = std::vector<std::string_view>;

// The names that a slot accepts, and what it falls back to.
struct Known {
  std::set<std::string, std::less<>> skins, bodies, shorts, gloves, normals, speculars, tattoos, hairs,
      beards, styles, weights;
  // Gathers the names from the item folders and the fighter templates, so a record can name only
  // what the loaded game data holds.
  explicit Known(const Templates& t) {
    auto names = [&](std::string_view folder, std::set<std::string, std::less<>>& into) {
      for (const SkinScript& item : t.item_folder(folder).all()) into.insert(item.NameString);
    };
    names("SkinsPrefab", skins);
    names(kShortsFolder, shorts);
    names(kGlovesFolder, gloves);
    names("NormalMapPrefab", normals);
    names(kTattoosFolder, tattoos);
    names(kHairsFolder, hairs);
    names(kBeardsFolder, beards);
    // An empty name is accepted for shorts and tattoos, so a record with an empty slot 6 or 10
    // keeps it instead of taking the template's.
    shorts.insert("");
    tattoos.insert("");
    for (const FighterStats& f : t.fighters.all()) {
      bodies.insert(f.Prefab_MeshName);
      speculars.insert(f.SpecularMap_Name);
    }
    // A scratch fighter is run through Fighting_Style for each enum value, because the style slots
    // hold the text which that method makes, not the enum's name. The cast relies on the values
    // running from 0 without gaps.
    for (std::size_t i = 0; i < enum_names<FightingStyle>().size(); ++i) {
      FighterStats f;
      f.fightingStyle = static_cast<FightingStyle>(i);
      f.Fighting_Style();
      styles.insert(f.FightinStyle_String);
    }
    // Two of the file writers can carry a style text of their own; without these, a record holding
    // such a text would lose its style to the fallback.
    for (auto written :
         {writers::CreateNewPlayer.style_text, writers::Save_Custom_SaveFile_Multiplayer.style_text})
      if (written) styles.emplace(*written);
    for (auto name : enum_names<WeightClass>()) weights.emplace(name);
  }
};

// The fallback is returned unchecked, so it has to be a value the game can use.
std::string pick(std::string_view token, const std::set<std::string, std::less<>>& known,
                 const std::string& fallback) {
  return known.count(token) ? std::string(token) : fallback;
}

// Free text shown on screen: printable, short.
std::string shown(std::string_view token, const std::string& fallback) {
  if (token.size() > kNameMax) token = token.substr(0, kNameMax);
  // An empty token passes as printable and is stored empty, which is what slot 1 of an online
  // record brings. The cast matters where char is signed: bytes from 0x80 up would be negative and
  // count as control characters.
  const bool printable =
      std::all_of(token.begin(), token.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x20; });
  return printable ? std::string(token) : fallback;
}

float clamped(std::string_view token, float low, float high) {
  return std::clamp(read_float(token), low, high);
}
int clamped_int(std::string_view token, int low, int high) { return std::clamp(read_int(token), low, high); }

std::string country_code(std::string_view token) {
  const bool two_capitals = token.size() == 2 && std::all_of(token.begin(), token.end(),
                                                             [](char c) { return c >= 'A' && c <= 'Z'; });
  return two_capitals ? std::string(token) : "XX";
}

// A host or a path part of an avatar address: letters, digits and a few marks, never a file path.
bool address_part(std::string_view token) {
  // A slash is not among the marks, so one token cannot bring further path parts; "pic.png?s=2"
  // passes, "a/b" does not.
  return !token.empty() && token.size() <= 200 && token != "." && token != ".." &&
         std::all_of(token.begin(), token.end(), [](char c) {
           return std::isalnum(static_cast<unsigned char>(c)) ||
                  std::string_view("-._~:%?=&+").find(c) != std::string_view::npos;
         });
}

// Slots 0 to 34 of one whole record into the fighter file, falling back to the template.
void store_slots(const Tokens& t, const std::string& file, const FighterStats& base, const Known& known,
                 bool owned) {
  // The template is const and the two calls fill in the class and style texts, so they run on a
  // copy. Those texts are the fallbacks of slots 13 and 14.
  FighterStats fallback = base;
  fallback.Weight_Classes();
  fallback.Fighting_Style();
  SaveStore& s = saves();
  auto at = [&](std::string_view tag) { return tag_path(file, tag); };
  // The name is the file's own and not slot 0, so an opponent's record cannot rename the file it
  // is stored in.
  s.save(at(tags::Name), file);
  s.save(at(tags::ShownName), shown(t[1], base.ShownName));
  s.save(at(tags::Skin_Name), pick(t[2], known.skins, base.Skin_Name));
  s.save(at(tags::Surname), shown(t[3], base.Surname));
  s.save(at(tags::CountryName), shown(t[4], base.CountryName));
  s.save(at(tags::Prefab_MeshName), pick(t[5], known.bodies, base.Prefab_MeshName));
  s.save(at(tags::Shorts_Name), pick(t[6], known.shorts, base.Shorts_Name));
  s.save(at(tags::Gloves_Name), pick(t[7], known.gloves, base.Gloves_Name));
  s.save(at(tags::NormalMap_Name), pick(t[8], known.normals, base.NormalMap_Name));
  s.save(at(tags::SpecularMap_Name), pick(t[9], known.speculars, base.SpecularMap_Name));
  s.save(at(tags::Tattoo_Name), pick(t[10], known.tattoos, base.Tattoo_Name));
  s.save(at(tags::Hair_Name), pick(t[11], known.hairs, base.Hair_Name));
  s.save(at(tags::Beard_Name), pick(t[12], known.beards, base.Beard_Name));
  s.save(at(tags::weightclass), pick(t[13], known.weights, fallback.WeightClassString));
  // Kept in a variable because it is also the fallback for the current style in slot 32.
  const std::string style = pick(t[14], known.styles, fallback.FightinStyle_String);
  s.save(at(tags::fightingStyle), style);
  s.save(at(tags::Afro), clamped(t[15], 0, kShapeMax));
  s.save(at(tags::Chinese), clamped(t[16], 0, kShapeMax));
  s.save(at(tags::Fat), clamped(t[17], 0, kShapeMax));
  s.save(at(tags::Muscle), clamped(t[18], 0, kShapeMax));
  const std::array<std::string_view, 5> attributes{tags::Health, tags::Power, tags::Speed, tags::Stamina,
                                                   tags::Defense};
  // The order of this array is the order of slots 19 to 23: index 2 puts slot 21 into Speed.
  for (std::size_t i = 0; i < attributes.size(); ++i)
    s.save(at(attributes[i]), clamped(t[19 + i], 0, kAttributeCap));
  s.save(at(tags::IdleFloat), clamped(t[24], 0, 1));
  // An index out of range becomes the nearest valid one, not the template's: with n colours,
  // anything from n up is stored as n - 1.
  s.save(at(tags::ColorEnum), clamped_int(t[25], 0, static_cast<int>(enum_names<HairColor>().size()) - 1));
  s.save(at(tags::Height), clamped_int(t[26], kHeightMin, kHeightMax));
  const int style_count = static_cast<int>(enum_names<FightingStyle>().size());
  s.save(at(tags::fightingStyleInt), clamped_int(t[27], 0, style_count - 1));
  s.save(at(tags::PantsBool), read_bool(t[28]));
  // Slots 29 and 30 belong to the separate career file, not to the fighter file.
  const std::string career = files::career(file);
  s.save(tag_path(career, tags::CareerStage), clamped_int(t[29], 0, kStageMax));
  // The stand-in of a fighter that had no career file must not replace the ladder stored here.
  if (read_int(t[30]) != kCareerStagesStandIn)
    s.save(tag_path(career, tags::Career_Max_Stages), clamped_int(t[30], 0, kStageMax));
  // Ownership comes from the caller and slot 31 is not read: a backup adds its fighter to the
  // owned ones, an opponent must not join them.
  if (owned) add_owned(file);
  // The current style is chosen in steps: slot 32 if known, else slot 14 if known, else the
  // template's. It is also entered among the fighter's owned styles, under its own text as the
  // tag.
  const std::string current = pick(t[32], known.styles, style);
  s.save(tag_path(files::owned_styles(file), current), current);
  // These two saves replace the ones made from slots 14 and 27, so they must stay after them for
  // the current style to win.
  s.save(at(tags::fightingStyle), current);
  s.save(at(tags::fightingStyleInt), clamped_int(t[33], 0, style_count - 1));
  protected_prefs().set_int(keys::permanent_boost(file), clamped_int(t[34], 0, kBoostMax));
}

// The records of a text: the tokens after each "_FIGHTER".
std::vector<Tokens> records(std::string_view text) {
  // Tokens before the first marker are dropped, and a marker with nothing behind it gives an empty
  // record. The tokens x, marker, a, b, marker, c give the records {a, b} and {c}. The tokens are
  // views, so the text must outlive the records.
  std::vector<Tokens> out;
  for (std::string_view token : split(text)) {
    if (token == kFighterMarker)
      out.emplace_back();
    else if (!out.empty())
      out.back().push_back(token);
  }
  return out;
}

}  // namespace

int read_backup_fighters(std::string_view text, const Templates& templates) {
  // Built once for all records, since it walks every listed item folder and all fighter templates.
  const Known known(templates);
  int stored = 0;
  for (const Tokens& t : records(text)) {
    // A short record is skipped by itself and the ones after it are still read. This check also
    // covers the indexing up to t[34] in store_slots, which tests no size; surplus tokens are
    // ignored.
    if (t.size() < static_cast<std::size_t>(kFighterSlots)) continue;
    const FighterStats* base = templates.fighters.get(t[0]);
    if (!base) continue;  // a name that is no fighter of the game never becomes a file
    // The file name is taken from the template found, not from the text. If a fighter occurs
    // twice, the later record overwrites the earlier one and both are counted.
    store_slots(t, base->Name, *base, known, true);
    ++stored;
  }
  return stored;
}

bool read_online_opponent(std::string_view text, const Templates& templates) {
  const auto all = records(text);
  // Checked before the first save, so a false result leaves the previous opponent untouched.
  if (all.empty() || all.front().size() < static_cast<std::size_t>(kFighterSlots)) return false;
  const Tokens& t = all.front();
  const FighterStats* base = find_slot_templates(templates.fighters).Multiplayer;
  // Without a multiplayer template the fallbacks are those of a default-constructed fighter.
  const FighterStats fallback = base ? *base : FighterStats{};
  const std::string file(files::MultiplayerOpponent);
  store_slots(t, file, fallback, Known(templates), false);
  SaveStore& s = saves();
  // Slots 35 to 38 may be absent. The same opponent file is used each time, so a missing value has
  // to remove its tag; otherwise the country, name or avatar of the previous opponent would stay.
  if (t.size() > 35)
    s.save(tag_path(file, tags::CountryCode), country_code(t[35]));
  else
    s.remove(tag_path(file, tags::CountryCode));
  if (t.size() > 36)
    s.save(tag_path(file, tags::GooglePlayName), shown(t[36], "GUEST"));
  else
    s.remove(tag_path(file, tags::GooglePlayName));
  std::string avatar;
  // The path counts only behind an accepted host, and a refused path still leaves the host alone
  // as the address. The scheme is added here because online_fighter strips it.
  if (t.size() > 37 && address_part(t[37])) {
    avatar = "http://" + std::string(t[37]);
    if (t.size() > 38 && address_part(t[38])) avatar += "/" + std::string(t[38]);
  }
  if (avatar.empty())
    s.remove(tag_path(file, tags::AvatarURL));
  else
    s.save(tag_path(file, tags::AvatarURL), avatar);
  return true;
}

}  // namespace zub::record
