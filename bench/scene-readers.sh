#!/usr/bin/env bash
# The scene readers against GDAL on full-size data, side by side in one run:
#   - an OLI set, bands 1 to 7 of 7801 x 7931 uint16, 512-pixel tiles, Deflate, without and
#     with internal overviews (2 4 8 16, nearest);
#   - a Sentinel-2-sized JPEG 2000 set, the 12 bands of an L2A product: 10980^2 at 10 m (B02 B03
#     B04 B08), 5490^2 at 20 m (B05 B06 B07 B8A B11 B12), 1830^2 at 60 m (B01 B09) (lossless,
#     6 resolution levels, 1024-pixel tiles).
# Bands 4, 5, 6 and B04, B08, B11, B01 are encoded each on their own; the other bands are copies
# of one of them under their own names, which costs the readers the same work and keeps the data
# small.
# Ours: bench-scene-load (search by names, load and stretch of the three lesson bands, one
# composite) in a process of its own; and, where Xvfb is installed, bench-scene-open: the same
# opening in the window, from the open to the lesson's composite on screen, with the longest
# stall of the window's event loop meanwhile, then until the scene's other bands, read in the
# background, have all come; then three composites chosen one after another, click to screen.
# Then, where Xvfb is installed, the program itself with the folder on its command line: exec to
# the scene's band picture on screen (bench-scene-startup, from outside), and where that time goes
# stage by stage (bench-scene-stages). Last, a named recipe chosen from the menu to its composite
# on screen (bench-recipe-choice), on the embedded scene and on the OLI set with overviews (a
# 2048-pixel working grid).
# Peer: gdal_translate -outsize 2048 0 -r nearest, one band after the other, twice: the three
# lesson bands, and every band the program reads.
# Alternated runs; prints medians, minimum and maximum, peak memory and the load average.
#
#   bench/scene-readers.sh [-n RUNS]     RUNS alternated runs of each (default 5)
#   bench/scene-readers.sh --data        only make the data
#
# Environment: VISTRAL_SCENE_DATA keeps the generated data there (default /var/tmp/vistral-scene-data,
# about 2 GB, made once; data of three bands made before is extended); VISTRAL_BENCH_DIR keeps the
# build; VISTRAL_SCENE_BASE=COMMIT also builds that commit's program and opening in the window and
# alternates them with this build's, on the same data.
set -euo pipefail
runs=5
data_only=0
[[ "${1:-}" == "-n" && -n "${2:-}" ]] && runs="$2"
[[ "${1:-}" == "--data" ]] && data_only=1
source_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
data="${VISTRAL_SCENE_DATA:-/var/tmp/vistral-scene-data}"
work="${VISTRAL_BENCH_DIR:-$(mktemp -d -t vistral-scene-bench.XXXXXX)}"
mkdir -p "$work"

# --- the build, and tools of the benchmark only (never dependencies of the program)
source "$source_dir/scripts/packages.sh"
install_missing "${build_packages[@]}" gdal-bin libopenjp2-tools time bc libx11-dev libxdamage-dev xvfb

