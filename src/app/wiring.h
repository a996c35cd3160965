#pragma once

#include <string>

#include "problems/common/options.h"

namespace xingya::app {

class App;

// Runs the single-type generator of a type button's id: empties the mixed-sheet list, then
// draws and writes the type's workbook on its sheet kind. An id whose type (or sheet kind) is
// not built yet leaves everything as it was and says so in the status pane.
void run_type(App& app, const std::string& id);
// The same with the given option set, for a window that adds its own settings to the main
// window's.
void run_type(App& app, const std::string& id, const Options& options);

// Plugs every built action into the started application: grade tabs with their range dialogs,
// the mixed-sheet list, printing, the free-setting window, the settings windows and the
// information pages.
void install_actions(App& app);

}  // namespace xingya::app
