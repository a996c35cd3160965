#pragma once

#include <string>
#include <string_view>

#include "problems/common/type_entry.h"

class QWidget;

namespace xingya::app {

class App;

// The mixed-sheet list (超级出题): list builders append variant names to
// AppState::super_chuti_list and log one line per entry in the output pane; undo, clear and the
// assembler act on it from the three orange buttons.

// The list builder of a registered type (its generator's id, e.g. "in10_lianjia"): appends the
// variant of the current text mode (the type's only variant for a single-form type), logs
// "已添加：" + title + "_" + mode word + "_" + count + "题" (with "_以最后一次数字范围为准" for a
// type with a typed bound), sets the count label and status, plays add_super_chuti.wav. A type
// the registry does not know, or one without a mixed-sheet form, lists nothing and says
// "该题型尚未提供" in the status pane.
void append_type(App& app, const std::string& id);

// The registered type with a mixed-sheet form behind a builder's name ("append_in10_lianjia"),
// or nullptr.
const problems::TypeEntry* listed_type(std::string_view builder);

// append_type() by the builder's name, as the type buttons' right click and the range dialogs'
// twins name it. A name listed_type() does not know says "该题型尚未提供".
void run_list_builder(App& app, const std::string& builder);

// 撤 销: removes the last entry and its log line.
void chaojichuti_chexiao(App& app);
// 清 空: empties the list and the output pane.
void chaojichuti_qingkong(App& app);
// 超 级 出 题: the help window with an empty list, else the mixed workbook.
void super_chuti_start(App& app);

// What every other workbook writer does when it starts: drops a pending list without a message
// and resets the count label to "题数：0".
void empty_mixed_list(App& app);

// "使用说明书": 1280x635, the picture shuomingtujie.png on a blue canvas; cue page_3.wav.
QWidget* open_help_window(App& app);

// Registers super_chuti_start, chaojichuti_chexiao and chaojichuti_qingkong as App actions.
void install_mixed_list(App& app);

}  // namespace xingya::app
