// The plain file calls that the document benchmarks set their times against:
// one buffered write of a whole buffer, synced to disk, and one read.
#pragma once

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

inline void PlainWriteFile(const std::string& name, const void* data, std::size_t size) {
  std::FILE* file = std::fopen(name.c_str(), "wb");
  std::fwrite(data, 1, size, file);
  std::fflush(file);
  ::fsync(fileno(file));
  std::fclose(file);
}

inline void PlainReadFile(const std::string& name, std::size_t size) {
  std::vector<char> bytes(size);
  std::FILE* file = std::fopen(name.c_str(), "rb");
  benchmark::DoNotOptimize(std::fread(bytes.data(), 1, bytes.size(), file));
  std::fclose(file);
}
