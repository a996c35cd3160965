#include "spreadsheet/xlsx_reader.h"

#include <zip.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <queue>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "spreadsheet/error.h"
#include "spreadsheet/workbook.h"

namespace xingya::sheet {
namespace {

// Cell text and cells a whole workbook may hold.
struct WorkbookLimits {
  std::uint64_t text_bytes;
  std::size_t cells;
};

constexpr unsigned kXmlParse = pugi::parse_default | pugi::parse_ws_pcdata_single;

// A sheet this program writes holds a few MB at most: its longest, a mixed sheet of every
// variant at 100 problems, some 57,000 cells and 4.5 MB. A part larger than this, or a sheet with
// more cells or cell text than that, is refused before it is read into memory: a small file can
// claim (or inflate to) gigabytes, and one long shared string can be used by every cell.
constexpr std::uint64_t kMaxPartBytes = 32ull << 20;
constexpr std::uint64_t kMaxCellTextBytes = 64ull << 20;
constexpr std::size_t kMaxSheetCells = 250'000;
// A cell holds at most this many characters in a spreadsheet; a longer text would also take the
// renderer seconds to measure.
constexpr std::size_t kMaxCellCharacters = 32'767;
// What reading a workbook may cost in all, each sheet counted once: the parts it inflates and
// parses, and the cells and text it makes. The program's longest workbook, that mixed sheet on
// 100 pages with answers, inflates to some 900 MB of 11.4 million cells and 165 MB of text; a
// workbook held whole in memory is kept to far less.
constexpr std::uint64_t kMaxWorkbookBytes = 1536ull << 20;
constexpr WorkbookLimits kWholeWorkbook{kMaxCellTextBytes, 2'000'000};
constexpr WorkbookLimits kSheetBySheet{512ull << 20, 32'000'000};

// A bound far above the sheets this program writes (two a page, a hundred pages at most) and
// the merges it writes (two a sheet), so that a damaged file cannot make opening or printing
// slow: every sheet is read, laid out and printed, and each merge is checked against the
// sheet's others.
constexpr std::size_t kMaxSheets = 1000;
constexpr std::size_t kMaxMerges = 1000;
// The workbook's parts besides its sheets (styles, strings, theme ...) are a handful.
constexpr std::size_t kMaxRelationships = 2 * kMaxSheets;

// The font record's family class "modern": a fixed-pitch face.
constexpr long long kFamilyModern = 3;

// --- small XML helpers: element names may carry any namespace prefix ---

std::string_view local_name(const char* name) {
  std::string_view n(name);
  auto colon = n.find(':');
  return colon == std::string_view::npos ? n : n.substr(colon + 1);
}

pugi::xml_node child(pugi::xml_node node, std::string_view name) {
  for (pugi::xml_node c : node.children()) {
    if (c.type() == pugi::node_element && local_name(c.name()) == name) return c;
  }
  return {};
}

template <class F>
void for_each_child(pugi::xml_node node, std::string_view name, F f) {
  for (pugi::xml_node c : node.children()) {
    if (c.type() == pugi::node_element && local_name(c.name()) == name) f(c);
  }
}

// The relationship id of a part reference ("r:id", whatever the prefix).
std::string_view relationship_id(pugi::xml_node node) {
  for (pugi::xml_attribute a : node.attributes()) {
    std::string_view name(a.name());
    if (name.find(':') != std::string_view::npos && local_name(a.name()) == "id") return a.value();
  }
  return {};
}

std::optional<double> number_attr(pugi::xml_node node, const char* name) {
  pugi::xml_attribute a = node.attribute(name);
  if (!a) return std::nullopt;
  std::string_view v(a.value());
  double d = 0;
  auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), d);
  if (ec != std::errc() || end != v.data() + v.size() || !std::isfinite(d)) return std::nullopt;
  return d;
}

// Whole numbers (ids, indexes, row and column numbers); anything else reads as missing.
std::optional<long long> int_attr(pugi::xml_node node, const char* name) {
  pugi::xml_attribute a = node.attribute(name);
  if (!a) return std::nullopt;
  std::string_view v(a.value());
  long long n = 0;
  auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
  if (ec != std::errc() || end != v.data() + v.size()) return std::nullopt;
  return n;
}

bool bool_attr(pugi::xml_node node, const char* name, bool fallback) {
  pugi::xml_attribute a = node.attribute(name);
  if (!a) return fallback;
  std::string_view v(a.value());
  return v == "1" || v == "true";
}

