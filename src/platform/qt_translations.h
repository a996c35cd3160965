#pragma once

class QTranslator;

namespace xingya::platform {

// Installs Qt's own Simplified Chinese texts (context menus of entries and text panes, standard
// dialogs) whatever the system's locale: every text of the program is Chinese. Returns the
// installed translator, owned by the application, or nullptr when the translation files are
// missing.
QTranslator* install_qt_translations();

}  // namespace xingya::platform
