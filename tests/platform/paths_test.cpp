/*
 * Checks where output and asset paths resolve, with and without their environment overrides, using
 * a guard that puts each variable back afterwards.
 */
#include "platform/paths.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>

namespace xingya::platform {
namespace {

// Sets or unsets one environment variable for the lifetime of the object.
class EnvGuard {
 public:
  // The old value and whether the variable was set at all are both recorded, so the destructor can
  // restore an unset variable as unset rather than empty.
  EnvGuard(const char* name, const char* value)
      : name_(name), old_(qgetenv(name)), had_(qEnvironmentVariableIsSet(name)) {
    if (value)
      qputenv(name, value);
    else
      qunsetenv(name);
  }
  ~EnvGuard() {
    if (had_)
      qputenv(name_, old_);
    else
      qunsetenv(name_);
  }

 private:
  const char* name_;
  QByteArray old_;
  bool had_;
};

TEST(PathsTest, OutputDirFollowsOverrideWithoutTrailingSlash) {
  {
    EnvGuard env("XINGYA_OUTPUT_DIR", "/tmp/xingya-out/");
    EXPECT_EQ(output_dir(), "/tmp/xingya-out");
  }
  EnvGuard env("XINGYA_OUTPUT_DIR", nullptr);
  EXPECT_EQ(output_dir(), QDir::homePath() + QStringLiteral("/数学题"));
}

TEST(PathsTest, AssetsLieBesideTheProgramUnlessOverridden) {
  {
    EnvGuard env("XINGYA_ASSET_DIR", nullptr);
    EXPECT_EQ(asset_dir(), QCoreApplication::applicationDirPath() + QStringLiteral("/系统文件"));
  }
  EnvGuard env("XINGYA_ASSET_DIR", "/opt/资源");
  EXPECT_EQ(asset("open.wav"), QStringLiteral("/opt/资源/open.wav"));
}

}  // namespace
}  // namespace xingya::platform
