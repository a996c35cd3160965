#pragma once

#include <QString>

namespace xingya::app {

// banbeng / fabu_time: shown in the status pane and naming the update-log marker.
inline const QString kBanbeng = QStringLiteral("v1.9.7");
inline const QString kFabuTime = QStringLiteral("2021年5月17日");

// The marker in the output folder whose absence marks this version's first run.
inline QString update_marker_name() { return kBanbeng + QStringLiteral("（更新日志）.txt"); }

// What the marker says; nothing reads it back.
inline const QString kUpdateLog = QStringLiteral(
    "更新日志：\n"
    "1.新增 10以内加法可选择数字范围\n"
    "2.新增 10以内减法可选择数字范围\n"
    "3.新增 10以内加法减法混合可选择数字范围\n"
    "4.新增 打印预览可选项\n"
    "5.新增 9个新题型（补充练习）\n"
    "6.优化程序\n");

}  // namespace xingya::app
