/*
 * Checks that a written .xlsx archive holds what the writer meant it to hold. check_xlsx opens the
 * archive with consistency checks and stats every entry, summing the unpacked sizes into
 * part_bytes. It then reads each part to its end, parses the XML ones, tallies the rows and cells
 * of each numbered sheet part and counts the shared-string table's entries. Any failure returns at
 * once with whole still false, keeping whatever part_bytes has summed so far.
 */
#include "spreadsheet/xlsx_verify.h"

#include <zip.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <limits>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <string_view>

namespace xingya::sheet {
namespace {

struct ZipCloser {
  // zip_discard closes the archive without writing anything back.
  void operator()(zip_t* z) const { zip_discard(z); }
};
using ZipPtr = std::unique_ptr<zip_t, ZipCloser>;

// The whole part, or false when it cannot be read to its end with its checksum right.
bool read_part(zip_t* zip, zip_uint64_t index, const zip_stat_t& st, std::string& data) {
  std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> f(zip_fopen_index(zip, index, 0), zip_fclose);
  if (!f) return false;
  data.assign(st.size, '\0');
  if (zip_fread(f.get(), data.data(), data.size()) != static_cast<zip_int64_t>(st.size)) {
    return false;
  }
  // Reading past the end is where the checksum is compared.
  char past = 0;
  // Any byte left over, or an error on the extra read, means the part did not come back intact.
  return zip_fread(f.get(), &past, 1) == 0;
}

// The sheet's place in the workbook, from its part's name ("xl/worksheets/sheet3.xml" is the
// third); 0 for any other part.
std::size_t sheet_number(std::string_view name) {
  constexpr std::string_view kPrefix = "xl/worksheets/sheet";
  constexpr std::string_view kSuffix = ".xml";
  if (!name.starts_with(kPrefix) || !name.ends_with(kSuffix)) return 0;
  name.remove_prefix(kPrefix.size());
  name.remove_suffix(kSuffix.size());
  std::size_t number = 0;
  const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), number);
  // A number with trailing text ("sheet3a") or "sheet0.xml" gives 0, so that part is not treated
  // as a sheet.
  return ec == std::errc() && end == name.data() + name.size() ? number : 0;
}

struct SheetPart {
  SheetTally tally;
  // One past the highest shared-string index a cell names; an index that is no number names
  // none there can be.
  std::size_t strings_named = 0;
};

SheetPart read_sheet(const pugi::xml_document& doc) {
  SheetPart out;
  for (pugi::xml_node row : doc.document_element().child("sheetData").children("row")) {
    ++out.tally.rows;
    for (pugi::xml_node cell : row.children("c")) {
      ++out.tally.cells;
      // Only cells typed "s" name a shared string; every other cell only adds to the count.
      if (std::string_view(cell.attribute("t").value()) != "s") continue;
      const std::string_view text = cell.child_value("v");
      std::size_t index = 0;
      const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), index);
      // Excluding the largest size_t keeps index + 1 from overflowing. For example, indices 0 and
      // 4 give 5, while a non-number sets the maximum, which no table size can reach.
      const bool number = ec == std::errc() && end == text.data() + text.size() &&
                          index < std::numeric_limits<std::size_t>::max();
      out.strings_named =
          number ? std::max(out.strings_named, index + 1) : std::numeric_limits<std::size_t>::max();
    }
  }
  return out;
}

// Counts the si entries, compared later with want.shared_strings.
std::size_t count_strings(const pugi::xml_document& doc) {
  std::size_t n = 0;
  for ([[maybe_unused]] pugi::xml_node si : doc.document_element().children("si")) ++n;
  return n;
}

bool is_xml(std::string_view name) { return name.ends_with(".xml") || name.ends_with(".rels"); }

}  // namespace

XlsxCheck check_xlsx(const std::filesystem::path& file, const WorkbookTally& want) {
  XlsxCheck out;
  int code = 0;
  // ZIP_CHECKCONS makes the open fail on an archive whose directories disagree.
  ZipPtr zip(zip_open(file.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code));
  if (!zip) return out;
  const zip_int64_t entries = zip_get_num_entries(zip.get(), 0);
  if (entries < 0) return out;
  std::vector<zip_stat_t> parts(static_cast<std::size_t>(entries));
  for (zip_uint64_t i = 0; i < parts.size(); ++i) {
    zip_stat_init(&parts[i]);
    if (zip_stat_index(zip.get(), i, 0, &parts[i]) != 0 || !(parts[i].valid & ZIP_STAT_SIZE) ||
        !(parts[i].valid & ZIP_STAT_NAME)) {
      return out;
    }
    // Summed before any part is read, so a caller still gets the size when a later step fails.
    out.part_bytes += parts[i].size;
  }
  std::size_t sheets_seen = 0;
  std::size_t strings = 0;
  std::size_t strings_named = 0;
  std::string data;
  for (zip_uint64_t i = 0; i < parts.size(); ++i) {
    const std::string_view name = parts[i].name;
    if (!read_part(zip.get(), i, parts[i], data)) return out;
    if (!is_xml(name)) continue;
    pugi::xml_document doc;
    if (!doc.load_buffer_inplace(data.data(), data.size(), pugi::parse_minimal)) return out;
    if (const std::size_t number = sheet_number(name)) {
      const SheetPart sheet = read_sheet(doc);
      // Sheet numbers start at 1; a number past the expected count fails, as does any other tally
      // than expected.
      if (number > want.sheets.size() || sheet.tally != want.sheets[number - 1]) return out;
      strings_named = std::max(strings_named, sheet.strings_named);
      ++sheets_seen;
    } else if (name == "xl/sharedStrings.xml") {
      strings = count_strings(doc);
    }
  }
  // Without a sharedStrings part, strings stays 0, which passes only when none were expected and
  // no cell names one.
  out.whole = sheets_seen == want.sheets.size() && strings == want.shared_strings &&
              strings_named <= strings;
  return out;
}

}  // namespace xingya::sheet
