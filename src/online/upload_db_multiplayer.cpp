/*
 * Keeps the player's own online fighter on the server, or finds an opponent, depending on
 * SearchingBool in Start. The own fighter goes through SyncWithServer, which sends nothing until
 * three account tags are saved; the first accepted registration sets a flag, and later calls go to
 * update. GetOppoent draws an id, has the answer read into the opponent's file, and then shows
 * whichever opponent that file holds, an earlier one included.
 */
#include "online/upload_db_multiplayer.h"

#include "fighter/create_new_player.h"
#include "fighter/store_keys.h"
#include "fighter/templates.h"
#include "online/fighter_record.h"
#include "online/record_tokens.h"
#include "platform/device/network.h"
#include "platform/device/settings.h"
#include "platform/log.h"
#include "platform/net/http.h"
#include "platform/random.h"
#include "platform/scene/object.h"
#include "platform/storage/stores.h"

namespace zub {
namespace {

constexpr int kRegistered = 1;
const std::string kOwn(files::My_Multiplayer_Fighter);
const std::string kOpponent(files::MultiplayerOpponent);

void show(Object* o, bool on) {
  if (o) o->set_active(on);
}

}  // namespace

// Gives 0 to 3, counting the tags that are present and not looking at their content.
int online_infos_collected() {
  int found = 0;
  for (auto tag : {tags::CountryCode, tags::GooglePlayName, tags::AvatarURL})
    if (saves().exists(tag_path(kOwn, tag))) ++found;
  return found;
}

void UploadDBMultiplayer::Start() {
  if (SearchingBool) {
    start_routine(GetOppoent());
    return;
  }
  // Comes before the test for Name, so that the test sees whatever this call has saved.
  create_online_fighter(find_slot_templates(templates().fighters), templates());
  if (saves().exists(tag_path(kOwn, tags::Name))) Sync_With_Server();
}

void UploadDBMultiplayer::Sync_With_Server() { SyncWithServer(); }

// Without a saved Name, the string built earlier stays. With one, a record that cannot be built
// leaves the string empty, which update and FirstTime take as nothing to send.
void UploadDBMultiplayer::LoadFighter_Stats() {
  if (!saves().exists(tag_path(kOwn, tags::Name))) return;
  FightersString = record::online_fighter(templates()).value_or("");
}

void UploadDBMultiplayer::SyncWithServer() {
  if (!network_reachable()) return;
  AllInfosCollected = online_infos_collected();
  // With a tag still missing, the record is rebuilt for FightersString but not sent.
  if (AllInfosCollected < 3) {
    LoadFighter_Stats();
    return;
  }
  if (protected_prefs().get_int(keys::FirstTimeOnline_Multiplayer) != 0)
    start_routine(update());
  else if (!registering_)
    start_routine(FirstTime());
}

Routine UploadDBMultiplayer::update() {
  LoadFighter_Stats();
  if (FightersString.empty()) co_return;
  const net::FormFields fields{{"GooglePlayID", saves().load_string(tag_path(kOwn, tags::GooglePlayName))},
                               {"MultiplayerFighter", FightersString}};
  // Counted before the wait, and the answer is not looked at, so a failed post counts as well.
  ++updates_sent;
  co_await net::post(settings().online_update, fields);
}

Routine UploadDBMultiplayer::FirstTime() {
  LoadFighter_Stats();
  if (!saves().exists(tag_path(kOwn, tags::GooglePlayName)) || FightersString.empty()) co_return;
  GooglePlayID = saves().load_string(tag_path(kOwn, tags::GooglePlayName));
  // Set across the wait, so that another SyncWithServer in the meantime does not post a second
  // registration. It is cleared before the answer is tested, which lets the next call try again
  // after a failure.
  registering_ = true;
  const net::FormFields fields{{"GooglePlayID", GooglePlayID}, {"MultiplayerFighter", FightersString}};
  net::HttpAnswer answer = co_await net::post(settings().online_register, fields);
  registering_ = false;
  if (!answer.ok()) co_return;
  protected_prefs().set_int(keys::FirstTimeOnline_Multiplayer, kRegistered);
  LoadFighter_Stats();
}

Routine UploadDBMultiplayer::GetOppoent() {
  const Settings& s = settings();
  net::HttpAnswer highest = co_await net::get(s.online_max_id);
  // A failed or odd answer counts as one fighter on the server.
  const int max_id = std::max(1, highest.ok() ? record::read_int(highest.text()) : 0);
  // max_id is at least 1, so after a failed answer this is range(1, 2) and never an empty range.
  const int wanted = random().range(1, max_id + 1);
  const net::FormFields fields{{"UniqueID", std::to_string(wanted)}};
  net::HttpAnswer answer = co_await net::post(s.online_fighter, fields);
  // A failed answer leaves the string as it was, so the read below works on the last good answer,
  // or on an empty string if there was none.
  if (answer.ok()) PlayerDLString = std::string(answer.text());
  const bool read = record::read_online_opponent(PlayerDLString, templates());
  if (read) {
    if (saves().exists(tag_path(kOwn, tags::GooglePlayName)))
      saves().save(tag_path(kOwn, tags::ShownName),
                   saves().load_string(tag_path(kOwn, tags::GooglePlayName)));
  } else {
    log::info("no opponent read: {}", answer.ok() ? "the record was not whole" : answer.error);
  }
  // Asks the saved file and not `read`: after a failed exchange, an opponent from an earlier
  // search still serves.
  if (!saves().exists(tag_path(kOpponent, tags::Name))) {
    // Nothing was ever downloaded: there is no one to fight.
    show(SearchingPanelGO, false);
    show(NotFoundGO, true);
    finished_ = true;
    co_return;
  }
  if (Image_Player1) {
    if (Image_Player2 && saves().exists(tag_path(kOpponent, tags::AvatarURL)))
      Image_Player2->GetImage(saves().load_string(tag_path(kOpponent, tags::AvatarURL)));
    if (saves().exists(tag_path(kOwn, tags::AvatarURL)))
      Image_Player1->GetImage(saves().load_string(tag_path(kOwn, tags::AvatarURL)));
  }
  show(ActivateMultiplayerGO, true);
  // The search panel stays up during these 0.65 seconds, and finished() turns true only once the
  // fight button has been shown.
  co_await seconds(kShowSeconds);
  show(SearchingPanelGO, false);
  show(FightBtnGO, true);
  finished_ = true;
}

}  // namespace zub
