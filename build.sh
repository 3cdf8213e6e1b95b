#!/usr/bin/env bash
# ./build.sh run          installs what is missing, builds and starts Rodazod
# ./build.sh test         installs what is missing, builds and runs every test headless:
#                         the suites and the programs under Xvfb (build/), the suites again
#                         under AddressSanitizer and UndefinedBehaviorSanitizer (build-sanitize/),
#                         and a bounded run of the receive fuzzers (build-fuzz/)
# ./build.sh fuzz [SECS]  builds the receive fuzzers and runs both editions for SECS seconds
#                         each (default 300), going on from the corpus of earlier runs
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-dev-tools qt6-serialport-dev
          libgl-dev libxcb1-dev libgtest-dev libgmock-dev fonts-dejavu-core xvfb xauth xdotool imagemagick
          x11-utils openbox clang libclang-rt-14-dev)

SUITES=(tests_platform tests_rodazod tests_measuretemp)
EDITIONS=(rodazod measuretemp)

install_missing() {
    local missing=()
    for p in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
}

build() {
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
    cmake --build build --parallel
}

run_tests() {
    QT_QPA_PLATFORM=offscreen ctest --test-dir "$1" --output-on-failure --parallel "$(nproc)"
}

# Any finding, a leak included, ends the process with a failure.
sanitizer_options() {
    export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1
    export LSAN_OPTIONS="suppressions=$PWD/tests/support/lsan-suppressions.txt:print_suppressions=0"
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
}

# The suites only (the programs run under Xvfb in build/). The test discovery
# at build time runs the suites too, so the options hold for the build as well.
# Built with clang: GCC 12's vptr and bounds checks miscompile calls through
# pointers to member functions (a crash or a false report), and the window keeps
# tables of them.
sanitized_tests() (
    sanitizer_options
    cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
          -DRODAZOD_SANITIZE=ON -DRODAZOD_E2E=OFF
    cmake --build build-sanitize --parallel --target "${SUITES[@]}"
    run_tests build-sanitize
)

build_fuzzers() {
    cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
          -DRODAZOD_FUZZ=ON -DRODAZOD_TESTS=OFF
    cmake --build build-fuzz --parallel --target "${EDITIONS[@]/#/receive_fuzzer_}"
}

# Runs both editions' fuzzers side by side for $1 seconds each, keeping each
# corpus in the build folder, and prints how many inputs ran clean.
fuzz() (
    sanitizer_options
    local seconds=$1 edition failed=0 pids=()
    for edition in "${EDITIONS[@]}"; do
        local dir=build-fuzz/$edition
        mkdir -p "$dir/corpus" "$dir/findings"
        QT_QPA_PLATFORM=offscreen build-fuzz/bin/receive_fuzzer_"$edition" \
            -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
            -artifact_prefix="$dir/findings/" "$dir/corpus" >"$dir/fuzz.log" 2>&1 &
        pids+=($!)
    done
    for i in "${!EDITIONS[@]}"; do
        local log=build-fuzz/${EDITIONS[$i]}/fuzz.log
        if wait "${pids[$i]}"; then
            echo "receive_fuzzer_${EDITIONS[$i]}: $(grep -o 'Done [0-9]* runs in [0-9]* second(s)' "$log")"
        else
            failed=1
            echo "receive_fuzzer_${EDITIONS[$i]} found a fault (input in ${log%fuzz.log}findings/):" >&2
            tail -n 60 "$log" >&2
        fi
    done
    return $failed
)

case "${1:-}" in
run)
    install_missing
    build
    exec build/bin/Rodazod
    ;;
test)
    install_missing
    build
    run_tests build
    sanitized_tests
    build_fuzzers
    fuzz 30
    ;;
fuzz)
    install_missing
    build_fuzzers
    fuzz "${2:-300}"
    ;;
*)
    echo "usage: $0 run|test|fuzz [seconds]" >&2
    exit 2
    ;;
esac
