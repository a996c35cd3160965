#include "spreadsheet/xlsx_writer.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <xlsxwriter.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "spreadsheet/error.h"
#include "spreadsheet/workbook.h"
#include "spreadsheet/xlsx_verify.h"

namespace xingya::sheet {
namespace {

constexpr uint8_t kPaperA4 = 9;
// The font record's family class "modern": a fixed-pitch face.
constexpr uint8_t kFamilyModern = 3;

// What a failure names: the file being saved or, while the sheets are written before the file's
// name is known, the folder it goes to.
struct SaveTarget {
  std::filesystem::path path;
  bool folder = false;
};

std::string failure_text(const SaveTarget& target, const std::string& why) {
  return (target.folder ? "无法写入文件夹“" : "无法保存文件“") + target.path.string() + "”：" + why;
}

[[noreturn]] void save_failed(const SaveTarget& target, const std::string& why) {
  throw Error(failure_text(target, why));
}

// The common causes in the user's words; the system's own text only for the rare rest.
std::optional<std::string> known_reason(int error) {
  switch (error) {
    case EACCES:
    case EPERM:
    case EROFS:
      return "没有写入权限";
    case ENOENT:
    case ENOTDIR:
      return "文件夹不存在";
    case ENAMETOOLONG:
      return "文件名太长";
    case ENOSPC:
    case EDQUOT:
      return "磁盘空间不足";
    case EFBIG:
      return "文件太大";
    case EISDIR:
      return "已有同名的文件夹";
    default:
      return std::nullopt;
  }
}

std::string reason(int error) { return known_reason(error).value_or(std::strerror(error)); }

[[noreturn]] void save_failed(const SaveTarget& target, int error) {
  save_failed(target, reason(error));
}

// Temporaries are named ".xingya-save-<pid>-<n>.tmp": short whatever the target's name (a name
// that fits the folder always has room for its temporary), and carrying the saving process, so a
// temporary left by a process that was killed is known as stale while other saves go on.
constexpr std::string_view kTempPrefix = ".xingya-save-";
constexpr std::string_view kTempSuffix = ".tmp";

// The process id in one of our temporaries' names; nullopt for any other name.
std::optional<pid_t> temp_owner(std::string_view name) {
  if (!name.starts_with(kTempPrefix) || !name.ends_with(kTempSuffix)) return std::nullopt;
  name.remove_prefix(kTempPrefix.size());
  name.remove_suffix(kTempSuffix.size());
  const auto dash = name.find('-');
  if (dash == std::string_view::npos || dash + 1 == name.size()) return std::nullopt;
  pid_t pid = 0;
  const auto [end, ec] = std::from_chars(name.data(), name.data() + dash, pid);
  if (ec != std::errc() || end != name.data() + dash || pid <= 0) return std::nullopt;
  for (char c : name.substr(dash + 1))
    if (c < '0' || c > '9') return std::nullopt;
  return pid;
}

std::filesystem::path folder_of(const std::filesystem::path& file) {
  return file.parent_path().empty() ? "." : file.parent_path();
}

bool process_alive(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

// A fresh, empty file in the folder of the workbook to be, removed again unless the save
// succeeds. Made with O_EXCL so an existing file is never reused and the umask gives it normal
// permissions. `shown` names the save in error messages.
class TempFile {
 public:
  TempFile(const std::filesystem::path& folder, const SaveTarget& shown) {
    std::random_device seed;
    const std::string prefix = std::string(kTempPrefix) + std::to_string(::getpid()) + "-";
    for (int attempt = 0; attempt < 100; ++attempt) {
      const std::filesystem::path candidate =
          folder / (prefix + std::to_string(seed()) + std::string(kTempSuffix));
      int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (fd >= 0) {
        ::close(fd);
        path_ = candidate;
        return;
      }
      if (errno != EEXIST) save_failed(shown, errno);
    }
    save_failed(shown, "无法创建临时文件");
  }
  ~TempFile() {
    if (!path_.empty()) ::unlink(path_.c_str());
  }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;

  const std::filesystem::path& path() const { return path_; }

  // Flushes the written file to disk and moves it over the target, which lies in the same folder.
  void commit(const std::filesystem::path& target) {
    int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0) {
      const int error = errno;
      if (fd >= 0) ::close(fd);
      save_failed({target}, error);
    }
    ::close(fd);
    if (::rename(path_.c_str(), target.c_str()) != 0) save_failed({target}, errno);
    path_.clear();
    // The new name survives a power cut only once the folder is on disk too. By now the file is
    // whole under its name, which every program sees: a folder that cannot be synced (some file
    // systems refuse) fails nothing.
    fd = ::open(folder_of(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
      ::fsync(fd);
      ::close(fd);
    }
  }

 private:
  std::filesystem::path path_;
};

// Frees a workbook that was never closed (a failure half-way leaves nothing behind).
struct WorkbookDeleter {
  void operator()(lxw_workbook* wb) const { lxw_workbook_free(wb); }
};
using WorkbookPtr = std::unique_ptr<lxw_workbook, WorkbookDeleter>;

uint8_t horizontal(HAlign a) {
  switch (a) {
    case HAlign::Left:
      return LXW_ALIGN_LEFT;
    case HAlign::Center:
      return LXW_ALIGN_CENTER;
    case HAlign::Right:
      return LXW_ALIGN_RIGHT;
    case HAlign::General:
      break;
  }
  return LXW_ALIGN_NONE;
}

uint8_t vertical(VAlign a) {
  switch (a) {
    case VAlign::Top:
      return LXW_ALIGN_VERTICAL_TOP;
    case VAlign::Center:
      return LXW_ALIGN_VERTICAL_CENTER;
    case VAlign::Bottom:
      break;
  }
  return LXW_ALIGN_NONE;
}

// libxlsxwriter wants one format object per distinct cell style; equal styles share one.
class FormatCache {
 public:
  explicit FormatCache(lxw_workbook* wb) : wb_(wb) {}

  lxw_format* get(const CellStyle& style) {
    if (style.is_default()) return nullptr;
    auto it = formats_.find(style);
    if (it != formats_.end()) return it->second;
    lxw_format* f = workbook_add_format(wb_);
    if (!f) throw Error("保存工作簿失败：内存不足");
    if (style.font_size != kDefaultFontSize) format_set_font_size(f, style.font_size);
    if (!style.font_name.empty()) format_set_font_name(f, style.font_name.c_str());
    if (style.fixed_pitch) format_set_font_family(f, kFamilyModern);
    if (style.font_color) format_set_font_color(f, *style.font_color);
    if (style.bold) format_set_bold(f);
    if (uint8_t h = horizontal(style.horizontal)) format_set_align(f, h);
    if (uint8_t v = vertical(style.vertical)) format_set_align(f, v);
    if (style.wrap) format_set_text_wrap(f);
    if (style.shrink_to_fit) format_set_shrink(f);
    const Borders& b = style.borders;
    if (b.left != BorderStyle::None) format_set_left(f, static_cast<uint8_t>(b.left));
    if (b.top != BorderStyle::None) format_set_top(f, static_cast<uint8_t>(b.top));
    if (b.bottom != BorderStyle::None) format_set_bottom(f, static_cast<uint8_t>(b.bottom));
    if (b.right != BorderStyle::None) format_set_right(f, static_cast<uint8_t>(b.right));
    formats_.emplace(style, f);
    return f;
  }

 private:
  lxw_workbook* wb_;
  std::map<CellStyle, lxw_format*> formats_;
};

void check(lxw_error err, const SaveTarget& target) {
  if (err != LXW_NO_ERROR) save_failed(target, lxw_strerror(err));
}

void write_columns(lxw_worksheet* ws, const Sheet& sheet, const SaveTarget& target) {
  const auto& widths = sheet.column_widths();
  // A default width other than the usual one can only be written as column spans.
  if (sheet.default_column_width() != kDefaultColumnWidth) {
    int from = 0;
    for (const auto& [col, width] : widths) {
      if (col > from)
        check(worksheet_set_column(ws, from, col - 1, sheet.default_column_width(), nullptr),
              target);
      from = col + 1;
    }
    if (from < kMaxColumns) {
      check(worksheet_set_column(ws, from, kMaxColumns - 1, sheet.default_column_width(), nullptr),
            target);
    }
  }
  for (auto it = widths.begin(); it != widths.end();) {
    auto run = it;
    int last = it->first;
    while (++run != widths.end() && run->first == last + 1 && run->second == it->second) {
      last = run->first;
    }
    check(worksheet_set_column(ws, it->first, last, it->second, nullptr), target);
    it = run;
  }
}

// The distinct texts of a workbook's table of shared strings, as far as their first NUL (where
// the library's copy ends).
using SharedTexts = std::unordered_set<std::string_view>;

// True when the cell goes into the file: a blank cell without a format stores nothing. A text
// goes to `shared` too, unless it is null (the texts of a constant-memory workbook stay in their
// cells).
bool write_cell(lxw_worksheet* ws, CellRef ref, const Cell& cell, lxw_format* format,
                SharedTexts* shared, const SaveTarget& target) {
  auto row = static_cast<lxw_row_t>(ref.row);
  auto col = static_cast<lxw_col_t>(ref.col);
  if (cell.value.empty()) {
    check(worksheet_write_blank(ws, row, col, format), target);
    return format != nullptr;
  }
  if (cell.is_number) {
    double number = 0;
    const char* end = cell.value.data() + cell.value.size();
    auto [stop, ec] = std::from_chars(cell.value.data(), end, number);
    if (ec == std::errc() && stop == end) {
      check(worksheet_write_number(ws, row, col, number, format), target);
      return true;
    }
  }
  check(worksheet_write_string(ws, row, col, cell.value.c_str(), format), target);
  if (shared && cell.value.front() != '\0') shared->insert(cell.value.c_str());
  return true;
}

// libxlsxwriter leaves out a height equal to its own default of 15 points, which would then
// read as the sheet's default. The next double above 15 is kept and still prints as "15".
double written_height(const Sheet& sheet, double height) {
  bool dropped = height == LXW_DEF_ROW_HEIGHT && sheet.default_row_height() != LXW_DEF_ROW_HEIGHT;
  return dropped ? std::nextafter(height, kMaxRowHeight) : height;
}

void write_page_setup(lxw_worksheet* ws, const PageSetup& setup, const SaveTarget& target) {
  worksheet_set_paper(ws, kPaperA4);
  worksheet_set_portrait(ws);
  const PageMargins& m = setup.margins;
  worksheet_set_margins(ws, m.left, m.right, m.top, m.bottom);
  if (setup.center_horizontally) worksheet_center_horizontally(ws);
  if (setup.center_vertically) worksheet_center_vertically(ws);
  if (setup.fit_to_page) {
    worksheet_fit_to_pages(ws, static_cast<uint16_t>(setup.fit_width),
                           static_cast<uint16_t>(setup.fit_height));
  }
  if (const auto& area = setup.print_area) {
    check(worksheet_print_area(
              ws, static_cast<lxw_row_t>(area->first_row), static_cast<lxw_col_t>(area->first_col),
              static_cast<lxw_row_t>(area->last_row), static_cast<lxw_col_t>(area->last_col)),
          target);
  }
}

lxw_worksheet* add_worksheet(lxw_workbook* wb, const std::string& name, const SaveTarget& target) {
  lxw_worksheet* ws = workbook_add_worksheet(wb, name.c_str());
  if (!ws) save_failed(target, "工作表“" + name + "”无法写入");
  return ws;
}

// Row by row, each row's height before its cells: a constant-memory workbook writes a row out
// as soon as the next one starts. Either kind of workbook stores the same. Returns what the
// sheet's part must hold, to check the file against once it is assembled.
SheetTally fill_worksheet(lxw_worksheet* ws, FormatCache& formats, const Sheet& sheet,
                          SharedTexts* shared, const SaveTarget& target) {
  write_page_setup(ws, sheet.page_setup(), target);
  worksheet_set_default_row(ws, sheet.default_row_height(), LXW_FALSE);
  write_columns(ws, sheet, target);
  // Without a format a merge writes no cell of its own, so it touches no row.
  for (const Range& m : sheet.merges()) {
    check(worksheet_merge_range(ws, m.first_row, m.first_col, m.last_row, m.last_col, "", nullptr),
          target);
  }
  const auto& heights = sheet.row_heights();
  const auto& cells = sheet.cells();
  SheetTally tally;
  auto height = heights.begin();
  auto cell = cells.begin();
  while (height != heights.end() || cell != cells.end()) {
    const int row = height == heights.end() ? cell->first.row
                    : cell == cells.end()   ? height->first
                                            : std::min(height->first, cell->first.row);
    bool stored = false;
    if (height != heights.end() && height->first == row) {
      check(worksheet_set_row(ws, static_cast<lxw_row_t>(row),
                              written_height(sheet, height->second), nullptr),
            target);
      stored = true;
      ++height;
    }
    for (; cell != cells.end() && cell->first.row == row; ++cell) {
      if (write_cell(ws, cell->first, cell->second, formats.get(cell->second.style), shared,
                     target)) {
        ++tally.cells;
        stored = true;
      }
    }
    if (stored) ++tally.rows;
  }
  return tally;
}

// workbook_close frees the workbook whatever it returns. A failing file operation inside it
// leaves its cause in errno; the library's own text is the last resort.
void close_workbook(WorkbookPtr& wb, const SaveTarget& target) {
  errno = 0;
  const lxw_error closed = workbook_close(wb.release());
  if (closed != LXW_NO_ERROR) {
    save_failed(target, known_reason(errno).value_or(lxw_strerror(closed)));
  }
}

// Set by tests only (set_assembled_hook).
std::function<void(const std::filesystem::path&)> assembled_hook;

// The library writes every part through temporary files of its own, in the folder of the file,
// and neither checks those writes nor keeps their errors, so the assembled file is read back
// before it may count as saved. At their peak those temporaries hold the rows of every sheet
// and a copy of one, less than twice the parts: a part cut short while the folder has less room
// left than that was cut by a full disk.
void check_whole(const std::filesystem::path& temp, const WorkbookTally& tally,
                 const SaveTarget& target) {
  if (assembled_hook) assembled_hook(temp);
  const XlsxCheck check = check_xlsx(temp, tally);
  if (check.whole) return;
  struct statvfs room {};
  if (::statvfs(folder_of(temp).c_str(), &room) == 0 &&
      static_cast<std::uintmax_t>(room.f_bavail) * room.f_frsize < 2 * check.part_bytes) {
    save_failed(target, ENOSPC);
  }
  save_failed(target, "文件未能完整写入");
}

// A sheet's row file of our own in place of the library's. The library writes the rows of a
// constant-memory sheet into it unchecked and rewinds it (which forgets a write error) before
// copying it into the workbook; this one remembers the first failure. It is closed once, by
// the library when it has copied the rows, or by us.
class RowFile {
 public:
  RowFile(const std::filesystem::path& folder, const SaveTarget& shown)
      : fd_(unnamed_file(folder, shown)) {
    static const cookie_io_functions_t kIo{&RowFile::read, &RowFile::write, &RowFile::seek,
                                           &RowFile::close_fd};
    stream_ = ::fopencookie(this, "w+", kIo);
    if (!stream_) {
      const int error = errno;
      ::close(fd_);
      closed_ = true;
      save_failed(shown, error);
    }
  }
  ~RowFile() { close(); }
  RowFile(const RowFile&) = delete;
  RowFile& operator=(const RowFile&) = delete;

  FILE* stream() const { return stream_; }
  // errno of the first write, read or close that failed; 0 while none has.
  int error() const { return error_; }
  // Writes out what the stream buffers and returns error().
  int flush() {
    if (!closed_) std::fflush(stream_);
    return error_;
  }
  void close() {
    if (!closed_) std::fclose(stream_);
  }

 private:
  // Gone from the folder as soon as it exists, so a killed process leaves nothing behind.
  static int unnamed_file(const std::filesystem::path& folder, const SaveTarget& shown) {
    int fd = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd >= 0) return fd;
    // Not every file system has unnamed files: a named one, removed at once.
    TempFile named(folder, shown);
    fd = ::open(named.path().c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) save_failed(shown, errno);
    return fd;
  }

  void fail(int error) {
    if (error_ == 0) error_ = error;
  }
  static ssize_t read(void* self, char* buf, size_t size) {
    auto* file = static_cast<RowFile*>(self);
    ssize_t got;
    while ((got = ::read(file->fd_, buf, size)) < 0 && errno == EINTR) {
    }
    if (got < 0) file->fail(errno);
    return got;
  }
  static ssize_t write(void* self, const char* buf, size_t size) {
    auto* file = static_cast<RowFile*>(self);
    for (size_t done = 0; done < size;) {
      const ssize_t put = ::write(file->fd_, buf + done, size - done);
      if (put < 0 && errno == EINTR) continue;
      if (put <= 0) {
        file->fail(put < 0 ? errno : EIO);
        return 0;
      }
      done += static_cast<size_t>(put);
    }
    return static_cast<ssize_t>(size);
  }
  static int seek(void* self, off64_t* offset, int whence) {
    const off64_t at = ::lseek64(static_cast<RowFile*>(self)->fd_, *offset, whence);
    if (at < 0) return -1;
    *offset = at;
    return 0;
  }
  static int close_fd(void* self) {
    auto* file = static_cast<RowFile*>(self);
    file->closed_ = true;
    if (::close(file->fd_) == 0) return 0;
    file->fail(errno);
    return -1;
  }

  int fd_;
  FILE* stream_ = nullptr;
  bool closed_ = false;
  int error_ = 0;
};

// libxlsxwriter's own temporaries are named "tmp." and ten letters or digits; each is made empty
// and removed at once (the library works on the open file), so a save killed in between leaves
// an empty one behind. One made before this save began is no part of it; one of another save
// still running is removed by that save a moment after it is made, and is not needed by name.
bool library_leftover(const std::filesystem::directory_entry& entry,
                      std::filesystem::file_time_type started) {
  constexpr std::string_view kPrefix = "tmp.";
  const std::string name = entry.path().filename().native();
  if (name.size() != kPrefix.size() + 10 || !name.starts_with(kPrefix)) return false;
  for (char c : std::string_view(name).substr(kPrefix.size())) {
    if (!(c >= 'A' && c <= 'Z') && !(c >= 'a' && c <= 'z') && !(c >= '0' && c <= '9')) {
      return false;
    }
  }
  std::error_code ec;
  return entry.symlink_status(ec).type() == std::filesystem::file_type::regular && !ec &&
         entry.file_size(ec) == 0 && !ec && entry.last_write_time(ec) < started && !ec;
}

}  // namespace

std::string save_failure(const std::filesystem::path& file, int error) {
  return failure_text({file}, reason(error));
}

void remove_stale_temporaries(const std::filesystem::path& folder) {
  const auto started = std::filesystem::file_time_type::clock::now();
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
       it.increment(ec)) {
    const auto owner = temp_owner(it->path().filename().native());
    std::error_code ignored;
    if ((owner && !process_alive(*owner)) || library_leftover(*it, started)) {
      std::filesystem::remove(it->path(), ignored);
    }
  }
}

