// Writing the fighter records from the stores.
#include <array>
#include <variant>

#include <fmt/format.h>

#include "fighter/store_keys.h"
#include "online/fighter_record.h"
#include "online/record_tokens.h"
#include "platform/storage/stores.h"

namespace zub::record {
namespace {

enum class Kind { text, number, integer, flag };
// A row's position in kFileSlots is the slot number by which store_slots reads it, so inserting or
// moving a row means changing the reader's indexes too.
struct Slot {
  std::string_view tag;
  Kind kind;
};
// Slots 0 to 28 come from the fighter file itself.
constexpr std::array<Slot, 29> kFileSlots{{
    {tags::Name, Kind::text},           {tags::ShownName, Kind::text},
    {tags::Skin_Name, Kind::text},      {tags::Surname, Kind::text},
    {tags::CountryName, Kind::text},    {tags::Prefab_MeshName, Kind::text},
    {tags::Shorts_Name, Kind::text},    {tags::Gloves_Name, Kind::text},
    {tags::NormalMap_Name, Kind::text}, {tags::SpecularMap_Name, Kind::text},
    {tags::Tattoo_Name, Kind::text},    {tags::Hair_Name, Kind::text},
    {tags::Beard_Name, Kind::text},     {tags::weightclass, Kind::text},
    {tags::fightingStyle, Kind::text},  {tags::Afro, Kind::number},
    {tags::Chinese, Kind::number},      {tags::Fat, Kind::number},
    {tags::Muscle, Kind::number},       {tags::Health, Kind::number},
    {tags::Power, Kind::number},        {tags::Speed, Kind::number},
    {tags::Stamina, Kind::number},      {tags::Defense, Kind::number},
    {tags::IdleFloat, Kind::number},    {tags::ColorEnum, Kind::integer},
    {tags::Height, Kind::integer},      {tags::fightingStyleInt, Kind::integer},
    {tags::PantsBool, Kind::flag},
}};

// Writes one value in the slot's form, whatever type the file keeps it as.
void put(TokenWriter& out, const StoredValue& value, Kind kind) {
  // The slot's kind decides the written form and the stored type only how to get there, so a
  // number that the file keeps as text still leaves as a number.
  std::visit(
      [&](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        // For a flag only the exact text "true" counts as true; "True" or "1" is written as false.
        if constexpr (std::is_same_v<T, std::string>) {
          if (kind == Kind::text)
            out.text(v);
          else if (kind == Kind::flag)
            out.boolean(v == "true");
          else if (kind == Kind::number)
            out.number(read_float(v));
          else
            out.integer(read_int(v));
        } else if constexpr (std::is_same_v<T, bool>) {
          if (kind == Kind::text)
            out.text(v ? "true" : "false");
          else
            out.boolean(v);
        } else if constexpr (std::is_same_v<T, float>) {
          // The cast cuts the fraction off: 180.7 in an integer slot is written as 180.
          if (kind == Kind::integer)
            out.integer(static_cast<long long>(v));
          else if (kind == Kind::flag)
            out.boolean(v != 0);
          else
            out.number(v);
        } else {
          if (kind == Kind::number)
            out.number(static_cast<float>(v));
          else if (kind == Kind::flag)
            out.boolean(v != 0);
          else
            out.integer(v);
        }
      },
      value);
}

// The tags that have a default: the face shapes, and the career file's two.
bool optional_tag(std::string_view tag) { return tag == tags::Afro || tag == tags::Chinese; }

// Slots 0 to 34 of the file, with slots 1 and 3 as given for the online record.
bool write_slots(TokenWriter& out, std::string_view file, bool online) {
  for (std::size_t i = 0; i < kFileSlots.size(); ++i) {
    const Slot& slot = kFileSlots[i];
    // The online record sends no shown name, but the empty token must be there to keep the later
    // slots in place.
    if (online && i == 1) {
      out.text("");
      continue;
    }
    // The surname's slot carries the games name instead, or the guest name when none is stored.
    if (online && i == 3) {
      out.text(saves().load_string(tag_path(file, tags::GooglePlayName), kGuestName));
      continue;
    }
    auto value = saves().get(tag_path(file, slot.tag));
    // Of the file's tags only Afro and Chinese may be missing, and they count as 0. Any other gap
    // gives up the whole record, since a left-out token would shift the rest.
    if (!value) {
      if (!optional_tag(slot.tag)) return false;
      value = StoredValue{0.0f};
    }
    put(out, *value, slot.kind);
  }
  const std::string career = files::career(file);
  out.integer(saves().load_int(tag_path(career, tags::CareerStage), 0));
  out.integer(saves().load_int(tag_path(career, tags::Career_Max_Stages), kCareerStagesStandIn));
  // Slot 31 is written even when the fighter is not owned, as an empty text that holds the place.
  out.text(saves().load_string(tag_path(files::ALL_MY_FIGHTERS, file), ""));
  // Slots 32 and 33 repeat the tags of slots 14 and 27 as the current style, and the reader lets
  // them win. The loop above has already required both tags.
  auto style = saves().get(tag_path(file, tags::fightingStyle));
  auto style_number = saves().get(tag_path(file, tags::fightingStyleInt));
  if (!style || !style_number) return false;
  put(out, *style, Kind::text);
  put(out, *style_number, Kind::integer);
  out.integer(protected_prefs().get_int(keys::permanent_boost(file)));
  return true;
}

}  // namespace

std::optional<std::string> backup_fighters(const Templates& templates) {
  TokenWriter out;
  // Walking the templates gives the folder order and leaves out an owned tag whose name is no
  // fighter of the game.
  for (const FighterStats& fighter : templates.fighters.all()) {
    if (!saves().exists(tag_path(files::ALL_MY_FIGHTERS, fighter.Name))) continue;
    out.marker(kFighterMarker);
    // One incomplete fighter cancels the whole backup, so a caller never gets a text that silently
    // lacks an owned fighter. With no fighter owned the result is a text without records, not
    // none.
    if (!write_slots(out, fighter.Name, false)) return std::nullopt;
  }
  return out.take();
}

std::optional<std::string> online_fighter(const Templates&) {
  const std::string_view file = files::My_Multiplayer_Fighter;
  TokenWriter out;
  out.marker(kFighterMarker);
  // The record is built from the player's own multiplayer fighter file, and the four extra values
  // are added only after slots 0 to 34 are complete.
  if (!write_slots(out, file, true)) return std::nullopt;
  for (std::string_view tag : {tags::CountryCode, tags::GooglePlayName})
    if (auto value = saves().get(tag_path(file, tag))) put(out, *value, Kind::text);
  if (saves().exists(tag_path(file, tags::AvatarURL))) {
    std::string avatar = saves().load_string(tag_path(file, tags::AvatarURL));
    if (avatar.starts_with("http://")) avatar.erase(0, 7);
    // The host and the first part of the path travel as two tokens.
    const auto slash = avatar.find('/');
    // An address without a path sends the host token alone, which the reader accepts. Otherwise
    // the slash itself is dropped, and the reader joins the two tokens with a new one.
    if (slash == std::string::npos) {
      out.text(avatar);
    } else {
      out.text(avatar.substr(0, slash));
      out.text(avatar.substr(slash + 1));
    }
  }
  return out.take();
}

}  // namespace zub::record
