// The committed asset folder against the table of the tool that makes it, and the start-up check.

#include <gtest/gtest.h>
#include <zip.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QSet>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <pugixml.hpp>
#include <string>

#include "../../tools/make_assets/asset_table.h"
#include "platform/required_assets.h"
#include "support/test_env.h"

namespace xingya::platform {
namespace {

using assets::AssetKind;
using assets::AssetSpec;

// Reads the folder from XINGYA_ASSET_SOURCE; an unset variable gives an empty string, which the
// first table test rejects before looking for any file.
QString source_dir() { return qEnvironmentVariable("XINGYA_ASSET_SOURCE"); }

QString source_path(const AssetSpec& spec) {
  return source_dir() + '/' + QString::fromUtf8(spec.name);
}

// Reads four bytes at `at` as a little-endian number, starting from the highest byte and shifting
// each earlier one in below it: bytes 10 00 00 00 give 16. Callers keep at + 3 inside b.
std::uint32_t u32(const QByteArray& b, qsizetype at) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<std::uint8_t>(b[at + i]);
  return v;
}
// Two little-endian bytes: low byte first, so 44 AC gives 0xAC44, which is 44100.
std::uint16_t u16(const QByteArray& b, qsizetype at) {
  return static_cast<std::uint16_t>(static_cast<std::uint8_t>(b[at]) |
                                    (static_cast<std::uint8_t>(b[at + 1]) << 8));
}
// Reinterprets the unsigned pair as a signed PCM sample, so FF FF becomes -1 and not 65535.
std::int16_t sample(const QByteArray& b, qsizetype at) {
  return static_cast<std::int16_t>(u16(b, at));
}

// The reported format must match the kind in the table, and the decoded size must match the
// table's width and height.
void expect_picture(const AssetSpec& spec, const QByteArray& format) {
  QImageReader reader(source_path(spec));
  EXPECT_EQ(reader.format(), format);
  const QImage img = reader.read();
  ASSERT_FALSE(img.isNull()) << qPrintable(reader.errorString());
  EXPECT_EQ(img.width(), spec.width);
  EXPECT_EQ(img.height(), spec.height);
}

// 44100 Hz 16-bit PCM, the whole file accounted for, audible and not clipped. A cue is short; the
// loop of the music starts and ends near silence so that it joins without a click.
void expect_wav(const AssetSpec& spec) {
  QFile file(source_path(spec));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray b = file.readAll();
  // Forty-four bytes is a RIFF header, a 16-byte fmt chunk and a data chunk header. The fixed
  // offsets below assume this layout, with the samples starting at byte 44.
  ASSERT_GE(b.size(), 44);
  EXPECT_EQ(b.left(4), "RIFF");
  // The RIFF size counts every byte after its own eight, so a 1044-byte file must say 1036.
  EXPECT_EQ(u32(b, 4), static_cast<std::uint32_t>(b.size() - 8));
  EXPECT_EQ(b.mid(8, 8), "WAVEfmt ");
  EXPECT_EQ(u16(b, 20), 1);  // PCM
  const int channels = u16(b, 22);
  EXPECT_TRUE(channels == 1 || channels == 2);
  EXPECT_EQ(u32(b, 24), 44100u);
  EXPECT_EQ(u16(b, 34), 16);
  // Block align is the bytes per frame: 2 for mono, 4 for stereo.
  EXPECT_EQ(u16(b, 32), channels * 2);
  ASSERT_EQ(b.mid(36, 4), "data");
  const std::uint32_t data = u32(b, 40);
  // Requiring data + 44 to equal the file size rejects any trailing chunk or padding.
  ASSERT_EQ(static_cast<qsizetype>(data) + 44, b.size());

  // Scans every 16-bit sample, with both channels interleaved, for the largest magnitude.
  int peak = 0;
  for (qsizetype at = 44; at + 1 < b.size(); at += 2)
    peak = std::max(peak, std::abs(sample(b, at)));
  EXPECT_GT(peak, 3000) << "too quiet to hear";
  EXPECT_LT(peak, 32767) << "clipped";

  // Bytes divided by bytes per second: 176400 bytes of stereo is 176400 / (44100 * 2 * 2) = 1.0 s.
  const double seconds = static_cast<double>(data) / (44100.0 * channels * 2);
  if (spec.kind == AssetKind::Cue) {
    EXPECT_GT(seconds, 0.02);
    EXPECT_LT(seconds, 2.5);
  } else {
    // Music must last over four seconds. Its first and last samples stay under 200 of 32767, so
    // the loop's ends meet near zero.
    EXPECT_GT(seconds, 4.0);
    EXPECT_LT(std::abs(sample(b, 44)), 200);
    EXPECT_LT(std::abs(sample(b, b.size() - 2)), 200);
  }
}

// Returns an empty string when the entry is absent, cannot be opened or reads short. The caller's
// XML parse assertion then fails on it.
std::string read_zip_entry(zip_t* zip, const char* name) {
  zip_stat_t st;
  if (zip_stat(zip, name, 0, &st) != 0) return {};
  zip_file_t* f = zip_fopen(zip, name, 0);
  if (!f) return {};
  // The buffer is sized from the entry's uncompressed size reported by zip_stat.
  std::string text(st.size, '\0');
  const zip_int64_t got = zip_fread(f, text.data(), st.size);
  zip_fclose(f);
  return got == static_cast<zip_int64_t>(st.size) ? text : std::string{};
}

// One sheet "Sheet1"; the rows the program writes problems into (3, 5 ... 15, columns A-D) hold no
// value, and every cell of the working rows between them (4, 6 ... 16) holds the method's scheme.
void expect_template(const AssetSpec& spec) {
  const QByteArray path = source_path(spec).toUtf8();
  int err = 0;
  zip_t* zip = zip_open(path.constData(), ZIP_RDONLY, &err);
  ASSERT_NE(zip, nullptr) << "not a zip file";
  const std::string workbook_xml = read_zip_entry(zip, "xl/workbook.xml");
  const std::string sheet_xml = read_zip_entry(zip, "xl/worksheets/sheet1.xml");
  // The archive can be closed here because both entries are already copied into std::strings.
  zip_close(zip);

  pugi::xml_document workbook;
  ASSERT_TRUE(workbook.load_string(workbook_xml.c_str()));
  const auto sheets = workbook.select_nodes("/workbook/sheets/sheet");
  ASSERT_EQ(sheets.size(), 1u);
  EXPECT_STREQ(sheets.first().node().attribute("name").value(), "Sheet1");

  pugi::xml_document sheet;
  ASSERT_TRUE(sheet.load_string(sheet_xml.c_str()));
  QSet<QString> valued;
  // A cell counts as valued only if it has a <v> value or an inline <is> string; a styled but
  // empty <c> does not. It is keyed by its reference, such as "B4".
  for (const auto& c : sheet.select_nodes("//sheetData/row/c")) {
    if (c.node().child("v") || c.node().child("is")) valued.insert(c.node().attribute("r").value());
  }
  // Checks rows 3 to 16 in columns A to D: even rows must hold a value and odd rows must not. So
  // A3 must be absent from `valued` and A4 present.
  for (int row = 3; row <= 16; ++row) {
    for (const char col : {'A', 'B', 'C', 'D'}) {
      const QString cell = QString(QChar(col)) + QString::number(row);
      EXPECT_EQ(valued.contains(cell), row % 2 == 0) << qPrintable(cell);
    }
  }
}

// Each table entry is checked by the validator for its kind; SCOPED_TRACE puts the asset's name on
// every failure inside the loop.
TEST(AssetFolder, EveryAssetOfTheTableIsThereInItsFormat) {
  ASSERT_FALSE(source_dir().isEmpty());
  for (const AssetSpec& spec : assets::asset_table()) {
    SCOPED_TRACE(spec.name);
    // An ASSERT inside the loop ends the whole test at the first missing file, so later entries go
    // unchecked on that run.
    ASSERT_TRUE(QFileInfo(source_path(spec)).isFile());
    switch (spec.kind) {
      case AssetKind::Button:
      case AssetKind::Picture:
        expect_picture(spec, "png");
        break;
      case AssetKind::Icon:
        expect_picture(spec, "ico");
        break;
      case AssetKind::Cue:
      case AssetKind::Music:
        expect_wav(spec);
        break;
      case AssetKind::Workbook:
        expect_template(spec);
        break;
    }
  }
}

// A file left over from an old name would be copied beside the program for nothing.
TEST(AssetFolder, HoldsNothingButTheTable) {
  // Walks subfolders too. Each file's path relative to the folder, with '/' separators, must equal
  // a table name, so names that include a folder match files inside it.
  QSet<QString> names;
  for (const AssetSpec& spec : assets::asset_table()) names.insert(QString::fromUtf8(spec.name));
  QDirIterator it(source_dir(), QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString name = QDir(source_dir()).relativeFilePath(it.next());
    EXPECT_TRUE(names.contains(name)) << qPrintable(name);
  }
}

// Every picture the main window needs must be a Button or Picture entry of the table, and there
// must be exactly 26 of them.
TEST(RequiredAssets, MainWindowPicturesArePicturesOfTheTable) {
  QSet<QString> pictures;
  for (const AssetSpec& spec : assets::asset_table()) {
    if (spec.kind == AssetKind::Button || spec.kind == AssetKind::Picture) {
      pictures.insert(QString::fromUtf8(spec.name));
    }
  }
  const QStringList wanted = main_window_pictures();
  EXPECT_EQ(wanted.size(), 26);  // 14 toolbar pictures, welcome, resources header and 10 packs
  for (const QString& name : wanted) EXPECT_TRUE(pictures.contains(name)) << qPrintable(name);
}

TEST(RequiredAssets, ReportsExactlyTheMissingOnesInOrder) {
  test::TempAssetDir dir;
  // The fresh directory must first report nothing missing, so each entry in the final list comes
  // from the removals below.
  EXPECT_TRUE(missing_assets(main_window_pictures()).isEmpty());

  const QString pack = QStringLiteral("resource/数学公开课_50节.png");
  ASSERT_TRUE(QFile::remove(dir.file(pack)));
  ASSERT_TRUE(QFile::remove(dir.file("game.png")));
  // A folder under a picture's name is no picture.
  ASSERT_TRUE(QFile::remove(dir.file("welcome.png")));
  // The directory keeps a path named welcome.png existing, so the check must require a file and
  // not just a path.
  ASSERT_TRUE(QDir().mkdir(dir.file("welcome.png")));

  // The expected order is not the removal order: the pack, removed first, is expected last.
  EXPECT_EQ(missing_assets(main_window_pictures()), QStringList({"game.png", "welcome.png", pack}));
}

}  // namespace
}  // namespace xingya::platform
