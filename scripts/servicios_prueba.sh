# Sourced by scripts/test: a private print server (cupsd with a PDF-writing queue as the
# default printer) and a private sound server (PulseAudio with a null sink as the default
# output), both kept in a folder of the test run and stopped by their own process ids.
# Each start function says why it could not start and returns non-zero; the tests that need the
# service then skip, saying so.

veq_service_pids=()

# Waits up to $1 tenths of a second for a command to succeed.
veq_wait_for() {
  local tenths="$1"; shift
  local i
  for ((i = 0; i < tenths; i++)); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  return 1
}

# lpstat answers "not running" with success.
veq_printing_up() { [ "$(lpstat -r 2>/dev/null)" = "scheduler is running" ]; }

# veq_start_printing DIR: cupsd with DIR/etc as its configuration folder, a cups-pdf queue
# "VEQ_PDF" as the default printer writing into DIR/pdf, a stopped one and one that refuses
# jobs. Exports CUPS_SERVER (so nothing in the test run reaches a real printer) and
# VEQ_TEST_PDF_OUT.
veq_start_printing() {
  local dir="$1"
  export CUPS_SERVER="$dir/cups.sock"
  for tool in cupsd lpadmin lpstat cupsdisable cupsreject unshare; do
    command -v "$tool" >/dev/null || { echo "services: no $tool: printing tests will be skipped"; return 1; }
  done
  [ -x /usr/lib/cups/backend/cups-pdf ] || { echo "services: no cups-pdf backend: printing tests will be skipped"; return 1; }
  [ "$(id -u)" -eq 0 ] || { echo "services: the PDF printer needs root: printing tests will be skipped"; return 1; }
  mkdir -p "$dir"/{etc/ppd,spool,tmp,cache,state,log,pdf,pdf-spool}
  chmod 0755 "$dir" "$dir/etc" "$dir/pdf"
  chmod 1777 "$dir/tmp" "$dir/pdf-spool"
  cat >"$dir/etc/cupsd.conf" <<CONF
Listen $dir/cups.sock
LogLevel warn
Browsing No
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
  cat >"$dir/etc/cups-files.conf" <<CONF
ServerRoot $dir/etc
RequestRoot $dir/spool
TempDir $dir/tmp
CacheDir $dir/cache
StateDir $dir/state
AccessLog $dir/log/access_log
ErrorLog $dir/log/error_log
PageLog $dir/log/page_log
SystemGroup root
FileDevice No
CONF
  cp /usr/share/cups/mime/*.types /usr/share/cups/mime/*.convs "$dir/etc/" 2>/dev/null || true
  # The backend reads its settings from the system's configuration folder only: it sees this
  # folder there, in a mount namespace of the server's own.
  cat >"$dir/etc/cups-pdf.conf" <<CONF
Out $dir/pdf
AnonDirName $dir/pdf
Spool $dir/pdf-spool
Log $dir/log
Label 1
Grp root
CONF
  unshare -m sh -c 'mount --bind "$1" /etc/cups && exec "$2" -f -c "$1/cupsd.conf" -s "$1/cups-files.conf"' \
    sh "$dir/etc" "$(command -v cupsd)" >"$dir/log/cupsd.out" 2>&1 &
  local pid=$!
  veq_service_pids+=("$pid")
  if ! veq_wait_for 100 veq_printing_up || ! kill -0 "$pid" 2>/dev/null; then
    echo "services: the print server did not start ($(tail -n 3 "$dir/log/cupsd.out" "$dir/log/error_log" 2>/dev/null | tr '\n' ' ')): printing tests will be skipped"
    return 1
  fi
  # Beside the default queue, one that is stopped and one that takes no jobs.
  local queue ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd ok=1
  for queue in VEQ_PDF VEQ_STOPPED VEQ_REFUSING; do
    timeout 20 lpadmin -p "$queue" -E -v cups-pdf:/ -P "$ppd" >>"$dir/log/lpadmin.out" 2>&1 || ok=0
  done
  timeout 20 lpadmin -d VEQ_PDF >>"$dir/log/lpadmin.out" 2>&1 || ok=0
  timeout 20 cupsdisable VEQ_STOPPED >>"$dir/log/lpadmin.out" 2>&1 || ok=0
  timeout 20 cupsreject VEQ_REFUSING >>"$dir/log/lpadmin.out" 2>&1 || ok=0
  if [ "$ok" -ne 1 ]; then
    echo "services: the PDF queue could not be set up ($(tail -n 2 "$dir/log/lpadmin.out" | tr '\n' ' ')): printing tests will be skipped"
    return 1
  fi
  export VEQ_TEST_PDF_OUT="$dir/pdf" VEQ_TEST_PRINTER=VEQ_PDF
  echo "services: print server up (queue VEQ_PDF into $dir/pdf)"
}

# veq_start_sound DIR: PulseAudio with a null sink "veq_null" as the default output, its socket
# in DIR. Exports PULSE_SERVER and VEQ_TEST_SINK_MONITOR, the source to record from.
veq_start_sound() {
  local dir="$1"
  export PULSE_SERVER="unix:$dir/native"
  # No client of the run ever starts a sound server of its own.
  mkdir -p "$dir"
  echo "autospawn = no" >"$dir/client.conf"
  export PULSE_CLIENTCONFIG="$dir/client.conf"
  for tool in pulseaudio pactl parec; do
    command -v "$tool" >/dev/null || { echo "services: no $tool: sound tests will be skipped"; return 1; }
  done
  mkdir -p "$dir/runtime" "$dir/state" "$dir/config"
  chmod 0700 "$dir/runtime"
  cat >"$dir/server.pa" <<CONF
load-module module-native-protocol-unix socket=$dir/native auth-anonymous=1
load-module module-null-sink sink_name=veq_null rate=44100 channels=2
set-default-sink veq_null
set-default-source veq_null.monitor
CONF
  XDG_RUNTIME_DIR="$dir/runtime" PULSE_RUNTIME_PATH="$dir/runtime" PULSE_STATE_PATH="$dir/state" \
    PULSE_CONFIG_PATH="$dir/config" HOME="$dir" \
    pulseaudio -n -F "$dir/server.pa" --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
      --realtime=no --high-priority=no --disable-shm=yes --log-target=stderr --log-level=warning \
      >"$dir/pulseaudio.log" 2>&1 &
  local pid=$!
  veq_service_pids+=("$pid")
  if ! veq_wait_for 100 timeout 2 pactl info || ! kill -0 "$pid" 2>/dev/null; then
    echo "services: the sound server did not start ($(tail -n 3 "$dir/pulseaudio.log" | tr '\n' ' ')): sound tests will be skipped"
    return 1
  fi
  export VEQ_TEST_SINK_MONITOR=veq_null.monitor
  echo "services: sound server up (null sink veq_null)"
}

# Stops every server started above, by its id, waiting a little for each to go.
veq_stop_services() {
  local pid
  for pid in "${veq_service_pids[@]}"; do
    kill "$pid" 2>/dev/null || continue
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  veq_service_pids=()
}
