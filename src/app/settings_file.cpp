/*
 * Reads, repairs and rewrites a flat JSON settings file of four numeric switches and eleven string
 * layout measures. The kMeasures table ties each measure key to its LayoutMeasures member, so
 * defaults, key lists, field lookup and conversion all walk one list in one order.
 * SettingsStore::read classifies and parses the file, load fills in missing or wrong-kind values
 * from settings_defaults, and write serialises through a custom writer that escapes every
 * non-ASCII character before replacing the file atomically. Every store operation rereads the
 * file, and set and set_layout go through load then write, so saving one value also writes the
 * repaired defaults.
 */
#include "app/settings_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <array>

namespace xingya::app {
namespace {

// Pointer-to-member table so the key list and LayoutMeasures cannot drift apart.
struct MeasureMember {
  // The JSON key under which the member is stored in the file.
  const char* key;
  // Pointer to a std::string member of LayoutMeasures; applied with .* it reads or writes that
  // field of any instance.
  std::string LayoutMeasures::*member;
};

// The order here is the order the measures take in settings_defaults, layout_measure_keys and
// every written file.
constexpr std::array<MeasureMember, 11> kMeasures{{
    {"putongtixing_column_width", &LayoutMeasures::putongtixing_column_width},
    {"putongtixing_row_height", &LayoutMeasures::putongtixing_row_height},
    {"shushizhuanyong_column_width_2yuan", &LayoutMeasures::shushizhuanyong_column_width_2yuan},
    {"shushizhuanyong_row_height_title_2yuan",
     &LayoutMeasures::shushizhuanyong_row_height_title_2yuan},
    {"shushizhuanyong_column_width_3yuan", &LayoutMeasures::shushizhuanyong_column_width_3yuan},
    {"shushizhuanyong_row_height_title_3yuan",
     &LayoutMeasures::shushizhuanyong_row_height_title_3yuan},
    {"shushizhuanhuan_column_width", &LayoutMeasures::shushizhuanhuan_column_width},
    {"shushizhuanhuan_row_height_title", &LayoutMeasures::shushizhuanhuan_row_height_title},
    {"shushizhuanhuan_row_height_timu", &LayoutMeasures::shushizhuanhuan_row_height_timu},
    {"teshutixing_2lie_column_width", &LayoutMeasures::teshutixing_2lie_column_width},
    {"teshutixing_2lie_row_height", &LayoutMeasures::teshutixing_2lie_row_height},
}};

// Integer models accept any integer kind. A default built from the literal 0 is a signed integer,
// while parsing a 0 from the file gives an unsigned one, so comparing type() alone would reject
// it. Other kinds must match exactly, so a measure stored as 12 instead of "12" fails and is
// replaced.
bool same_kind(const Json& value, const Json& model) {
  if (model.is_number_integer()) return value.is_number_integer();
  return value.type() == model.type();
}

// Decodes one UTF-8 sequence at s[i]; advances i. Malformed bytes give U+FFFD.
char32_t next_code_point(std::string_view s, size_t& i) {
  // Casts to unsigned char so that bytes of 0x80 and above compare as positive values.
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char lead = byte(i);
  int extra = 0;
  char32_t cp = 0;
  if (lead < 0x80) {
    ++i;
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    extra = 1, cp = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2, cp = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3, cp = lead & 0x07;
  } else {
    ++i;
    return 0xFFFD;
  }
  // i + extra is the index of the last continuation byte, so a value equal to size already means
  // the sequence is cut off.
  if (i + extra >= s.size()) {
    ++i;
    return 0xFFFD;
  }
  for (int k = 1; k <= extra; ++k) {
    // On any bad byte only the lead is consumed, so the bytes after it are decoded again as leads
    // of their own.
    if ((byte(i + k) & 0xC0) != 0x80) {
      ++i;
      return 0xFFFD;
    }
    cp = (cp << 6) | (byte(i + k) & 0x3F);
  }
  i += extra + 1;
  return cp;
}

void append_u_escape(std::string& out, unsigned unit) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += "\\u";
  for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(unit >> shift) & 0xF];
}

