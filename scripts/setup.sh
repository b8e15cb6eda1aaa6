#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the tests and the programs need;
# `setup.sh fuzz` also what `make fuzz` needs (clang with libFuzzer and the
# sanitizer runtimes, llvm-cov for the coverage of the readers), `setup.sh
# package` the package checker, `setup.sh windows` the Windows cross
# compiler, GoogleTest's sources and Wine.
# Runs apt-get only when something is missing (as root, or through sudo).
set -euo pipefail

PACKAGES=(
    build-essential cmake pkg-config
    dpkg-dev file  # the package test: CPack's dpkg-shlibdeps finds the programs' libraries with file
    qt6-base-dev qt6-base-dev-tools qt6-translations-l10n qt6-qpa-plugins libgl-dev
    libgtest-dev
    xvfb xauth fonts-dejavu-core
    ca-certificates openssl
)
case "${1:-}" in
    fuzz) PACKAGES+=(clang libclang-rt-14-dev llvm-14) ;;
    package) PACKAGES+=(lintian) ;;
    windows) PACKAGES+=(g++-mingw-w64-x86-64-posix googletest wine64) ;;
esac

missing=()
for pkg in "${PACKAGES[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$pkg")
done

if ((${#missing[@]} == 0)); then
    exit 0
fi

echo "Instalando pacotes: ${missing[*]}"
if [[ $(id -u) -eq 0 ]]; then
    run=()
elif command -v sudo >/dev/null 2>&1; then
    run=(sudo)
else
    echo "Faltam pacotes (${missing[*]}) e não há permissão para instalá-los: rode como root." >&2
    exit 1
fi
lock=(-o DPkg::Lock::Timeout=300)
"${run[@]}" env DEBIAN_FRONTEND=noninteractive apt-get "${lock[@]}" update -q
"${run[@]}" env DEBIAN_FRONTEND=noninteractive apt-get "${lock[@]}" install -y -q --no-install-recommends "${missing[@]}"
