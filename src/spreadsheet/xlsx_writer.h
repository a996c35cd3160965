#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace xingya::sheet {

class Workbook;

// Writes the workbook as .xlsx to exactly this file, atomically (temporary file + rename).
// Throws Error with the reason; on failure the target is left as it was.
// Stale temporaries of earlier saves to the same folder (see remove_stale_temporaries) are
// removed first.
void write_xlsx(const Workbook& workbook, const std::filesystem::path& file);

class Sheet;

// Writes a workbook whose sheets come one at a time, keeping about a row of each in memory: the
// sheet names are fixed up front in workbook order, then each sheet is written once, in any
// order, and the file appears only on commit. Texts are stored in their cells rather than in a
// table of shared strings; the workbook reads back the same. Every failure throws Error, a full
// disk included, as soon as it is seen, naming the folder until close is given the file's
// name; a stream that is never committed leaves nothing in the folder. There must be at least
// one sheet.
class XlsxStream {
 public:
  XlsxStream(const std::filesystem::path& folder, const std::vector<std::string>& names,
             std::size_t active);
  ~XlsxStream();
  XlsxStream(const XlsxStream&) = delete;
  XlsxStream& operator=(const XlsxStream&) = delete;

  void write(const Sheet& sheet);
  // Assembles the workbook in its temporary file, to be saved as `file` (named in messages),
  // and reads it back whole: the long part of saving. Sheets not written stay empty.
  void close(const std::filesystem::path& file);
  // Closes when still open and moves the file to `file`, in the same folder.
  void commit(const std::filesystem::path& file);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// The message of a save of `file` that fails with `error` (an errno), in the user's words.
std::string save_failure(const std::filesystem::path& file, int error);

// Removes the temporaries that saves killed or crashed half-way left in the folder: ours, once
// the process named in them has ended, and the empty ones of the writing library older than
// this call. A folder that cannot be listed is left alone.
void remove_stale_temporaries(const std::filesystem::path& folder);

// For tests: called with each assembled temporary file just before it is read back, so a test
// can play a write the library lost without telling. Unset, nothing is called.
void set_assembled_hook(std::function<void(const std::filesystem::path& temp)> hook);

}  // namespace xingya::sheet
