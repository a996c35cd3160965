/*
 * Tests the online quiz window by driving it as a child would: a click in the type list, a typed
 * count, typed answers and button presses. The windows are built directly on the harness's app
 * with a chosen pause length. Each window moves through the phases Waiting, Round, Ended,
 * Correction and Corrected. The tests check the phase, labels found by object name, the canvas
 * label's picture property, the fake sound's cue record, the fake message service, and that no
 * exchange file is left on disk. Expected answers come from the question text on show, so right
 * and wrong answers can be typed whatever questions were drawn.
 */
#include "windows/quiz_window.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <set>

#include "../app/app_harness.h"
#include "app/wiring.h"
#include "problems/common/expression.h"
#include "problems/common/range_value.h"
#include "problems/common/registry.h"
#include "problems/practice/quiz.h"
#include "worksheet/exchange_files.h"

namespace xingya::windows {
namespace {

using app::test::AppFixture;
using app::test::Harness;
using Phase = QuizWindow::Phase;

const QString kMissingTypeOrCount = QStringLiteral("未载入题型或输入题数！");

// A string_view need not end in a null, so its size is passed along with the bytes, which are
// decoded as UTF-8.
QString text_of(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Drives one quiz window as a child would: by clicks, typing and Return.
class QuizTest : public AppFixture {
 protected:
  QuizTest() { mark_started(); }

  // The fixture owns every window until it ends, so several can be open at once; with pause_ms 0
  // the pauses finish once settle() runs the event loop.
  QuizWindow& open(int pause_ms = 0) {
    windows_.push_back(std::make_unique<QuizWindow>(*h.app, pause_ms));
    windows_.back()->show();
    return *windows_.back();
  }

  template <class W>
  static W* child(QuizWindow& w, const char* name) {
    return w.findChild<W*>(QString::fromLatin1(name));
  }
  static QString label(QuizWindow& w, const char* name) { return child<QLabel>(w, name)->text(); }
  // Unlike label(), this tolerates a missing widget: an absent one counts as not shown.
  static bool shown(QuizWindow& w, const char* name) {
    auto* widget = child<QWidget>(w, name);
    return widget && widget->isVisible();
  }
  // The current picture is read from the canvas label's "picture" property, not from pixels.
  static QString picture(QuizWindow& w) {
    return child<QLabel>(w, "canvas")->property("picture").toString();
  }

  static void choose(QuizWindow& w, const QString& type) {
    auto* list = child<QListWidget>(w, "lsb_tixing");
    // Exactly one item must carry the label. Scrolling to it first keeps its rectangle inside the
    // viewport, so the mouse click lands on it.
    const auto items = list->findItems(type, Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1) << type.toStdString();
    list->scrollToItem(items.front());
    // A real click goes through the list's own handling, which is where an unregistered type gets
    // refused.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(items.front()).center());
  }

  static void click(QuizWindow& w, const char* button) {
    auto* b = child<QPushButton>(w, button);
    // QAbstractButton::click also works on hidden buttons, so this check keeps tests from pressing
    // anything a child could not see.
    ASSERT_TRUE(b && b->isVisible()) << button;
    b->click();
  }

  // Chooses a type, types the count and presses start.
  static void start(QuizWindow& w, const QString& type, const QString& count) {
    choose(w, type);
    child<QLineEdit>(w, "ety_tishu")->setText(count);
    click(w, "b_kaishidati");
  }

  // The round and the correction use differently named entries; nullptr means neither exists, as
  // after a round has ended.
  static QLineEdit* entry(QuizWindow& w) {
    auto* e = child<QLineEdit>(w, "ety_daan");
    return e ? e : child<QLineEdit>(w, "ety_daan_dingzheng");
  }

  static void answer(QuizWindow& w, const QString& typed) {
    QLineEdit* e = entry(w);
    ASSERT_NE(e, nullptr);
    e->setText(typed);
    QTest::keyClick(e, Qt::Key_Return);
  }

  // The value of the question on show (in the round or the correction).
  static std::int64_t expected(QuizWindow& w) {
    const char* name =
        w.phase() == Phase::Round ? "lb_chuti_xianshi" : "lb_chuti_xianshi_dingzheng";
    // The question text is evaluated and its value cast to an integer, which truncates, so the
    // result is exact only for questions with whole values.
    const auto value = problems::value_of_question_text(label(w, name).toStdString());
    EXPECT_TRUE(value.ok());
    return static_cast<std::int64_t>(value.value().as_double());
  }
  static void answer_right(QuizWindow& w) { answer(w, QString::number(expected(w))); }
  static void answer_wrong(QuizWindow& w) { answer(w, QString::number(expected(w) + 1)); }

  // Lets the zero-length pauses and pending deletions run.
  static void settle() {
    // Order matters: pending events run first so zero-length timers fire, then the deletions they
    // scheduled, then whatever those deletions posted.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }

  // Counts every time the cue appears in the record, not just whether it appeared.
  int cues(const char* wav) const { return static_cast<int>(h.sound->played.count(wav)); }

  // True if either the question or the answer exchange file is on disk.
  bool exchange_files_exist() const {
    const worksheet::ExchangeFiles files;
    return QFile::exists(files.question_path()) || QFile::exists(files.answer_path());
  }

  Harness h;
  std::vector<std::unique_ptr<QuizWindow>> windows_;
};

const QString kJinweijia = QStringLiteral("20以内-进位加法");

TEST_F(QuizTest, ToolbarOpensTheWindowOverAMinimisedMainWindowAndClosingRestoresIt) {
  ASSERT_TRUE(h.started);
  app::install_actions(*h.app);
  h.window().show();
  // The action is run by name, and the window it opened is found among the top-level widgets by
  // object name.
  ASSERT_TRUE(h.app->run_action("online_dati"));
  auto* w = qobject_cast<QuizWindow*>([] {
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (top->objectName() == "online_dati" && top->isVisible()) return top;
    }
    return static_cast<QWidget*>(nullptr);
  }());
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), QStringLiteral("在线答题"));
  EXPECT_EQ(w->size(), QSize(1200, 800));
  EXPECT_TRUE(h.window().isMinimized());
  EXPECT_EQ(h.sound->played.back(), "open.wav");
  EXPECT_EQ(picture(*w), "heiban.png");
  EXPECT_EQ(child<QLineEdit>(*w, "ety_tishu")->text(), "20");
  for (const char* hidden : {"lb_tixing", "lb_tishu", "lb_zhengquelv", "b_zailaiyici", "b_chongzhi",
                             "b_dingzhengcuoti", "lb_chuti_xianshi"}) {
    EXPECT_FALSE(shown(*w, hidden)) << hidden;
  }
  EXPECT_TRUE(shown(*w, "b_kaishidati"));

