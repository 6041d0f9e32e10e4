/*
 * Tests SerialLink against a scripted fake port. Each test builds a script of incoming bytes, open
 * failures or an endless stream, opens a link on it through OpenLink, and checks the codes that
 * opening, ReadUntil, Exchange and Execute return. The fake records what was written and how many
 * bytes it delivered. Tests can therefore check both what went out and that a read stopped before
 * the stream's guard.
 */
#include "FakeSerialPort.h"

#include "link/CommandNames.h"
#include "link/SerialLink.h"

#include <gtest/gtest.h>

using namespace zev;
using test::FakeSerialPort;

namespace {

// Once incoming is used up the port reports after. With the default Timeout, a read that never
// meets its terminator ends as in the "no terminator" case (-3) rather than as an I/O error.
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
    // The fake is given the address of the member script, so script is declared first and an
    // OpenLink must stay where it was built. The close delay is zeroed so that tearing the link
    // down does not pause.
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
    // Non-owning pointer to the port the link owns, kept so tests can inspect written and
    // delivered afterwards.
    FakeSerialPort* fake = nullptr;
    std::unique_ptr<SerialLink> link;
    // Stays -1 only if construction never reaches OpenDevice. The tests expect 0 for an open port,
    // 1 for a refused port and 2 for a refused high speed.
    int openResult = -1;
};

} // namespace

TEST(SerialLinkOpen, ReportsRefusedPortAndRefusedHighSpeed)
{
    OpenLink refused(RefusingPort());
    EXPECT_EQ(refused.openResult, 1);
    EXPECT_FALSE(refused.link->IsOpen());

    // A port that cannot run fast fails with 2 only when high speed is asked for; at the normal
    // speed the same port opens with 0.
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
    // Blanks around the answer are trimmed, and a kept "\r" is trimmed like any blank. Any one
    // byte of terminators ends the read, so "\n" alone stops "A,B\nC". A lone terminator gives an
    // empty answer with result 0.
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
        // The text is compared only on success; what out holds after a failure is not checked.
        if (result == 0) {
            EXPECT_EQ(out, c.text) << c.name;
        }
    }
}

TEST(SerialLinkReadUntil, CollectsAnswersAcrossTheBufferBoundary)
{
    // Lengths just below, at and above multiples of 4096 check that an answer crossing a
    // read-buffer boundary is joined without loss or duplication.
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
    // Two bytes arrive and then the read fails. The failure outweighs the partial data and gives
    // LINK_IO_ERROR, not a timeout code.
    OpenLink open(Port("AB", ReadStatus::Failed));
    QByteArray out;
    EXPECT_EQ(open.link->ReadUntil(out, 100, ";", 1, false), LINK_IO_ERROR);
}

TEST(SerialLinkExchange, ClosedPortGivesNoResponse)
{
    // The port never opened, so Exchange, ReadUntilChecked and PurgeAndWrite each return
    // LINK_NO_RESPONSE.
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
    // The query goes out once, then ERROR? after its failed read, each closed by ';'.
    EXPECT_EQ(open.fake->written, QByteArray("DL_DATA? 1,1;ERROR?;"));
}

namespace {

// A port on which another kind of device streams its sentences for ever,
// none holding the instrument's terminator.
constexpr qsizetype kStreamGuard = qsizetype(64) << 20;

// The tests assert that delivered stays below guardBytes (64 MiB). This shows that the link's own
// limits ended the read and that the fake's guard did not.
FakeSerialPort::Script Streaming(QByteArray before = {})
{
    FakeSerialPort::Script script;
    script.incoming = std::move(before);
    script.endless = "$GPGGA,123519.00,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47\r\n";
    script.guardBytes = kStreamGuard;
    return script;
}

} // namespace

TEST(SerialLinkReadLimits, AnAnswerThatNeverEndsStopsAtItsCapOrDeadline)
{
    struct Case {
        const char* name;
        ReadLimits limits;
    };
    // The first case caps the answer at 4096 bytes with a long deadline. The second sets an
    // unreachable cap of 2^40 bytes, so only its 200 ms deadline can end the read.
    const Case cases[] = {
        {"size cap", {4096, 600000}},
        {"deadline", {qsizetype(1) << 40, 200}},
    };
    for (const Case& c : cases) {
        OpenLink open(Streaming());
        QByteArray out;
        EXPECT_EQ(open.link->ReadUntil(out, 1000, ";", 1, false, c.limits), LINK_NO_RESPONSE) << c.name;
        EXPECT_LT(open.fake->delivered, kStreamGuard) << c.name << ": the read went on until the guard";
    }
    // Without limits of its own a read still has the bulk cap and a deadline.
    OpenLink plain(Streaming());
    QByteArray out;
    EXPECT_EQ(plain.link->ReadUntil(out, 1000, ";", 1, false), LINK_NO_RESPONSE);
    EXPECT_LT(plain.fake->delivered, kStreamGuard);
}

