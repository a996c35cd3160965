/*
 * Implements WriterHost for tests by recording each call for later inspection. show_status
 * replaces the status lines with the one given, and append_status adds a line after them.
 * Pictures, cues and errors pile up in call order, and desktop() hands out a FakeDesktop.
 */
#pragma once

#include <QImage>
#include <QStringList>
#include <vector>

#include "platform/fakes.h"
#include "worksheet/writer_host.h"

namespace xingya::test {

// Records what the writers show and play; the status pane is kept as its lines.
class FakeHost : public worksheet::WriterHost {
 public:
  // Replacing the list means a test sees only what came after the last show_status.
  void show_status(const QString& text) override { status = QStringList{text}; }
  void append_status(const QString& line) override { status << line; }
  void show_picture(const QImage& picture) override { pictures.push_back(picture); }
  void set_print_target(const QString& path) override { print_target = path; }
  void play_cue(const QString& wav) override { cues << wav; }
  void show_error(const QString& text) override { errors << text; }
  platform::Desktop& desktop() override { return fake_desktop; }

  QStringList status;
  std::vector<QImage> pictures;
  QString print_target;
  QStringList cues;
  QStringList errors;
  // desktop() returns this by reference, so tests can read what the writers asked it to open.
  platform::FakeDesktop fake_desktop;
};

}  // namespace xingya::test
