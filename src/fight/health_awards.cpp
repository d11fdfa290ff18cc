// The special buttons that the player earns by landing blows on the computer's fighter: a full
// stand-up bar fills the next of three buttons with the next kind of the player's style order, a full
// ground bar the next elbow, hammer or submission button (or an escape, from the bottom).
#include <optional>

#include "fight/health_script.h"

namespace zub {
namespace {

constexpr int kButtons = 3;

// The next picture of a list, walked in order and from its start again; none for an empty list.
std::optional<int> next_picture(const std::vector<std::string>& pictures, int& counter) {
  if (pictures.empty()) return std::nullopt;
  if (counter >= static_cast<int>(pictures.size())) counter = 0;
  return counter++;
}

}  // namespace

void HealthScript::SuperPunchAward() {
  if (++SuperPunchHits >= SuperPunchIntervall) {
    if (SpecialGenerationCounter >= static_cast<int>(SpecialGenerationList.size()))
      SpecialGenerationCounter = 0;
    if (!SpecialGenerationList.empty() && player_buttons) {
      StandUpButton& button = player_buttons->stand_up[SuperPunchBtnCounter];
      const std::string& kind = SpecialGenerationList[SpecialGenerationCounter];
      bool filled = true;
      if (kind == "P" || kind == "K") {
        bool punch = kind == "P";
        auto& pictures = punch ? PunchImage : KickImage;
        if (auto i = next_picture(pictures, punch ? PunchImage_Counter : KickImage_Counter)) {
          button.picture = pictures[*i];
          (punch ? button.punch_id : button.kick_id) = *i;
          button.kind = punch ? SpecialKind::punch : SpecialKind::kick;
          button.grappling = false;
        } else {
          filled = false;
        }
      } else if (kind == "G") {
        if (auto i = next_picture(GroundImage, GroundImage_Counter)) {
          button.picture = GroundImage[*i];
          button.kind = SpecialKind::takedown;
          button.grappling = true;
        } else {
          filled = false;
        }
      } else if (kind == "CD" || kind == "CK") {
        button.picture = kind == "CD" ? ClinchImage : Clinch_Knee_Image;
        button.kind = kind == "CD" ? SpecialKind::clinch : SpecialKind::knee_clinch;
        button.grappling = true;
      }
      // A kind the fighter has no move of awards nothing and leaves the button for the next one.
      if (filled) {
        button.shown = true;
        PlayParticleSound();
        SuperPunchBtnCounter = (SuperPunchBtnCounter + 1) % kButtons;
      }
    }
    SuperPunchHits = 0;
    ++SpecialGenerationCounter;
  }
  stand_up_bar_width = SuperBarMultiplicator * SuperPunchHits;
  draw_award_bars();
}

void HealthScript::GroundAward() {
  if (++SuperGroundAttacks >= GroundPunchIntervall2) {
    int b = SuperGroundBtnCounter;
    SuperGroundBtnCounter = (b + 1) % kButtons;
    if (player_buttons) {
      if (ask(seams.player_lies_at_bottom)) {
        player_buttons->bottom[b] = true;
        PlayParticleSound();
      } else {
        const std::vector<std::string>* pictures[] = {&Elbow_Images, &Hammer_Images, &SubmissionImage};
        int* counters[] = {&Elbow_Images_Counter, &Hammer_Images_Counter, &SubmissionImage_Counter};
        if (auto i = next_picture(*pictures[b], *counters[b])) {
          player_buttons->top[b] = {true, (*pictures[b])[*i]};
          PlayParticleSound();
        }
      }
    }
    SuperGroundAttacks = 0;
  }
  ground_bar_width = GroundBarMultiplicator * SuperGroundAttacks;
  draw_award_bars();
}

void HealthScript::ResetGroundBtns() {
  SuperGroundAttacks = 0;
  SuperGroundBtnCounter = 0;
  if (!player_buttons) return;
  for (auto& b : player_buttons->top) b.shown = false;
  player_buttons->bottom = {};
}

}  // namespace zub