TEST(SerialLinkExchange, StatusQueriesHaveASmallCapAndStoredDataALargeOne)
{
    OpenLink remote(Streaming());
    RemoteCommand poll(nullptr, cmd::REMOTE_Q, QString(), true, true);
    EXPECT_EQ(remote.link->Exchange(poll), LINK_NO_RESPONSE);
    // For the status query the fake may deliver at most one byte beyond kShortBytes before the
    // read gives up.
    EXPECT_LE(remote.fake->delivered, answer_limits::kShortBytes + 1);

    // A stored dataset far larger than any status answer arrives whole.
    const QByteArray dataset(4 * answer_limits::kShortBytes, 'd');
    OpenLink stored(Port(dataset + ";"));
    RemoteCommand read(nullptr, cmd::DL_DATA_Q, "1,1", true, false);
    ASSERT_EQ(stored.link->Exchange(read), LINK_OK);
    EXPECT_EQ(read.response.size(), dataset.size());
}

TEST(SerialLinkAbort, AbortEndsAReadAndNothingMoreIsSentUntilCleared)
{
    FakeSerialPort::Script script = Streaming();
    SerialLink* link = nullptr;
    // Stopped from outside while the stream runs, as a disconnection does.
    script.beforeRead = [&link](qsizetype delivered) {
        if (delivered == 10000)
            link->RequestAbort();
    };
    OpenLink open(std::move(script));
    // This must be set before any read, because the callback dereferences link.
    link = open.link.get();
    RemoteCommand read(nullptr, cmd::DL_DATA_Q, "1,1", true, false);
    EXPECT_EQ(open.link->Execute(read), LINK_ABORTED);
    EXPECT_EQ(open.fake->written, QByteArray("DL_DATA? 1,1;")) << "an aborted command is not repeated";

    RemoteCommand next(nullptr, cmd::DL_NUMBER_Q, QString(), true, false);
    // While the abort stays requested, the next command is not written at all.
    EXPECT_EQ(open.link->Execute(next), LINK_ABORTED);
    EXPECT_EQ(open.fake->written, QByteArray("DL_DATA? 1,1;"));

    // The closing commands read nothing: they go out although the line still streams.
    open.link->ClearAbort();
    RemoteCommand release(nullptr, cmd::REMOTE, QStringLiteral("OFF"), false, false);
    // After ClearAbort a command that reads nothing goes out. Its leading ';' follows the aborted
    // query's, and since check is false the result is NOT_CONFIRMED.
    EXPECT_EQ(open.link->Execute(release), NOT_CONFIRMED);
    EXPECT_EQ(open.fake->written, QByteArray("DL_DATA? 1,1;;REMOTE OFF;"));
}

TEST(SerialLinkExchange, AParameterThatWouldSplitTheCommandLineIsNeverWritten)
{
    struct Case {
        const char* name;
        const char* command;
        QString parameters;
        int result;
        QByteArray written;
    };
    // A ';' in a parameter would end the command early and start another, so such parameters are
    // refused before any byte is written. A CR inside a parameter is passed through.
    const Case cases[] = {
        {"setup name", cmd::SU_STORE, "3,x;SU_CLR_ALL", LINK_PARAMETER_REFUSED, ""},
        {"terminator alone", cmd::DL_COMMENT, "1,;", LINK_PARAMETER_REFUSED, ""},
        {"query", cmd::DL_DATA_Q, "1;DL_CLR_ALL", LINK_PARAMETER_REFUSED, ""},
        {"plain name", cmd::SU_STORE, "3,x", NOT_CONFIRMED, "SU_STORE 3,x;"},
        // Object texts carry their lines, separated by CR, in one parameter.
        {"object text lines", cmd::CT_SRV_DS, "1,S1,Srv,1\r1e+08,2e+08,FM", NOT_CONFIRMED,
         "CT_SRV_DS 1,S1,Srv,1\r1e+08,2e+08,FM;"},
    };
    for (const Case& c : cases) {
        OpenLink open(Port());
        RemoteCommand command(nullptr, c.command, c.parameters, false, false);
        EXPECT_EQ(open.link->Execute(command), c.result) << c.name;
        EXPECT_EQ(open.fake->written, c.written) << c.name;
    }
}
