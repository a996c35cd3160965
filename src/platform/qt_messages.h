#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/messages.h"

namespace xingya::platform {

// Message boxes on top of `parent` (the main window, once it exists).
class QtMessages : public Messages {
 public:
  explicit QtMessages(QWidget* parent = nullptr) : parent_(parent) {}
  void set_parent(QWidget* parent) { parent_ = parent; }

  void info(const QString& title, const QString& text) override;
  void warning(const QString& title, const QString& text) override;
  void error(const QString& title, const QString& text) override;
  bool ask_yes_no(const QString& title, const QString& text) override;

 private:
  QPointer<QWidget> parent_;
};

}  // namespace xingya::platform
