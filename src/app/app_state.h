#pragma once

#include <QString>
#include <QStringList>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "problems/common/options.h"

namespace xingya::app {

// First entry of the printer list, in front of the installed printers.
inline const QString kPrinterHeadLine = QStringLiteral("--选中后按确定设为默认打印机--");

// State of the number-guessing game that start-up draws.
struct GameState {
  int number = 1;  // 1..100
  int eyes_mouth = 1;
  int times = 0;
};

// What start-up sets up and the other windows and actions share. Owned by App.
struct AppState {
  // Mixed-sheet list: the variant names (super_<id>_<n>) in the order they were listed.
  std::vector<std::string> super_chuti_list;
  int chaojichuti_number = 20;  // per-type count; frozen while the list holds entries
  int tishu = 100;              // 50 while "50 题" is ticked
  QString readyfor_print;       // print target: path of the last saved workbook, no extension
  // Range values (number_a_in10_jia, ...) exactly as typed; a missing name reads as empty.
  std::map<std::string, std::string> ranges;
  QString tiankong_fuhao = QStringLiteral("_");
  int yulan_picture_size_width = 600;
  QString shuxing = QStringLiteral("算式");  // mode word of the list log
  QString ti_shu = QStringLiteral("题数：");
  // Head line plus installed printers; nullopt when the spooler did not answer at start-up.
  std::optional<QStringList> printers_list;
  LayoutMeasures layout;
  GameState game;
  bool first_run = false;  // this version's first start: the welcome picture was shown
  bool sound_ok = true;    // false after the mixer failed to open: no sound for the whole run
};

}  // namespace xingya::app
