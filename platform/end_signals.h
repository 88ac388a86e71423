// The signals that would end the process while it holds something the user would lose.
// A write past the file-size limit fails with EFBIG instead of ending the run, so it
// goes the way of a full disk. Ctrl-C, kill, a closed terminal and Ctrl-\ give the
// terminal back first, then remove the temporary files being written (their targets
// are still as they were), and end the process as the signal would have.
#pragma once

// Sets this up for the run; each program calls it before it writes anything, and again
// does nothing. An end signal the process was started ignoring (nohup) stays ignored.
void HandleEndSignals();

// What gives the terminal back, run first when an end signal arrives (null: nothing).
// It must be async-signal-safe.
void SetSignalRestore(void (*restore)());

// While one lives, the end signals wait: a temporary file is created, renamed or removed
// and its name remembered or forgotten as one step, so that the handler never misses a
// file on the disk nor removes one that is not ours.
class EndSignalsHeld {
 public:
  EndSignalsHeld();
  ~EndSignalsHeld();
  EndSignalsHeld(const EndSignalsHeld&) = delete;
  EndSignalsHeld& operator=(const EndSignalsHeld&) = delete;
};

// The temporary files an end signal removes. A name is copied into a fixed buffer, as
// the handler may not allocate; one that does not fit, or one more than the few files
// written at a time, is not remembered and only an ordinary end removes it.
void RememberTemporaryFile(const char* path);
void ForgetTemporaryFile(const char* path);
