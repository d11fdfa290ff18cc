// The local games service, kept in the plain preferences.
#include <algorithm>
#include <charconv>

#include "platform/render/texture.h"
#include "platform/services/games_service.h"
#include "platform/storage/stores.h"

namespace zub {
namespace {

// Signing in is two stored values, the name and a flag. The flag alone decides, so the name can
// outlive a sign-out.
constexpr std::string_view kPlayerKey = "GamesService.Player";
constexpr std::string_view kSignedInKey = "GamesService.SignedIn";
constexpr std::size_t kNameMax = 24;

// The id is the only varying part of the key. Progress and scores therefore belong to the
// installation, and signing in under another name finds the same ones.
std::string achievement_key(std::string_view id) { return "GamesService.Achievement." + std::string(id); }
std::string score_key(std::string_view id) { return "GamesService.Score." + std::string(id); }

// A name a player may be known by: trimmed, printable, short.
std::string clean_name(std::string_view name) {
  std::string out;
  // Control bytes go before the trim, so they cannot shield a space at either end: a tab, " Ann "
  // and a newline come out as "Ann". The cast keeps bytes from 0x80 up, which a signed char would
  // make negative and so drop.
  for (char c : name)
    if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) out += c;
  while (!out.empty() && out.front() == ' ') out.erase(out.begin());
  while (!out.empty() && out.back() == ' ') out.pop_back();
  if (out.size() > kNameMax) out.resize(kNameMax);
  return out;
}

class LocalGamesService : public GamesService {
 public:
  bool signed_in() const override { return plain_prefs().get_int(kSignedInKey) == 1; }
  std::string player_name() const override {
    return signed_in() ? plain_prefs().get_string(kPlayerKey) : std::string();
  }
  // A name that cleans to nothing falls back on the stored one, so a returning player can sign in
  // with an empty name. The answer is false when neither gives a name, and then nothing is
  // written.
  void sign_in(std::string_view name, Answer answer) override {
    std::string chosen = clean_name(name);
    if (chosen.empty()) chosen = plain_prefs().get_string(kPlayerKey);
    const bool ok = !chosen.empty();
    if (ok) {
      plain_prefs().set_string(kPlayerKey, chosen);
      plain_prefs().set_int(kSignedInKey, 1);
    }
    if (answer) answer(ok);
  }
  void sign_out() override { plain_prefs().set_int(kSignedInKey, 0); }
  std::shared_ptr<Texture> player_picture() override {
    return signed_in() ? drawn_avatar(player_name()) : nullptr;
  }
  void report_progress(std::string_view achievement, double percent, Answer answer) override {
    const bool ok = signed_in();
    if (ok) {
      // Progress does not go down: with 40 kept, a report of 25 leaves 40, and a report of 130 is
      // clamped to 100.
      const float kept = std::max(plain_prefs().get_float(achievement_key(achievement)),
                                  static_cast<float>(std::clamp(percent, 0.0, 100.0)));
      plain_prefs().set_float(achievement_key(achievement), kept);
    }
    if (answer) answer(ok);
  }
  double progress(std::string_view achievement) const override {
    return plain_prefs().get_float(achievement_key(achievement));
  }
  void report_score(std::string_view leaderboard, std::int64_t score, Answer answer) override {
    // A first score is stored whatever its value, because best_score gives 0 when there is none
    // and a first score of -5 would lose to that. Later ones must be higher.
    const bool ok = signed_in();
    // 64-bit scores do not fit the stores' integers, so they are kept as text.
    if (ok && (!plain_prefs().has(score_key(leaderboard)) || score > best_score(leaderboard)))
      plain_prefs().set_string(score_key(leaderboard), std::to_string(score));
    if (answer) answer(ok);
  }
  std::int64_t best_score(std::string_view leaderboard) const override {
    const std::string text = plain_prefs().get_string(score_key(leaderboard));
    std::int64_t value = 0;
    // from_chars leaves value as it was when it cannot parse a number, so missing text reads as 0.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
  }
};

}  // namespace

GamesService& games_service() {
  static LocalGamesService service;
  return service;
}

}  // namespace zub
