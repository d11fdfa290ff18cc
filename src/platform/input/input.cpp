/*
 * Builds the picture of one frame's input from queues. Window events and injected ones wait in the
 * same queues; update() clears what lasted one frame, pumps the window, applies the keys and then
 * the fingers. Last, the keyboard's hand turns key state into further touches. An event that would
 * hide a press or a lift within one frame stays queued for the next, so components that look once
 * a frame miss neither.
 */
#include "platform/input/input.h"

#include <SDL.h>

#include <algorithm>

#include "platform/scene/engine.h"

namespace zub {

Input& input() {
  static Input instance;
  return instance;
}

// The hook keeps a pointer to this object, which must therefore outlive the engine's use of it.
// The reset also switches developer keys and typing off, so they have to be set after attaching.
void Input::attach(Engine& engine) {
  reset();
  engine.add_hook(EnginePhase::input, [this] { update(); });
}

void Input::reset() {
  // The size survives the reset, because the window reports it only when it changes; a fresh Input
  // would fall back to 1280 by 720.
  const glm::ivec2 screen = screen_;
  *this = Input{};
  screen_ = screen;
}

const Touch* Input::touch(int id) const {
  for (auto& t : touches_)
    if (t.id == id) return &t;
  return nullptr;
}

// 0 stands for "no such key", which is how inject_key knows to refuse a name.
int Input::code_of(std::string_view name) {
  const SDL_Keycode code = SDL_GetKeyFromName(std::string(name).c_str());
  return code == SDLK_UNKNOWN ? 0 : static_cast<int>(code);
}

bool Input::key_down(std::string_view name) const { return down_.count(code_of(name)) > 0; }
bool Input::key_held(std::string_view name) const { return held_.count(code_of(name)) > 0; }
bool Input::key_up(std::string_view name) const { return up_.count(code_of(name)) > 0; }

void Input::set_screen_size(glm::ivec2 size) {
  if (size == screen_) return;
  screen_ = size;
  resized_ = true;
}

void Input::inject_finger(int id, FingerEvent::Kind kind, glm::vec2 unit_position) {
  // The position is scaled by the size at the time of the call: (0.5, 0.5) on a 1280 by 720 screen
  // is (640, 360).
  pending_fingers_.push_back({id, kind, unit_position * glm::vec2(screen_)});
}

bool Input::inject_key(std::string_view name, bool down) {
  const int code = code_of(name);
  if (!code) return false;
  pending_keys_.push_back({code, down});
  return true;
}

void Input::inject_text(std::string text) { pending_text_ += text; }

// Has to run before pump_window, which adds to the text and sets the focus and resize flags for
// the same frame; clearing afterwards would lose them.
void Input::begin_frame() {
  // A lifted touch stayed in the list for the frame in which it ended, so that components could
  // see the lift; now it goes.
  std::erase_if(touches_, [](const Touch& t) { return t.ended(); });
  for (auto& t : touches_) {
    t.phase = TouchPhase::stationary;
    t.delta = glm::vec2(0);
  }
  down_.clear();
  up_.clear();
  changed_.clear();
  text_ = std::exchange(pending_text_, {});
  back_ = std::exchange(back_pending_, false);
  focus_lost_ = std::exchange(focus_lost_pending_, false);
  resized_ = false;
}

void Input::pump_window() {
  // Without SDL's events the window gives nothing, and injected input still works.
  if (!SDL_WasInit(SDL_INIT_EVENTS)) return;
  SDL_Event e;
  // SDL measures from the top and touches from the bottom: on a screen 720 high, y 100 becomes
  // 620.
  const auto flip = [this](float x, float y) { return glm::vec2(x, static_cast<float>(screen_.y) - y); };
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        if (has_engine()) engine().quit();
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) set_screen_size({e.window.data1, e.window.data2});
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) focus_lost_ = true;
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        if (!e.key.repeat)
          pending_keys_.push_back({static_cast<int>(e.key.keysym.sym), e.type == SDL_KEYDOWN});
        break;
      case SDL_TEXTINPUT:
        text_ += e.text.text;  // typed in this frame, after the injected text of the last one
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        // Touches arrive as touches; SDL's mouse copies of them are dropped.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        // Motion makes a finger move only while the left button is down; the mouse is always
        // finger -1.
        mouse_down_ = e.type == SDL_MOUSEBUTTONDOWN;
        pending_fingers_.push_back({-1, mouse_down_ ? FingerEvent::Kind::down : FingerEvent::Kind::up,
                                    flip(static_cast<float>(e.button.x), static_cast<float>(e.button.y))});
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID || !mouse_down_) break;
        pending_fingers_.push_back({-1, FingerEvent::Kind::move,
                                    flip(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y))});
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        const auto kind = e.type == SDL_FINGERDOWN ? FingerEvent::Kind::down
                          : e.type == SDL_FINGERUP ? FingerEvent::Kind::up
                                                   : FingerEvent::Kind::move;
        // Window fingers get ids from a range of their own: SDL's finger 7 becomes 100007, apart
        // from the mouse's -1.
        const int id = next_window_finger_ + static_cast<int>(e.tfinger.fingerId % 1000);
        pending_fingers_.push_back({id, kind, glm::vec2(e.tfinger.x, 1 - e.tfinger.y) * glm::vec2(screen_)});
        break;
      }
      default:
        break;
    }
  }
}

