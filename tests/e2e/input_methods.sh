# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Zorvick authors
# A Chinese input method running as on a Chinese desktop, for the end-to-end
# tests: ibus (ibus-daemon with the ibus-libpinyin engine) or fcitx5 (with the
# pinyin of fcitx5-chinese-addons), in Chinese mode, inside the test's own
# session bus and with a home folder of its own for its settings and caches.
# Sourced after lib.sh, inside e2e_session. Needs ibus, ibus-libpinyin, fcitx5,
# fcitx5-chinese-addons and fcitx5-frontend-qt6 (Qt's module for fcitx; the one
# for ibus comes with Qt).

input_method=
input_method_pid=
chinese_input=  # what the input method reports for a field in Chinese mode

# start_input_method ibus|fcitx5: starts the input method, waits until it is
# ready in Chinese mode and sets QT_IM_MODULE for the game started next.
start_input_method() {
  input_method=$1
  export HOME=$ZORVICK_E2E_RUN/home
  unset XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME
  mkdir -p "$HOME/.config"
  # ibus and its pinyin keep their settings in GSettings: the defaults, nothing saved.
  export GSETTINGS_BACKEND=memory
  case "$input_method" in
    ibus)
      ibus-daemon --xim --panel=disable --emoji-extension=disable >"$ZORVICK_E2E_RUN/ibus.log" 2>&1 &
      input_method_pid=$!
      wait_for 10 ibus_answers || { show_input_method_log; fail "ibus-daemon did not start"; }
      ibus list-engine | grep -q '^ *libpinyin ' || fail "ibus has no libpinyin engine (ibus-libpinyin)"
      # The pinyin engine, which starts in Chinese mode, for every input field.
      # (Without a field in focus ibus reports a failure, yet takes the engine.)
      ibus engine libpinyin 2>/dev/null
      chinese_input=libpinyin
      export QT_IM_MODULE=ibus
      ;;
    fcitx5)
      # One group, English keyboard and pinyin; every input field starts in
      # pinyin, as a desktop set to Chinese does.
      mkdir -p "$HOME/.config/fcitx5"
      cat >"$HOME/.config/fcitx5/profile" <<'EOF'
[Groups/0]
Name=Default
Default Layout=us
DefaultIM=pinyin

[Groups/0/Items/0]
Name=keyboard-us
Layout=

[Groups/0/Items/1]
Name=pinyin
Layout=

[GroupOrder]
0=Default
EOF
      cat >"$HOME/.config/fcitx5/config" <<'EOF'
[Behavior]
ActiveByDefault=True
ShareInputState=No
EOF
      fcitx5 --disable=wayland,notificationitem,clipboard >"$ZORVICK_E2E_RUN/fcitx5.log" 2>&1 &
      input_method_pid=$!
      wait_for 10 fcitx5_answers || { show_input_method_log; fail "fcitx5 did not start"; }
      chinese_input=pinyin
      export QT_IM_MODULE=fcitx
      ;;
    *) fail "unknown input method $input_method" ;;
  esac
  ok "$input_method runs in Chinese mode"
}

ibus_answers() { ibus address >/dev/null 2>&1 && ibus list-engine >/dev/null 2>&1; }
# Asked without fcitx5-remote, which would have the bus start a second fcitx5
# while the first is still on its way.
fcitx5_answers() {
  gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
    --method org.freedesktop.DBus.NameHasOwner org.fcitx.Fcitx5 2>/dev/null | grep -q true
}

# Once an input field of the game has the focus: the input method in Chinese
# mode there, as a Chinese desktop has it (fcitx5 may have made the field before
# its pinyin was loaded, and then starts it in English).
expect_chinese_input() {
  case "$input_method" in
    ibus) ibus engine "$chinese_input" 2>/dev/null ;;
    fcitx5) input_method_is_chinese || fcitx5-remote -o ;;
  esac
  wait_for 5 input_method_is_chinese ||
    fail "$input_method gives '$(input_method_in_use)' to the focused field, expected $chinese_input"
}

# The input method's state for the focused field: the ibus engine, or the fcitx5
# input method in use.
input_method_in_use() {
  case "$input_method" in
    ibus) ibus engine 2>/dev/null ;;
    fcitx5) fcitx5-remote -n 2>/dev/null ;;
  esac
}

input_method_is_chinese() { [ "$(input_method_in_use)" = "$chinese_input" ]; }

show_input_method_log() {
  local f
  for f in "$ZORVICK_E2E_RUN"/ibus.log "$ZORVICK_E2E_RUN"/fcitx5.log; do
    [ -s "$f" ] && { echo "--- $(basename "$f")"; tail -n 30 "$f"; } >&2
  done
  return 0
}

# Stops the input method and every helper it started (engines, the XIM
# server); true when nothing of it is left.
stop_input_method() {
  [ -n "$input_method_pid" ] || return 0
  case "$input_method" in
    ibus) ibus exit >/dev/null 2>&1 ;;
    fcitx5) kill -TERM "$input_method_pid" 2>/dev/null ;;
  esac
  wait_for 5 no_input_method_left "$ZORVICK_E2E_RUN" >/dev/null 2>&1
  kill_marked_input_methods "$ZORVICK_E2E_RUN"
  wait "$input_method_pid" 2>/dev/null
  input_method_pid=
  no_input_method_left "$ZORVICK_E2E_RUN"
}
