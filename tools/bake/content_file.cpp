/*
 * Loads one YAML file and hands out its values checked, turning a failed check into a ContentError
 * that names the file and line. The typed readers go through need() to find their key and through
 * fail() to report, and the _or variants fall back only when the key is absent.
 */
#include "content_file.h"

#include <algorithm>

#include <fmt/format.h>

namespace zub::bake {

// BadFile derives from YAML::Exception, so it has to be caught first. Marks count lines from zero,
// hence the added one.
ContentFile::ContentFile(std::filesystem::path path) : path_(std::move(path)) {
  try {
    root_ = YAML::LoadFile(path_.string());
  } catch (const YAML::BadFile&) {
    throw ContentError(fmt::format("{}: cannot read", path_.string()));
  } catch (const YAML::Exception& e) {
    throw ContentError(fmt::format("{}:{}: {}", path_.string(), e.mark.line + 1, e.msg));
  }
}

// Always throws, which lets functions that return a value end on a call to it.
void ContentFile::fail(const YAML::Node& at, const std::string& message) const {
  throw ContentError(fmt::format("{}:{}: {}", path_.string(), at.Mark().line + 1, message));
}

// Refuses unknown keys but does not ask for the known ones; need() does that.
void ContentFile::only_keys(const YAML::Node& map, std::initializer_list<const char*> keys) const {
  if (!map.IsMap()) fail(map, "expected a map");
  for (const auto& entry : map) {
    const std::string key = entry.first.as<std::string>();
    if (std::none_of(keys.begin(), keys.end(), [&](const char* k) { return key == k; }))
      fail(entry.first, fmt::format("unknown key \"{}\"", key));
  }
}

// If a key is written twice, the first one wins. A missing key is reported at the map, having no
// line of its own.
YAML::Node ContentFile::need(const YAML::Node& map, const char* key) const {
  for (const auto& entry : map)
    if (entry.first.as<std::string>() == key) return entry.second;
  fail(map, fmt::format("missing \"{}\"", key));
}

// A bare 42 is a scalar too and comes back as "42"; a key with nothing after it is null and fails.
std::string ContentFile::text(const YAML::Node& map, const char* key) const {
  const YAML::Node node = need(map, key);
  if (!node.IsScalar()) fail(node, fmt::format("\"{}\" must be a text", key));
  return node.as<std::string>();
}

std::string ContentFile::text_or(const YAML::Node& map, const char* key, const std::string& fallback) const {
  // A key that is present but empty counts as present, so it fails in text() instead of giving the
  // fallback.
  return map[key] ? text(map, key) : fallback;
}

float ContentFile::number(const YAML::Node& node) const {
  try {
    return node.as<float>();
  } catch (const YAML::Exception&) {
    // Only a scalar can be quoted in the message; a list or map is called "this".
    fail(node, fmt::format("\"{}\" is not a number", node.IsScalar() ? node.as<std::string>() : "this"));
  }
}

// Both limits are allowed values.
float ContentFile::number(const YAML::Node& map, const char* key, float low, float high) const {
  const YAML::Node node = need(map, key);
  const float value = number(node);
  if (value < low || value > high)
    fail(node, fmt::format("\"{}\" must lie between {} and {}", key, low, high));
  return value;
}

// The fallback is returned as given, without being held against the limits.
float ContentFile::number_or(const YAML::Node& map, const char* key, float fallback, float low,
                             float high) const {
  return map[key] ? number(map, key, low, high) : fallback;
}

glm::vec3 ContentFile::colour(const YAML::Node& map, const char* key) const {
  const YAML::Node node = need(map, key);
  if (!node.IsSequence() || node.size() != 3) fail(node, fmt::format("\"{}\" must be [r, g, b]", key));
  glm::vec3 out;
  for (int i = 0; i < 3; ++i) {
    const float c = number(node[i]);
    if (c < 0 || c > 255) fail(node[i], "a colour channel lies between 0 and 255");
    // Maps 255 to 1.0 and 51 to 0.2.
    out[i] = c / 255.0f;
  }
  return out;
}

}  // namespace zub::bake
