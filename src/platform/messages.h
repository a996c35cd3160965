#pragma once

#include <QString>

namespace xingya::platform {

// Modal message boxes, behind an interface so tests can see and answer them.
class Messages {
 public:
  virtual ~Messages() = default;
  virtual void info(const QString& title, const QString& text) = 0;
  virtual void warning(const QString& title, const QString& text) = 0;
  virtual void error(const QString& title, const QString& text) = 0;
  // True for "yes".
  virtual bool ask_yes_no(const QString& title, const QString& text) = 0;
};

}  // namespace xingya::platform
