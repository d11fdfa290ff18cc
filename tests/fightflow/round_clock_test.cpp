#include "fightflow/round_clock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zub {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Runs a fresh round frame by frame until it ends; records every text shown and the tapping.
struct RunLog {
  std::vector<std::string> texts;
  int tappings = 0;
  float game_seconds = 0;
};

RunLog run_round(RoundClock& clock, float frame) {
  RunLog run;
  run.texts.push_back(clock.text);
  for (int i = 0; i < 1'000'000; ++i) {
    ClockTick tick = clock.advance(frame);
    run.game_seconds += frame;
    if (clock.text != run.texts.back()) run.texts.push_back(clock.text);
    if (tick.last_seconds_began) ++run.tappings;
    if (tick.round_over) break;
  }
  return run;
}

int index_of(const std::vector<std::string>& texts, const std::string& text) {
  for (size_t i = 0; i < texts.size(); ++i)
    if (texts[i] == text) return static_cast<int>(i);
  return -1;
}

TEST(RoundClock, TextCountsDownEverySecondAndNeverShowsSixty) {
  RoundClock clock;
  clock.start_round();
  RunLog run = run_round(clock, kFrame);
  for (const std::string& text : run.texts) EXPECT_EQ(text.find(":60"), std::string::npos) << text;
  // Whole-second steps across a minute, the single digits padded.
  for (const char* text :
       {"5:00", "4:59", "4:10", "4:09", "4:01", "4:00", "3:59", "1:00", "0:59", "0:10", "0:01"})
    EXPECT_GE(index_of(run.texts, text), 0) << text;
  EXPECT_LT(index_of(run.texts, "4:00"), index_of(run.texts, "3:59"));
  EXPECT_LT(index_of(run.texts, "1:00"), index_of(run.texts, "0:59"));
  // No minute is shown twice in a row as ":00" of two digits: 4:00 then 3:59, not 4:00 then 4:00.
  for (size_t i = 1; i < run.texts.size(); ++i) EXPECT_NE(run.texts[i], run.texts[i - 1]);
}

TEST(RoundClock, RoundLastsItsFastMinutesAndTenRealSeconds) {
  RoundClock clock;
  clock.start_round();
  RunLog run = run_round(clock, kFrame);
  EXPECT_EQ(run.tappings, 1);
  EXPECT_NEAR(run.game_seconds, 288.04f / kRoundSpeed + 9.51f, 0.1f);
  EXPECT_EQ(clock.SpeedTime, 1);
  EXPECT_EQ(clock.TimeInt, -1);
}

TEST(RoundClock, LastSecondsWarnOnlyInTheLastMinute) {
  RoundClock clock;
  clock.start_round();
  bool warned_early = false, warned_late = false;
  for (int i = 0; i < 100'000; ++i) {
    ClockTick tick = clock.advance(kFrame);
    if (tick.round_over) break;
    bool expected = clock.TimeInt == 0 && clock.timer < kNearEndBelow;
    // The flag is set before the minute rolls over, so judge it by the text's minute.
    if (clock.near_end && clock.text.rfind("0:0", 0) != 0) warned_early = true;
    if (expected) warned_late = warned_late || clock.near_end;
  }
  EXPECT_FALSE(warned_early);
  EXPECT_TRUE(warned_late);
}

// However long the frames (a developer speed-up, a stall), the last seconds start, the tapping
// plays once, and the round ends.
TEST(RoundClock, LongFramesNeverSkipTheRoundEnd) {
  struct Case {
    float speed;
    float frame;
  };
  for (Case c : {Case{300, kFrame}, Case{300, 0.25f}, Case{300, 3.0f}, Case{kRoundSpeed, 30.0f}}) {
    SCOPED_TRACE(::testing::Message() << "speed " << c.speed << " frame " << c.frame);
    RoundClock clock;
    clock.start_round();
    clock.SpeedTime = c.speed;
    RunLog run = run_round(clock, c.frame);
    EXPECT_EQ(run.tappings, 1);
    EXPECT_TRUE(clock.PlaySoundOnce);
    EXPECT_EQ(clock.TimeInt, -1);
    EXPECT_LT(run.game_seconds, 10'000);
  }
}

TEST(RoundClock, SpeedUpStillLeavesTheLastSecondsAtRealSpeed) {
  RoundClock clock;
  clock.start_round();
  clock.TimeInt = 0;
  clock.timer = 10.5f;
  clock.SpeedTime = 300;
  ClockTick tick = clock.advance(kFrame);  // five clock seconds at 300
  EXPECT_TRUE(tick.last_seconds_began);
  EXPECT_FALSE(tick.round_over);
  EXPECT_NEAR(clock.timer, 10 - 4.5f / 300, 1e-4f);
}

TEST(RoundClock, TextOfMinuteAndSeconds) {
  struct Case {
    int minutes;
    float seconds;
    const char* text;
  };
  for (Case c : {Case{4, 59.6f, "5:00"}, Case{4, 59.4f, "4:59"}, Case{0, 9.2f, "0:09"}, Case{3, 0.2f, "3:00"},
                 Case{0, -3, "0:00"}, Case{0, 60, "1:00"}})
    EXPECT_EQ(clock_text(c.minutes, c.seconds), c.text) << c.minutes << " " << c.seconds;
}

}  // namespace
}  // namespace zub
