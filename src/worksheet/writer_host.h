#pragma once

#include <QImage>
#include <QString>

namespace xingya::platform {
class Desktop;
}

namespace xingya::worksheet {

// What the workbook writers and the print action need of the main window: its two panes, the
// print target, the cues and the desktop. The main window implements it; tests record it.
class WriterHost {
 public:
  virtual ~WriterHost() = default;
  // Clears the status pane and writes the text.
  virtual void show_status(const QString& text) = 0;
  // Adds a line under the status pane's text.
  virtual void append_status(const QString& line) = 0;
  // Clears the output pane and shows the picture; the host keeps its own copy.
  virtual void show_picture(const QImage& picture) = 0;
  // readyfor_print: the path of the last saved workbook, without extension.
  virtual void set_print_target(const QString& path) = 0;
  // Plays a cue of the asset folder by file name ("page_2.wav") whatever 静音 says: the
  // writers decide from their Options snapshot.
  virtual void play_cue(const QString& wav) = 0;
  // Tells the user an action failed, in a box titled "错误提示".
  virtual void show_error(const QString& text) = 0;
  virtual platform::Desktop& desktop() = 0;
};

}  // namespace xingya::worksheet