// Text of a <t> run or a string item (<si>, <is>) with its rich-text runs, with the file
// format's _xHHHH_ escapes undone.
std::string unescape(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '_' && i + 6 < s.size() && s[i + 1] == 'x' && s[i + 6] == '_') {
      unsigned code = 0;
      auto [end, ec] = std::from_chars(s.data() + i + 2, s.data() + i + 6, code, 16);
      if (ec == std::errc() && end == s.data() + i + 6) {
        if (code < 0x80) {
          out += static_cast<char>(code);
        } else if (code < 0x800) {
          out += static_cast<char>(0xC0 | (code >> 6));
          out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
          out += static_cast<char>(0xE0 | (code >> 12));
          out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
          out += static_cast<char>(0x80 | (code & 0x3F));
        }
        i += 6;
        continue;
      }
    }
    out += s[i];
  }
  return out;
}

std::string string_item(pugi::xml_node item) {
  std::string text;
  if (pugi::xml_node t = child(item, "t")) return unescape(t.text().get());
  for_each_child(item, "r", [&](pugi::xml_node run) {
    if (pugi::xml_node t = child(run, "t")) text += t.text().get();
  });
  return unescape(text);
}

// Stored widths are whole pixels over 7 (the digit width of the default font) and include
// 5 pixels of padding; below one character the padding shrinks with the width (12 pixels a
// character). Undo both, as the application does when it shows the width.
double stored_width_to_chars(double stored) {
  double pixels = std::round(stored * 7);
  if (pixels <= 0) return 0;
  return pixels < 12 ? pixels / 12 : (pixels - 5) / 7;
}

BorderStyle border_style(std::string_view name) {
  static constexpr std::string_view kNames[] = {"none",
                                                "thin",
                                                "medium",
                                                "dashed",
                                                "dotted",
                                                "thick",
                                                "double",
                                                "hair",
                                                "mediumDashed",
                                                "dashDot",
                                                "mediumDashDot",
                                                "dashDotDot",
                                                "mediumDashDotDot",
                                                "slantDashDot"};
  for (std::size_t i = 0; i < std::size(kNames); ++i) {
    if (kNames[i] == name) return static_cast<BorderStyle>(i);
  }
  return BorderStyle::None;
}

HAlign horizontal(std::string_view v) {
  if (v == "left") return HAlign::Left;
  if (v == "center" || v == "centerContinuous") return HAlign::Center;
  if (v == "right") return HAlign::Right;
  return HAlign::General;
}

VAlign vertical(std::string_view v) {
  if (v == "top") return VAlign::Top;
  if (v == "center") return VAlign::Center;
  return VAlign::Bottom;
}

// An explicit colour ("FF505050", alpha first); theme and indexed colours read as automatic.
std::optional<std::uint32_t> rgb_color(pugi::xml_node color) {
  std::string_view v = color.attribute("rgb").value();
  if (v.size() == 8) v.remove_prefix(2);
  std::uint32_t rgb = 0;
  auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), rgb, 16);
  if (v.size() != 6 || ec != std::errc() || end != v.data() + v.size()) return std::nullopt;
  return rgb;
}

// A margin in inches, as the sheet accepts it.
void read_margin(pugi::xml_node margins, const char* side, double& margin) {
  if (auto m = number_attr(margins, side); m && *m >= 0 && *m <= 10) margin = *m;
}

// A page count of fitToWidth / fitToHeight; missing means 1.
int fit_pages(pugi::xml_node setup, const char* name) {
  auto n = int_attr(setup, name);
  return n && *n >= 0 && *n <= 32767 ? static_cast<int>(*n) : 1;
}

// The first block of a print area's formula, such as 'Sheet 1'!$A$1:$D$27.
std::optional<Range> print_area_range(std::string_view formula) {
  auto bang = formula.rfind('!');
  if (bang != std::string_view::npos) formula.remove_prefix(bang + 1);
  formula = formula.substr(0, formula.find(','));
  std::string plain;
  for (char ch : formula) {
    if (ch != '$') plain += ch;
  }
  try {
    Range r = parse_range(plain);
    if (r.whole_rows_or_columns()) return std::nullopt;
    return r;
  } catch (const Error&) {
    return std::nullopt;
  }
}

