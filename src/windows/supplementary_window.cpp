/*
 * Builds the 补充练习 window: a header centred above a red frame holding the 45 type buttons in a
 * 13-row grid filled column by column. The font is chosen first, by testing candidates against the
 * 896x495 window with the same width and height formulas that later size the frame and place the
 * buttons, so those formulas must stay in step. Clicks reach commands that supplementary_commands
 * wraps once per install: the clock id shows a page in the output pane, unknown types put a notice
 * in the status pane, and the rest pass on to the given commands. Each toolbar click opens a new
 * window.
 */
#include "windows/supplementary_window.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <array>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/grade_tabs.h"
#include "app/main_window.h"
#include "app/mixed_list.h"
#include "platform/paths.h"
#include "problems/common/registry.h"
#include "windows/fonts.h"
#include "worksheet/single_type_run.h"

namespace xingya::windows {
namespace {

using app::TypeButtonSpec;

constexpr int kWidth = 896;
constexpr int kHeight = 495;
// The frame's top-left corner in the window; the fit test in button_font adds it to the grid's
// width and height.
constexpr int kFrameX = 10;
constexpr int kFrameY = 35;
// A button is 27 advances of the digit 0 plus kButtonPadding: with a 7-pixel digit, 27 * 7 + 6 =
// 195 pixels.
constexpr int kButtonChars = 27;
constexpr int kButtonPadding = 6;  // frame and inner margin of a text button
constexpr int kSmallestPoints = 6;
constexpr int kEvenRowMargin = 5;      // above and below the buttons of column 0, rows 0, 2, ... 12
constexpr int kWideColumnMargin = 20;  // left and right of columns 1 and 3
constexpr int kColumns = 4;
// Rows 0, 2, ... 12 of the 13: (13 + 1) / 2 = 7 rows, each 2 * kEvenRowMargin taller than the odd
// ones.
constexpr int kEvenRows = (kSupplementaryRows + 1) / 2;

// Column by column, top to bottom.
constexpr std::array<TypeButtonSpec, kSupplementaryButtons> kButtons = {{
    {"100以内两位数加整十数", "in100_2_jia_zhengshishu", "append_in100_2_jia_zhengshishu", nullptr},
    {"100以内两位数减整十数", "in100_2_jian_zhengshishu", "append_in100_2_jian_zhengshishu",
     nullptr},
    {"100以内两位数加减整十数(混合)", "in100_2_jia_jian_zhengshishu_hunhe", nullptr, nullptr},
    {"100以内 2位数+1位数(不进位)", "in100_2_jia_1_bujinwei", "append_in100_2_jia_1_bujinwei",
     nullptr},
    {"100以内 2位数-1位数(不退位)", "in100_2_jian_1_butuiwei", "append_in100_2_jian_1_butuiwei",
     nullptr},
    {"100以内 2位数+2位数(不进位)", "in100_2_jia_2_bujinwei", "append_in100_2_jia_2_bujinwei",
     nullptr},
    {"100以内 2位数-2位数(不退位)", "in100_2_jian_2_butuiwei", "append_in100_2_jian_2_butuiwei",
     nullptr},
    {"2位数+-1位数2位数(不进退位混合)", "in100_2_jiajian_1_2_bujintuiwei_hunhe", nullptr, nullptr},
    {"50以内 2位数+1位数(不进位)", "in50_2_jia_1_bujinwei", "append_in50_2_jia_1_bujinwei",
     nullptr},
    {"50以内 2位数-1位数(不退位)", "in50_2_jian_1_butuiwei", "append_in50_2_jian_1_butuiwei",
     nullptr},
    {"50以内 2位数+2位数(不进位)", "in50_2_jia_2_bujinwei", "append_in50_2_jia_2_bujinwei",
     nullptr},
    {"50以内 2位数-2位数(不退位)", "in50_2_jian_2_butuiwei", "append_in50_2_jian_2_butuiwei",
     nullptr},
    {"50以内(不进位不退位混合)", "in50_2_jiajian_1_2_bujintuiwei_hunhe", nullptr, nullptr},

    {"50以内 2位数+1位数(进位)", "in50_2_jia_1_jinwei", "append_in50_2_jia_1_jinwei", nullptr},
    {"50以内 2位数-1位数(退位)", "in50_2_jian_1_tuiwei", "append_in50_2_jian_1_tuiwei", nullptr},
    {"50以内 2位数+2位数(进位)", "in50_2_jia_2_jinwei", "append_in50_2_jia_2_jinwei", nullptr},
    {"50以内 2位数-2位数(退位)", "in50_2_jian_2_tuiwei", "append_in50_2_jian_2_tuiwei", nullptr},
    {"50以内(进位退位混合)", "in50_2_jiajian_1_2_jintuiwei_hunhe", nullptr, nullptr},
    {"(   ) + 8 = 16 - 7", "a_jiajian_b_dengyu_c_jiajian_d_tiankong",
     "append_a_jiajian_b_dengyu_c_jiajian_d_tiankong",
     "number_fanwei_a_jiajian_b_dengyu_c_jiajian_d_tiankong"},
    {"39分=(   )角(   )分", "fen_dengyu_jiao_fen", "append_fen_dengyu_jiao_fen", nullptr},
    {"28角=(   )元(   )角", "jiao_dengyu_yuan_jiao", "append_jiao_dengyu_yuan_jiao", nullptr},
    {"2元8角=(   )角", "yuan_jiao_dengyu_jiao", "append_yuan_jiao_dengyu_jiao", nullptr},
    {"5角6分=(   )分", "jiao_fen_dengyu_fen", "append_jiao_fen_dengyu_fen", nullptr},
    {"8 + 7 〇 16", "a_jiajian_b_bidaxiao_c", "append_a_jiajian_b_bidaxiao_c",
     "number_fanwei_a_jiajian_b_bidaxiao_c"},
    {"(   ) x 5 < 32 填最大数", "a_cheng_b_xiaoyu_c_tianzuidashu",
     "append_a_cheng_b_xiaoyu_c_tianzuidashu", nullptr},
    {"(   ) x 8 > 45 填最小数", "a_cheng_b_dayu_c_tianzuixiaoshu",
     "append_a_cheng_b_dayu_c_tianzuixiaoshu", nullptr},

    {"10 + (   ) < 20 填最大数", "a_jia_b_xiaoyu_c_tianzuidashu",
     "append_a_jia_b_xiaoyu_c_tianzuidashu", "number_fanwei_a_jia_b_xiaoyu_c_tianzuidashu"},
    {"9 + (   ) > 17 填最小数", "a_jia_b_dayu_c_tianzuixiaoshu",
     "append_a_jia_b_dayu_c_tianzuixiaoshu", "number_fanwei_a_jia_b_dayu_c_tianzuixiaoshu"},
    {"18 - (   ) > 12", "a_jian_b_dayu_c", "append_a_jian_b_dayu_c",
     "number_fanwei_a_jian_b_dayu_c"},
    {"17 - (   ) < 6", "a_jian_b_xiaoyu_c", "append_a_jian_b_xiaoyu_c",
     "number_fanwei_a_jian_b_xiaoyu_c"},
    {"13 + 4 〇 19 - 4", "a_jiajian_b_bidaxiao_c_jiajian_d",
     "append_a_jiajian_b_bidaxiao_c_jiajian_d", "number_fanwei_a_jiajian_b_bidaxiao_c_jiajian_d"},
    {"算24点 (约16-30秒生成)", "suan_24dian", nullptr, nullptr},
    {"钟表练习题", kClockPractice, nullptr, nullptr},
    {"10以内 小数比大小", "in10_xiaoshu_bidaxiao", "append_in10_xiaoshu_bidaxiao", nullptr},
    {"10以内 小数加减法", "in10_xiaoshu_jiajian", "append_in10_xiaoshu_jiajian", nullptr},
    {"10以内 小数比大小加减法混合", "in10_xiaoshu_bidaxiao_jiajian_hunhe", nullptr, nullptr},
    {"千米\\米\\分米\\厘米\\毫米 换算(中文)", "km_m_dm_cm_mm_huansuan_Chinese", nullptr, nullptr},
    {"千米\\米\\分米\\厘米\\毫米 换算(英文)", "km_m_dm_cm_mm_huansuan_English", nullptr, nullptr},
    {"千米\\米\\分米\\厘米\\毫米 运算(中文)", "km_m_dm_cm_mm_yunsuan_Chinese", nullptr, nullptr},

    {"千米\\米\\分米\\厘米\\毫米 运算(英文)", "km_m_dm_cm_mm_yunsuan_English", nullptr, nullptr},
    {"千米\\米\\分米\\厘米\\毫米 比大小_中文", "km_m_dm_cm_mm_bidaxiao_Chinese", nullptr, nullptr},
    {"千米\\米\\分米\\厘米\\毫米 比大小_英文", "km_m_dm_cm_mm_bidaxiao_English", nullptr, nullptr},
    {"元、角、分  换算", "yuan_jiao_fen_huansuan", nullptr, nullptr},
    {"元、角、分  运算", "yuan_jiao_fen_yunsuan", nullptr, nullptr},
    {"元、角、分  比大小", "yuan_jiao_fen_bidaxiao", nullptr, nullptr},
}};

// With 195-pixel buttons the grid is 4 * 195 + 80 = 860 wide and ends at 870, inside 896; with an
// 8-pixel digit, 222-pixel buttons need 968 and the font is rejected.
int button_width(const QFont& font) {
  return kButtonChars * QFontMetrics(font).horizontalAdvance(QLatin1Char('0')) + kButtonPadding;
}

// The four columns (two of them with their margins) side by side.
int grid_width(int button) { return kColumns * button + 4 * kWideColumnMargin; }
// Buttons 30 high give 13 * 30 + 7 * 10 = 460, ending at 35 + 460 = 495, exactly the window's
// height, which the test still accepts.
int grid_height(int button) { return kSupplementaryRows * button + kEvenRows * 2 * kEvenRowMargin; }

// The application font, a point or more smaller where needed, so that the grid of buttons 27
// characters wide and one line high fits the window beside and below the frame's corner.
QFont button_font() {
  // The probe is a parentless TypeButton labelled "0", so the height tested is that of a one-line
  // button in the candidate font; build_buttons measures the real height with the same kind of
  // probe.
  return largest_fitting_font(kSmallestPoints, [](const QFont& font) {
    app::TypeButton probe(QStringLiteral("0"));
    probe.setFont(font);
    return kFrameX + grid_width(button_width(font)) <= kWidth &&
           kFrameY + grid_height(probe.sizeHint().height()) <= kHeight;
  });
}

// The grid cell's corner: even rows are 10 pixels taller (their buttons sit 5 pixels down), and
// the buttons of the wide columns 1 and 3 sit 20 pixels in from their cell's left edge.
QPoint grid_place(int index, int width, int height) {
  // Index 40: row 40 % 13 = 1, column 3, so y = height + 10 and x = 3 * width + 60; with width 195
  // it stands at x 645, its right edge at 840, 20 short of the 860 that grid_width gives.
  const int row = index % kSupplementaryRows;
  const int column = index / kSupplementaryRows;
  // (row + 1) / 2 counts the even rows above, each 10 pixels taller, and an even row adds its own
  // 5-pixel top margin: row 2 starts its button at 2 * height + 15.
  const int y =
      row * height + ((row + 1) / 2) * 2 * kEvenRowMargin + (row % 2 == 0 ? kEvenRowMargin : 0);
  // Columns 2 and 3 lie past both margins of column 1; an odd column then adds its own left
  // margin.
  int x = column * width + (column >= 2 ? 2 * kWideColumnMargin : 0);
  if (column % 2 == 1) x += kWideColumnMargin;
  return {x, y};
}

}  // namespace

// The window's own table, in the order grid_place lays it out.
std::span<const TypeButtonSpec, kSupplementaryButtons> supplementary_buttons() { return kButtons; }

SupplementaryWindow::SupplementaryWindow(app::App& app, const app::TypeCommands& commands)
    : app_(app) {
  setObjectName(QStringLiteral("buchonglianxi"));
  setWindowTitle(QStringLiteral("补充练习"));
  setWindowIcon(QIcon(platform::asset(QStringLiteral("buchonglianxi.ico"))));
  resize(kWidth, kHeight);

  auto* header = new QLabel(QStringLiteral(" 补 充 练 习 题 ( 不 断 增 加 中... ) "), this);
  header->setObjectName(QStringLiteral("buchonglianxi_title"));
  header->setStyleSheet(QStringLiteral("QLabel { color: white; background: red; }"));
  header->adjustSize();
  // adjustSize gives the label its text's width first, which the centring needs.
  header->move((kWidth - header->width()) / 2, 0);

  auto* frame = new QFrame(this);
  frame->setObjectName(QStringLiteral("fm_buchonglianxi"));
  // Without autoFillBackground the palette's red would not be painted in the gaps between the
  // buttons.
  frame->setAutoFillBackground(true);
  QPalette palette = frame->palette();
  palette.setColor(QPalette::Window, Qt::red);
  frame->setPalette(palette);
  frame->move(kFrameX, kFrameY);
  build_buttons(frame, commands);
}

void SupplementaryWindow::build_buttons(QWidget* frame, const app::TypeCommands& commands) {
  // The buttons, created afterwards as children of the frame, take its font; the probe has no
  // parent, so it is given the font directly.
  frame->setFont(button_font());
  app::TypeButton probe(QStringLiteral("0"));
  probe.setFont(frame->font());
  const int height = probe.sizeHint().height();
  const int width = button_width(frame->font());
  for (int i = 0; i < kSupplementaryButtons; ++i) {
    const TypeButtonSpec& spec = kButtons[i];
    auto* button = new app::TypeButton(QString::fromUtf8(spec.label), frame);
    button->setObjectName(QStringLiteral("b_") + QString::fromUtf8(spec.command));
    button->setCursor(Qt::PointingHandCursor);
    button->setFixedSize(width, height);
    button->move(grid_place(i, width, height));
    // For windows opened by install_supplementary_window these are the commands that
    // supplementary_commands wrapped.
    app::bind_type_button(app_, button, spec, commands);
  }
  // The frame takes the size its grid needs, so red shows between the buttons.
  frame->resize(grid_width(width), grid_height(height));
}

void SupplementaryWindow::closeEvent(QCloseEvent* event) {
  app_.play_cue(QStringLiteral("close.wav"));
  event->accept();
}

app::TypeCommands supplementary_commands(app::App& app, app::TypeCommands commands) {
  app::TypeCommands wrapped;
  // Both wrappers hold app by reference, so app must outlive the returned commands.
  const auto not_provided = [&app] {
    app.window().set_status(QString::fromUtf8(worksheet::kNotProvided));
  };
  wrapped.run_single = [&app, not_provided,
                        run = std::move(commands.run_single)](const std::string& id) {
    // Tested before the registry, so 钟表练习题 opens its page whether or not the registry knows that
    // id.
    if (id == kClockPractice) {
      zhongbiaolianxi(app);
    } else if (!problems::registry().find(id)) {
      not_provided();
    } else if (run) {
      run(id);
    }
  };
  wrapped.append = [not_provided, append = std::move(commands.append)](const std::string& builder) {
    // This path checks app::listed_type rather than the registry, so the two checks may answer
    // differently for one type.
    if (!app::listed_type(builder)) {
      not_provided();
    } else if (append) {
      append(builder);
    }
  };
  return wrapped;
}

void zhongbiaolianxi(app::App& app) {
  app::MainWindow& window = app.window();
  // Clearing first makes the picture and the text replace whatever the pane showed.
  window.clear_output();
  window.insert_output_image(QImage(platform::asset(QStringLiteral("resource/钟表练习题.png"))));
  window.insert_output_text(
      QStringLiteral("\n钟表练习题（认识钟表、填写时间、画出指针）的电子版，"
                     "可点击工具栏的“教学资源”按钮，在资料下载页中获取。\n\n"));
  app.play_cue(QStringLiteral("page_2.wav"));
}

void install_supplementary_window(app::App& app, const app::TypeCommands& commands) {
  // The commands are wrapped once, at registration, and that one wrapped set is handed to every
  // window the action opens.
  app.set_action("buchonglianxi", [&app, commands = supplementary_commands(app, commands)] {
    app.play_cue(QStringLiteral("open.wav"));
    app.show_window(new SupplementaryWindow(app, commands));
  });
}

}  // namespace xingya::windows
