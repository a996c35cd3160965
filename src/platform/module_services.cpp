/*
 * Puts sound and printing behind proxies that load their real implementation from a shared library
 * on first use. Module<Service> holds the library, resolves its factory once under std::call_once
 * and owns the service the factory makes. ModuleSound and ModulePrinters forward each call to that
 * service, or give a no-device answer when get() returns nullptr. A failed load is not retried:
 * the once_flag is spent, so every later get() returns nullptr.
 */
#include "platform/module_services.h"

#include <QDebug>
#include <QLibrary>
#include <mutex>

namespace xingya::platform {
namespace {

// A service made by a module's factory function, loaded once on the first call of get().
template <class Service>
class Module {
 public:
  Module(QString file, const char* factory) : file_(std::move(file)), factory_(factory) {}

  // Nullptr when the module cannot be loaded; error() then says why.
  Service* get() {
    // call_once makes concurrent first callers wait for a single load, so the library is never
    // loaded twice.
    std::call_once(loaded_, [this] { load(); });
    return service_.get();
  }
  const QString& error() const { return error_; }

 private:
  void load() {
    library_.setFileName(file_);
    using Factory = Service* (*)();
    // resolve() loads the library itself and returns nullptr both when the file cannot be loaded
    // and when the symbol is missing; errorString() says which.
    const auto factory = reinterpret_cast<Factory>(library_.resolve(factory_));
    if (!factory) {
      error_ = library_.errorString();
      qWarning() << "cannot load" << file_ << error_;
      return;
    }
    // service_ is declared after library_, so it is destroyed while the library holding its code
    // is still there.
    service_.reset(factory());
  }

  QString file_;
  // Kept for the deferred load; the constructors here pass string literals.
  const char* factory_;
  std::once_flag loaded_;
  QString error_;
  QLibrary library_;  // stays loaded: the service's code lives in it
  std::unique_ptr<Service> service_;
};

class ModuleSound : public Sound {
 public:
  explicit ModuleSound(const QString& folder)
      : module_(folder + QStringLiteral("/libxingya_sound.so"), "xingya_create_sound") {}

  bool open() override {
    Sound* sound = module_.get();
    // A module that does not load reads as a mixer that does not open.
    return sound && sound->open();
  }
  void play(const QString& wav_path) override {
    if (Sound* sound = module_.get()) sound->play(wav_path);
  }
  void play_music(const QString& path, int loops) override {
    if (Sound* sound = module_.get()) sound->play_music(path, loops);
  }
  void stop_music() override {
    if (Sound* sound = module_.get()) sound->stop_music();
  }

 private:
  Module<Sound> module_;
};

class ModulePrinters : public Printers {
 public:
  explicit ModulePrinters(const QString& folder)
      : module_(folder + QStringLiteral("/libxingya_printing.so"), "xingya_create_printers") {}

  std::optional<QStringList> list() override {
    Printers* printers = module_.get();
    return printers ? printers->list() : std::nullopt;
  }
  std::optional<QString> default_printer() override {
    Printers* printers = module_.get();
    return printers ? printers->default_printer() : std::nullopt;
  }
  bool set_default(const QString& name, QString* error) override {
    if (Printers* printers = module_.get()) return printers->set_default(name, error);
    // unavailable puts the load error into *error, so the message says why the module is missing.
    return unavailable(error);
  }
  bool print(const QString& job_name, const PagePainter& pages, QString* error) override {
    if (Printers* printers = module_.get()) return printers->print(job_name, pages, error);
    return unavailable(error);
  }

 private:
  bool unavailable(QString* error) {
    if (error) *error = QStringLiteral("无法载入打印功能：") + module_.error();
    return false;
  }

  Module<Printers> module_;
};

}  // namespace

std::unique_ptr<Sound> module_sound(const QString& folder) {
  return std::make_unique<ModuleSound>(folder);
}

std::unique_ptr<Printers> module_printers(const QString& folder) {
  return std::make_unique<ModulePrinters>(folder);
}

}  // namespace xingya::platform
