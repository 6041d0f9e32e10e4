#pragma once

// Each fuzz target defines the libFuzzer entry point and a few seeds. Built
// with clang and ZEV_FUZZ=ON they are libFuzzer programs; otherwise a small
// driver runs every seed, each truncation of it and some byte changes, so the
// targets run in every test run.

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

std::vector<QByteArray> FuzzSeeds();

// Stops the program when an invariant of a target does not hold.
void FuzzCheck(bool condition, const char* what);