# --- data: a smooth field (a 64 x 64 random picture enlarged) plus fine noise, so that Deflate
# and JPEG 2000 work about as hard as on real bands
raw_vrt() { # FILE WIDTH HEIGHT -> a VRT over raw bytes
    cat <<VRT
<VRTDataset rasterXSize="$2" rasterYSize="$3">
  <VRTRasterBand dataType="Byte" band="1" subClass="VRTRawRasterBand">
    <SourceFilename relativetoVRT="1">$1</SourceFilename>
    <ImageOffset>0</ImageOffset><PixelOffset>1</PixelOffset><LineOffset>$2</LineOffset>
  </VRTRasterBand>
</VRTDataset>
VRT
}
make_band() { # OUT.tif WIDTH HEIGHT PIXEL_METRES: an uncompressed uint16 GeoTIFF
    local out="$1" w="$2" h="$3" px="$4" tmp
    tmp="$(mktemp -d -p "$data")"
    head -c $((64 * 64)) /dev/urandom >"$tmp/small.raw"
    raw_vrt small.raw 64 64 >"$tmp/small.vrt"
    head -c $((w * h)) /dev/urandom >"$tmp/noise.raw"
    raw_vrt noise.raw "$w" "$h" >"$tmp/noise.vrt"
    gdal_translate -q -ot UInt16 -scale 0 255 6000 20000 -outsize "$w" "$h" -r cubicspline \
        "$tmp/small.vrt" "$tmp/smooth.tif"
    cat >"$tmp/band.vrt" <<VRT
<VRTDataset rasterXSize="$w" rasterYSize="$h">
  <VRTRasterBand dataType="UInt16" band="1" subClass="VRTDerivedRasterBand">
    <PixelFunctionType>sum</PixelFunctionType>
    <SourceTransferType>Float64</SourceTransferType>
    <SimpleSource><SourceFilename relativeToVRT="1">smooth.tif</SourceFilename><SourceBand>1</SourceBand></SimpleSource>
    <ComplexSource><SourceFilename relativeToVRT="1">noise.vrt</SourceFilename><SourceBand>1</SourceBand><ScaleRatio>0.25</ScaleRatio></ComplexSource>
  </VRTRasterBand>
</VRTDataset>
VRT
    gdal_translate -q -a_srs EPSG:32631 -a_ullr 300000 5000040 $((300000 + w * px)) $((5000040 - h * px)) \
        "$tmp/band.vrt" "$out"
    rm -rf "$tmp"
}

oli="$data/oli"
oli_ovr="$data/oli-overviews"
s2="$data/s2"
oli_name=LC08_L1TP_195025_20130707_20200912_02_T1
s2_name=T31TCJ_20230601T105621
mkdir -p "$data"
if [[ ! -f "$data/done" ]]; then
    echo "making the data in $data (once; about five minutes on a quiet machine)"
    rm -rf "$oli" "$oli_ovr" "$s2" "$data/done-all-bands"
    mkdir -p "$oli" "$oli_ovr" "$s2"
    for b in 4 5 6; do
        make_band "$data/raw.tif" 7801 7931 30
        gdal_translate -q -co TILED=YES -co BLOCKXSIZE=512 -co BLOCKYSIZE=512 -co COMPRESS=DEFLATE \
            "$data/raw.tif" "$oli/${oli_name}_B$b.TIF"
        cp "$oli/${oli_name}_B$b.TIF" "$oli_ovr/"
        gdaladdo -q -r nearest --config COMPRESS_OVERVIEW DEFLATE "$oli_ovr/${oli_name}_B$b.TIF" 2 4 8 16
    done
    for entry in B04:10980:10 B08:10980:10 B11:5490:20; do
        IFS=: read -r band side px <<<"$entry"
        make_band "$data/raw.tif" "$side" "$side" "$px"
        opj_compress -i "$data/raw.tif" -o "$s2/${s2_name}_${band}_${px}m.jp2" -n 6 -t 1024,1024 >/dev/null
    done
    rm -f "$data/raw.tif"
    touch "$data/done"
fi
# Every band of the products, added to the three above (also to data made before): copies of an
# encoded band under the other bands' names, and one new encode for the 60 m bands.
if [[ ! -f "$data/done-all-bands" ]]; then
    echo "adding the products' other bands in $data (once; under a minute)"
    copy_band() { # FROM TO: through a temporary name, so that a stopped copy leaves no band
        cp "$1" "$2.part"
        mv "$2.part" "$2"
    }
    for set in "$oli" "$oli_ovr"; do
        for b in 1 2 3 7; do
            copy_band "$set/${oli_name}_B4.TIF" "$set/${oli_name}_B$b.TIF"
        done
    done
    for b in B02 B03; do
        copy_band "$s2/${s2_name}_B04_10m.jp2" "$s2/${s2_name}_${b}_10m.jp2"
    done
    for b in B05 B06 B07 B8A B12; do
        copy_band "$s2/${s2_name}_B11_20m.jp2" "$s2/${s2_name}_${b}_20m.jp2"
    done
    make_band "$data/raw.tif" 1830 1830 60
    opj_compress -i "$data/raw.tif" -o "$data/B01.jp2" -n 6 -t 1024,1024 >/dev/null
    mv "$data/B01.jp2" "$s2/${s2_name}_B01_60m.jp2"
    copy_band "$s2/${s2_name}_B01_60m.jp2" "$s2/${s2_name}_B09_60m.jp2"
    rm -f "$data/raw.tif"
    touch "$data/done-all-bands"