// Each key changes at most once a frame. Down, up and down again arriving together are spread over
// three frames, in that order.
void Input::apply_keys() {
  std::set<int> changed;
  std::deque<KeyEvent> later;
  for (auto& k : pending_keys_) {
    // A key that changed already waits for the next frame, so a press always lasts a frame.
    if (changed.count(k.code)) {
      later.push_back(k);
      continue;
    }
    const bool was = held_.count(k.code) > 0;
    // An event that repeats the present state is dropped and does not use up the key's one change.
    if (k.down == was) continue;
    changed.insert(k.code);
    if (k.down) {
      held_.insert(k.code);
      down_.insert(k.code);
    } else {
      held_.erase(k.code);
      up_.insert(k.code);
    }
  }
  pending_keys_ = std::move(later);
}

// Applies one event to the touches. False means that the event must wait for a later frame; true
// means that it is done with, which includes events dropped because their finger is not on the
// screen.
bool Input::apply_finger(const FingerEvent& e) {
  auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.id == e.id; });
  const bool changed = changed_.count(e.id) > 0;
  switch (e.kind) {
    case FingerEvent::Kind::down:
      if (it != touches_.end() && it->ended()) return false;  // lifted this frame: lands next frame
      // A second down of a finger that is already there counts as a move, so no id is listed
      // twice.
      if (it != touches_.end()) {
        it->delta += e.position - it->position;
        it->position = e.position;
        return true;
      }
      touches_.push_back({e.id, e.position, e.position, glm::vec2(0), TouchPhase::began});
      changed_.insert(e.id);
      return true;
    case FingerEvent::Kind::move:
      // A move without a touch is dropped (true); one after the lift waits (false), since it may
      // belong to the finger's next press.
      if (it == touches_.end() || it->ended()) return it == touches_.end();
      // Deltas add up within the frame: moves from 10 to 14 and on to 20 give 10.
      it->delta += e.position - it->position;
      it->position = e.position;
      // A touch that began in this frame keeps that phase even if it moves, or its beginning would
      // go unseen.
      if (it->phase == TouchPhase::stationary) it->phase = TouchPhase::moved;
      return true;
    case FingerEvent::Kind::up:
      if (it == touches_.end()) return true;
      if (changed) return false;  // went down this frame: it is seen down for one frame first
      it->delta += e.position - it->position;
      it->position = e.position;
      it->phase = TouchPhase::ended;
      changed_.insert(e.id);
      return true;
  }
  return true;
}

// Once one event of a finger has to wait, its later ones wait too, which keeps their order; other
// fingers carry on. Without defer, the events that cannot be applied are dropped and the queue
// ends up empty.
void Input::apply_fingers(std::deque<FingerEvent>& queue, bool defer) {
  std::deque<FingerEvent> later;
  std::set<int> waiting;
  for (auto& e : queue) {
    if (waiting.count(e.id) || !apply_finger(e)) {
      waiting.insert(e.id);
      if (defer) later.push_back(e);
    }
  }
  queue = std::move(later);
}

void Input::update() {
  begin_frame();
  pump_window();
  apply_keys();
  apply_fingers(pending_fingers_, true);
  // The keys are already applied here, because the hand asks for this frame's key state.
  if (!developer_keys_ && !typing_) {
    const KeyboardHand::Keys keys{[this](const char* n) { return key_held(n); },
                                  [this](const char* n) { return key_down(n); }};
    std::deque<FingerEvent> made;
    for (auto& e : hand_.step(keys, targets_, glm::vec2(screen_))) made.push_back(e);
    // These events are not deferred: the list lives for this call alone, and the hand is stepped
    // again in the next frame.
    apply_fingers(made, false);
  }
  // While typing, Escape does not count as back, but an injected back still does, since
  // begin_frame has already set it.
  if (key_down("Escape") && !typing_) back_ = true;
}

}  // namespace zub
