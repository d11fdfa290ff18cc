// The checker's rules catch what a listener would: clipping, silence, a click at a loop's join and a
// family member louder than the rest; a click-free loop, however busy, passes.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "sound/checks.h"
#include "sound/filters.h"
#include "sound/level.h"
#include "sound/loop_join.h"
#include "sound/loudness.h"

namespace zub::bake::sound {
namespace {

Wave sine(double hz, double seconds, float amplitude) {
  Wave w;
  for (std::size_t i = 0; i < static_cast<std::size_t>(seconds * kRate); ++i)
    w.samples.push_back(amplitude * static_cast<float>(std::sin(2 * std::numbers::pi * hz * i / kRate)));
  return w;
}

Wave noise(double seconds, float amplitude) {
  Wave w;
  Noise n(3);
  for (std::size_t i = 0; i < static_cast<std::size_t>(seconds * kRate); ++i)
    w.samples.push_back(amplitude * n.next());
  return w;
}

std::vector<std::string> problems_of(const Wave& wave, bool loop) {
  Measurement m = measure(wave, loop);
  m.asset = "Sounds/Test";
  m.where = "test.yaml:1";
  return check_each({m}, Rules{});
}

TEST(SoundChecks, EachRuleFindsItsFaultAndOnlyIt) {
  Wave clipped = sine(220, 0.5, 1.4f);
  for (float& s : clipped.samples) s = std::clamp(s, -1.0f, 1.0f);
  Wave cut_loop = sine(200, 0.5012, 0.5f);  // stops a quarter of the way through a cycle
  struct Case {
    const char* what;
    Wave wave;
    bool loop;
    const char* expected;  // "" for no problem
  } cases[] = {
      {"a clean tone", sine(220, 0.5, 0.5f), false, ""},
      {"clipped", clipped, false, "full scale"},
      {"silent", sine(220, 0.5, 0.001f), false, "silent"},
      {"a loop of whole cycles", sine(200, 0.5, 0.5f), true, ""},
      {"a loop cut mid-cycle", cut_loop, true, "clicks"},
      {"a loop of noise", noise(1.0, 0.3f), true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto problems = problems_of(c.wave, c.loop);
    if (std::string(c.expected).empty()) {
      EXPECT_TRUE(problems.empty()) << problems.front();
    } else {
      ASSERT_EQ(problems.size(), 1u);
      EXPECT_NE(problems[0].find(c.expected), std::string::npos) << problems[0];
      EXPECT_EQ(problems[0].rfind("test.yaml:1: Sounds/Test: ", 0), 0u) << problems[0];
    }
  }
}

TEST(SoundChecks, AFamilyMemberOffItsLoudnessIsNamed) {
  Measurement a, b;
  a.asset = "Sounds/A", a.loudness_db = -16.5;
  b.asset = "Sounds/B", b.loudness_db = -12.0;
  const auto problems = check_family({a, b}, -16, 2);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("Sounds/B"), std::string::npos);
}

TEST(SoundChecks, FoldingATailRoundMakesALoopThatDoesNotClick) {
  // A tone that rings on past the loop's end, as a note's release or a reverb does.
  Wave w = sine(300, 1.5, 0.5f);
  for (std::size_t i = 0; i < w.frames(); ++i)
    w.samples[i] *= std::exp(-static_cast<float>(i) / kRate * 2.0f);
  Wave raw = w;
  raw.samples.resize(static_cast<std::size_t>(1.03 * kRate));
  EXPECT_FALSE(problems_of(raw, true).empty()) << "the fixture should click before folding";
  fold_loop(w, static_cast<std::size_t>(1.03 * kRate), 0.05f);
  EXPECT_TRUE(problems_of(w, true).empty());
}

TEST(SoundChecks, LevellingReachesTheTargetUnderTheCeiling) {
  // A quiet tone with one sharp spike: the spike must not set the level, nor reach full scale.
  Wave w = sine(150, 1.0, 0.05f);
  w.samples[20000] = 0.9f;
  level_to(w, -16);
  EXPECT_NEAR(loudness_db(w), -16, 1.0);
  EXPECT_LE(peak(w), kCeiling + 1e-4f);
}

}  // namespace
}  // namespace zub::bake::sound
