// Runs a fuzz target over its seeds and deterministic variations of them,
// or writes its seeds as files.
#include "FuzzTarget.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

void FuzzCheck(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "fuzz invariant failed: %s\n", what);
        std::abort();
    }
}

namespace {

void Run(const QByteArray& input)
{
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.constData()), std::size_t(input.size()));
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<QByteArray> inputs = FuzzSeeds();
    // "--write-seeds DIR" writes the seeds as a libFuzzer corpus and stops.
    if (argc == 3 && std::strcmp(argv[1], "--write-seeds") == 0) {
        for (std::size_t i = 0; i < inputs.size(); ++i) {
            QFile file(QDir(QString::fromLocal8Bit(argv[2])).filePath(QStringLiteral("seed-%1").arg(i + 1)));
            if (!file.open(QIODevice::WriteOnly) || file.write(inputs[i]) != inputs[i].size())
                return 1;
        }
        std::printf("%zu seeds written\n", inputs.size());
        return 0;
    }
    for (int i = 1; i < argc; ++i) {
        QFile file(QString::fromLocal8Bit(argv[i]));
        if (file.open(QIODevice::ReadOnly))
            inputs.push_back(file.readAll());
    }
    std::size_t runs = 0;
    std::uint32_t state = 12345;
    for (const QByteArray& seed : inputs) {
        // Every truncation of a short seed; about 500 of a long one.
        const qsizetype step = std::max<qsizetype>(1, seed.size() / 500);
        for (qsizetype length = 0; length <= seed.size(); length += step, ++runs)
            Run(seed.left(length));
        for (int round = 0; round < 2000; ++round, ++runs) {
            QByteArray mutated = seed;
            if (mutated.isEmpty())
                break;
            for (int changes = 0; changes < 1 + round % 4; ++changes) {
                state = state * 1664525u + 1013904223u;
                const qsizetype at = qsizetype(state % std::uint32_t(mutated.size()));
                state = state * 1664525u + 1013904223u;
                // Boundary bytes find length and count faults fastest.
                const char bytes[] = {0, char(0xFF), char(0x7F), char(0x80), 1, ',', '\r', char(state >> 24)};
                mutated[at] = bytes[(state >> 8) % sizeof bytes];
            }
            Run(mutated);
        }
    }
    std::printf("%zu inputs, no failure\n", runs);
    return 0;
}
