#pragma once

#include "platform/desktop.h"

namespace xingya::platform {

// Hands paths and addresses to the desktop's own programs, never through a shell.
class QtDesktop : public Desktop {
 public:
  bool open_folder(const QString& path) override;
  bool open_url(const QString& url) override;
  bool open_file(const QString& path) override;
};

}  // namespace xingya::platform
