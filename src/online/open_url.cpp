/*
 * Opens links and the support mail from buttons, and remembers which of them have done their work.
 * Start reads the stored marks to decide what stays visible; a press opens the link and then
 * starts the delayed reward.
 */
#include "online/open_url.h"

#include <cctype>

#include <fmt/format.h>

#include "fighter/store_keys.h"
#include "fighter/wallet.h"
#include "platform/device/device_id.h"
#include "platform/device/links.h"
#include "platform/scene/object.h"
#include "platform/storage/stores.h"

namespace zub {
namespace {

constexpr std::string_view kFacebookLike = "FacebookLike";
constexpr std::string_view kRateIt = "RateIt";
constexpr int kDone = 1;

}  // namespace

// Works byte by byte, so a UTF-8 letter becomes several escapes: "a+é" gives "a%2B%C3%A9". The
// unsigned type matters, because isalnum is undefined for negative values.
std::string MyEscapeURL(std::string_view text) {
  std::string out;
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~')
      out += static_cast<char>(c);
    else if (c == ' ')
      out += "%20";
    else
      out += fmt::format("%{:02X}", c);
  }
  return out;
}

std::string support_mail_link(std::string_view address, std::string_view device_id) {
  return fmt::format("mailto:{}?subject={}&body={}", address,
                     MyEscapeURL(fmt::format("Support: Zub   MY GAME_ID: {}", device_id)),
                     MyEscapeURL("Hello Zub support,"));
}

Object& OpenUrl::shown() const { return Hide ? *Hide : object(); }

void OpenUrl::Start() {
  auto& prefs = protected_prefs();
  if (URL_STRING.empty()) {
    shown().set_active(false);
    return;
  }
  // The rate role comes first: a button with both flags set looks only at its banner here.
  if (RateBannerBool) {
    if (prefs.get_int(kRateIt) >= kDone && RateBannerGO) RateBannerGO->set_active(false);
  } else if (FB_GOlD_REWARD && prefs.get_int(kFacebookLike) >= kDone) {
    shown().set_active(false);
  }
}

void OpenUrl::OpenURL_Func() {
  // Stored at the press; the banner itself goes at the next Start.
  if (RateBannerBool) protected_prefs().set_int(kRateIt, kDone);
  open_link(URL_STRING);
  start_routine(DelayDoIt());
}

Routine OpenUrl::DelayDoIt() {
  co_await real_seconds(kRewardDelaySeconds);
  // Checked after the wait, with no wait between here and the mark below, so two quick presses
  // still pay once.
  if (!FB_GOlD_REWARD || protected_prefs().get_int(kFacebookLike) != 0) co_return;
  // A negative amount spent is gold gained, here 200.
  spend(keys::Gold, -kLikeReward);
  protected_prefs().set_int(kFacebookLike, kDone);
  shown().set_active(false);
}

void E_Mail::Start() {
  if (Address.empty()) object().set_active(false);
}

void E_Mail::SendEmail() { open_link(support_mail_link(Address, device_id())); }

}  // namespace zub
