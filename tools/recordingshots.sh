#!/usr/bin/env bash
# Pictures of groups that record in their own ways, taken from the real staged
# program (offscreen, driven by the start probe): the editor's open Recording
# section while a group is edited and the own-retention reserve on the time
# page, in English and Chinese at 1024 x 768 and 1920 x 1080. Writes
# docs/screenshots/<lang>-recording-<size>.png.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${ORVANE_BUILD_DIR:-$top/build}
stage="$build/stage"
probe="$build/tests/liborvane_startprobe.so"
out="$top/docs/screenshots"
"$top/tools/build.sh" --target orvane orvane_startprobe >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/runtime" "$work/home" && chmod 700 "$work/runtime"
cp -a "$stage/." "$work/zh/"
perl -0pi -e 's|(<Translator>\s*<Value>)[^<]*(</Value>)|${1}1${2}|' "$work/zh/Setup.xml"

plan() { # doors aisles file
    cat >"$3" <<JSON
{"format": "orvane-plan", "version": 2, "frameStandard": "PAL",
 "groups": [
  {"name": "$1", "channels": 4, "deviceType": "IPC", "bitrateType": "fixed", "resolution": "1080P", "frameRate": 25, "encoding": "H.264", "scene": "", "bitrateKbps": 2000, "recording": "continuous", "activityPercent": 100, "retentionDays": 31, "audioKbps": 64},
  {"name": "$2", "channels": 8, "deviceType": "IPC", "bitrateType": "fixed", "resolution": "1080P", "frameRate": 25, "encoding": "H.264", "scene": "", "bitrateKbps": 1000, "recording": "motion", "activityPercent": 25, "hoursPerDay": 12}
 ],
 "timePage": {"diskSize": 4, "unit": "TB", "dailyHours": 24},
 "sizePage": {"retention": 1, "unit": "WEEK", "dailyHours": 24},
 "headroomPercent": 10}
JSON
}

for lang in en zh; do
    folder=$stage
    [ "$lang" = zh ] && folder=$work/zh
    if [ "$lang" = zh ]; then plan "出入口" "通道" "$work/$lang.orvane"; else plan "Doors" "Aisles" "$work/$lang.orvane"; fi
    for size in 1024x768 1920x1080; do
        env -i PATH=/usr/bin:/bin HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" LC_ALL=C.UTF-8 \
            QT_QPA_PLATFORM=offscreen LD_PRELOAD="$probe" ORVANE_PROBE=steps \
            ORVANE_PROBE_STEPS="size:$size|edit:1|check:m_btnRecording|shot:$out/$lang-recording-$size.png" \
            "$folder/orvane" "$work/$lang.orvane" >/dev/null 2>&1 || true
        ls -l "$out/$lang-recording-$size.png"
    done
done
