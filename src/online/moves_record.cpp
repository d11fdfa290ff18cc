/*
 * Writes the levels of the owned fighters' moves as one text and reads such a text back into the
 * saves. Both directions build the same tag path from fighter and move, so a level returns to the
 * place it was taken from.
 */
#include "online/moves_record.h"

#include <algorithm>

#include "fighter/store_keys.h"
#include "online/record_tokens.h"
#include "platform/log.h"
#include "platform/storage/stores.h"

namespace zub::record {
namespace {

constexpr std::string_view kTagMark = ".txt?tag=";

// The name becomes part of a tag path, so separators and the tag mark's '?' are refused, as are
// control characters. The unsigned cast lets UTF-8 bytes above 0x7F pass.
bool plain_name(std::string_view name) {
  return !name.empty() && name.size() <= 64 && std::all_of(name.begin(), name.end(), [](char c) {
    return static_cast<unsigned char>(c) >= 0x20 && c != '?' && c != '/' && c != '\\';
  });
}

}  // namespace

std::string moves_record(const Templates& templates, std::span<const std::string> moves) {
  TokenWriter out;
  for (const FighterStats& fighter : templates.fighters.all()) {
    if (!saves().exists(tag_path(files::ALL_MY_FIGHTERS, fighter.Name))) continue;
    const std::string levels = files::move_levels(fighter.Name);
    for (const std::string& move : moves) {
      if (!saves().exists(tag_path(levels, move))) continue;
      out.text(fighter.Name + std::string(kTagMark) + move);
      out.integer(saves().load_int(tag_path(levels, move)));
    }
  }
  return out.take();
}

int read_moves(std::string_view text, const Templates& templates) {
  const auto tokens = split(text);
  int stored = 0;
  // Tokens are taken two at a time; a last key without a value is ignored.
  for (std::size_t i = 0; i + 1 < tokens.size(); i += 2) {
    const std::string_view key = tokens[i];
    const auto mark = key.find(kTagMark);
    if (mark == std::string_view::npos) continue;
    // "My_LW_Fighter.txt?tag=Jab" splits into the fighter "My_LW_Fighter" and the move "Jab".
    const std::string_view fighter = key.substr(0, mark), move = key.substr(mark + kTagMark.size());
    if (!templates.fighters.get(fighter) || !plain_name(move)) continue;
    const std::string path = tag_path(files::move_levels(fighter), move);
    // The clamp keeps a restored level within 0 to 10, so 25 is stored as 10.
    saves().save(path, std::clamp(read_int(tokens[i + 1]), 0, kMoveLevelMax));
    log::info("move level restored: {}", path);
    ++stored;
  }
  return stored;
}

}  // namespace zub::record
