/*
 * Connects the main menu with the games service and with the upload of the own fighter. Start
 * restores the remembered picture address and signs a known player in again, while Update polls
 * for a short window until the upload's data are complete. A sign-in answer can also start the
 * upload, and synced_ is shared by both paths so that it happens once. LoggedIN, set by a
 * successful answer, gates the achievement calls.
 */
#include "online/main_gui.h"

#include "fighter/store_keys.h"
#include "online/games_scores.h"
#include "online/get_image_script.h"
#include "online/upload_db_multiplayer.h"
#include "platform/device/settings.h"
#include "platform/net/http.h"
#include "platform/render/texture.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/services/games_service.h"
#include "platform/storage/stores.h"
#include "platform/ui/input_field.h"
#include "shell/load_level.h"

namespace zub {
namespace {

constexpr std::string_view kMyUrl = "MyUrl";
const std::string kOwn(files::My_Multiplayer_Fighter);

}  // namespace

void MainGui::Start() {
  // This address was stored by an earlier successful download. It is copied to the fighter's tag
  // first, so Update finds it and does not write the placeholder.
  const std::string url = protected_prefs().get_string(kMyUrl);
  if (!url.empty()) {
    saves().save(tag_path(kOwn, tags::AvatarURL), url);
    start_routine(Get_Other_Player_Image(url));
  }
  Authenticate();
}

void MainGui::Authenticate() {
  // The local service keeps the player signed in from one start to the next.
  if (games_service().signed_in()) TryLogin();
}

void MainGui::SignInt() {
  if (games_service().signed_in())
    ShowAchivements();
  else if (AskName)
    AskName();
}

// Without a name field the name is empty, as it is in the call from Authenticate.
void MainGui::Login2() { TryLogin(NameField ? NameField->text() : std::string()); }

void MainGui::Update() {
  // The window is counted in unscaled time, so a paused or slowed game does not stretch it. Once
  // 1.5 seconds have passed, nothing here is polled again.
  if (TimerF >= kStartWindowSeconds) return;
  TimerF += time().unscaled_delta_time;
  if (LoadLeveGO) LoadLeveGO->Connected_Bool = true;
  // Without a picture of its own the player travels with the placeholder, which draws the default.
  if (!once && !saves().exists(tag_path(kOwn, tags::AvatarURL)))
    saves().save(tag_path(kOwn, tags::AvatarURL), std::string(kDummyAvatar));
  // The country may come a few frames late; one upload a visit is enough.
  if (Exchange && !synced_ && online_infos_collected() == 3) {
    // The address is handed over before the sync is started. By now the tag has normally been
    // filled, by Start or by the placeholder above.
    Exchange->GooglePlayAvatarURL = saves().load_string(tag_path(kOwn, tags::AvatarURL));
    Exchange->SyncWithServer();
    synced_ = true;
  }
}

void MainGui::TryLogin(std::string name) {
  games_service().sign_in(name, [this](bool success) {
    if (!success) {
      // A failed answer clears the flag, so within the window Update may write the placeholder
      // again. The picture is hidden through its alpha, which show_picture sets back to 1.
      once = false;
      if (G_Play_Image) G_Play_Image->color.w = 0;
      return;
    }
    // The games name is the online fighter's name on the server.
    saves().save(tag_path(kOwn, tags::GooglePlayName), games_service().player_name());
    show_picture(games_service().player_picture());
    LoggedIN = true;
    if (LoadLeveGO) LoadLeveGO->Connected_Bool = true;
    // Covers an answer that comes after Update's window has closed. If Update has already handed
    // the fighter over, synced_ prevents a second upload here.
    if (Exchange && !synced_ && online_infos_collected() == 3) {
      Exchange->SyncWithServer();
      synced_ = true;
    }
    once = true;
  });
  if (Redraw) Redraw();
}

void MainGui::show_picture(std::shared_ptr<Texture> picture) {
  // A missing picture leaves the one on display untouched, so callers may pass null.
  if (!picture || !G_Play_Image) return;
  G_Play_Image->sprite = Sprite::whole(std::move(picture));
  G_Play_Image->color = {1, 1, 1, 1};
  G_Play_Image->object().set_active(true);
}

Routine MainGui::Get_Other_Player_Image(std::string Avatar_URL) {
  // A picture already settled by a sign-in is not fetched over, and the placeholder address is
  // never requested.
  if (once || is_dummy_avatar(Avatar_URL)) co_return;
  net::RequestOptions options;
  options.max_bytes = kAvatarMaxBytes;
  options.timeout_seconds = 10;
  net::HttpAnswer answer = co_await net::get(Avatar_URL, options);
  if (auto picture = answer.ok() ? avatar_picture(answer.bytes()) : nullptr) {
    show_picture(picture);
    // The address is remembered only after its bytes gave a picture, so a failed download never
    // replaces the stored one.
    protected_prefs().set_string(kMyUrl, Avatar_URL);
    if (LoadLeveGO) LoadLeveGO->Connected_Bool = true;
  }
  // Set after a failure too: this attempt counts as done, and Update stops looking for a missing
  // address.
  once = true;
}

void MainGui::CheckAllAchievments() {
  if (!LoggedIN || checkOnce) return;
  // One pass per component. A report that fails leaves its stored guard at 0, so the pass of a
  // later menu visit sends it again.
  checkOnce = true;
  const auto earned = earned_achievements();
  const auto& ids = settings().achievement_ids;
  // Flags and ids are paired by index, and the shorter list ends the loop, so an achievement
  // without a configured id is skipped.
  for (std::size_t i = 0; i < earned.size() && i < ids.size(); ++i) {
    // A guard per achievement: set once the service has confirmed it.
    if (!earned[i] || protected_prefs().get_int(ids[i]) != 0) continue;
    // The id is captured by value because the answer may come after the loop has moved on.
    games_service().report_progress(ids[i], 100, [id = ids[i]](bool ok) {
      if (ok) protected_prefs().set_int(id, 1);
    });
  }
}

void MainGui::ShowAchivements() {
  CheckAllAchievments();
  if (LoggedIN) games_service().show_achievements();
}

void MainGui::ShowLeaderBoard() {
  auto& prefs = protected_prefs();
  const OnlineScores scores = online_scores(
      prefs.get_int(keys::MultiplayerWins), prefs.get_int(keys::MultiplayerLooses),
      prefs.get_int(keys::MultiplayerEvent_diffuculty), prefs.get_int(keys::MultiplayerEvent_Started));
  const auto& boards = settings().leaderboard_ids;
  // With fewer than two configured boards no score is sent, but the boards are still opened below.
  if (boards.size() >= 2) {
    games_service().report_score(boards[0], scores.wins, nullptr);
    games_service().report_score(boards[1], scores.weighted, nullptr);
    games_service().report_score(boards[1], scores.per_event, nullptr);
  }
  games_service().show_leaderboards();
}

}  // namespace zub