fi
du -sh "$oli" "$oli_ovr" "$s2"
((data_only)) && exit 0

# --- build
echo "building in $work/build"
cmake -S "$source_dir" -B "$work/build" -DCMAKE_BUILD_TYPE=Release -DVISTRAL_SCENE_BENCH=ON \
    -DBUILD_TESTING=OFF >"$work/configure.log"
cmake --build "$work/build" -j2 --target bench-scene-load bench-scene-open bench-scene-stages \
    bench-scene-startup bench-recipe-choice vistral vistral-scene-readers >"$work/build.log"
base_name=""
if [[ -n "${VISTRAL_SCENE_BASE:-}" ]]; then
    # The other commit's program and its opening in the window, from its own sources (extracted
    # again only when the commit changes, so that a kept build stays up to date).
    base_commit="$(git -C "$source_dir" rev-parse "$VISTRAL_SCENE_BASE^{commit}")"
    base_name="$(git -C "$source_dir" rev-parse --short=7 "$base_commit")"
    base_src="$work/base-$base_name-src"
    base_build="$work/base-$base_name"
    if [[ "$(cat "$base_src/.commit" 2>/dev/null)" != "$base_commit" ]]; then
        rm -rf "$base_src"
        mkdir -p "$base_src"
        git -C "$source_dir" archive "$base_commit" | tar -x -C "$base_src"
        echo "$base_commit" >"$base_src/.commit"
    fi
    echo "building $base_name for comparison in $base_build"
    cmake -S "$base_src" -B "$base_build" -DCMAKE_BUILD_TYPE=Release -DVISTRAL_SCENE_BENCH=ON \
        -DBUILD_TESTING=OFF >>"$work/configure.log"
    cmake --build "$base_build" -j2 --target bench-scene-open vistral vistral-scene-readers \
        >>"$work/build.log"
fi
load="$work/build/bench-scene-load"
window=()
base_window=()
startup=()
stages=()
recipes=()
if command -v Xvfb >/dev/null; then
    source "$source_dir/bench/xvfb.sh"
    xvfb_pid=""
    trap 'kill $xvfb_pid 2>/dev/null || true' EXIT
    start_private_xvfb "$work/xvfb.log"
    window=(env DISPLAY="$display" QT_QPA_PLATFORM=xcb "$work/build/bench-scene-open")
    stages=(env DISPLAY="$display" QT_QPA_PLATFORM=xcb "$work/build/bench-scene-stages")
    recipes=(env DISPLAY="$display" QT_QPA_PLATFORM=xcb "$work/build/bench-recipe-choice")
    # The program itself, the folder on its command line; the probe waits for the box to stay
    # still for 10 s (the lesson's bands, read beside the others, can take more than 4 s on a busy
    # machine).
    startup=(env DISPLAY="$display" "$work/build/bench-scene-startup" -n "$runs" --quiet 10000
        vistral="$work/build/vistral")
    if [[ -n "$base_name" ]]; then
        base_window=(env DISPLAY="$display" QT_QPA_PLATFORM=xcb "$base_build/bench-scene-open")
        startup+=(base="$base_build/vistral")
    fi
else
    echo "no Xvfb: the opening in the window is not timed"
fi

# --- runs
stats() { # numbers on stdin -> "median min max"
    sort -g | awk '{v[NR]=$1} END {m = NR % 2 ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2; printf "%.3f %.3f %.3f", m, v[1], v[NR]}'
}
now() { date +%s.%N; }
loadavg() { cut -d' ' -f1-3 /proc/loadavg; }
div() { printf '%.3f' "$(echo "$1 / $2" | bc -l)"; }
peer() { # bands one after the other; prints seconds and the largest peak RSS in MB
    local start end peak=0 m
    start=$(now)
    for f in "$@"; do
        m=$(/usr/bin/time -f %M gdal_translate -q -outsize 2048 0 -r nearest "$f" "$work/peer.tif" 2>&1 >/dev/null | tail -1)
        ((m > peak)) && peak=$m
        rm -f "$work/peer.tif"
    done
    end=$(now)
    echo "$(echo "$end - $start" | bc -l) $((peak / 1024))"
}

