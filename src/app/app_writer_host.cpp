/*
 * Forwards each writer request to the App: status text and pictures go to the main window's output
 * panes, the print target to the shared state, and cues and error boxes to the App's sound and
 * message services.
 */
#include "app/app_writer_host.h"

#include <QImage>

#include "app/app.h"
#include "app/main_window.h"

namespace xingya::app {

void AppWriterHost::show_status(const QString& text) { app_.window().set_status(text); }

void AppWriterHost::append_status(const QString& line) { app_.window().append_status_line(line); }

void AppWriterHost::show_picture(const QImage& picture) {
  // Clearing first makes the picture the only content of the output pane.
  app_.window().clear_output();
  app_.window().insert_output_image(picture);
}

void AppWriterHost::set_print_target(const QString& path) { app_.set_print_target(path); }

// The writers decide from their own Options snapshot whether 静音 silences a cue.
void AppWriterHost::play_cue(const QString& wav) { app_.play_cue_unmuted(wav); }

void AppWriterHost::show_error(const QString& text) {
  app_.services().messages->error(QStringLiteral("错误提示"), text);
}

platform::Desktop& AppWriterHost::desktop() { return *app_.services().desktop; }

}  // namespace xingya::app
