// Writes the two three-column workbooks that three_column_readback.py checks with an
// independent reader: 按规律填数字 with answers, and the ordering form of 按大小排列.
#include <filesystem>

#include "problems/common/registry.h"
#include "problems/grade1/ordering.h"
#include "sample_writer.h"
#include "worksheet/single_type_run.h"

using namespace xingya;

// Both workbooks draw from the same Random(42), so the second one's problems depend on how many
// draws the first used.
int main(int argc, char** argv) {
  return test::write_samples(argc, argv, "three_column_write_sample",
                             [](const std::filesystem::path& folder) {
                               problems::Random random(42);
                               Options options;
                               options.answers = true;
                               options.font_size = "字号：大号";
                               auto patterns = worksheet::build_single_type(
                                   *problems::registry().find("anguilvtianshuzi"), options, random);
                               test::save_built(patterns, folder);

                               // The same Options is reused, so every field not reset here keeps
                               // its value from the first workbook.
                               options.answers = false;
                               options.borders = false;
                               options.font_size = "字号：标准";
                               // The two ordering range keys are set to 1 and 100.
                               options.ranges[std::string(problems::grade1::kOrderingKeyA)] = "1";
                               options.ranges[std::string(problems::grade1::kOrderingKeyB)] = "100";
                               auto ordering = worksheet::build_single_type(
                                   *problems::registry().find("andaxiaopailie"), options, random);
                               test::save_built(ordering, folder);
                             });
}
