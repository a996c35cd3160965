#pragma once

#include "worksheet/writer_host.h"

namespace xingya::app {

class App;

// The main window as the workbook writers see it: its two panes, the print target, cues and
// message boxes of the application.
class AppWriterHost : public worksheet::WriterHost {
 public:
  explicit AppWriterHost(App& app) : app_(app) {}

  void show_status(const QString& text) override;
  void append_status(const QString& line) override;
  void show_picture(const QImage& picture) override;
  void set_print_target(const QString& path) override;
  void play_cue(const QString& wav) override;
  void show_error(const QString& text) override;
  platform::Desktop& desktop() override;

 private:
  App& app_;
};

}  // namespace xingya::app
