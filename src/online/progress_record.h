#pragma once
// The progress record: the backed-up protected integers as key and value pairs, then (in an upload)
// the owned gloves, shorts, hair and tattoos after their section markers.
//   Gold/500/Silver/80/_CLOTHES/RedGlove/_SHORTS/_HAIRS/_TATTOOS/
#include <span>
#include <string>
#include <string_view>

#include "fighter/templates.h"

namespace zub::record {

inline constexpr std::string_view kClothes = "_CLOTHES";
inline constexpr std::string_view kShorts = "_SHORTS";
inline constexpr std::string_view kHairs = "_HAIRS";
inline constexpr std::string_view kTattoos = "_TATTOOS";

// The pairs of the keys, in their order, from the protected preferences (0 when absent).
std::string progress_pairs(std::span<const std::string> keys);
// One item section, its marker and then the names listed from the owned-items file and the item
// templates. The four come in this order: gloves, shorts, hair, tattoos.
enum class ItemSection { gloves, shorts, hairs, tattoos };
std::string item_section(const Templates& templates, ItemSection section);

// Reads a progress record into the stores: only keys of the list are set, only items of the
// catalogues become owned, and the career fighter is set to the first editable fighter. False (and
// nothing stored) when the text is not a progress record.
bool read_progress(std::string_view text, std::span<const std::string> keys, const Templates& templates);

}  // namespace zub::record
