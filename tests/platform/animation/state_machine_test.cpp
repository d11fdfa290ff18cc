// Exit times on looping states and transitions from any state into the current one.
#include <gtest/gtest.h>

#include "animation_fixture.h"
#include "platform/animation/state_machine.h"

namespace zub {
namespace {

class StateMachineTest : public ::testing::Test {
 protected:
  void SetUp() override { shelf.add("second", R"({"duration": 1})"); }
  // Returns how many steps of 0.1 s it took until the state is current, counted from 1, or -1 if
  // the limit runs out. Each step moves time first and then lets evaluate choose transitions, so a
  // state is judged at its new time.
  int steps_until_current(StateMachine& m, int state, int limit) {
    std::vector<PassedEvent> events;
    for (int i = 1; i <= limit; ++i) {
      m.advance(0.1f, events);
      m.evaluate();
      if (m.layer(0).current.state == state) return i;
    }
    return -1;
  }
  testing::ClipShelf shelf;
};

TEST_F(StateMachineTest, ALoopingStateLeavesOnlyAsItPassesItsExitTime) {
  auto c = shelf.controller(R"({"parameters": [{"name": "Go", "type": "bool"}],
    "layers": [{"states": [{"name": "Idle", "clip": "second", "loop": true}, {"name": "Out"}],
      "transitions": [{"from": "Idle", "to": "Out", "exit_time": 0.55,
                       "conditions": [{"parameter": "Go", "mode": "if"}]}]}]})");
  StateMachine m;
  m.bind(c.get());
  std::vector<PassedEvent> events;
  // Go is still false here, so the first pass goes by its exit time at 0.55 s without leaving.
  for (int i = 0; i < 7; ++i) m.advance(0.1f, events);  // past the exit time of the first pass
  m.value(0).b = true;
  // The machine stands at 0.7 s when Go is set. Eight steps reach 1.5 s and the ninth 1.6 s, the
  // first to cross 1.55. A test for merely being later than 0.55 would leave on the first step.
  EXPECT_EQ(steps_until_current(m, 1, 20), 9) << "waits for the exit time of the second pass, 1.55 s";
}

TEST_F(StateMachineTest, AnyStateReentersTheCurrentStateOnlyWhenAllowed) {
  for (bool allowed : {false, true}) {
    auto c = shelf.controller(std::string(R"({"parameters": [{"name": "Hit", "type": "trigger"}],
      "layers": [{"states": [{"name": "Idle"}, {"name": "Hurt", "clip": "second"}],
        "transitions": [{"from": "*", "to": "Hurt", "can_transition_to_self": )") +
                              (allowed ? "true" : "false") +
                              R"(, "conditions": [{"parameter": "Hit", "mode": "if"}]}]}]})");
    StateMachine m;
    m.bind(c.get());
    // A trigger is set through the same field b as a bool.
    m.value(0).b = true;
    EXPECT_EQ(steps_until_current(m, 1, 1), 1);
    std::vector<PassedEvent> events;
    // Moves 0.3 s into Hurt before the second hit, so that a restart, which puts the time back to
    // 0, can be told from playing on.
    m.advance(0.3f, events);
    m.value(0).b = true;
    m.evaluate();
    EXPECT_FLOAT_EQ(m.layer(0).current.time, allowed ? 0.0f : 0.3f)
        << (allowed ? "restarted" : "kept playing");
    EXPECT_EQ(m.value(0).b, !allowed) << "a trigger is consumed only by the transition it starts";
  }
}

}  // namespace
}  // namespace zub
