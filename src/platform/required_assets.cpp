/*
 * Lists the pictures the main window loads while it starts and reports which names in a given list
 * have no file in the asset folder. main_window_pictures returns bare names relative to that
 * folder. missing_assets turns each name into a path through asset() and tests that path.
 */
#include "platform/required_assets.h"

#include <QFileInfo>

#include "platform/paths.h"

namespace xingya::platform {

// Names are relative to the asset folder. The resources-page entries include a "resource/"
// subfolder in the name itself, and asset() receives it unchanged.
QStringList main_window_pictures() {
  return {
      // Toolbar, left to right.
      QStringLiteral("game.png"),
      QStringLiteral("ziyouchuti_anniu.png"),
      QStringLiteral("bidaxiao_button.png"),
      QStringLiteral("zaixiandati.png"),
      QStringLiteral("buchonglianxi.png"),
      QStringLiteral("resource.png"),
      QStringLiteral("taobao.png"),
      QStringLiteral("weibo.png"),
      QStringLiteral("dayingji_set.png"),
      QStringLiteral("column_width_row_height_set.png"),
      QStringLiteral("open_shuxueti_file_button.png"),
      QStringLiteral("yingyu_guanggao_button.png"),
      QStringLiteral("shushizhuanyong.png"),
      QStringLiteral("daili_button.png"),
      // Output pane on a first run.
      QStringLiteral("welcome.png"),
      // Resources page, header first, then the packs in page order.
      QStringLiteral("resource_img.png"),
      QStringLiteral("resource/口算题(全套147个题型)Excel电子版.png"),
      QStringLiteral("resource/数学_人教版_1_6年级_试题_试卷Word电子版.png"),
      QStringLiteral("resource/数学_人教版_1_6年级_电子教案.png"),
      QStringLiteral("resource/数学_人教版_1_6年级_课件.png"),
      QStringLiteral("resource/数学_人教版_1_6年级_知识点微课.png"),
      QStringLiteral("resource/数学_北师大版_1_6年级_试题_试卷Word电子版.png"),
      QStringLiteral("resource/数学_苏教版_1_6年级_试题_试卷Word电子版.png"),
      QStringLiteral("resource/数学公开课_50节.png"),
      QStringLiteral("resource/语文_人教版与新部编版_1_6年级_试题_试卷Word电子版.png"),
      QStringLiteral("resource/英语_人教版_3_6年级_试题_试卷Word电子版.png"),
  };
}

// Keeps input order and duplicates: a name listed twice and absent appears twice. An empty list
// gives an empty result. A directory at the path counts as missing, because isFile() is false for
// it.
QStringList missing_assets(const QStringList& names) {
  QStringList missing;
  for (const QString& name : names) {
    if (!QFileInfo(asset(name)).isFile()) missing.append(name);
  }
  return missing;
}

}  // namespace xingya::platform
