/*
 * Joins the move catalogue with the icon settings into one list of what each icon shows. The
 * catalogue decides which moves there are and their order; the settings can only change a move's
 * clip, partner, distance or moment. `read_move_icons` reads the shared settings, then has
 * `read_set` build the stand-up set and the ground set, each with its own section of overrides.
 */
#include "icon_content.h"

#include <fmt/format.h>

#include "content_file.h"

namespace zub::bake::pictures {

namespace {

// One catalogue file's moves, each with the clip named for it in `overrides` or else its own name.
IconSet read_set(const std::filesystem::path& catalogue, const ContentFile& icons,
                 const YAML::Node& overrides) {
  const ContentFile moves(catalogue);
  IconSet set{moves.text(moves.root(), "folder") == "GroundPrefabs" ? "GroundSprites" : "MoveSprites", {}};
  for (const YAML::Node& m : moves.need(moves.root(), "moves")) {
    IconMove move;
    move.name = moves.text(m, "template");
    move.clip = move.name;
    // The section may be left out of the settings: it is then no map, and the moves keep the
    // defaults of `IconMove`. A move with an entry but no "distance" gets 0.8 instead of the
    // struct's 0.
    if (const YAML::Node o = overrides.IsMap() ? overrides[move.name] : YAML::Node()) {
      icons.only_keys(o, {"clip", "partner", "distance", "at"});
      move.clip = icons.text_or(o, "clip", move.name);
      move.partner = icons.text_or(o, "partner", "");
      move.distance = icons.number_or(o, "distance", 0.8f, 0.3f, 2.5f);
      move.at = icons.number_or(o, "at", 0.5f, 0, 1);
    }
    set.moves.push_back(move);
  }
  // A name the catalogue does not have is a spelling mistake.
  if (!overrides.IsMap()) return set;
  // Checked per set, after its moves are gathered: a ground move named under "moves" fails as
  // well.
  for (const auto& entry : overrides) {
    const std::string name = entry.first.as<std::string>();
    bool known = false;
    for (const IconMove& m : set.moves) known = known || m.name == name;
    if (!known)
      icons.fail(entry.first, fmt::format("no move \"{}\" in {}", name, catalogue.filename().string()));
  }
  return set;
}

}  // namespace

MoveIcons read_move_icons(const std::filesystem::path& content) {
  const ContentFile file(content / "pictures" / "move_icons.yaml");
  const YAML::Node& root = file.root();
  file.only_keys(root, {"size", "fighter", "partner", "view", "moves", "ground"});
  MoveIcons icons;
  icons.size = static_cast<int>(file.number(root, "size", 32, 512));
  icons.fighter = file.text(root, "fighter");
  icons.partner = file.text(root, "partner");
  const YAML::Node view = file.need(root, "view");
  if (!view.IsSequence() || view.size() != 3) file.fail(view, "\"view\" must be [x, y, z]");
  icons.view = {file.number(view[0]), file.number(view[1]), file.number(view[2])};
  icons.sets.push_back(read_set(content / "moves" / "standup.yaml", file, root["moves"]));
  icons.sets.push_back(read_set(content / "moves" / "ground.yaml", file, root["ground"]));
  return icons;
}

}  // namespace zub::bake::pictures
