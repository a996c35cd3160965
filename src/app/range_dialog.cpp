/*
 * Describes every range dialog as constexpr RangeDialogSpec data in kDialogs and builds a
 * RangeDialog widget from one spec in one of two kinds. A Plain dialog's confirm runs the type's
 * generator. A Twin dialog's confirm checks the ranges first, then runs the type's list builder.
 * Each entry writes its text into AppState::ranges under its key on edits and on non-repeated key
 * releases. open_range_dialog writes the presets there first, so the stored values match the shown
 * text from the moment a dialog opens. install_range_dialogs registers one opener action per spec
 * and a second one for each spec with a twin_opener.
 */
#include "app/range_dialog.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <array>

#include "app/app.h"
#include "app/app_writer_host.h"
#include "app/mixed_list.h"
#include "problems/common/frames.h"
#include "problems/common/registry.h"

namespace xingya::app {
namespace {

constexpr int kWidth = 300;
constexpr int kHeight = 100;

// PromptPlacement is {centred, x, y}; when centred is true, x is ignored and the label is centred
// at y, 0 here and 5 in kTopPadded.
constexpr PromptPlacement kTop{true, 0, 0};
constexpr PromptPlacement kTopPadded{true, 0, 5};

// The supplementary window's dialogs: alike but for title, range value, generator, the twin's
// opener and its builder; the twin's prompt stays as it is.
struct SupplementaryDialog {
  const char* name;
  const char* title;
  const char* key;
  const char* command;
  const char* twin_opener;
  const char* builder;
};

// Every supplementary dialog shares the prompt, kTop for both kinds, one entry preset "20" at (58,
// 40), confirm at (170, 39), 4-character entries and no focus on open. It has no added_suffix, so
// its twin's prompt never changes.
constexpr RangeDialogSpec supplementary_dialog(const SupplementaryDialog& d) {
  return {.name = d.name,
          .title = d.title,
          .prompt = "请输入几以内的口算",
          .plain_prompt = kTop,
          .twin_prompt = kTop,
          .entries = {{d.key, "20", 58, 40}},
          .confirm_x = 170,
          .confirm_y = 39,
          .command = d.command,
          .twin_opener = d.twin_opener,
          .builder = d.builder,
          .entry_chars = 4,
          .entry_takes_focus = false};
}

// The 14 slots hold seven specs written out plus seven from supplementary_dialog;
// find_range_dialog and install_range_dialogs walk every slot. The two table specs set table_word
// with preset "9". 按大小排列 has two entries joined by a label and no twin_opener, so only its plain
// opener is registered.
constexpr std::array<RangeDialogSpec, 14> kDialogs = {{
    {.name = "number_fanwei_in10_jia",
     .title = "10以内加法",
     .prompt = "几以内的加法？ 默认10以内",
     .plain_prompt = kTop,
     .twin_prompt = kTop,
     .entries = {{"number_a_in10_jia", "10", 59, 40}},
     .confirm_x = 170,
     .confirm_y = 39,
     .command = "in10_jia",
     .twin_opener = "append_in10_jia_input_fanwei",
     .builder = "append_in10_jia",
     .added_suffix = "以内的加法"},
    {.name = "number_fanwei_in10_jian",
     .title = "10以内减法",
     .prompt = "几以内的减法？ 默认10以内",
     .plain_prompt = kTop,
     .twin_prompt = kTop,
     .entries = {{"number_a_in10_jian", "10", 59, 40}},
     .confirm_x = 170,
     .confirm_y = 39,
     .command = "in10_jian",
     .twin_opener = "append_in10_jian_input_fanwei",
     .builder = "append_in10_jian",
     .added_suffix = "以内的减法"},
    {.name = "number_fanwei_in10_jia_and_jian",
     .title = "10以内加法减法混合",
     .prompt = "几以内的加法减法混合？ 默认10以内",
     .plain_prompt = kTop,
     .twin_prompt = kTop,
     .entries = {{"number_a_in10_jia_and_jian", "10", 59, 40}},
     .confirm_x = 170,
     .confirm_y = 39,
     .command = "in10_jia_and_jian",
     .twin_opener = "append_in10_jia_and_jian_input_fanwei",
     .builder = "append_in10_jia_and_jian",
     .added_suffix = "以内的加法减法混合"},
    {.name = "number_fanwei_biaoneichengfa",
     .title = "表内乘法",
     .prompt = "几以内的乘法？ 默认“9”为表内乘法",
     .plain_prompt = {false, 11, 8},
     .twin_prompt = kTopPadded,
     .entries = {{"number_a_biaoneichengfa", "9", 59, 40}},
     .confirm_x = 170,
     .confirm_y = 39,
     .command = "chenfa_intable",
     .twin_opener = "append_chenfa_intable_input_fanwei",
     .builder = "append_chenfa_intable",
     .added_suffix = "以内的乘法",
     .table_word = "乘法"},
    {.name = "number_fanwei_biaoneichufa",
     .title = "表内除法",
     .prompt = "几以内的除法？ 默认“9”为表内除法",
     .plain_prompt = {false, 11, 8},
     .twin_prompt = kTopPadded,
     .entries = {{"number_a_biaoneichufa", "9", 59, 40}},
     .confirm_x = 170,
     .confirm_y = 39,
     .command = "chufa_intable",
     .twin_opener = "append_chufa_intable_input_fanwei",
     .builder = "append_chufa_intable",
     .added_suffix = "以内的除法",
     .table_word = "除法"},
    {.name = "number_fanwei_andaxiaopailie",
     .title = "按大小排列",
     .prompt = "数字范围至少包含5个数字",
     .plain_prompt = {false, 57, 8},
     .twin_prompt = {false, 57, 8},
     .entries = {{"number_a_andaxiaopailie", "1", 30, 40},
                 {"number_b_andaxiaopailie", "100", 120, 40}},
     .between = "到",
     .between_x = 90,
     .between_y = 47,
     .confirm_x = 199,
     .confirm_y = 39,
     .command = "andaxiaopailie"},
    // The toolbar's 比大小: its twin adds without changing the prompt.
    {.name = "number_fanwei_bidaxiao",
     .title = "比大小",
     .prompt = "请输入几以内的比大小",
     .plain_prompt = kTop,
     .twin_prompt = kTop,
     .entries = {{"number_a_bidaxiao", "20", 70, 40}},
     .confirm_x = 155,
     .confirm_y = 39,
     .command = "bidaxiao",
     .twin_opener = "append_bidaxiao_input_fanwei",
     .builder = "append_bidaxiao"},
    // The supplementary window's seven, titled with their buttons' labels.
    supplementary_dialog({"number_fanwei_a_jiajian_b_dengyu_c_jiajian_d_tiankong",
                          "(   ) + 8 = 16 - 7", "number_a",
                          "a_jiajian_b_dengyu_c_jiajian_d_tiankong",
                          "append_a_jiajian_b_dengyu_c_jiajian_d_tiankong_input_fanwei",
                          "append_a_jiajian_b_dengyu_c_jiajian_d_tiankong"}),
    supplementary_dialog({"number_fanwei_a_jiajian_b_bidaxiao_c", "8 + 7 〇 16",
                          "number_a_jiajian_b_bidaxiao_c", "a_jiajian_b_bidaxiao_c",
                          "append_a_jiajian_b_bidaxiao_c_input_fanwei",
                          "append_a_jiajian_b_bidaxiao_c"}),
    supplementary_dialog({"number_fanwei_a_jia_b_xiaoyu_c_tianzuidashu", "10 + (   ) < 20 填最大数",
                          "number_a_jia_b_xiaoyu_c_tianzuidashu", "a_jia_b_xiaoyu_c_tianzuidashu",
                          "append_a_jia_b_xiaoyu_c_tianzuidashu_input_fanwei",
                          "append_a_jia_b_xiaoyu_c_tianzuidashu"}),
    supplementary_dialog({"number_fanwei_a_jia_b_dayu_c_tianzuixiaoshu", "9 + (   ) > 17 填最小数",
                          "number_a_jia_b_dayu_c_tianzuixiaoshu", "a_jia_b_dayu_c_tianzuixiaoshu",
                          "append_a_jia_b_dayu_c_tianzuixiaoshu_input_fanwei",
                          "append_a_jia_b_dayu_c_tianzuixiaoshu"}),
    supplementary_dialog({"number_fanwei_a_jian_b_dayu_c", "18 - (   ) > 12",
                          "number_a_jian_b_dayu_c", "a_jian_b_dayu_c",
                          "append_a_jian_b_dayu_c_input_fanwei", "append_a_jian_b_dayu_c"}),
    supplementary_dialog({"number_fanwei_a_jian_b_xiaoyu_c", "17 - (   ) < 6",
                          "number_a_jian_b_xiaoyu_c", "a_jian_b_xiaoyu_c",
                          "append_a_jian_b_xiaoyu_c_input_fanwei", "append_a_jian_b_xiaoyu_c"}),
    supplementary_dialog({"number_fanwei_a_jiajian_b_bidaxiao_c_jiajian_d", "13 + 4 〇 19 - 4",
                          "number_a_jiajian_b_bidaxiao_c_jiajian_d",
                          "a_jiajian_b_bidaxiao_c_jiajian_d",
                          "append_a_jiajian_b_bidaxiao_c_jiajian_d_input_fanwei",
                          "append_a_jiajian_b_bidaxiao_c_jiajian_d"}),
}};

QFont font_of(const QString& family, int points) {
  QFont font(family);
  font.setPointSize(points);
  return font;
}

}  // namespace

// The span views the static array, so it stays valid for the program's lifetime.
std::span<const RangeDialogSpec> range_dialogs() { return kDialogs; }

// This is a linear search on the plain dialog name only; a twin's "_super" object name or a
// twin_opener name returns nullptr.
const RangeDialogSpec* find_range_dialog(std::string_view name) {
  for (const RangeDialogSpec& spec : kDialogs) {
    if (name == spec.name) return &spec;
  }
  return nullptr;
}

// Example: in10_jia with "20" gives "已添加“20”以内的加法！". For the multiplication spec, exactly "9"
// gives the table form, while "09" or "12" take the general form. Specs without added_suffix
// return empty, and their twin prompt stays.
QString twin_confirmation(const RangeDialogSpec& spec, const std::string& value) {
  if (!spec.added_suffix) return {};
  if (spec.table_word && value == "9") {
    return QStringLiteral("已添加“表内”") + QString::fromUtf8(spec.table_word) +
           QStringLiteral("！");
  }
  return QStringLiteral("已添加“") + QString::fromStdString(value) + QStringLiteral("”") +
         QString::fromUtf8(spec.added_suffix) + QStringLiteral("！");
}

// The twin's object name gains "_super", as in number_fanwei_in10_jia_super. The window has no
// parent and is only resized, not fixed in size.
RangeDialog::RangeDialog(App& app, const RangeDialogSpec& spec, DialogKind kind,
                         TypeCommands commands)
    : QWidget(nullptr), app_(app), spec_(spec), kind_(kind), commands_(std::move(commands)) {
  const bool twin = kind == DialogKind::Twin;
  setObjectName(QString::fromUtf8(spec.name) + (twin ? QStringLiteral("_super") : QString()));
  setWindowTitle(QString::fromUtf8(spec.title));
  resize(kWidth, kHeight);
  build_prompt();
  build_entries();
  build_confirm();
  // Focused before it shows, the window keeps the focus when it is activated instead of
  // handing it to the first entry.
  if (!spec.entry_takes_focus) setFocus();
}

void RangeDialog::build_prompt() {
  prompt_ = new QLabel(QString::fromUtf8(spec_.prompt), this);
  prompt_->setObjectName(QStringLiteral("prompt"));
  prompt_->setFont(font_of(QStringLiteral("宋体"), 12));
  prompt_->setStyleSheet(QStringLiteral("QLabel { color: white; background: purple; }"));
  place_prompt();
}

// adjustSize runs first so the width reflects the current text; a centred label 180 px wide lands
// at x = (300 - 180) / 2 = 60, and a label wider than 300 is clamped to 0. This is called again
// after a twin confirm changes the text.
void RangeDialog::place_prompt() {
  const PromptPlacement& at = kind_ == DialogKind::Twin ? spec_.twin_prompt : spec_.plain_prompt;
  prompt_->adjustSize();
  const int x = at.centred ? std::max(0, (kWidth - prompt_->width()) / 2) : at.x;
  prompt_->move(x, at.y);
}

// Entry width is entry_chars advances of '0' in the 22-point font plus 8: with 4 characters and a
// 15 px glyph, that is 68 px.
void RangeDialog::build_entries() {
  const QFont font = font_of(QStringLiteral("黑体"), 22);
  const int char_width = QFontMetrics(font).horizontalAdvance(QLatin1Char('0'));
  for (int i = 0; i < spec_.entry_count(); ++i) {
    const RangeEntrySpec& e = spec_.entries[i];
    auto* entry = new QLineEdit(QString::fromUtf8(e.preset), this);
    entry->setObjectName(QString::fromUtf8(e.key));
    entry->setFont(font);
    entry->adjustSize();
    entry->setFixedWidth(spec_.entry_chars * char_width + 8);
    entry->move(e.x, e.y);
    // The filter lets eventFilter see each entry's key events before the line edit handles them.
    entry->installEventFilter(this);
    // Any edit, a mouse paste included, is what the generator must read.
    connect(entry, &QLineEdit::textEdited, this, [this, i] { store(i); });
    entries_.push_back(entry);
  }
  // The label between the entries is built only when the spec names one, and its pointer is not
  // kept.
  if (spec_.between) {
    auto* between = new QLabel(QString::fromUtf8(spec_.between), this);
    between->setFont(font_of(QStringLiteral("宋体"), 11));
    between->adjustSize();
    between->move(spec_.between_x, spec_.between_y);
  }
}

void RangeDialog::build_confirm() {
  confirm_ = new QPushButton(QStringLiteral(" 确定 "), this);
  confirm_->setObjectName(QStringLiteral("confirm"));
  confirm_->setFont(font_of(QStringLiteral("宋体"), 15));
  confirm_->adjustSize();
  confirm_->move(spec_.confirm_x, spec_.confirm_y);
  connect(confirm_, &QPushButton::clicked, this, &RangeDialog::confirm);
}

// Both kinds of one spec write the same keys, so whichever dialog last stored a key decides the
// value the generator or builder reads.
void RangeDialog::store(int i) {
  app_.state().ranges[spec_.entries[i].key] = entries_.at(i)->text().toStdString();
}

// Objects other than the entries go straight to the base filter. For entries, the base filter's
// result is also returned after the cues, so the keys still reach the line edit.
bool RangeDialog::eventFilter(QObject* watched, QEvent* event) {
  const auto it = std::find(entries_.begin(), entries_.end(), watched);
  if (it == entries_.end()) return QWidget::eventFilter(watched, event);
  if (event->type() == QEvent::KeyPress) {
    if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Backspace) {
      app_.play_cue(QStringLiteral("shanchu.wav"));
    }
  } else if (event->type() == QEvent::KeyRelease) {
    // A held key repeats its release; the cue and the store follow the real one.
    if (!static_cast<QKeyEvent*>(event)->isAutoRepeat()) {
      app_.play_cue(QStringLiteral("dadui.wav"));
      // The entry's index is its distance from the start of entries_, matching the spec entry and
      // its key.
      store(static_cast<int>(it - entries_.begin()));
    }
  }
  return QWidget::eventFilter(watched, event);
}

