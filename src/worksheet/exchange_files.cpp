/*
 * Reads and writes the two exchange files as GB18030 text, one problem per line. append encodes
 * all lines in memory before opening a file, writing the question file first and the answer file
 * only when that succeeds; take_lines reads a whole file, deletes it, then splits and trims.
 * run_variant ties the registry's variants to append, returning an empty string on success.
 */
#include "worksheet/exchange_files.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include "platform/paths.h"
#include "problems/common/registry.h"

namespace xingya::worksheet {
namespace {

constexpr const char* kEncoding = "GB18030";

#ifdef Q_OS_WIN
constexpr const char* kLineEnd = "\r\n";
#else
constexpr const char* kLineEnd = "\n";
#endif

bool append_lines(const QString& path, const std::vector<QString>& lines) {
  QStringEncoder encoder(kEncoding);
  if (!encoder.isValid()) return false;
  QByteArray bytes;
  for (const QString& line : lines) {
    bytes += encoder.encode(line);
    bytes += kLineEnd;
  }
  // hasError covers every line encoded so far, so a single unencodable character leaves the file
  // untouched.
  if (encoder.hasError()) return false;
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) return false;
  return file.write(bytes) == bytes.size() && file.flush();
}

ExchangeFiles::Lines take_lines(const QString& path) {
  ExchangeFiles::Lines out;
  QFile file(path);
  if (!file.exists()) return out;
  QStringDecoder decoder(kEncoding);
  if (!decoder.isValid() || !file.open(QIODevice::ReadOnly)) {
    out.ok = false;
    return out;
  }
  const QString text = decoder.decode(file.readAll());
  file.close();
  // Lines left in the file would be read again with the next sheet's.
  if (!file.remove()) {
    out.ok = false;
    return out;
  }
  // With Windows line ends each piece keeps a trailing '\r', which trimmed removes: "a\r\nb\r\n"
  // splits into "a\r", "b\r" and "", giving a and b. An empty file gives no lines; blank lines
  // inside stay as empty strings.
  QStringList pieces = text.split(QLatin1Char('\n'));
  // The last line end closes the last line; it does not open an empty one.
  if (!pieces.isEmpty() && pieces.back().isEmpty()) pieces.pop_back();
  out.lines.reserve(static_cast<std::size_t>(pieces.size()));
  for (const QString& piece : pieces) out.lines.push_back(piece.trimmed().toStdString());
  return out;
}

}  // namespace

ExchangeFiles::ExchangeFiles() : ExchangeFiles(platform::output_dir()) {}

ExchangeFiles::ExchangeFiles(QString folder) : folder_(std::move(folder)) {}

QString ExchangeFiles::question_path() const { return folder_ + QStringLiteral("/超级出题.txt"); }

QString ExchangeFiles::answer_path() const {
  return folder_ + QStringLiteral("/超级出题_答案.txt");
}

bool ExchangeFiles::append(const std::vector<problems::ProblemPair>& pairs) const {
  // The folder is created first, so append also works in a fresh output folder.
  if (!QDir().mkpath(folder_)) return false;
  std::vector<QString> questions, answers;
  questions.reserve(pairs.size());
  answers.reserve(pairs.size());
  for (const problems::ProblemPair& pair : pairs) {
    questions.push_back(QString::fromStdString(pair.question));
    answers.push_back(QString::fromStdString(pair.answer));
  }
  return append_lines(question_path(), questions) && append_lines(answer_path(), answers);
}

ExchangeFiles::Lines ExchangeFiles::take_questions() const { return take_lines(question_path()); }

ExchangeFiles::Lines ExchangeFiles::take_answers() const { return take_lines(answer_path()); }

namespace {

// A file that is already missing counts as removed.
bool remove_file(const QString& path) { return QFile::remove(path) || !QFile::exists(path); }

}  // namespace

bool ExchangeFiles::remove() const {
  // Both removals run before the results are combined, so the answer file is deleted even when the
  // question file is not.
  const bool questions = remove_file(question_path());
  return remove_file(answer_path()) && questions;
}

std::string run_variant(const std::string& name, const Options& options, problems::Random& random,
                        const ExchangeFiles& files) {
  const auto variant = problems::registry().find_variant(name);
  if (!variant) return "未知题型：" + name;
  const problems::DrawOutcome drawn = problems::draw_variant(*variant, options, random);
  if (!drawn.ok()) return drawn.error;
  if (!files.append(drawn.pairs)) return kExchangeWriteError;
  return {};
}

}  // namespace xingya::worksheet
