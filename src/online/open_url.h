#pragma once
// Buttons that leave the game: a link (hidden while no address is set), the like-page button that pays
// its gold once, the rate button that retires its banner, and the support mail that carries the
// device's id so that support can find its backup.
#include <string>
#include <string_view>

#include "platform/scene/component.h"

namespace zub {

inline constexpr int kLikeReward = 200;  // gold, once

// Form-style escaping with every blank as "%20" (a "+" of the text is escaped, never a blank).
std::string MyEscapeURL(std::string_view text);
// The support mail's address: to, a subject naming the device id, and a greeting.
std::string support_mail_link(std::string_view address, std::string_view device_id);

class OpenUrl : public Component {
 public:
  std::string URL_STRING;  // the link; none hides the button
  bool FB_GOlD_REWARD = false;
  bool RateBannerBool = false;
  Object* RateBannerGO = nullptr;
  Object* Hide = nullptr;  // what hides with the button (its own object unless set)

  static constexpr float kRewardDelaySeconds = 0.35f;

  void Start() override;
  void OpenURL_Func();

 private:
  Routine DelayDoIt();
  Object& shown() const;
};

class E_Mail : public Component {
 public:
  std::string Address;  // none hides the button
  void Start() override;
  void SendEmail();
};

}  // namespace zub
