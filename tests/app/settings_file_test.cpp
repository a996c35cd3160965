#include "app/settings_file.h"

#include <gtest/gtest.h>

namespace xingya::app {
namespace {

TEST(SettingsJson, WritesOneAsciiLineInTheObjectsOrder) {
  Json object = Json::object();
  object["z"] = 1;
  object["a"] = "列宽";
  object["q"] = "say \"hi\"\\\n\t\x01\x7f";
  object["emoji"] = "\xF0\x9F\x98\x80";
  object["list"] = Json::array({1, "x", Json::object()});
  object["real"] = 21.4;
  EXPECT_EQ(write_settings_json(object),
            R"({"z": 1, "a": "\u5217\u5bbd", "q": "say \"hi\"\\\n\t\u0001\u007f", )"
            R"("emoji": "\ud83d\ude00", "list": [1, "x", {}], "real": 21.4})");
}

TEST(SettingsJson, WhatIsWrittenReadsBackUnchanged) {
  Json object = default_settings();
  object["putongtixing_column_width"] = "二十 \"1\"";
  object["extra"] = Json::array({"é", 2.5, true, nullptr});
  const Json back = Json::parse(write_settings_json(object));
  EXPECT_EQ(back, object);
  std::vector<std::string> keys;
  for (const auto& [key, value] : back.items()) keys.push_back(key);
  // The defaults' keys together with "extra" come to 16. Parsing keeps their order, so "extra",
  // added last, comes last.
  ASSERT_EQ(keys.size(), 16u);
  EXPECT_EQ(keys.front(), "print_preview");
  EXPECT_EQ(keys.back(), "extra");
}

TEST(SettingsJson, LayoutKeysMatchTheMeasures) {
  LayoutMeasures layout;
  ASSERT_EQ(layout_measure_keys().size(), 11u);
  for (const std::string& key : layout_measure_keys()) {
    std::string* field = layout_field(layout, key);
    ASSERT_NE(field, nullptr) << key;
    *field = key;  // every key reaches a member of its own
  }
  const LayoutMeasures back = layout_from(Json::parse(write_settings_json([&] {
    Json o = Json::object();
    for (const std::string& key : layout_measure_keys()) o[key] = *layout_field(layout, key);
    return o;
  }())));
  // Each field comes back holding its own key's name, which shows that no two keys share a field,
  // since a shared field would hold only the later key.
  for (const std::string& key : layout_measure_keys()) EXPECT_EQ(*layout_field(back, key), key);
  // An unknown key gives null.
  EXPECT_EQ(layout_field(layout, "jingyin"), nullptr);
}

}  // namespace
}  // namespace xingya::app
