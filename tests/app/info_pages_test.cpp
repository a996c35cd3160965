/*
 * Tests the information actions that install_info_pages wires onto the main window: the output
 * folder, the shop and microblog pages, the English advert window, the resource list and the
 * spreadsheet download hints. Each test builds a Wired harness. It installs the actions, keeps a
 * typed pointer to the fake desktop service so folder and URL requests can be read back, and
 * clears the sound log. Failures are checked through the harness's message log and the window's
 * status and output panes.
 */
#include "app/info_pages.h"

#include <QApplication>
#include <QLabel>
#include <QRegularExpression>

#include "app_harness.h"
#include "platform/paths.h"

namespace xingya::app::test {
namespace {

class InfoPagesTest : public AppFixture {
 protected:
  InfoPagesTest() { mark_started(); }

  // A started App with the information actions wired and the opening cue forgotten.
  struct Wired : Harness {
    Wired() {
      install_info_pages(*app);
      // dynamic_cast gives null if the desktop service is not a FakeDesktop. Tests dereference
      // desktop without checking, so the harness must supply the fake.
      desktop = dynamic_cast<platform::FakeDesktop*>(app->services().desktop.get());
      sound->played.clear();
    }
    platform::FakeDesktop* desktop = nullptr;
  };

  // Matches visible top-level windows by exact title, so closed or hidden windows drop out of the
  // count.
  static std::vector<QWidget*> windows_titled(const QString& title) {
    std::vector<QWidget*> found;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->isVisible() && w->windowTitle() == title) found.push_back(w);
    }
    return found;
  }
};

TEST_F(InfoPagesTest, EachActionPlaysItsCueUnlessMuted) {
  struct Row {
    const char* button;
    QString cue;  // empty: never a cue
  };
  const Row rows[] = {
      {"b_open_shuxueti_file", "open.wav"},
      {"b_taobao", {}},
      {"b_weibo", {}},
      {"b_yingyu_guanggao", "page_3.wav"},
      {"b_resource", "page_2.wav"},
      {"b_show_download", "page_2.wav"},
  };
  for (const Row& row : rows) {
    for (const bool mute : {false, true}) {
      SCOPED_TRACE(std::string(row.button) + (mute ? " muted" : ""));
      // Each row and mute state gets a freshly written settings file and a new harness, so a mute
      // from one case cannot carry into the next.
      ASSERT_TRUE(write_all(settings_path(), kDefaultSettings));
      Wired h;
      if (mute) h.click("var_jingyin");
      h.click(row.button);
      // A muted run, or a row with no cue, expects an empty log; any other case expects exactly
      // the row's one cue.
      const QStringList expected = mute || row.cue.isEmpty() ? QStringList() : QStringList{row.cue};
      EXPECT_EQ(h.sound->played, expected);
      // None of these actions may raise a message box when the desktop accepts the request.
      EXPECT_TRUE(h.messages->shown.empty());
    }
  }
}

TEST_F(InfoPagesTest, FolderAndWebPagesGoToTheDesktop) {
  Wired h;
  h.click("b_open_shuxueti_file");
  h.click("b_taobao");
  h.click("b_weibo");
  // Only the folder click reaches folders, and the two web buttons add their addresses in click
  // order.
  EXPECT_EQ(h.desktop->folders, QStringList{platform::output_dir()});
  EXPECT_EQ(h.desktop->urls, (QStringList{shop_page_address(), microblog_page_address()}));
  for (const QString& url : h.desktop->urls)
    EXPECT_TRUE(url.startsWith("https://")) << url.toStdString();
}

TEST_F(InfoPagesTest, RefusedDesktopSaysSoInTheStatusPane) {
  Wired h;
  // With the desktop refusing, the folder click reports in the status pane and plays no cue. The
  // web button's status line ends with the address it could not open.
  h.desktop->refuse = true;
  h.click("b_open_shuxueti_file");
  EXPECT_TRUE(h.window().status_text().startsWith(QStringLiteral("无法打开文件夹")));
  EXPECT_TRUE(h.sound->played.isEmpty());
  h.click("b_weibo");
  EXPECT_TRUE(h.window().status_text().endsWith(microblog_page_address()));
}

TEST_F(InfoPagesTest, OutputFolderRemovedSinceStartIsMadeAgain) {
  Wired h;
  // Deleting the output folder after start must lead the click to recreate it before the path is
  // handed to the desktop.
  ASSERT_TRUE(QDir(output_).removeRecursively());
  h.click("b_open_shuxueti_file");
  EXPECT_TRUE(QFileInfo(output_).isDir());
  EXPECT_EQ(h.desktop->folders, QStringList{output_});
}

