/*
 * Reads the campaign settings from YAML and turns them into one text of fields separated by @.
 * Loading passes each value through text_of, directly or by way of number_of, so the record built
 * later cannot contain a stray separator from the file.
 */
#include "campaign.h"

#include <yaml-cpp/yaml.h>

#include <stdexcept>

namespace zub::server {
namespace {

std::string text_of(const YAML::Node& root, const char* key) {
  const YAML::Node node = root[key];
  if (!node || !node.IsScalar()) throw std::runtime_error(std::string("campaign: missing \"") + key + "\"");
  std::string value = node.as<std::string>();
  if (value.find('@') != std::string::npos) {
    throw std::runtime_error(std::string("campaign: \"") + key + "\" holds an @");
  }
  return value;
}

std::int64_t number_of(const YAML::Node& root, const char* key) {
  const std::string text = text_of(root, key);
  std::size_t used = 0;
  std::int64_t value = 0;
  try {
    // stoll stops at the first character it cannot use, so used is compared with the length:
    // "12abc" gives 2 of 5 and is refused. Empty or overflowing text throws and ends with used at
    // 0.
    value = std::stoll(text, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  if (used == 0 || used != text.size()) {
    throw std::runtime_error(std::string("campaign: \"") + key + "\" is not a whole number");
  }
  return value;
}

}  // namespace

std::optional<Campaign> load_campaign(const std::filesystem::path& data_folder) {
  const std::filesystem::path file = data_folder / "campaign.yaml";
  if (!std::filesystem::exists(file)) return std::nullopt;
  YAML::Node root;
  try {
    root = YAML::LoadFile(file.string());
  } catch (const YAML::Exception& e) {
    throw std::runtime_error("campaign: " + std::string(e.what()));
  }
  Campaign campaign;
  campaign.picture = text_of(root, "picture");
  campaign.version = number_of(root, "version");
  campaign.link = text_of(root, "link");
  // Only the exact text "true" selects video; "yes" or "True" counts as false without an error.
  campaign.video = text_of(root, "video") == "true";
  campaign.gold = number_of(root, "gold");
  campaign.repeat = number_of(root, "repeat");
  campaign.first_show = number_of(root, "first_show");
  return campaign;
}

std::string campaign_record(const Campaign& campaign, std::string_view host) {
  const bool absolute = campaign.picture.find("://") != std::string::npos;
  std::string record =
      absolute ? campaign.picture : "http://" + std::string(host) + "/content/" + campaign.picture;
  // Each field brings the @ that closes the one before, and the return adds the last:
  // "P@3@L@false@50@5@2@".
  for (const std::string& field :
       {std::string("@") + std::to_string(campaign.version), "@" + campaign.link,
        std::string("@") + (campaign.video ? "true" : "false"), "@" + std::to_string(campaign.gold),
        "@" + std::to_string(campaign.repeat), "@" + std::to_string(campaign.first_show)}) {
    record += field;
  }
  return record + "@";
}

}  // namespace zub::server
