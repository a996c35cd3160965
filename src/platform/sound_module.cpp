// The entry of libxingya_sound.so (see module_services.h).
#include <QtGlobal>

#include "platform/sdl_sound.h"

extern "C" Q_DECL_EXPORT xingya::platform::Sound* xingya_create_sound() {
  return new xingya::platform::SdlSound;
}
