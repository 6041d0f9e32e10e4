// FuzzCheck for libFuzzer builds: a failed invariant aborts, which libFuzzer
// reports as a crash with the input that caused it.
#include <cstdio>
#include <cstdlib>

void FuzzCheckLibFuzzer(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "fuzz invariant failed: %s\n", what);
        std::abort();
    }
}
