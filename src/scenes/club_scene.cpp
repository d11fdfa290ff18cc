// "Club": the player's own fighters on a carousel; the one shown becomes the career fighter, and the
// gold button spends a permanent boost on him.
#include "fighter/create_new_player.h"
#include "fighter/wallet_labels.h"
#include "platform/audio/clip.h"
#include "platform/audio/source.h"
#include "platform/scene/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "progression/boosts.h"
#include "scenes/fighter_card.h"
#include "scenes/fighter_stage.h"
#include "scenes/loading_cover.h"
#include "scenes/theme/buttons.h"
#include "scenes/theme/icons.h"
#include "scenes/theme/palette.h"
#include "scenes/theme/panels.h"
#include "scenes/theme/parts.h"
#include "scenes/theme/screen_frame.h"
#include "scenes/versus_scenes.h"
#include "shell/button_feedback.h"
#include "shell/load_level.h"
#include "versus/club.h"

namespace zub {
namespace {

using namespace theme;

void build(Scene& scene) {
  const FighterStage stage = fighter_stage(scene);
  ScreenFrame frame = screen_frame(scene, "CLUB", {.behind_3d = true});
  Object* controller = scene.create("Club");
  controller->add<CreateNewPlayer>();
  auto* back_hub = controller->add<LoadLevel>();
  // The cover is attached to the hub before the back button is given its action, so leaving the
  // club has a loading cover.
  add_loading_cover(scene).attach(*back_hub);
  ZUB_ACTION(frame.back, LoadLevel, back_hub, LoadLevelFunc, "MainMenu");
  frame.wallet.gold->object().add<GlobalGoldScript>();

  auto* club = controller->add<Show_Club_Fighters>();
  club->display.anchor = fighter_spot(scene, stage, {0.27f, 0.1f}, 10);
  // The success sound uses the controller's own AudioSource.
  controller->add<AudioSource>();
  club->SuccessSound = controller->add<PlaySingleAudio>();
  club->SuccessSound->SoundFile = AudioClip::load("Sounds/Ready");
  // The refusal beep gets a separate object with its own AudioSource, so each of the two
  // PlaySingleAudio components has a source beside it and neither depends on the other's.
  Object* beep = scene.create("Refusal");
  beep->add<AudioSource>();
  club->BeepSound = beep->add<PlaySingleAudio>();
  club->BeepSound->SoundFile = AudioClip::load("Sounds/Beep");

  RectTransform* side = node(frame.body->object(), "Fighter");
  // The panel takes the right 56 % of the body; the fighter's spot at 0.27 lies in the part left
  // free. The zero size makes the panel fill its anchors exactly.
  side->anchor_min = {0.44f, 0};
  side->anchor_max = {1, 1};
  side->size = {0, 0};
  rounded(side->object(), color::surface * glm::vec4(1, 1, 1, 0.8f), 22)->raycast_target = false;
  Object& o = side->object();
  RectTransform* card = nullptr;
  // `card` is null until fighter_card sets it, so placing must follow. The label set is replaced
  // as a whole here, which is why RecalcBoosts is assigned afterwards.
  club->labels = fighter_card(o, card, {.size = {320, 380}});
  card->place({0.5f, 1}, {0.5f, 1}, {0, -20}, {320, 380});
  club->labels.RecalcBoosts = controller->add<Boosts>();
  RectTransform* empty = node(o, "Empty");
  // The message lies in the middle of the panel and starts empty; the club component holds the
  // label and supplies the words.
  empty->place({0.5f, 0.5f}, {0, 0}, {420, 120});
  club->Empty_Text = label(empty->object(), "", body(24, color::text_dim));
  club->Empty_Text->style.wrap = true;
  Button* left = icon_button(o, icon::previous, "PREVIOUS FIGHTER", {72, 72});
  // The card's centre is 20 + 380 / 2 = 210 below the top, so the arrows line up with it.
  // Sideways, 205 less half an arrow (36) and half the card (160) leaves a gap of 9. A new card
  // size needs new arrow positions.
  left->object().get<RectTransform>()->place({0.5f, 1}, {0.5f, 0.5f}, {-205, -210}, {72, 72});
  Button* right = icon_button(o, icon::next, "NEXT FIGHTER", {72, 72});
  right->object().get<RectTransform>()->place({0.5f, 1}, {0.5f, 0.5f}, {205, -210}, {72, 72});
  ZUB_ACTION(left, Show_Club_Fighters, club, Player1SwipeL);
  ZUB_ACTION(right, Show_Club_Fighters, club, Player1SwipeR);

  RectTransform* explain_at = node(o, "Explain");
  // The foot is stacked by hand from the bottom: the button covers 18 to 86, this text 96 to 146
  // and the stock row 146 to 186. Raising one piece means shifting those above it.
  explain_at->place({0.5f, 0}, {0.5f, 0}, {0, 96}, {440, 50});
  Text* explain =
      label(explain_at->object(), "Each permanent boost adds 1 % to every attribute in every fight.",
            body(19, color::text_dim));
  explain->style.wrap = true;
  // The stock of permanent boosts, over the button that spends one.
  RectTransform* stock_at = node(o, "Stock");
  stock_at->place({0.5f, 0}, {0.5f, 0}, {0, 146}, {300, 40});
  // The word ends at 150, aligned right, and the figure starts at 160, aligned left. They keep
  // their gap of 10 however many digits the stock has.
  Text* stock_word = label(stock_at->object(), "IN STOCK", strong(18, color::text_dim), {0, 0, 150, 0});
  stock_word->style.align = {1, 0.5f};
  Text* stock_figure = label(stock_at->object(), "0", figure(36, color::gold), {160, 0, 0, 0});
  stock_figure->style.align = {0, 0.5f};
  // The counter component sits on the figure's own object, and the club keeps a pointer to it, so
  // the stock shown and the button that spends from it stay connected.
  auto* stock = stock_figure->object().add<GlobalPermanentBoost>();
  club->GlobalPermanentBoost_Label = stock;
  Button* boost = button(o, ButtonKind::reward, "PERMANENT BOOST", {340, 68}, icon::rage);
  boost->object().get<RectTransform>()->place({0.5f, 0}, {0.5f, 0}, {0, 18}, {340, 68});
  ZUB_ACTION(boost, Show_Club_Fighters, club, PermanentBoost);

  // Built on the frame's root, not in the side panel, and handed over switched off for the club to
  // show.
  Notice* none = notice(*frame.root, NoticeKind::hint, "NO PERMANENT BOOSTS",
                        "You have no permanent boost left. The store sells them, and the career pays them.");
  none->object().set_active(false);
  club->BannerGO = &none->object();
}

}  // namespace

void register_club_scene() { Engine::register_scene("Club", build); }

}  // namespace zub
