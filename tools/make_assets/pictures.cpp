// Pictures and icons, drawn with QPainter in flat colours with Chinese text in the Noto CJK font.

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>
#include <QSaveFile>
#include <QStringList>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <string>

#include "make_assets.h"

namespace xingya::assets {
namespace {

// Holds the family chosen by check_cjk_font() and is read by font() and cjk_family(). main() runs
// that check before any writer, so every font built while drawing uses the chosen family.
QString g_family;

// Takes a colour written as 0xRRGGBB. QColor::fromRgb ignores the alpha byte, so for example
// kGamePanel 0xFFF8E1 gives an opaque colour.
QColor rgb(std::uint32_t c) { return QColor::fromRgb(c); }

QFont font(double px, bool bold = true) {
  QFont f(g_family);
  // Rounds to a whole pixel size of at least 1. lround rounds halves away from zero, so fit_size's
  // 20.5 step and its 21 step give the same 21 px font.
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(px))));
  f.setBold(bold);
  // Antialiasing without hinting keeps glyph shapes off the pixel grid. Text drawn at fractional
  // positions then looks the same wherever it lands.
  f.setStyleStrategy(QFont::PreferAntialias);
  f.setHintingPreference(QFont::PreferNoHinting);
  return f;
}

// The largest pixel size up to `max_px` at which every line of `text` fits into `box`.
double fit_size(const QString& text, QSizeF box, double max_px, bool bold = true) {
  // Counts lines the same way draw_lines does, so the measured block matches the drawn one.
  const QStringList lines = text.split('\n');
  // Tries sizes from max_px downwards in half-pixel steps. The first size at which the widest line
  // and the whole block fit is returned. Example: two lines in a box 40 high need 2 × px × 1.18 ≤
  // 40; 17 gives 40.12, so 16.5 (38.94) is the answer.
  for (double px = max_px; px > 6; px -= 0.5) {
    const QFontMetricsF fm(font(px, bold));
    double widest = 0;
    for (const QString& line : lines) widest = std::max(widest, fm.horizontalAdvance(line));
    // The 1.18 factor must equal the line step in draw_lines, otherwise fitted text would not fill
    // the box it was measured for.
    const double height = lines.size() * px * 1.18;
    if (widest <= box.width() && height <= box.height()) return px;
  }
  // Reached when nothing above 6 px fits, or when max_px is 6 or less. The text is then drawn at 6
  // px even if it overflows the box.
  return 6;
}

// Lines drawn one under the other, each centred (or left-aligned) in `box`, the block centred
// vertically. Line spacing follows the pixel size rather than the font's loose leading.
void draw_lines(QPainter& p, const QRectF& box, const QString& text, QColor colour, double px,
                bool bold = true, Qt::Alignment align = Qt::AlignHCenter) {
  // Splitting on '\n' means an embedded newline always starts a new line; no word wrapping is done
  // here.
  const QStringList lines = text.split('\n');
  const double step = px * 1.18;
  // With AlignTop the block starts at the box top. Otherwise it is centred. Example: three lines
  // at 20 px use a 23.6 px step, so the block is 70.8 high; in a box 70 high it starts 0.4 px
  // above the top. A block taller than the box spills equally above and below.
  double y =
      align & Qt::AlignTop ? box.top() : box.top() + (box.height() - step * lines.size()) / 2;
  // AlignTop is removed before drawing so that each line's own slot can be combined with
  // AlignVCenter without conflicting vertical flags.
  align &= ~Qt::AlignTop;
  p.setFont(font(px, bold));
  p.setPen(colour);
  for (const QString& line : lines) {
    // Each line gets a slot exactly one step high and is centred vertically in it. Only the
    // horizontal flag from `align` (centre, left or right) varies.
    p.drawText(QRectF(box.left(), y, box.width(), step), align | Qt::AlignVCenter, line);
    y += step;
  }
}

// Always centres horizontally. The same `bold` value is used for measuring and drawing so the
// fitted size matches the drawn weight.
void draw_fitted(QPainter& p, const QRectF& box, const QString& text, QColor colour, double max_px,
                 bool bold = true) {
  draw_lines(p, box, text, colour, fit_size(text, box.size(), max_px, bold), bold);
}

void rounded_box(QPainter& p, const QRectF& r, QColor fill, double radius,
                 QColor edge = Qt::transparent) {
  // The default transparent edge means no outline. Any other edge colour is a 2 px pen centred on
  // the rectangle's border, so it reaches 1 px outside r. Pen and brush stay set on the painter
  // afterwards.
  p.setPen(edge == Qt::transparent ? QPen(Qt::NoPen) : QPen(edge, 2));
  p.setBrush(fill);
  p.drawRoundedRect(r, radius, radius);
}

// A flat button: body with a darker lip at the bottom and a faint highlight on its upper half.
void draw_button(QPainter& p, QSizeF size, QColor colour, const QString& label) {
  // A fifth of the shorter side: a 100 × 40 button gets radius 8.
  const double radius = std::min(size.width(), size.height()) / 5;
  // The darker full-size shape is painted first. The body drawn next is 2 px shorter, so only a 2
  // px band of the darker colour remains visible at the bottom as the lip.
  rounded_box(p, QRectF(QPointF(0, 0), size), colour.darker(135), radius);
  rounded_box(p, QRectF(0, 0, size.width(), size.height() - 2), colour, radius);
  QColor shine(255, 255, 255, 40);
  // The highlight is white at alpha 40, inset 2 px at the sides and 1 px from the top, and covers
  // the upper half of the body.
  rounded_box(p, QRectF(2, 1, size.width() - 4, (size.height() - 2) / 2), shine, radius * 0.8);
  // Small buttons up to 30 px high get a fixed 2 px side padding; taller ones pad 15 % of their
  // height, e.g. 6 px for a 40 px button.
  const double pad = size.height() <= 30 ? 2 : size.height() * 0.15;
  const QRectF inner(pad, 0, size.width() - 2 * pad, size.height() - 2);
  if (label.size() == 1) {
    // An operator sign: as large as the button allows, for a child's eye.
    draw_lines(p, inner, label, Qt::white, size.height() * 0.95);
    return;
  }
  // Longer labels, including ones with several lines, shrink from 80 % of the height until they
  // fit the padded inner box.
  draw_fitted(p, inner, label, Qt::white, size.height() * 0.8);
}

