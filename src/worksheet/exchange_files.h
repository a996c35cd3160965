#pragma once

#include <QString>
#include <string>
#include <vector>

#include "problems/common/options.h"
#include "problems/common/problem_pair.h"
#include "problems/common/random.h"

namespace xingya::worksheet {

// The two mixed-sheet exchange files in a folder: 超级出题.txt (questions) and 超级出题_答案.txt
// (answers), GB18030, one problem per line. Variants append to them; the assembler and the quiz
// read them back and delete them.
class ExchangeFiles {
 public:
  // The output folder's files.
  ExchangeFiles();
  explicit ExchangeFiles(QString folder);

  QString question_path() const;
  QString answer_path() const;

  // Appends every question, then every answer, each with the platform's line end, creating
  // the files when missing. False when the encoder is missing or a file cannot be written.
  bool append(const std::vector<problems::ProblemPair>& pairs) const;

  // The lines of a file with their line ends and surrounding white space removed; the file is
  // deleted afterwards. A missing file reads as no lines.
  struct Lines {
    std::vector<std::string> lines;
    bool ok = true;  // false when the file exists but cannot be read or deleted
  };
  Lines take_questions() const;
  Lines take_answers() const;

  // Deletes both files, so leftovers of a failed run never reach a sheet. False when a file is
  // still there afterwards: its lines would reach the next sheet.
  bool remove() const;

 private:
  QString folder_;
};

// The text of a variant run that could not hand over its lines.
inline constexpr const char* kExchangeWriteError = "无法写入超级出题文件，请检查数学题文件夹！";

// Runs the mixed-sheet variant of that name once: draws Options::per_type_count problems in the
// variant's mode and appends them to the exchange files. Empty on success; otherwise the message:
// an unknown name or a refused range value (nothing appended), or a file that cannot be written.
std::string run_variant(const std::string& name, const Options& options, problems::Random& random,
                        const ExchangeFiles& files);

}  // namespace xingya::worksheet
