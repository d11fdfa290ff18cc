// Clips and controllers as the bake writes them: glTF mirrored into this system's space, JSON
// controllers with their errors named, and the check that every event has a handler.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "animation_fixture.h"
#include "platform/animation/clip_json.h"
#include "platform/animation/event_check.h"

namespace zub {
namespace {

// Writes a small glTF file with its binary buffer, loads it and compares the result with the
// numbers put in. Mirroring negates x, which also reverses the sense of a turn about y.
TEST(ClipLoading, GltfIsMirroredIntoLeftHandedSpace) {
  // The process id in the name keeps test processes running at the same time out of each other's
  // files.
  const auto dir = std::filesystem::temp_directory_path() / ("zub_gltf_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  // These 15 floats make the 60 bytes of the buffer. The accessors below point into them at bytes
  // 0, 8, 32, 48 and 52, so a value added here shifts the offsets after it and the byte lengths.
  const float data[] = {0, 1,                                // times of two keys
                        1, 2,          3, 4,          5, 6,  // translations
                        0, 0.7071068f, 0, 0.7071068f,        // one rotation: 90 degrees of yaw
                        0,                                   // its time
                        0, 1};                               // a blend-shape weight per key
  // Each stream is a temporary that closes at the end of its statement, so both files are complete
  // on disk before the loader opens them.
  std::ofstream(dir / "clip.bin", std::ios::binary).write(reinterpret_cast<const char*>(data), sizeof data);
  std::ofstream(dir / "clip.gltf") << R"({
    "asset": {"version": "2.0"},
    "buffers": [{"uri": "clip.bin", "byteLength": 60}],
    "bufferViews": [{"buffer": 0, "byteOffset": 0, "byteLength": 60}],
    "accessors": [
      {"bufferView": 0, "byteOffset": 0, "componentType": 5126, "count": 2, "type": "SCALAR", "min": [0], "max": [1]},
      {"bufferView": 0, "byteOffset": 8, "componentType": 5126, "count": 2, "type": "VEC3"},
      {"bufferView": 0, "byteOffset": 32, "componentType": 5126, "count": 1, "type": "VEC4"},
      {"bufferView": 0, "byteOffset": 48, "componentType": 5126, "count": 1, "type": "SCALAR", "min": [0], "max": [0]},
      {"bufferView": 0, "byteOffset": 52, "componentType": 5126, "count": 2, "type": "SCALAR"}],
    "meshes": [{"primitives": [], "extras": {"targetNames": ["Angry"]}}],
    "nodes": [{"name": "Head"}, {"name": "Face", "mesh": 0}],
    "animations": [{"name": "Nod",
      "samplers": [{"input": 0, "output": 1}, {"input": 3, "output": 2}, {"input": 0, "output": 4}],
      "channels": [{"sampler": 0, "target": {"node": 0, "path": "translation"}},
                   {"sampler": 1, "target": {"node": 0, "path": "rotation"}},
                   {"sampler": 2, "target": {"node": 1, "path": "weights"}}],
      "extras": {"events": [{"time": 0.5, "function": "Z_Pain"}]}}]})";
  std::string error;
  const std::vector<Clip> clips = load_gltf_clips(dir / "clip.gltf", error);
  // Removed before the first check, since a failing ASSERT leaves the test at once and would skip
  // a cleanup placed at the end.
  std::filesystem::remove_all(dir);
  ASSERT_EQ(clips.size(), 1u) << error;
  const Clip& nod = clips[0];
  EXPECT_EQ(nod.name, "Nod");
  EXPECT_EQ(nod.duration, 1);
  // Face has a weights channel but no movement, so it becomes a property track and is not counted
  // among the bones.
  ASSERT_EQ(nod.bones.size(), 1u);
  EXPECT_EQ(nod.bones[0].bone, "Head");
  // The second key is (4, 5, 6) in the file, and only its x changes sign.
  EXPECT_EQ(nod.bones[0].translation.values[1], glm::vec3(-4, 5, 6));
  // A yaw to the right in glTF is a yaw to the left here.
  const glm::quat q = nod.bones[0].rotation.values[0];
  // The stored rotation has y and w both 0.7071, a turn of +90 degrees. Mirrored, y is negative
  // and the same formula gives -90.
  EXPECT_NEAR(glm::degrees(2 * std::atan2(q.y, q.w)), -90, 1e-3);
  ASSERT_EQ(nod.properties.size(), 1u);
  EXPECT_EQ(nod.properties[0].path, "Face");
  // The channel itself carries no shape name; "Angry" comes from the targetNames of the mesh on
  // that node.
  EXPECT_EQ(nod.properties[0].property, "blend_shape.Angry");
  EXPECT_EQ(nod.properties[0].keys.values, (std::vector<float>{0, 1}));
  ASSERT_EQ(nod.events.size(), 1u);
  EXPECT_EQ(nod.events[0].function, "Z_Pain");
}

// A failed parse must return null and say which name was wrong, so that a mistake in a
// controller's data can be found from the message alone.
TEST(ClipLoading, ControllerErrorsNameTheirCause) {
  testing::ClipShelf shelf;
  shelf.add("jab", R"({"duration": 0.4})");
  struct Case {
    const char* json;
    const char* cause;
  } cases[] = {
      {R"({"layers": [{"states": [{"name": "A", "clip": "missing"}]}]})", "no clip \"missing\""},
      {R"({"layers": [{"states": [{"name": "A", "speed_parameter": "Speed"}]}]})",
       "unknown parameter \"Speed\""},
      {R"({"layers": [{"states": [{"name": "A"}], "transitions": [{"from": "*", "to": "B"}]}]})",
       "no state \"B\""},
      {R"({"parameters": [{"name": "X", "type": "int"}], "layers": [{"states": [{"name": "A"}],
          "transitions": [{"from": "A", "to": "A", "conditions": [{"parameter": "X", "mode": "bigger"}]}]}]})",
       "unknown condition mode \"bigger\""},
      {R"({"layers": [{"states": []}]})", "has no state"},
      {R"({"layers": [)", "parse error"},
  };
  // The lookup passed here finds no clip at all, which makes the first case fail. The states in
  // the other cases name no clip, so parsing can get as far as their own mistakes.
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(parse_controller_json(
        c.json, [](std::string_view) { return nullptr; }, error));
    // Only a part of the message is compared, so the text around the cause may change freely.
    EXPECT_NE(error.find(c.cause), std::string::npos) << error;
  }
}

