#pragma once

#include <QImage>
#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

#include "platform/platform.h"

namespace xingya::platform {

// Records every cue; open() fails when told to.
class FakeSound : public Sound {
 public:
  bool open() override;
  void play(const QString& wav_path) override;
  void play_music(const QString& path, int loops) override;
  void stop_music() override;

  bool fail_open = false;
  QStringList played;  // file names (without folder) of the cues and music, in order
  bool music_playing = false;
  QString music;        // file name of the music last started
  int music_loops = 0;  // its loop count (-1: for ever)
  int music_stops = 0;  // calls of stop_music(), whether or not music was playing

 private:
  bool silent_ = false;
};

struct ShownMessage {
  QString kind;  // "info", "warning", "error", "yes_no"
  QString title;
  QString text;
};

// Records every box; yes/no boxes take their answers from `answers` (yes when it runs out).
class FakeMessages : public Messages {
 public:
  void info(const QString& title, const QString& text) override;
  void warning(const QString& title, const QString& text) override;
  void error(const QString& title, const QString& text) override;
  bool ask_yes_no(const QString& title, const QString& text) override;

  std::vector<ShownMessage> shown;
  std::deque<bool> answers;
};

class FakeDesktop : public Desktop {
 public:
  bool open_folder(const QString& path) override;
  bool open_url(const QString& url) override;
  bool open_file(const QString& path) override;

  QStringList folders, urls, files;
  bool refuse = false;
};

// A printer double: a list of printers, a default that set_default changes, and print jobs
// rendered into images (one QImage per page).
class FakePrinters : public Printers {
 public:
  std::optional<QStringList> list() override;
  std::optional<QString> default_printer() override;
  bool set_default(const QString& name, QString* error) override;
  bool print(const QString& job_name, const PagePainter& pages, QString* error) override;

  std::optional<QStringList> names = QStringList{};
  std::optional<QString> default_name;
  bool fail_set_default = false;
  bool fail_print = false;
  // Called as each page of a job begins, with its number from 1, on the job's thread.
  std::function<void(int page)> on_new_page;
  struct Job {
    QString name;
    std::vector<QImage> pages;
  };
  std::vector<Job> jobs;
};

}  // namespace xingya::platform
