/*
 * Edits a string from the frame's typed text while ui::focused() names this field. had_focus_
 * remembers that an edit is open, so end_edit() reports it once, whether Return, OnDisable() or a
 * lost focus led there. show() brings the text, caret and placeholder up to date.
 */
#include "platform/ui/input_field.h"

#include <SDL.h>

#include <cmath>

#include "platform/input/input.h"
#include "platform/scene/engine.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/utf8.h"

namespace zub {

void InputField::set_text(std::string t) {
  text_ = character_limit ? utf8::prefix(t, character_limit) : std::move(t);
  show();
}

bool InputField::focused() const { return ui::focused() == this; }

void InputField::focus() {
  ui::set_focus(this);
  had_focus_ = true;
  focus_time_ = time().unscaled_time;
  input().set_typing(true);
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StartTextInput();
}

void InputField::end_edit() {
  if (ui::focused() == this) ui::set_focus(nullptr);
  // Without an open edit there is nothing to report. The flag falls before the callback, so a
  // nested end_edit() stops here.
  if (!had_focus_) return;
  had_focus_ = false;
  input().set_typing(false);
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StopTextInput();
  show();
  if (on_end_edit) on_end_edit(text_);
}

void InputField::on_release(const Touch&, bool still_over) {
  if (still_over && !focused()) focus();
}

void InputField::OnDisable() { end_edit(); }

void InputField::Update() {
  Selectable::Update();
  if (had_focus_ && !focused()) return end_edit();
  if (!focused()) return show();
  // Compared once after all input, so a letter typed and erased in the same frame calls nothing.
  const std::string before = text_;
  for (char32_t c : utf8::decode(input().text())) {
    if (c < 0x20) continue;
    // With a limit of 5 and "abcd" present, typing "xy" adds x and drops y.
    if (character_limit && utf8::length(text_) >= character_limit) break;
    text_ += utf8::encode({c});
  }
  if (input().key_down("Backspace")) text_ = utf8::drop_last(text_);
  if (text_ != before && on_changed) on_changed(text_);
  if (input().key_down("Return")) return end_edit();
  show();
}

void InputField::show() {
  const bool focus_now = focused();
  if (placeholder) placeholder->set_enabled(text_.empty() && !focus_now);
  if (!text_view) return;
  // The caret blinks twice a second in real time.
  const bool caret = focus_now && std::fmod(time().unscaled_time - focus_time_, 1.0) < 0.5;
  text_view->text = caret ? text_ + "|" : text_;
}

}  // namespace zub