// Joins a relationship target to the folder of the part that names it.
std::string resolve(std::string_view base_dir, std::string_view target) {
  std::string joined = target.starts_with('/') ? std::string(target.substr(1))
                                               : std::string(base_dir) + std::string(target);
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= joined.size()) {
    std::size_t slash = joined.find('/', start);
    if (slash == std::string::npos) slash = joined.size();
    std::string part = joined.substr(start, slash - start);
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    start = slash + 1;
  }
  std::string path;
  for (const auto& p : parts) path += (path.empty() ? "" : "/") + p;
  return path;
}

std::string folder_of(std::string_view part) {
  auto slash = part.rfind('/');
  return slash == std::string_view::npos ? std::string() : std::string(part.substr(0, slash + 1));
}

std::string rels_of(std::string_view part) {
  auto slash = part.rfind('/');
  std::string_view dir = slash == std::string_view::npos ? "" : part.substr(0, slash + 1);
  std::string_view name = slash == std::string_view::npos ? part : part.substr(slash + 1);
  return std::string(dir) + "_rels/" + std::string(name) + ".rels";
}

struct ZipCloser {
  void operator()(zip_t* z) const { zip_discard(z); }
};

}  // namespace

// Builds a Workbook from the parts of an .xlsx file: open() reads what every sheet shares (the
// sheet list, shared strings, styles, print areas), then each sheet is read on its own.
class XlsxLoader {
 public:
  XlsxLoader(std::filesystem::path file, WorkbookLimits limits)
      : file_(std::move(file)), limits_(limits) {}

  void open() {
    open_zip();
    std::string workbook_part = main_part();
    auto rels = relationships(workbook_part);
    pugi::xml_document doc;
    parse(workbook_part, doc);
    pugi::xml_node root = doc.document_element();
    if (local_name(root.name()) != "workbook") corrupt();

    std::string dir = folder_of(workbook_part);
    for (const auto& [id, target, type] : rels) {
      if (type.ends_with("/sharedStrings")) read_shared_strings(resolve(dir, target));
      if (type.ends_with("/styles")) read_styles(resolve(dir, target));
    }

    // Defined names count sheets by their place in <sheets>, parts that are no worksheet too.
    const auto worksheets = worksheet_relationships(rels);
    std::unordered_set<std::string> names, parts;
    std::size_t position = 0;
    std::map<std::size_t, std::size_t> by_position;
    for_each_child(child(root, "sheets"), "sheet", [&](pugi::xml_node s) {
      if (position == kMaxSheets) too_large();
      const auto rel = worksheets.find(relationship_id(s));
      if (rel != worksheets.end()) {
        if (!rel->second) corrupt();
        std::string name = s.attribute("name").value();
        try {
          check_sheet_name(name);
        } catch (const Error&) {
          corrupt();
        }
        std::string part = resolve(dir, rel->second->target);
        // One part named by two entries would be printed as often as it is named.
        if (!names.insert(folded_sheet_name(name)).second || !parts.insert(part).second) {
          corrupt();
        }
        by_position[position] = sheets_.size();
        sheets_.push_back({std::move(name), std::move(part), std::nullopt});
      }
      ++position;
    });
    if (sheets_.empty()) corrupt();
    read_before_.assign(sheets_.size(), false);
    read_print_areas(child(root, "definedNames"), by_position);
    auto active = int_attr(child(child(root, "bookViews"), "workbookView"), "activeTab");
    if (active && *active >= 0 && *active < static_cast<long long>(sheets_.size())) {
      active_ = static_cast<std::size_t>(*active);
    }
  }

  std::size_t sheet_count() const { return sheets_.size(); }

  Workbook load() {
    Workbook wb;
    wb.sheets_.clear();
    for (std::size_t i = 0; i < sheets_.size(); ++i) wb.sheets_.push_back(load_sheet(i));
    wb.active_ = active_;
    return wb;
  }

  // One sheet alone. The limits apply to the whole workbook as it is read the first time; a
  // sheet read again was within them then and costs no more than it did.
  Workbook load_one(std::size_t index) {
    Workbook wb;
    wb.sheets_.clear();
    const bool again = read_before_.at(index);
    const Spent spent = again ? std::exchange(spent_, {}) : Spent{};
    wb.sheets_.push_back(load_sheet(index));
    if (again) spent_ = spent;
    read_before_[index] = true;
    return wb;
  }

  [[noreturn]] void too_large() const {
    throw TooLarge("无法打开文件“" + file_.string() + "”：工作簿过大");
  }

