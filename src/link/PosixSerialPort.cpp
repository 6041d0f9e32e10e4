#include "link/SerialPort.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace zev {
namespace {

speed_t SpeedConstant(int baud)
{
    switch (baud) {
    case 9600: return B9600;
    case 19200: return B19200;
    case 38400: return B38400;
    case 57600: return B57600;
    case 115200: return B115200;
    case 230400: return B230400;
    default: return B0;
    }
}

// A serial device or pseudo-terminal reached through termios.
//
// A read waits with poll() only when no byte is at hand, so the timeout is
// the longest silence allowed between two bytes, not a limit on a whole
// answer: a slow but steady response of any length arrives. Whatever the
// driver already holds is taken in one read() and handed out byte by byte,
// so a fast answer costs one system call per block instead of two per byte.
class PosixSerialPort final : public SerialPort {
public:
    ~PosixSerialPort() override { Close(); }

    bool Open(const QString& device) override
    {
        Close();
        const QByteArray path = device.toLocal8Bit();
        m_fd = ::open(path.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        if (m_fd < 0)
            return false;
        // Exclusive use: another program (or a second ZEV-PC) must not share
        // the line. flock also holds against root, which TIOCEXCL does not.
        if (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
            Close();
            return false;
        }
        ::ioctl(m_fd, TIOCEXCL);
        return true;
    }

    bool IsOpen() const override { return m_fd >= 0; }

    void Close() override
    {
        if (m_fd < 0)
            return;
        ::ioctl(m_fd, TIOCNXCL);
        ::flock(m_fd, LOCK_UN);
        ::close(m_fd);
        m_fd = -1;
        DropBuffered();
    }

    bool Configure(int baud) override
    {
        termios tio{};
        if (m_fd < 0 || ::tcgetattr(m_fd, &tio) != 0)
            return false;
        // Binary line: no parity check, no character translation, no
        // XON/XOFF, no null stripping, 8 data bits, no parity, 1 stop bit.
        ::cfmakeraw(&tio);
        tio.c_iflag &= ~(IXON | IXOFF | IXANY | INPCK | ISTRIP | PARMRK | IGNPAR);
        tio.c_cflag &= ~(PARENB | CSTOPB | CSIZE | CRTSCTS);
        tio.c_cflag |= CS8 | CLOCAL | CREAD;
        tio.c_cc[VMIN] = 0;
        tio.c_cc[VTIME] = 0;
        if (!ApplySpeed(tio, baud))
            return false;
        // The instrument does not drive CTS, so output is never held back by
        // it; DTR and RTS are raised to tell the instrument that we listen.
        // Pseudo-terminals have no modem lines, so failure here is ignored.
        int lines = TIOCM_DTR | TIOCM_RTS;
        ::ioctl(m_fd, TIOCMBIS, &lines);
        return true;
    }

    bool SetBaudRate(int baud) override
    {
        termios tio{};
        if (m_fd < 0 || ::tcgetattr(m_fd, &tio) != 0)
            return false;
        return ApplySpeed(tio, baud);
    }

    bool SetWriteTimeout(int milliseconds) override
    {
        m_writeTimeoutMs = milliseconds;
        return m_fd >= 0;
    }

    // Discards what arrived unasked. Output already written is never taken
    // back: writes here are synchronous, and on a pseudo-terminal under load
    // TCOFLUSH dropped a line the other end had not yet read (the ";REMOTE
    // OFF" of a disconnection, the ";REMOTE ON" before a set-up).
    // Bytes taken from the driver but not yet handed out are unread input too.
    bool Purge() override
    {
        DropBuffered();
        return m_fd >= 0 && ::tcflush(m_fd, TCIFLUSH) == 0;
    }

    qint64 Write(const QByteArray& bytes) override
    {
        if (m_fd < 0)
            return -1;
        qint64 written = 0;
        while (written < bytes.size()) {
            pollfd pfd{m_fd, POLLOUT, 0};
            const int ready = ::poll(&pfd, 1, m_writeTimeoutMs);
            if (ready < 0 && errno == EINTR)
                continue;
            if (ready < 0 || (pfd.revents & (POLLERR | POLLNVAL)))
                return -1;
            if (ready == 0)
                return written; // write timeout: a short write
            const ssize_t n = ::write(m_fd, bytes.constData() + written, size_t(bytes.size() - written));
            if (n < 0) {
                if (errno == EAGAIN || errno == EINTR)
                    continue;
                return -1;
            }
            written += n;
        }
        return written;
    }

    ReadStatus ReadByte(char& byte, int timeoutMs) override
    {
        if (m_fd < 0)
            return ReadStatus::Failed;
        if (m_next < m_end) {
            byte = m_buffer[m_next++];
            return ReadStatus::Byte;
        }
        for (;;) {
            pollfd pfd{m_fd, POLLIN, 0};
            const int ready = ::poll(&pfd, 1, timeoutMs);
            if (ready < 0 && errno == EINTR)
                continue;
            if (ready < 0)
                return ReadStatus::Failed;
            if (ready == 0)
                return ReadStatus::Timeout;
            const ssize_t n = ::read(m_fd, m_buffer, sizeof m_buffer);
            if (n > 0) {
                byte = m_buffer[0];
                m_next = 1;
                m_end = int(n);
                return ReadStatus::Byte;
            }
            if (n < 0 && (errno == EAGAIN || errno == EINTR))
                continue;
            // End of file or an error: the other side hung up.
            return ReadStatus::Failed;
        }
    }

private:
    bool ApplySpeed(termios& tio, int baud)
    {
        const speed_t speed = SpeedConstant(baud);
        if (speed == B0 || ::cfsetispeed(&tio, speed) != 0 || ::cfsetospeed(&tio, speed) != 0)
            return false;
        if (::tcsetattr(m_fd, TCSANOW, &tio) != 0)
            return false;
        // A driver may accept the call but keep its old speed: read it back.
        termios check{};
        return ::tcgetattr(m_fd, &check) == 0 && ::cfgetospeed(&check) == speed;
    }

    void DropBuffered() { m_next = m_end = 0; }

    int m_fd = -1;
    int m_writeTimeoutMs = 5000;
    // Received bytes m_buffer[m_next..m_end) not yet handed out.
    char m_buffer[4096];
    int m_next = 0;
    int m_end = 0;
};

} // namespace

std::unique_ptr<SerialPort> CreatePosixSerialPort()
{
    return std::make_unique<PosixSerialPort>();
}

} // namespace zev
