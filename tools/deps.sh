#!/usr/bin/env bash
# Installs what the build needs and is missing, with apt-get (as root, or through sudo).
#   tools/deps.sh native   compilers, CMake, Ninja, GoogleTest, Google Benchmark
#   tools/deps.sh win32    the native set plus mingw-w64 (i686) and wine with its 32-bit part
#   tools/deps.sh fuzz     the native set plus clang with libFuzzer
set -euo pipefail

want=(cmake ninja-build g++ make googletest libgtest-dev libbenchmark-dev)
[ "${1:-native}" = "fuzz" ] && want+=(clang libclang-rt-dev)   # libFuzzer and clang's sanitizer runtimes
if [ "${1:-native}" = "win32" ]; then
  want+=(g++-mingw-w64-i686 wine wine32:i386)
fi

missing=()
for pkg in "${want[@]}"; do
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  sudo=()
elif command -v sudo >/dev/null 2>&1; then
  sudo=(sudo)
else
  echo "deps: missing packages: ${missing[*]}; run this as root to install them" >&2
  exit 1
fi

echo "deps: installing ${missing[*]}"
if printf '%s\n' "${missing[@]}" | grep -q ':i386$' && ! dpkg --print-foreign-architectures | grep -qx i386; then
  "${sudo[@]}" dpkg --add-architecture i386
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