 private:
  struct SheetPart {
    std::string name;
    std::string part;
    std::optional<Range> print_area;
  };

 private:
  struct Relationship {
    std::string id;
    std::string target;
    std::string type;
  };

  [[noreturn]] void corrupt() const {
    throw Error("无法打开文件“" + file_.string() + "”：不是有效的工作簿");
  }

  // Thrown as it is through the steps that turn the model's own refusals into corrupt().
  struct TooLarge : Error {
    using Error::Error;
  };

  void open_zip() {
    int code = 0;
    zip_.reset(zip_open(file_.c_str(), ZIP_RDONLY, &code));
    if (zip_) return;
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string why = zip_error_strerror(&error);
    zip_error_fini(&error);
    throw Error("无法打开文件“" + file_.string() + "”：" + why);
  }

  std::optional<std::string> read(const std::string& name) {
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat(zip_.get(), name.c_str(), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) {
      return std::nullopt;
    }
    if (st.size > kMaxPartBytes) too_large();
    spent_.part_bytes += st.size;
    if (spent_.part_bytes > kMaxWorkbookBytes) too_large();
    std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> f(zip_fopen(zip_.get(), name.c_str(), 0),
                                                        zip_fclose);
    if (!f) corrupt();
    std::string data(st.size, '\0');
    zip_int64_t got = zip_fread(f.get(), data.data(), data.size());
    if (got < 0 || static_cast<zip_uint64_t>(got) != st.size) corrupt();
    return data;
  }

  void parse(const std::string& part, pugi::xml_document& doc) {
    auto data = read(part);
    if (!data) corrupt();
    if (!doc.load_buffer(data->data(), data->size(), kXmlParse)) corrupt();
  }

  std::vector<Relationship> relationships(const std::string& part) {
    std::vector<Relationship> rels;
    auto data = read(rels_of(part));
    if (!data) return rels;
    pugi::xml_document doc;
    if (!doc.load_buffer(data->data(), data->size(), kXmlParse)) corrupt();
    for_each_child(doc.document_element(), "Relationship", [&](pugi::xml_node r) {
      if (rels.size() == kMaxRelationships) too_large();
      rels.push_back(
          {r.attribute("Id").value(), r.attribute("Target").value(), r.attribute("Type").value()});
    });
    return rels;
  }

  // The worksheet relationships by their ids; null for an id that two of them share, which no
  // entry may then name.
  static std::unordered_map<std::string_view, const Relationship*> worksheet_relationships(
      const std::vector<Relationship>& rels) {
    std::unordered_map<std::string_view, const Relationship*> by_id;
    for (const Relationship& rel : rels) {
      if (!rel.type.ends_with("/worksheet")) continue;
      auto [at, added] = by_id.try_emplace(rel.id, &rel);
      if (!added) at->second = nullptr;
    }
    return by_id;
  }

  std::string main_part() {
    for (const auto& rel : relationships("")) {
      if (rel.type.ends_with("/officeDocument")) return resolve("", rel.target);
    }
    return "xl/workbook.xml";
  }

  void read_shared_strings(const std::string& part) {
    pugi::xml_document doc;
    parse(part, doc);
    for_each_child(doc.document_element(), "si",
                   [&](pugi::xml_node si) { shared_strings_.push_back(string_item(si)); });
  }

