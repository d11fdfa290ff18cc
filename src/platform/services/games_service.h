#pragma once
// The games service: who the player is, a picture of them, achievements and leaderboards with their
// own screens. The local service signs in with the name that the player typed once and keeps it, draws
// the player's picture, and keeps progress and best scores in the plain preferences. Answers come by
// callback, as a remote service's would; the local one answers at once.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace zub {

class Texture;

class GamesService {
 public:
  using Answer = std::function<void(bool success)>;
  virtual ~GamesService() = default;

  virtual bool signed_in() const = 0;
  // The name the player is known by; empty until signed in.
  virtual std::string player_name() const = 0;
  // Signs in; an empty name asks to sign in as the player known before (fails when there is none).
  virtual void sign_in(std::string_view name, Answer answer) = 0;
  virtual void sign_out() = 0;
  // The player's picture; none before a sign-in.
  virtual std::shared_ptr<Texture> player_picture() = 0;

  // Progress in percent, 100 when unlocked; a lower report never takes progress back.
  virtual void report_progress(std::string_view achievement, double percent, Answer answer) = 0;
  virtual double progress(std::string_view achievement) const = 0;
  // A score; the board keeps the best.
  virtual void report_score(std::string_view leaderboard, std::int64_t score, Answer answer) = 0;
  virtual std::int64_t best_score(std::string_view leaderboard) const = 0;

  // Asks for the service's screens; the game shows them where it registered a way to.
  void show_achievements() const {
    if (achievements_screen) achievements_screen();
  }
  void show_leaderboards() const {
    if (leaderboards_screen) leaderboards_screen();
  }
  std::function<void()> achievements_screen;
  std::function<void()> leaderboards_screen;
};

// The running game's games service (the local one).
GamesService& games_service();

// The local service's drawn picture of a player: a figure on a disc of a colour of the name.
std::shared_ptr<Texture> drawn_avatar(std::string_view name, int size = 128);

}  // namespace zub
