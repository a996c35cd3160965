#include "windows/vertical_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QIcon>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "app/app.h"
#include "app/wiring.h"
#include "platform/paths.h"
#include "windows/fonts.h"

namespace xingya::windows {
namespace {

constexpr int kWidth = 490;
constexpr int kHeight = 555;
constexpr int kFrameY = 60;
constexpr int kRadioGap = 1;  // what the display radios' places leave after the first one
constexpr int kButtonChars = 30;
constexpr int kButtonPadding = 6;  // frame and inner margin of a text button
constexpr int kSmallestPoints = 6;
constexpr int kLeftFirstMargin = 10;  // left and right of the left column's first button
constexpr int kEvenRowMargin = 5;     // above and below the left column's even rows
constexpr int kRightMargin = 20;      // left and right of the right column's even rows
constexpr int kEvenRows = (kVerticalRows + 1) / 2;
const QString kButtonStyle = QStringLiteral("QPushButton { background: orange; color: black; }");

constexpr std::array<VerticalButton, kVerticalButtons> kButtons = {{
    {"100以内两位数加整十数", "in100_2_jia_zhengshishu_shushi"},
    {"100以内两位数减整十数", "in100_2_jian_zhengshishu_shushi"},
    {"100以内两位数加减整十数(混合)", "in100_2_jiajian_zhengshishu_shushi_hunhe"},
    {"100以内 2位数+1位数(不进位)", "in100_2_jia_1_bujinwei_shushi"},
    {"100以内 2位数-1位数(不退位)", "in100_2_jian_1_butuiwei_shushi"},
    {"100以内 2位数+2位数(不进位)", "in100_2_jia_2_bujinwei_shushi"},
    {"100以内 2位数-2位数(不退位)", "in100_2_jian_2_butuiwei_shushi"},
    {"2位数+-1位数2位数(不进退位混合)", "in100_2_jiajian_1_2_bujintuiwei_hunhe_shushi"},
    {"100以内 2位数+1位数(进位)", "in100_2_jia_1_jinwei_shushi"},
    {"100以内 2位数-1位数(退位)", "in100_2_jian_1_tuiwei_shushi"},
    {"100以内 2位数+2位数(进位)", "in100_2_jia_2_jinwei_shushi"},
    {"100以内 2位数-2位数(退位)", "in100_2_jian_2_tuiwei_shushi"},
    {"2位数+-1位数2位数(进退位混合)", "in100_2_jiajian_1_2_jintuiwei_hunhe_shushi"},
    {"100以内 2位数+2位数+2位数(不进位)", "in100_2_jia_2_jia_2_bujinwei_shushi"},

    {"100以内 2位数-2位数-2位数(不退位)", "in100_2_jian_2_jian_2_butuiwei_shushi"},
    {"100以内 2位数连加连减(不进不退混合)", "in100_2_lianjia_lianjian_bujinbutui_hunhe_shushi"},
    {"100以内 2位数+2位数+2位数(进位)", "in100_2_jia_2_jia_2_jinwei_shushi"},
    {"100以内 2位数-2位数-2位数(退位)", "in100_2_jian_2_jian_2_tuiwei_shushi"},
    {"100以内 2位数连加连减(进退位混合)", "in100_2_lianjia_lianjian_jintuiwei_hunhe_shushi"},
    {"100以内 2位数连加连减(综合)", "in100_2_lianjia_lianjian_zonghe_shushi"},
    {"100以内 2位数+2位数-2位数(不进退位)", "in100_2_jia_2_jian_2_bujintuiwei_shushi"},
    {"100以内 2位数-2位数+2位数(不进退位)", "in100_2_jian_2_jia_2_bujintuiwei_shushi"},
    {"100以内 2位数连续加减(不进退位混合)", "in100_2_lianxu_jiajian_bujintuiwei_hunhe_shushi"},
    {"100以内 2位数+2位数-2位数(进退位)", "in100_2_jia_2_jian_2_jintuiwei_shushi"},
    {"100以内 2位数-2位数+2位数(进退位)", "in100_2_jian_2_jia_2_jintuiwei_shushi"},
    {"100以内 2位数连续加减(进退位混合)", "in100_2_lianxu_jiajian_jintuiwei_hunhe_shushi"},
    {"100以内 2位数连续加减(综合)", "in100_2_lianxu_jiajian_zonghe_shushi"},
}};

// A grid cell is as wide as its column's widest button with its margins and as high as its
// row's highest, and a button stands centred in its cell: every left button sits as far in as
// the first one's margin, every right one as far as the even rows' margin, and the even rows,
// the taller ones, hold their buttons a margin down.
QPoint grid_place(int index, QSize button) {
  const int row = index % kVerticalRows;
  const int column = index / kVerticalRows;
  const int y = row * button.height() + ((row + 1) / 2) * 2 * kEvenRowMargin +
                (row % 2 == 0 ? kEvenRowMargin : 0);
  const int x =
      column == 0 ? kLeftFirstMargin : button.width() + 2 * kLeftFirstMargin + kRightMargin;
  return {x, y};
}

QSize grid_size(QSize button) {
  return {2 * button.width() + 2 * kLeftFirstMargin + 2 * kRightMargin,
          kVerticalRows * button.height() + kEvenRows * 2 * kEvenRowMargin};
}

int button_width(const QFont& font) {
  return kButtonChars * QFontMetrics(font).horizontalAdvance(QLatin1Char('0')) + kButtonPadding;
}

// A stand-alone button drawn as the window's are, to measure what they need.
QSize button_hint(const QString& label, const QFont& font) {
  QPushButton probe(label);
  probe.setStyleSheet(kButtonStyle);
  probe.setFont(font);
  return probe.sizeHint();
}

QString widest_label(const QFont& font) {
  const QFontMetrics metrics(font);
  QString widest;
  for (const VerticalButton& spec : kButtons) {
    const QString label = QString::fromUtf8(spec.label);
    if (metrics.horizontalAdvance(label) > metrics.horizontalAdvance(widest)) widest = label;
  }
  return widest;
}

// The buttons' font and size.
struct ButtonLook {
  QFont font;
  QSize size;
};

// Both columns stand inside the window below the options. The frame's margin right of the right
// column may run past the window's edge: it holds no button.
bool grid_fits_window(QSize button) {
  const QPoint last_right = grid_place(kVerticalButtons - 1, button);
  const QPoint last_left = grid_place(kVerticalRows - 1, button);
  return last_right.x() + button.width() <= kWidth &&
         kFrameY + last_left.y() + button.height() <= kHeight;
}

// Buttons 30 characters wide, or as wide as the widest label where that is wider.
QSize button_size(const QFont& font) {
  const QSize hint = button_hint(widest_label(font), font);
  return {std::max(button_width(font), hint.width()), hint.height()};
}

// The application font, smaller where needed, so that buttons 30 characters wide hold every
// label whole and the grid fits the window. A font whose digits are narrow beside its Chinese
// fits no size so: its buttons take the widest label's width instead, at the largest size whose
// grid fits.
ButtonLook button_look() {
  const auto thirty_characters = find_fitting_font(kSmallestPoints, [](const QFont& font) {
    const QSize size = button_size(font);
    return size.width() == button_width(font) && grid_fits_window(size);
  });
  const QFont font = thirty_characters ? *thirty_characters
                                       : largest_fitting_font(kSmallestPoints, [](const QFont& f) {
                                           return grid_fits_window(button_size(f));
                                         });
  return {font, button_size(font)};
}

}  // namespace

const std::array<VerticalButton, kVerticalButtons>& vertical_buttons() { return kButtons; }

VerticalWindow::VerticalWindow(app::App& app) : app_(app) {
  setObjectName(QStringLiteral("shushijisuan"));
  setWindowTitle(QStringLiteral("竖式计算"));
  setWindowIcon(QIcon(platform::asset(QStringLiteral("shushizhuanyong.ico"))));
  resize(kWidth, kHeight);

  const auto select_cue = [this] { app_.play_cue(QStringLiteral("select.wav")); };
  shuangshu_ = new QCheckBox(QStringLiteral("双数在上"), this);
  shuangshu_->setObjectName(QStringLiteral("var_shuangshuzaishang"));
  shuangshu_->setChecked(true);
  shuangshu_->setCursor(Qt::PointingHandCursor);
  shuangshu_->move(70, 5);
  connect(shuangshu_, &QCheckBox::clicked, this, select_cue);

  moshi_ = new QButtonGroup(this);
  const struct {
    const char* text;
    int x;
  } radios[] = {{"算式+竖式", 4}, {"仅竖式", 89}, {"仅算式", 153}};
  int free_x = 0;
  for (int value = 1; value <= 3; ++value) {
    auto* radio = new QRadioButton(QString::fromUtf8(radios[value - 1].text), this);
    radio->setObjectName(QStringLiteral("shushimoshi_%1").arg(value));
    radio->setCursor(Qt::PointingHandCursor);
    // A wide desktop font would put a circle over the label before it: such a radio moves along.
    radio->move(std::max(radios[value - 1].x, free_x), 30);
    free_x = radio->x() + radio->sizeHint().width() + kRadioGap;
    radio->setChecked(value == 1);
    moshi_->addButton(radio, value);
    connect(radio, &QRadioButton::clicked, this, select_cue);
  }
  build_buttons();
}

void VerticalWindow::build_buttons() {
  auto* frame = new QFrame(this);
  frame->setObjectName(QStringLiteral("fm_shushijisuan"));
  frame->setAutoFillBackground(true);
  QPalette palette = frame->palette();
  palette.setColor(QPalette::Window, Qt::black);
  frame->setPalette(palette);
  frame->move(0, kFrameY);

  const ButtonLook look = button_look();
  frame->setFont(look.font);
  const QSize size = look.size;
  for (int i = 0; i < kVerticalButtons; ++i) {
    const VerticalButton& spec = kButtons[static_cast<std::size_t>(i)];
    auto* button = new QPushButton(QString::fromUtf8(spec.label), frame);
    button->setObjectName(QStringLiteral("b_") + QString::fromUtf8(spec.id));
    button->setStyleSheet(kButtonStyle);
    button->setCursor(Qt::PointingHandCursor);
    button->setFixedSize(size);
    button->move(grid_place(i, size));
    // Only a left click runs a type; these types have no list builder for a right click.
    connect(button, &QPushButton::clicked, this, [this, id = spec.id] { run(id); });
  }
  // The frame takes the room its grid needs, so black shows around the buttons.
  frame->resize(grid_size(size));
}

Options VerticalWindow::options() const {
  Options options = app_.options();
  options.shushi_moshi = moshi_->checkedId();
  options.shuangshu_zaishang = shuangshu_->isChecked();
  return options;
}

void VerticalWindow::run(const char* id) { app::run_type(app_, id, options()); }

void VerticalWindow::closeEvent(QCloseEvent* event) {
  app_.play_cue(QStringLiteral("close.wav"));
  event->accept();
}

void install_vertical_window(app::App& app) {
  app.set_action("shushijisuan", [&app] {
    app.play_cue(QStringLiteral("open.wav"));
    app.show_window(new VerticalWindow(app));
  });
}

}  // namespace xingya::windows
