/*
 * Turns JSON text into clips and event lists. The small readers throw on a missing or mistyped
 * member, and the two public functions catch this and hand the message back through error. They
 * differ in what survives: parse_clip_json gives up the whole clip, while parse_clip_events keeps
 * the events read before the bad one.
 */
#include "platform/animation/clip_json.h"

#include <nlohmann/json.hpp>

namespace zub {
namespace {

using nlohmann::json;

glm::vec3 read_vec3(const json& v) {
  return {v.at(0).get<float>(), v.at(1).get<float>(), v.at(2).get<float>()};
}

// The JSON order is x, y, z, w, but the constructor takes w first. Normalising evens out rounding
// in the stored numbers.
glm::quat read_quat(const json& v) {
  return glm::normalize(
      glm::quat(v.at(3).get<float>(), v.at(0).get<float>(), v.at(1).get<float>(), v.at(2).get<float>()));
}

// An absent member gives empty keys, which leave the channel unanimated. A present one needs both
// lists at equal length, because sampling pairs times and values by index.
template <class T, class Read>
Keys<T> read_keys(const json& j, const char* member, Read read) {
  Keys<T> keys;
  auto it = j.find(member);
  if (it == j.end()) return keys;
  keys.times = it->at("times").get<std::vector<float>>();
  for (const json& v : it->at("values")) keys.values.push_back(read(v));
  if (keys.values.size() != keys.times.size())
    throw std::runtime_error(std::string(member) + ": times and values differ in count");
  return keys;
}

ClipEvent read_clip_event(const json& e) {
  ClipEvent event;
  event.time = e.at("time").get<float>();
  event.function = e.at("function").get<std::string>();
  // The arguments fall back to these defaults only when absent; a value of an incompatible type
  // still throws.
  event.args.int_value = e.value("int", 0);
  event.args.float_value = e.value("float", 0.0f);
  event.args.string_value = e.value("string", std::string());
  return event;
}

}  // namespace

std::vector<ClipEvent> parse_clip_events(std::string_view extras, std::string& error) {
  std::vector<ClipEvent> events;
  if (extras.empty()) return events;
  try {
    const json j = json::parse(extras);
    for (const json& e : j.value("events", json::array())) events.push_back(read_clip_event(e));
  } catch (const std::exception& e) {
    error = e.what();
  }
  return events;
}

std::optional<Clip> parse_clip_json(std::string_view text, std::string& error) {
  try {
    const json j = json::parse(text);
    Clip clip;
    clip.name = j.value("name", std::string());
    clip.duration = j.value("duration", 0.0f);
    for (const json& b : j.value("bones", json::array())) {
      BoneTrack track;
      track.bone = b.at("bone").get<std::string>();
      track.translation = read_keys<glm::vec3>(b, "translation", read_vec3);
      track.rotation = read_keys<glm::quat>(b, "rotation", read_quat);
      track.scale = read_keys<glm::vec3>(b, "scale", read_vec3);
      clip.bones.push_back(std::move(track));
    }
    for (const json& p : j.value("properties", json::array())) {
      PropertyTrack track;
      track.path = p.value("path", std::string());
      track.property = p.at("property").get<std::string>();
      track.keys.times = p.at("times").get<std::vector<float>>();
      track.keys.values = p.at("values").get<std::vector<float>>();
      if (track.keys.times.size() != track.keys.values.size())
        throw std::runtime_error(track.property + ": times and values differ in count");
      clip.properties.push_back(std::move(track));
    }
    for (const json& e : j.value("events", json::array())) clip.events.push_back(read_clip_event(e));
    // Sorts the events and lengthens the duration if needed: a stated 0.4 with a last key at 0.5
    // becomes 0.5, and a missing duration starts from 0.
    finish_clip(clip);
    return clip;
  } catch (const std::exception& e) {
    error = e.what();
    return std::nullopt;
  }
}

}  // namespace zub
