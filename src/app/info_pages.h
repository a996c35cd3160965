#pragma once

#include <QString>
#include <vector>

class QWidget;

namespace xingya::app {

class App;

// A teaching-material pack of the resources page: its picture in the asset folder, its
// download link and the link's access code.
struct ResourcePack {
  QString picture;  // relative to the asset folder, e.g. "resource/数学公开课_50节.png"
  QString link;
  QString code;
};

// One entry of the office-suite hints: a heading line and the address it points to.
struct DownloadHint {
  QString heading;
  QString link;
};

// The program's web addresses and page data, kept together so they change in one place.
QString shop_page_address();
QString microblog_page_address();
QString resource_header_picture();  // relative to the asset folder
const std::vector<ResourcePack>& resource_packs();
// Where to get a spreadsheet program that opens the saved workbooks; off Windows the list
// names programs that run there.
std::vector<DownloadHint> office_suite_hints();

// The toolbar's information actions.
void open_output_folder(App& app);      // open_shuxueti_file
void open_shop_page(App& app);          // taobao
void open_microblog_page(App& app);     // weibo
QWidget* open_advert_window(App& app);  // yingyu_guanggao; nullptr when its picture is missing
void show_resources_page(App& app);     // resource
void show_download_hints(App& app);     // show_download

// Registers the six actions above under their toolbar names.
void install_info_pages(App& app);

}  // namespace xingya::app
