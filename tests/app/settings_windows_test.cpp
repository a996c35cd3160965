/*
 * Drives the layout-measures window and the printer window through a Harness, judging each action
 * by the sound cues in sound->played, the boxes in messages->shown, widgets found by object name,
 * the settings file's bytes and the app's options. A measure is stored by filling its <key>_entry
 * and clicking <key>_set. The expected file is kDefaultSettings with that one value swapped by
 * with_measure, so any change of key order or spacing in the rewrite fails the test. Printer tests
 * hand the app a FakePrinters through the Harness callback and read what the spooler was told from
 * its default_name. Both fixtures call mark_started(), so their starts are not first runs.
 */
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/layout_window.h"
#include "app/printer_window.h"
#include "app/settings_file.h"
#include "app_harness.h"

namespace xingya::app::test {
namespace {

// Finds a descendant by object name. A miss records a non-fatal failure carrying that name, and
// findChild's nullptr is returned as it is.
template <class W>
W* child(QWidget* window, const QString& name) {
  W* widget = window->findChild<W*>(name);
  EXPECT_NE(widget, nullptr) << name.toStdString();
  return widget;
}

// The newest visible top-level window of type W.
template <class W>
W* shown_window() {
  W* found = nullptr;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    // Each visible match overwrites found, so the last one topLevelWidgets() lists is returned;
    // nullptr when no visible window of type W exists.
    if (auto* w = qobject_cast<W*>(widget); w && w->isVisible()) found = w;
  }
  return found;
}

QByteArray with_measure(QByteArray settings, const char* key, const char* from, const char* to) {
  const QByteArray k = QByteArray("\"") + key + "\": \"";
  settings.replace(k + from + '"', k + to + '"');
  return settings;
}

class LayoutWindowTest : public AppFixture {
 protected:
  LayoutWindowTest() { mark_started(); }

  // The label text is a prefix such as 列宽: followed by the value that was in force for this
  // window.
  static QString label(LayoutWindow* w, const std::string& key) {
    return child<QLabel>(w, QString::fromStdString(key) + "_label")->text();
  }

  // setText changes the entry without key events; the click on <key>_set is what checks and stores
  // the value.
  static void type_and_store(LayoutWindow* w, const char* key, const QString& text) {
    child<QLineEdit>(w, QString::fromUtf8(key) + "_entry")->setText(text);
    child<QPushButton>(w, QString::fromUtf8(key) + "_set")->click();
  }
};

TEST_F(LayoutWindowTest, OpensFromTheToolbarWithTheCurrentMeasures) {
  Harness h;
  // The settings windows must be installed before the toolbar button can open one.
  install_settings_windows(*h.app);
  // Cues played while the app started are dropped, so only the window's own open.wav is left to
  // compare.
  h.sound->played.clear();
  h.click("b_column_width_row_height_set");

  auto* w = shown_window<LayoutWindow>();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), QStringLiteral("修改列宽和行高"));
  EXPECT_EQ(w->size(), QSize(843, 195));
  EXPECT_EQ(label(w, "putongtixing_column_width"), QStringLiteral("列宽:21.4"));
  EXPECT_EQ(label(w, "shushizhuanyong_row_height_title_2yuan"), QStringLiteral("头高:24.8"));
  EXPECT_EQ(label(w, "shushizhuanhuan_row_height_timu"), QStringLiteral("题高:108"));
  EXPECT_EQ(label(w, "teshutixing_2lie_row_height"), QStringLiteral("行高:24.8"));
  EXPECT_EQ(h.sound->played, QStringList{"open.wav"});

  // Closing adds close.wav after open.wav, so both cues show in order.
  w->close();
  EXPECT_EQ(h.sound->played, (QStringList{"open.wav", "close.wav"}));
}

TEST_F(LayoutWindowTest, StoredMeasureIsInForceAtOnceAndAfterARestart) {
  {
    Harness h;
    LayoutWindow* w = open_layout_window(*h.app);
    // This second window is opened before the change, to show that a label keeps the value read
    // when its window opened.
    LayoutWindow* other = open_layout_window(*h.app);
    h.sound->played.clear();

    type_and_store(w, "putongtixing_column_width", "22");

    EXPECT_EQ(label(w, "putongtixing_column_width"), QStringLiteral("列宽:22"));
    // Another window shows what was in force when it opened.
    EXPECT_EQ(label(other, "putongtixing_column_width"), QStringLiteral("列宽:21.4"));
    // The rewritten file is the defaults with only this measure changed, byte for byte.
    EXPECT_EQ(read_all(settings_path()),
              with_measure(kDefaultSettings, "putongtixing_column_width", "21.4", "22"));
    EXPECT_EQ(h.app->options().layout.putongtixing_column_width, "22");
    // A successful store plays zairutimu.wav and shows no message.
    EXPECT_EQ(h.sound->played, QStringList{"zairutimu.wav"});
    EXPECT_TRUE(h.messages->shown.empty());
  }
  // The first Harness is gone, so this start reads the value back from the file it rewrote.
  Harness again;
  LayoutWindow* w = open_layout_window(*again.app);
  EXPECT_EQ(label(w, "putongtixing_column_width"), QStringLiteral("列宽:22"));
  EXPECT_EQ(again.app->options().layout.putongtixing_column_width, "22");
}

