#!/usr/bin/env bash
# The Windows build of the core, the form logic and quiralto-cli, tested
# under Wine: cross-compiled with mingw-w64 into build-windows/ (GoogleTest
# built from Debian's sources), each core and form-logic test program run
# once, the fuzz corpus replayed, and quiralto-cli roundtrips of sample files
# of every module whose output must equal the Linux build's byte for byte.
# The samples lie in a folder named "Migração" and reach the Windows program
# as drive-letter paths with backslashes; each output is written twice, the
# second time over the existing file.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
jobs=$(nproc)
win="$root/build-windows"
start=$SECONDS

wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver
# Wine hands the programs their arguments decoded by the locale's character set.
export LC_ALL=C.UTF-8
export WINEPREFIX="$win/wine" WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

# Z: is the Linux root in every Wine prefix.
windows_path() {
    local path="Z:$1"
    echo "${path//\//\\}"
}

echo "== Compilando para Windows (mingw-w64) em build-windows/"
cmake -S "$root" -B "$win" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
      -DQUIRALTO_CORE_ONLY=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DQUIRALTO_GTEST_SOURCE=/usr/src/googletest >/dev/null
# The test programs of the core and of each program's form logic, as the
# build declares them: a program that lands brings its own.
targets=$(cmake --build "$win" --target help)
mapfile -t tests < <(sed -n 's/^\.\.\. \([a-z_]*_tests\)$/\1/p' <<<"$targets" | grep -v '_window_tests$' | sort)
mapfile -t replays < <(sed -n 's/^\.\.\. fuzz_\([a-z_]*\)_replay$/\1/p' <<<"$targets" | sort)
replay_targets=()
for name in "${replays[@]}"; do replay_targets+=("fuzz_${name}_replay"); done
cmake --build "$win" -j "$jobs" --target quiralto-cli "${tests[@]}" "${replay_targets[@]}"
built=$SECONDS

# The Linux build's quiralto-cli and sample generator, for the files to compare.
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build" -j "$jobs" --target quiralto-cli quiralto-sample >/dev/null

work=$(mktemp -d)
mkdir -p "$WINEPREFIX"  # the server starts in the prefix, made below on a first run
"$wineserver" -p  # one Wine server for the whole run
trap '"$wineserver" -k 2>/dev/null || true; rm -rf "$work"' EXIT
"$wine" cmd /c exit 2>/dev/null || true  # makes the prefix on the first run

passed=0
failed=0
report() {  # name, passed, failed, seconds
    echo "$1: $2 passed, $3 failed ($4 s)"
    passed=$((passed + $2))
    failed=$((failed + $3))
}

echo "== Testes sob o Wine"
cd "$win"
for test in "${tests[@]}"; do
    t0=$SECONDS
    log="$work/$test.log"
    status=0
    "$wine" "bin/$test.exe" --gtest_brief=1 >"$log" 2>&1 || status=$?
    ran=$(sed -n 's/^\[==========\] \([0-9]*\) tests\? from .* ran\..*/\1/p' "$log" | tail -1)
    ok=$(sed -n 's/^\[  PASSED  \] \([0-9]*\) tests\?\..*/\1/p' "$log" | tail -1)
    skipped=$(sed -n 's/^\[  SKIPPED \] \([0-9]*\) tests\?,.*/\1/p' "$log" | tail -1)
    ran=${ran:-0}
    ok=${ok:-0}
    bad=$((ran - ok - ${skipped:-0}))
    if ((status != 0 && bad == 0)); then bad=1; fi  # it crashed or listed nothing
    ((bad == 0)) || grep -v '^Running main' "$log" | tail -40
    report "$test" "$ok" "$bad" $((SECONDS - t0))
done

t0=$SECONDS
ok=0
bad=0
for name in "${replays[@]}"; do
    if "$wine" "bin/fuzz_${name}_replay.exe" "$(windows_path "$root/fuzz/corpus/$name")" \
        "$(windows_path "$root/fuzz/crashes/$name")" >"$work/replay-$name.log" 2>&1; then
        ok=$((ok + 1))
    else
        bad=$((bad + 1))
        tail -5 "$work/replay-$name.log"
    fi
done
report "replay do corpus de fuzz" "$ok" "$bad" $((SECONDS - t0))

t0=$SECONDS
ok=0
bad=0
mkdir "$work/Migração"
for module in aluno docente curso laboratorio; do
    input="$work/Migração/$module.txt"
    options=()
    [[ $module == aluno ]] && options=(--latin1)  # bytes of a single-byte code page stay as they are
    "$root/build/bin/quiralto-sample" "$module" --count 2000 --seed 17 "${options[@]}" "$input" >/dev/null
    "$root/build/bin/quiralto-cli" roundtrip --module "$module" --ies 4321 --layouts "$root/data" \
        "$input" "$work/linux-$module.txt"
    output="$work/Migração/saída-$module.txt"
    same=1
    for pass in 1 2; do
        "$wine" bin/quiralto-cli.exe roundtrip --module "$module" --ies 4321 --layouts "$(windows_path "$root/data")" \
            "$(windows_path "$input")" "$(windows_path "$output")" || same=0
        cmp -s "$work/linux-$module.txt" "$output" || same=0
    done
    if ((same)); then
        ok=$((ok + 1))
    else
        bad=$((bad + 1))
        echo "quiralto-cli roundtrip --module $module: a saída do Windows difere da do Linux"
    fi
done
report "quiralto-cli roundtrip igual ao Linux" "$ok" "$bad" $((SECONDS - t0))

echo "Windows (Wine): compilação $((built - start)) s, total $((SECONDS - start)) s"
echo "$passed passed, $failed failed"
((failed == 0))
