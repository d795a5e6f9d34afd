#!/usr/bin/env bash
# The scene readers against GDAL on full-size data, side by side in one run:
#   - an OLI set, three 7801 x 7931 uint16 bands, 512-pixel tiles, Deflate, without and with
#     internal overviews (2 4 8 16, nearest);
#   - a Sentinel-2-sized JPEG 2000 set, 10980^2 for B04 and B08, 5490^2 for B11 (lossless,
#     6 resolution levels, 1024-pixel tiles).
# Ours: bench-scene-load (search by names, load, stretch, one composite) in a process of its own;
# and, where Xvfb is installed, bench-scene-open: the same opening in the window, from the open to
# the composite on screen, with the longest stall of the window's event loop meanwhile, then
# three composites chosen one after another, click to screen.
# Then, where Xvfb is installed, the program itself with the folder on its command line: exec to
# the scene's band picture on screen (bench-scene-startup, from outside), and where that time goes
# stage by stage (bench-scene-stages).
# Peer: gdal_translate -outsize 2048 0 -r nearest of the same three bands, one after the other.
# Alternated runs; prints medians, minimum and maximum, and peak memory.
#
#   bench/scene-readers.sh [-n RUNS]     RUNS alternated runs of each (default 5)
#   bench/scene-readers.sh --data        only make the data
#
# Environment: VISTRAL_SCENE_DATA keeps the generated data there (default /var/tmp/vistral-scene-data,
# about 900 MB, made once); VISTRAL_BENCH_DIR keeps the build.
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
    rm -rf "$oli" "$oli_ovr" "$s2"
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
du -sh "$oli" "$oli_ovr" "$s2"
((data_only)) && exit 0

# --- build
echo "building in $work/build"
cmake -S "$source_dir" -B "$work/build" -DCMAKE_BUILD_TYPE=Release -DVISTRAL_SCENE_BENCH=ON \
    -DBUILD_TESTING=OFF >"$work/configure.log"
cmake --build "$work/build" -j2 --target bench-scene-load bench-scene-open bench-scene-stages \
    bench-scene-startup vistral vistral-scene-readers >"$work/build.log"
load="$work/build/bench-scene-load"
window=()
startup=()
stages=()
if command -v Xvfb >/dev/null; then
    source "$source_dir/bench/xvfb.sh"
    xvfb_pid=""
    trap 'kill $xvfb_pid 2>/dev/null || true' EXIT
    start_private_xvfb "$work/xvfb.log"
    window=(env DISPLAY="$display" QT_QPA_PLATFORM=xcb "$work/build/bench-scene-open")
    stages=(env DISPLAY="$display" QT_QPA_PLATFORM=xcb "$work/build/bench-scene-stages")
    # The program itself, the folder on its command line; the probe waits 4 s of a still box.
    startup=(env DISPLAY="$display" "$work/build/bench-scene-startup" -n "$runs" --quiet 4000
        vistral="$work/build/vistral" --)
else
    echo "no Xvfb: the opening in the window is not timed"
fi

# --- runs
stats() { # numbers on stdin -> "median min max"
    sort -g | awk '{v[NR]=$1} END {m = NR % 2 ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2; printf "%.3f %.3f %.3f", m, v[1], v[NR]}'
}
now() { date +%s.%N; }
peer() { # three bands, one after the other; prints seconds and the largest peak RSS in MB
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
# window's
printf '\n%-15s %-22s %-22s %-22s %-6s %-6s %-18s %-12s %s\n' "set" "ours s (med min max)" \
    "window s (med min max)" "gdal s (med min max)" "ratio" "window" "stall ms (med max)" \
    "peak MB" "gdal MB"
for set in oli oli-overviews s2; do
    dir="$data/$set"
    mapfile -t files < <(find "$dir" -type f \( -name '*.TIF' -o -name '*.jp2' \) | sort)
    : >"$work/$set.ours"
    : >"$work/$set.peer"
    : >"$work/$set.window"
    ours_run() {
        "$load" "${files[@]}" >>"$work/$set.ours"
        if ((${#window[@]})); then
            "${window[@]}" "${files[@]}" 2>/dev/null >>"$work/$set.window"
        fi
    }
    for ((i = 0; i < runs; i++)); do
        # alternate which goes first
        if ((i % 2 == 0)); then
            ours_run
            peer "${files[@]}" >>"$work/$set.peer"
        else
            peer "${files[@]}" >>"$work/$set.peer"
            ours_run
        fi
    done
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
    if [[ -s "$work/$set.window" ]]; then
        chosen=""
        for col in 3 5 7; do
            chosen+=" $(awk -v c=$col '/^next_composites_ms/ {print $c}' "$work/$set.window" | stats | cut -d' ' -f1)"
        done
        echo "  composites chosen after the opening, click to screen, medians ms:$chosen"
    fi
    if ((${#startup[@]})); then
        # exec to the scene's band picture on screen, against the same gdal runs
        "${startup[@]}" "$dir" 2>/dev/null >"$work/$set.startup" || true
        shown=$(awk '$2 == "vistral" && $1 ~ /^[0-9]+$/ {print $4 / 1000}' "$work/$set.startup" | stats)
        printf '  vistral FOLDER, exec to the band picture on screen: %s s (med min max), / gdal %.2f\n' \
            "$shown" "$(echo "${shown%% *} / ${gdal%% *}" | bc -l)"
        echo "  stages, each alone in one process (ms):" $("${stages[@]}" "$dir" 2>/dev/null | tr -s ' ' | tr '\n' ';')
    fi
done
echo
echo "raw figures in $work"