TEST_F(LayoutWindowTest, ResetRestoresTheElevenDefaultsAndKeepsTheSwitches) {
  // Three switches are flipped and saved as switches_only before two measures change. Reset must
  // return the file to exactly switches_only, which shows that it restores the measures and leaves
  // the switches alone.
  QByteArray changed = kDefaultSettings;
  changed.replace(R"("print_preview": 0)", R"("print_preview": 1)");
  changed.replace(R"("chaojichuti_tixing": 1)", R"("chaojichuti_tixing": 0)");
  changed.replace(R"("zihao_xialakuang_tixing": 1)", R"("zihao_xialakuang_tixing": 0)");
  const QByteArray switches_only = changed;
  changed = with_measure(changed, "putongtixing_row_height", "24.8", "30");
  changed = with_measure(changed, "shushizhuanhuan_row_height_timu", "108", "90");
  ASSERT_TRUE(write_all(settings_path(), changed));

  Harness h;
  LayoutWindow* w = open_layout_window(*h.app);
  // A measure stored during this run (50) must be reset too, not only the ones read from the file.
  type_and_store(w, "teshutixing_2lie_column_width", "50");
  EXPECT_EQ(label(w, "putongtixing_row_height"), QStringLiteral("行高:30"));
  h.sound->played.clear();

  child<QPushButton>(w, "all_reset")->click();

  EXPECT_EQ(read_all(settings_path()), switches_only);
  // A default-constructed LayoutMeasures holds the values the reset is checked against.
  const LayoutMeasures defaults;
  EXPECT_EQ(h.app->options().layout.putongtixing_row_height, defaults.putongtixing_row_height);
  EXPECT_EQ(h.app->options().layout.teshutixing_2lie_column_width,
            defaults.teshutixing_2lie_column_width);
  // Every measure's label must end with its default value, e.g. 行高:24.8 for
  // putongtixing_row_height once its 30 is reset.
  for (const std::string& key : layout_measure_keys()) {
    const QString text = label(w, key);
    EXPECT_TRUE(text.endsWith(QString::fromStdString(*layout_field(defaults, key))))
        << key << " " << text.toStdString();
  }
  // Reset plays shuaxin.wav rather than the store cue.
  EXPECT_EQ(h.sound->played, QStringList{"shuaxin.wav"});
}

TEST_F(LayoutWindowTest, RefusedMeasureChangesNothing) {
  struct Case {
    const char* key;
    QString text;
  };
  // Refused texts: empty, letters, a sign, zero in two spellings, exponent form, two dots,
  // full-width digits, and values past the limits (300 and 255.5 for widths, 500 and 409.1 for
  // heights).
  const Case cases[] = {
      {"putongtixing_column_width", ""},
      {"putongtixing_column_width", "abc"},
      {"putongtixing_column_width", "-1"},
      {"putongtixing_column_width", "0"},
      {"putongtixing_column_width", "0.0"},
      {"putongtixing_column_width", "300"},
      {"putongtixing_column_width", "1e2"},
      {"putongtixing_column_width", "22.5.1"},
      {"putongtixing_column_width", "２２"},  // full-width digits
      {"teshutixing_2lie_column_width", "255.5"},
      {"putongtixing_row_height", "500"},
      {"shushizhuanhuan_row_height_timu", "409.1"},
  };
  Harness h;
  LayoutWindow* w = open_layout_window(*h.app);
  for (const Case& c : cases) {
    // The angle brackets make an empty text visible in a failure trace.
    SCOPED_TRACE(c.key + std::string(" <") + c.text.toStdString() + ">");
    const QString before = label(w, c.key);
    h.sound->played.clear();
    h.messages->shown.clear();

    type_and_store(w, c.key, c.text);

    // Each refusal shows exactly one warning, with the text measure_refusal_text gives for that
    // key. Label, file, options and cues all stay as they were.
    ASSERT_EQ(h.messages->shown.size(), 1u);
    EXPECT_EQ(h.messages->shown[0].kind, QStringLiteral("warning"));
    EXPECT_EQ(h.messages->shown[0].title, QStringLiteral("警告提示"));
    EXPECT_EQ(h.messages->shown[0].text, measure_refusal_text(c.key));
    EXPECT_EQ(label(w, c.key), before);
    EXPECT_EQ(read_all(settings_path()), kDefaultSettings);
    // Only putongtixing_column_width is checked in the options, whichever key the case used.
    EXPECT_EQ(h.app->options().layout.putongtixing_column_width, "21.4");
    EXPECT_TRUE(h.sound->played.isEmpty());
  }
}

