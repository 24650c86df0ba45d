#pragma once

#include <stop_token>

namespace platform {

/// Long work, such as decoding a picture or a sound, looks now and then whether its thread has been asked to stop, and
/// then gives up by throwing `Error`, so that a program that closes need not wait for it. A thread that was given no
/// stop is never asked.
void setThreadStop(std::stop_token stop);
/// The stop that this thread was given, for the threads that it starts to help it to share.
std::stop_token threadStop();
bool isStopAsked();
/// Throws `Error` once this thread has been asked to stop.
void stopIfAsked();

} // namespace platform
