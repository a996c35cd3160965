#pragma once

// Workbooks written through the program's own run functions, each with the pages it must print
// on: one per sheet, except a vertical-conversion sheet of more than 30 problems. The renderer
// test and the LibreOffice test both go through this table; a new sheet kind joins both checks,
// at every font size, with one more row of every_kind_at_every_size().

#include <QFile>
#include <QString>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "fake_host.h"
#include "problems/common/registry.h"
#include "problems/grade1/ordering.h"
#include "problems/practice/free_setting.h"
#include "worksheet/free_setting_workbook.h"
#include "worksheet/mixed_sheet.h"
#include "worksheet/single_type_run.h"

namespace xingya::test {

struct PaperSample {
  std::string name;  // says what the workbook holds
  std::function<bool(const Options&, problems::Random&, FakeHost&)> run;
  std::function<void(Options&)> options;
  int pages;
};

inline Options paper_options(const std::function<void(Options&)>& change) {
  Options options;
  options.print_preview = true;  // keeps the placeholder picture out of the tests
  options.mute = true;
  change(options);
  return options;
}

inline std::function<bool(const Options&, problems::Random&, FakeHost&)> single_type(
    const char* id) {
  return [id](const Options& options, problems::Random& random, FakeHost& host) {
    return worksheet::run_single_type(*problems::registry().find(id), options, random, host);
  };
}

// Two entries of 30: sixty vertical-conversion problems a sheet.
inline bool sixty_vertical(const Options& options, problems::Random& random, FakeHost& host) {
  return worksheet::run_mixed_sheets(
      {"super_in100_lianjia_and_lianjian_4", "super_in100_jia_and_jian_4"}, options, random, host);
}

// The mixed sheet of two entries, one of them three three-digit numbers, the widest lines a
// standard sheet holds; with 竖式转换 its vertical-conversion sheet.
inline bool mixed(const Options& options, problems::Random& random, FakeHost& host) {
  return worksheet::run_mixed_sheets(
      {"super_in1000_3weishu_lianxu_jia_jian_hunhe_4", "super_in20_jinweijia_and_tuiweijian_1"},
      options, random, host);
}

// A free-setting sheet of the widest chains the window draws: five three-digit operands.
inline bool free_setting(const Options& options, problems::Random& random, FakeHost& host) {
  problems::FreeSettingInput input;
  for (auto& operand : input.operands) operand = {"100", "999"};
  input.operators = {"+", "", "", ""};
  input.count = "100";
  input.result_max = "9999";
  const auto drawn = problems::draw_free_setting_pages(
      input, options.pages, [&random](long long lo, long long hi) {
        return static_cast<long long>(random.uniform(lo, hi));
      });
  return !drawn.pages.empty() &&
         worksheet::write_free_setting_workbook(drawn.pages, QStringLiteral("自由出题"), options,
                                                host) == worksheet::FreeSettingSave::Saved;
}

inline void ordering_range(Options& o, const char* low, const char* high) {
  o.ranges[std::string(problems::grade1::kOrderingKeyA)] = low;
  o.ranges[std::string(problems::grade1::kOrderingKeyB)] = high;
}

// Every sheet kind the program writes, at each of the three font sizes and with answers where the
// kind has them: a wrapped cell that a size leaves too narrow or too low fails the check here.
inline std::vector<PaperSample> every_kind_at_every_size() {
  const auto none = [](Options&) {};
  const std::vector<PaperSample> kinds = {
      {"three operands", single_type("in100_lianjia_and_lianjian"), none, 2},
      {"填空, 50 题", single_type("in20_jinweijia_and_tuiweijian"),
       [](Options& o) {
         o.fifty = true;
         o.tiankong = true;
       },
       2},
      {"按规律填数字", single_type("anguilvtianshuzi"), none, 2},
      {"克与千克的换算与比大小", single_type("g_kg_huansuan_and_bidaxiao_hunhe"), none, 2},
      {"按大小排列 1 to 100", single_type("andaxiaopailie"),
       [](Options& o) { ordering_range(o, "1", "100"); }, 2},
      {"按大小排列 -99 to 999", single_type("andaxiaopailie"),
       [](Options& o) { ordering_range(o, "-99", "999"); }, 2},
      {"凑十法(A)", single_type("coushifa_A"), none, 1},
      {"凑十法(B)", single_type("coushifa_B"), none, 1},
      {"破十法", single_type("poshifa"), none, 1},
      {"平十法", single_type("pingshifa"), none, 1},
      {"分数", single_type("in10_fenshu_bidaxiao_and_jiajian_hunhe"), none, 2},
      {"算24点", single_type("suan_24dian"), none, 2},
      {"竖式计算 35", single_type("in100_2_jia_1_bujinwei_shushi"), none, 2},
      {"竖式计算 30", single_type("in100_2_lianxu_jiajian_zonghe_shushi"), none, 2},
      {"长度运算(英文)", single_type("km_m_dm_cm_mm_yunsuan_English"), none, 2},
      {"元、角、分运算", single_type("yuan_jiao_fen_yunsuan"), none, 2},
      {"超级出题", mixed, none, 2},
      {"竖式转换 30", mixed,
       [](Options& o) {
         o.shushi = true;
         o.per_type_count = 15;
       },
       2},
      {"自由出题", free_setting, none, 2},
  };
  std::vector<PaperSample> samples;
  for (const std::string size : {"字号：标准", "字号：中号", "字号：大号"}) {
    for (const PaperSample& kind : kinds) {
      const auto change = kind.options;
      samples.push_back({kind.name + ", " + size + ", answers", kind.run,
                         [size, change](Options& o) {
                           o.answers = true;
                           o.font_size = size;
                           change(o);
                         },
                         kind.pages});
    }
  }
  return samples;
}

// Adds the sheets of wrapped problem cells in the forms the font size does not reach: both
// vertical kinds in their four modes, with answers.
inline std::vector<PaperSample> with_vertical_mode_samples(std::vector<PaperSample> samples) {
  const std::pair<std::string, int> modes[] = {
      {"竖式填空", 0}, {"算式+竖式", 1}, {"仅竖式", 2}, {"仅算式", 3}};
  for (const auto& entry : modes) {
    const int mode = entry.second;
    const auto options = [mode](Options& o) {
      o.answers = true;
      o.tiankong = mode == 0;
      if (mode != 0) o.shushi_moshi = mode;
    };
    samples.push_back({"竖式计算 35, " + entry.first + ", answers",
                       single_type("in100_2_jia_1_bujinwei_shushi"), options, 2});
    samples.push_back({"竖式计算 30, " + entry.first + ", answers",
                       single_type("in100_2_lianxu_jiajian_zonghe_shushi"), options, 2});
  }
  return samples;
}

// Layouts beyond one page and the layout settings: several pages, sixty vertical-conversion
// problems, a narrower column.
inline std::vector<PaperSample> with_layout_samples(std::vector<PaperSample> samples) {
  const std::vector<PaperSample> more = {
      {"three operands, 大号, answers, two pages", single_type("in100_lianjia_and_lianjian"),
       [](Options& o) {
         o.answers = true;
         o.pages = 2;
         o.font_size = "字号：大号";
       },
       4},
      {"凑十法(A), two pages", single_type("coushifa_A"), [](Options& o) { o.pages = 2; }, 2},
      {"按大小排列, 大号, answers, two pages", single_type("andaxiaopailie"),
       [](Options& o) {
         o.answers = true;
         o.pages = 2;
         o.font_size = "字号：大号";
         ordering_range(o, "1", "100");
       },
       4},
      {"竖式计算 30, 仅算式, answers, two pages",
       single_type("in100_2_lianxu_jiajian_zonghe_shushi"),
       [](Options& o) {
         o.answers = true;
         o.pages = 2;
         o.shushi_moshi = 3;
       },
       4},
      {"竖式转换 60, 大号, answers", sixty_vertical,
       [](Options& o) {
         o.shushi = true;
         o.answers = true;
         o.per_type_count = 30;
         o.font_size = "字号：大号";
       },
       4},
      {"元、角、分运算 51, 中号, answers, two pages", single_type("yuan_jiao_fen_yunsuan"),
       [](Options& o) {
         o.answers = true;
         o.pages = 2;
         o.font_size = "字号：中号";
       },
       4},
      {"元、角、分比大小 52", single_type("yuan_jiao_fen_bidaxiao"), [](Options&) {}, 1},
      {"算24点, 大号, columns 12 wide", single_type("suan_24dian"),
       [](Options& o) {
         o.font_size = "字号：大号";
         o.layout.putongtixing_column_width = "12";
       },
       1},
  };
  samples.insert(samples.end(), more.begin(), more.end());
  return samples;
}

inline const std::vector<PaperSample>& paper_samples() {
  static const std::vector<PaperSample> samples =
      with_layout_samples(with_vertical_mode_samples(every_kind_at_every_size()));
  return samples;
}

// Runs the sample into the output folder and moves the saved workbook to `file`, so samples
// whose runs name their files alike stay apart. False when the run or the move failed.
inline bool write_paper_sample(const PaperSample& sample, problems::Random& random,
                               const QString& file) {
  FakeHost host;
  if (!sample.run(paper_options(sample.options), random, host)) return false;
  QFile::remove(file);
  return QFile::rename(host.print_target + QStringLiteral(".xlsx"), file);
}

}  // namespace xingya::test
