// Paper fidelity: every sheet the program writes prints on its own page (or the pages its layout
// asks for), in the program and in LibreOffice, and no text on it is cut.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <optional>

#include "platform/cups_printers.h"
#include "problems/common/frames.h"
#include "spreadsheet/workbook.h"
#include "support/test_env.h"
#include "worksheet/fake_host.h"
#include "worksheet/finish.h"
#include "worksheet/output_files.h"
#include "worksheet/paper_samples.h"
#include "worksheet/print.h"
#include "worksheet/print_layout.h"
#include "worksheet/sheet_renderer.h"
#include "worksheet/single_type_run.h"
#include "worksheet/standard_sheet.h"
#include "worksheet/template_sheet.h"

namespace xingya::worksheet {
namespace {

// A device of the given resolution to measure texts on, as the renderer does.
QImage device_at(double dpi) {
  QImage device(1, 1, QImage::Format_RGB32);
  const int dots_per_meter = qRound(dpi / 0.0254);
  device.setDotsPerMeterX(dots_per_meter);
  device.setDotsPerMeterY(dots_per_meter);
  return device;
}

struct Longest {
  sheet::CellRef ref{0, 0};
  CellTextFit fit;
};

constexpr int kFirstProblemRow = 2;  // row 3, under the title and header rows

QStringList lines_of(const std::string& text) {
  return QString::fromStdString(text).split(QLatin1Char('\n'));
}

// A spreadsheet application draws a wrapped cell at its saved size and cuts what its cell cannot
// hold, so each line fits the column and all of them fit the row, at the line height of the
// cell's own font at its own size (the renderer's font before any shrinking).
void expect_lines_whole(const sheet::Cell& cell, const CellTextFit& fit, const QImage& device,
                        const std::string& where) {
  QFont font = fit.font;
  font.setPointSizeF(cell.style.font_size);
  const QFontMetricsF metrics(font, const_cast<QImage*>(&device));
  const double to_points = 72.0 / device.logicalDpiX();
  const QStringList lines = lines_of(cell.value);
  for (const QString& line : lines) {
    EXPECT_LE(metrics.horizontalAdvance(line) * to_points, fit.room.width() + 1e-6)
        << where << " line \"" << line.toStdString() << "\" is wider than its column";
  }
  const double height = lines.size() * metrics.height() * to_points;
  EXPECT_LE(height, fit.room.height() + 1e-6) << where << " lines taller than the row";
}

// Where the bars of a fraction cell's middle line and the numbers of its first and third lines
// stand, in device units from the cell's left edge. Nullopt for a cell that is no fraction cell
// (three lines, bars in the middle one).
struct Span {
  double left = 0;
  double right = 0;
};
struct FractionSpans {
  std::vector<Span> bars;
  std::vector<std::pair<QString, Span>> numbers[2];  // of the first and of the third line
};
std::optional<FractionSpans> fraction_spans(const std::string& text, const QFontMetricsF& metrics) {
  const QStringList lines = lines_of(text);
  if (lines.size() != 3 || !lines[1].contains(QStringLiteral("——"))) return std::nullopt;
  // A run's text and where it stands on its line.
  const auto span_of = [&metrics](const QString& line, const QRegularExpressionMatch& match) {
    const double left = metrics.horizontalAdvance(line.left(match.capturedStart()));
    return Span{left, left + metrics.horizontalAdvance(match.captured())};
  };
  FractionSpans spans;
  static const QRegularExpression bar(QStringLiteral("—+"));
  for (auto it = bar.globalMatch(lines[1]); it.hasNext();)
    spans.bars.push_back(span_of(lines[1], it.next()));
  static const QRegularExpression number(QStringLiteral("\\d+"));
  for (int i = 0; i < 2; ++i) {
    for (auto it = number.globalMatch(lines[i * 2]); it.hasNext();) {
      const auto match = it.next();
      spans.numbers[i].push_back({match.captured(), span_of(lines[i * 2], match)});
    }
  }
  return spans;
}

// On a fraction cell the middle of the i-th number of the first and the third line lies between
// the ends of the i-th bar.
void expect_numbers_over_bars(const sheet::Cell& cell, const QFont& font, const QImage& device,
                              const std::string& where) {
  const QFontMetricsF metrics(font, const_cast<QImage*>(&device));
  const auto spans = fraction_spans(cell.value, metrics);
  if (!spans) return;
  for (const auto& numbers : spans->numbers) {
    ASSERT_EQ(numbers.size(), spans->bars.size()) << where << " numbers and bars differ";
    for (std::size_t i = 0; i < numbers.size(); ++i) {
      const auto& [digits, span] = numbers[i];
      const double middle = (span.left + span.right) / 2;
      EXPECT_GT(middle, spans->bars[i].left) << where << " " << digits.toStdString();
      EXPECT_LT(middle, spans->bars[i].right) << where << " " << digits.toStdString();
    }
  }
}

// Every text of the sheet's printed pages fits the room it has on the device, on paper each line of
// a wrapped problem cell too (a screen rounds glyphs to whole pixels, up to 2 % larger); returns
// the problem cell whose text is widest.
std::optional<Longest> expect_texts_whole(const sheet::Sheet& sheet, const QImage& device,
                                          bool on_paper = false) {
  const auto print = sheet_print(sheet);
  if (!print) return std::nullopt;
  std::optional<Longest> longest;
  for (const sheet::Range& page : print->pages) {
    for (const auto& [ref, cell] : sheet.cells()) {
      const auto fit = cell_text_fit(sheet, print->geometry, page, ref, device);
      if (!fit) continue;
      EXPECT_LE(fit->text.width(), fit->room.width() + 1e-6)
          << sheet.name() << " " << sheet::to_a1(sheet::Range(ref)) << " " << cell.value;
      // A line the program has to draw smaller is marked to shrink in the workbook too, so a
      // spreadsheet application shrinks it as well instead of cutting it at the cell's edge.
      if (!cell.style.wrap && fit->font.pointSizeF() < cell.style.font_size - 0.01) {
        EXPECT_TRUE(cell.style.shrink_to_fit)
            << sheet.name() << " " << sheet::to_a1(sheet::Range(ref)) << " " << cell.value;
      }
      if (ref.row < kFirstProblemRow) continue;
      if (on_paper && cell.style.wrap) {
        const std::string where = sheet.name() + " " + sheet::to_a1(sheet::Range(ref));
        expect_lines_whole(cell, *fit, device, where);
        expect_numbers_over_bars(cell, fit->font, device, where);
      }
      if (!longest || fit->text.width() > longest->fit.text.width()) longest = Longest{ref, *fit};
    }
  }
  return longest;
}

TEST(Paper, WrittenSheetsPrintOnTheirPagesWithEveryTextWhole) {
  xingya::test::TempAssetDir assets;
  xingya::test::TempOutputDir out;
  problems::Random random(15);
  const QImage printer = device_at(1200);
  const QImage screen = device_at(kScreenDpi);
  for (const auto& sample : xingya::test::paper_samples()) {
    SCOPED_TRACE(sample.name);
    const QString file = out.file(QStringLiteral("sample.xlsx"));
    ASSERT_TRUE(xingya::test::write_paper_sample(sample, random, file));
    const sheet::Workbook wb = sheet::Workbook::open(to_fs_path(file));
    EXPECT_EQ(page_count(wb), sample.pages);
    for (std::size_t i = 0; i < wb.sheet_count(); ++i) {
      expect_texts_whole(wb.sheet(i), printer, true);
      expect_texts_whole(wb.sheet(i), screen);
    }
  }
}

// Each number of an answer stands whole within its fraction's bar, in the face and at the size
// its cell is written in, whose "——" is narrower than the columns the number lines leave for
// it. A hundred pages hold results of two digits and differences 10/10 - b/10, whose one-digit
// result stands a column left of its denominator 10.
TEST(Paper, AnswerFractionsStandWithinTheirBars) {
  problems::Random random(11);
  Options options;
  options.answers = true;
  options.pages = 100;
  options.font_size = "字号：大号";
  const BuiltWorkbook built = build_single_type(
      *problems::registry().find("in10_fenshu_bidaxiao_and_jiajian_hunhe"), options, random);
  ASSERT_TRUE(built.ok()) << built.error;
  const QImage device = device_at(1200);
  int measured = 0;
  int wide_results = 0;
  int shifted_results = 0;
  for (std::size_t s = 0; s < built.workbook.sheet_count(); ++s) {
    const sheet::Sheet& sheet = built.workbook.sheet(s);
    if (!sheet.name().ends_with("_答案")) continue;
    for (const auto& [ref, cell] : sheet.cells()) {
      if (ref.row < kFirstProblemRow) continue;
      const std::string where = sheet.name() + " " + sheet::to_a1(sheet::Range(ref));
      QFont font(QString::fromStdString(cell.style.font_name));
      ASSERT_EQ(QFontInfo(font).family(), font.family()) << where << " face missing";
      font.setPointSizeF(cell.style.font_size);
      const QFontMetricsF metrics(font, const_cast<QImage*>(&device));
      const auto spans = fraction_spans(cell.value, metrics);
      ASSERT_TRUE(spans) << where << " " << cell.value;
      for (const auto& numbers : spans->numbers) {
        ASSERT_EQ(numbers.size(), spans->bars.size()) << where << " " << cell.value;
        for (std::size_t i = 0; i < numbers.size(); ++i) {
          const auto& [digits, span] = numbers[i];
          const Span& bar = spans->bars[i];
          EXPECT_TRUE(span.left >= bar.left && span.right <= bar.right)
              << where << " " << digits.toStdString() << " at " << span.left << ".." << span.right
              << ", its bar at " << bar.left << ".." << bar.right << "\n"
              << cell.value;
          ++measured;
        }
      }
      if (spans->bars.size() == 3) {
        const auto& top = spans->numbers[0];
        wide_results += top[2].first.size() == 2;
        shifted_results += top[0].first == QStringLiteral("10");
      }
    }
  }
  EXPECT_GE(measured, 100 * 56 * 2 * 2);
  EXPECT_GT(wide_results, 10);
  EXPECT_GT(shifted_results, 10);
}

// 中号 three-operand answers of two-digit numbers ("47 - 24 + 52 = 75") fit their cell in the
// workbook's font as they do in a spreadsheet application, so they print at their own size or
// at most a hair smaller; in the CJK font, whose digits are 8 % wider, they did not fit. Those
// with 100 are wider than the cell in any font and are drawn smaller.
TEST(Paper, MiddleSizeThreeOperandAnswersKeepTheirSize) {
  problems::Random random(7);
  Options options;
  options.font_size = "字号：中号";
  const auto drawn = problems::draw_page(*problems::registry().find("in100_lianjia_and_lianjian"),
                                         options, random);
  ASSERT_TRUE(drawn.ok());
  sheet::Workbook wb = new_workbook();
  const sheet::Sheet& s = write_answer_sheet(wb, 1, "100以内连续加法连续减法混合",
                                             problems::answers_of(drawn.pairs), "答案", options);
  const QImage device = device_at(1200);
  ASSERT_TRUE(expect_texts_whole(s, device));
  const auto print = sheet_print(s);
  int answers = 0;
  for (const auto& [ref, cell] : s.cells()) {
    if (ref.row < kFirstProblemRow || cell.value.find("100") != std::string::npos) continue;
    const auto fit = cell_text_fit(s, print->geometry, print->pages.front(), ref, device);
    ASSERT_TRUE(fit);
    EXPECT_GE(fit->font.pointSizeF(), 16.5 * 0.97) << cell.value;
    EXPECT_EQ(fit->font.families().value(0), QStringLiteral("Carlito"));
    ++answers;
  }
  EXPECT_GT(answers, 50);
}

// The question and the answer sheet of a vertical page get the same rows, whichever sheet's cells
// hold more lines, so fitted to their page they print at one scale.
TEST(Paper, VerticalAnswerSheetsPrintAtTheirQuestionSheetsScale) {
  problems::Random random(3);
  for (const char* id : {"in100_2_jia_1_bujinwei_shushi", "in100_2_lianxu_jiajian_zonghe_shushi"}) {
    for (const int mode : {0, 2}) {  // 竖式填空, 仅竖式: shorter questions than answers
      SCOPED_TRACE(std::string(id) + " mode " + std::to_string(mode));
      Options options;
      options.answers = true;
      options.tiankong = mode == 0;
      options.shushi_moshi = mode == 0 ? 1 : mode;
      const BuiltWorkbook built =
          build_single_type(*problems::registry().find(id), options, random);
      ASSERT_TRUE(built.ok()) << built.error;
      const sheet::Sheet& question = *built.workbook.find_sheet("口算1");
      const sheet::Sheet& answer = *built.workbook.find_sheet("口算1_答案");
      EXPECT_EQ(question.row_heights(), answer.row_heights());
      EXPECT_DOUBLE_EQ(sheet_print(question)->scale, sheet_print(answer)->scale);
    }
  }
}

// A text wider than every cell it may use is drawn smaller, never cut.
TEST(Paper, TooWideTextShrinksToItsRoom) {
  sheet::Workbook wb;
  sheet::Sheet& s = wb.sheet(0);
  s.set_column_width("A:B", "10");
  s.set_value({0, 0}, "47 - 24 + 52 = 75 还有很长的一段话");
  s.set_value({0, 1}, "x");
  s.set_value({1, 0}, "溢出到旁边的空格里");
  s.set_value({2, 1}, "第一行\n第二行\n第三行\n第四行");
  s.set_font_size("A1:B3", 20);
  const SheetGeometry geometry(s, *print_block(s));
  const QImage device = device_at(600);
  const auto cut = cell_text_fit(s, geometry, geometry.block(), {0, 0}, device);
  ASSERT_TRUE(cut);
  EXPECT_LT(cut->font.pointSizeF(), 20);
  EXPECT_LE(cut->text.width(), cut->room.width());
  EXPECT_NEAR(cut->room.width(), geometry.column_width(0) - 3, 0.5) << "only its own cell";

  const auto spill = cell_text_fit(s, geometry, geometry.block(), {1, 0}, device);
  ASSERT_TRUE(spill);
  EXPECT_GT(spill->room.width(), geometry.column_width(0)) << "spills into the empty B2";

  const auto wrapped = cell_text_fit(s, geometry, geometry.block(), {2, 1}, device);
  ASSERT_TRUE(wrapped);
  EXPECT_LT(wrapped->font.pointSizeF(), 20);
  EXPECT_LE(wrapped->text.height(), wrapped->room.height());
}

// --- through the real CUPS PDF printer ---

std::optional<int> pdf_pages(const QString& pdf) {
  QProcess process;
  process.start(QStringLiteral("pdfinfo"), {pdf});
  if (!process.waitForFinished(xingya::test::scaled_ms(60'000)) || process.exitCode() != 0)
    return std::nullopt;
  const auto match = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                         .match(QString::fromUtf8(process.readAllStandardOutput()));
  if (!match.hasMatch()) return std::nullopt;
  return match.captured(1).toInt();
}

// The PDF file that appeared in the folder, once cups-pdf has finished writing it.
std::optional<QString> wait_for_pdf(const QString& folder, const QString& pattern,
                                    const QStringList& before) {
  const QDeadlineTimer deadline(xingya::test::scaled_ms(90'000));
  while (!deadline.hasExpired()) {
    QThread::msleep(500);
    for (const QString& name : QDir(folder).entryList({pattern}, QDir::Files)) {
      if (before.contains(name)) continue;
      const QString path = folder + "/" + name;
      const qint64 size = QFileInfo(path).size();
      QThread::msleep(500);
      if (size > 0 && size == QFileInfo(path).size() && pdf_pages(path)) return path;
    }
  }
  return std::nullopt;
}

// A template page, a 中号 three-operand answer sheet and a 大号 填空 question sheet: one page of
// paper each, every text whole.
TEST(Paper, RealPrinterPrintsEachSheetOnOnePage) {
  const QString pdf_dir = qEnvironmentVariable("XINGYA_TEST_PDF_DIR");
  if (pdf_dir.isEmpty()) GTEST_SKIP() << "no PDF printer (run under scripts/with-printer.sh)";
  xingya::test::TempAssetDir assets;
  xingya::test::TempOutputDir out;
  problems::Random random(2025);
  Options options;
  BuiltWorkbook built =
      build_single_type(*problems::registry().find("coushifa_A"), options, random);
  ASSERT_TRUE(built.ok()) << built.error;

  const auto& chains = *problems::registry().find("in100_lianjia_and_lianjian");
  options.font_size = "字号：中号";
  const auto three = problems::draw_page(chains, options, random);
  ASSERT_TRUE(three.ok());
  write_answer_sheet(built.workbook, 2, chains.title(options), problems::answers_of(three.pairs),
                     "答案", options);
  const auto& carries = *problems::registry().find("in20_jinweijia_and_tuiweijian");
  options.font_size = "字号：大号";
  options.tiankong = true;
  const auto blanks = problems::draw_page(carries, options, random);
  ASSERT_TRUE(blanks.ok());
  write_standard_sheet(built.workbook, 3, carries.title(options),
                       problems::questions_of(blanks.pairs), options);

  xingya::test::FakeHost host;
  options.print_preview = true;
  ASSERT_TRUE(finish_workbook(built.workbook, QStringLiteral("paper-fidelity"), options, host));
  const sheet::Workbook saved = sheet::Workbook::open(to_fs_path(host.print_target));
  ASSERT_EQ(saved.sheet_count(), 3u);
  const QImage printer_dpi = device_at(1200);
  for (std::size_t i = 0; i < saved.sheet_count(); ++i) {
    SCOPED_TRACE(saved.sheet(i).name());
    const auto longest = expect_texts_whole(saved.sheet(i), printer_dpi);
    ASSERT_TRUE(longest);
  }

  const QStringList before = QDir(pdf_dir).entryList({"*.pdf"}, QDir::Files);
  platform::CupsPrinters cups;
  daying(host.print_target, host, cups);
  ASSERT_EQ(host.status.last(), QStringLiteral("文件打印中...（每一张题目都不一样）"));
  const auto pdf = wait_for_pdf(pdf_dir, QStringLiteral("*paper-fidelity*.pdf"), before);
  ASSERT_TRUE(pdf) << "no PDF from the printer";
  EXPECT_EQ(pdf_pages(*pdf), 3);
}

// --- in LibreOffice ---

// LibreOffice Calc converts the sample workbooks to PDF in one run (CI installs it; a machine
// without it skips, unless XINGYA_REQUIRE_LIBREOFFICE is set, as CI does).
TEST(Paper, LibreOfficePrintsEverySampleOnItsPages) {
  const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
  if (soffice.isEmpty()) {
    if (qEnvironmentVariableIsSet("XINGYA_REQUIRE_LIBREOFFICE"))
      FAIL() << "LibreOffice (soffice) is required here but not installed";
    GTEST_SKIP() << "LibreOffice (soffice) is not installed: the page counts in it are not checked";
  }
  xingya::test::TempAssetDir assets;
  xingya::test::TempOutputDir out;
  QTemporaryDir work;
  problems::Random random(16);
  const auto& samples = xingya::test::paper_samples();
  QStringList files;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const QString file = work.filePath(QStringLiteral("sample%1.xlsx").arg(i));
    ASSERT_TRUE(xingya::test::write_paper_sample(samples[i], random, file)) << samples[i].name;
    files << file;
  }

  QProcess process;
  process.setProcessChannelMode(QProcess::MergedChannels);
  // A profile of its own, so a desktop instance or another test run is never joined.
  process.start(soffice, QStringList{QStringLiteral("-env:UserInstallation=file://") +
                                         work.filePath(QStringLiteral("profile")),
                                     QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                                     QStringLiteral("pdf"), QStringLiteral("--outdir"),
                                     work.filePath(QStringLiteral("pdf"))} +
                             files);
  ASSERT_TRUE(process.waitForFinished(xingya::test::scaled_ms(240'000)))
      << "LibreOffice did not finish";
  const QString log = QString::fromUtf8(process.readAll());
  ASSERT_EQ(process.exitCode(), 0) << log.toStdString();

  for (std::size_t i = 0; i < samples.size(); ++i) {
    SCOPED_TRACE(samples[i].name);
    const QString pdf = work.filePath(QStringLiteral("pdf/sample%1.pdf").arg(i));
    EXPECT_EQ(pdf_pages(pdf), samples[i].pages) << log.toStdString();
  }
}

}  // namespace
}  // namespace xingya::worksheet
