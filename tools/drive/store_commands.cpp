// get, set and delete against the game's three stores, and the stores' part of the state hash.
#include <fmt/format.h>
#include <algorithm>
#include <limits>
#include <string>
#include <variant>

#include "drive/driver.h"
#include "drive/state_hash.h"

namespace zub::drive {
namespace {

constexpr std::string_view store_names = "protected, plain or save";

// The preference store of that name, or none for the save files.
PreferenceStore* preferences(Driver& driver, const std::string& store) {
  // Null stands for the save files and nothing else, since an unknown name throws. Callers rely on
  // this when they take a null as the order to use saves().
  if (store == "protected") return &driver.stores().protected_prefs();
  if (store == "plain") return &driver.stores().plain_prefs();
  if (store == "save") return nullptr;
  throw CommandError(fmt::format("no store named \"{}\": it is {}", store, store_names));
}

// A key without a value becomes JSON null, which sets it apart from an empty string, 0 or false.
Json to_json(const std::optional<StoredValue>& value) {
  if (!value) return nullptr;
  return std::visit(
      [](const auto& v) {
        // A float is answered by its shortest decimal form: 0.1, not 0.10000000149011612.
        if constexpr (std::is_same_v<std::decay_t<decltype(v)>, float>)
          return Json(std::stod(fmt::format("{}", v)));
        else
          return Json(v);
      },
      *value);
}

// type_at is the place of the type word, and the value follows it: in `set plain KEY int 5` they
// are words 2 and 3.
StoredValue parse_value(const Args& args, std::size_t type_at) {
  const std::string& type = args.word(type_at);
  const std::string& text = args.word(type_at + 1);
  if (type == "int") {
    const long long value = args.integer(type_at + 1);
    // The number is read as a long long so that 2147483648 can be refused here; a direct cast to
    // int would quietly change it.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
      throw CommandError(fmt::format("out of the range of an int: {}", text));
    return static_cast<int>(value);
  }
  if (type == "float") return static_cast<float>(args.number(type_at + 1));
  if (type == "bool") {
    if (text != "true" && text != "false") throw CommandError(fmt::format("not true or false: \"{}\"", text));
    return text == "true";
  }
  if (type == "string") return text;
  throw CommandError(fmt::format("no type named \"{}\": it is int, float, bool or string", type));
}

Json get(Driver& driver, const Args& args) {
  args.expect(2);
  PreferenceStore* prefs = preferences(driver, args.word(0));
  const std::string& key = args.word(1);
  return Json{{"value", to_json(prefs ? prefs->get(key) : driver.stores().saves().get(key))}};
}

// The store, the value and the form of the key are all checked before anything is written, so a
// refused command leaves the stores as they were.
Json set(Driver& driver, const Args& args) {
  args.expect(4);
  PreferenceStore* prefs = preferences(driver, args.word(0));
  const std::string& key = args.word(1);
  const StoredValue value = parse_value(args, 2);
  // Save values are addressed by file and tag together, in the same form that hash_stores builds
  // when it walks them.
  if (!prefs && key.find("?tag=") == std::string::npos)
    throw CommandError("a value is saved at a tag: FILE?tag=NAME");
  if (!prefs) {
    driver.stores().saves().set(key, value);
  } else if (const int* i = std::get_if<int>(&value)) {
    prefs->set_int(key, *i);
  } else if (const float* f = std::get_if<float>(&value)) {
    prefs->set_float(key, *f);
  } else if (const std::string* s = std::get_if<std::string>(&value)) {
    prefs->set_string(key, *s);
  } else {
    // Reached by a bool: the save files take one, the preference stores do not.
    throw CommandError("a preference holds an int, a float or a string");
  }
  // No frame runs inside this command, so the commit at the end of a frame would come later or, if
  // the script ends here, not at all.
  driver.stores().commit();
  return Json::object();
}

Json remove(Driver& driver, const Args& args) {
  args.expect(2);
  PreferenceStore* prefs = preferences(driver, args.word(0));
  const std::string& key = args.word(1);
  if (prefs)
    prefs->remove(key);
  else
    driver.stores().saves().remove(key);
  driver.stores().commit();
  return Json::object();
}

// A value is preceded by its index in the variant, so the int 1 and the bool true differ although
// both are then hashed as the integer 1. An absent value is -1, which is no alternative's index.
// Reordering the alternatives of StoredValue would change the hashes.
void add_value(StateHash& hash, const std::optional<StoredValue>& value) {
  if (!value) return hash.add(std::int64_t{-1});
  hash.add(static_cast<std::int64_t>(value->index()));
  std::visit(
      [&hash](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        // Widening a float to double is exact, so two different floats stay different in the hash.
        if constexpr (std::is_same_v<T, std::string>)
          hash.add(std::string_view(v));
        else if constexpr (std::is_same_v<T, float>)
          hash.add(static_cast<double>(v));
        else
          hash.add(static_cast<std::int64_t>(v));
      },
      *value);
}

// Sorting makes the hash depend on what a store holds, not on the order in which it lists its
// names. The list is taken by value, so the caller's own stays as it was.
std::vector<std::string> sorted(std::vector<std::string> names) {
  std::sort(names.begin(), names.end());
  return names;
}

// Goes through the protected store, the plain store and then the saves, always in that order,
// adding each key before its value.
void hash_stores(Driver& driver, StateHash& hash) {
  for (PreferenceStore* prefs : {&driver.stores().protected_prefs(), &driver.stores().plain_prefs()}) {
    for (const std::string& key : sorted(prefs->keys())) {
      hash.add(key);
      add_value(hash, prefs->get(key));
    }
    hash.add(std::string_view("/"));  // ends one store, so a key cannot move between them unseen
  }
  SaveStore& saves = driver.stores().saves();
  for (const std::string& file : sorted(saves.files())) {
    for (const std::string& tag : sorted(saves.tags(file))) {
      // The file and the tag are hashed as one path, so the same tag in two files gives two
      // different entries.
      const std::string path = fmt::format("{}?tag={}", file, tag);
      hash.add(path);
      add_value(hash, saves.get(path));
    }
  }
}

}  // namespace

ZUB_DRIVE_COMMANDS(stores) {
  table.command("get", "get protected|plain|save KEY", get);
  table.command("set", "set protected|plain|save KEY int|float|bool|string VALUE", set);
  table.command("delete", "delete protected|plain|save KEY", remove);
  table.hash_part("stores", hash_stores);
}

}  // namespace zub::drive
