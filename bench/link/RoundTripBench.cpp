// Command round trips per second through SerialLink and zev-sim, against the
// raw round-trip rate of a pseudo-terminal on the same machine (a thread that
// answers each line at once, read and written in bulk).
#include "link/CommandNames.h"
#include "link/SerialLink.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace {

// Length of each measurement window. Both loops compare QElapsedTimer milliseconds against
// kSeconds * 1000, so 2.0 gives 2000 ms.
constexpr double kSeconds = 2.0;

// Upper bound for comparison: a raw pseudo-terminal pair with a helper thread that answers each
// query, so the rate holds only kernel and thread hand-off cost and no link logic.
double RawPtyRoundTrips()
{
    // The master side belongs to the echo thread, and the slave side plays the device the
    // benchmark writes to. grantpt and unlockpt must run before the slave is named and opened.
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    ::grantpt(master);
    ::unlockpt(master);
    const int slave = ::open(::ptsname(master), O_RDWR | O_NOCTTY);
    // Raw mode on the slave turns off line editing and echo, so the 8 query bytes reach the master
    // as written and the 3 answer bytes come back unaltered.
    termios tio{};
    ::tcgetattr(slave, &tio);
    ::cfmakeraw(&tio);
    ::tcsetattr(slave, TCSANOW, &tio);

    std::atomic<bool> stop{false};
    std::thread echo([&] {
        char buffer[256];
        while (!stop) {
            pollfd pfd{master, POLLIN, 0};
            // The 50 ms poll timeout lets the thread see stop within 50 ms even when nothing
            // arrives.
            if (::poll(&pfd, 1, 50) <= 0)
                continue;
            const ssize_t n = ::read(master, buffer, sizeof buffer);
            // Answers only when the chunk just read ends with ';', and the answer is the three
            // bytes "ON;".
            if (n > 0 && buffer[n - 1] == ';')
                (void)!::write(master, "ON;", 3);
        }
    });

    long count = 0;
    QElapsedTimer timer;
    timer.start();
    char answer[16];
    while (timer.elapsed() < kSeconds * 1000) {
        (void)!::write(slave, "REMOTE?;", 8);
        int got = 0;
        // Reads accumulate at offset got until the three answer bytes are in. Each poll waits up
        // to 1000 ms, and the loop's only exit is having three bytes.
        while (got < 3) {
            pollfd pfd{slave, POLLIN, 0};
            ::poll(&pfd, 1, 1000);
            const ssize_t n = ::read(slave, answer + got, sizeof answer - size_t(got));
            if (n > 0)
                got += int(n);
        }
        ++count;
    }
    // The rate uses the real elapsed time, which can pass 2000 ms by one round. For example, 40000
    // rounds in 2.001 s give about 19990 per second.
    const double rate = count / (timer.elapsed() / 1000.0);
    // stop is set only after the measurement, and the echo thread sees it within one 50 ms poll,
    // so join returns.
    stop = true;
    echo.join();
    ::close(slave);
    ::close(master);
    return rate;
}

// Runs the same measurement through SerialLink against the simulator's device. waitAfterWrite goes
// into CommSettings::waitTimeAfterWrite. Returns 0 when the device does not open or any command
// fails, which makes the printed ratio 0.
double LinkRoundTrips(const QString& device, int waitAfterWrite)
{
    zev::SerialLink link;
    link.SetCloseDelay(0);
    zev::CommSettings settings;
    settings.waitTimeAfterWrite = waitAfterWrite;
    if (link.OpenDevice(device, settings) != 0)
        return 0;
    long count = 0;
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < kSeconds * 1000) {
        zev::RemoteCommand probe(nullptr, zev::cmd::REMOTE_Q, QString(), true, true);
        if (link.Execute(probe) != 0)
            return 0;
        ++count;
    }
    return count / (timer.elapsed() / 1000.0);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QProcess sim;
    // The simulator's first output line is the device path. The benchmark waits up to 5000 ms for
    // it.
    sim.start(QStringLiteral(ZEV_SIM_PATH), {});
    if (!sim.waitForStarted() || !sim.waitForReadyRead(5000)) {
        std::fprintf(stderr, "cannot start zev-sim\n");
        return 1;
    }
    // trimmed drops the line ending, leaving the path that both LinkRoundTrips calls open.
    const QString device = QString::fromLocal8Bit(sim.readLine()).trimmed();

    // The three measurements run one after another with the simulator already running: raw first,
    // then wait 1, then wait 5.
    const double raw = RawPtyRoundTrips();
    const double minimalWait = LinkRoundTrips(device, 1);
    const double defaultWait = LinkRoundTrips(device, 5);
    sim.terminate();
    sim.waitForFinished();

    std::printf("raw pty round trips/s:                  %10.0f\n", raw);
    // Each ratio is link rate over raw rate. For example, 200 link trips against 20000 raw trips
    // print 0.010.
    std::printf("link round trips/s (wait after write 1): %10.0f  ratio %.3f\n", minimalWait, minimalWait / raw);
    std::printf("link round trips/s (wait after write 5): %10.0f  ratio %.3f\n", defaultWait, defaultWait / raw);
    std::printf("(the link pauses after every line it writes, as the instrument needs;\n"
                " that pause, not the byte-wise reading, bounds its rate)\n");
    return 0;
}