// Widths go up to 255 and heights up to 409: 255 and 409 pass, 256 and 410 fail. A dot may lead or
// trail the digits but cannot stand alone. A plus sign or an inner space is refused.
TEST(MeasureAcceptable, TakesPositiveDecimalsUpToTheSpreadsheetLimits) {
  const char* width = "putongtixing_column_width";
  const char* height = "shushizhuanyong_row_height_title_3yuan";
  EXPECT_TRUE(measure_acceptable(width, "255"));
  EXPECT_TRUE(measure_acceptable(width, "0.1"));
  EXPECT_TRUE(measure_acceptable(width, ".5"));
  EXPECT_TRUE(measure_acceptable(width, "21."));
  EXPECT_FALSE(measure_acceptable(width, "256"));
  EXPECT_TRUE(measure_acceptable(height, "409"));
  EXPECT_TRUE(measure_acceptable(height, "300"));  // too wide for a column, fine for a row
  EXPECT_FALSE(measure_acceptable(height, "410"));
  EXPECT_FALSE(measure_acceptable(height, "."));
  EXPECT_FALSE(measure_acceptable(height, "+5"));
  EXPECT_FALSE(measure_acceptable(height, "5 5"));
}

TEST_F(LayoutWindowTest, BlanksAroundANumberAreDropped) {
  Harness h;
  LayoutWindow* w = open_layout_window(*h.app);
  // Leading and trailing spaces are trimmed before the value is checked and stored, so " 18.5 "
  // lands as 18.5 in both the label and layout().
  type_and_store(w, "shushizhuanyong_column_width_2yuan", " 18.5 ");
  EXPECT_EQ(label(w, "shushizhuanyong_column_width_2yuan"), QStringLiteral("列宽:18.5"));
  EXPECT_EQ(h.app->layout().shushizhuanyong_column_width_2yuan, "18.5");
}

TEST_F(LayoutWindowTest, UnwritableSettingsFileIsReported) {
  Harness h;
  LayoutWindow* w = open_layout_window(*h.app);
  // A folder in the file's place: the rewrite cannot succeed, whoever runs the test.
  ASSERT_TRUE(QFile::remove(settings_path()));
  ASSERT_TRUE(QDir().mkdir(settings_path()));

  type_and_store(w, "putongtixing_row_height", "26");

  // The failed rewrite shows exactly one box titled 错误提示.
  ASSERT_EQ(h.messages->shown.size(), 1u);
  EXPECT_EQ(h.messages->shown[0].title, QStringLiteral("错误提示"));
  // In force for this run all the same.
  EXPECT_EQ(label(w, "putongtixing_row_height"), QStringLiteral("行高:26"));
  EXPECT_EQ(h.app->options().layout.putongtixing_row_height, "26");
}

// A spooler that takes the new default but reports another one.
class DriftingPrinters : public platform::FakePrinters {
 public:
  // Only the read-back is overridden. Setting the default still records it in default_name, while
  // the app reads 办公室打印机 back.
  std::optional<QString> default_printer() override { return QStringLiteral("办公室打印机"); }
};

class PrinterWindowTest : public AppFixture {
 protected:
  PrinterWindowTest() { mark_started(); }
};

TEST_F(PrinterWindowTest, ListsThePrintersBehindTheHeadLine) {
  // The callback edits the services before the app starts; the cast expects the printers service
  // to be a FakePrinters.
  Harness h([](platform::Services& s) {
    auto* printers = dynamic_cast<platform::FakePrinters*>(s.printers.get());
    printers->names = QStringList{"教室打印机", "PDF"};
  });
  install_settings_windows(*h.app);
  h.sound->played.clear();
  h.click("b_dayingji_set");

  auto* w = shown_window<PrinterWindow>();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), QStringLiteral("设置打印机"));
  EXPECT_EQ(w->size(), QSize(300, 100));
  auto* choice = child<QComboBox>(w, "printers_list");
  ASSERT_NE(choice, nullptr);
  // The head line kPrinterHeadLine comes first and is selected, followed by the spooler's names in
  // their order.
  EXPECT_EQ(choice->currentText(), kPrinterHeadLine);
  QStringList items;
  for (int i = 0; i < choice->count(); ++i) items << choice->itemText(i);
  EXPECT_EQ(items, (QStringList{kPrinterHeadLine, "教室打印机", "PDF"}));
  EXPECT_EQ(h.sound->played, QStringList{"open.wav"});
  w->close();
  EXPECT_EQ(h.sound->played, (QStringList{"open.wav", "close.wav"}));
}

