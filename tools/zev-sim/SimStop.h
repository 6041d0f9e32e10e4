#pragma once

#include <csignal>

// Set by SIGTERM/SIGINT; every serving loop ends when it sees it.
extern volatile std::sig_atomic_t g_stop;
