#pragma once
// Makes a wave loop without a click: what rang past the loop's end is laid over its start, the way
// it sounds when the loop plays again, and the last moments cross-fade into the first.
#include "wave.h"

namespace zub::bake::sound {

// wave holds the loop of loop_frames frames followed by its tail. With a blend, the result is that much
// shorter (for sounds without a beat, such as a crowd); without one it is exactly loop_frames (music).
void fold_loop(Wave& wave, std::size_t loop_frames, float blend_seconds);

}  // namespace zub::bake::sound
