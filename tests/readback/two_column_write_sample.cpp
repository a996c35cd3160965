// Writes the two two-column workbooks that two_column_readback.py checks with an independent
// reader: the money arithmetic page (51 lines) with answers at 大号, and an English length
// comparison page (52 lines) without borders, on wider columns and taller rows.
#include <filesystem>

#include "problems/common/registry.h"
#include "sample_writer.h"
#include "worksheet/single_type_run.h"

using namespace xingya;

int main(int argc, char** argv) {
  return test::write_samples(
      argc, argv, "two_column_write_sample", [](const std::filesystem::path& folder) {
        problems::Random random(51);
        Options options;
        options.answers = true;
        options.font_size = "字号：大号";
        auto money = worksheet::build_single_type(
            *problems::registry().find("yuan_jiao_fen_yunsuan"), options, random);
        test::save_built(money, folder);

        options.answers = false;
        options.borders = false;
        options.font_size = "字号：标准";
        options.layout.teshutixing_2lie_column_width = "50";
        options.layout.teshutixing_2lie_row_height = "30";
        auto lengths = worksheet::build_single_type(
            *problems::registry().find("km_m_dm_cm_mm_bidaxiao_English"), options, random);
        test::save_built(lengths, folder);
      });
}