  void read_styles(const std::string& part) {
    pugi::xml_document doc;
    parse(part, doc);
    pugi::xml_node root = doc.document_element();
    struct Font {
      double size = kDefaultFontSize;
      std::string name;
      std::optional<std::uint32_t> color;
      bool bold = false;
      bool fixed_pitch = false;
    };
    std::vector<Font> fonts;
    for_each_child(child(root, "fonts"), "font", [&](pugi::xml_node f) {
      Font font;
      auto sz = number_attr(child(f, "sz"), "val");
      if (sz && *sz >= kMinFontSize && *sz <= kMaxFontSize) font.size = *sz;
      font.name = child(f, "name").attribute("val").value();
      if (font.name == kDefaultFontName) font.name.clear();
      font.color = rgb_color(child(f, "color"));
      if (pugi::xml_node b = child(f, "b")) font.bold = bool_attr(b, "val", true);
      font.fixed_pitch = int_attr(child(f, "family"), "val") == kFamilyModern;
      fonts.push_back(font);
    });
    std::vector<Borders> borders;
    for_each_child(child(root, "borders"), "border", [&](pugi::xml_node b) {
      auto side = [&](const char* name, const char* alias) {
        pugi::xml_node n = child(b, name);
        if (!n) n = child(b, alias);
        return border_style(n.attribute("style").value());
      };
      borders.push_back(Borders{side("left", "start"), side("top", "top"), side("bottom", "bottom"),
                                side("right", "end")});
    });
    for_each_child(child(root, "cellXfs"), "xf", [&](pugi::xml_node xf) {
      CellStyle style;
      auto font = static_cast<std::size_t>(std::max(0LL, int_attr(xf, "fontId").value_or(0)));
      if (font < fonts.size()) {
        style.font_size = fonts[font].size;
        style.font_name = fonts[font].name;
        style.font_color = fonts[font].color;
        style.bold = fonts[font].bold;
        style.fixed_pitch = fonts[font].fixed_pitch;
      }
      auto border = static_cast<std::size_t>(std::max(0LL, int_attr(xf, "borderId").value_or(0)));
      if (border < borders.size()) style.borders = borders[border];
      if (pugi::xml_node a = child(xf, "alignment")) {
        style.horizontal = horizontal(a.attribute("horizontal").value());
        style.vertical = vertical(a.attribute("vertical").value());
        style.wrap = bool_attr(a, "wrapText", false);
        style.shrink_to_fit = bool_attr(a, "shrinkToFit", false);
      }
      styles_.push_back(style);
    });
  }

  void read_print_areas(pugi::xml_node names, const std::map<std::size_t, std::size_t>& at) {
    for_each_child(names, "definedName", [&](pugi::xml_node n) {
      if (std::string_view(n.attribute("name").value()) != "_xlnm.Print_Area") return;
      auto position = int_attr(n, "localSheetId");
      if (!position || *position < 0) return;
      const auto sheet = at.find(static_cast<std::size_t>(*position));
      if (sheet != at.end()) sheets_[sheet->second].print_area = print_area_range(n.text().get());
    });
  }

  // Margins, centring and fit-to-page; the paper is taken as A4 portrait, as it is written.
  static void read_page_setup(pugi::xml_node root, Sheet& sheet) {
    PageSetup& setup = sheet.page_setup_;
    pugi::xml_node margins = child(root, "pageMargins");
    read_margin(margins, "left", setup.margins.left);
    read_margin(margins, "right", setup.margins.right);
    read_margin(margins, "top", setup.margins.top);
    read_margin(margins, "bottom", setup.margins.bottom);
    pugi::xml_node options = child(root, "printOptions");
    setup.center_horizontally = bool_attr(options, "horizontalCentered", false);
    setup.center_vertically = bool_attr(options, "verticalCentered", false);
    setup.fit_to_page = bool_attr(child(child(root, "sheetPr"), "pageSetUpPr"), "fitToPage", false);
    pugi::xml_node page = child(root, "pageSetup");
    setup.fit_width = fit_pages(page, "fitToWidth");
    setup.fit_height = fit_pages(page, "fitToHeight");
  }

  std::unique_ptr<Sheet> load_sheet(std::size_t index) {
    const SheetPart& part = sheets_.at(index);
    sheet_text_bytes_ = 0;
    sheet_cells_ = 0;
    auto sheet = std::unique_ptr<Sheet>(new Sheet(part.name));
    pugi::xml_document doc;
    parse(part.part, doc);
    pugi::xml_node root = doc.document_element();
    try {
      read_sheet(root, *sheet);
    } catch (const TooLarge&) {
      throw;
    } catch (const Error&) {
      corrupt();
    }
    sheet->page_setup_.print_area = part.print_area;
    return sheet;
  }

  void read_sheet(pugi::xml_node root, Sheet& sheet) {
    pugi::xml_node format = child(root, "sheetFormatPr");
    if (auto h = number_attr(format, "defaultRowHeight"); h && *h > 0 && *h <= kMaxRowHeight) {
      sheet.default_row_height_ = *h;
    }
    if (auto w = number_attr(format, "defaultColWidth")) {
      sheet.default_column_width_ = std::min(kMaxColumnWidth, stored_width_to_chars(*w));
    }
    read_page_setup(root, sheet);
    read_columns(child(root, "cols"), sheet);
    read_rows(child(root, "sheetData"), sheet);
    read_merges(child(root, "mergeCells"), sheet);
  }