  // The list: the 81 labels in order, a type whose family is not built yet greyed.
  auto* list = child<QListWidget>(*w, "lsb_tixing");
  // Every entry of quiz_types() appears in order. An item is grey exactly when the registry has no
  // variant for its type, and the grey count is printed for information only.
  ASSERT_EQ(list->count(), 81);
  int greyed = 0;
  for (int i = 0; i < 81; ++i) {
    const problems::QuizType& type = problems::quiz_types()[static_cast<std::size_t>(i)];
    EXPECT_EQ(list->item(i)->text(), text_of(type.label));
    const bool found = problems::registry().find_variant(type.variant).has_value();
    if (!found) ++greyed;
    EXPECT_EQ(list->item(i)->foreground().color() == Qt::gray, !found) << i;
  }
  std::printf("quiz types greyed: %d\n", greyed);

  w->close();
  settle();
  EXPECT_FALSE(h.window().isMinimized());
  EXPECT_EQ(h.sound->played.back(), "close.wav");
}

TEST_F(QuizTest, ARoundWithRightAndWrongAnswersAndItsCounters) {
  // Leftovers of an earlier, failed run: never questions of this round.
  const worksheet::ExchangeFiles files;
  // A question file whose 900 + 900 lines no question of this round matches. It shows that the
  // round neither takes questions from a stale exchange file nor leaves one behind.
  QDir().mkpath(output_);
  ASSERT_TRUE(app::test::write_all(files.question_path(), "900 + 900 = \n900 + 900 = \n"));
  QuizWindow& w = open();
  start(w, kJinweijia, QStringLiteral("8"));
  ASSERT_EQ(w.phase(), Phase::Round);
  EXPECT_FALSE(exchange_files_exist());
  EXPECT_EQ(picture(w), "heiban_kaishidati.png");
  EXPECT_TRUE(shown(w, "daan"));
  EXPECT_FALSE(shown(w, "lsb_tixing"));
  EXPECT_FALSE(shown(w, "ety_tishu"));
  EXPECT_FALSE(shown(w, "b_kaishidati"));
  EXPECT_EQ(label(w, "lb_tixing"), kJinweijia);
  EXPECT_EQ(label(w, "lb_tishu"), "8");
  EXPECT_EQ(label(w, "lb_haisheng"), "8");
  EXPECT_EQ(label(w, "lb_zhengquelv"), "100%");
  EXPECT_EQ(label(w, "lb_datijieguoqu"), "答题结果区");
  EXPECT_TRUE(shown(w, "lb_datijieguoqu"));
  EXPECT_EQ(cues("kaishidati.wav"), 1);

  // Right, wrong, wrong, right, right, wrong, right, right: 5 right, 3 wrong.
  const bool plan[] = {true, false, false, true, true, false, true, true};
  // wrong counts the misses so far; wrong_questions keeps them in order for the correction.
  int wrong = 0;
  QStringList wrong_questions;
  for (int i = 0; i < 8; ++i) {
    const QString question = label(w, "lb_chuti_xianshi");
    EXPECT_FALSE(question.contains(QStringLiteral("900"))) << question.toStdString();
    EXPECT_TRUE(question.endsWith('=')) << question.toStdString();
    // A wrong answer is the right value plus one.
    const QString typed = QString::number(expected(w) + (plan[i] ? 0 : 1));
    answer(w, typed);
    if (!plan[i]) {
      ++wrong;
      wrong_questions << question;
    }
    EXPECT_FALSE(shown(w, "lb_datijieguoqu"));
    // After the eighth answer the round ends, so the per-answer checks below no longer apply.
    if (i == 7) break;
    const char* line = plan[i] ? "lb_datijieguo_dui" : "lb_datijieguo_cuo";
    EXPECT_TRUE(shown(w, line));
    EXPECT_FALSE(shown(w, plan[i] ? "lb_datijieguo_cuo" : "lb_datijieguo_dui"));
    EXPECT_EQ(label(w, line), question + ' ' + typed);
    EXPECT_EQ(label(w, "lb_haisheng"), QString::number(7 - i));
    EXPECT_EQ(label(w, "lb_dacuo"), QString::number(wrong));
    EXPECT_EQ(label(w, "lb_daidingzheng"), QString::number(wrong));
    EXPECT_EQ(label(w, "lb_dadui"), QString::number(i + 1 - wrong));
    // Accuracy is always taken over the full count of 8, not over the answers so far: after the
    // miss at the second answer it is accuracy_text(8, 1).
    EXPECT_EQ(label(w, "lb_zhengquelv"), QString::fromStdString(problems::accuracy_text(8, wrong)));
    EXPECT_TRUE(entry(w)->text().isEmpty());
  }
  EXPECT_EQ(cues("dadui.wav"), 5);
  EXPECT_EQ(cues("dacuo.wav"), 3);

  // The end: counters stay, the answer area goes, the buttons come.
  EXPECT_EQ(w.phase(), Phase::Ended);
  EXPECT_EQ(label(w, "lb_haisheng"), "0");
  // 5 right of 8 is 62.5 percent, shown as 62%.
  EXPECT_EQ(label(w, "lb_zhengquelv"), "62%");
  EXPECT_FALSE(shown(w, "daan"));
  EXPECT_FALSE(shown(w, "lb_chuti_xianshi"));
  EXPECT_EQ(entry(w), nullptr);
  EXPECT_TRUE(shown(w, "b_zailaiyici"));
  EXPECT_TRUE(shown(w, "b_chongzhi"));
  EXPECT_TRUE(shown(w, "b_dingzhengcuoti"));
  EXPECT_EQ(picture(w), "heiban_kaishidati.png");
  // The end picture and cue only come once the pause has run, hence the round picture just above.
  settle();
  EXPECT_EQ(picture(w), "heiban_youcuoti.png");
  EXPECT_EQ(cues("jixunuli.wav"), 1);
  EXPECT_EQ(cues("quanbudadui.wav"), 0);

  // The quiz used its own count: the mixed-sheet count and its choice are untouched.
  EXPECT_EQ(h.app->state().chaojichuti_number, 20);
  EXPECT_EQ(h.app->options().per_type_count, 20);
  // The quiz's questions and answers never go through the exchange files.
  EXPECT_FALSE(exchange_files_exist());

  // The correction round: the wrong questions in the order they were answered.
  click(w, "b_dingzhengcuoti");
  // The correction replays the 3 wrong questions in the order they were answered.
  ASSERT_EQ(w.phase(), Phase::Correction);
  EXPECT_EQ(cues("dingzhengcuoti.wav"), 1);
  EXPECT_EQ(picture(w), "heiban_dingzheng.png");
  EXPECT_EQ(label(w, "lb_datijieguoqu"), "订正结果区");
  EXPECT_FALSE(shown(w, "b_zailaiyici"));
  EXPECT_FALSE(shown(w, "b_dingzhengcuoti"));
  ASSERT_NE(child<QLineEdit>(w, "ety_daan_dingzheng"), nullptr);
  std::set<QString> phrases;
  for (std::string_view p : problems::kCorrectionPhrases) phrases.insert(text_of(p));
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(label(w, "lb_chuti_xianshi_dingzheng"), wrong_questions[i]);
    // A wrong answer here leaves the question in place: the verdict shows one of
    // kCorrectionPhrases, the typed text stays and the pending count does not drop. Only the right
    // answer moves on.
    const QString typed = QString::number(expected(w) + 2);
    answer(w, typed);
    EXPECT_TRUE(phrases.count(label(w, "lb_datijieguo_cuo")))
        << label(w, "lb_datijieguo_cuo").toStdString();
    EXPECT_EQ(entry(w)->text(), typed);
    EXPECT_EQ(label(w, "lb_daidingzheng"), QString::number(3 - i));
    EXPECT_EQ(label(w, "lb_chuti_xianshi_dingzheng"), wrong_questions[i]);
    answer_right(w);
    EXPECT_EQ(label(w, "lb_daidingzheng"), QString::number(2 - i));
  }
  // The counters of the round stay.
  EXPECT_EQ(label(w, "lb_dacuo"), "3");
  EXPECT_EQ(label(w, "lb_zhengquelv"), "62%");
  EXPECT_EQ(w.phase(), Phase::Corrected);
  settle();
  // After the pause the correction closes with its own cue and picture, the entry gone and the
  // again and reset buttons shown.
  EXPECT_EQ(cues("perfect.wav"), 1);
  EXPECT_EQ(picture(w), "heiban_dingzhengwanbi.png");
  EXPECT_EQ(entry(w), nullptr);
  EXPECT_FALSE(shown(w, "lb_chuti_xianshi_dingzheng"));
  EXPECT_FALSE(shown(w, "lb_datijieguo_dui"));
  EXPECT_TRUE(shown(w, "b_zailaiyici"));
  EXPECT_TRUE(shown(w, "b_chongzhi"));
  EXPECT_FALSE(shown(w, "b_dingzhengcuoti"));
}

