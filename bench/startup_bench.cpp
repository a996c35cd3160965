// Start-up as the user sees it: from starting the program to its first window on the screen,
// against an empty Qt window of the same size. Each run is a fresh process, timed until the X
// server reports the window mapped. Needs an X display without a window manager in the way,
// e.g. `xvfb-run -a build/bench/startup_bench` (Debian's xvfb); sound goes to SDL's dummy
// driver, and the settings file and the workbooks to temporary folders.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kMapTimeout = std::chrono::seconds(20);
constexpr int kConnectAttempts = 5;

// Watches the root window for top-level windows being mapped.
class MapWatch {
 public:
  MapWatch() {
    // Xvfb now and then refuses a connection made right after another closed: ask again.
    for (int attempt = 0; attempt < kConnectAttempts; ++attempt) {
      if (connection_) xcb_disconnect(connection_);
      connection_ = xcb_connect(nullptr, nullptr);
      if (!xcb_connection_has_error(connection_)) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (xcb_connection_has_error(connection_)) return;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, root, XCB_CW_EVENT_MASK, &mask);
    // A round trip, so the mask is in place before the program starts.
    free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    ok_ = true;
  }
  ~MapWatch() { xcb_disconnect(connection_); }
  MapWatch(const MapWatch&) = delete;
  MapWatch& operator=(const MapWatch&) = delete;

  bool ok() const { return ok_; }

  // Waits until a window that is not override-redirect (a menu or tooltip) is mapped.
  std::optional<Clock::time_point> wait_for_map(Clock::time_point deadline) {
    pollfd fd{xcb_get_file_descriptor(connection_), POLLIN, 0};
    while (Clock::now() < deadline) {
      while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
        const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY &&
                            !reinterpret_cast<xcb_map_notify_event_t*>(event)->override_redirect;
        free(event);
        if (mapped) return Clock::now();
      }
      if (xcb_connection_has_error(connection_)) return std::nullopt;
      poll(&fd, 1, 50);
    }
    return std::nullopt;
  }

 private:
  xcb_connection_t* connection_ = nullptr;
  bool ok_ = false;
};

// The program's environment: this one's, with the sound, display and folders the bench sets.
std::vector<std::string> bench_environment(const std::filesystem::path& folder) {
  const std::vector<std::string> set{
      "SDL_AUDIODRIVER=dummy",
      "QT_QPA_PLATFORM=xcb",
      "XINGYA_OUTPUT_DIR=" + (folder / "output").string(),
      "XINGYA_ASSET_DIR=" + (folder / "assets").string(),
  };
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    const bool replaced = std::any_of(set.begin(), set.end(), [&entry](const std::string& s) {
      return entry.compare(0, s.find('=') + 1, s, 0, s.find('=') + 1) == 0;
    });
    if (!replaced) env.push_back(entry);
  }
  env.insert(env.end(), set.begin(), set.end());
  return env;
}

std::vector<char*> pointers(std::vector<std::string>& texts) {
  std::vector<char*> out;
  for (std::string& t : texts) out.push_back(t.data());
  out.push_back(nullptr);
  return out;
}

// Starts the program, with its output thrown away; the time it took to map its first window.
class Launcher {
 public:
  Launcher(const char* program, const std::filesystem::path& folder)
      : env_texts_(bench_environment(folder)), arg_texts_{program} {
    env_ = pointers(env_texts_);
    argv_ = pointers(arg_texts_);
    posix_spawn_file_actions_init(&actions_);
    posix_spawn_file_actions_addopen(&actions_, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions_, 2, "/dev/null", O_WRONLY, 0);
  }
  ~Launcher() { posix_spawn_file_actions_destroy(&actions_); }
  Launcher(const Launcher&) = delete;
  Launcher& operator=(const Launcher&) = delete;

  std::optional<double> seconds_to_window(MapWatch& watch) {
    const Clock::time_point start = Clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv_[0], &actions_, nullptr, argv_.data(), env_.data()) != 0)
      return std::nullopt;
    const auto mapped = watch.wait_for_map(start + kMapTimeout);
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    if (!mapped) return std::nullopt;
    return std::chrono::duration<double>(*mapped - start).count();
  }

 private:
  std::vector<std::string> env_texts_;
  std::vector<std::string> arg_texts_;
  std::vector<char*> env_;
  std::vector<char*> argv_;
  posix_spawn_file_actions_t actions_;
};

// The first run of a version writes the settings and the marker: two starts warm up before
// the timed ones.
constexpr int kWarmUpStarts = 2;

void time_to_window(benchmark::State& state, const char* program) {
  MapWatch watch;
  if (!watch.ok()) {
    state.SkipWithError("no X display: run under xvfb-run");
    return;
  }
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() /
      ("xingya-startup-bench-" + std::to_string(std::random_device()()));
  std::filesystem::create_directories(folder / "output");
  // A first run writes the settings file into the asset folder: give it a copy.
  std::filesystem::copy(std::filesystem::path(XINGYA_PROGRAM).parent_path() / "系统文件",
                        folder / "assets", std::filesystem::copy_options::recursive);
  Launcher launcher(program, folder);
  for (int i = 0; i < kWarmUpStarts; ++i) launcher.seconds_to_window(watch);
  for (auto _ : state) {
    const std::optional<double> seconds = launcher.seconds_to_window(watch);
    if (!seconds) {
      state.SkipWithError("the program mapped no window");
      break;
    }
    state.SetIterationTime(*seconds);
  }
  std::filesystem::remove_all(folder);
}

// Five rounds of ten starts each; the medians compare.
void starts(benchmark::internal::Benchmark* bench) {
  bench->UseManualTime()
      ->Unit(benchmark::kMillisecond)
      ->Iterations(10)
      ->Repetitions(5)
      ->ReportAggregatesOnly(true);
}
BENCHMARK_CAPTURE(time_to_window, empty_qt_window, XINGYA_EMPTY_WINDOW_PROGRAM)->Apply(starts);
BENCHMARK_CAPTURE(time_to_window, xingya, XINGYA_PROGRAM)->Apply(starts);

}  // namespace
