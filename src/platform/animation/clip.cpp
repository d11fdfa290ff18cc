/*
 * Puts a loaded clip in order and picks the events that a playback step crosses. finish_clip must
 * run first, because passed_events reports events in list order and scales normalised times by the
 * duration.
 */
#include "platform/animation/clip.h"

#include <algorithm>
#include <cmath>

namespace zub {

void finish_clip(Clip& clip) {
  // The stable sort keeps events at the same time in the order they were given.
  std::stable_sort(clip.events.begin(), clip.events.end(),
                   [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
  auto cover = [&](const std::vector<float>& times) {
    if (!times.empty()) clip.duration = std::max(clip.duration, times.back());
  };
  for (auto& b : clip.bones) {
    cover(b.translation.times);
    cover(b.rotation.times);
    cover(b.scale.times);
  }
  for (auto& p : clip.properties) cover(p.keys.times);
}

void passed_events(const Clip& clip, float from, float to, bool loop, bool include_from,
                   std::vector<const ClipEvent*>& out) {
  if (clip.events.empty() || to < from) return;
  const float d = clip.duration;
  auto in = [&](float t, float a, float b) { return (include_from ? t >= a : t > a) && t <= b; };
  if (!loop || d <= 0) {
    const float a = std::min(from, 1.0f) * d;
    const float b = std::min(to, 1.0f) * d;
    for (const ClipEvent& e : clip.events)
      if (in(e.time, a, b)) out.push_back(&e);
    return;
  }
  if (to - from >= 1) {
    for (const ClipEvent& e : clip.events) out.push_back(&e);
    return;
  }
  const float a = (from - std::floor(from)) * d;
  // The end may lie past the clip's end: from 0.9 to 1.2 of a 2 s clip gives 1.8 to 2.4, and the
  // second loop finds an event at 0.2 s as 2.2.
  const float b = a + (to - from) * d;
  // In the order they are passed: the end of this pass comes before the start of the next.
  for (const ClipEvent& e : clip.events)
    if (in(e.time, a, b)) out.push_back(&e);
  for (const ClipEvent& e : clip.events)
    if (in(e.time + d, a, b)) out.push_back(&e);
}

}  // namespace zub