TEST_F(QuizTest, TypedAnswerForms) {
  QuizWindow& w = open();
  // Quotients: each question is judged by its own value.
  const QString division = QStringLiteral("2位数3位数 ÷ 1位数(整十、整百)");
  // The division type must be registered, or choosing it would be refused and the test would fail
  // for an unrelated reason.
  ASSERT_TRUE(problems::registry().find_variant("super_chufa_23_chu_1_zhengshizhengbai_4"));
  start(w, division, QStringLiteral("20"));

  // Not whole numbers: nothing happens but the placeholder going.
  for (const QString& typed : {QStringLiteral("7.0"), QStringLiteral("abc"), QString()}) {
    // Each non-whole answer must add no cue, keep its text and the question, and leave the
    // remaining count at 20.
    const int played = static_cast<int>(h.sound->played.size());
    const QString question = label(w, "lb_chuti_xianshi");
    answer(w, typed);
    EXPECT_EQ(static_cast<int>(h.sound->played.size()), played) << typed.toStdString();
    EXPECT_EQ(entry(w)->text(), typed);
    EXPECT_EQ(label(w, "lb_chuti_xianshi"), question);
    EXPECT_EQ(label(w, "lb_haisheng"), "20");
    EXPECT_FALSE(shown(w, "lb_datijieguoqu"));
  }

  // Full-width digits, blanks and a sign are right; the verdict keeps the text as typed.
  auto full_width = [](std::int64_t v) {
    QString out;
    // 0xFF10 is the full-width zero, so adding a digit's value gives that digit's full-width form:
    // 45 becomes ４５.
    for (QChar c : QString::number(v)) out += QChar(0xFF10 + c.digitValue());
    return out;
  };
  // Three accepted forms of the right answer. Each must count as right, and the verdict line
  // repeats the text exactly as typed, blanks included.
  const std::function<QString(std::int64_t)> forms[] = {
      [&](std::int64_t v) { return full_width(v); },
      [](std::int64_t v) { return QStringLiteral(" +%1 ").arg(v); },
      [](std::int64_t v) { return QStringLiteral("  %1").arg(v); },
  };
  for (const auto& form : forms) {
    const QString question = label(w, "lb_chuti_xianshi");
    const QString typed = form(expected(w));
    answer(w, typed);
    EXPECT_EQ(label(w, "lb_datijieguo_dui"), question + ' ' + typed);
  }
  EXPECT_EQ(label(w, "lb_dadui"), "3");
  // Too large for any integer: wrong, not undefined.
  answer(w, QStringLiteral("123456789012345678901234567890"));
  // The 30-digit answer fits no integer and is judged wrong rather than refused.
  EXPECT_TRUE(shown(w, "lb_datijieguo_cuo"));
  EXPECT_EQ(label(w, "lb_dacuo"), "1");
}