QImage blank(const AssetSpec& spec, QColor fill = Qt::transparent) {
  // Premultiplied ARGB filled with transparent by default, so any pixel a painter leaves untouched
  // stays transparent in the saved file.
  QImage img(spec.width, spec.height, QImage::Format_ARGB32_Premultiplied);
  img.fill(fill);
  return img;
}

// A title bar across the top of a picture.
void header_bar(QPainter& p, double width, double height, QColor colour, const QString& title) {
  p.fillRect(QRectF(0, 0, width, height), colour);
  // The title has 16 px margins on both sides and is fitted to at most 60 % of the bar height.
  draw_fitted(p, QRectF(16, 0, width - 32, height), title, Qt::white, height * 0.6);
}

void star(QPainter& p, QPointF c, double r, QColor colour) {
  QPainterPath path;
  // Ten vertices alternate between the outer radius r and an inner radius of 0.45 r.
  for (int i = 0; i < 10; ++i) {
    // Starts at −π/2, which is straight up because y grows downwards, and advances 36° per vertex.
    // The first vertex is therefore the top tip.
    const double a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
    const double rr = i % 2 == 0 ? r : r * 0.45;
    const QPointF pt(c.x() + rr * std::cos(a), c.y() + rr * std::sin(a));
    if (i == 0) {
      path.moveTo(pt);
    } else {
      path.lineTo(pt);
    }
  }
  path.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawPath(path);
}

// A numbered card: coloured circle with the number, a heading and a body text.
void step_card(QPainter& p, const QRectF& r, int number, QColor colour, const QString& heading,
               const QString& body) {
  // The card's outline takes the card colour through rounded_box's 2 px edge pen.
  rounded_box(p, r, Qt::white, 14, colour);
  // rounded_box left its edge pen set, so it is cleared before the badge is filled.
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  // The 44 px badge sits 14 px in from the corner. The heading box starts at 66 px, which is 14 +
  // 44 + 8, just right of the badge.
  const QRectF badge(r.left() + 14, r.top() + 14, 44, 44);
  p.drawEllipse(badge);
  draw_lines(p, badge, QString::number(number), Qt::white, 26);
  draw_fitted(p, QRectF(r.left() + 66, r.top() + 10, r.width() - 76, 52), heading, colour, 26);
  // The body starts 84 px below the card top. The height of r.height() − 98 leaves a 14 px bottom
  // margin.
  const QRectF text_box(r.left() + 18, r.top() + 84, r.width() - 36, r.height() - 98);
  // The body is fitted to at most 22 px regular weight and laid out from the top-left rather than
  // centred.
  draw_lines(p, text_box, body, QColor(0x33, 0x33, 0x33),
             fit_size(body, text_box.size(), 22, false), false, Qt::AlignLeft | Qt::AlignTop);
}

// ----- pictures by name -----

void paint_error(QPainter& p, const AssetSpec& s) {
  // Every position below is fixed, so the layout assumes the spec's size matches these
  // coordinates.
  p.fillRect(QRectF(0, 0, s.width, s.height), QColor(0xFF, 0xF5, 0xF5));
  header_bar(p, s.width, 48, rgb(s.colour), s.label);
  QPainterPath tri;
  // The triangle's apex is at x 70 and its base spans x 20 to 120 at y 165. The "!" box below uses
  // the same x span so the mark centres inside it.
  tri.moveTo(70, 75);
  tri.lineTo(120, 165);
  tri.lineTo(20, 165);
  tri.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xF9, 0xA8, 0x25));
  p.drawPath(tri);
  draw_lines(p, QRectF(20, 95, 100, 70), "!", Qt::white, 52);
  // The three sentences are drawn at a fixed 20 px without fitting, left-aligned to the right of
  // the triangle.
  draw_lines(p, QRectF(140, 62, 370, 150),
             "无法打开声音设备。\n程序会继续运行，但不播放任何声音。\n关闭本窗口后继续。",
             QColor(0x33, 0x33, 0x33), 20, false, Qt::AlignLeft);
}

void paint_welcome(QPainter& p, const AssetSpec& s) {
  p.fillRect(QRectF(0, 0, s.width, s.height), QColor(0xF1, 0xF8, 0xE9));
  // The header takes the spec's colour and label; the four step rows use the same colour as their
  // accent.
  header_bar(p, s.width, 70, rgb(s.colour), s.label);
  const QColor accent = rgb(s.colour);
  const QString steps[] = {
      "选择年级标签页，左键点击题型按钮，马上出题", "右键点击题型按钮，把多种题型加入超级出题",
      "勾选“答案”，每张题目都配一张答案", "点击“开 始 打 印”，打印刚生成的练习"};
  for (int i = 0; i < 4; ++i) {
    // Rows are 54 px high and 66 px apart from y 92, so the fourth row ends at 344.
    const QRectF row(24, 92 + i * 66, s.width - 48, 54);
    rounded_box(p, row, Qt::white, 10, accent.lighter(160));
    p.setPen(Qt::NoPen);
    p.setBrush(accent);
    // A 36 px badge inset 9 px vertically is centred in the 54 px row.
    const QRectF badge(row.left() + 10, row.top() + 9, 36, 36);
    p.drawEllipse(badge);
    draw_lines(p, badge, QString::number(i + 1), Qt::white, 22);
    draw_lines(p, QRectF(row.left() + 60, row.top(), row.width() - 70, row.height()), steps[i],
               QColor(0x33, 0x33, 0x33), 20, false, Qt::AlignLeft);
  }
  // The footer line sits 48 px above the picture's bottom edge.
  draw_lines(p, QRectF(0, s.height - 48, s.width, 36), "生成的文件都保存在“数学题”文件夹内", accent,
             18, false);
}

