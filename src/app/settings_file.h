#pragma once

#include <QString>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "problems/common/options.h"

namespace xingya::app {

using Json = nlohmann::ordered_json;

// Keys of the four switches of 系统文件/shezhi.json.
inline constexpr const char* kPrintPreviewKey = "print_preview";
inline constexpr const char* kJingyinKey = "jingyin";
inline constexpr const char* kChaojichutiTixingKey = "chaojichuti_tixing";
inline constexpr const char* kZihaoTixingKey = "zihao_xialakuang_tixing";

// The fifteen keys with their defaults, in file order.
const std::vector<std::pair<std::string, Json>>& settings_defaults();
Json default_settings();

// The eleven layout measure keys, in file order.
const std::vector<std::string>& layout_measure_keys();
// The member of `layout` stored under `key`; nullptr for a key that is no measure.
std::string* layout_field(LayoutMeasures& layout, std::string_view key);
const std::string* layout_field(const LayoutMeasures& layout, std::string_view key);

// One line, ", " between members, ": " after keys, every non-ASCII character as a \uXXXX
// escape, no final line break. Keys stay in the order the object holds them.
std::string write_settings_json(const Json& value);

// Deepest nesting of arrays and objects a settings file may hold. The file is flat; a deeper one
// is treated as broken, since copying or writing it back would recurse that deep.
inline constexpr int kMaxSettingsDepth = 16;

// How the settings file read.
enum class SettingsFileState {
  Ok,
  Missing,
  Broken,      // no JSON object (or nested too deep): mended from the defaults
  Unreadable,  // it exists but cannot be read: left alone, never overwritten
};

// The settings file, read and rewritten whole on every change; nothing is cached.
class SettingsStore {
 public:
  explicit SettingsStore(QString path) : path_(std::move(path)) {}

  const QString& path() const { return path_; }

  // The object in the file; nullopt when it is missing, unreadable or broken (*state says which).
  std::optional<Json> read(SettingsFileState* state = nullptr) const;
  SettingsFileState state() const;
  // The file's object with the default put in for every key that is missing or has a value of
  // the wrong kind; *repaired tells whether anything was put in.
  Json load(bool* repaired = nullptr) const;
  // Writes atomically; false when the file could not be written, or when it exists but cannot be
  // read (overwriting it would lose settings the user still has).
  bool write(const Json& object) const;
  bool write_defaults() const { return write(default_settings()); }
  // Reads the whole object, sets one key and writes it all back.
  bool set(const std::string& key, const Json& value) const;

  // A switch as the program tests it: "not 0".
  bool switch_on(const std::string& key) const;
  LayoutMeasures layout() const;
  // Stores all eleven measures at once.
  bool set_layout(const LayoutMeasures& layout) const;

 private:
  QString path_;
};

LayoutMeasures layout_from(const Json& object);

}  // namespace xingya::app