TEST_F(PrinterWindowTest, ConfirmOutcomes) {
  const QString kNoDefault = QStringLiteral("系统还未设置默认打印机！");
  struct Case {
    const char* what;
    std::function<std::unique_ptr<platform::FakePrinters>()> printers;
    // The text put into the combo box's edit field before confirming.
    QString choice;  // empty: keep the head line
    QString kind, title, text;
    QString label;     // the printer label afterwards
    QString default_;  // the spooler's default afterwards
  };
  // Builds the two-printer spooler; with fail set it refuses to set a default.
  const auto listed = [](bool fail = false) {
    auto p = std::make_unique<platform::FakePrinters>();
    p->names = QStringList{"教室打印机", "PDF"};
    p->fail_set_default = fail;
    return p;
  };
  // Keeping the head line gives an info box and changes nothing. A listed name, whether picked or
  // typed, becomes both the default and the label. An unlisted name or a refusing spooler gives an
  // unknown error. A read-back that differs gives a warning, and the label shows what the spooler
  // reported, 办公室打印机, although PDF was set.
  const Case cases[] = {
      {"head line",
       [&] { return listed(); },
       {},
       "info",
       "信息提示",
       "您还未选择打印机！",
       kNoDefault,
       {}},
      {"chosen", [&] { return listed(); }, "PDF", "info", "信息提示",
       "已成功将：\"PDF\u201c 设为了默认打印机！", "PDF", "PDF"},
      {"typed, known", [&] { return listed(); }, "教室打印机", "info", "信息提示",
       "已成功将：\"教室打印机\u201c 设为了默认打印机！", "教室打印机", "教室打印机"},
      {"typed, unknown",
       [&] { return listed(); },
       "走廊打印机",
       "error",
       "错误提示",
       "出现未知错误！",
       kNoDefault,
       {}},
      {"spooler refuses",
       [&] { return listed(true); },
       "PDF",
       "error",
       "错误提示",
       "出现未知错误！",
       kNoDefault,
       {}},
      {"read back differs",
       [] {
         auto p = std::make_unique<DriftingPrinters>();
         p->names = QStringList{"PDF"};
         return p;
       },
       "PDF", "warning", "警告提示", "执行失败！", "办公室打印机", "PDF"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The raw pointer is taken before ownership moves into the services, so default_name can still
    // be read after the confirm.
    platform::FakePrinters* printers = nullptr;
    Harness h([&](platform::Services& s) {
      auto p = c.printers();
      printers = p.get();
      s.printers = std::move(p);
    });
    PrinterWindow* w = open_printer_window(*h.app);
    // Listed and typed names both go in through the edit text; an empty choice leaves the head
    // line selected.
    if (!c.choice.isEmpty()) w->choice()->setEditText(c.choice);
    child<QPushButton>(w, "printer_set")->click();

    ASSERT_EQ(h.messages->shown.size(), 1u);
    EXPECT_EQ(h.messages->shown[0].kind, c.kind);
    EXPECT_EQ(h.messages->shown[0].title, c.title);
    EXPECT_EQ(h.messages->shown[0].text, c.text);
    EXPECT_EQ(h.window().printer_name(), c.label);
    EXPECT_EQ(printers->default_name.value_or(QString()), c.default_);
  }
}

TEST_F(PrinterWindowTest, WithoutAPrinterListConfirmIsAnUnknownError) {
  Harness h([](platform::Services& s) {
    dynamic_cast<platform::FakePrinters*>(s.printers.get())->names = std::nullopt;
  });
  PrinterWindow* w = open_printer_window(*h.app);
  // Without a printer list no combo box is built, and confirming reports an unknown error while
  // the label keeps its no-default text.
  EXPECT_EQ(w->choice(), nullptr);
  EXPECT_EQ(w->findChild<QComboBox*>(), nullptr);
  child<QPushButton>(w, "printer_set")->click();
  ASSERT_EQ(h.messages->shown.size(), 1u);
  EXPECT_EQ(h.messages->shown[0].title, QStringLiteral("错误提示"));
  EXPECT_EQ(h.messages->shown[0].text, QStringLiteral("出现未知错误！"));
  EXPECT_EQ(h.window().printer_name(), QStringLiteral("系统还未设置默认打印机！"));
}

}  // namespace
}  // namespace xingya::app::test
