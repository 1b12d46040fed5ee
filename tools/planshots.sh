#!/usr/bin/env bash
# Pictures of the plan features for the manual and the README, taken from the
# real staged program (offscreen, driven by the start probe), in English and
# Chinese: an opened plan, editing with the drive array on, undo in the system
# menu and the report at 1366 x 768 (<lang>-plan-*.png); groups that record in
# their own ways, with the editor's open Recording section and the reserve on
# the time page, and the per-group breakdown, at 1024 x 768 and 1920 x 1080
# (<lang>-recording-<size>.png, <lang>-breakdown-<size>.png); the calculator
# after an undo, with a refused key and with the drive array's advice at
# 1366 x 768 (<lang>-calc-*.png), the per-group view from each page at
# 1366 x 768 (<lang>-breakdown-{time,size}-1366x768.png); the editor with the folded Recording
# section's header at 1366 x 768 (<lang>-recording-header.png).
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

plan() { # name-prefix file
    cat >"$2" <<JSON
{"format": "orvane-plan", "version": 1, "frameStandard": "PAL",
 "groups": [
  {"name": "$1 Gate", "channels": 4, "deviceType": "IPC", "bitrateType": "fixed", "resolution": "1080P", "frameRate": 25, "encoding": "H.264", "scene": "", "bitrateKbps": 2048},
  {"name": "$1 Dock", "channels": 8, "deviceType": "IPC", "bitrateType": "fixed", "resolution": "4MP", "frameRate": 20, "encoding": "H.265", "scene": "", "bitrateKbps": 2380.8},
  {"name": "$1 Hall", "channels": 6, "deviceType": "IPC", "bitrateType": "variable", "resolution": "1080P", "encoding": "H.264", "scene": "Office", "bitrateKbps": 1536},
  {"name": "$1 Recorder", "channels": 16, "deviceType": "DVR", "bitrateType": "fixed", "resolution": "1080P", "frameRate": 25, "encoding": "H.264", "scene": "", "bitrateKbps": 1024}
 ],
 "timePage": {"diskSize": 24, "unit": "TB", "dailyHours": 24},
 "details": {"customer": "$1 Harbour Board", "site": "$1 North Quay", "installer": "K. Lund"}}
JSON
}

recordingPlan() { # doors aisles file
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

shoot() { # lang stage-folder steps [modal-shot]
    local lang=$1 folder=$2 steps=$3 modal=${4:-}
    env -i PATH=/usr/bin:/bin HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" LC_ALL=C.UTF-8 \
        QT_QPA_PLATFORM=offscreen LD_PRELOAD="$probe" ORVANE_PROBE=steps ORVANE_PROBE_STEPS="$steps" \
        ORVANE_PROBE_MODAL_SHOT="$modal" "$folder/orvane" "$work/$lang.orvane" >/dev/null 2>&1 || true
}

for lang in en zh; do
    folder=$stage
    prefix=Site
    [ "$lang" = zh ] && folder=$work/zh && prefix=港区
    plan "$prefix" "$work/$lang.orvane"
    rm -f "$out/$lang"-plan-{opened,edit-array,undo-menu,report}.png
    shoot "$lang" "$folder" "size:1366x768|shot:$out/$lang-plan-opened.png"
    shoot "$lang" "$folder" "size:1366x768|edit:1|check:m_checkBoxDriveArray|shot:$out/$lang-plan-edit-array.png"
    shoot "$lang" "$folder" "size:1366x768|edit:1|add|menu:$out/$lang-plan-undo-menu.png"
    shoot "$lang" "$folder" "size:1366x768|action:actionReport" "$out/$lang-plan-report.png"
    ls -l "$out/$lang"-plan-{opened,edit-array,undo-menu,report}.png
    # The calculator: Keep free 5 then 10 and one undo, a refused letter,
    # the drive array with its advice.
    rm -f "$out/$lang"-calc-{undo,refused,array-advice}.png
    shoot "$lang" "$folder" "size:1366x768|click:m_topTabBar/m_btnOFF|check:m_checkBoxDriveArray|type:m_spinHeadroom=5|type:m_spinHeadroom=10|action:actionUndo|shot:$out/$lang-calc-undo.png"
    shoot "$lang" "$folder" "size:1366x768|click:m_topTabBar/m_btnOFF|keys:m_lineEditSaveTime=6o|shot:$out/$lang-calc-refused.png"
    shoot "$lang" "$folder" "size:1366x768|check:m_checkBoxDriveArray|type:m_spinDriveSize=8|shot:$out/$lang-calc-array-advice.png"
    # The per-group view opened from each calculator page.
    for page in ON OFF; do
        side=time
        [ "$page" = OFF ] && side=size
        rm -f "$out/$lang-breakdown-$side-1366x768.png"
        shoot "$lang" "$folder" "size:1366x768|click:m_topTabBar/m_btn$page|click:m_btnBreakdown" "$out/$lang-breakdown-$side-1366x768.png"
    done
    ls -l "$out/$lang"-calc-{undo,refused,array-advice}.png

    if [ "$lang" = zh ]; then recordingPlan "出入口" "通道" "$work/$lang.orvane"; else recordingPlan "Doors" "Aisles" "$work/$lang.orvane"; fi
    for size in 1024x768 1920x1080; do
        shoot "$lang" "$folder" "size:$size|edit:1|check:m_btnRecording|shot:$out/$lang-recording-$size.png"
        rm -f "$out/$lang-breakdown-$size.png"
        shoot "$lang" "$folder" "size:$size|click:m_btnBreakdown" "$out/$lang-breakdown-$size.png"
        ls -l "$out/$lang-recording-$size.png" "$out/$lang-breakdown-$size.png"
    done
    # The folded Recording section's header while a motion group is edited,
    # cut to the editor.
    shoot "$lang" "$folder" "size:1366x768|edit:1|shot:$work/header.png"
    convert "$work/header.png" -crop 392x768+0+0 +repage "$out/$lang-recording-header.png"
    ls -l "$out/$lang-recording-header.png"
done
