// kvr/nodekit/thread_priority.h: a thread's priority as its nice value and batch policy, for
// threads whose work should give way to others of the process where both want a processor.
#pragma once

namespace kvr::nodekit {

/// The nice value of threads whose pixel work (frames drawn ahead, slice helpers) gives way
/// to an encoder: where both want a processor the encoder gets about one and a half times
/// their share, and they still take every processor the encoder leaves idle. Measured on
/// six cores shared with other work, 5 (three times) let the drawing fall behind there and
/// the encoder wait a second more in a 35-s show than with 0.
constexpr int kPixelWorkNice = 2;

/// Gives the calling thread at least `nice` (0 to 19): a thread already lower keeps its
/// value, so nothing needs privileges. A nice above 0 also makes it a batch thread, one
/// that preempts no running thread when it wakes. Any thread; a refusal leaves the thread
/// as it was.
void lowerCallingThreadPriority(int nice);

/// The calling thread's nice value (0 when it cannot be read).
int callingThreadNice();

}  // namespace kvr::nodekit