  // The merges are checked one against the other, then the values under them are cleared in one
  // pass over the cells, as merging one at a time would have left them: a tall merge over a
  // sheet of many cells must not walk them all again.
  void read_merges(pugi::xml_node list, Sheet& sheet) const {
    std::vector<Range> merges;
    std::size_t entries = 0;
    for_each_child(list, "mergeCell", [&](pugi::xml_node m) {
      if (entries++ == kMaxMerges) too_large();
      const Range range = parse_range(m.attribute("ref").value());
      if (range.whole_rows_or_columns()) corrupt();
      // An overlapping merge in a damaged file: the first one wins.
      if (std::none_of(merges.begin(), merges.end(),
                       [&](const Range& o) { return o.intersects(range); }) &&
          (range.rows() > 1 || range.cols() > 1)) {
        merges.push_back(range);
      }
    });
    clear_under_merges(sheet, merges);
    sheet.merges_ = std::move(merges);
  }

  // Sweeps the cells row by row; the merges over a row never overlap, so they are kept by their
  // first column and the one that may cover a cell is the last to start at or before it.
  static void clear_under_merges(Sheet& sheet, const std::vector<Range>& merges) {
    if (merges.empty()) return;
    std::vector<const Range*> by_start;
    for (const Range& m : merges) by_start.push_back(&m);
    std::sort(by_start.begin(), by_start.end(),
              [](const Range* a, const Range* b) { return a->first_row < b->first_row; });
    const auto ends_later = [](const Range* a, const Range* b) {
      return a->last_row > b->last_row;
    };
    std::priority_queue<const Range*, std::vector<const Range*>, decltype(ends_later)> open(
        ends_later);
    std::map<int, const Range*> over_row;
    std::size_t next = 0;
    for (auto it = sheet.cells_.begin(); it != sheet.cells_.end();) {
      const CellRef ref = it->first;
      while (!open.empty() && open.top()->last_row < ref.row) {
        over_row.erase(open.top()->first_col);
        open.pop();
      }
      for (; next < by_start.size() && by_start[next]->first_row <= ref.row; ++next) {
        if (by_start[next]->last_row < ref.row) continue;
        over_row[by_start[next]->first_col] = by_start[next];
        open.push(by_start[next]);
      }
      auto covering = over_row.upper_bound(ref.col);
      bool under = false;
      if (covering != over_row.begin()) {
        const Range& m = *std::prev(covering)->second;
        under = m.contains(ref) && ref != m.first();
      }
      if (under) it->second.value.clear();
      it = under && it->second.empty() ? sheet.cells_.erase(it) : std::next(it);
    }
  }

  void read_columns(pugi::xml_node cols, Sheet& sheet) {
    for_each_child(cols, "col", [&](pugi::xml_node c) {
      long long min = int_attr(c, "min").value_or(0);
      long long max = int_attr(c, "max").value_or(0);
      auto stored = number_attr(c, "width");
      if (min < 1 || max < min || max > kMaxColumns || !stored) return;
      double width = bool_attr(c, "hidden", false)
                         ? 0.0
                         : std::min(kMaxColumnWidth, stored_width_to_chars(*stored));
      if (max >= 1024) {
        // A span to the end of the sheet (LibreOffice writes one) is the sheet's default.
        sheet.default_column_width_ = width;
        return;
      }
      for (auto col = static_cast<int>(min); col <= max; ++col) {
        sheet.column_widths_[col - 1] = width;
      }
    });
  }

  void read_rows(pugi::xml_node data, Sheet& sheet) {
    int row = -1;
    for_each_child(data, "row", [&](pugi::xml_node r) {
      long long number = int_attr(r, "r").value_or(row + 2);
      if (number < 1 || number > kMaxRows) corrupt();
      row = static_cast<int>(number - 1);
      if (bool_attr(r, "hidden", false)) {
        sheet.row_heights_[row] = 0;
      } else if (auto ht = number_attr(r, "ht"); ht && *ht >= 0 && *ht <= kMaxRowHeight) {
        // A row at the default height is no explicit height (some writers give every row
        // its height).
        if (*ht != sheet.default_row_height_) sheet.row_heights_[row] = *ht;
      }
      int col = -1;
      for_each_child(r, "c", [&](pugi::xml_node c) {
        pugi::xml_attribute ref = c.attribute("r");
        CellRef at = ref ? parse_cell(ref.value()) : CellRef{row, col + 1};
        col = at.col;
        read_cell(c, at, sheet);
      });
    });
  }