void paint_print_preview(QPainter& p, const AssetSpec& s) {
  const QColor accent = rgb(s.colour);
  p.fillRect(QRectF(0, 0, s.width, s.height), QColor(0xE3, 0xF2, 0xFD));
  // A white panel with a 20 px margin, outlined in a lighter accent.
  rounded_box(p, QRectF(20, 20, s.width - 40, s.height - 40), Qt::white, 18, accent.lighter(150));
  // Round caps and joins on a 10 px pen give the circle and the check mark soft ends.
  p.setPen(QPen(accent, 10, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QRectF(60, 70, 110, 110));
  // The check mark's three points lie inside the circle spanning x 60 to 170 and y 70 to 180.
  p.drawPolyline(QPolygonF({QPointF(88, 126), QPointF(108, 148), QPointF(145, 102)}));
  // The label is drawn at a fixed 46 px without fitting.
  draw_lines(p, QRectF(200, 60, 370, 70), s.label, accent, 46);
  draw_lines(p, QRectF(200, 130, 370, 60), "每一张题目都不一样", QColor(0x55, 0x55, 0x55), 22,
             false);
  draw_lines(p, QRectF(40, 200, s.width - 80, 80),
             "勾选“打印预览”可在这里看到题目的预览图\n点击“开 始 打 印”即可打印",
             QColor(0x33, 0x33, 0x33), 20, false);
}

void arrow_right(QPainter& p, QPointF from, double length, QColor colour) {
  p.setPen(QPen(colour, 8, Qt::SolidLine, Qt::RoundCap));
  // The shaft stops 12 px short of the tip so its round cap ends under the 18 px long head instead
  // of poking past it.
  p.drawLine(from, from + QPointF(length - 12, 0));
  QPainterPath head;
  // The head's tip is exactly `length` from `from`, with its base corners 14 px above and below
  // the shaft.
  head.moveTo(from + QPointF(length, 0));
  head.lineTo(from + QPointF(length - 18, -14));
  head.lineTo(from + QPointF(length - 18, 14));
  head.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawPath(head);
}

void paint_help(QPainter& p, const AssetSpec& s) {
  const QColor blue = rgb(s.colour);
  p.fillRect(QRectF(0, 0, s.width, s.height), QColor(0xE3, 0xF2, 0xFD));
  // The header colour is also the colour of the arrows between the cards.
  header_bar(p, s.width, 90, blue, s.label);
  struct Step {
    const char* heading;
    const char* body;
  };
  // Line breaks inside the bodies are written by hand. step_card only shrinks the font, it never
  // rewraps.
  const Step steps[] = {
      {"右键点击题型",
       "在年级标签页里右键点击\n题型按钮，把它加入超级\n出题列表。\n可以加入多种题型，同一\n题型也"
       "可以加入多次。"},
      {"选择每种题数",
       "在 5题 到 100题 中选择\n每种题型出几道题。\n加入题型后不能再改，\n先点“清 空”再重选。"},
      {"选择选项",
       "打乱：打乱题目的顺序\n竖式转换：给每道题留出\n列竖式的空间\n标题：写在练习纸的\n最上方"},
      {"点击“超 级 出 题”",
       "生成混合练习纸。\n“撤 销”去掉最后加入的\n题型，“清 "
       "空”全部去掉。\n张数、答案等选项照常\n有效。"},
  };
  const double card_w = 260, gap = 50, top = 130, card_h = 380;
  // Centres four cards and three gaps, 1190 px in all. For a picture 1280 wide the first card
  // starts at x 45.
  const double left = (s.width - 4 * card_w - 3 * gap) / 2;
  // Each card has its own colour, independent of the spec's colour.
  const QColor colours[] = {QColor(0x1E, 0x88, 0xE5), QColor(0x43, 0xA0, 0x47),
                            QColor(0xFB, 0x8C, 0x00), QColor(0xE5, 0x39, 0x35)};
  for (int i = 0; i < 4; ++i) {
    const QRectF card(left + i * (card_w + gap), top, card_w, card_h);
    step_card(p, card, i + 1, colours[i], steps[i].heading, steps[i].body);
    // Arrows go only between cards. Each starts 6 px right of a card and is 38 px long, ending 6
    // px before the next card across the 50 px gap.
    if (i < 3) arrow_right(p, QPointF(card.right() + 6, top + card_h / 2), gap - 12, blue);
  }
  // The footer is fixed at y 540, below the cards, which end at 130 + 380 = 510.
  draw_lines(p, QRectF(40, 540, s.width - 80, 70),
             "左键点击题型按钮可以直接出一种题型的练习纸。\n超级出题列表为空时点击“超 级 出 "
             "题”，会打开这份说明。",
             QColor(0x22, 0x33, 0x55), 22, false);
}

void paint_advert(QPainter& p, const AssetSpec& s) {
  const QColor navy = rgb(s.colour);
  // A vertical gradient from the spec's colour at the top to a lighter shade at the bottom.
  QLinearGradient g(0, 0, 0, s.height);
  g.setColorAt(0, navy);
  g.setColorAt(1, navy.lighter(170));
  p.fillRect(QRectF(0, 0, s.width, s.height), g);
  // The title is drawn at a fixed 86 px and is centred across the full width.
  draw_lines(p, QRectF(0, 70, s.width, 110), s.label, Qt::white, 86);
  draw_lines(p, QRectF(0, 190, s.width, 50), "星芽口算出题器的姊妹软件 · 小学英语练习一键生成",
             QColor(0xFF, 0xE0, 0x82), 32, false);
  // Each feature pairs a heading with a two-line body.
  const char* features[][2] = {{"多种题型", "单词、字母、句子\n练习按需选择"},
                               {"每张不同", "每一张练习纸\n都重新出题"},
                               {"答案同步", "每张练习都能\n配一张答案"},
                               {"一键打印", "生成后直接打印\n省时又省力"}};
  const double w = 250, gap = 40, top = 300, h = 250;
  // Same centring as the help cards: four 250 px cards plus three 40 px gaps.
  const double left = (s.width - 4 * w - 3 * gap) / 2;
  for (int i = 0; i < 4; ++i) {
    const QRectF card(left + i * (w + gap), top, w, h);
    // Alpha 235 lets a trace of the gradient show through each card.
    rounded_box(p, card, QColor(255, 255, 255, 235), 20);
    // The star is centred 50 px below the card top, above the heading box that starts at 90.
    star(p, QPointF(card.center().x(), card.top() + 50), 30, QColor(0xFF, 0xB3, 0x00));
    draw_lines(p, QRectF(card.left(), card.top() + 90, w, 50), features[i][0], navy, 34);
    draw_lines(p, QRectF(card.left(), card.top() + 150, w, 80), features[i][1],
               QColor(0x44, 0x44, 0x44), 22, false);
  }
  // The closing line sits at y 620, below the cards, which end at 550.
  draw_lines(p, QRectF(0, 620, s.width, 60), "敬请关注店铺页面了解详情", Qt::white, 30, false);
}

void paint_resource_header(QPainter& p, const AssetSpec& s) {
  const QColor teal = rgb(s.colour);
  // A horizontal gradient that lightens towards the right.
  QLinearGradient g(0, 0, s.width, 0);
  g.setColorAt(0, teal);
  g.setColorAt(1, teal.lighter(150));
  p.fillRect(QRectF(0, 0, s.width, s.height), g);
  // Both lines are left-aligned with a 24 px inset.
  draw_lines(p, QRectF(24, 8, s.width - 48, 50), s.label, Qt::white, 36, true, Qt::AlignLeft);
  draw_lines(p, QRectF(24, 56, s.width - 48, 28), "下列资料可通过百度网盘链接和提取码下载",
             QColor(0xE0, 0xF7, 0xFA), 17, false, Qt::AlignLeft);
}

void paint_pack(QPainter& p, const AssetSpec& s) {
  const QColor c = rgb(s.colour);
  QLinearGradient g(0, 0, s.width, s.height);
  g.setColorAt(0, c.lighter(130));
  g.setColorAt(1, c.darker(120));
  // The full-height darker shape leaves no pen set on the painter, since its edge is transparent.
  rounded_box(p, QRectF(0, 0, s.width, s.height), c.darker(140), 8);
  // Because the pen is already none, the gradient body has no outline. Being 3 px shorter, it
  // exposes a 3 px darker lip at the bottom.
  p.setBrush(g);
  p.drawRoundedRect(QRectF(0, 0, s.width, s.height - 3), 8, 8);
  p.fillRect(QRectF(12, 0, 8, s.height - 3), QColor(255, 255, 255, 70));  // book spine
  // The label starts right of the 8 px spine strip at x 12 to 20 and is fitted to at most 22 px.
  draw_fitted(p, QRectF(28, 8, s.width - 36, s.height - 20), s.label, Qt::white, 22);
}

void paint_clock_sheet(QPainter& p, const AssetSpec& s) {
  const QColor teal = rgb(s.colour);
  p.fillRect(QRectF(0, 0, s.width, s.height), QColor(0xE0, 0xF7, 0xFA));
  const QPointF c(150, 150);
  const double r = 120;
  p.setPen(QPen(teal, 8));
  p.setBrush(Qt::white);
  // The face's 8 px rim is centred on radius 120.
  p.drawEllipse(c, r, r);
  // Sixty ticks, one per minute. The angle runs clockwise from 12 o'clock because x uses sin and y
  // uses −cos.
  for (int i = 0; i < 60; ++i) {
    const double a = i * std::numbers::pi / 30;
    // Every fifth tick, at the hour marks, starts 18 px inside the rim instead of 10 and is drawn
    // 3 px wide instead of 1.
    const double inner = i % 5 == 0 ? r - 18 : r - 10;
    p.setPen(QPen(QColor(0x33, 0x33, 0x33), i % 5 == 0 ? 3 : 1));
    p.drawLine(c + QPointF(inner * std::sin(a), -inner * std::cos(a)),
               c + QPointF((r - 5) * std::sin(a), -(r - 5) * std::cos(a)));
  }
  for (int h = 1; h <= 12; ++h) {
    const double a = h * std::numbers::pi / 6;
    // Numerals sit 84 px from the centre, i.e. r − 36, inside the long ticks.
    const QPointF at = c + QPointF((r - 36) * std::sin(a), -(r - 36) * std::cos(a));
    draw_lines(p, QRectF(at.x() - 16, at.y() - 14, 32, 28), QString::number(h),
               QColor(0x33, 0x33, 0x33), 20);
  }
  // 10:10, the friendliest face a clock has.
  p.setPen(QPen(QColor(0x33, 0x33, 0x33), 7, Qt::SolidLine, Qt::RoundCap));
  // The hour hand moves on with the minutes: 10 + 10/60 hours at 30° per hour gives 305°.
  const double hour = (10 + 10.0 / 60) * std::numbers::pi / 6;
  p.drawLine(c, c + QPointF(55 * std::sin(hour), -55 * std::cos(hour)));
  p.setPen(QPen(QColor(0x33, 0x33, 0x33), 4, Qt::SolidLine, Qt::RoundCap));
  // Ten minutes at 6° each gives 60°.
  const double minute = 10 * std::numbers::pi / 30;
  p.drawLine(c, c + QPointF(85 * std::sin(minute), -85 * std::cos(minute)));
  p.setPen(Qt::NoPen);
  p.setBrush(teal);
  // The hub is drawn last so it covers where the hands meet.
  p.drawEllipse(c, 7, 7);
  // The title is drawn at a fixed 48 px in the right half, beside the clock.
  draw_lines(p, QRectF(300, 50, 280, 70), s.label, teal, 48);
  draw_lines(p, QRectF(300, 130, 280, 120), "认识整时和半时\n看钟面写时间\n按时间画指针",
             QColor(0x33, 0x33, 0x33), 24, false);
}

// The free-setting window draws its entries over this picture, so the captions sit beside them:
// operand ranges at x 62 and 186 on rows 260 ... 516, operator columns at x 135, 315, 500, 685
// (y 138 to 223), count at (866, 270), result bounds at (675, 332) and (889, 332).
void paint_free_setting(QPainter& p, const AssetSpec& s) {
  const QColor orange = rgb(s.colour);
  const QColor ink(0x33, 0x33, 0x33);
  // The captions' coordinates must stay in step with the entries the window places over this
  // picture, as described above.
  p.fillRect(QRectF(0, 0, s.width, s.height), QColor(0xFF, 0xF8, 0xEE));
  header_bar(p, s.width, 64, orange, s.label);
  draw_lines(p, QRectF(20, 70, s.width - 40, 40),
             "填写每个数的范围，选择运算符，再填写题数和结果范围，点击“出题”",
             QColor(0x8A, 0x4B, 0x08), 19, false);

  // The chain a ○ b ○ c ○ d ○ e: operand badges between the operator columns.
  const double badge_x[] = {35, 210, 395, 580, 765};
  // One badge per operand, centred on the gaps between the operator columns.
  const char* names[] = {"第1个数", "第2个数", "第3个数", "第4个数", "第5个数"};
  for (int i = 0; i < 5; ++i) {
    const QRectF badge(badge_x[i], 158, 90, 44);
    rounded_box(p, badge, QColor(0xFF, 0xE0, 0xB2), 10, orange);
    // Badge names are fitted inside a 4 px side inset at up to 20 px.
    draw_fitted(p, badge.adjusted(4, 0, -4, 0), names[i], QColor(0x8A, 0x4B, 0x08), 20);
  }
  draw_lines(p, QRectF(135, 116, 600, 22), "运算符：点击“添加运算符”可以再加一个", ink, 15, false,
             Qt::AlignLeft);

  // Operand ranges.
  draw_lines(p, QRectF(10, 228, 300, 28), "数的范围（最小 ~ 最大）", orange, 20, true,
             Qt::AlignLeft);
  // These y values match the rows of the operand range entries. Each row gets a name at the left
  // and a "~" between its two entry columns.
  const double rows[] = {260, 325, 388, 451, 516};
  for (int i = 0; i < 5; ++i) {
    draw_lines(p, QRectF(2, rows[i], 58, 40), QString("第%1个").arg(i + 1), ink, 16, true);
    draw_lines(p, QRectF(146, rows[i], 40, 40), "~", ink, 26, true);
  }

  // Count and result range.
  rounded_box(p, QRectF(345, 255, 640, 128), QColor(0xFF, 0xF3, 0xE0), 12,
              QColor(0xFF, 0xCC, 0x80));
  // Right-aligned so the caption ends at x 862, just before the count entry at 866.
  draw_lines(p, QRectF(770, 270, 92, 40), "题数：", ink, 22, true, Qt::AlignRight);
  draw_lines(p, QRectF(750, 308, 112, 20), "每张最多100题", QColor(0x8A, 0x4B, 0x08), 13, false,
             Qt::AlignRight);
  // Ends at 670, left of the lower bound entry at 675. The "≤ 结果 ≤" box spans 758 to 886, ending
  // before the upper bound entry at 889.
  draw_lines(p, QRectF(540, 332, 130, 40), "结果范围：", ink, 22, true, Qt::AlignRight);
  draw_lines(p, QRectF(758, 332, 128, 40), "≤ 结果 ≤", ink, 22, true);

  // How-to box in the free middle area.
  const QRectF tips(330, 395, 500, 160);
  // The tips box lies inside the free middle area, below the count box, which ends at y 383.
  rounded_box(p, tips, Qt::white, 14, QColor(0xFF, 0xCC, 0x80));
  draw_lines(p, tips.adjusted(18, 8, -12, -8),
             "1. 每个数都要填最小值和最大值（整数）\n2. 用到几个运算符，就填几加一个数\n3. "
             "结果不在范围内的题目会重新出\n4. 除法的结果可以是小数，除数不能为0",
             ink, 18, false, Qt::AlignLeft);
}

// The quiz canvas: counters on the left (labels at x 162/192 on rows 101 ... 412), the blackboard
// in the middle (question at (375, 295), answer entry at (512, 445)), the type list on the right at
// (908, 164).
void paint_blackboard(QPainter& p, const AssetSpec& s) {
  // Copied into a std::string so the file name can be compared with == below.
  const std::string name = s.name;
  const QColor ink(0x33, 0x33, 0x33);
  p.fillRect(QRectF(0, 0, s.width, s.height), QColor(0xEC, 0xEF, 0xF1));
  draw_lines(p, QRectF(20, 20, 300, 50), "在线答题", QColor(0x2E, 0x7D, 0x32), 34, true,
             Qt::AlignLeft);
  const char* captions[] = {"题型：", "题数：",   "还剩：",  "答对：",
                            "答错：", "待订正：", "正确率："};
  // Rows and columns line up with the counter labels the quiz canvas places. Each caption box runs
  // from x 10 to xs − 4, e.g. to 158 for the first five and to 188 for the last two, leaving 4 px
  // before the label.
  const double ys[] = {101, 152, 203, 254, 305, 357, 412};
  const double xs[] = {162, 162, 162, 162, 162, 192, 192};
  for (int i = 0; i < 7; ++i) {
    draw_lines(p, QRectF(10, ys[i], xs[i] - 14, 34), captions[i], ink, 22, true, Qt::AlignRight);
  }
  // Board with a wooden frame.
  const QRectF frame(340, 60, 545, 660);
  // The brown frame is painted first. The board in the spec's colour is inset 14 px over it, so
  // the frame shows as a 14 px border.
  rounded_box(p, frame, QColor(0x8D, 0x6E, 0x63), 16);
  rounded_box(p, frame.adjusted(14, 14, -14, -14), rgb(s.colour), 8);
  // The darker ledge lies within the frame's bottom border, from 14 to 4 px above its lower edge.
  p.fillRect(QRectF(frame.left() + 40, frame.bottom() - 14, frame.width() - 80, 10),
             QColor(0x6D, 0x4C, 0x41));
  // Every blackboard variant gets its own label as the board title, fitted to at most 30 px.
  draw_fitted(p, QRectF(370, 90, 485, 80), s.label, QColor(0xFF, 0xF9, 0xC4), 30);
  // Only the start board gets the count caption beside the answer entry and the three
  // instructions.
  if (name == "heiban.png") {
    draw_lines(p, QRectF(505, 450, 106, 50), "题数：", Qt::white, 26, true, Qt::AlignRight);
    draw_lines(p, QRectF(370, 200, 485, 180), "1. 在右边选择题型\n2. 填写题数\n3. 点击“开始答题”",
               Qt::white, 26, false);
  }
  // These two names get a row of five stars. Other blackboard variants get just the frame, board
  // and title.
  if (name == "heiban_quandui.png" || name == "heiban_dingzhengwanbi.png") {
    for (int i = 0; i < 5; ++i) star(p, QPointF(430 + i * 90, 250), 30, QColor(0xFF, 0xD5, 0x4F));
  }
  // The heading sits above the type list, which the canvas places at (908, 164).
  draw_lines(p, QRectF(908, 120, 220, 40), "选择题型", QColor(0x2E, 0x7D, 0x32), 24, true,
             Qt::AlignLeft);
}

void paint_answer_caption(QPainter& p, const AssetSpec& s) {
  p.fillRect(QRectF(0, 0, s.width, s.height), rgb(s.colour));
  // The caption is fitted into the full height with a 4 px side inset.
  draw_fitted(p, QRectF(4, 0, s.width - 8, s.height), s.label, QColor(0xFF, 0xF5, 0x9D), 40);
}

// The game: everything is placed on pale panels of one colour, so covers and patches blend in.
constexpr std::uint32_t kGamePanel = 0xFFF8E1;

void paint_game_background(QPainter& p, const AssetSpec& s) {
  // The sky fades downwards, and a 60 px green strip forms the ground.
  QLinearGradient sky(0, 0, 0, s.height);
  sky.setColorAt(0, QColor(0x81, 0xD4, 0xFA));
  sky.setColorAt(1, QColor(0xE1, 0xF5, 0xFE));
  p.fillRect(QRectF(0, 0, s.width, s.height), sky);
  p.fillRect(QRectF(0, s.height - 60, s.width, 60), QColor(0xA5, 0xD6, 0xA7));
  draw_fitted(p, QRectF(20, 30, s.width - 40, 90), QString("《%1》").arg(s.label),
              QColor(0x0D, 0x47, 0xA1), 50);
  // The panel is painted in the shared game panel colour, so patches of that colour drawn over it
  // blend in.
  const QColor panel = rgb(kGamePanel);
  rounded_box(p, QRectF(30, 140, 940, 470), panel, 24, QColor(0xFF, 0xB7, 0x4D));
  // Covered by the patch 覆盖作者.png once the game starts.
  draw_lines(p, QRectF(401, 537, 360, 60), "点击“开始游戏”\n猜一猜我想的数",
             QColor(0x8A, 0x4B, 0x08), 22, false);
  // A faint watermark of the four hint words, drawn inside the panel.
  draw_lines(p, QRectF(70, 230, 470, 140), "多一些？少一些？\n多得多？少得多？",
             QColor(0xBC, 0xAA, 0xA4), 34, true);
}

void paint_game_caption(QPainter& p, const AssetSpec& s) {
  p.fillRect(QRectF(0, 0, s.width, s.height), rgb(kGamePanel));
  // The counter picture's label must contain a '\n': parts[1] is read unconditionally.
  if (std::string(s.name) == "猜了次 .png") {
    // The counter label sits at x 119 to about 170 of this picture.
    const QStringList parts = QString(s.label).split('\n');
    // The first part is right-aligned to end at x 112. The second part starts at 172, leaving the
    // gap in between for the counter.
    draw_lines(p, QRectF(0, 0, 112, s.height), parts[0], QColor(0x8A, 0x4B, 0x08), 30, true,
               Qt::AlignRight);
    draw_lines(p, QRectF(172, 0, 38, s.height), parts[1], QColor(0x8A, 0x4B, 0x08), 30, true,
               Qt::AlignLeft);
    return;
  }
  // All other captions are fitted on the panel colour, so a patch covers what is under it without
  // a visible edge.
  draw_fitted(p, QRectF(4, 0, s.width - 8, s.height), s.label, QColor(0x8A, 0x4B, 0x08), 32);
}

void paint_game_hint(QPainter& p, const AssetSpec& s) {
  p.fillRect(QRectF(0, 0, s.width, s.height), rgb(kGamePanel));
  // The coloured box is inset 4 px on the panel colour, so its rounded corners blend into the
  // panel.
  rounded_box(p, QRectF(4, 4, s.width - 8, s.height - 8), rgb(s.colour), 22);
  draw_fitted(p, QRectF(10, 4, s.width - 20, s.height - 8), s.label, Qt::white, 60);
}

void paint_face(QPainter& p, const AssetSpec& s) {
  // The open face and the closed face are told apart only by their names.
  const bool open = std::string(s.name) == kGameFaceOpen;
  p.fillRect(QRectF(0, 0, s.width, s.height), rgb(kGamePanel));
  // The two faces are placed at (620, 225) and (615, 207); both share one centre on the canvas so
  // the face does not jump when they alternate.
  const QPointF placed = open ? QPointF(620, 225) : QPointF(615, 207);
  // Subtracting the placement turns the shared canvas centre (770, 378) into picture coordinates:
  // (150, 153) for the open face and (155, 171) for the closed one.
  const QPointF c = QPointF(770, 378) - placed;
  const double r = 128;
  p.setPen(QPen(QColor(0xE6, 0x51, 0x00), 5));
  p.setBrush(rgb(s.colour));
  p.drawEllipse(c, r, r);
  // Semi-transparent pink cheeks sit low on either side of the face.
  p.setBrush(QColor(0xF4, 0x8F, 0xB1, 150));
  p.setPen(Qt::NoPen);
  p.drawEllipse(c + QPointF(-r * 0.58, r * 0.2), r * 0.14, r * 0.09);
  p.drawEllipse(c + QPointF(r * 0.58, r * 0.2), r * 0.14, r * 0.09);
  const QColor ink(0x3E, 0x27, 0x23);
  // The same code draws both eyes, mirrored by side = −1 and +1.
  for (double side : {-1.0, 1.0}) {
    const QPointF eye = c + QPointF(side * r * 0.36, -r * 0.18);
    if (open) {
      p.setPen(Qt::NoPen);
      p.setBrush(ink);
      // An open eye is a dark oval with a small white highlight up and to the right.
      p.drawEllipse(eye, r * 0.1, r * 0.13);
      p.setBrush(Qt::white);
      p.drawEllipse(eye + QPointF(r * 0.03, -r * 0.05), r * 0.035, r * 0.035);
    } else {
      p.setPen(QPen(ink, 6, Qt::SolidLine, Qt::RoundCap));
      p.setBrush(Qt::NoBrush);
      // Qt arc angles are in sixteenths of a degree and counter-clockwise from 3 o'clock. Starting
      // at 200° and spanning 140° draws only the lower part of the ellipse.
      p.drawArc(QRectF(eye.x() - r * 0.12, eye.y() - r * 0.08, r * 0.24, r * 0.16), 200 * 16,
                140 * 16);
    }
  }
  p.setPen(QPen(ink, 6, Qt::SolidLine, Qt::RoundCap));
  if (open) {
    p.setBrush(QColor(0xD8, 0x43, 0x15));
    // The open mouth is the lower half of an ellipse (from 180°, spanning 180°), filled in red
    // with a dark outline.
    p.drawChord(QRectF(c.x() - r * 0.3, c.y() + r * 0.12, r * 0.6, r * 0.45), 180 * 16, 180 * 16);
  } else {
    p.setBrush(Qt::NoBrush);
    // The closed face's mouth uses the same lower arc as its eyes, drawn larger.
    p.drawArc(QRectF(c.x() - r * 0.25, c.y() + r * 0.1, r * 0.5, r * 0.3), 200 * 16, 140 * 16);
  }
}

void paint_agent(QPainter& p, const AssetSpec& s) {
  const QColor gold = rgb(s.colour);
  p.fillRect(QRectF(0, 0, s.width, s.height), QColor(0xFF, 0xFD, 0xE7));
  // A 100 px header bar in the spec's colour.
  header_bar(p, s.width, 100, gold, s.label);
  draw_lines(p, QRectF(60, 130, 740, 60), "欢迎老师、家长和培训机构推广星芽口算出题器",
             QColor(0x5D, 0x40, 0x37), 28, true);
  const char* points[] = {"软件可先试用，满意再推广", "合作方式灵活，细节可以商量",
                          "详细情况请看店铺页面或微博"};
  for (int i = 0; i < 3; ++i) {
    // Rows are 60 px high and 80 px apart from y 220.
    const QRectF row(100, 220 + i * 80, 560, 60);
    rounded_box(p, row, Qt::white, 12, gold.lighter(140));
    // The star is centred 34 px into the row; the text starts at 64 px to clear it.
    star(p, QPointF(row.left() + 34, row.center().y()), 16, gold);
    draw_lines(p, row.adjusted(64, 0, -10, 0), points[i], QColor(0x33, 0x33, 0x33), 24, false,
               Qt::AlignLeft);
  }
  // The voice button sits at (858, 230).
  draw_lines(p, QRectF(690, 205, 160, 90), "点这里\n听语音介绍 →", gold.darker(130), 20, true,
             Qt::AlignRight);
  draw_lines(p, QRectF(0, 500, s.width, 50), "星芽口算出题器", gold, 24, true);
}

void paint_speaker(QPainter& p, const AssetSpec& s) {
  // A 9 px radius rounded square in the spec's colour forms the button face.
  rounded_box(p, QRectF(0, 0, s.width, s.height), rgb(s.colour), 9);
  QPainterPath body;
  // The speaker body is a six-point outline: a small box from x 8 to 14 with a cone widening to x
  // 22.
  body.moveTo(8, 15);
  body.lineTo(14, 15);
  body.lineTo(22, 8);
  body.lineTo(22, 32);
  body.lineTo(14, 25);
  body.lineTo(8, 25);
  body.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawPath(body);
  p.setPen(QPen(Qt::white, 2.5, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  // Two sound waves, each spanning ±50° around 3 o'clock, at two sizes right of the cone.
  p.drawArc(QRectF(17, 13, 10, 14), -50 * 16, 100 * 16);
  p.drawArc(QRectF(16, 8, 18, 24), -50 * 16, 100 * 16);
}

using Painter = std::function<void(QPainter&, const AssetSpec&)>;

Painter painter_for(const std::string& name) {
  // The table is built once, on the first call. Exact names are looked up before the prefix rules
  // below.
  static const std::map<std::string, Painter> by_name = {
      {"error.png", paint_error},
      {"welcome.png", paint_welcome},
      {"print_preview.png", paint_print_preview},
      {"shuomingtujie.png", paint_help},
      {"yingyu_guanggao.png", paint_advert},
      {"resource_img.png", paint_resource_header},
      {"resource/钟表练习题.png", paint_clock_sheet},
      {"ziyouchuti.png", paint_free_setting},
      {"daan.png", paint_answer_caption},
      {kGameBackground, paint_game_background},
      {kGamePrompt, paint_game_caption},
      {"我猜是：.png", paint_game_caption},
      {"猜了次 .png", paint_game_caption},
      {"覆盖作者.png", paint_game_caption},
      {"覆盖.png", paint_game_caption},
      {"多一些.png", paint_game_hint},
      {"多得多.png", paint_game_hint},
      {"少一些.png", paint_game_hint},
      {"少得多.png", paint_game_hint},
      {"答对了.png", paint_game_hint},
      {kGameFaceOpen, paint_face},
      {kGameFaceClosed, paint_face},
      {"daili.png", paint_agent},
      {"yanjiang_voice.png", paint_speaker},
  };
  // "resource/钟表练习题.png" is found here first, so it gets the clock sheet rather than the resource/
  // prefix rule.
  if (auto it = by_name.find(name); it != by_name.end()) return it->second;
  if (name.starts_with("heiban")) return paint_blackboard;
  if (name.starts_with("resource/")) return paint_pack;
  // An empty function means no picture is drawn for that name; write_picture reports this as an
  // error.
  return {};
}

QString save_image(const QImage& img, const QString& path, const char* format) {
  // QSaveFile writes to a temporary file, and only commit() replaces `path`. On any early return
  // the temporary file is discarded, so no partly written file is left.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return file.errorString();
  // The writer encodes into the open save file in the named format.
  QImageWriter writer(&file, format);
  if (!writer.write(img)) return writer.errorString();
  // Committing can still fail, e.g. when the file cannot be renamed into place, so its result is
  // checked too.
  if (!file.commit()) return file.errorString();
  return {};
}

}  // namespace

// Returns an empty text until check_cjk_font() has succeeded.
QString cjk_family() { return g_family; }

bool check_cjk_font(QString& why) {
  // The candidate names are tried in this order; the first usable one wins.
  const QStringList wanted = {"Noto Sans CJK SC", "Noto Sans SC", "Noto Sans CJK"};
  // Only families that the font database lists for Simplified Chinese are considered.
  const QStringList families = QFontDatabase::families(QFontDatabase::SimplifiedChinese);
  for (const QString& name : wanted) {
    if (!families.contains(name)) continue;
    QFont probe(name);
    // Being listed is not enough. A QFont asked for the name must actually resolve to that family,
    // not to a substitute.
    if (QFontInfo(probe).family() != name) continue;
    g_family = name;
    return true;
  }
  // `why` is written only on failure, and g_family stays empty.
  why = QStringLiteral("no Noto CJK font found (install fonts-noto-cjk); refusing to draw boxes");
  return false;
}

QString write_picture(const AssetSpec& spec, const QString& path) {
  QImage img = blank(spec);
  {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    if (spec.kind == AssetKind::Button) {
      // A button without a label is drawn by name (the speaker of the voice button).
      const Painter paint = std::string(spec.label).empty() ? painter_for(spec.name) : Painter{};
      if (paint) {
        paint(p, spec);
      } else {
        // Any other button is drawn as a flat button with its label, in the spec's colour.
        draw_button(p, QSizeF(spec.width, spec.height), rgb(spec.colour), spec.label);
      }
    } else {
      const Painter paint = painter_for(spec.name);
      // Returning here ends the painter's scope, and nothing is saved for that spec.
      if (!paint) return QStringLiteral("no picture is drawn for %1").arg(spec.name);
      paint(p, spec);
    }
  }
  return save_image(img, path, "png");
}

QString write_icon(const AssetSpec& spec, const QString& path) {
  QImage img = blank(spec);
  {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // An inset of 1 px keeps the rounded square's antialiased edge inside the image.
    rounded_box(p, QRectF(1, 1, spec.width - 2, spec.height - 2), rgb(spec.colour), 7);
    // The label is fitted to at most 72 % of the icon height, on a box 2 px narrower on each side.
    draw_fitted(p, QRectF(2, 1, spec.width - 4, spec.height - 3), spec.label, Qt::white,
                spec.height * 0.72);
  }
  // Saving as "ico" relies on Qt's ico image format plugin. If it is missing, the writer's error
  // text is returned.
  return save_image(img, path, "ico");
}

}  // namespace xingya::assets