TEST_F(QuizTest, AllRightAndAgainAndReset) {
  QuizWindow& w = open();
  start(w, kJinweijia, QStringLiteral("1"));
  answer_right(w);
  EXPECT_EQ(label(w, "lb_haisheng"), "0");
  EXPECT_EQ(label(w, "lb_zhengquelv"), "100%");
  EXPECT_FALSE(shown(w, "b_dingzhengcuoti"));
  settle();
  EXPECT_EQ(picture(w), "heiban_quandui.png");
  EXPECT_EQ(cues("quanbudadui.wav"), 1);

  // Again: the same type and count, counters back at their start.
  click(w, "b_zailaiyici");
  // Again starts a new round with the same type and count and its counters back at their start.
  ASSERT_EQ(w.phase(), Phase::Round);
  EXPECT_EQ(label(w, "lb_tishu"), "1");
  EXPECT_EQ(label(w, "lb_dadui"), "0");
  EXPECT_EQ(label(w, "lb_zhengquelv"), "100%");
  EXPECT_FALSE(shown(w, "b_zailaiyici"));
  answer_wrong(w);
  // One wrong of one gives 0%, and the correction button appears.
  EXPECT_EQ(label(w, "lb_zhengquelv"), "0%");
  EXPECT_TRUE(shown(w, "b_dingzhengcuoti"));

  // Reset: back to waiting with "20", and no type until one is chosen again.
  click(w, "b_chongzhi");
  // settle() lets the zero-length pause finish before the waiting state is checked.
  settle();
  EXPECT_EQ(w.phase(), Phase::Waiting);
  EXPECT_EQ(cues("chongzhi.wav"), 1);
  EXPECT_EQ(picture(w), "heiban.png");
  EXPECT_EQ(child<QLineEdit>(w, "ety_tishu")->text(), "20");
  for (const char* name : {"lsb_tixing", "ety_tishu", "b_kaishidati"}) EXPECT_TRUE(shown(w, name));
  for (const char* name :
       {"lb_tixing", "lb_tishu", "lb_haisheng", "lb_dadui", "lb_dacuo", "lb_daidingzheng",
        "lb_zhengquelv", "b_zailaiyici", "b_chongzhi", "b_dingzhengcuoti"}) {
    EXPECT_FALSE(shown(w, name)) << name;
  }
  // With no type chosen any more, starting is refused with the missing-type message.
  click(w, "b_kaishidati");
  ASSERT_FALSE(h.messages->shown.empty());
  EXPECT_EQ(h.messages->shown.back().title, "错误提示");
  EXPECT_EQ(h.messages->shown.back().text, kMissingTypeOrCount);
  EXPECT_EQ(w.phase(), Phase::Waiting);
}