void RangeDialog::confirm() {
  // A plain confirm only runs the generator named by command, when run_single is set; it never
  // touches the list.
  if (kind_ == DialogKind::Plain) {
    if (commands_.run_single) commands_.run_single(spec_.command);
    return;
  }
  // The twin refuses what the plain dialog refuses, so no entry is listed that only the
  // assembler would turn down.
  if (const problems::TypeEntry* entry = problems::registry().find(spec_.command)) {
    if (const std::string error = problems::check_ranges(*entry, app_.options()); !error.empty()) {
      AppWriterHost(app_).show_error(QString::fromStdString(error));
      return;
    }
  }
  const auto& ranges = app_.state().ranges;
  // Only the first entry's value feeds the confirmation text; a key absent from ranges yields an
  // empty string.
  const auto value = ranges.find(spec_.entries[0].key);
  const QString text =
      twin_confirmation(spec_, value == ranges.end() ? std::string() : value->second);
  // Nothing is added for a type that cannot be listed yet; the builder says so in the status.
  if (!text.isEmpty() && spec_.builder && listed_type(spec_.builder)) {
    prompt_->setText(text);
    place_prompt();
  }
  // append runs even when the prompt was left unchanged.
  if (commands_.append) commands_.append(spec_.builder);
}

RangeDialog* open_range_dialog(App& app, const RangeDialogSpec& spec, DialogKind kind,
                               const TypeCommands& commands) {
  // The presets are written after construction and before showing, overwriting any value an
  // earlier dialog left under the same key.
  app.play_cue(QStringLiteral("tanchu_toplevel.wav"));
  auto* dialog = new RangeDialog(app, spec, kind, commands);
  for (int i = 0; i < spec.entry_count(); ++i) {
    app.state().ranges[spec.entries[i].key] = spec.entries[i].preset;
  }
  app.show_window(dialog);
  return dialog;
}

void install_range_dialogs(App& app, const TypeCommands& commands) {
  for (const RangeDialogSpec& spec : kDialogs) {
    // The lambdas keep references to app and to the static kDialogs element, and a copy of
    // commands, so the caller's TypeCommands need not outlive this call.
    app.set_action(spec.name, [&app, &spec, commands] {
      open_range_dialog(app, spec, DialogKind::Plain, commands);
    });
    if (!spec.twin_opener) continue;
    app.set_action(spec.twin_opener, [&app, &spec, commands] {
      open_range_dialog(app, spec, DialogKind::Twin, commands);
    });
  }
}

}  // namespace xingya::app
