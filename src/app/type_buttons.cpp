/*
 * Holds four constant tables of 36 button specs, one per grade page. Each row gives a label, a
 * single-type command id, an optional list builder name and an optional range dialog name.
 * type_pages hands the tables out as fixed-size spans in tab order. registered_only wraps a
 * caller's command callbacks so that each call is checked against problems::registry() when it is
 * made: a run_single id must be registered, and an append name must be append_ plus a registered
 * id whose variants are not VariantForms::None. Names that fail the check are dropped silently and
 * never reach the callbacks.
 */
#include "app/type_buttons.h"

#include "problems/common/registry.h"

namespace xingya::app {
namespace {

using Page = std::array<TypeButtonSpec, kButtonsPerPage>;

// 一年级 (fm_class_1)
constexpr Page kClass1 = {{
    {"10以内-加法", "in10_jia", "append_in10_jia", "number_fanwei_in10_jia"},
    {"10以内-减法", "in10_jian", "append_in10_jian", "number_fanwei_in10_jian"},
    {"10以内-加法减法混合", "in10_jia_and_jian", "append_in10_jia_and_jian",
     "number_fanwei_in10_jia_and_jian"},
    {"10以内-连续加法", "in10_lianjia", "append_in10_lianjia", nullptr},
    {"10以内-连续减法", "in10_lianjian", "append_in10_lianjian", nullptr},
    {"10以内-连续加法连续减法混合", "in10_lianjia_and_lianjian", "append_in10_lianjia_and_lianjian",
     nullptr},
    {"10以内-连续加法连续减法融合", "in10_lianjia_and_lianjian_ronghe",
     "append_in10_lianjia_and_lianjian_ronghe", nullptr},
    {"20以内-不进位加法", "in20_bujinweijia", "append_in20_bujinweijia", nullptr},
    {"20以内-不退位减法", "in20_butuiweijian", "append_in20_butuiweijian", nullptr},
    {"20以内-不进位加法不退位减法混合", "in20_bujinweijia_and_butuiweijian",
     "append_in20_bujinweijia_and_butuiweijian", nullptr},
    {"20以内-进位加法", "in20_jinweijia", "append_in20_jinweijia", nullptr},
    {"20以内-退位减法", "in20_tuiweijian", "append_in20_tuiweijian", nullptr},
    {"20以内-进位加法退位减法混合", "in20_jinweijia_and_tuiweijian",
     "append_in20_jinweijia_and_tuiweijian", nullptr},
    {"20以内-加法", "in20_jia", "append_in20_jia", nullptr},
    {"20以内-减法", "in20_jian", "append_in20_jian", nullptr},
    {"20以内-加法减法混合", "in20_jia_and_jian", "append_in20_jia_and_jian", nullptr},
    {"20以内-连续加法", "in20_lianjia", "append_in20_lianjia", nullptr},
    {"20以内-连续减法", "in20_lianjian", "append_in20_lianjian", nullptr},
    {"20以内-连续加法连续减法混合", "in20_lianjia_and_lianjian", "append_in20_lianjia_and_lianjian",
     nullptr},
    {"20以内-连续加法连续减法融合", "in20_lianjia_and_lianjian_ronghe",
     "append_in20_lianjia_and_lianjian_ronghe", nullptr},
    {"100以内 2位数+1位数(进位)", "in100_2_jia_1_jinwei", "append_in100_2_jia_1_jinwei", nullptr},
    {"100以内 2位数-1位数(退位)", "in100_2_jian_1_tuiwei", "append_in100_2_jian_1_tuiwei", nullptr},
    {"100以内 2位数+2位数(进位)", "in100_2_jia_2_jinwei", "append_in100_2_jia_2_jinwei", nullptr},
    {"100以内 2位数-2位数(退位)", "in100_2_jian_2_tuiwei", "append_in100_2_jian_2_tuiwei", nullptr},
    {"2位数+-1位数2位数(进退位混合)", "in100_2_jiajian_1_2_jintuiwei_hunhe",
     "append_in100_2_jiajian_1_2_jintuiwei_hunhe", nullptr},
    {"100以内-加法减法混合", "in100_jia_and_jian", "append_in100_jia_and_jian", nullptr},
    {"100以内-连续加法", "in100_lianjia", "append_in100_lianjia", nullptr},
    {"100以内-连续减法", "in100_lianjian", "append_in100_lianjian", nullptr},
    {"100以内-连续加法连续减法混合", "in100_lianjia_and_lianjian",
     "append_in100_lianjia_and_lianjian", nullptr},
    {"100以内-连续加法连续减法融合", "in100_lianjia_and_lianjian_ronghe",
     "append_in100_lianjia_and_lianjian_ronghe", nullptr},
    {"凑十法(A)", "coushifa_A", nullptr, nullptr},
    {"凑十法(B)", "coushifa_B", nullptr, nullptr},
    {"破十法", "poshifa", nullptr, nullptr},
    {"平十法", "pingshifa", nullptr, nullptr},
    {"按大小排列", "andaxiaopailie", nullptr, "number_fanwei_andaxiaopailie"},
    {"按规律填数字", "anguilvtianshuzi", nullptr, nullptr},
}};

// 二年级 (fm_class_2)
constexpr Page kClass2 = {{
    {"表内-乘法", "chenfa_intable", "append_chenfa_intable", "number_fanwei_biaoneichengfa"},
    {"表内-除法", "chufa_intable", "append_chufa_intable", "number_fanwei_biaoneichufa"},
    {"表内-除法(余数)", "chufa_yushu_intable", "append_chufa_yushu_intable", nullptr},
    {"表内-除法(余数，无辅助标点)", "chufa_yushu_daanwufuzhu_intable",
     "append_chufa_yushu_daanwufuzhu_intable", nullptr},
    {"表内-乘法除法混合", "chenfa_chufa_intable", "append_chenfa_chufa_intable", nullptr},
    {"表内-连续乘法", "lianchenfa_intable", "append_lianchenfa_intable", nullptr},
    {"表内-连续除法", "lianchufa_intable", "append_lianchufa_intable", nullptr},
    {"表内-连续乘法连续除法混合", "lianchenfa_lianchufa_intable",
     "append_lianchenfa_lianchufa_intable", nullptr},
    {"表内-连续乘法连续除法融合", "lianchenfa_lianchufa_ronghe_intable",
     "append_lianchenfa_lianchufa_ronghe_intable", nullptr},
    {"表内乘法与加法减法混合（A）", "chenfa_jia_jian_A", "append_chenfa_jia_jian_A", nullptr},
    {"表内乘法与加法减法混合（B）", "chenfa_jia_jian_B", "append_chenfa_jia_jian_B", nullptr},
    {"表内除法与加法减法混合（A）", "chufa_jia_jian_A", "append_chufa_jia_jian_A", nullptr},
    {"表内除法与加法减法混合（B）", "chufa_jia_jian_B", "append_chufa_jia_jian_B", nullptr},
    {"表内乘法除法与加法减法混合（A）", "chenfa_chufa_jia_jian_A", "append_chenfa_chufa_jia_jian_A",
     nullptr},
    {"表内乘法除法与加法减法混合（B）", "chenfa_chufa_jia_jian_B", "append_chenfa_chufa_jia_jian_B",
     nullptr},
    {"1000以内 整百数加法减法混合", "in1000_zhengbai_jiajian", "append_in1000_zhengbai_jiajian",
     nullptr},
    {"1000以内 3位数+2位数(不进位)", "in1000_3jia2_bujinwei", "append_in1000_3jia2_bujinwei",
     nullptr},
    {"1000以内 3位数+2位数(进1位)", "in1000_3jia2_jin_1_wei", "append_in1000_3jia2_jin_1_wei",
     nullptr},
    {"1000以内 3位数+2位数(进2位)", "in1000_3jia2_jin_2_wei", "append_in1000_3jia2_jin_2_wei",
     nullptr},
    {"1000以内 3位数-2位数(不退位)", "in1000_3jian2_butuiwei", "append_in1000_3jian2_butuiwei",
     nullptr},
    {"1000以内 3位数-2位数(退1位)", "in1000_3jian2_tui_1_wei", "append_in1000_3jian2_tui_1_wei",
     nullptr},
    {"1000以内 3位数-2位数(退2位)", "in1000_3jian2_tui_2_wei", "append_in1000_3jian2_tui_2_wei",
     nullptr},
    {"1000以内 3位数+-2位数(混合)", "in1000_3jiajian2_hunhe", "append_in1000_3jiajian2_hunhe",
     nullptr},
    {"1000以内 3位数+3位数(不进位)", "in1000_3jia3_bujinwei", "append_in1000_3jia3_bujinwei",
     nullptr},
    {"1000以内 3位数+3位数(进1位)", "in1000_3jia3_jin_1_wei", "append_in1000_3jia3_jin_1_wei",
     nullptr},
    {"1000以内 3位数+3位数(进2位)", "in1000_3jia3_jin_2_wei", "append_in1000_3jia3_jin_2_wei",
     nullptr},
    {"1000以内 3位数-3位数(不退位)", "in1000_3jian3_butuiwei", "append_in1000_3jian3_butuiwei",
     nullptr},
    {"1000以内 3位数-3位数(退1位)", "in1000_3jian3_tui_1_wei", "append_in1000_3jian3_tui_1_wei",
     nullptr},
    {"1000以内 3位数-3位数(退2位)", "in1000_3jian3_tui_2_wei", "append_in1000_3jian3_tui_2_wei",
     nullptr},
    {"1000以内 3位数+-3位数(混合)", "in1000_3jiajian3_hunhe", "append_in1000_3jiajian3_hunhe",
     nullptr},
    {"1000以内 3位数+3位数+3位数", "in1000_3_jia_3_jia_3", "append_in1000_3_jia_3_jia_3", nullptr},
    {"1000以内 3位数-3位数-3位数", "in1000_3_jian_3_jian_3", "append_in1000_3_jian_3_jian_3",
     nullptr},
    {"1000以内 3位数连续加法减法混合", "in1000_3weishu_lianxu_jia_jian_hunhe",
     "append_in1000_3weishu_lianxu_jia_jian_hunhe", nullptr},
    {"1000以内 3位数连续加法减法融合", "in1000_3weishu_lianxu_jia_jian_ronghe",
     "append_in1000_3weishu_lianxu_jia_jian_ronghe", nullptr},
    {"整百整千加法减法混合(无进退位)", "zhengbai_zhengqian_jia_jian_hunhe_wujintuiwei",
     "append_zhengbai_zhengqian_jia_jian_hunhe_wujintuiwei", nullptr},
    {"整百整千加法减法混合(含进退位)", "zhengbai_zhengqian_jia_jian_hunhe_hanjintuiwei",
     "append_zhengbai_zhengqian_jia_jian_hunhe_hanjintuiwei", nullptr},
}};

// 三年级上册 (fm_class_3)
constexpr Page kClass3 = {{
    {"2位数 x 1位数 (整十数)", "chenfa_2_x_1_zhengshishu", "append_chenfa_2_x_1_zhengshishu",
     nullptr},
    {"2位数 x 1位数 (不进位)", "chenfa_2_x_1_bujinwei", "append_chenfa_2_x_1_bujinwei", nullptr},
    {"2位数 x 1位数 (1次进位)", "chenfa_2_x_1_jinwei_x1", "append_chenfa_2_x_1_jinwei_x1", nullptr},
    {"2位数 x 1位数 (2次进位)", "chenfa_2_x_1_jinwei_x2", "append_chenfa_2_x_1_jinwei_x2", nullptr},
    {"2位数 x 1位数 (综合)", "chenfa_2_x_1_zonghe", "append_chenfa_2_x_1_zonghe", nullptr},
    {"3位数 x 1位数 (整百数)", "chenfa_3_x_1_zhengbaishu", "append_chenfa_3_x_1_zhengbaishu",
     nullptr},
    {"3位数 x 1位数 (不进位)", "chenfa_3_x_1_bujinwei", "append_chenfa_3_x_1_bujinwei", nullptr},
    {"3位数 x 1位数 (1次进位)", "chenfa_3_x_1_jinwei_x1", "append_chenfa_3_x_1_jinwei_x1", nullptr},
    {"3位数 x 1位数 (2次进位)", "chenfa_3_x_1_jinwei_x2", "append_chenfa_3_x_1_jinwei_x2", nullptr},
    {"3位数 x 1位数 (3次进位)", "chenfa_3_x_1_jinwei_x3", "append_chenfa_3_x_1_jinwei_x3", nullptr},
    {"3位数 x 1位数 (含0)", "chenfa_3_x_1_han_0", "append_chenfa_3_x_1_han_0", nullptr},
    {"3位数 x 1位数 (综合)", "chenfa_3_x_1_zonghe", "append_chenfa_3_x_1_zonghe", nullptr},
    {"2位数3位数 x 1位数 (混合)", "chenfa_23_x_1_hunhe", "append_chenfa_23_x_1_hunhe", nullptr},
    {"2位数 x 1位数 x 1位数", "chenfa_2_x_1_x_1", "append_chenfa_2_x_1_x_1", nullptr},
    {"3位数 x 1位数 x 1位数", "chenfa_3_x_1_x_1", "append_chenfa_3_x_1_x_1", nullptr},
    {"2位数3位数 x 1位数 x 1位数-混合", "chenfa_23_x_1_x_1_hunhe", "append_chenfa_23_x_1_x_1_hunhe",
     nullptr},
    {"2位数3位数 ÷ 1位数(整十、整百)", "chufa_23_chu_1_zhengshizhengbai",
     "append_chufa_23_chu_1_zhengshizhengbai", nullptr},
    {"2位数 ÷ 1位数(整除)", "chufa_2_chu_1_zhengchu", "append_chufa_2_chu_1_zhengchu", nullptr},
    {"3位数 ÷ 1位数(整除)", "chufa_3_chu_1_zhengchu", "append_chufa_3_chu_1_zhengchu", nullptr},
    {"2位数3位数 ÷ 1位数(整除)", "chufa_23_chu_1_zhengchu", "append_chufa_23_chu_1_zhengchu",
     nullptr},
    {"商中间或末尾有0的除法(整除)", "shang_middle_have_0_or_end_have_0_zhengchu",
     "append_shang_middle_have_0_or_end_have_0_zhengchu", nullptr},
    {"2位数 ÷ 1位数(有余数)", "chufa_2_chu_1_youyushu", "append_chufa_2_chu_1_youyushu", nullptr},
    {"3位数 ÷ 1位数(有余数)", "chufa_3_chu_1_youyushu", "append_chufa_3_chu_1_youyushu", nullptr},
    {"2位数3位数 ÷ 1位数(有余数)", "chufa_23_chu_1_youyushu", "append_chufa_23_chu_1_youyushu",
     nullptr},
    {"2位数 ÷ 1位数 ÷ 1位数(整除)", "chufa_2_chu_1_chu_1_lianchu_zhengchu",
     "append_chufa_2_chu_1_chu_1_lianchu_zhengchu", nullptr},
    {"3位数 ÷ 1位数 ÷ 1位数(整除)", "chufa_3_chu_1_chu_1_lianchu_zhengchu",
     "append_chufa_3_chu_1_chu_1_lianchu_zhengchu", nullptr},
    {"2位数3位数 ÷ 1位数 ÷ 1位数(整除)", "chufa_23_chu_1_chu_1_lianchu_zhengchu",
     "append_chufa_23_chu_1_chu_1_lianchu_zhengchu", nullptr},
    {"2位数 ÷ 1位数(整除) 比大小", "chufa_2_chu_1_bidaxiao_zhengchu",
     "append_chufa_2_chu_1_bidaxiao_zhengchu", nullptr},
    {"3位数 ÷ 1位数(整除) 比大小", "chufa_3_chu_1_bidaxiao_zhengchu",
     "append_chufa_3_chu_1_bidaxiao_zhengchu", nullptr},
    {"2位数3位数 ÷ 1位数(整除) 比大小", "chufa_23_chu_1_bidaxiao_zhengchu",
     "append_chufa_23_chu_1_bidaxiao_zhengchu", nullptr},
    {"10以内 分数比大小", "in10_fenshu_bidaxiao", nullptr, nullptr},
    {"10以内 分数加减法", "in10_fenshu_jia_jian", nullptr, nullptr},
    {"10以内 分数比大小与加减法混合", "in10_fenshu_bidaxiao_and_jiajian_hunhe", nullptr, nullptr},
    {"克与千克的换算", "g_kg_huansuan", nullptr, nullptr},
    {"克与千克的比大小", "g_kg_bidaxiao", nullptr, nullptr},
    {"克与千克的换算与比大小混合", "g_kg_huansuan_and_bidaxiao_hunhe", nullptr, nullptr},
}};

// 下册 (fm_class_3_xia)
constexpr Page kClass3Xia = {{
    {"2位数 x 2位数 (整十数) (A)", "chenfa_2_x_2_zhengshishu_A",
     "append_chenfa_2_x_2_zhengshishu_A", nullptr},
    {"2位数 x 2位数 (整十数) (B)", "chenfa_2_x_2_zhengshishu_B",
     "append_chenfa_2_x_2_zhengshishu_B", nullptr},
    {"2位数 x 2位数 (整十数) (AB混合)", "chenfa_2_x_2_zhengshishu_AB_hunhe", nullptr, nullptr},
    {"2位数 x 2位数 (不进位)", "chenfa_2_x_2_bujinwei", "append_chenfa_2_x_2_bujinwei", nullptr},
    {"2位数 x 2位数 (进位)", "chenfa_2_x_2_jinwei", "append_chenfa_2_x_2_jinwei", nullptr},
    {"2位数 x 2位数 (不进位进位混合)", "chenfa_2_x_2_bujinwei_jinwei_hunhe", nullptr, nullptr},
    {"2位数 x 2位数 x 1位数", "chenfa_2_x_2_x1", "append_chenfa_2_x_2_x1", nullptr},
    {"2位数 x 1位数 +- 2位数", "chenfa_2_x_1_jiajian_2", "append_chenfa_2_x_1_jiajian_2", nullptr},
    {"2位数 x 1位数 +- 3位数", "chenfa_2_x_1_jiajian_3", "append_chenfa_2_x_1_jiajian_3", nullptr},
    {"2位数 x 2位数 +- 2位数", "chenfa_2_x_2_jiajian_2", "append_chenfa_2_x_2_jiajian_2", nullptr},
    {"千米和吨的换算", "qianmi_dun_huansuan", nullptr, nullptr},
    {"2位数 ÷ 1位数 x1 位数 (整除) (A)", "chuchen_2_chu_1_x1_zhengchu_A",
     "append_chuchen_2_chu_1_x1_zhengchu_A", nullptr},
    {"2位数 ÷ 1位数 x1 位数 (整除) (B)", "chuchen_2_chu_1_x1_zhengchu_B",
     "append_chuchen_2_chu_1_x1_zhengchu_B", nullptr},
    {"2位数 ÷ 1位数 x1 位数(整除AB混合)", "chuchen_2_chu_1_x1_zhengchu_AB_hunhe", nullptr, nullptr},
    {"2位数 ÷ 1位数 +- 2位数 (整除)", "chufa_2_chu_1_jiajian_2_zhengchu",
     "append_chufa_2_chu_1_jiajian_2_zhengchu", nullptr},
    {"3位数 ÷ 1位数 +- 2位数(整十整除)", "chufa_3_chu_1_jiajian_2_zhengshi_zhengchu",
     "append_chufa_3_chu_1_jiajian_2_zhengshi_zhengchu", nullptr},
    {"3位数 ÷ 1位数 +- 2位数(整除)", "chufa_3_chu_1_jiajian_2_zhengchu",
     "append_chufa_3_chu_1_jiajian_2_zhengchu", nullptr},
    {"3位数 ÷ 1位数 +- 3位数(整十整除)", "chufa_3_chu_1_jiajian_3_zhengshi_zhengchu",
     "append_chufa_3_chu_1_jiajian_3_zhengshi_zhengchu", nullptr},
    {"3位数 ÷ 1位数 +- 3位数(整除)", "chufa_3_chu_1_jiajian_3_zhengchu",
     "append_chufa_3_chu_1_jiajian_3_zhengchu", nullptr},
    {"( 79 + 57 ) ÷ 4 = (整除) (A)", "chufa_kuohao_jiajian_chu_1_zhengchu_A",
     "append_chufa_kuohao_jiajian_chu_1_zhengchu_A", nullptr},
    {"( 79 + 57 ) ÷ 4 = (整除) (B)", "chufa_kuohao_jiajian_chu_1_zhengchu_B",
     "append_chufa_kuohao_jiajian_chu_1_zhengchu_B", nullptr},
    {"( 79 + 57 ) ÷ 4 = (整除) (AB混合)", "chufa_kuohao_jiajian_chu_1_zhengchu_AB_hunhe", nullptr,
     nullptr},
    {"81 ÷ ( 5 + 4 ) = (整除)", "chufa_2_chu_kuohao_jiajian_zhengchu",
     "append_chufa_2_chu_kuohao_jiajian_zhengchu", nullptr},
    {"360 ÷ ( 5 + 4 ) = (整除)", "chufa_3_chu_kuohao_jiajian_zhengchu",
     "append_chufa_3_chu_kuohao_jiajian_zhengchu", nullptr},
    {"23位数 ÷ ( 5 + 4 ) = (整除)", "chufa_23_chu_kuohao_jiajian_zhengchu",
     "append_chufa_23_chu_kuohao_jiajian_zhengchu", nullptr},
    {"( 70 + 60 ) x 4 = (A)", "chenfa_kuohao_jiajian_chen_1_A",
     "append_chenfa_kuohao_jiajian_chen_1_A", nullptr},
    {"( 70 + 60 ) x 4 = (B)", "chenfa_kuohao_jiajian_chen_1_B",
     "append_chenfa_kuohao_jiajian_chen_1_B", nullptr},
    {"( 70 + 60 ) x 4 = (AB混合)", "chenfa_kuohao_jiajian_chen_1_AB_hunhe", nullptr, nullptr},
    {"( 3 + 5 ) x 35 = (A)", "chenfa_kuohao_jiajian_chen_2_A",
     "append_chenfa_kuohao_jiajian_chen_2_A", nullptr},
    {"( 3 + 5 ) x 35 = (B)", "chenfa_kuohao_jiajian_chen_2_B",
     "append_chenfa_kuohao_jiajian_chen_2_B", nullptr},
    {"( 3 + 5 ) x 35 = (AB混合)", "chenfa_kuohao_jiajian_chen_2_AB_hunhe", nullptr, nullptr},
    {"95 - ( 24 + 50 ) =", "jiajian_2_jian_kuohao_2_jiajian",
     "append_jiajian_2_jian_kuohao_2_jiajian", nullptr},
    {"450 - ( 50 + 150 ) =", "jiajian_3_jian_kuohao_23_jiajian",
     "append_jiajian_3_jian_kuohao_23_jiajian", nullptr},
    {"72 ÷ ( 2 x 3 ) = (整除)", "chuchen_2_chu_kuohao_1_x1_zhengchu",
     "append_chuchen_2_chu_kuohao_1_x1_zhengchu", nullptr},
    {"280 ÷ ( 4 x 2 ) = (整十整除)", "chuchen_3_chu_kuohao_1_x1_zhengshi_zhengchu",
     "append_chuchen_3_chu_kuohao_1_x1_zhengshi_zhengchu", nullptr},
    {"276 ÷ ( 2 x 2 ) = (整除)", "chuchen_3_chu_kuohao_1_x1_zhengchu",
     "append_chuchen_3_chu_kuohao_1_x1_zhengchu", nullptr},
}};

// The registry entry behind a builder name: append_<id>.
const problems::TypeEntry* builder_entry(const std::string& builder) {
  // Builder names are append_ plus a registry id. For "append_in10_jia", the seven-character
  // prefix is cut off and "in10_jia" is looked up.
  constexpr std::string_view kPrefix = "append_";
  // A name without the prefix, including an empty one, maps to no entry.
  if (!builder.starts_with(kPrefix)) return nullptr;
  // substr on a view over builder copies no characters; the view lives only for this lookup.
  const problems::TypeEntry* entry =
      problems::registry().find(std::string_view(builder).substr(kPrefix.size()));
  // A registered type whose variants are VariantForms::None still yields nullptr, so append never
  // runs for it.
  if (!entry || entry->variants == problems::VariantForms::None) return nullptr;
  return entry;
}

}  // namespace

// Each span views a namespace-scope constexpr table, so the pages stay valid for the whole run.
// TypePage has a fixed extent of kButtonsPerPage, matching Page, so a table of any other size
// would not compile here.
std::array<TypePage, 4> type_pages() {
  return {TypePage(kClass1), TypePage(kClass2), TypePage(kClass3), TypePage(kClass3Xia)};
}

// Takes the commands by value and moves both functions into the wrappers, so the returned
// TypeCommands owns the caller's functions.
TypeCommands registered_only(TypeCommands commands) {
  TypeCommands filtered;
  // An empty run_single stays a no-op. A non-empty one runs only for ids the registry finds, with
  // no check of variants, so a type without list forms can still run on its own.
  filtered.run_single = [run = std::move(commands.run_single)](const std::string& id) {
    if (run && problems::registry().find(id)) run(id);
  };
  // The same filter applied to append, but through builder_entry, so both the append_ prefix and a
  // registered entry with variants other than None are required.
  filtered.append = [append = std::move(commands.append)](const std::string& builder) {
    if (append && builder_entry(builder)) append(builder);
  };
  // The registry lookups happen at each call rather than here, so the wrappers reflect the
  // registry as it stands when a button fires.
  return filtered;
}

}  // namespace xingya::app
