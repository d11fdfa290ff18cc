/*
 * Reads six YAML files into one BodiesContent and throws at the first value it refuses, so a
 * caller gets either the whole content or an exception. athlete.yaml is read first because the
 * shape lists in bodies.yaml are checked against the recipe it fills. Every list passes through
 * each(), which visits the entries in file order, while a parallel list of names is gathered for
 * check_unique(). Source assets are held against fixed lists of allowed names, morph targets
 * against the rows, and the eye colour against the data folder.
 */
#include "bodies_content.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "content_file.h"

namespace zub::bake {
namespace {

// Only the upstream team's own adult male assets may be baked.
const std::set<std::string> kSkins = {"young_caucasian_male",   "young_african_male",
                                      "young_asian_male",       "middleage_caucasian_male",
                                      "middleage_african_male", "middleage_asian_male"};
// The comparison is exact, so case matters: "Braid01" passes and "braid01" does not.
const std::set<std::string> kHair = {"short01", "short02",    "short03", "short04", "afro01",
                                     "Braid01", "ponytail01", "bob01",   "bob02",   "long01"};
const std::set<std::string> kEyes = {"Low-Poly"};

// The number is padded to three digits: 1 gives "eyebrow001" and 12 gives "eyebrow012", while
// "eyebrow1" and "eyebrow013" are refused.
bool allowed_eyebrows(const std::string& name) {
  for (int i = 1; i <= 12; ++i)
    if (name == fmt::format("eyebrow{:03}", i)) return true;
  return false;
}

// Keeps the targets in file order. Weights have no range here, so negative ones and ones above 1
// pass, and an empty map gives no targets.
WeightedTargets read_targets(const ContentFile& file, const YAML::Node& map, const MorphRows& rows) {
  if (!map.IsMap()) file.fail(map, "targets are a map of morph row names to weights");
  WeightedTargets out;
  for (const auto& entry : map) {
    const std::string name = entry.first.as<std::string>();
    if (!rows.has(name)) file.fail(entry.first, fmt::format("no morph row \"{}\"", name));
    out.emplace_back(name, file.number(entry.second));
  }
  return out;
}

// Expects names[i] to come from list[i], so a caller must push exactly one name per entry, in
// order. The error points at the later of the two: for a, b, a it marks the third entry.
void check_unique(const ContentFile& file, const YAML::Node& list, const std::vector<std::string>& names) {
  for (size_t i = 0; i < names.size(); ++i)
    for (size_t j = 0; j < i; ++j)
      if (names[i] == names[j]) file.fail(list[i], fmt::format("\"{}\" is listed twice", names[i]));
}

// Without the check a plain value would iterate as nothing and pass for an empty list. A real
// empty list is accepted and makes no calls to `read`.
template <typename Read>
void each(const ContentFile& file, const YAML::Node& list, Read read) {
  if (!list.IsSequence()) file.fail(list, "expected a list");
  for (const auto& entry : list) read(entry);
}

// `what` only completes the error message. Names must differ, but two entries may share one source
// and so bake the same asset under two names.
std::vector<NamedSource> read_named(const std::filesystem::path& path, const std::set<std::string>& allowed,
                                    const char* what) {
  const ContentFile file(path);
  std::vector<NamedSource> out;
  std::vector<std::string> names;
  each(file, file.root(), [&](const YAML::Node& entry) {
    file.only_keys(entry, {"name", "source"});
    NamedSource n{file.text(entry, "name"), file.text(entry, "source")};
    if (!allowed.contains(n.source))
      file.fail(entry["source"], fmt::format("\"{}\" is not an allowed {}", n.source, what));
    names.push_back(n.name);
    out.push_back(n);
  });
  check_unique(file, file.root(), names);
  return out;
}

// Needs recipe.shapes to be filled already, since a name counts as known only if it is found
// there. A name given twice is kept twice, and an empty list is accepted.
std::vector<std::string> read_shape_names(const ContentFile& file, const YAML::Node& list,
                                          const BodyRecipe& recipe) {
  std::vector<std::string> out;
  each(file, list, [&](const YAML::Node& entry) {
    const std::string name = entry.as<std::string>();
    if (std::none_of(recipe.shapes.begin(), recipe.shapes.end(),
                     [&](const ShapeRecipe& s) { return s.name == name; }))
      file.fail(entry, fmt::format("no blend shape \"{}\" in the athlete", name));
    out.push_back(name);
  });
  return out;
}

// Painted shorts take a colour, which the caller reads itself, and refuse a flare, so theirs comes
// out as 0. A modelled cut that leaves out its flare also gets 0, not the 0.03 that ShortsCut
// starts with.
ShortsCut read_cut(const ContentFile& file, const YAML::Node& map, bool painted) {
  if (painted)
    file.only_keys(map, {"waist", "leg", "colour"});
  else
    file.only_keys(map, {"waist", "leg", "flare"});
  return {file.number(map, "waist", -0.1f, 0.3f), file.number(map, "leg", 0.05f, 1.0f),
          file.number_or(map, "flare", 0.0f, 0.0f, 0.1f)};
}

}  // namespace

BodiesContent read_bodies_content(const std::filesystem::path& folder, const MorphRows& rows,
                                  const std::filesystem::path& data) {
  BodiesContent c;
  {
    const ContentFile file(folder / "athlete.yaml");
    const YAML::Node& root = file.root();
    file.only_keys(root, {"height", "athlete", "shapes"});
    c.recipe.height = file.number(root, "height", 1.4f, 2.2f);
    c.recipe.athlete = read_targets(file, file.need(root, "athlete"), rows);
    std::vector<std::string> names;
    each(file, file.need(root, "shapes"), [&](const YAML::Node& entry) {
      // "head_only" may be left out: looking up an absent key gives an undefined node, which tests
      // false before as<bool>() is reached.
      file.only_keys(entry, {"name", "targets", "head_only"});
      ShapeRecipe shape{file.text(entry, "name"), read_targets(file, file.need(entry, "targets"), rows),
                        entry["head_only"] && entry["head_only"].as<bool>()};
      names.push_back(shape.name);
      c.recipe.shapes.push_back(shape);
    });
    check_unique(file, root["shapes"], names);
  }
  {
    const ContentFile file(folder / "bodies.yaml");
    const YAML::Node& root = file.root();
    file.only_keys(root, {"eyes", "eye_colour", "eyebrows", "painted_shorts", "part_shapes", "bodies",
                          "normal_maps", "specular_maps"});
    c.eyes = file.text(root, "eyes");
    // Checked before the colour, because the name becomes part of the path tested next.
    if (!kEyes.contains(c.eyes)) file.fail(root["eyes"], fmt::format("\"{}\" are not allowed eyes", c.eyes));
    c.eye_colour = file.text(root, "eye_colour");
    // There is no list of colours: a colour exists if its picture does, and build_shared_parts()
    // later reads the picture from this same path.
    if (!std::filesystem::exists(data / "proxies/eyes" / c.eyes / "textures" / (c.eye_colour + "_eye.png")))
      file.fail(root["eye_colour"], fmt::format("no eye colour \"{}\"", c.eye_colour));
    c.eyebrows = file.text(root, "eyebrows");
    if (!allowed_eyebrows(c.eyebrows))
      file.fail(root["eyebrows"], fmt::format("\"{}\" are not allowed eyebrows", c.eyebrows));
    const YAML::Node painted = file.need(root, "painted_shorts");
    c.painted = read_cut(file, painted, true);
    c.painted_colour = file.colour(painted, "colour");
    const YAML::Node parts = file.need(root, "part_shapes");
    file.only_keys(parts, {"shorts", "hair", "beard"});
    // The three lists may only name shapes from athlete.yaml, which has been read into c.recipe
    // above.
    c.shorts_shapes = read_shape_names(file, file.need(parts, "shorts"), c.recipe);
    c.hair_shapes = read_shape_names(file, file.need(parts, "hair"), c.recipe);
    c.beard_shapes = read_shape_names(file, file.need(parts, "beard"), c.recipe);
    std::vector<std::string> names;
    each(file, file.need(root, "bodies"), [&](const YAML::Node& entry) {
      file.only_keys(entry, {"name", "triangles", "shorts"});
      // The budget is read as a float and the cast drops any fraction, so 9000.7 becomes 9000.
      BodyEntry body{file.text(entry, "name"),
                     static_cast<int>(file.number(entry, "triangles", 2000, 100000)),
                     read_cut(file, file.need(entry, "shorts"), false)};
      names.push_back(body.name);
      c.bodies.push_back(body);
    });
    check_unique(file, root["bodies"], names);
    // Names need to be unique only within their own list. Left uncleared, a normal map named like
    // a body would count as a duplicate, and the positions would no longer match the list handed
    // to check_unique().
    names.clear();
    each(file, file.need(root, "normal_maps"), [&](const YAML::Node& entry) {
      file.only_keys(entry, {"name", "relief"});
      c.normal_maps.push_back({file.text(entry, "name"), file.number(entry, "relief", 0.0f, 5.0f)});
      names.push_back(c.normal_maps.back().name);
    });
    check_unique(file, root["normal_maps"], names);
    names.clear();
    each(file, file.need(root, "specular_maps"), [&](const YAML::Node& entry) {
      file.only_keys(entry, {"name", "skin", "shorts"});
      c.specular_maps.push_back({file.text(entry, "name"), file.number(entry, "skin", 0.0f, 1.0f),
                                 file.number(entry, "shorts", 0.0f, 1.0f)});
      names.push_back(c.specular_maps.back().name);
    });
    check_unique(file, root["specular_maps"], names);
  }
  {
    const ContentFile file(folder / "skins.yaml");
    std::vector<std::string> names;
    each(file, file.root(), [&](const YAML::Node& entry) {
      file.only_keys(entry, {"name", "source", "tone"});
      SkinEntry skin{file.text(entry, "name"), file.text(entry, "source")};
      if (!kSkins.contains(skin.source))
        file.fail(entry["source"], fmt::format("\"{}\" is not an allowed skin", skin.source));
      // Without a tone the entry keeps its default of 1 per channel, which leaves the texture as
      // it is.
      if (entry["tone"]) skin.tone = file.colour(entry, "tone");
      names.push_back(skin.name);
      c.skins.push_back(skin);
    });
    check_unique(file, file.root(), names);
  }
  c.hair = read_named(folder / "hair.yaml", kHair, "hair");
  {
    const ContentFile file(folder / "beards.yaml");
    std::vector<std::string> names;
    each(file, file.root(), [&](const YAML::Node& entry) {
      file.only_keys(entry,
                     {"name", "top", "bottom", "back", "half_width", "moustache", "thickness", "density"});
      BeardEntry b;
      b.name = file.text(entry, "name");
      b.top = file.number(entry, "top", -0.1f, 0.1f);
      // The upper limit is the top just read, so top has to come first. With top at 0.04 the
      // bottom may lie from -0.15 to 0.04; the lowest top, -0.1, still leaves a range.
      b.bottom = file.number(entry, "bottom", -0.15f, b.top);
      b.back = file.number(entry, "back", -0.15f, 0.15f);
      // The fallbacks here and for density repeat the defaults in BeardEntry, so a change to one
      // belongs in the other as well.
      b.half_width = file.number_or(entry, "half_width", 1.0f, 0.005f, 1.0f);
      // Required although BeardEntry has a default, so each beard has to say whether it includes
      // one.
      b.moustache = file.need(entry, "moustache").as<bool>();
      b.thickness = file.number(entry, "thickness", 0.001f, 0.04f);
      b.density = file.number_or(entry, "density", 1.15f, 0.1f, 2.0f);
      names.push_back(b.name);
      c.beards.push_back(b);
    });
    check_unique(file, file.root(), names);
  }
  {
    const ContentFile file(folder / "kits.yaml");
    std::vector<std::string> names;
    each(file, file.root(), [&](const YAML::Node& entry) {
      file.only_keys(entry, {"name", "colour", "trim", "shorts_only"});
      // Both colours are written as 0 to 255 and stored as 0 to 1.
      c.kits.push_back({file.text(entry, "name"), file.colour(entry, "colour"), file.colour(entry, "trim"),
                        entry["shorts_only"] && entry["shorts_only"].as<bool>()});
      names.push_back(c.kits.back().name);
    });
    check_unique(file, file.root(), names);
  }
  return c;
}

}  // namespace zub::bake
