#pragma once
// Reading one content value into a record's field, by the field's type: text, true/false, numbers,
// and enumerations by their value names.
#include <fmt/format.h>

#include <string>
#include <type_traits>

#include "fighter/fighter_enums.h"
#include "fighter/special_moves.h"
#include "platform/resources/content_file.h"

namespace zub {

template <class T>
concept NamedEnum = requires {
  enum_names<T>();
};
template <class T>
concept SlotEnum = requires {
  slot_moves<T>();
};

template <class T>
void read_value(T& out, const content::Node& node) {
  if constexpr (std::is_same_v<T, std::string>) {
    out = node.kind() == content::Node::Kind::null ? std::string() : node.text();
  } else if constexpr (std::is_same_v<T, bool>) {
    out = node.as_bool();
  } else if constexpr (std::is_same_v<T, float>) {
    out = node.as_float();
  } else if constexpr (std::is_integral_v<T>) {
    out = node.as_int();
  } else if constexpr (is_named_enum<T>) {
    auto names = enum_names<T>();
    for (std::size_t i = 0; i < names.size(); ++i)
      if (names[i] == node.text()) return void(out = static_cast<T>(i));
    node.fail(fmt::format("\"{}\" is not one of: {}", node.text(), fmt::join(names, ", ")));
  } else if constexpr (is_slot_enum<T>) {
    auto moves = slot_moves<T>();
    for (std::size_t i = 0; i < moves.size(); ++i)
      if (moves[i].name == node.text()) return void(out = static_cast<T>(i));
    node.fail(fmt::format("\"{}\" is not a move of this slot", node.text()));
  } else {
    static_assert(sizeof(T) == 0, "no content reading for this field type");
  }
}

// One key of a template: the field of the same name.
template <class Record>
struct TemplateField {
  std::string_view key;
  void (*read)(Record&, const content::Node&);
};

template <auto Member, class Record>
void read_member(Record& record, const content::Node& node) {
  read_value(record.*Member, node);
}

// Reads a map of keys into the record (an empty document sets nothing); an unknown key fails at its line.
template <class Record, std::size_t N>
void read_fields(Record& record, const content::Node& map, const TemplateField<Record> (&fields)[N]) {
  if (map.kind() == content::Node::Kind::null) return;
  for (const auto& [key, value] : map.entries()) {
    const TemplateField<Record>* field = nullptr;
    for (const auto& f : fields)
      if (f.key == key.text()) field = &f;
    if (!field) key.fail(fmt::format("unknown key \"{}\"", key.text()));
    field->read(record, value);
  }
}

}  // namespace zub

#define ZUB_TEMPLATE_FIELD(Record, name) \
  ::zub::TemplateField<Record> { #name, &::zub::read_member < &Record::name, Record> }
