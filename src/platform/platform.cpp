/*
 * Builds the two service sets: real_services with SDL sound, Qt message boxes and desktop, and
 * CUPS printers created directly rather than through a loaded module; fake_services with the
 * recording doubles from fakes.h.
 */
#include "platform/platform.h"

#include "platform/cups_printers.h"
#include "platform/fakes.h"
#include "platform/qt_desktop.h"
#include "platform/qt_messages.h"
#include "platform/sdl_sound.h"

namespace xingya::platform {

Services real_services() {
  Services services;
  services.sound = std::make_unique<SdlSound>();
  services.messages = std::make_unique<QtMessages>();
  services.desktop = std::make_unique<QtDesktop>();
  services.printers = std::make_unique<CupsPrinters>();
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