void set_assembled_hook(std::function<void(const std::filesystem::path& temp)> hook) {
  assembled_hook = std::move(hook);
}

void write_xlsx(const Workbook& workbook, const std::filesystem::path& file) {
  const SaveTarget target{file};
  remove_stale_temporaries(folder_of(file));
  TempFile temp(folder_of(file), target);
  lxw_workbook_options options{};
  // The library's temporaries go where the file goes, so a full disk is told by that folder.
  std::string tmpdir = folder_of(file).string();
  options.tmpdir = tmpdir.data();
  WorkbookPtr wb(workbook_new_opt(temp.path().c_str(), &options));
  if (!wb) save_failed(target, "无法创建工作簿");
  FormatCache formats(wb.get());
  WorkbookTally tally;
  SharedTexts texts;
  for (std::size_t i = 0; i < workbook.sheet_count(); ++i) {
    const Sheet& sheet = workbook.sheet(i);
    lxw_worksheet* ws = add_worksheet(wb.get(), sheet.name(), target);
    tally.sheets.push_back(fill_worksheet(ws, formats, sheet, &texts, target));
    if (i == workbook.active_index()) worksheet_activate(ws);
  }
  tally.shared_strings = texts.size();
  close_workbook(wb, target);
  check_whole(temp.path(), tally, target);
  temp.commit(file);
}

