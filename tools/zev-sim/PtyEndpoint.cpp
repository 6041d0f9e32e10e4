/*
 * Creates a pseudo-terminal pair and keeps the master end for the instrument. It also keeps the
 * slave end open, reads the line speed the program set, and writes replies to the program. Replies
 * can be written all at once, byte by byte with a pause, or scrambled. Open must succeed before
 * Send or PeerBaud use the master descriptor. Close, which the destructor also runs, resets both
 * descriptors to -1, so a second call closes nothing.
 */
#include "PtyEndpoint.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

PtyEndpoint::~PtyEndpoint()
{
    Close();
}

bool PtyEndpoint::Open(QString& error)
{
    m_master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    // The slave device can only be named and opened after grantpt and unlockpt succeed on the
    // master. On failure the partly opened master stays in m_master until Close.
    if (m_master < 0 || ::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0) {
        error = QStringLiteral("cannot create a pseudo-terminal: %1").arg(QString::fromLocal8Bit(strerror(errno)));
        return false;
    }
    const char* name = ::ptsname(m_master);
    if (name == nullptr) {
        error = QStringLiteral("ptsname failed");
        return false;
    }
    m_slavePath = QString::fromLocal8Bit(name);
    // The simulator opens the slave itself so the line exists even before the program connects.
    m_slave = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (m_slave < 0) {
        error = QStringLiteral("cannot open %1").arg(m_slavePath);
        return false;
    }
    // Raw line at the instrument's default speed; without this the pty would
    // echo every command back to the program.
    termios tio{};
    ::tcgetattr(m_slave, &tio);
    ::cfmakeraw(&tio);
    ::cfsetispeed(&tio, B115200);
    ::cfsetospeed(&tio, B115200);
    ::tcsetattr(m_slave, TCSANOW, &tio);
    return true;
}

void PtyEndpoint::Close()
{
    if (m_slave >= 0)
        ::close(m_slave);
    if (m_master >= 0)
        ::close(m_master);
    m_slave = m_master = -1;
}

int PtyEndpoint::PeerBaud() const
{
    termios tio{};
    // The termios read through the master is the one both ends share. Zero means the read failed
    // or the speed is not among those listed.
    if (::tcgetattr(m_master, &tio) != 0)
        return 0;
    switch (::cfgetospeed(&tio)) {
    case B9600: return 9600;
    case B19200: return 19200;
    case B38400: return 38400;
    case B57600: return 57600;
    case B115200: return 115200;
    case B230400: return 230400;
    default: return 0;
    }
}

namespace {

bool WriteAll(int fd, const char* data, size_t size)
{
    while (size > 0) {
        // A partial write advances the pointer and retries with the remainder until every byte is
        // out.
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            // If the non-blocking descriptor is full, it waits up to 100 ms for room and tries
            // again. Any other error except EINTR makes it give up with false.
            if (errno == EAGAIN) {
                pollfd pfd{fd, POLLOUT, 0};
                ::poll(&pfd, 1, 100);
                continue;
            }
            return false;
        }
        data += n;
        size -= size_t(n);
    }
    return true;
}

} // namespace

bool PtyEndpoint::Send(const QByteArray& bytes, int byteDelayUs, bool garble)
{
    QByteArray out = bytes;
    if (garble) {
        for (char& c : out) {
            // XOR with 0xA5 turns every byte into noise. Any result that happens to be ';' becomes
            // '~', so no garbled reply ever completes a command.
            c = char(c ^ 0xA5);
            if (c == ';')
                c = '~';
        }
    }
    // A zero or negative delay sends the whole buffer in one write.
    if (byteDelayUs <= 0)
        return WriteAll(m_master, out.constData(), size_t(out.size()));
    for (char c : out) {
        ::usleep(useconds_t(byteDelayUs));
        if (!WriteAll(m_master, &c, 1))
            return false;
    }
    return true;
}
