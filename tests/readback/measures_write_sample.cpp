// Writes the workbooks that measures_readback.py checks with an independent reader: the
// fraction mixture with answers and "50 题" ticked, and 克与千克的换算 on the three-column sheet.
#include <filesystem>

#include "problems/common/registry.h"
#include "sample_writer.h"
#include "worksheet/single_type_run.h"

using namespace xingya;

int main(int argc, char** argv) {
  return test::write_samples(
      argc, argv, "measures_write_sample", [](const std::filesystem::path& folder) {
        problems::Random random(42);
        Options options;
        options.answers = true;
        options.fifty = true;
        options.font_size = "字号：中号";
        auto fractions = worksheet::build_single_type(
            *problems::registry().find("in10_fenshu_bidaxiao_and_jiajian_hunhe"), options, random);
        test::save_built(fractions, folder);

        options.answers = false;
        options.font_size = "字号：标准";
        auto grams = worksheet::build_single_type(*problems::registry().find("g_kg_huansuan"),
                                                  options, random);
        test::save_built(grams, folder);
      });
}
