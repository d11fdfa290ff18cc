/*
 * Builds the career scene's covers and leaves them switched off. box_display makes an Unboxing
 * component on a full-screen shade and fills its pointers with the columns, labels and button it
 * needs. career_notices does the same for two components that the caller already owns, storing
 * notice objects and text labels in their fields. The number labels start empty, so a cover has
 * figures to show only after the component holding its labels has written them.
 */
#include "scenes/career_overlays.h"

#include "career/career_banners.h"
#include "career/unboxing.h"
#include "platform/audio/source.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "scenes/celebration.h"
#include "scenes/theme/buttons.h"
#include "scenes/theme/icons.h"
#include "scenes/theme/palette.h"
#include "scenes/theme/panels.h"
#include "scenes/theme/parts.h"
#include "scenes/theme/shapes.h"

namespace zub {
namespace {

using namespace theme;

// One revealed reward: its icon, amount and name.
Object* reward_column(Object& panel, float x, char32_t glyph, glm::vec4 tone, const char* name,
                      Text*& amount) {
  // Returns the column's object and hands its number label back through `amount`, so the caller
  // stores both in one call.
  RectTransform* r = node(panel, name);
  r->place({x, 0.5f}, {0, 10}, {200, 210});
  Object& o = r->object();
  RectTransform* halo = node(o, "Halo");
  // Halo and badge share one centre, 60 below the column's top edge. The 190 glow therefore
  // reaches 43 units past the 104 disc on each side and rises 35 above the column.
  halo->place({0.5f, 1}, {0.5f, 0.5f}, {0, -60}, {190, 190});
  auto* glow = halo->object().add<Image>();
  glow->sprite = shape::glow();
  glow->color = tone * glm::vec4(1, 1, 1, 0.3f);
  glow->raycast_target = false;
  RectTransform* badge = node(o, "Badge");
  badge->place({0.5f, 1}, {0.5f, 0.5f}, {0, -60}, {104, 104});
  disc(badge->object(), tone * glm::vec4(1, 1, 1, 0.16f))->raycast_target = false;
  ring(filler(badge->object(), "Ring")->object(), tone)->raycast_target = false;
  icon_label(badge->object(), glyph, 60, tone)->raycast_target = false;
  // The insets run left, bottom, right, top. In a column 210 high the amount gets 210 - 44 - 120 =
  // 46 units, starting 8 below the badge, whose lower edge is at 60 + 52 = 112. The name gets the
  // 32 units under it.
  amount = label(o, "", figure(56, tone), {0, 44, 0, 120});
  label(o, name, strong(18, color::text_dim), {0, 8, 0, 170});
  // Each column has its own switch, so the rewards can be revealed one at a time.
  o.set_active(false);
  return &o;
}

Notice* hidden_notice(Object& canvas, NoticeKind kind, std::string title, std::string message) {
  Notice* n = notice(canvas, kind, std::move(title), std::move(message));
  n->object().set_active(false);
  return n;
}

// A champion notice: the reward's new totals of gold and permanent boosts.
Object* champion_notice(Object& canvas, const char* title, Text*& gold, Text*& permanent) {
  // The message is left empty because the totals row is laid in the notice's foot instead.
  Notice* n = hidden_notice(canvas, NoticeKind::reward, title, "");
  Object& o = n->object();
  RectTransform* line = node(o, "Totals");
  // The row is 480 wide and cut up by insets: coin 0 to 40, gold 44 to 230, diamond 230 to 270,
  // boosts 274 to 480. Moving one piece means changing its neighbour's inset too.
  line->place({0, 0}, {0, 0}, {120, 16}, {480, 52});
  icon_label(line->object(), icon::coin, 34, color::gold, {0, 0, 440, 0});
  gold = label(line->object(), "", figure(34, color::gold), {44, 0, 250, 0});
  // Left-aligned, so a longer number grows away from its icon.
  gold->style.align = {0, 0.5f};
  icon_label(line->object(), icon::diamond, 34, color::text, {230, 0, 210, 0});
  permanent = label(line->object(), "", figure(34), {274, 0, 0, 0});
  permanent->style.align = {0, 0.5f};
  return &o;
}

}  // namespace

Unboxing* box_display(Object& canvas, std::string title) {
  RectTransform* shade = filler(canvas, "Box display");
  Object& root = shade->object();
  // The shade takes the presses itself, which keeps the map beneath it from being used while the
  // display is up.
  flat(root, color::shade)->raycast_target = true;
  RectTransform* p = panel(root, {780, 460}, std::move(title));
  Object& face = p->object();
  // The component sits on the shade's own object, so switching that object on brings up the
  // display and its logic together.
  auto* box = root.add<Unboxing>();
  root.add<AudioSource>();
  box->LightningBoltSound = AudioClip::load("Sounds/Lightning");
  // Our fighter cheers above the box as it opens.
  box->CelebrationGO = celebration(face, kCelebrationFlipbook, {0.5f, 1}, {0, 70}, 230, false);
  // The columns stand at 0.2, 0.5 and 0.8 of the 780 panel, which puts their centres 234 apart and
  // leaves 34 between columns 200 wide. Object and text fields with the same number belong to one
  // reward.
  box->Show_Object1 =
      reward_column(face, 0.2f, icon::star, color::rgb(0x7FB2FF), "ABILITY POINTS", box->Text_1);
  box->Show_Object2 = reward_column(face, 0.5f, icon::coin, color::gold, "GOLD", box->Text_2);
  box->Show_Object3 = reward_column(face, 0.8f, icon::energy, color::red, "BOOSTS", box->Text_3);
  Button* collect = button(face, ButtonKind::reward, "COLLECT", {300, 68}, icon::check);
  collect->object().get<RectTransform>()->place({0.5f, 0}, {0.5f, 0}, {0, 28}, {300, 68});
  ZUB_ACTION(collect, Unboxing, box, CollectItems);
  box->CollectGO = &collect->object();
  root.set_active(false);
  return box;
}

void career_notices(Object& canvas, FirstTimeCareer& first, Hints_AbillityShow& hints) {
  first.WelcomeBorderGO =
      &hidden_notice(canvas, NoticeKind::welcome, "YOUR CAREER",
                     "130 fights to the title. Win a stage to open the next; every fifth win opens a box.")
           ->object();
  first.RateBannerGO =
      &hidden_notice(canvas, NoticeKind::hint, "ENJOYING ZUB?", "Tell other fighters what you think of it.")
           ->object();
  // The index ties three arrays together: notice 0 writes to gold and permanent labels 0, notice 1
  // to labels 1.
  first.ChampionGO[0] =
      champion_notice(canvas, "100 CAREER WINS", first.Gold_Reward_Text[0], first.Permanent_Reward_Text[0]);
  first.ChampionGO[1] =
      champion_notice(canvas, "CAREER CHAMPION", first.Gold_Reward_Text[1], first.Permanent_Reward_Text[1]);
  // The stage win goes to `hints`, not `first`. Its 20 points are fixed text, while the silver
  // label beside them is left empty for the component to fill.
  Notice* win = hidden_notice(canvas, NoticeKind::reward, "STAGE WON", "");
  hints.Show_Abillity_earned_Border = &win->object();
  RectTransform* line = node(win->object(), "Earned");
  line->place({0, 0}, {0, 0}, {120, 16}, {480, 52});
  label(line->object(), "+20 ABILITY POINTS", figure(32), {0, 0, 220, 0})->style.align = {0, 0.5f};
  // The fight's silver, in the wallet's silver look.
  icon_label(line->object(), icon::diamond, 30, color::silver, {250, 0, 190, 0});
  hints.Coins_Text = label(line->object(), "", figure(32, color::silver), {292, 0, 0, 0});
  hints.Coins_Text->style.align = {0, 0.5f};
  hints.HintsGO = &hidden_notice(canvas, NoticeKind::hint, "SPEND YOUR POINTS",
                                 "Ability points from the box raise your fighter's attributes. Boosts "
                                 "make him stronger for one fight.")
                       ->object();
}

}  // namespace zub
