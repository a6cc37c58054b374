// The floor of a process start for whole_road_bench: a C++ program that links
// only the C++ library and prints one line.
#include <iostream>

int main() {
  std::cout << "hello, world\n";
  return 0;
}
