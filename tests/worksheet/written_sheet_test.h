#pragma once

// What the tests of a sheet kind share: runs through the real frame into a temporary output
// folder, and the style of a cell that may never have been written.
#include <gtest/gtest.h>

#include <QDir>
#include <QStringList>
#include <cstdint>

#include "fake_host.h"
#include "problems/common/random.h"
#include "spreadsheet/sheet.h"
#include "support/test_env.h"
#include "worksheet/output_files.h"

namespace xingya::test {

inline const sheet::CellStyle& style(const sheet::Sheet& s, sheet::CellRef ref) {
  static const sheet::CellStyle kNone;
  const sheet::Cell* cell = s.cell(ref);
  return cell ? cell->style : kNone;
}

template <std::uint64_t kSeed>
class WrittenSheetTest : public ::testing::Test {
 protected:
  QStringList saved_files() const {
    return QDir(out.path()).entryList(QDir::Files | QDir::NoDotAndDotDot);
  }

  // The run saved this one workbook, made it the print target and said so; its path.
  QString expect_saved_alone(const QString& stem) {
    const QString path = worksheet::output_path(stem);
    EXPECT_EQ(saved_files(), QStringList{stem + QStringLiteral(".xlsx")});
    EXPECT_EQ(host.print_target, path);
    EXPECT_EQ(host.status, QStringList{worksheet::saved_status_line(path)});
    return path;
  }

  TempAssetDir assets;  // the finish shows the placeholder picture
  TempOutputDir out;
  FakeHost host;
  problems::Random random{kSeed};
  Options options;
};

}  // namespace xingya::test
