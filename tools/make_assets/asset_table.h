#pragma once

// Every file of the asset folder 系统文件, with the size the windows place it at. The tool draws
// each entry; the asset test checks each one. Sizes follow the gaps between neighbouring controls:
// the 35-px toolbar slots get 34x28 buttons, the 70-px slots 66x28, and so on.

#include <cstdint>
#include <span>

namespace xingya::assets {

enum class AssetKind {
  Button,    // flat rounded button carrying its label
  Picture,   // a drawn picture (background, page, hint); drawn by name
  Icon,      // 32x32 window icon (.ico) showing its label
  Cue,       // short WAV cue, synthesised by name
  Music,     // looping WAV music
  Workbook,  // template workbook (.xlsx) holding one sheet "Sheet1"
};

struct AssetSpec {
  const char* name;  // file name inside the asset folder (may hold one sub-folder)
  AssetKind kind;
  int width;  // pixels; 0 for sounds and workbooks
  int height;
  const char* label;     // text shown on the picture; for a picture the title it carries
  std::uint32_t colour;  // main colour, 0xRRGGBB
};

// The game's background, prompt and face pictures and the agent window's recording have names of
// our own choosing.
inline constexpr const char* kGameBackground = "youxi_beijing.png";
inline constexpr const char* kGamePrompt = "youxi_wenti.png";
inline constexpr const char* kGameFaceOpen = "youxi_lian_1.png";
inline constexpr const char* kGameFaceClosed = "youxi_lian_0.png";
inline constexpr const char* kAgentRecording = "yanjiang.wav";

using K = AssetKind;

inline constexpr AssetSpec kAssetTable[] = {
    // Main window toolbar (x = 0, 35, 70 ... on y = 0; the printer label starts at y = 30).
    {"game.png", K::Button, 34, 28, "游戏", 0xE8833A},
    {"ziyouchuti_anniu.png", K::Button, 34, 28, "自由\n出题", 0x3A8EE8},
    {"bidaxiao_button.png", K::Button, 34, 28, "比\n大小", 0x8E5BD6},
    {"zaixiandati.png", K::Button, 34, 28, "在线\n答题", 0x2FA86B},
    {"buchonglianxi.png", K::Button, 66, 28, "补充练习", 0xD9534F},
    {"resource.png", K::Button, 90, 28, "教学资源", 0x1C9AA8},
    {"taobao.png", K::Button, 34, 28, "店铺", 0xF07A22},
    {"weibo.png", K::Button, 34, 28, "微博", 0xD6303A},
    {"dayingji_set.png", K::Button, 34, 28, "打印\n机", 0x4A5A6A},
    {"column_width_row_height_set.png", K::Button, 34, 28, "列宽\n行高", 0x4A6A5A},
    {"open_shuxueti_file_button.png", K::Button, 34, 28, "打开\n文件夹", 0xC9A227},
    {"yingyu_guanggao_button.png", K::Button, 66, 28, "英语出题", 0x5B7BD6},
    {"shushizhuanyong.png", K::Button, 120, 28, "竖式计算", 0x2E7D32},
    {"daili_button.png", K::Button, 70, 40, "代理", 0xB8860B},
    // Start-up, preview placeholder, help, advert, resources page.
    {"error.png", K::Picture, 530, 230, "错误提示", 0xC62828},
    {"welcome.png", K::Picture, 600, 420, "欢迎使用星芽口算出题器", 0x2E7D32},
    {"print_preview.png", K::Picture, 600, 320, "已生成文件", 0x1565C0},
    {"shuomingtujie.png", K::Picture, 1280, 635, "超级出题使用说明", 0x1565C0},
    {"yingyu_guanggao.png", K::Picture, 1280, 764, "星芽英语出题器", 0x283593},
    {"resource_img.png", K::Picture, 600, 90, "教学资源下载", 0x00838F},
    {"resource/口算题(全套147个题型)Excel电子版.png", K::Picture, 200, 120,
     "口算题\n全套147个题型\nExcel电子版", 0xE65100},
    {"resource/数学_人教版_1_6年级_试题_试卷Word电子版.png", K::Picture, 200, 120,
     "数学 人教版\n1-6年级 试题试卷\nWord电子版", 0x1565C0},
    {"resource/数学_人教版_1_6年级_电子教案.png", K::Picture, 200, 120,
     "数学 人教版\n1-6年级\n电子教案", 0x2E7D32},
    {"resource/数学_人教版_1_6年级_课件.png", K::Picture, 200, 120, "数学 人教版\n1-6年级\n课件",
     0x6A1B9A},
    {"resource/数学_人教版_1_6年级_知识点微课.png", K::Picture, 200, 120,
     "数学 人教版\n1-6年级\n知识点微课", 0xAD1457},
    {"resource/数学_北师大版_1_6年级_试题_试卷Word电子版.png", K::Picture, 200, 120,
     "数学 北师大版\n1-6年级 试题试卷\nWord电子版", 0x00695C},
    {"resource/数学_苏教版_1_6年级_试题_试卷Word电子版.png", K::Picture, 200, 120,
     "数学 苏教版\n1-6年级 试题试卷\nWord电子版", 0x4E342E},
    {"resource/数学公开课_50节.png", K::Picture, 200, 120, "数学公开课\n50节", 0xC62828},
    {"resource/语文_人教版与新部编版_1_6年级_试题_试卷Word电子版.png", K::Picture, 200, 120,
     "语文 人教版与新部编版\n1-6年级 试题试卷\nWord电子版", 0xBF360C},
    {"resource/英语_人教版_3_6年级_试题_试卷Word电子版.png", K::Picture, 200, 120,
     "英语 人教版\n3-6年级 试题试卷\nWord电子版", 0x283593},
    {"resource/钟表练习题.png", K::Picture, 600, 300, "钟表练习题", 0x00838F},
    // Free-setting window (1000x575): operator columns are 43x85 frames of four radio buttons.
    {"ziyouchuti.png", K::Picture, 1000, 575, "自由出题", 0xEF6C00},
    {"+.png", K::Button, 24, 20, "+", 0xE53935},
    {"-.png", K::Button, 24, 20, "−", 0x1E88E5},
    {"x.png", K::Button, 24, 20, "×", 0x43A047},
    {"÷.png", K::Button, 24, 20, "÷", 0x8E24AA},
    {"tianjiayunsuanfu_1.png", K::Button, 60, 44, "添加\n运算符", 0xFB8C00},
    {"tianjiayunsuanfu_2.png", K::Button, 60, 44, "添加\n运算符", 0xF4511E},
    {"tianjiayunsuanfu_3.png", K::Button, 60, 44, "添加\n运算符", 0xE53935},
    {"shuaxin.png", K::Button, 64, 52, "重置", 0x546E7A},
    {"chuti.png", K::Button, 120, 60, "出 题", 0x2E7D32},
    // Online quiz (1200x800).
    {"heiban.png", K::Picture, 1200, 800, "选好题型和题数，点击“开始答题”", 0x2F4F3F},
    {"heiban_kaishidati.png", K::Picture, 1200, 800, "输入答案，按回车键提交", 0x2F4F3F},
    {"heiban_quandui.png", K::Picture, 1200, 800, "太棒了！全部答对！", 0x2F4F3F},
    {"heiban_youcuoti.png", K::Picture, 1200, 800, "有错题，继续努力！点击“订正错题”", 0x2F4F3F},
    {"heiban_dingzheng.png", K::Picture, 1200, 800, "订正错题：输入答案，按回车键", 0x2F4F3F},
    {"heiban_dingzhengwanbi.png", K::Picture, 1200, 800, "订正完毕！真了不起！", 0x2F4F3F},
    {"daan.png", K::Picture, 136, 64, "答案：", 0x2F4F3F},
    {"kaishidati.png", K::Button, 200, 70, "开始答题", 0x2E7D32},
    {"zailaiyici.png", K::Button, 180, 64, "再来一次", 0x1565C0},
    {"dingzhengcuoti.png", K::Button, 180, 64, "订正错题", 0xEF6C00},
    {"chongzhi.png", K::Button, 120, 56, "重置", 0x546E7A},
    // Number-guessing game (1000x625).
    {kGameBackground, K::Picture, 1000, 625, "多一些，少一些，多得多，少得多", 0x4FC3F7},
    {"开始游戏.png", K::Button, 240, 76, "开始游戏", 0x43A047},
    {"再玩一把.png", K::Button, 240, 76, "再玩一把", 0xFB8C00},
    {kGamePrompt, K::Picture, 500, 44, "我想好了1到100中的一个数，猜猜是几？", 0xFFF8E1},
    {"我猜是：.png", K::Picture, 200, 56, "我猜是：", 0xFFF8E1},
    {"猜了次 .png", K::Picture, 210, 48, "猜了\n次", 0xFFF8E1},
    {"覆盖作者.png", K::Picture, 360, 60, "输入一个数，按回车键", 0xFFF8E1},
    {"覆盖.png", K::Picture, 480, 180, "", 0xFFF8E1},
    {"多一些.png", K::Picture, 240, 100, "多一些", 0x43A047},
    {"多得多.png", K::Picture, 240, 100, "多得多", 0x1B5E20},
    {"少一些.png", K::Picture, 240, 100, "少一些", 0xFB8C00},
    {"少得多.png", K::Picture, 240, 100, "少得多", 0xC62828},
    {"答对了.png", K::Picture, 240, 100, "答对了！", 0xD81B60},
    {kGameFaceOpen, K::Picture, 300, 300, "", 0xFFCC80},
    {kGameFaceClosed, K::Picture, 310, 318, "", 0xFFCC80},
    // Agent window (900x570): the voice button sits at x = 858.
    {"daili.png", K::Picture, 900, 570, "诚招代理", 0xB8860B},
    {"yanjiang_voice.png", K::Button, 40, 40, "", 0xE53935},
    // Window icons.
    {"error.ico", K::Icon, 32, 32, "!", 0xC62828},
    {"shuomingshu.ico", K::Icon, 32, 32, "?", 0x1565C0},
    {"jiajiantubiao.ico", K::Icon, 32, 32, "±", 0xEF6C00},
    {"xy_yingyuchutiqi.ico", K::Icon, 32, 32, "A", 0x283593},
    {"onlinedati.ico", K::Icon, 32, 32, "答", 0x2E7D32},
    {"shushizhuanyong.ico", K::Icon, 32, 32, "竖", 0x2E7D32},
    {"buchonglianxi.ico", K::Icon, 32, 32, "补", 0xD9534F},
    {"daili.ico", K::Icon, 32, 32, "代", 0xB8860B},
    {"图标.ico", K::Icon, 32, 32, "猜", 0xE8833A},
    // Sound cues.
    {"open.wav", K::Cue, 0, 0, "rising two-tone chime", 0},
    {"close.wav", K::Cue, 0, 0, "falling two-tone chime", 0},
    {"select.wav", K::Cue, 0, 0, "click", 0},
    {"select_2.wav", K::Cue, 0, 0, "double click", 0},
    {"page.wav", K::Cue, 0, 0, "short page turn", 0},
    {"page_2.wav", K::Cue, 0, 0, "page turn with a ding", 0},
    {"page_3.wav", K::Cue, 0, 0, "two page turns", 0},
    {"warning.wav", K::Cue, 0, 0, "buzz", 0},
    {"add_super_chuti.wav", K::Cue, 0, 0, "rising pop", 0},
    {"chaojichuti_chexiao.wav", K::Cue, 0, 0, "falling pop", 0},
    {"chaojichuti_qingkong.wav", K::Cue, 0, 0, "sweep away", 0},
    {"tanchu_toplevel.wav", K::Cue, 0, 0, "bubble", 0},
    {"dadui.wav", K::Cue, 0, 0, "quick happy arpeggio", 0},
    {"shanchu.wav", K::Cue, 0, 0, "low blip", 0},
    {"zairutimu.wav", K::Cue, 0, 0, "two rising ticks", 0},
    {"shuaxin.wav", K::Cue, 0, 0, "warbling sweep", 0},
    {"yunsuanfuhao.wav", K::Cue, 0, 0, "pluck", 0},
    {"kaishidati.wav", K::Cue, 0, 0, "start fanfare", 0},
    {"dacuo.wav", K::Cue, 0, 0, "low falling tone", 0},
    {"dingzhengcuoti.wav", K::Cue, 0, 0, "attention call", 0},
    {"jixunuli.wav", K::Cue, 0, 0, "encouraging motif", 0},
    {"perfect.wav", K::Cue, 0, 0, "long happy arpeggio", 0},
    {"quanbudadui.wav", K::Cue, 0, 0, "fanfare chord", 0},
    {"chongzhi.wav", K::Cue, 0, 0, "down-up sweep", 0},
    {"answer.wav", K::Cue, 0, 0, "boing", 0},
    {"great.wav", K::Cue, 0, 0, "arpeggio and chord", 0},
    {kAgentRecording, K::Cue, 0, 0, "greeting chime", 0},
    {"bg_1.wav", K::Music, 0, 0, "gentle looping tune", 0},
    // Template workbooks of the make-ten, break-ten and level-ten sheets.
    {"凑十法(A).xlsx", K::Workbook, 0, 0, "凑十法(A)", 0},
    {"凑十法(B).xlsx", K::Workbook, 0, 0, "凑十法(B)", 0},
    {"破十法.xlsx", K::Workbook, 0, 0, "破十法", 0},
    {"平十法.xlsx", K::Workbook, 0, 0, "平十法", 0},
};

inline std::span<const AssetSpec> asset_table() { return kAssetTable; }

}  // namespace xingya::assets