TEST_F(QuizTest, TwoHundredWithOneWrongShowsAHundredPercentYetOffersTheCorrection) {
  QuizWindow& w = open();
  start(w, kJinweijia, QStringLiteral("200"));
  answer_wrong(w);
  for (int i = 1; i < 200; ++i) answer_right(w);
  // 199 of 200 is 99.5 percent yet shows 100%; the correction button still appears because one
  // answer was wrong.
  EXPECT_EQ(label(w, "lb_zhengquelv"), "100%");
  EXPECT_TRUE(shown(w, "b_dingzhengcuoti"));
  settle();
  EXPECT_EQ(picture(w), "heiban_youcuoti.png");
}

TEST_F(QuizTest, RefusalsLeaveTheWaitingWindowAsItWas) {
  QuizWindow& w = open();
  // Checks the last message and clears it for the next refusal, then confirms the window is still
  // fully waiting and no exchange file exists.
  auto expect_refused = [&](const QString& text) {
    ASSERT_FALSE(h.messages->shown.empty());
    EXPECT_EQ(h.messages->shown.back().kind, "error");
    EXPECT_EQ(h.messages->shown.back().title, "错误提示");
    EXPECT_EQ(h.messages->shown.back().text, text);
    h.messages->shown.clear();
    EXPECT_EQ(w.phase(), Phase::Waiting);
    EXPECT_EQ(picture(w), "heiban.png");
    for (const char* name : {"lsb_tixing", "ety_tishu", "b_kaishidati"}) {
      EXPECT_TRUE(shown(w, name)) << name;
    }
    EXPECT_FALSE(shown(w, "lb_tishu"));
    EXPECT_FALSE(exchange_files_exist());
  };
  // The start cue sounds even for this refused press.
  click(w, "b_kaishidati");  // no type
  expect_refused(kMissingTypeOrCount);
  EXPECT_EQ(cues("kaishidati.wav"), 1);
  start(w, kJinweijia, QString());
  expect_refused(kMissingTypeOrCount);
  // Zero, a negative, non-numeric text, a fraction, a count above 9999 and one too large for an
  // integer are all refused with the range message, and the typed count is left in place.
  for (const char* count : {"0", "-5", "abc", "2.5", "10000", "99999999999999999999"}) {
    start(w, kJinweijia, QString::fromLatin1(count));
    expect_refused(QStringLiteral("题数请输入1到9999之间的整数！"));
    EXPECT_EQ(child<QLineEdit>(w, "ety_tishu")->text(), QString::fromLatin1(count));
  }
  // A stored range value the variant cannot draw with.
  h.app->state().ranges["number_a_in10_jia"] = "abc";
  // With "abc" stored as its range, the type cannot draw, so start is refused with kInputError.
  start(w, QStringLiteral("10以内-加法"), QStringLiteral("5"));
  expect_refused(text_of(problems::kInputError));
  h.app->state().ranges["number_a_in10_jia"] = "";
  start(w, QStringLiteral("10以内-加法"), QStringLiteral("5"));
  EXPECT_EQ(w.phase(), Phase::Round);
}