void write_string(std::string& out, std::string_view s) {
  out += '"';
  for (size_t i = 0; i < s.size();) {
    const char32_t cp = next_code_point(s, i);
    // Each handled case uses continue, which goes to the next loop iteration and skips the general
    // handling below.
    switch (cp) {
      case '"':
        out += "\\\"";
        continue;
      case '\\':
        out += "\\\\";
        continue;
      case '\n':
        out += "\\n";
        continue;
      case '\r':
        out += "\\r";
        continue;
      case '\t':
        out += "\\t";
        continue;
      case '\b':
        out += "\\b";
        continue;
      case '\f':
        out += "\\f";
        continue;
      default:
        break;
    }
    // Other control characters, and everything from DEL up to U+FFFF, are escaped. This includes
    // the U+FFFD that stands for malformed input.
    if (cp < 0x20 || (cp >= 0x7F && cp <= 0xFFFF)) {
      append_u_escape(out, cp);
    } else if (cp > 0xFFFF) {
      const char32_t v = cp - 0x10000;
      append_u_escape(out, 0xD800 + (v >> 10));
      append_u_escape(out, 0xDC00 + (v & 0x3FF));
    } else {
      out += static_cast<char>(cp);
    }
  }
  out += '"';
}

// Recurses once per nested array or object. read refuses files nested deeper than
// kMaxSettingsDepth, so an object loaded from disk stays shallow.
void write_value(std::string& out, const Json& v) {
  switch (v.type()) {
    case Json::value_t::object: {
      out += '{';
      bool first = true;
      // ordered_json yields keys in insertion order, which keeps the file's key order stable
      // across rewrites.
      for (const auto& [key, member] : v.items()) {
        if (!first) out += ", ";
        first = false;
        write_string(out, key);
        out += ": ";
        write_value(out, member);
      }
      out += '}';
      return;
    }
    case Json::value_t::array: {
      out += '[';
      bool first = true;
      for (const auto& member : v) {
        if (!first) out += ", ";
        first = false;
        write_value(out, member);
      }
      out += ']';
      return;
    }
    case Json::value_t::string:
      write_string(out, v.get_ref<const std::string&>());
      return;
    default:
      // Numbers, booleans and null are ASCII already.
      out += v.dump();
      return;
  }
}

// Nesting depth of the JSON text, found before parsing so a hostile file costs no recursion.
bool nested_too_deep(const QByteArray& text) {
  // Counts brackets outside strings only. A backslash skips the next character, so an escaped
  // quote does not end the string. For example, seventeen '[' in a row pass the limit of 16 and
  // return true.
  int depth = 0;
  bool in_string = false;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (in_string) {
      if (c == '\\') {
        ++i;
      } else if (c == '"') {
        in_string = false;
      }
    } else if (c == '"') {
      in_string = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxSettingsDepth) return true;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return false;
}

}  // namespace

const std::vector<std::pair<std::string, Json>>& settings_defaults() {
  // Built once, on the first call. The four switches come first, then one string entry per measure
  // taken from a default-constructed LayoutMeasures, fifteen entries in all.
  static const std::vector<std::pair<std::string, Json>> kDefaults = [] {
    std::vector<std::pair<std::string, Json>> d{
        {kPrintPreviewKey, 0},
        {kJingyinKey, 0},
        {kChaojichutiTixingKey, 1},
        {kZihaoTixingKey, 1},
    };
    const LayoutMeasures defaults;
    for (const auto& m : kMeasures) d.emplace_back(m.key, defaults.*m.member);
    return d;
  }();
  return kDefaults;
}

Json default_settings() {
  Json object = Json::object();
  for (const auto& [key, value] : settings_defaults()) object[key] = value;
  return object;
}

const std::vector<std::string>& layout_measure_keys() {
  static const std::vector<std::string> kKeys = [] {
    std::vector<std::string> keys;
    for (const auto& m : kMeasures) keys.emplace_back(m.key);
    return keys;
  }();
  return kKeys;
}

// A linear search over the eleven entries. The returned pointer aims into the caller's layout and
// is valid only as long as that object is.
std::string* layout_field(LayoutMeasures& layout, std::string_view key) {
  for (const auto& m : kMeasures) {
    if (key == m.key) return &(layout.*m.member);
  }
  return nullptr;
}

