/*
 * Runs one of two chains, picked in Start by the FirstTimeOnline flag: zero leads to Restore,
 * another value to Upload. Upload gathers progress, item sections, fighters and moves into the
 * three string members and posts them in one form. Restore fetches the same three records one
 * after another and applies each before asking for the next. It sets the flag only after the last,
 * so a chain that broke off begins again at registration. Both report through outcome.
 */
#include "online/upload_db.h"

#include "fighter/store_keys.h"
#include "fighter/templates.h"
#include "online/fighter_record.h"
#include "online/moves_record.h"
#include "online/progress_record.h"
#include "online/record_tokens.h"
#include "platform/device/device_id.h"
#include "platform/device/network.h"
#include "platform/device/settings.h"
#include "platform/log.h"
#include "platform/net/http.h"
#include "platform/scene/object.h"
#include "platform/storage/stores.h"

namespace zub {
namespace {

constexpr int kRestored = 1;

// The fighters and moves answers: empty before the first upload, else a record of their kind.
bool fighters_answer(std::string_view body) { return body.empty() || body.starts_with("_FIGHTER/"); }
// Only the shape is tested: text that does not end in '/', such as a plain error message, is
// refused before read_moves sees it.
bool moves_answer(std::string_view body) { return body.empty() || body.ends_with('/'); }

}  // namespace

void UploadDB::Start() {
  // Both chains send android_id as DeviceID, so it is set before either is started.
  android_id = device_id();
  if (DummyText) DummyText->text = android_id.substr(0, 8);
  // Upload is started without asking for the network first. With the flag at zero and no network,
  // neither chain runs and outcome stays none.
  if (protected_prefs().get_int(keys::FirstTimeOnline) != 0)
    start_routine(Upload());
  else if (network_reachable())
    start_routine(Restore());
}

void UploadDB::UploadClothes() {
  PlayerProgress += record::item_section(templates(), record::ItemSection::gloves);
}
void UploadDB::UploadShorts() {
  PlayerProgress += record::item_section(templates(), record::ItemSection::shorts);
}
void UploadDB::UploadHairs() {
  PlayerProgress += record::item_section(templates(), record::ItemSection::hairs);
}
void UploadDB::UploadTattoos() {
  PlayerProgress += record::item_section(templates(), record::ItemSection::tattoos);
}

bool UploadDB::UploadFighters() {
  auto fighters = record::backup_fighters(templates());
  if (!fighters) return false;
  FightersString += *fighters;
  return true;
}

void UploadDB::UploadMoves() { MovesString = record::moves_record(templates(), MoveNames); }

Routine UploadDB::Upload() {
  outcome = Outcome::running;
  const Settings& s = settings();
  const net::FormFields device{{"DeviceID", android_id}};
  net::HttpAnswer check = co_await net::post(s.backup_check, device);
  if (!check.ok()) {
    outcome = Outcome::failed;
    co_return;
  }
  // The text is only logged; an ok answer is all that the upload needs to go on.
  log::info("Support: {}", check.text());
  // Assigning drops what an earlier upload left; the four section writers after it append, so this
  // has to come first.
  PlayerProgress = record::progress_pairs(PreferenceKeys);
  UploadClothes();
  UploadShorts();
  UploadHairs();
  UploadTattoos();
  // UploadFighters appends too: without the clear, a second Upload on this component would send
  // the fighters twice.
  FightersString.clear();
  if (!UploadFighters()) {
    log::warn("backup not sent: a fighter file is incomplete");
    outcome = Outcome::failed;
    co_return;
  }
  UploadMoves();
  const net::FormFields upload{{"DeviceID", android_id},
                               {"GameProgress", PlayerProgress},
                               {"Fighters", FightersString},
                               {"Others", MovesString}};
  net::HttpAnswer saved = co_await net::post(s.backup_upload, upload);
  outcome = saved.ok() ? Outcome::uploaded : Outcome::failed;
}

Routine UploadDB::Restore() {
  outcome = Outcome::running;
  set_shown(SyncGO, true);
  const Settings& s = settings();
  const net::FormFields device{{"DeviceID", android_id}};
  // Hides SyncGO as well as setting the outcome, so that no early exit leaves the panel up.
  auto fail = [this](std::string_view step) {
    log::info("restore stopped at the {}", step);
    outcome = Outcome::failed;
    set_shown(SyncGO, false);
  };
  // Taken before read_progress can change the stored values: it is both what the device registers
  // with and what the server's answer is compared with at the end.
  const std::string own_progress = record::progress_pairs(PreferenceKeys);
  const net::FormFields registration{{"DeviceID", android_id}, {"GameProgress", own_progress}};
  net::HttpAnswer registered = co_await net::post(s.backup_register, registration);
  if (!registered.ok()) co_return fail("registration");
  log::info("{} Register", registered.text());

  net::HttpAnswer progress = co_await net::post(s.backup_progress, device);
  if (!progress.ok() || !record::read_progress(progress.text(), PreferenceKeys, templates()))
    co_return fail("progress");

  net::HttpAnswer fighters = co_await net::post(s.backup_fighters, device);
  // Progress is already stored here, and a failure from now on does not take it back.
  if (!fighters.ok() || !fighters_answer(fighters.text())) co_return fail("fighters");
  record::read_backup_fighters(fighters.text(), templates());

  net::HttpAnswer moves = co_await net::post(s.backup_moves, device);
  if (!moves.ok() || !moves_answer(moves.text())) co_return fail("move levels");
  record::read_moves(moves.text(), templates());

  // Sends the next start to Upload. Set any earlier, a restore that broke off would be followed by
  // an upload of half-restored data.
  protected_prefs().set_int(keys::FirstTimeOnline, kRestored);
  // A device the server has never seen gets its own registration back and no fighters: it restored
  // nothing, and is not told that it did.
  const bool brought_back = progress.text() != own_progress || !fighters.text().empty();
  // An answer equal to own_progress with an empty fighters body gives registered; the same
  // progress with one fighter record gives restored.
  outcome = brought_back ? Outcome::restored : Outcome::registered;
  set_shown(FirstTimeGO, brought_back);
  set_shown(SyncGO, false);
}

}  // namespace zub