TEST_F(QuizTest, ATypeNotProvidedYetIsNotLoaded) {
  const auto& types = problems::quiz_types();
  const auto missing = std::find_if(types.begin(), types.end(), [](const problems::QuizType& t) {
    return !problems::registry().find_variant(t.variant);
  });
  // If every type is registered there is nothing to check, so the test is skipped rather than
  // passed.
  if (missing == types.end()) GTEST_SKIP() << "every quiz type is registered";
  QuizWindow& w = open();
  choose(w, text_of(missing->label));
  ASSERT_FALSE(h.messages->shown.empty());
  EXPECT_EQ(h.messages->shown.back().text, "该题型尚未提供");
  // The refused type is not loaded: no type label shows, and start then asks for a type.
  EXPECT_FALSE(shown(w, "lb_tixing"));
  click(w, "b_kaishidati");
  EXPECT_EQ(h.messages->shown.back().text, kMissingTypeOrCount);
}

TEST_F(QuizTest, APauseCancelledByAgainOrResetNeverActsLater) {
  // A real pause: the again button comes at once, the end picture only after it.
  QuizWindow& w = open(30);
  // After 80 ms of waiting, the 30 ms pause has had time to run out, yet the round started by
  // again must keep its picture and never hear the all-right cue.
  start(w, kJinweijia, QStringLiteral("1"));
  answer_right(w);
  click(w, "b_zailaiyici");
  QTest::qWait(80);
  EXPECT_EQ(w.phase(), Phase::Round);
  EXPECT_EQ(picture(w), "heiban_kaishidati.png");
  EXPECT_EQ(cues("quanbudadui.wav"), 0);

  answer_wrong(w);
  // The same holds for reset after a wrong answer: no end cue, and the waiting picture stays.
  click(w, "b_chongzhi");
  QTest::qWait(80);
  EXPECT_EQ(picture(w), "heiban.png");
  EXPECT_EQ(cues("jixunuli.wav"), 0);
}