  void read_cell(pugi::xml_node c, CellRef at, Sheet& sheet) {
    Cell cell;
    auto xf = static_cast<std::size_t>(std::max(0LL, int_attr(c, "s").value_or(0)));
    if (xf < styles_.size()) cell.style = styles_[xf];
    std::string_view type = c.attribute("t").value();
    pugi::xml_node v = child(c, "v");
    if (type == "s") {
      std::string_view text = v.text().get();
      std::size_t i = 0;
      auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), i);
      if (!v || ec != std::errc() || i >= shared_strings_.size()) corrupt();
      cell.value = shared_strings_[i];
    } else if (type == "inlineStr") {
      cell.value = string_item(child(c, "is"));
    } else if (type == "b") {
      cell.value = std::string_view(v.text().get()) == "1" ? "TRUE" : "FALSE";
    } else if (type == "str" || type == "e") {
      cell.value = unescape(v.text().get());
    } else if (v) {
      cell.value = v.text().get();
      cell.is_number = !cell.value.empty();
    }
    if (cell.empty()) return;
    count_cell(cell.value);
    sheet.cells_[at] = std::move(cell);
  }

  std::filesystem::path file_;
  std::unique_ptr<zip_t, ZipCloser> zip_;
  std::vector<std::string> shared_strings_;
  std::vector<CellStyle> styles_;
  std::vector<SheetPart> sheets_;
  // Counts a cell against the limits of its sheet and of the workbook.
  void count_cell(std::string_view text) {
    if (text.size() > kMaxCellCharacters && utf8_characters(text) > kMaxCellCharacters) {
      too_large();
    }
    sheet_text_bytes_ += text.size();
    spent_.cell_text_bytes += text.size();
    if (sheet_text_bytes_ > kMaxCellTextBytes || ++sheet_cells_ > kMaxSheetCells ||
        spent_.cell_text_bytes > limits_.text_bytes || ++spent_.cells > limits_.cells) {
      too_large();
    }
  }

  static std::size_t utf8_characters(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char ch) {
      return (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
    }));
  }

  std::size_t active_ = 0;
  WorkbookLimits limits_;
  // What reading the workbook has cost so far, each sheet counted the first time it is read.
  struct Spent {
    std::uint64_t part_bytes = 0;
    std::uint64_t cell_text_bytes = 0;
    std::size_t cells = 0;
  };
  Spent spent_;
  std::vector<bool> read_before_;
  std::uint64_t sheet_text_bytes_ = 0;
  std::size_t sheet_cells_ = 0;
};

namespace {

// The file saved under `path` (".xlsx" added), or `path` itself when it names an .xlsx file.
std::filesystem::path existing_workbook(const std::filesystem::path& path) {
  std::filesystem::path file = workbook_file(path);
  std::error_code ec;
  if (std::filesystem::is_regular_file(file, ec)) return file;
  std::string ext = path.extension().string();
  for (char& ch : ext) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  if (ext != ".xlsx" || !std::filesystem::is_regular_file(path, ec)) {
    throw Error("找不到文件“" + file.string() + "”");
  }
  return path;
}

// Out of memory or a size no string can hold: still only a workbook that cannot be opened.
template <class F>
auto guarded(const std::filesystem::path& file, const F& read) {
  try {
    return read();
  } catch (const Error&) {
    throw;
  } catch (const std::exception&) {
    throw Error("无法打开文件“" + file.string() + "”：工作簿过大或已损坏");
  }
}

}  // namespace

Workbook read_xlsx(const std::filesystem::path& path) {
  const std::filesystem::path file = existing_workbook(path);
  return guarded(file, [&] {
    XlsxLoader loader(file, kWholeWorkbook);
    loader.open();
    return loader.load();
  });
}

XlsxSheetReader::XlsxSheetReader(const std::filesystem::path& path)
    : file_(existing_workbook(path)) {
  guarded(file_, [&] {
    loader_ = std::make_unique<XlsxLoader>(file_, kSheetBySheet);
    loader_->open();
    return 0;
  });
}

XlsxSheetReader::~XlsxSheetReader() = default;

std::size_t XlsxSheetReader::sheet_count() const { return loader_->sheet_count(); }

Workbook XlsxSheetReader::read_sheet(std::size_t index) {
  return guarded(file_, [&] { return loader_->load_one(index); });
}

void XlsxSheetReader::refuse_as_too_large() const { loader_->too_large(); }

}  // namespace xingya::sheet