TEST(ClipLoading, EventsWithoutAHandlerAreListed) {
  testing::ClipShelf shelf;
  shelf.add("jab", R"({"events": [{"time": 0.1, "function": "AttackFunction", "int": 1},
                                  {"time": 0.3, "function": "EndOfAttack"}]})");
  shelf.add("idle",
            R"({"events": [{"time": 0, "function": "IdleEnd"}, {"time": 0.5, "function": "EndOfAttack"}]})");
  // The state plays a blend of two clips, so the events have to be gathered from each of its
  // motions and not from a single clip.
  auto controller = shelf.controller(R"({"parameters": [{"name": "IdleFloat", "type": "float"}],
    "layers": [{"states": [{"name": "Idle", "blend": {"parameter": "IdleFloat",
                                                      "motions": [{"clip": "idle"}, {"clip": "jab", "threshold": 1}]}}]}]})");
  // The names come out sorted and without repeats: EndOfAttack is in both clips but is listed
  // once.
  EXPECT_EQ(event_names(*controller), (std::vector<std::string>{"AttackFunction", "EndOfAttack", "IdleEnd"}));
  struct Handler : Component {
    Handler() {
      on_event("AttackFunction", [](const EventArgs&) {});
      on_event("IdleEnd", [](const EventArgs&) {});
    }
  } handler;
  const Component* handlers[] = {&handler};
  // EndOfAttack was left out of the handler on purpose, so it is the one name that remains.
  EXPECT_EQ(unhandled_events(*controller, handlers), std::vector<std::string>{"EndOfAttack"});
}

}  // namespace
}  // namespace zub
