/*
 * Checks the test doubles that stand in for sound, message boxes and printers. The sound fake
 * records the file names it is given and ignores everything after a failed open. The message fake
 * logs every box and answers yes/no questions from a queue. The printer fake needs a default set
 * through set_default, draws each page into an A4-shaped image and keeps a job only when the
 * drawing succeeds.
 */
#include "platform/fakes.h"

#include <gtest/gtest.h>

#include <QPagedPaintDevice>
#include <QPainter>

namespace xingya::platform {
namespace {

TEST(FakeSoundTest, RecordsCueNamesAndIsSilentAfterAFailedOpen) {
  FakeSound sound;
  ASSERT_TRUE(sound.open());
  sound.play("/any/where/open.wav");
  sound.play_music("/any/where/bg_1.wav", -1);
  // Only base names are kept, without directories, and the music file is recorded in `played` as
  // well as in `music`.
  EXPECT_EQ(sound.played, QStringList({"open.wav", "bg_1.wav"}));
  EXPECT_TRUE(sound.music_playing);
  EXPECT_EQ(sound.music, "bg_1.wav");
  EXPECT_EQ(sound.music_loops, -1);
  sound.stop_music();
  EXPECT_FALSE(sound.music_playing);
  EXPECT_EQ(sound.music_stops, 1);

  FakeSound broken;
  // fail_open must be set before open() for the failure to take effect.
  broken.fail_open = true;
  EXPECT_FALSE(broken.open());
  broken.play("/a/open.wav");
  broken.play_music("/a/bg_1.wav", -1);
  EXPECT_TRUE(broken.played.isEmpty());
  EXPECT_FALSE(broken.music_playing);
}

TEST(FakeMessagesTest, AnswersFromTheQueueThenYes) {
  FakeMessages messages;
  // info() does not take from the queue: the first ask_yes_no still receives the queued false.
  messages.answers = {false};
  messages.info("信息提示", "a");
  EXPECT_FALSE(messages.ask_yes_no("警告提示", "b"));
  // Once the queue is empty, every question is answered yes.
  EXPECT_TRUE(messages.ask_yes_no("警告提示", "c"));
  ASSERT_EQ(messages.shown.size(), 3u);
  EXPECT_EQ(messages.shown[0].kind, "info");
  EXPECT_EQ(messages.shown[1].kind, "yes_no");
  EXPECT_EQ(messages.shown[2].text, "c");
}

bool is_black(const QImage& page, QPoint at) { return page.pixelColor(at) == Qt::black; }

TEST(FakePrintersTest, RendersEachPageIntoAnA4ImageKeepingPainterState) {
  FakePrinters printers;
  printers.names = QStringList{"甲", "乙"};
  printers.default_name = "甲";

  QString error;
  const bool printed = printers.print(
      "job",
      [](QPagedPaintDevice& device, QPainter& painter) {
        painter.setBrush(Qt::black);
        painter.setPen(Qt::NoPen);
        // The translation is kept across newPage(), so both squares span x 100 to 120. The first
        // covers y 10 to 30 and the second y 50 to 70, which the pixel checks at y 20 and y 60
        // tell apart.
        painter.translate(100, 0);
        painter.drawRect(0, 10, 20, 20);  // page 1: x 100..120
        if (!device.newPage()) return false;
        painter.drawRect(0, 50, 20, 20);  // page 2, same brush and offset
        return true;
      },
      &error);
  ASSERT_TRUE(printed) << error.toStdString();
  ASSERT_EQ(printers.jobs.size(), 1u);
  const auto& pages = printers.jobs[0].pages;
  ASSERT_EQ(pages.size(), 2u);
  for (const QImage& page : pages) {
    // A4 is 210 x 297 mm.
    EXPECT_NEAR(double(page.height()) / page.width(), 297.0 / 210.0, 0.01);
  }
  EXPECT_TRUE(is_black(pages[0], {110, 20}));
  EXPECT_FALSE(is_black(pages[0], {110, 60}));
  EXPECT_TRUE(is_black(pages[1], {110, 60}));
  EXPECT_FALSE(is_black(pages[1], {110, 20}));
}

TEST(FakePrintersTest, FailuresGiveAnErrorAndNoJob) {
  FakePrinters printers;
  printers.names = QStringList{"甲"};
  const auto draw_nothing = [](QPagedPaintDevice&, QPainter&) { return true; };
  QString error;

  // With no default chosen, printing fails with a message.
  EXPECT_FALSE(printers.print("no default", draw_nothing, &error));
  EXPECT_FALSE(error.isEmpty());

  // An unknown name is refused and leaves the default unset.
  EXPECT_FALSE(printers.set_default("丙", &error));
  EXPECT_FALSE(printers.default_printer());
  ASSERT_TRUE(printers.set_default("甲", &error));
  EXPECT_EQ(printers.default_printer(), QString("甲"));

  error.clear();
  EXPECT_FALSE(printers.print(
      "drawing fails", [](QPagedPaintDevice&, QPainter&) { return false; }, &error));
  EXPECT_FALSE(error.isEmpty());
  // Neither the failed drawing nor the earlier failed print left a job.
  EXPECT_TRUE(printers.jobs.empty());
}

}  // namespace
}  // namespace xingya::platform
