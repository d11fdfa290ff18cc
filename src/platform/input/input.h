#pragma once
// Input for one frame: the fingers on the screen, the keys, typed text, the back key and the window's
// events. The window's events, the driver's injected ones and the touches that the keyboard makes all
// pass through here once a frame, in the engine's input phase, so every component sees one consistent
// picture of the frame.
//
// Real touches pass through and the mouse is a finger. Unless developer keys are on, the keyboard makes
// the touches that a second hand would (keyboard_hand.h); the raw key state is there in both cases.
#include <glm/glm.hpp>

#include <deque>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/keyboard_hand.h"
#include "platform/input/touch.h"
#include "platform/input/touch_targets.h"

namespace zub {

class Engine;

class Input {
 public:
  // Resets every state and runs update() in the engine's input phase from now on.
  void attach(Engine& engine);
  void reset();

  // Fingers down this frame and those lifted in it, in the order they went down.
  const std::vector<Touch>& touches() const { return touches_; }
  int touch_count() const { return static_cast<int>(touches_.size()); }
  const Touch* touch(int id) const;

  // Keys by their SDL name ("W", "Space", "Left Shift", "Escape"; case does not matter). Down and up
  // are true in one frame only.
  bool key_down(std::string_view name) const;
  bool key_held(std::string_view name) const;
  bool key_up(std::string_view name) const;
  // Some key went down this frame (screens that any key skips).
  bool any_key_down() const { return !down_.empty(); }

  // The back key (Escape, or the driver's back): true for exactly one frame.
  bool back() const { return back_; }
  // Text typed this frame, UTF-8, for the focused field.
  const std::string& text() const { return text_; }
  bool focus_lost() const { return focus_lost_; }
  bool resized() const { return resized_; }

  // The window in pixels; touches are measured in it.
  glm::ivec2 screen_size() const { return screen_; }
  void set_screen_size(glm::ivec2 size);

  // Off: the keyboard makes touches. On: only the raw keys, for the components' own developer keys.
  bool developer_keys() const { return developer_keys_; }
  void set_developer_keys(bool on) { developer_keys_ = on; }

  // While a text field has the focus, keys type and make no touches.
  bool typing() const { return typing_; }
  void set_typing(bool on) { typing_ = on; }

  TouchTargets& targets() { return targets_; }

  // Injected events take effect in the next frame. X and Y run from 0 to 1 from the bottom left.
  void inject_finger(int id, FingerEvent::Kind kind, glm::vec2 unit_position);
  // False when there is no key of that name.
  bool inject_key(std::string_view name, bool down);
  void inject_text(std::string text);
  void inject_back() { back_pending_ = true; }
  void inject_focus_lost() { focus_lost_pending_ = true; }

  // One input phase: the window's events, then the injected ones, then the keyboard's touches.
  void update();

 private:
  struct KeyEvent {
    int code;
    bool down;
  };
  void begin_frame();
  void pump_window();
  void apply_keys();
  void apply_fingers(std::deque<FingerEvent>& queue, bool defer);
  bool apply_finger(const FingerEvent& event);
  static int code_of(std::string_view name);

  std::vector<Touch> touches_;
  std::deque<FingerEvent> pending_fingers_;
  std::deque<KeyEvent> pending_keys_;
  std::set<int> held_, down_, up_;
  std::set<int> changed_;  // fingers and keys (negated) that changed phase this frame
  std::string text_, pending_text_;
  bool back_ = false, back_pending_ = false;
  bool focus_lost_ = false, focus_lost_pending_ = false, resized_ = false;
  bool developer_keys_ = false;
  bool typing_ = false;
  bool mouse_down_ = false;
  int next_window_finger_ = 100000;
  glm::ivec2 screen_{1280, 720};
  TouchTargets targets_;
  KeyboardHand hand_;
};

// The input of the running game.
Input& input();

}  // namespace zub
