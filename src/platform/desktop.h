#pragma once

#include <QString>

namespace xingya::platform {

// Hands folders, web addresses and files to the desktop (file manager, browser, the program
// registered for the file type). Each returns false when the desktop refused.
class Desktop {
 public:
  virtual ~Desktop() = default;
  virtual bool open_folder(const QString& path) = 0;
  virtual bool open_url(const QString& url) = 0;
  virtual bool open_file(const QString& path) = 0;
};

}  // namespace xingya::platform
