/*
 * Ties each setting's name in the file to its member of Settings through a member pointer. The
 * same tables serve three users: read_setting looks names up in them, the delivered file is
 * written from them in their order, and use_server takes the endpoints' paths from them. A text
 * setting added here is therefore read, written and, if it has a path, filled from the server
 * without further code.
 */
#include "platform/device/settings_fields.h"

#include <array>

namespace zub {

std::span<const TextSetting> text_settings() {
  using S = Settings;
  // The array is static because the returned span only points into it; the rows must outlive the
  // call. `server` has a null path, so use_server does not try to fill it from itself, yet it is
  // checked as a web address. `content_base` keeps a slash at its end, since file names are added
  // to it. The rows with false take text that is no web address, such as a mail address or a
  // "market:" link.
  static const std::array fields{
      TextSetting{"server", &S::server, nullptr, true},
      TextSetting{"backup_check", &S::backup_check, "/backup/check", true},
      TextSetting{"backup_upload", &S::backup_upload, "/backup/upload", true},
      TextSetting{"backup_register", &S::backup_register, "/backup/register", true},
      TextSetting{"backup_progress", &S::backup_progress, "/backup/progress", true},
      TextSetting{"backup_fighters", &S::backup_fighters, "/backup/fighters", true},
      TextSetting{"backup_moves", &S::backup_moves, "/backup/moves", true},
      TextSetting{"online_max_id", &S::online_max_id, "/online/max-id", true},
      TextSetting{"online_fighter", &S::online_fighter, "/online/fighter", true},
      TextSetting{"online_register", &S::online_register, "/online/register", true},
      TextSetting{"online_update", &S::online_update, "/online/update", true},
      TextSetting{"promo_campaign", &S::promo_campaign, "/promo/campaign", true},
      TextSetting{"promo_version", &S::promo_version, "/promo/version", true},
      TextSetting{"promo_installed", &S::promo_installed, "/promo/installed", true},
      TextSetting{"promo_received", &S::promo_received, "/promo/received", true},
      TextSetting{"promo_report", &S::promo_report, "/promo/report", true},
      TextSetting{"version_report", &S::version_report, "/Rewards/InsertRewards.php", true},
      TextSetting{"content_base", &S::content_base, "/content/", true},
      TextSetting{"geo_json", &S::geo_json, "/geo/json.gp", true},
      TextSetting{"geo_country_code", &S::geo_country_code, "/geo/countryCode", true},
      TextSetting{"date_page", &S::date_page, "/date", true},
      TextSetting{"support_mail", &S::support_mail, nullptr, false},
      TextSetting{"other_game_link", &S::other_game_link, nullptr, false},
      TextSetting{"like_page", &S::like_page, nullptr, false},
      TextSetting{"rate_page", &S::rate_page, nullptr, false},
      TextSetting{"location", &S::location, nullptr, false},
      TextSetting{"ads_game_id", &S::ads_game_id, nullptr, false},
      TextSetting{"ads_banner_unit", &S::ads_banner_unit, nullptr, false},
      TextSetting{"ads_interstitial_unit", &S::ads_interstitial_unit, nullptr, false},
  };
  return fields;
}

std::span<const IdListSetting> id_list_settings() {
  // The counts must equal the lengths of the default lists in Settings. The delivered file is
  // written from those defaults, and read_setting would refuse it on the next start if they
  // differed.
  static const std::array fields{
      IdListSetting{"achievement_ids", &Settings::achievement_ids, 15},
      IdListSetting{"leaderboard_ids", &Settings::leaderboard_ids, 2},
  };
  return fields;
}

}  // namespace zub
