/*
 * Registers and carries out the information actions: opening the output folder or a web page,
 * showing the advert window, and filling the main window's output pane with the resource packs or
 * the download hints. Actions that need pictures check them first and list every missing name in
 * one error box, so nothing on screen changes when one is absent. When a folder or page cannot be
 * opened, a status line tells the user what to open by hand.
 */
#include "app/info_pages.h"

#include <QDir>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPixmap>

#include "app/app.h"
#include "app/main_window.h"
#include "platform/paths.h"
#include "platform/required_assets.h"

namespace xingya::app {
namespace {

// Placeholders until the real pages exist: neutral addresses, never someone else's site.
const QString kShopPageAddress = QStringLiteral("https://www.example.com/xingya/shop");
const QString kMicroblogPageAddress = QStringLiteral("https://www.example.com/xingya/weibo");
const QString kResourceLinkBase = QStringLiteral("https://www.example.com/xingya/resource/");

const QString kAdvertTitle = QStringLiteral("星芽英语出题器");
const QString kAdvertPicture = QStringLiteral("yingyu_guanggao.png");
const QString kAdvertIcon = QStringLiteral("xy_yingyuchutiqi.ico");
// The window is fixed at this size and the picture is drawn from its top-left corner; the blue
// background shows wherever the picture does not reach.
constexpr int kAdvertWidth = 1280;
constexpr int kAdvertHeight = 764;

const char* const kPackPictures[] = {
    "口算题(全套147个题型)Excel电子版.png",
    "数学_人教版_1_6年级_试题_试卷Word电子版.png",
    "数学_人教版_1_6年级_电子教案.png",
    "数学_人教版_1_6年级_课件.png",
    "数学_人教版_1_6年级_知识点微课.png",
    "数学_北师大版_1_6年级_试题_试卷Word电子版.png",
    "数学_苏教版_1_6年级_试题_试卷Word电子版.png",
    "数学公开课_50节.png",
    "语文_人教版与新部编版_1_6年级_试题_试卷Word电子版.png",
    "英语_人教版_3_6年级_试题_试卷Word电子版.png",
};

// Numbers the packs from 1 in table order with two digits: the third picture gets tag 03, the link
// base followed by 03, and code xy03.
std::vector<ResourcePack> make_resource_packs() {
  std::vector<ResourcePack> packs;
  int number = 1;
  for (const char* picture : kPackPictures) {
    const QString tag = QStringLiteral("%1").arg(number++, 2, 10, QLatin1Char('0'));
    packs.push_back({QStringLiteral("resource/") + QString::fromUtf8(picture),
                     kResourceLinkBase + tag, QStringLiteral("xy") + tag});
  }
  return packs;
}

// A missing picture ends the action before anything changes on screen.
bool pictures_present(App& app, const QStringList& names) {
  const QStringList missing = platform::missing_assets(names);
  if (missing.isEmpty()) return true;
  QString text = QStringLiteral("缺少以下文件：");
  // One line per missing file, each under the 系统文件 folder.
  for (const QString& name : missing) text += QStringLiteral("\n系统文件/") + name;
  app.services().messages->error(QStringLiteral("错误提示"), text);
  return false;
}

void open_web_page(App& app, const QString& address) {
  // When open_url fails, the address goes to the status line for the user to type.
  if (app.services().desktop->open_url(address)) return;
  app.window().set_status(QStringLiteral("无法打开网页，请在浏览器中输入：") + address);
}

}  // namespace

QString shop_page_address() { return kShopPageAddress; }

QString microblog_page_address() { return kMicroblogPageAddress; }

QString resource_header_picture() { return QStringLiteral("resource_img.png"); }

const std::vector<ResourcePack>& resource_packs() {
  // Built on the first call and shared on later calls.
  static const std::vector<ResourcePack> packs = make_resource_packs();
  return packs;
}

// The first hint has no link; the extra hints are added only on builds other than Windows, ahead
// of the two hints that every build shows.
std::vector<DownloadHint> office_suite_hints() {
  std::vector<DownloadHint> hints = {
      {QStringLiteral("电脑必须安装wps或office（或其他能打开Excel文件的电子表格软件），"
                      "才能打开、查看和打印生成的Excel文件（.xlsx）。"),
       {}},
  };
#ifndef Q_OS_WIN
  hints.push_back(
      {QStringLiteral("LibreOffice（含电子表格 LibreOffice Calc，免费，可在Linux上使用）"
                      "下载地址："),
       QStringLiteral("https://www.libreoffice.org/download/")});
  hints.push_back(
      {QStringLiteral("WPS Office Linux版 下载地址："), QStringLiteral("https://linux.wps.cn/")});
#endif
  hints.push_back({QStringLiteral("WPS Office 下载地址："), QStringLiteral("https://www.wps.cn/")});
  hints.push_back({QStringLiteral("Microsoft Office（Excel）下载地址："),
                   QStringLiteral("https://www.microsoft.com/zh-cn/microsoft-365")});
  return hints;
}

void open_output_folder(App& app) {
  const QString folder = platform::output_dir();
  // Start-up made the folder; it may have been removed since.
  QDir().mkpath(folder);
  if (!app.services().desktop->open_folder(folder)) {
    app.window().set_status(QStringLiteral("无法打开文件夹，请手动打开：") +
                            QDir::toNativeSeparators(folder));
    return;
  }
  // The cue plays only after the folder was opened.
  app.play_cue(QStringLiteral("open.wav"));
}

void open_shop_page(App& app) { open_web_page(app, shop_page_address()); }

void open_microblog_page(App& app) { open_web_page(app, microblog_page_address()); }

QWidget* open_advert_window(App& app) {
  // Returns null and opens nothing when the picture is missing; otherwise the App holds the window
  // through show_window, which deletes it when it is closed.
  if (!pictures_present(app, {kAdvertPicture})) return nullptr;
  auto* window = new QWidget;
  window->setObjectName(QStringLiteral("yingyu_guanggao"));
  window->setWindowTitle(kAdvertTitle);
  window->setWindowIcon(QIcon(platform::asset(kAdvertIcon)));
  window->setFixedSize(kAdvertWidth, kAdvertHeight);
  window->setStyleSheet(QStringLiteral("QWidget#yingyu_guanggao { background: blue; }"));
  // This attribute lets the style sheet paint the background of a plain QWidget.
  window->setAttribute(Qt::WA_StyledBackground);
  auto* canvas = new QLabel(window);
  canvas->setObjectName(QStringLiteral("canvas"));
  canvas->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  canvas->setPixmap(QPixmap(platform::asset(kAdvertPicture)));
  canvas->setGeometry(0, 0, kAdvertWidth, kAdvertHeight);
  app.show_window(window);
  app.play_cue(QStringLiteral("page_3.wav"));
  return window;
}

void show_resources_page(App& app) {
  // The header and all pack pictures are checked together, so the pane is cleared only when every
  // one is present.
  QStringList pictures{resource_header_picture()};
  for (const ResourcePack& pack : resource_packs()) pictures << pack.picture;
  if (!pictures_present(app, pictures)) return;

  MainWindow& window = app.window();
  window.clear_output();
  window.insert_output_image(QImage(platform::asset(resource_header_picture())));
  for (const ResourcePack& pack : resource_packs()) {
    window.insert_output_image(QImage(platform::asset(pack.picture)));
    // Each pack's picture is followed by its link and code, then a blank line.
    window.insert_output_text(QStringLiteral("百度网盘链接：") + pack.link +
                              QStringLiteral("\n提取码：") + pack.code + QStringLiteral("\n\n"));
  }
  app.play_cue(QStringLiteral("page_2.wav"));
}

void show_download_hints(App& app) {
  QStringList entries;
  for (const DownloadHint& hint : office_suite_hints()) {
    // A hint without a link is its heading alone; otherwise the heading and the link are on two
    // lines, and hints are separated by a blank line.
    entries << (hint.link.isEmpty() ? hint.heading : hint.heading + QLatin1Char('\n') + hint.link);
  }
  MainWindow& window = app.window();
  window.clear_output();
  window.insert_output_text(entries.join(QStringLiteral("\n\n")));
  app.play_cue(QStringLiteral("page_2.wav"));
}

void install_info_pages(App& app) {
  // Each action keeps a reference to app, so it may run only while the App exists.
  app.set_action("open_shuxueti_file", [&app] { open_output_folder(app); });
  app.set_action("taobao", [&app] { open_shop_page(app); });
  app.set_action("weibo", [&app] { open_microblog_page(app); });
  app.set_action("yingyu_guanggao", [&app] { open_advert_window(app); });
  app.set_action("resource", [&app] { show_resources_page(app); });
  app.set_action("show_download", [&app] { show_download_hints(app); });
}

}  // namespace xingya::app