struct XlsxStream::State {
  explicit State(const std::filesystem::path& folder)
      : folder{folder, true}, tmpdir(folder.string()) {}
  // A workbook never assembled, or whose assembly failed half-way, leaves the row files of the
  // sheets it did not reach open: they are closed here, with the disk space they hold.
  ~State() {
    if (!closed) {
      for (lxw_worksheet* ws : sheets) ws->optimize_tmpfile = ws->file = nullptr;
    }
    for (auto& row_file : row_files) row_file->close();
  }
  State(const State&) = delete;
  State& operator=(const State&) = delete;

  // The library's close copies the row file of a sheet with rows and closes it; the file of a
  // sheet without any row stays open unless we close it first.
  void close_empty_row_files() {
    for (std::size_t i = 0; i < sheets.size(); ++i) {
      lxw_worksheet* ws = sheets[i];
      if (ws->dim_rowmin != LXW_ROW_MAX) continue;
      row_files[i]->close();
      ws->optimize_tmpfile = ws->file = nullptr;
    }
  }

  // The first row file whose write failed, as errno; 0 when all of them are whole.
  int row_file_error() const {
    for (const auto& row_file : row_files) {
      if (row_file->error() != 0) return row_file->error();
    }
    return 0;
  }

  // Puts a row file of our own under the new sheet in place of the library's, which has not been
  // written to yet. The library's is closed first, so that a failure to make ours leaves neither
  // open (the library never closes a row file it has not copied).
  void take_rows(lxw_worksheet* ws) {
    const bool made = ws->optimize_tmpfile && ws->file == ws->optimize_tmpfile;
    if (ws->optimize_tmpfile) std::fclose(ws->optimize_tmpfile);
    ws->optimize_tmpfile = ws->file = nullptr;
    if (!made) save_failed(folder, "无法创建临时文件");
    auto row_file = std::make_unique<RowFile>(folder.path, folder);
    ws->optimize_tmpfile = ws->file = row_file->stream();
    row_files.push_back(std::move(row_file));
  }

