#pragma once

#include <QImage>
#include <QString>
#include <cstdlib>

#include "worksheet/writer_host.h"

namespace xingya::bench {

// The window's side of a run, doing nothing but keeping the picture and the error it was given.
class QuietHost : public worksheet::WriterHost {
 public:
  void show_status(const QString&) override {}
  void append_status(const QString&) override {}
  void show_picture(const QImage& picture) override { shown = picture; }
  void set_print_target(const QString&) override {}
  void play_cue(const QString&) override {}
  void show_error(const QString& text) override { error = text; }
  platform::Desktop& desktop() override { std::abort(); }

  QImage shown;
  QString error;
};

}  // namespace xingya::bench
