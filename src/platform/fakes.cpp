/*
 * Test doubles that record what the application asks of the platform instead of reaching a sound
 * device, message box, desktop or spooler. Sound, messages and desktop append each call to public
 * lists and answer from public switches such as fail_open, answers and refuse. FakePrinters runs
 * the job's PagePainter against ImagePages, a paged device that paints each page into its own
 * QImage, so tests can inspect the pages of each finished job. A job is stored only when drawing
 * and ending both succeed.
 */
#include "platform/fakes.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace xingya::platform {

bool FakeSound::open() {
  // Once open fails, later play and play_music calls are dropped until an open succeeds and clears
  // silent_.
  silent_ = fail_open;
  return !fail_open;
}

void FakeSound::play(const QString& wav_path) {
  if (silent_) return;
  played << QFileInfo(wav_path).fileName();
}

void FakeSound::play_music(const QString& path, int loops) {
  if (silent_) return;
  music = QFileInfo(path).fileName();
  played << music;
  music_loops = loops;
  music_playing = true;
}

void FakeSound::stop_music() {
  // Counts every call, even with nothing playing.
  ++music_stops;
  music_playing = false;
}

void FakeMessages::info(const QString& title, const QString& text) {
  shown.push_back({QStringLiteral("info"), title, text});
}

void FakeMessages::warning(const QString& title, const QString& text) {
  shown.push_back({QStringLiteral("warning"), title, text});
}

void FakeMessages::error(const QString& title, const QString& text) {
  shown.push_back({QStringLiteral("error"), title, text});
}

bool FakeMessages::ask_yes_no(const QString& title, const QString& text) {
  // Each queued answer is used once, front first.
  shown.push_back({QStringLiteral("yes_no"), title, text});
  if (answers.empty()) return true;
  const bool answer = answers.front();
  answers.pop_front();
  return answer;
}

bool FakeDesktop::open_folder(const QString& path) {
  // The path is recorded even when refuse makes the call return false.
  folders << path;
  return !refuse;
}

bool FakeDesktop::open_url(const QString& url) {
  urls << url;
  return !refuse;
}

bool FakeDesktop::open_file(const QString& path) {
  files << path;
  return !refuse;
}

namespace {

// A paged device whose pages are images. It is a QPdfWriter only to be a real
// QPagedPaintDevice with an A4 page layout; nothing is ever painted on the writer itself.
// The job's painter paints on the current page image, and newPage() moves it to a fresh
// image, carrying the painter's state over as a printer would.
class ImagePages : public QPdfWriter {
 public:
  // At 96 dpi an A4 sheet of 210 x 297 mm comes to about 794 x 1123 pixels per page image.
  static constexpr int kDpi = 96;

  ImagePages(QPainter& painter, const std::function<void(int)>& on_new_page)
      : QPdfWriter(&sink_), painter_(painter), on_new_page_(on_new_page) {
    setResolution(kDpi);
    // The same A4 portrait layout without margins that CupsPrinters sets on its QPrinter, so the
    // drawing sees the same sheet.
    setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
  }

  bool begin() {
    // The first page exists before the painter starts on it, and announce_page reports it as page
    // 1.
    pages_.push_back(blank_page());
    announce_page();
    return painter_.begin(&pages_.back());
  }

  bool newPage() override {
    // The state is read before end(), because begin() on the fresh image starts the painter from
    // defaults; restore() then puts the pen, font, transform and the rest back.
    const State state = save();
    if (!painter_.end()) return false;
    pages_.push_back(blank_page());
    announce_page();
    if (!painter_.begin(&pages_.back())) return false;
    restore(state);
    return true;
  }

  bool end() { return painter_.end(); }

  std::vector<QImage> take_pages() { return std::move(pages_); }

 private:
  struct State {
    QPen pen;
    QBrush brush;
    QFont font;
    QTransform transform;
    QPainter::RenderHints hints;
    QBrush background;
    Qt::BGMode background_mode;
    qreal opacity;
  };

  QImage blank_page() const {
    const QSize size = pageLayout().fullRectPixels(kDpi).size();
    QImage page(size, QImage::Format_RGB32);
    // There are 0.0254 metres to an inch: 96 / 0.0254 is about 3779.5, rounded to 3780, so the
    // image reports 96 dpi.
    constexpr double kDotsPerMeter = kDpi / 0.0254;
    page.setDotsPerMeterX(qRound(kDotsPerMeter));
    page.setDotsPerMeterY(qRound(kDotsPerMeter));
    // An RGB32 image starts uninitialised, so the page is filled white before anything is drawn.
    page.fill(Qt::white);
    return page;
  }

  void announce_page() const {
    // The page was pushed just before, so pages_.size() is its number counted from 1.
    if (on_new_page_) on_new_page_(static_cast<int>(pages_.size()));
  }

  State save() const {
    return {painter_.pen(),
            painter_.brush(),
            painter_.font(),
            painter_.worldTransform(),
            painter_.renderHints(),
            painter_.background(),
            painter_.backgroundMode(),
            painter_.opacity()};
  }

  void restore(const State& s) {
    painter_.setPen(s.pen);
    painter_.setBrush(s.brush);
    painter_.setFont(s.font);
    painter_.setWorldTransform(s.transform);
    painter_.setRenderHints(s.hints);
    painter_.setBackground(s.background);
    painter_.setBackgroundMode(s.background_mode);
    painter_.setOpacity(s.opacity);
  }

  QBuffer sink_;
  QPainter& painter_;
  // A reference to the caller's function: FakePrinters::print passes its member on_new_page, which
  // outlives this local device.
  const std::function<void(int)>& on_new_page_;
  // The painter is always ended before a page is added, so growing the vector never moves an
  // image it paints on.
  std::vector<QImage> pages_;
};

}  // namespace

std::optional<QStringList> FakePrinters::list() { return names; }

std::optional<QString> FakePrinters::default_printer() { return default_name; }

bool FakePrinters::set_default(const QString& name, QString* error) {
  // A name counts as known only when names is set and holds it; with names nullopt every call
  // fails.
  const bool known = names && names->contains(name);
  // On failure default_name keeps its old value.
  if (fail_set_default || !known) {
    if (error) *error = QStringLiteral("无法设置默认打印机：%1").arg(name);
    return false;
  }
  default_name = name;
  return true;
}

bool FakePrinters::print(const QString& job_name, const PagePainter& pages, QString* error) {
  auto fail = [error](const QString& text) {
    if (error) *error = text;
    return false;
  };
  // These checks come before any drawing, so a refused job never calls pages.
  if (!default_name) return fail(QStringLiteral("没有可用的打印机"));
  if (fail_print) return fail(QStringLiteral("打印失败"));

  QPainter painter;
  ImagePages device(painter, on_new_page);
  // begin() opens page 1 so the painter is active before the callback draws.
  if (!device.begin()) return fail(QStringLiteral("打印失败"));
  const bool drawn = pages(device, painter);
  // The device is ended even when drawing failed, leaving the painter inactive.
  const bool ended = device.end();
  if (!drawn || !ended) return fail(QStringLiteral("打印失败"));
  // Only a whole job is stored, matching the all-or-nothing rule of Printers::print.
  jobs.push_back({job_name, device.take_pages()});
  return true;
}

}  // namespace xingya::platform
