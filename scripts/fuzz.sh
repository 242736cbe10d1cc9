#!/usr/bin/env bash
# The fuzz programs (tests/fuzz): built with clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer in build-fuzz/, then each run from the corpus kept in the repository.
#   scripts/fuzz.sh [SECONDS]  every target for SECONDS (default 30), four at a time
#   scripts/fuzz.sh --seed     makes the kept corpus anew from what the project makes (the generated
#                              media, the stores left along the scenarios, the scenarios themselves),
#                              minimised to the inputs that reach new code
# VELLORIN_FUZZ_JOBS sets how many targets run at once, VELLORIN_FUZZ_TARGETS which run ("store sound").
# A failing input is written to build-fuzz/findings/<target>/; once mended, it belongs in
# tests/fuzz/crashes/<target>/, where every build's suite runs it.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
install_missing clang libclang-rt-14-dev

BUILD="$ROOT/build-fuzz"
FUZZ="$ROOT/tests/fuzz"
MEDIA="${VELLORIN_MEDIA:-$ROOT/build/media}"
JOBS="${VELLORIN_FUZZ_JOBS:-4}"
TARGETS=(${VELLORIN_FUZZ_TARGETS:-store resume script options picture sound atlas particles})

# The longest input each target is given, and the time one input may take (seconds).
declare -A MAX_LEN=([store]=65536 [resume]=65536 [script]=8192 [options]=1024 [picture]=65536 [sound]=16384
                    [atlas]=32768 [particles]=8192)
declare -A TIMEOUT=([resume]=60 [script]=20)

mode=run
seconds=30
case "${1:-}" in
    --seed) mode=seed ;;
    "") ;;
    *[!0-9]* | 0) echo "usage: scripts/fuzz.sh [SECONDS | --seed]" >&2; exit 2 ;;
    *) seconds="$1" ;;
esac

# The game's media, which the targets that play read: the Release tree's, made when missing.
if [ ! -d "$MEDIA/graphics" ]; then
    configure "$ROOT/build" -DCMAKE_BUILD_TYPE=Release
    ninja -C "$ROOT/build" media
fi

# The fuzz tree compiles through the same launcher as the Release tree, when it has one.
launcher=()
if l=$(sed -n 's/^CMAKE_CXX_COMPILER_LAUNCHER[^=]*=//p' "$ROOT/build/CMakeCache.txt" 2>/dev/null) && [ -n "$l" ]; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER="$l" -DCMAKE_C_COMPILER_LAUNCHER="$l")
fi
configure "$BUILD" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DVELLORIN_FUZZ=ON \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -DCMAKE_C_FLAGS_RELWITHDEBINFO=-O1 "${launcher[@]}"
ninja -C "$BUILD" fuzzers

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy VELLORIN_MEDIA="$MEDIA"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:allocator_may_return_null=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# fuzz TARGET ARGS...: the target's program with the options every run takes.
fuzz() {
    local t="$1"
    shift
    "$BUILD/tests/fuzz/fuzz_$t" -max_len="${MAX_LEN[$t]}" -timeout="${TIMEOUT[$t]:-10}" -rss_limit_mb=3072 \
        -malloc_limit_mb=1024 "$@"
}

