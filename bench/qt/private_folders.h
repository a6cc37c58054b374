// A window benchmark runs offscreen with runtime and configuration folders
// of its own, so that it neither sees the user's settings nor another copy's
// locks.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

// Sets the environment up; returns the folder to remove at the end.
inline std::string UsePrivateFolders() {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  const std::string folder =
      std::filesystem::temp_directory_path().string() + "/zol_bench_" + std::to_string(::getpid());
  std::filesystem::create_directories(folder + "/runtime");
  std::filesystem::permissions(folder + "/runtime", std::filesystem::perms::owner_all);
  setenv("XDG_RUNTIME_DIR", (folder + "/runtime").c_str(), 1);
  setenv("XDG_CONFIG_HOME", (folder + "/config").c_str(), 1);
  return folder;
}
