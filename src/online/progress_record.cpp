/*
 * Turns progress into a slash-separated text and restores it. progress_pairs and item_section each
 * produce a piece of that text, and read_progress takes the joined whole. Reading checks the form
 * of all pairs before its first write, then filters keys and items against what the game knows.
 * One table of sections serves both directions.
 */
#include "online/progress_record.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "fighter/store_keys.h"
#include "online/record_tokens.h"
#include "platform/storage/stores.h"

namespace zub::record {
namespace {

// Ties a marker in the text to the template folder of its items and the file that records
// ownership.
struct Section {
  std::string_view marker;
  std::string_view folder;
  std::string_view owned_file;
};
// The order must match ItemSection, because item_section uses the enum value as an index into this
// table.
constexpr std::array<Section, 4> kSections{{
    {kClothes, kGlovesFolder, files::ALL_MY_GLOVES},
    {kShorts, kShortsFolder, files::ALL_MY_SHORTS},
    {kHairs, kHairsFolder, files::ALL_MY_HAIRS},
    {kTattoos, kTattoosFolder, files::ALL_MY_TATTOO},
}};

bool owned(std::string_view file, std::string_view name) { return saves().exists(tag_path(file, name)); }

// Accepts "-5" and "007" but refuses "", "-" and "+5". It does not check the size of the number.
bool is_integer(std::string_view token) {
  if (token.starts_with('-')) token.remove_prefix(1);
  return !token.empty() &&
         std::all_of(token.begin(), token.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool has_control(std::string_view text) {
  // Without the cast, UTF-8 bytes would be negative where char is signed and would count as
  // control characters.
  return std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

}  // namespace

std::string progress_pairs(std::span<const std::string> keys) {
  TokenWriter out;
  for (const auto& key : keys) {
    out.text(key);
    out.integer(protected_prefs().get_int(key));
  }
  return out.take();
}

std::string item_section(const Templates& templates, ItemSection which) {
  const Section& section = kSections[static_cast<std::size_t>(which)];
  TokenWriter out;
  out.marker(section.marker);
  for (const SkinScript& item : templates.item_folder(section.folder).all()) {
    const bool is_owned = owned(section.owned_file, item.NameString);
    if (which == ItemSection::gloves) {
      // Gloves owned from the start are listed as well as the bought ones (a glove may be both).
      if (item.AvaibleByStart) out.text(item.NameString);
      // A glove that is both free and bought is written twice. Reading it back saves the same tag
      // twice, with the same result.
      if (is_owned) out.text(item.NameString);
    } else if (!item.AvaibleByStart && is_owned && !item.NameString.empty()) {
      out.text(item.NameString);
    }
  }
  return out.take();
}

bool read_progress(std::string_view text, std::span<const std::string> keys, const Templates& templates) {
  if ((!text.empty() && !text.ends_with('/')) || has_control(text)) return false;
  const auto tokens = split(text);
  // The pairs end at the first "_CLOTHES", or at the end of the text when there is none, as in a
  // record of pairs alone. "Gold/500/_CLOTHES/" puts the marker at index 2 and passes;
  // "Gold/_CLOTHES/" puts it at 1 and is refused.
  auto items = std::find(tokens.begin(), tokens.end(), kClothes);
  // The pairs must be whole and every value a whole number; anything else is not a progress record.
  if ((items - tokens.begin()) % 2 != 0) return false;
  // A separate pass ahead of the writes, so a bad value late in the text cannot leave half a
  // record stored.
  for (auto t = tokens.begin(); t != items; t += 2)
    if (!is_integer(*(t + 1))) return false;

  for (auto t = tokens.begin(); t != items; t += 2) {
    if (*t == keys::Current_Career_Fighter) continue;  // set below, whatever it held
    // A key outside the list is skipped without refusing the rest of the record.
    if (std::find(keys.begin(), keys.end(), *t) == keys.end()) continue;
    protected_prefs().set_int(*t, read_int(*(t + 1)));
  }
  std::size_t section = 0;
  for (auto t = items; t != tokens.end(); ++t) {
    auto marker =
        std::find_if(kSections.begin(), kSections.end(), [&](const Section& s) { return s.marker == *t; });
    if (marker != kSections.end()) {
      // The names that follow belong to this section until the next marker, so sections may be
      // empty or come in another order.
      section = static_cast<std::size_t>(marker - kSections.begin());
      continue;
    }
    const Section& into = kSections[section];
    const auto& folder = templates.item_folder(into.folder);
    // The name must be in this section's own catalogue; a glove listed under "_SHORTS" is dropped
    // unless some shorts share its name.
    const bool known = std::any_of(folder.all().begin(), folder.all().end(), [&](const SkinScript& item) {
      return item.NameString == *t && !t->empty();
    });
    if (known) saves().save(tag_path(into.owned_file, *t), *t);
  }
  protected_prefs().set_string(keys::Current_Career_Fighter, files::My_LW_Fighter);
  return true;
}

}  // namespace zub::record
