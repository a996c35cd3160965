/*
 * Tests ExchangeFiles: appending question and answer pairs to two GB18030 files, then taking them
 * back as trimmed lines, after which the files are gone. run_variant appends through the same
 * files, writes nothing when it refuses, and returns an empty string on success.
 */
#include "worksheet/exchange_files.h"

#include <gtest/gtest.h>

#include <QFile>

#include "problems/common/range_value.h"
#include "support/test_env.h"

namespace xingya::worksheet {
namespace {

// A file that cannot be opened reads as empty bytes.
QByteArray read_bytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void write_bytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(bytes);
}

TEST(ExchangeFiles, AppendsGb18030LinesAndTakesThemBackTrimmedThenGone) {
  test::TempOutputDir out;
  const ExchangeFiles files(out.path());
  // Each pair is a question and its answer, and the second append adds to the same files.
  ASSERT_TRUE(files.append({{"8 ÷ 2 = ", "8 ÷ 2 = 4"}, {"一千克 =", "一千克 = 1000克"}}));
  ASSERT_TRUE(files.append({{"3 + 4 = ", "3 + 4 = 7"}}));

  // GB18030: ÷ is A1 C2 and 一 is D2 BB; no UTF-8 form may appear.
  const QByteArray questions = read_bytes(files.question_path());
  EXPECT_EQ(questions, QByteArray("8 \xA1\xC2 2 = \n\xD2\xBB\xC7\xA7\xBF\xCB =\n3 + 4 = \n"));
  EXPECT_FALSE(questions.contains("\xC3\xB7"));
  EXPECT_TRUE(read_bytes(files.answer_path()).startsWith("8 \xA1\xC2 2 = 4\n"));

  // The trailing space written after "=" is trimmed when the lines are taken back.
  EXPECT_EQ(files.take_questions().lines,
            (std::vector<std::string>{"8 ÷ 2 =", "一千克 =", "3 + 4 ="}));
  EXPECT_EQ(files.take_answers().lines,
            (std::vector<std::string>{"8 ÷ 2 = 4", "一千克 = 1000克", "3 + 4 = 7"}));
  // Taking the lines deletes both files.
  EXPECT_FALSE(QFile::exists(files.question_path()));
  EXPECT_FALSE(QFile::exists(files.answer_path()));
}

TEST(ExchangeFiles, ReadsWindowsLineEndsAndTreatsAMissingFileAsEmpty) {
  test::TempOutputDir out;
  const ExchangeFiles files(out.path());
  // CRLF endings and the spaces around each line are dropped, but the blank line is kept.
  write_bytes(files.question_path(), "  1 + 2 =  \r\n\r\n5 - 1 = \r\n");
  const ExchangeFiles::Lines lines = files.take_questions();
  EXPECT_TRUE(lines.ok);
  // A blank line in the middle stays a (blank) problem, as the reader keeps every line.
  EXPECT_EQ(lines.lines, (std::vector<std::string>{"1 + 2 =", "", "5 - 1 ="}));

  // Taking from a file that was never written succeeds and gives no lines.
  const ExchangeFiles::Lines missing = files.take_answers();
  EXPECT_TRUE(missing.ok);
  EXPECT_TRUE(missing.lines.empty());
}

TEST(ExchangeFiles, AVariantRunAppendsExactlyThePerTypeCount) {
  test::TempOutputDir out;
  const ExchangeFiles files(out.path());
  problems::Random random(7);
  Options options;
  options.per_type_count = 5;
  // An empty return means the run succeeded.
  ASSERT_EQ(run_variant("super_in10_lianjia_4", options, random, files), "");
  ASSERT_EQ(run_variant("super_in10_lianjia_1", options, random, files), "");

  const auto questions = files.take_questions().lines;
  const auto answers = files.take_answers().lines;
  // Two runs of five each give ten lines, in the order of the runs.
  ASSERT_EQ(questions.size(), 10u);
  ASSERT_EQ(answers.size(), 10u);
  for (std::size_t i = 0; i < 5; ++i) {
    // An answer is its question followed by a space and the result.
    EXPECT_TRUE(answers[i].starts_with(questions[i] + " ")) << questions[i];
    // Every question from the second run contains the "(   )" blank.
    EXPECT_NE(questions[i + 5].find("(   )"), std::string::npos) << questions[i + 5];
  }
}

TEST(ExchangeFiles, ARefusedVariantAppendsNothing) {
  test::TempOutputDir out;
  const ExchangeFiles files(out.path());
  problems::Random random(1);
  Options options;
  const std::pair<std::string, std::string> cases[] = {
      {"super_in10_jia_4", ""},  // the range value was never set
      {"super_in10_jia_4", "abc"},
      {"super_no_such_type_4", "10"},
  };
  for (const auto& [name, range] : cases) {
    SCOPED_TRACE(name + " / " + range);
    // The range is reset for each case, so one case's value never carries into the next.
    options.ranges["number_a_in10_jia"] = range;
    EXPECT_NE(run_variant(name, options, random, files), "");
    EXPECT_FALSE(QFile::exists(files.question_path()));
    EXPECT_FALSE(QFile::exists(files.answer_path()));
  }
  options.ranges["number_a_in10_jia"] = "";
  // The unset range is refused with exactly kInputError.
  EXPECT_EQ(run_variant("super_in10_jia_4", options, random, files), problems::kInputError);
}

}  // namespace
}  // namespace xingya::worksheet
