#pragma once
// The intro videos: a scene drawn frame by frame, the game's logo landing over it with a whoosh and a
// hit, then holding still, since the game keeps the last picture up while its first screen loads.
// Encoded as MP4 (MPEG-4 picture, AAC sound), the format the game's video player reads.
#include <filesystem>
#include <functional>
#include <vector>

#include <glm/glm.hpp>

namespace zub::bake {

inline constexpr int kIntroWidth = 1280, kIntroHeight = 720;  // pixels
inline constexpr int kIntroFps = 30;

// When things happen in an intro, in seconds from its start.
struct IntroTiming {
  float seconds = 4;         // the whole video
  float logo_drop = 2.3f;    // the logo starts to fall in
  float logo_land = 2.55f;   // it lands, with a hit; the scene behind dims from here
  float sweep = 2.8f;        // a band of light crosses the logo, for half a second
  std::vector<float> blows;  // the moments the fighters' blows land, each heard as a punch
};

// The picture behind the logo at t seconds: kIntroWidth x kIntroHeight colours, 0 to 1, rows from the top.
using IntroBackdrop = std::function<void(float t, std::vector<glm::vec3>& rgb)>;

// Writes the video to `file` with the logo of content/logo/zub.svg; a failure of the encoder stops the bake.
void write_intro(const std::filesystem::path& content, const std::filesystem::path& file,
                 const IntroTiming& timing, const IntroBackdrop& backdrop);

}  // namespace zub::bake
