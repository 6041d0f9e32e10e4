// The POSIX port on a pseudo-terminal: bytes come out in order whatever
// blocks the driver hands over, the timeout is the silence between bytes,
// and purging or closing forgets bytes received but not yet read.
#include "link/SerialPort.h"

#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace zev {
namespace {

class PosixSerialPortTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_master = ::posix_openpt(O_RDWR | O_NOCTTY);
        ASSERT_GE(m_master, 0);
        ASSERT_EQ(::grantpt(m_master), 0);
        ASSERT_EQ(::unlockpt(m_master), 0);
        m_device = QString::fromLocal8Bit(::ptsname(m_master));
        ASSERT_TRUE(m_port->Open(m_device));
        ASSERT_TRUE(m_port->Configure(230400));
    }
    void TearDown() override
    {
        m_port->Close();
        if (m_master >= 0)
            ::close(m_master);
    }

    void Send(const char* text) { ASSERT_EQ(::write(m_master, text, strlen(text)), ssize_t(strlen(text))); }

    // The bytes read until the first timeout of `timeoutMs`.
    QByteArray ReadAll(int timeoutMs = 200)
    {
        QByteArray bytes;
        char byte = 0;
        while (m_port->ReadByte(byte, timeoutMs) == ReadStatus::Byte)
            bytes += byte;
        return bytes;
    }

    int m_master = -1;
    QString m_device;
    std::unique_ptr<SerialPort> m_port = CreatePosixSerialPort();
};

TEST_F(PosixSerialPortTest, BytesArriveInOrderAcrossBlocksAndSilences)
{
    QByteArray sent;
    for (int i = 0; i < 3000; ++i)
        sent += char('0' + i % 43);
    Send(sent.constData());
    EXPECT_EQ(ReadAll(), sent);
    char byte = 0;
    EXPECT_EQ(m_port->ReadByte(byte, 20), ReadStatus::Timeout);
    Send("AB\r");
    EXPECT_EQ(ReadAll(), QByteArray("AB\r"));
}

TEST_F(PosixSerialPortTest, PurgeAndReopenForgetBytesReceivedButNotRead)
{
    Send("FIRST ANSWER\r");
    char byte = 0;
    ASSERT_EQ(m_port->ReadByte(byte, 1000), ReadStatus::Byte);
    EXPECT_EQ(byte, 'F');
    ::usleep(50 * 1000); // the rest of the line is in the driver by now
    ASSERT_TRUE(m_port->Purge());
    Send("NEXT\r");
    EXPECT_EQ(ReadAll(), QByteArray("NEXT\r"));

    Send("STALE\r");
    ASSERT_EQ(m_port->ReadByte(byte, 1000), ReadStatus::Byte);
    m_port->Close();
    ASSERT_TRUE(m_port->Open(m_device));
    ASSERT_TRUE(m_port->Configure(230400));
    ASSERT_TRUE(m_port->Purge());
    Send("FRESH\r");
    EXPECT_EQ(ReadAll(), QByteArray("FRESH\r"));
}

TEST_F(PosixSerialPortTest, AClosedPortFailsInsteadOfHandingOutOldBytes)
{
    Send("XY");
    char byte = 0;
    ASSERT_EQ(m_port->ReadByte(byte, 1000), ReadStatus::Byte);
    ::usleep(20 * 1000);
    m_port->Close();
    EXPECT_EQ(m_port->ReadByte(byte, 10), ReadStatus::Failed);
}

} // namespace
} // namespace zev