TEST_F(QuizTest, ReturnDuringTheClosingPauseOfTheCorrectionJudgesNothing) {
  QuizWindow& w = open(30);
  start(w, kJinweijia, QStringLiteral("1"));
  answer_wrong(w);
  click(w, "b_dingzhengcuoti");
  // Kept before the last right answer, so Return can still be pressed on the correction entry
  // during the closing pause.
  QLineEdit* last = entry(w);
  answer_right(w);
  const int played = static_cast<int>(h.sound->played.size());
  QTest::keyClick(last, Qt::Key_Return);
  QTest::keyClick(last, Qt::Key_Return);
  // Neither Return added a cue and the pending count stayed at 0, so nothing was judged.
  EXPECT_EQ(static_cast<int>(h.sound->played.size()), played);
  EXPECT_EQ(label(w, "lb_daidingzheng"), "0");
  // The closing pause ends once; a loaded machine may take longer than the pause to get there.
  EXPECT_TRUE(QTest::qWaitFor([&] { return cues("perfect.wav") > 0; }, 5000));
  // The extra wait shows that the closing cue sounds exactly once.
  QTest::qWait(80);
  EXPECT_EQ(cues("perfect.wav"), 1);
  EXPECT_TRUE(shown(w, "b_zailaiyici"));
}

TEST_F(QuizTest, EveryWindowKeepsItsOwnRound) {
  // Each window holds its own phase, question and counters, so a round in the second window leaves
  // the first window's round untouched.
  QuizWindow& first = open();
  start(first, kJinweijia, QStringLiteral("3"));
  answer_wrong(first);
  const QString question = label(first, "lb_chuti_xianshi");

  QuizWindow& second = open();
  EXPECT_EQ(second.phase(), Phase::Waiting);
  start(second, QStringLiteral("20以内-退位减法"), QStringLiteral("2"));
  answer_right(second);

  EXPECT_EQ(first.phase(), Phase::Round);
  EXPECT_EQ(label(first, "lb_chuti_xianshi"), question);
  EXPECT_EQ(label(first, "lb_dacuo"), "1");
  EXPECT_EQ(label(first, "lb_haisheng"), "2");
  answer_right(first);
  answer_right(first);
  EXPECT_EQ(first.phase(), Phase::Ended);
  EXPECT_EQ(label(first, "lb_dadui"), "2");
  EXPECT_EQ(second.phase(), Phase::Round);
  EXPECT_EQ(label(second, "lb_dadui"), "1");
}

TEST_F(QuizTest, KeyCues) {
  QuizWindow& w = open();
  auto* count = child<QLineEdit>(w, "ety_tishu");
  // In the count entry a digit key sounds dadui.wav and Backspace sounds shanchu.wav; the 5 went
  // in after the default 20, and Backspace took it off again.
  QTest::keyClick(count, Qt::Key_5);
  EXPECT_EQ(h.sound->played.back(), "dadui.wav");
  QTest::keyClick(count, Qt::Key_Backspace);
  EXPECT_EQ(h.sound->played.back(), "shanchu.wav");
  EXPECT_EQ(count->text(), "20");

  start(w, kJinweijia, QStringLiteral("2"));
  const int played = static_cast<int>(h.sound->played.size());
  // Digits in the answer entry make no cue, but Backspace does.
  QTest::keyClicks(entry(w), QStringLiteral("12"));
  EXPECT_EQ(static_cast<int>(h.sound->played.size()), played);
  QTest::keyClick(entry(w), Qt::Key_Backspace);
  EXPECT_EQ(h.sound->played.back(), "shanchu.wav");
  EXPECT_EQ(entry(w)->text(), "1");
}

}  // namespace
}  // namespace xingya::windows
