#pragma once
// A one-line text field. A tap gives it the focus; then typed text (the window's text events, or the
// driver's `type`) goes into it, Backspace takes the last character away and Return ends the edit. The
// limit counts characters, not bytes. While it has the focus the keyboard types and makes no touches.
#include <cstddef>
#include <functional>
#include <string>

#include "platform/ui/selectable.h"

namespace zub {

class Text;

class InputField : public Selectable {
 public:
  Text* text_view = nullptr;        // shows the text and the caret
  Text* placeholder = nullptr;      // shown while the text is empty and the field has no focus
  std::size_t character_limit = 0;  // 0: none
  std::function<void(const std::string&)> on_changed;
  std::function<void(const std::string&)> on_end_edit;

  const std::string& text() const { return text_; }
  // Cut to the limit; no callback.
  void set_text(std::string text);
  bool focused() const;
  void focus();
  void end_edit();

  void Update() override;
  void OnDisable() override;

 protected:
  void on_release(const Touch&, bool still_over) override;

 private:
  void show();
  std::string text_;
  bool had_focus_ = false;
  double focus_time_ = 0;
};

}  // namespace zub