if [ "$mode" = seed ]; then
    seeds="$BUILD/seeds"
    rm -rf "$seeds"
    mkdir -p "$seeds"/{store,resume,script,options,picture,sound,atlas,particles}
    # The stores the whole game's walkthroughs leave: each cut at its every quit, the data folder's
    # stores taken after each piece.
    n=0
    for s in "$ROOT"/tests/scripts/walkthrough*.vscript; do
        name=$(basename "$s" .vscript)
        work="$seeds/play-$name"
        mkdir -p "$work/data"
        awk -v out="$work/piece" '{ print > (out sprintf("%02d", n)) } /^quit/ { n++ }' "$s"
        for piece in "$work"/piece*; do
            "$ROOT/build/vellorin-script" --data "$work/data" --media "$MEDIA" "$piece" >/dev/null 2>&1 || true
            for store in Vellorin_Save Vellorin_Sounds_Save Vellorin_Hint_Save; do
                [ -f "$work/data/$store.json" ] || continue
                n=$((n + 1))
                case $store in
                    Vellorin_Save) prefix='\x00' ;;
                    Vellorin_Sounds_Save) prefix='\x01' ;;
                    *) prefix='\x02' ;;
                esac
                { printf "$prefix"; cat "$work/data/$store.json"; } > "$seeds/store/$name-$n"
                [ $store = Vellorin_Save ] && { printf '\x00\x00\x00\x00'; cat "$work/data/$store.json"; } > "$seeds/resume/$name-$n"
            done
        done &
        while [ "$(jobs -r | wc -l)" -ge "$JOBS" ]; do sleep 1; done
    done
    wait
    cp "$ROOT"/tests/scripts/*.vscript "$seeds/script/"
    printf -- '--screen\x001024x768\x00--data\x00d\x00--media\x00m\x00--fullscreen' > "$seeds/options/all"
    printf -- '--screen\x002048x1536' > "$seeds/options/screen"
    printf -- '--data' > "$seeds/options/data"
    # Pictures and atlases of the generated media: the smallest of each kind, and a few sheets' regions.
    mapfile -t found < <(find "$MEDIA/graphics" -name '*.png' -size -4k | sort)
    cp "${found[@]:0:40}" "$seeds/picture/"
    mapfile -t found < <(find "$MEDIA/graphics" -name '*.jpg' -size -32k | sort)
    cp "${found[@]:0:8}" "$seeds/picture/"
    mapfile -t found < <(find "$MEDIA/graphics" -name '*.xml' -size -1500c | sort)
    for f in "${found[@]:0:60}"; do
        { printf '\xff\x03\xff\x03'; cat "$f"; } > "$seeds/atlas/$(basename "$f")"
    done
    cp "$MEDIA"/particles/*/*.pex "$MEDIA"/particles/*.pex "$seeds/particles/" 2>/dev/null || true
    # Sounds: the headers and first frames of each (the probe reads no further than it must).
    find "$MEDIA/audio" -type f | while read -r f; do head -c 12288 "$f" > "$seeds/sound/$(basename "$f")"; done
    for t in "${TARGETS[@]}"; do
        rm -rf "$FUZZ/corpus/$t"
        mkdir -p "$FUZZ/corpus/$t"
        fuzz "$t" -merge=1 "$FUZZ/corpus/$t" "$seeds/$t" > "$BUILD/seed-$t.log" 2>&1 &
        while [ "$(jobs -r | wc -l)" -ge "$JOBS" ]; do sleep 1; done
    done
    wait
    du -sh "$FUZZ/corpus"/*
    exit 0
fi

# Each target for `seconds`, from the kept corpus and the inputs that once failed; what it finds
# anew goes to a folder of the run, not into the repository.
results="$BUILD/runs/$(date +%Y%m%d-%H%M%S)"
mkdir -p "$results"
for t in "${TARGETS[@]}"; do
    mkdir -p "$results/$t" "$BUILD/findings/$t"
    dirs=("$results/$t" "$FUZZ/corpus/$t")
    [ -d "$FUZZ/crashes/$t" ] && dirs+=("$FUZZ/crashes/$t")
    ( rc=0
      fuzz "$t" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$BUILD/findings/$t/" "${dirs[@]}" \
          > "$results/$t.log" 2>&1 || rc=$?
      echo $rc > "$results/$t.rc" ) &
    while [ "$(jobs -r | wc -l)" -ge "$JOBS" ]; do sleep 1; done
done
wait

passed=0
failed=0
for t in "${TARGETS[@]}"; do
    rc=$(cat "$results/$t.rc")
    execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$results/$t.log")
    features=$(grep -o 'ft: [0-9]*' "$results/$t.log" | tail -1 | cut -d' ' -f2)
    if [ "$rc" = 0 ]; then
        passed=$((passed + 1))
        echo "fuzz_$t: ${execs:-0} inputs run, ${features:-0} features, no failure"
    else
        failed=$((failed + 1))
        echo "fuzz_$t: FAILED (status $rc) after ${execs:-?} inputs; the input is in $BUILD/findings/$t/:"
        grep -E 'ERROR|fuzz check failed|SUMMARY|Test unit written' "$results/$t.log" | head -8
    fi
done
echo "fuzz: $passed passed, $failed failed"
[ "$failed" = 0 ]
