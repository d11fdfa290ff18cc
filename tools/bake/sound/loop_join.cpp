#include "loop_join.h"

#include <algorithm>
#include <cmath>

namespace zub::bake::sound {

void fold_loop(Wave& wave, std::size_t loop_frames, float blend_seconds) {
  const int ch = wave.channels;
  const std::size_t total = wave.frames();
  // The tail beyond the loop plays over the loop's start on the next pass.
  for (std::size_t i = loop_frames; i < total; ++i) {
    const std::size_t at = (i - loop_frames) % loop_frames;
    for (int c = 0; c < ch; ++c) wave.samples[at * ch + c] += wave.samples[i * ch + c];
  }
  wave.samples.resize(loop_frames * ch);
  // A short equal-power blend of the end into the start hides any step left at the join.
  const std::size_t blend =
      std::min<std::size_t>(loop_frames / 4, static_cast<std::size_t>(blend_seconds * wave.rate));
  for (std::size_t i = 0; i < blend; ++i) {
    const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(blend);
    const float in = std::sin(t * 1.5707963f), out = std::cos(t * 1.5707963f);
    const std::size_t end = loop_frames - blend + i;
    for (int c = 0; c < ch; ++c) {
      float& head = wave.samples[i * ch + c];
      const float tail = wave.samples[end * ch + c];
      head = head * in + tail * out;
    }
  }
  // The blended end is now at the start: drop it from the end so the join is the original flow.
  wave.samples.resize((loop_frames - blend) * ch);
}

}  // namespace zub::bake::sound
