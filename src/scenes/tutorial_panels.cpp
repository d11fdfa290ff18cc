/*
 * Builds the tutorial's lesson cards, goal chips and hints, and stores them in the fields of the
 * TutorialScript, through which it can show them and mark goals as done. Cards, hints and goal
 * rows are all made hidden. Each card's main button is bound to a method of the script that
 * carries on from there, so the course of the lessons is decided by the script and not by the
 * order of building here. Some START buttons are also returned in TutorialCards.
 */
#include "scenes/tutorial_panels.h"

#include <string>
#include <vector>

#include <fmt/format.h>

#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "scenes/gesture_demo.h"
#include "scenes/theme/buttons.h"
#include "scenes/theme/icons.h"
#include "scenes/theme/motion.h"
#include "scenes/theme/palette.h"
#include "scenes/theme/panels.h"
#include "scenes/theme/parts.h"
#include "shell/object_switches.h"
#include "tutorial/tutorial_script.h"

namespace zub {
namespace {

constexpr glm::vec2 kCard{820, 330};
constexpr glm::vec2 kHint{680, 300};
// A high hint takes the band from 116 to 416 below the top edge, which includes the place of the
// goal rows, 128 to 182.
constexpr float kHintDrop = 116;  // below the fighters' bars
// A full card reaches from 24 to 354 above the bottom edge, a low hint from 24 to 324.
constexpr float kCardLift = 24;   // above the bottom edge, below the fighters' heads and bodies

struct Card {
  Object* root = nullptr;
  Button* go = nullptr;
  // Stays null on a card that cannot be skipped.
  Button* skip = nullptr;
};

// The key that does the same on a keyboard, in a chip.
void key_chip(Object& parent, const std::string& keys, glm::vec2 at) {
  RectTransform* chip = theme::node(parent, "Key");
  chip->place({0, 0}, {0, 0}, at, {360, 44});
  theme::rounded(chip->object(), theme::color::surface_raised, 10);
  theme::label(chip->object(), "KEY  " + keys, theme::strong(22, theme::color::gold), {14, 0, 14, 0})
      ->style.align = {0, 0.5f};
}

// A card in the middle of the screen: the picture on the left, the words on the right, its buttons at
// the bottom right.
Card card(Object& screen, const char* name, const std::string& title, const std::string& text,
          Gesture gesture, const std::string& keys, const char* go_word, bool skippable,
          glm::vec2 size = kCard, bool high = false) {
  Card c;
  // The holder carries the card's place and is what gets shown or hidden; the panel inside has the
  // same size and covers it exactly.
  RectTransform* holder = theme::node(screen, name);
  // A high card stands under the bars, so that the fighters it talks about stay in view below it.
  if (high)
    holder->place({0.5f, 1}, {0.5f, 1}, {0, -kHintDrop}, size);
  else
    holder->place({0.5f, 0}, {0.5f, 0}, {0, kCardLift}, size);
  c.root = &holder->object();
  RectTransform* face = theme::panel(*c.root, size, title);
  face->place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
  gesture_demo(face->object(), gesture, {28, 0}, 150);
  RectTransform* words = theme::node(face->object(), "Text");
  // The size follows the card's: 584 by 102 on a full card, 444 by 72 on a hint. The text starts
  // below the title, which ends at 70, and stops 150 above the card's bottom edge in both cases,
  // just over the key chip, whose top is at 144.
  words->place({0, 1}, {0, 1}, {206, -78}, {size.x - 236, size.y - 228});
  Text* t = theme::label(words->object(), text, theme::body(24, theme::color::text_dim));
  t->style.align = {0, 1};
  t->style.wrap = true;
  // Lines up with the words at 206 and stands above the buttons, whose tops are at 22 + 64 = 86.
  key_chip(face->object(), keys, {206, 100});
  c.go = theme::button(face->object(), theme::ButtonKind::primary, go_word, {200, 64});
  c.go->object().get<RectTransform>()->place({1, 0}, {1, 0}, {-24, 22}, {200, 64});
  if (skippable) {
    c.skip = theme::button(face->object(), theme::ButtonKind::secondary, "SKIP", {140, 64});
    // The go button takes the last 24 + 200 = 224 units on the right, so 236 leaves a gap of 12
    // between the two.
    c.skip->object().get<RectTransform>()->place({1, 0}, {1, 0}, {-236, 22}, {140, 64});
    // A skipped lesson's card goes too; its end routine shows the next one.
    auto* hide = c.skip->object().add<HideGameObject>();
    // The component sits on the button but hides the whole card. Its action is bound here, before
    // the caller adds the script's own to the same button.
    hide->GameObjectToHide = c.root;
    ZUB_ACTION(c.skip, HideGameObject, hide, HideThisGO);
  }
  c.root->set_active(false);
  return c;
}

// One goal of a lesson: its icon, its word, and where the lesson keeps the mark it turns green.
struct Goal {
  char32_t icon;
  const char* word;
  // Address of the script's field, which goals() fills with the new mark, so it must not be null.
  Image** mark;
};

// A lesson's goals: chips across the top of the screen, each turned green when done.
Object* goals(Object& screen, const char* name, const std::vector<Goal>& items) {
  RectTransform* row = theme::node(screen, name);
  const float w = 150, gap = 12;
  // There is one gap fewer than there are chips: four goals give 4 * 162 - 12 = 636, three give
  // 474. The row is centred, so a wrong total would shift it off the middle.
  const float total = static_cast<float>(items.size()) * (w + gap) - gap;
  row->place({0.5f, 1}, {0.5f, 1}, {0, -128}, {total, 54});
  for (std::size_t i = 0; i < items.size(); ++i) {
    RectTransform* chip = theme::node(row->object(), "Goal");
    chip->place({0, 0.5f}, {0, 0.5f}, {static_cast<float>(i) * (w + gap), 0}, {w, 54});
    theme::rounded(chip->object(), theme::color::rgb(0x0B0C10, 0.85f), 27);
    // The mark turns green when the goal is done.
    RectTransform* mark = theme::node(chip->object(), "Mark");
    // The mark ends at 7 + 40 = 47 and the word starts at 54, with 150 - 62 = 88 units to fit in
    // before the chip's round end.
    mark->place({0, 0.5f}, {0, 0.5f}, {7, 0}, {40, 40});
    *items[i].mark = theme::disc(mark->object(), theme::color::rgb(0x3A3F4C));
    // The icon is a child of the mark with a colour of its own, so tinting the mark changes the
    // disc behind it and not the icon.
    theme::icon_label(mark->object(), items[i].icon, 26, theme::color::text);
    RectTransform* word = theme::node(chip->object(), "Word");
    word->place({0, 0.5f}, {0, 0.5f}, {54, 0}, {w - 62, 54});
    theme::label(word->object(), items[i].word, theme::heading(26))->style.align = {0, 0.5f};
  }
  // Hides the whole row at once: chips, marks and anything a caller hangs on the returned object
  // later.
  row->object().set_active(false);
  return &row->object();
}

// Where a hint stands: high over fighters on the canvas, low under fighters who stand close in the
// clinch camera's frame, so that their heads and bodies stay in view.
enum class Spot { high, low };

// A hint that holds the game: its words and the button that lets it go on.
Button* hint(Object& screen, const char* name, const std::string& title, const std::string& text,
             Gesture gesture, const std::string& keys, Object*& root, Spot spot = Spot::high) {
  // A hint is a smaller card without SKIP, so the go button is its one way on.
  Card c = card(screen, name, title, text, gesture, keys, "CONTINUE", false, kHint, spot == Spot::high);
  // Writes straight into the script's field given by the caller, while the button is returned for
  // binding.
  root = c.root;
  return c.go;
}

}  // namespace

// Call it with a script that outlives the buttons under screen, since their actions are bound to
// its address. Each call builds a complete new set and overwrites the fields of the set before.
TutorialCards build_tutorial_panels(Object& screen, TutorialScript& t) {
  TutorialCards cards;
  using theme::icon::text;
  namespace ic = theme::icon;

  // Lesson 1 and 2: the stick.
  Card steps = card(screen, "Lesson1", "WELCOME TO THE GYM",
                    "Let's learn to move. Push the stick a little toward him, away from him and to either "
                    "side. Every push is a small step.",
                    Gesture::small_steps, "W A S D  with Shift", "START", true);
  // Two fields share this one card, so hiding it through either hides it for both.
  t.Welcome_Border = steps.root;
  t.Session1_Border_GO_1 = steps.root;
  ZUB_ACTION(steps.go, TutorialScript, &t, Session_Movment_1);
  // SKIP runs a different method from START, and does so in addition to hiding the card, which
  // card() has bound already.
  ZUB_ACTION(steps.skip, TutorialScript, &t, Session_Movment_2);
  // goals() fills the four Walk fields while it builds the row. BACK and LEFT share one arrow, as
  // do FORWARD and RIGHT, so the word is what tells them apart.
  t.WalkingGrpGO = goals(screen, "SmallSteps",
                         {{ic::next, "FORWARD", &t.WalkForwardGO},
                          {ic::previous, "BACK", &t.WalkBackwardGO},
                          {ic::previous, "LEFT", &t.WalkLeftGO},
                          {ic::next, "RIGHT", &t.WalkRightGO}});

  Card big = card(screen, "Lesson2", "BIG STEPS",
                  "Push the stick all the way to the edge and you cover ground fast: a big step in each "
                  "direction.",
                  Gesture::big_steps, "W A S D", "START", true);
  t.Session1_Border_GO_2 = big.root;
  ZUB_ACTION(big.go, TutorialScript, &t, Session_Movment_3);
  ZUB_ACTION(big.skip, TutorialScript, &t, Session_Movment_4);
  // These marks go to the _BIG fields, so marking a big step leaves the row of small steps as it
  // was.
  t.WalkingGrpGO_BIG = goals(screen, "BigSteps",
                             {{ic::next, "FORWARD", &t.WalkForwardGO_BIG},
                              {ic::previous, "BACK", &t.WalkBackwardGO_BIG},
                              {ic::previous, "LEFT", &t.WalkLeftGO_BIG},
                              {ic::next, "RIGHT", &t.WalkRightGO_BIG}});

  // Lesson 3: the punches.
  Card punches =
      card(screen, "Lesson3", "PUNCHES",
           "Tap the right half of the screen to jab. Swipe right for a hook, up for an uppercut and "
           "down for a body punch.",
           Gesture::swipe_right, "J  L  I  K", "START", true);
  t.Session1_Border_GO_3 = punches.root;
  ZUB_ACTION(punches.go, TutorialScript, &t, Start_Punching_Event);
  ZUB_ACTION(punches.skip, TutorialScript, &t, Session_Punches_Done);
  // All four fields, BodyPunches_Bool included, receive the Image of a mark.
  t.All_PUnches_GrpGO = goals(screen, "Punches",
                              {{ic::glove, "JAB", &t.Jabs_GO},
                               {ic::glove, "HOOK", &t.Hook_GO},
                               {ic::glove, "UPPERCUT", &t.Uppercut_GO},
                               {ic::glove, "BODY", &t.BodyPunches_Bool}});

  // Lesson 4: the special moves.
  Card specials =
      card(screen, "Lesson4", "SPECIAL MOVES",
           "Landing blows earns special buttons. Press the first for your signature punch and the "
           "second for your signature kick.",
           Gesture::button, "1  2", "START", true);
  t.Next_Event_Moves_GO = specials.root;
  ZUB_ACTION(specials.go, TutorialScript, &t, Start_Super_Moves);
  // Returns the same button that is bound above, so the caller can reach START as well.
  cards.specials_start = specials.go;
  ZUB_ACTION(specials.skip, TutorialScript, &t, Super_Moves_Done);
  t.Special_Move_GRP =
      goals(screen, "Specials",
            {{ic::power, "PUNCH", &t.Special_Move_GO1}, {ic::power, "KICK", &t.Special_Move_GO2}});

  // Lesson 5: the guard.
  Card block = card(screen, "Lesson5", "BLOCK",
                    "He is coming for you now. Hold the stick and put a second finger down to raise your "
                    "guard. Two blows break it: lift the finger and raise it again. Block three.",
                    Gesture::block, "Space", "START", false);
  t.Next_Event_Block_GO = block.root;
  // Cards from here on are made without SKIP: their skip pointer is null, and only go may be
  // bound.
  ZUB_ACTION(block.go, TutorialScript, &t, Start_Blocking_Event);
  cards.block_start = block.go;
  t.Block_GO1 = goals(screen, "Blocks", {{ic::defence, "BLOCKS", &t.Block_Icon}});
  RectTransform* count = theme::node(*t.Block_GO1, "Count");
  // The count hangs 8 units under the row and is its child, so it shows and hides with it. It is
  // 420 wide under a row of one 150 wide chip, and being centred it stands out 135 on either side.
  count->place({0.5f, 0}, {0.5f, 1}, {0, -8}, {420, 40});
  // Starts at zero out of kLessonBlocks. The words on the card name the number of blocks
  // themselves, so a new value there needs a new text above as well.
  t.BLock_Text = theme::label(count->object(), fmt::format("{}0/{}", kBlockTextPrefix, kLessonBlocks),
                              theme::heading(30, theme::color::gold));

  // Lessons 6 to 9: the clinch, the knee, the takedown and the escape.
  Card clinch =
      card(screen, "Lesson6", "THE CLINCH",
           "Press the clinch button to tie him up. Then tap the bar as fast as you can: fill it before "
           "the time runs out to win the clinch.",
           Gesture::tap_fast, "1, then J", "START", false);
  t.NextEvent_ClinchGO = clinch.root;
  ZUB_ACTION(clinch.go, TutorialScript, &t, Start_Clinch_Event);
  cards.clinch_start = clinch.go;
  Card knee = card(screen, "Lesson7", "KNEES IN THE CLINCH",
                   "This time the button grabs his neck and drives knees into him. Tap the bar to keep him "
                   "there.",
                   Gesture::tap_fast, "1, then J", "START", false);
  t.Knee_Clinch_Border_GO = knee.root;
  // Lesson 7 has a method of its own, Start_Clinch_Event_Activ; lesson 6 calls Start_Clinch_Event,
  // so take care not to swap the two.
  ZUB_ACTION(knee.go, TutorialScript, &t, Start_Clinch_Event_Activ);
  cards.knee_start = knee.go;
  Card takedown =
      card(screen, "Lesson8", "TAKEDOWN",
           "Press the takedown button and win the bar to put him on the canvas. On top, tap to strike "
           "and use the elbow, hammer and submission buttons.",
           Gesture::button, "1, then J  1 2 3", "START", false);
  t.Next_Event_Ground = takedown.root;
  ZUB_ACTION(takedown.go, TutorialScript, &t, Start_Ground_Tackle_Event);
  cards.takedown_start = takedown.go;
  Card bottom = card(screen, "Lesson9", "ESCAPE FROM THE BOTTOM",
                     "Now he takes you down. Strike back from below, press an escape button and win the bar "
                     "to get back to your feet.",
                     Gesture::tap_fast, "J  1 2 3", "START", false);
  // Start_Ground_Bottom_Event is the field that holds the card, while StartGroundBottom_Event on
  // the next line is the method its button calls.
  t.Start_Ground_Bottom_Event = bottom.root;
  ZUB_ACTION(bottom.go, TutorialScript, &t, StartGroundBottom_Event);
  t.GroundGrp = goals(screen, "GroundMoves",
                      {{ic::hammer, "HAMMER", &t.Hammer_GO},
                       {ic::elbow, "ELBOW", &t.Elbow_GO},
                       {ic::hold, "SUBMIT", &t.Susbmission_GO}});

  // The hints, which hold the game until they are read.
  ZUB_ACTION(hint(screen, "ClinchHint", "WIN THE CLINCH",
                  "Tap the bar as fast as you can. Fill it to the top "
                  "before the time runs out.",
                  Gesture::tap_fast, "J", t.NextEvent_ClinchGO_Hint, Spot::low),
             TutorialScript, &t, ContinueWithClinch);
  // This hint and the one before it share ContinueWithClinch, so that method has to work whichever
  // of the two was open. hint() builds a card whenever it is called, so the macro must evaluate
  // its first argument just once.
  ZUB_ACTION(hint(screen, "KneeHint", "KNEES",
                  "Keep tapping: every tap drives another knee while the bar "
                  "stays full.",
                  Gesture::tap_fast, "J", t.KNee_CLinch_Hints_GO, Spot::low),
             TutorialScript, &t, ContinueWithClinch);
  ZUB_ACTION(hint(screen, "TakedownHint", "TAKE HIM DOWN", "Tap the bar before he can defend the takedown.",
                  Gesture::tap_fast, "J", t.TakeDownHints_GO, Spot::low),
             TutorialScript, &t, ContinueWithGround);
  // This hint and those after it leave out the spot and so stand high.
  ZUB_ACTION(hint(screen, "GroundHint", "ON TOP",
                  "Tap the strike button to punch from on top. The ground "
                  "buttons fill as you land blows.",
                  Gesture::tap, "J", t.GroundHints_GO),
             TutorialScript, &t, ContinueWithGround_Punches);
  ZUB_ACTION(hint(screen, "BottomHint", "AT THE BOTTOM",
                  "Strike back from below and press an escape button "
                  "as soon as one lights up.",
                  Gesture::button, "J  1 2 3", t.Ground_Bottom_Hints),
             TutorialScript, &t, Continue_Bottom_Ground);
  ZUB_ACTION(hint(screen, "EscapeHint", "GET OUT", "Tap the bar as fast as you can to get back to your feet.",
                  Gesture::tap_fast, "J", t.Free_Ground_Bottom_Clinch_Hints_GO),
             TutorialScript, &t, Continue_Ground_Bootm_Clinch);
  ZUB_ACTION(hint(screen, "SubmissionHint", "SUBMISSION",
                  "Tap the bar to tighten the hold. The fuller the "
                  "bar, the more it hurts.",
                  Gesture::tap_fast, "J", t.Submission_Hints_GO),
             TutorialScript, &t, Continue_WithSubmissions);
  ZUB_ACTION(hint(screen, "ReversalHint", "HE TURNS YOU",
                  "He is trying to escape. Tap the bar to hold him "
                  "down.",
                  Gesture::tap_fast, "J", t.AI_Tackled_Event_GO),
             TutorialScript, &t, Continue_Ground_After_Tackle);

  // Lessons 10 and 11: the rage and the critical hit.
  Card rage =
      card(screen, "Lesson10", "RAGE",
           "Now and then a fighter rages: faster, fresher and harder to stop. Here comes yours. Use it.",
           Gesture::swipe_up, "J  L  I  K", "START", false);
  t.Start_Specials_GO = rage.root;
  ZUB_ACTION(rage.go, TutorialScript, &t, Start_Rage_Event);
  Card critical =
      card(screen, "Lesson11", "CRITICAL HIT",
           "Clean blows fill his critical meter beside his name. He is one blow from a stun: land it "
           "and finish him.",
           Gesture::tap, "J", "START", false);
  t.Critical_GO = critical.root;
  ZUB_ACTION(critical.go, TutorialScript, &t, Start_Critical);

  // The closing cards.
  Card done = card(screen, "Boost", "WELL DONE",
                   "You know the basics of the fight. Now it is time to make a "
                   "fighter of your own.",
                   Gesture::button, "Enter", "NEXT", false);
  // The three closing cards lead on by their buttons: NEXT calls Start_Coins, COLLECT calls
  // END_TUTORIAL and CONTINUE calls LoadLevel.
  t.Boost = done.root;
  ZUB_ACTION(done.go, TutorialScript, &t, Start_Coins);
  Card coins = card(screen, "Coins", "YOUR PURSE",
                    "Every fight pays. Spend it on training, styles and kit "
                    "in the stores.",
                    Gesture::button, "Enter", "COLLECT", false);
  t.CoinsGO = coins.root;
  ZUB_ACTION(coins.go, TutorialScript, &t, END_TUTORIAL);
  Card end = card(screen, "End", "CREATE YOUR FIGHTER",
                  "Choose his name, his country, his looks and his "
                  "weight, then start your career.",
                  Gesture::button, "Enter", "CONTINUE", false);
  t.End_TutoriaL_GO = end.root;
  ZUB_ACTION(end.go, TutorialScript, &t, LoadLevel);
  RectTransform* reward = theme::node(*end.root, "Reward");
  // Stands on the card's top edge with a gap of 16, from 370 to 440 above the bottom of the
  // screen. As a child of the card's root it can be seen only while that card is shown.
  reward->place({0.5f, 1}, {0.5f, 0}, {0, 16}, {420, 70});
  theme::rounded(reward->object(), theme::color::gold_deep, 35);
  // The amount is a fixed string, so a change to what is paid out does not reach it. text is
  // theme::icon::text, brought in at the top of the function.
  theme::label(reward->object(), fmt::format("{}  +{} SILVER", text(ic::coin), "2.500"),
               theme::heading(40, theme::color::text));
  t.Completed_10K_COins_GO = &reward->object();
  // Hidden apart from its card: showing the end card does not show the reward until the script's
  // field is used to switch it on.
  reward->object().set_active(false);
  return cards;
}

}  // namespace zub