# ratio: ours / gdal; window: the window's / gdal; peak MB: over the idle process, ours then the
# window's; gdal: the three lesson bands. The lines under each set: the whole scene against gdal
# reading every band, and the other commit's program.
printf '\n%-15s %-22s %-22s %-22s %-6s %-6s %-18s %-12s %s\n' "set" "ours s (med min max)" \
    "window s (med min max)" "gdal s (med min max)" "ratio" "window" "stall ms (med max)" \
    "peak MB" "gdal MB"
for set in oli oli-overviews s2; do
    dir="$data/$set"
    mapfile -t files < <(find "$dir" -type f \( -name '*.TIF' -o -name '*.jp2' \) | sort)
    case "$set" in
    s2) lesson_bands='_B(04|08|11)_' ;;
    *) lesson_bands='_B[456][.]TIF$' ;;
    esac
    mapfile -t lesson < <(printf '%s\n' "${files[@]}" | grep -E "$lesson_bands")
    for out in ours peer peer-all window base-window; do
        : >"$work/$set.$out"
    done
    # The programs are given the folder, as a teacher opens a product: given one by one, a file
    # whose name tells none of the lesson's roles goes to the dialog for the teacher to place.
    run_one() {
        case "$1" in
        ours) "$load" "$dir" >>"$work/$set.ours" ;;
        window) "${window[@]}" "$dir" 2>/dev/null >>"$work/$set.window" ;;
        base-window) "${base_window[@]}" "$dir" 2>/dev/null >>"$work/$set.base-window" ;;
        peer) peer "${lesson[@]}" >>"$work/$set.peer" ;;
        peer-all) peer "${files[@]}" >>"$work/$set.peer-all" ;;
        esac
    }
    subjects=(ours peer)
    ((${#window[@]})) && subjects+=(window peer-all)
    ((${#base_window[@]})) && subjects+=(base-window)
    load_before=$(loadavg)
    for ((i = 0; i < runs; i++)); do
        # alternate: each run starts one further along the list
        for ((k = 0; k < ${#subjects[@]}; k++)); do
            run_one "${subjects[(i + k) % ${#subjects[@]}]}"
        done
    done
    load_after=$(loadavg)
    ours=$(awk '{print $2}' "$work/$set.ours" | stats)
    gdal=$(awk '{print $1}' "$work/$set.peer" | stats)
    ratio=$(echo "${ours%% *} / ${gdal%% *}" | bc -l)
    mem=$(awk '{print $4 - $6}' "$work/$set.ours" | stats)
    gmem=$(awk '{print $2}' "$work/$set.peer" | stats)
    shown="-" wratio="-" stall="-" wmem="-"
    if [[ -s "$work/$set.window" ]]; then
        shown=$(awk '/^seconds/ {print $2}' "$work/$set.window" | stats)
        wratio=$(printf '%.2f' "$(echo "${shown%% *} / ${gdal%% *}" | bc -l)")
        stall=$(awk '/^seconds/ {print $4}' "$work/$set.window" | stats | awk '{print $1, $3}')
        wmem=$(awk '/^seconds/ {print $10}' "$work/$set.window" | stats)
    fi
    printf '%-15s %-22s %-22s %-22s %-6.2f %-6s %-18s %-12s %s\n' "$set" "$ours" "$shown" "$gdal" \
        "$ratio" "$wratio" "$stall" "${mem%% *} ${wmem%% *}" "${gmem%% *}"
    echo "  read sizes: $(head -1 "$work/$set.ours" | cut -d' ' -f7-)"
    echo "  load average before / after: $load_before / $load_after"
    if [[ -s "$work/$set.window" ]]; then
        # the whole scene: every band the program reads, against gdal reading the same bands
        whole=$(awk '/^all_bands_s/ {print $2}' "$work/$set.window" | stats)
        bands=$(awk '/^all_bands_s/ {print $4}' "$work/$set.window" | sort -u | xargs)
        gall=$(awk '{print $1}' "$work/$set.peer-all" | stats)
        gall_mem=$(awk '{print $2}' "$work/$set.peer-all" | stats)
        peak_all=$(awk '/^all_bands_s/ {print $6}' "$work/$set.window" | stats)
        echo "  whole scene ready ($bands bands): $whole s (med min max); gdal, ${#files[@]} files:" \
            "$gall s; window / gdal $(div "${whole%% *}" "${gall%% *}")"
        echo "  peak over idle, window, whole scene: $peak_all MB (med min max); gdal, one band:" \
            "${gall_mem%% *} MB"
        chosen=""
        for col in 3 5 7; do
            chosen+=" $(awk -v c=$col '/^next_composites_ms/ {print $c}' "$work/$set.window" | stats | cut -d' ' -f1)"
        done
        echo "  composites chosen after the opening, click to screen, medians ms:$chosen"
    fi
    if [[ -s "$work/$set.base-window" ]]; then
        bshown=$(awk '/^seconds/ {print $2}' "$work/$set.base-window" | stats)
        bstall=$(awk '/^seconds/ {print $4}' "$work/$set.base-window" | stats | awk '{print $1, $3}')
        bmem=$(awk '/^seconds/ {print $10}' "$work/$set.base-window" | stats)
        echo "  $base_name in the window, to the lesson's composite on screen: $bshown s (med min max)," \
            "/ gdal $(div "${bshown%% *}" "${gdal%% *}"); stall ms (med max) $bstall; peak over idle" \
            "${bmem%% *} MB"
        echo "  lesson's composite on screen, this build / $base_name: $(div "${shown%% *}" "${bshown%% *}")" \
            "(goal <= 1.05); whole scene / gdal of every band $(div "${whole%% *}" "${gall%% *}")" \
            "against $base_name's window / gdal $(div "${bshown%% *}" "${gdal%% *}") (goal: no higher)"
    fi
    if ((${#startup[@]})); then
        # exec to the scene's band picture on screen, against the same gdal runs
        "${startup[@]}" -- "$dir" 2>/dev/null >"$work/$set.startup" || true
        for who in vistral ${base_name:+base}; do
            shown=$(awk -v w="$who" '$2 == w && $1 ~ /^[0-9]+$/ {print $4 / 1000}' "$work/$set.startup" | stats)
            printf '  %s FOLDER, exec to the band picture on screen: %s s (med min max), / gdal %.2f\n' \
                "$( [[ $who == base ]] && echo "$base_name" || echo vistral)" "$shown" \
                "$(echo "${shown%% *} / ${gdal%% *}" | bc -l)"
        done
        echo "  stages, each alone in one process (ms):" $("${stages[@]}" "$dir" 2>/dev/null | tr -s ' ' | tr '\n' ';')
    fi
done

# --- a named recipe chosen from the menu, to its composite on screen: on the embedded scene and
# on the OLI set with overviews (its working grid is 2048 pixels long), alternated
if ((${#recipes[@]})); then
    echo
    : >"$work/recipes-olinda"
    : >"$work/recipes-2048"
    load_before=$(loadavg)
    for ((i = 0; i < runs; i++)); do
        for k in 0 1; do
            if (((i + k) % 2 == 0)); then
                "${recipes[@]}" 2>/dev/null >>"$work/recipes-olinda"
            else
                "${recipes[@]}" "$data/oli-overviews" 2>/dev/null >>"$work/recipes-2048"
            fi
        done
    done
    load_after=$(loadavg)
    for scene in olinda:4.2 2048:16.7; do
        IFS=: read -r name goal <<<"$scene"
        slowest=$(awk '/^slowest_median_ms/ {print $2}' "$work/recipes-$name" | stats)
        echo "recipe chosen, $(grep -m1 '^scene' "$work/recipes-$name"): slowest recipe's median" \
            "$slowest ms (med min max of $runs runs; goal <= $goal ms)"
        awk '/^recipe/ {print $2}' "$work/recipes-$name" | sort -u | while read -r id; do
            echo "  $id $(awk -v r="$id" '$1 == "recipe" && $2 == r {print $4}' "$work/recipes-$name" | stats) ms"
        done | column -t | sed 's/^/  /'
    done
    echo "  load average before / after: $load_before / $load_after"
fi
echo
echo "raw figures in $work"
