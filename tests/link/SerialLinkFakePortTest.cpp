#include "FakeSerialPort.h"

#include "link/CommandNames.h"
#include "link/SerialLink.h"

#include <gtest/gtest.h>

using namespace zev;
using test::FakeSerialPort;

namespace {

FakeSerialPort::Script Port(QByteArray incoming = {}, ReadStatus after = ReadStatus::Timeout)
{
    FakeSerialPort::Script script;
    script.incoming = std::move(incoming);
    script.afterIncoming = after;
    return script;
}

FakeSerialPort::Script RefusingPort()
{
    FakeSerialPort::Script script;
    script.openFails = true;
    return script;
}

FakeSerialPort::Script SlowOnlyPort()
{
    FakeSerialPort::Script script;
    script.highSpeedFails = true;
    return script;
}

struct OpenLink {
    explicit OpenLink(FakeSerialPort::Script s, bool high = false) : script(std::move(s))
    {
        auto port = std::make_unique<FakeSerialPort>(&script);
        fake = port.get();
        link = std::make_unique<SerialLink>(std::move(port));
        link->SetCloseDelay(0);
        CommSettings settings;
        settings.highBaudRate = high;
        openResult = link->OpenDevice("/dev/fake", settings);
    }
    FakeSerialPort::Script script;
    FakeSerialPort* fake = nullptr;
    std::unique_ptr<SerialLink> link;
    int openResult = -1;
};

} // namespace

TEST(SerialLinkOpen, ReportsRefusedPortAndRefusedHighSpeed)
{
    OpenLink refused(RefusingPort());
    EXPECT_EQ(refused.openResult, 1);
    EXPECT_FALSE(refused.link->IsOpen());

    OpenLink slowOnly(SlowOnlyPort(), true);
    EXPECT_EQ(slowOnly.openResult, 2);
    EXPECT_FALSE(slowOnly.link->IsOpen());

    OpenLink slowRequested(SlowOnlyPort(), false);
    EXPECT_EQ(slowRequested.openResult, 0);
}

struct ReadCase {
    const char* name;
    QByteArray incoming;
    QByteArray terminators;
    bool keep;
    int result;
    QByteArray text;
};

TEST(SerialLinkReadUntil, StopsAtTerminatorsKeepsOrDropsThemAndTrims)
{
    const ReadCase cases[] = {
        {"blanks around", "  20,noData,;rest", ";", false, 0, "20,noData,"},
        {"kept CR is trimmed", "OK\r\nX", "\r\n", true, 0, "OK"},
        {"second terminator ends", "A,B\nC", "\r\n", false, 0, "A,B"},
        {"kept single terminator", "C", "C", true, 0, "C"},
        {"no terminator", "ABC", ";", false, -3, ""},
        {"empty answer", ";", ";", false, 0, ""},
    };
    for (const ReadCase& c : cases) {
        OpenLink open(Port(c.incoming));
        QByteArray out;
        const int result = open.link->ReadUntil(out, 100, c.terminators.constData(), int(c.terminators.size()), c.keep);
        EXPECT_EQ(result, c.result) << c.name;
        if (result == 0) {
            EXPECT_EQ(out, c.text) << c.name;
        }
    }
}

TEST(SerialLinkReadUntil, CollectsAnswersAcrossTheBufferBoundary)
{
    for (int length : {4095, 4096, 4097, 8192, 12289}) {
        const QByteArray body(length, 'v');
        OpenLink open(Port(body + ";"));
        QByteArray out;
        ASSERT_EQ(open.link->ReadUntil(out, 100, ";", 1, false), 0);
        EXPECT_EQ(out, body) << length;
    }
}

TEST(SerialLinkReadUntil, FailedReadIsAnIoError)
{
    OpenLink open(Port("AB", ReadStatus::Failed));
    QByteArray out;
    EXPECT_EQ(open.link->ReadUntil(out, 100, ";", 1, false), LINK_IO_ERROR);
}

TEST(SerialLinkExchange, ClosedPortGivesNoResponse)
{
    OpenLink open(RefusingPort());
    RemoteCommand command(nullptr, cmd::MODE_Q, "", true, false);
    EXPECT_EQ(open.link->Exchange(command), LINK_NO_RESPONSE);
    QByteArray out;
    EXPECT_EQ(open.link->ReadUntilChecked(out, 10, ";", 1, false), LINK_NO_RESPONSE);
    EXPECT_EQ(open.link->PurgeAndWrite("x", 1), LINK_NO_RESPONSE);
}

TEST(SerialLinkExchange, QueryFailingWithIoErrorAsksForTheErrorCode)
{
    // The read of the query fails; the error query then answers 408.
    OpenLink open(Port("", ReadStatus::Failed));
    RemoteCommand command(nullptr, cmd::DL_DATA_Q, "1,1", true, false);
    // Both reads fail: the error query's own failure is returned.
    EXPECT_EQ(open.link->Exchange(command), LINK_IO_ERROR);
    EXPECT_EQ(open.fake->written, QByteArray("DL_DATA? 1,1;ERROR?;"));
}