TEST_F(InfoPagesTest, AdvertOpensOneMoreWindowPerClick) {
  Wired h;
  const QString title = QStringLiteral("星芽英语出题器");
  h.click("b_yingyu_guanggao");
  h.click("b_yingyu_guanggao");
  // Two clicks leave two windows with the title, so each click opens its own window.
  const auto windows = windows_titled(title);
  ASSERT_EQ(windows.size(), 2u);
  QWidget* w = windows.front();
  EXPECT_EQ(w->size(), QSize(1280, 764));
  EXPECT_FALSE(w->windowIcon().isNull());
  auto* canvas = w->findChild<QLabel*>("canvas");
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(canvas->pixmap().size(), QSize(1280, 764));
  EXPECT_EQ(h.sound->played, (QStringList{"page_3.wav", "page_3.wav"}));
  // After closing one window and processing events the count drops to one, so closing one advert
  // leaves the other open.
  w->close();
  QApplication::processEvents();
  EXPECT_EQ(windows_titled(title).size(), 1u);
}

TEST_F(InfoPagesTest, AdvertWithoutItsPictureIsAnError) {
  // The picture is removed before the harness starts. open_advert_window must then return null,
  // show one error naming the file, and play no cue.
  ASSERT_TRUE(QFile::remove(assets_.file("yingyu_guanggao.png")));
  Wired h;
  EXPECT_EQ(open_advert_window(*h.app), nullptr);
  ASSERT_EQ(h.messages->shown.size(), 1u);
  EXPECT_EQ(h.messages->shown[0].title, QStringLiteral("错误提示"));
  EXPECT_TRUE(h.messages->shown[0].text.contains("yingyu_guanggao.png"));
  EXPECT_TRUE(h.sound->played.isEmpty());
}

TEST_F(InfoPagesTest, ResourcesPageHoldsElevenPicturesAndTenLinksWithCodes) {
  Wired h;
  // A line written before the click shows that the resources page replaces the pane's old content.
  h.window().append_output_line("旧内容");
  h.click("b_resource");

  MainWindow& w = h.window();
  EXPECT_EQ(w.output_image_count(), 11);
  const QString text = w.output_text();
  EXPECT_FALSE(text.contains("旧内容"));
  // Each pack appears as a link line, a code line and a blank line. The capture groups take the
  // non-space runs after the two prefixes.
  static const QRegularExpression kPair(
      QStringLiteral("百度网盘链接：(\\S+)\\n提取码：(\\S+)\\n\\n"));
  QStringList links, codes;
  for (auto it = kPair.globalMatch(text); it.hasNext();) {
    const auto m = it.next();
    links << m.captured(1);
    codes << m.captured(2);
  }
  ASSERT_EQ(links.size(), 10);
  ASSERT_EQ(resource_packs().size(), 10u);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(links[i], resource_packs()[i].link);
    EXPECT_EQ(codes[i], resource_packs()[i].code);
  }
  // removeDuplicates returns how many entries it removed, so zero means all ten links differ.
  EXPECT_EQ(links.removeDuplicates(), 0);
  // Shown, never opened.
  EXPECT_TRUE(h.desktop->urls.isEmpty());
}

TEST_F(InfoPagesTest, ResourcesPageWithAMissingPictureLeavesThePane) {
  Wired h;
  // Index 7 is one of the ten packs; losing its picture must abort the whole page.
  const QString pack = resource_packs()[7].picture;
  ASSERT_TRUE(QFile::remove(assets_.file(pack)));
  h.window().append_output_line("旧内容");
  h.click("b_resource");
  ASSERT_EQ(h.messages->shown.size(), 1u);
  EXPECT_EQ(h.messages->shown[0].title, QStringLiteral("错误提示"));
  EXPECT_TRUE(h.messages->shown[0].text.contains(pack));
  // The pane still holds only the old line, so a missing picture leaves no partial page behind.
  EXPECT_EQ(h.window().output_text(), QStringLiteral("旧内容\n"));
  EXPECT_TRUE(h.sound->played.isEmpty());
}

TEST_F(InfoPagesTest, DownloadHintsNameASpreadsheetProgramAndWhereToGetIt) {
  Wired h;
  // The resources page is shown first, so the zero image count below shows the download hints
  // clear the pictures it left.
  h.click("b_resource");
  h.click("b_show_download");
  MainWindow& w = h.window();
  EXPECT_EQ(w.output_image_count(), 0);
  const QString text = w.output_text();
  // Entries are separated by blank lines, one entry per hint.
  const QStringList entries = text.split(QStringLiteral("\n\n"));
  ASSERT_EQ(entries.size(), static_cast<qsizetype>(office_suite_hints().size()));
  for (const DownloadHint& hint : office_suite_hints()) {
    EXPECT_TRUE(text.contains(hint.heading));
    if (!hint.link.isEmpty()) {
      EXPECT_TRUE(hint.link.startsWith("https://"));
    }
  }
  EXPECT_TRUE(text.contains(QStringLiteral("wps")));
  EXPECT_TRUE(text.contains(QStringLiteral("office")));
#ifndef Q_OS_WIN
  EXPECT_TRUE(text.contains(QStringLiteral("LibreOffice Calc")));
#endif
}

}  // namespace
}  // namespace xingya::app::test