  SaveTarget folder;   // named while the sheets are written
  std::string tmpdir;  // the library keeps the pointer
  std::optional<TempFile> temp;
  std::vector<std::unique_ptr<RowFile>> row_files;  // outlive the workbook that writes to them
  WorkbookPtr wb;
  std::optional<FormatCache> formats;
  std::vector<lxw_worksheet*> sheets;
  WorkbookTally tally;                           // sheets by place in the workbook
  std::map<std::string, std::size_t> unwritten;  // name, place
  bool closed = false;
  bool assembled = false;  // closed, and the file is complete
};

XlsxStream::XlsxStream(const std::filesystem::path& folder, const std::vector<std::string>& names,
                       std::size_t active)
    : state_(std::make_unique<State>(folder)) {
  const SaveTarget& target = state_->folder;
  if (names.empty()) save_failed(target, "工作簿中没有工作表");
  remove_stale_temporaries(folder);
  state_->temp.emplace(folder, target);
  lxw_workbook_options options{};
  options.constant_memory = LXW_TRUE;
  // The rows wait in files beside the workbook, not in a temporary folder that may live in
  // memory.
  options.tmpdir = state_->tmpdir.data();
  state_->wb.reset(workbook_new_opt(state_->temp->path().c_str(), &options));
  if (!state_->wb) save_failed(target, "无法创建工作簿");
  state_->formats.emplace(state_->wb.get());
  state_->tally.sheets.resize(names.size());
  for (std::size_t i = 0; i < names.size(); ++i) {
    lxw_worksheet* ws = add_worksheet(state_->wb.get(), names[i], target);
    state_->sheets.push_back(ws);
    state_->take_rows(ws);
    if (i == active) worksheet_activate(ws);
    state_->unwritten.emplace(names[i], i);
  }
}

