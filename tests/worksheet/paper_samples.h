#pragma once

// Workbooks written through the program's own run functions, each with the pages it must print
// on: one per sheet, except a vertical-conversion sheet of more than 30 problems. The renderer
// test and the LibreOffice test both go through this table; a new sheet kind joins both checks
// with one more row.

#include <QFile>
#include <QString>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "fake_host.h"
#include "problems/common/registry.h"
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

// Adds the sheets of wrapped problem cells at every size they are written at, with answers:
// fractions and 24 points at the three font sizes, both vertical kinds in their four modes.
inline std::vector<PaperSample> with_wrapped_cell_samples(std::vector<PaperSample> samples) {
  for (const std::string size : {"字号：标准", "字号：中号", "字号：大号"}) {
    const auto options = [size](Options& o) {
      o.answers = true;
      o.font_size = size;
    };
    samples.push_back({"分数, " + size + ", answers",
                       single_type("in10_fenshu_bidaxiao_and_jiajian_hunhe"), options, 2});
    samples.push_back({"算24点, " + size + ", answers", single_type("suan_24dian"), options, 2});
  }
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

inline const std::vector<PaperSample>& paper_samples() {
  static const std::vector<PaperSample> samples = with_wrapped_cell_samples({
      {"three operands, 标准, answers", single_type("in100_lianjia_and_lianjian"),
       [](Options& o) { o.answers = true; }, 2},
      {"three operands, 中号, answers", single_type("in100_lianjia_and_lianjian"),
       [](Options& o) {
         o.answers = true;
         o.font_size = "字号：中号";
       },
       2},
      {"three operands, 大号, answers, two pages", single_type("in100_lianjia_and_lianjian"),
       [](Options& o) {
         o.answers = true;
         o.pages = 2;
         o.font_size = "字号：大号";
       },
       4},
      {"填空, 大号, 50 题, answers", single_type("in20_jinweijia_and_tuiweijian"),
       [](Options& o) {
         o.answers = true;
         o.fifty = true;
         o.tiankong = true;
         o.font_size = "字号：大号";
       },
       2},
      {"凑十法(A), two pages", single_type("coushifa_A"), [](Options& o) { o.pages = 2; }, 2},
      {"破十法", single_type("poshifa"), [](Options&) {}, 1},
      {"按规律填数字, 中号, answers", single_type("anguilvtianshuzi"),
       [](Options& o) {
         o.answers = true;
         o.font_size = "字号：中号";
       },
       2},
      {"克与千克的比大小, 大号, answers", single_type("g_kg_bidaxiao"),
       [](Options& o) {
         o.answers = true;
         o.font_size = "字号：大号";
       },
       2},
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
      {"长度运算(英文) 52, 大号, answers", single_type("km_m_dm_cm_mm_yunsuan_English"),
       [](Options& o) {
         o.answers = true;
         o.font_size = "字号：大号";
       },
       2},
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
  });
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