const std::string* layout_field(const LayoutMeasures& layout, std::string_view key) {
  // The non-const overload only takes an address and writes nothing, and the result goes back out
  // as a pointer to const.
  return layout_field(const_cast<LayoutMeasures&>(layout), key);
}

std::string write_settings_json(const Json& value) {
  std::string out;
  write_value(out, value);
  return out;
}

LayoutMeasures layout_from(const Json& object) {
  LayoutMeasures layout;
  for (const auto& m : kMeasures) {
    const auto it = object.find(m.key);
    // A key that is missing, or whose value is not a string, leaves the LayoutMeasures default for
    // that member.
    if (it != object.end() && it->is_string()) layout.*m.member = it->get<std::string>();
  }
  return layout;
}

std::optional<Json> SettingsStore::read(SettingsFileState* state) const {
  SettingsFileState ignored;
  // Lets callers pass nullptr without every assignment below having to test for it.
  SettingsFileState& out = state ? *state : ignored;
  QFile file(path_);
  if (!file.exists()) {
    out = SettingsFileState::Missing;
    return std::nullopt;
  }
  // A folder opens on Linux but reads nothing; it is no file we could read.
  if (QFileInfo(path_).isDir() || !file.open(QIODevice::ReadOnly)) {
    out = SettingsFileState::Unreadable;
    return std::nullopt;
  }
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    out = SettingsFileState::Unreadable;
    return std::nullopt;
  }
  // Set before the last two checks so that both of their failure paths report Broken.
  out = SettingsFileState::Broken;
  if (nested_too_deep(bytes)) return std::nullopt;
  // With exceptions off, bad text yields a discarded value. That value, and valid JSON that is not
  // an object, both fail the next test.
  Json object = Json::parse(bytes.begin(), bytes.end(), nullptr, /*allow_exceptions=*/false);
  if (!object.is_object()) return std::nullopt;
  out = SettingsFileState::Ok;
  return object;
}

SettingsFileState SettingsStore::state() const {
  SettingsFileState state;
  // Reads and parses the whole file just to classify it.
  read(&state);
  return state;
}

Json SettingsStore::load(bool* repaired) const {
  std::optional<Json> read_back = read();
  // An unusable file counts as repaired before the loop even starts, since every value then comes
  // from the defaults.
  bool filled = !read_back;
  Json object = read_back ? std::move(*read_back) : Json::object();
  for (const auto& [key, value] : settings_defaults()) {
    auto it = object.find(key);
    if (it == object.end()) {
      // New keys go after the file's existing ones; keys the file holds that are not defaults are
      // kept untouched.
      object[key] = value;
      filled = true;
    } else if (!same_kind(*it, value)) {
      *it = value;
      filled = true;
    }
  }
  if (repaired) *repaired = filled;
  return object;
}

bool SettingsStore::write(const Json& object) const {
  // Missing and Broken files are overwritten; only an unreadable one is protected. This check
  // rereads the file first.
  if (state() == SettingsFileState::Unreadable) return false;
  QSaveFile file(path_);
  // QSaveFile writes to a temporary file, and the target changes only when commit succeeds.
  if (!file.open(QIODevice::WriteOnly)) return false;
  const std::string text = write_settings_json(object);
  if (file.write(text.data(), static_cast<qint64>(text.size())) !=
      static_cast<qint64>(text.size())) {
    // Discards the partial temporary file and leaves the existing settings file as it was.
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

bool SettingsStore::set(const std::string& key, const Json& value) const {
  // Because this goes through load, the written file also gains any defaults it lacked.
  Json object = load();
  object[key] = value;
  return write(object);
}

bool SettingsStore::switch_on(const std::string& key) const {
  const Json object = load();
  const auto it = object.find(key);
  // Any nonzero number counts, so 2 or 0.5 turn a switch on; a missing key or a non-number gives
  // false.
  return it != object.end() && it->is_number() && *it != 0;
}

// Rereads and repairs the file on every call; nothing is cached.
LayoutMeasures SettingsStore::layout() const { return layout_from(load()); }

bool SettingsStore::set_layout(const LayoutMeasures& layout) const {
  Json object = load();
  // Overwrites all eleven measures with the given strings before writing.
  for (const auto& m : kMeasures) object[m.key] = layout.*m.member;
  return write(object);
}

}  // namespace xingya::app
