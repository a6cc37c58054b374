#!/usr/bin/env bash
# Installs the Debian packages that building and testing need (quietly, and
# only those that are missing), then configures and builds one tree:
#   tools/setup.sh          the normal build in build/ (or $ZOL_BUILD_DIR)
#   tools/setup.sh --asan   AddressSanitizer and UndefinedBehaviorSanitizer, in build-asan/
#   tools/setup.sh --fuzz   the libFuzzer targets of tests/fuzz, with clang, in build-fuzz/
# The normal and sanitizer trees are optimised without debug information;
# ZOL_BUILD_TYPE=RelWithDebInfo gives the same code with it (a tree built
# before with the other type is configured again).  A compiler cache is used
# when ccache is installed (CMakeLists.txt); nothing needs it.
set -euo pipefail
cd "$(dirname "$0")/.."

# The fonts give the windows' tests fixed faces: fontconfig takes the Liberation
# faces for "Arial", "Times New Roman" and "Courier New" (same metrics).
# libwmf refuses to open any Windows metafile without its Type 1 faces, which
# are only a recommendation of its package.
# The Diagram's media player uses Qt Multimedia's FFmpeg backend, which
# libqt6multimedia6 holds with the FFmpeg libraries it links.
packages=(cmake ninja-build g++ mold pkg-config qt6-base-dev qt6-multimedia-dev libqt6multimedia6
          qt6-svg-dev libgl-dev
          libgtest-dev libgmock-dev libbenchmark-dev libeigen3-dev libzip-dev libemf2svg-dev
          libuemf-dev libtiff-dev libwmf-dev libjpeg-dev fonts-urw-base35
          clang-format python3 fonts-dejavu-core fonts-liberation2)
# The tests also build PDF reports (pdflatex and the Times fonts) and read
# the PDFs the program prints (pdftotext, pdfinfo, pdftoppm); ./test.sh asks
# for them, ./run.sh does not, since ZOL runs without them.
if [ "${ZOL_SETUP_TEX:-0}" = 1 ]; then
  packages+=(texlive-latex-base texlive-fonts-recommended poppler-utils)
fi
mode=${1:-}
build_type=${ZOL_BUILD_TYPE:-Release}
case "$mode" in
  "")
    build_dir=${ZOL_BUILD_DIR:-build}
    configure=(-S . -DCMAKE_BUILD_TYPE="$build_type") ;;
  --asan)
    # g++ brings the sanitizer runtimes with it.
    build_dir=build-asan
    configure=(-S . -DCMAKE_BUILD_TYPE="$build_type" -DZOL_SANITIZE=ON) ;;
  --fuzz)
    # The fuzzing runtime is only a recommendation of clang's.
    packages+=(clang libclang-rt-dev)
    build_dir=build-fuzz
    configure=(-S tests/fuzz -DCMAKE_CXX_COMPILER=clang++) ;;
  *)
    echo "usage: tools/setup.sh [--asan | --fuzz]" >&2
    exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

configured_type=$(sed -n 's/^CMAKE_BUILD_TYPE:STRING=//p' "$build_dir/CMakeCache.txt" 2>/dev/null || true)
if [ ! -f "$build_dir/build.ninja" ] || { [ "$mode" != --fuzz ] && [ "$configured_type" != "$build_type" ]; }; then
  cmake "${configure[@]}" -B "$build_dir" -G Ninja >/dev/null
fi
cmake --build "$build_dir" --parallel "${ZOL_JOBS:-$(nproc)}"
