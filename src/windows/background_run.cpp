#include "windows/background_run.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QEventLoop>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <memory>

namespace xingya::windows {
namespace {

constexpr int kPollMs = 100;

const QString kStopping = QStringLiteral("正在停止...");

// Keeps every window but the progress window open while the run goes on: the run still uses
// the window's objects.
class CloseGuard : public QObject {
 public:
  explicit CloseGuard(const QWidget*& allowed) : allowed_(allowed) {
    QCoreApplication::instance()->installEventFilter(this);
  }
  ~CloseGuard() override { QCoreApplication::instance()->removeEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Close || is_allowed(watched)) return false;
    event->ignore();
    return true;
  }

 private:
  // The title bar's close button and close() reach a window's handle before the window itself:
  // both must pass for the progress window to hear them.
  bool is_allowed(const QObject* watched) const {
    if (!allowed_) return false;
    return watched == allowed_ || watched == allowed_->windowHandle();
  }

  const QWidget*& allowed_;
};

class ProgressWindow : public QDialog {
 public:
  ProgressWindow(QWidget* parent, const QString& title, const RunTexts& texts,
                 problems::Progress& progress)
      : QDialog(parent), progress_(progress), texts_(texts) {
    setObjectName(QStringLiteral("run_progress"));
    setWindowTitle(title);
    setWindowModality(Qt::ApplicationModal);
    auto* layout = new QVBoxLayout(this);
    label_ = new QLabel(texts.working, this);
    bar_ = new QProgressBar(this);
    bar_->setFormat(QStringLiteral("%v/%m"));
    stop_ = new QPushButton(QStringLiteral("停止"), this);
    stop_->setObjectName(QStringLiteral("stop"));
    layout->addWidget(label_);
    layout->addWidget(bar_);
    layout->addWidget(stop_, 0, Qt::AlignRight);
    connect(stop_, &QPushButton::clicked, this, [this] { stop(); });
    setMinimumWidth(360);
    update_progress();
  }

  void update_progress() {
    if (progress_.stop_requested()) return;
    const int total = progress_.total();
    // A range of 0..0 keeps the bar moving while the run does not know its length yet.
    bar_->setRange(0, std::max(total, 0));
    if (total <= 0) return;
    const int done = std::min(progress_.done(), total);
    bar_->setValue(done);
    label_->setText(done == total ? texts_.finishing : texts_.working);
  }

 protected:
  // Esc and the close button stop the run; the window goes when the run has ended.
  void reject() override { stop(); }
  void closeEvent(QCloseEvent* event) override {
    stop();
    event->ignore();
  }

 private:
  void stop() {
    progress_.request_stop();
    label_->setText(kStopping);
    stop_->setEnabled(false);
  }

  problems::Progress& progress_;
  RunTexts texts_;
  QLabel* label_ = nullptr;
  QProgressBar* bar_ = nullptr;
  QPushButton* stop_ = nullptr;
};

}  // namespace

void run_in_background(QWidget* parent, const QString& title, const RunTexts& texts,
                       problems::Progress& progress, const std::function<void()>& work) {
  const QWidget* progress_window = nullptr;
  CloseGuard guard(progress_window);
  std::unique_ptr<QThread> thread(QThread::create(work));
  QEventLoop loop;
  QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit);
  QTimer quiet;
  quiet.setSingleShot(true);
  quiet.setTimerType(Qt::PreciseTimer);
  QObject::connect(&quiet, &QTimer::timeout, &loop, &QEventLoop::quit);
  quiet.start(kQuietRunMs);
  thread->start();
  loop.exec(QEventLoop::ExcludeUserInputEvents);
  quiet.stop();

  if (!thread->isFinished()) {
    ProgressWindow window(parent, title, texts, progress);
    progress_window = &window;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &window, [&window] { window.update_progress(); });
    poll.start(kPollMs);
    window.show();
    // A run that ended meanwhile has queued its finished signal: the loop sees it at once.
    if (!thread->isFinished()) loop.exec();
    progress_window = nullptr;
  }
  thread->wait();
}

void run_in_background(QWidget* parent, const QString& title, int sheets,
                       problems::Progress& progress, const std::function<void()>& work) {
  static const RunTexts kWriting{QStringLiteral("正在出题，请稍候..."),
                                 QStringLiteral("正在保存文件，请稍候...")};
  progress.set_total(sheets);
  run_in_background(parent, title, kWriting, progress, work);
}

}  // namespace xingya::windows