XlsxStream::~XlsxStream() = default;

void XlsxStream::write(const Sheet& sheet) {
  const auto it = state_->unwritten.find(sheet.name());
  if (state_->closed || it == state_->unwritten.end()) {
    save_failed(state_->folder, "工作表“" + sheet.name() + "”无法写入");
  }
  const std::size_t place = it->second;
  state_->tally.sheets[place] =
      fill_worksheet(state_->sheets[place], *state_->formats, sheet, nullptr, state_->folder);
  state_->unwritten.erase(it);
  // A full disk stops the run at the sheet it struck, not after every page is drawn.
  if (const int error = state_->row_files[place]->flush()) save_failed(state_->folder, error);
}

void XlsxStream::close(const std::filesystem::path& file) {
  const SaveTarget target{file};
  if (state_->closed) {
    if (!state_->assembled) save_failed(target, "工作簿未能写完");
    return;
  }
  state_->close_empty_row_files();
  // The library frees the workbook whatever its close returns.
  state_->closed = true;
  close_workbook(state_->wb, target);
  if (const int error = state_->row_file_error()) save_failed(target, error);
  check_whole(state_->temp->path(), state_->tally, target);
  state_->assembled = true;
}

void XlsxStream::commit(const std::filesystem::path& file) {
  close(file);
  state_->temp->commit(file);
}

}  // namespace xingya::sheet
