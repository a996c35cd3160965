#include "platform/platform.h"

#include <QCoreApplication>

#include "platform/fakes.h"
#include "platform/module_services.h"
#include "platform/qt_desktop.h"
#include "platform/qt_messages.h"

namespace xingya::platform {

Services real_services() {
  Services services;
  const QString folder = QCoreApplication::applicationDirPath();
  services.sound = module_sound(folder);
  services.messages = std::make_unique<QtMessages>();
  services.desktop = std::make_unique<QtDesktop>();
  services.printers = module_printers(folder);
  return services;
}

Services fake_services() {
  Services services;
  services.sound = std::make_unique<FakeSound>();
  services.messages = std::make_unique<FakeMessages>();
  services.desktop = std::make_unique<FakeDesktop>();
  services.printers = std::make_unique<FakePrinters>();
  return services;
}

}  // namespace xingya::platform
