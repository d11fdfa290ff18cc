/*
 * Builds the menu's links to the outside on the screen's root object: a hidden promotion panel and
 * a row of icon buttons. Each function creates the visuals, adds the component that does the work,
 * fills in its fields and then ties the buttons to its methods. Addresses come from the device
 * settings, read once while the row is built.
 */
#include "scenes/menu_links.h"

#include "online/open_url.h"
#include "online/other_game.h"
#include "online/promotion.h"
#include "platform/device/settings.h"
#include "platform/ui/button.h"
#include "scenes/theme/buttons.h"
#include "scenes/theme/icons.h"
#include "scenes/theme/motion.h"
#include "scenes/theme/palette.h"
#include "scenes/theme/panels.h"
#include "scenes/theme/parts.h"

namespace zub {
// The panel hangs under the shade, so switching the shade on or off shows or hides the whole
// promotion. The component sits on the root instead, outside the object it is given to switch.
My_Reward_Server_System* add_promotion(theme::ScreenFrame& frame) {
  Object& root = *frame.root;
  RectTransform* shade = theme::filler(root, "Promotion");
  theme::flat(shade->object(), theme::color::shade);
  RectTransform* p = theme::panel(shade->object(), {640, 480}, "TRY OUR OTHER GAME");
  RectTransform* pic = theme::node(p->object(), "Picture");
  pic->place({0.5f, 1}, {0.5f, 1}, {0, -72}, {576, 300});
  theme::rounded(pic->object(), theme::color::backdrop, 10)->raycast_target = false;
  RectTransform* shown = theme::filler(pic->object(), "Shown");
  Image* image = shown->object().add<Image>();
  image->preserve_aspect = true;
  image->raycast_target = false;
  // Off from the start because the image has no picture yet; until it is switched on, the rounded
  // backdrop behind it is what the player sees.
  shown->object().set_active(false);

  auto* promo = root.add<My_Reward_Server_System>();
  promo->RewardPannelGO = &shade->object();
  promo->RewardImage = image;
  Button* later = theme::button(p->object(), theme::ButtonKind::secondary, "LATER", {250, 64});
  later->object().get<RectTransform>()->place({0, 0}, {0, 0}, {28, 24}, {250, 64});
  ZUB_ACTION(later, My_Reward_Server_System, promo, HideRewardPanel);
  Button* get = theme::button(p->object(), theme::ButtonKind::reward, "GET IT", {250, 64}, theme::icon::gift);
  get->object().get<RectTransform>()->place({1, 0}, {1, 0}, {-28, 24}, {250, 64});
  ZUB_ACTION(get, My_Reward_Server_System, promo, DownloadNewGameBtn);
  shade->object().set_active(false);
  return promo;
}

// Lays the buttons from right to left in the order they are created. With a right gap of 100 they
// stand at x = -100, -174, -248 and, when there is another game to link to, -322.
void add_link_buttons(theme::ScreenFrame& frame, float right_gap) {
  Object& root = *frame.root;
  const Settings& s = settings();
  float x = -right_gap;
  auto place = [&](Button* b) {
    b->object().get<RectTransform>()->place({1, 1}, {1, 1}, {x, -20}, {64, 64});
    // One step is the 64 units of a button and a gap of 10.
    x -= 74;
  };
  Button* mail = theme::icon_button(root, theme::icon::mail, "SUPPORT", {64, 64});
  place(mail);
  auto* support = mail->object().add<E_Mail>();
  support->Address = s.support_mail;
  ZUB_ACTION(mail, E_Mail, support, SendEmail);

  Button* rate = theme::icon_button(root, theme::icon::thumb_up, "RATE", {64, 64});
  place(rate);
  auto* rating = rate->object().add<OpenUrl>();
  rating->URL_STRING = s.rate_page;
  rating->RateBannerBool = true;
  ZUB_ACTION(rate, OpenUrl, rating, OpenURL_Func);

  Button* like = theme::icon_button(root, theme::icon::web, "LIKE US", {64, 64});
  place(like);
  auto* liking = like->object().add<OpenUrl>();
  liking->URL_STRING = s.like_page;
  liking->FB_GOlD_REWARD = true;
  ZUB_ACTION(like, OpenUrl, liking, OpenURL_Func);

  // Our other game, when the installation names its store page.
  if (s.other_game_link.empty()) return;
  Button* more = theme::icon_button(root, theme::icon::stick, "MORE GAMES", {64, 64});
  place(more);
  theme::Dialog popup = theme::dialog(root, "OUR OTHER GAME",
                                      "Another fight from the makers of this one. Have a look in the store?",
                                      "TO THE STORE", "NOT NOW");
  popup.root->set_active(false);
  auto* redirect = more->object().add<GooglePlayGamesRedirect>();
  redirect->sovrikUI = popup.root;
  redirect->StoreLink = s.other_game_link;
  // The lambda outlives this function, so it copies the two pointers it needs and not the local
  // Dialog. OpenPopUp comes first, then the motion plays.
  more->add_action(action_name("GooglePlayGamesRedirect", "OpenPopUp"), [redirect, motion = popup.motion] {
    redirect->OpenPopUp();
    motion->show();  // it may have faded out the last time
  });
  ZUB_ACTION(popup.confirm, GooglePlayGamesRedirect, redirect, DownloadNewGameBtnSovrik);
}

}  // namespace zub
