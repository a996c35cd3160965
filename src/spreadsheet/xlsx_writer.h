#pragma once

#include <filesystem>

namespace xingya::sheet {

class Workbook;

// Writes the workbook as .xlsx to exactly this file, atomically (temporary file + rename).
// Throws Error with the reason; on failure the target is left as it was.
// Stale temporaries of earlier saves to the same folder (their process has ended: killed or
// crashed mid-save) are removed first.
void write_xlsx(const Workbook& workbook, const std::filesystem::path& file);

// Removes the temporaries that saves of ended processes left in the folder; a folder that
// cannot be listed is left alone.
void remove_stale_temporaries(const std::filesystem::path& folder);

}  // namespace xingya::sheet
