/*
 * Turns the instrument's "DEV_DIAG?" answer and the stored device information into a labelled
 * table and a default file name, and writes that table to a text file. DiagnosticsTarget::Start
 * checks the firmware, begins a one-command sequence and queues the query. OnResponse ends that
 * sequence, which deletes the target through OnSequenceEnd, then parses the answer and hands the
 * rows to the caller's handler.
 */
#include "link/Diagnostics.h"

#include "core/Prompt.h"
#include "link/CommandNames.h"
#include "link/DeviceInfo.h"
#include "link/InstrumentLink.h"
#include "link/Protocol.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>

namespace zev {
namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("zev", text);
}

// "0000" means no fault; any other status code is hexadecimal.
QString Status(const QString& field)
{
    return field == QLatin1String("0000") ? Tr("OK") : field + QStringLiteral(" (H)");
}

QString Shortened(const QString& path, int length)
{
    // A path longer than the limit keeps its tail. With 30, a 50-character path becomes "..." plus
    // its last 27 characters.
    return path.size() <= length ? path : QStringLiteral("...") + path.right(length - 3);
}

} // namespace

QString DiagnosticsFirmwareText()
{
    return Tr("The device diagnostics are only available if the ZEV\nhas a firmware with version 1.5.0 or higher.");
}

// The instrument's texts go into a file name the user is offered: a path
// separator or another character a file name cannot hold becomes '_', so the
// name never points into another folder.
static QString FileNamePart(QString text)
{
    for (QChar& c : text) {
        if (c.unicode() < 0x20 || QStringLiteral("/\\:*?\"<>|").contains(c))
            c = QLatin1Char('_');
    }
    return text;
}

bool ParseDiagnostics(const QString& answer, const DeviceInfo& info, const QDateTime& now,
                      QList<DiagnosticsRow>& rows, QString& defaultFileName)
{
    const QStringList f = SplitFields(answer, QStringLiteral(",\r"));
    if (f.size() < 20)
        return false;
    const QDate d = now.date();
    const QTime t = now.time();
    // The name is type and serial, then month, day and year (minus 2000), then hour, minute and
    // second, each as two digits.
    defaultFileName = FileNamePart(info.DeviceType()) + QLatin1Char('_') + FileNamePart(info.SerialNumber())
        + QString::asprintf("_%02d%02d%02d_%02d%02d%02d", d.month(), d.day(), d.year() - 2000, t.hour(), t.minute(),
                           t.second());
    const QString degrees = QStringLiteral(" \u00B0C");
    // Only fields 0 to 18 are shown, and any further fields are ignored. Empty entries become
    // spacer lines.
    rows = {
        {Tr("Device Type"), info.DeviceType()},
        {Tr("Serial Number"), info.SerialNumber()},
        {Tr("ID Number"), info.IdentificationNumber()},
        {Tr("Firmware Version"), QStringLiteral("ZEV-FW ") + info.FirmwareVersion()},
        {Tr("Calibration Date"), info.CalibrationDateText()},
        {},
        {Tr("RSP"), Status(f[0])},
        {Tr("FPGA"), Status(f[1])},
        {Tr("RF / Startup Status"), Status(f[2]) + QStringLiteral(" / ") + f[3] + QStringLiteral(" (H)")},
        {Tr("FMD Init"), f[4]},
        {Tr("Disk Volume"), f[5]},
        {Tr("Config Partition"), f[6]},
        {Tr("Data Partition"), f[7]},
        {Tr("Last PowerDown"), Status(f[8])},
        {Tr("Data Consist"), Status(f[9])},
        {},
        {Tr("Interface"), f[10]},
        {Tr("Interface Baudrate"), f[11]},
        {Tr("Bootloader Baudrate"), f[12]},
        {Tr("Bootloader Version"), f[13]},
        {Tr("RF FW Version"), f[14]},
        {Tr("RF Status (current)"), f[15]},
        {Tr("RF Voltage (current)"), f[16] + QStringLiteral(" V")},
        {Tr("RF Temp. (current)"), f[17] + degrees},
        {Tr("Device Temp. (current)"), f[18] + degrees},
        {},
    };
    return true;
}

QString ListSeparator()
{
    return QLocale().decimalPoint() == QLatin1String(",") ? QStringLiteral(";") : QStringLiteral(",");
}

bool SaveDiagnostics(const QString& path, const QList<DiagnosticsRow>& rows, const QString& separator,
                     QString& error)
{
    QByteArray text;
    for (const DiagnosticsRow& row : rows) {
        // A spacer row writes only the line break. toLatin1 replaces characters that Latin-1
        // cannot hold.
        if (!row.label.isEmpty())
            text += (row.label + separator + row.value).toLatin1();
        text += "\r\n";
    }
    QFile file(path);
    // Opening, a short write and a failed flush all give the same message. An existing file is
    // truncated first.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) != text.size() || !file.flush()) {
        error = Tr("Unable to write file \"%1\".").arg(Shortened(path, 30));
        return false;
    }
    return true;
}

bool DiagnosticsTarget::Start(InstrumentLink& link, const DeviceInfo& info, Prompt& prompt, ResultHandler onResult)
{
    // Below 1.5 nothing is queued and no target is created.
    if (!info.FirmwareAtLeast(1, 5)) {
        prompt.ShowError(DiagnosticsFirmwareText());
        return false;
    }
    // The target is created on the heap because ending the sequence deletes it. Begin runs before
    // Enqueue, so the sequence exists when the query is queued.
    auto* target = new DiagnosticsTarget(link, info, prompt, std::move(onResult));
    link.Sequence().Begin(target, 1);
    link.Queue().Enqueue(target, cmd::DEV_DIAG_Q, QString(), true, false);
    return true;
}

void DiagnosticsTarget::OnResponse(RemoteCommand& command, int)
{
    // The sequence ends first: a link held only for this query is released
    // before the table is shown. Ending deletes this object, so keep what is needed.
    const QString answer = command.response;
    const bool isDiagnostics = command.name == cmd::DEV_DIAG_Q;
    const DeviceInfo& info = m_info;
    Prompt& prompt = m_prompt;
    const ResultHandler onResult = m_onResult;
    m_link.Sequence().End();
    // A completion for any other command ends the sequence without building a table.
    if (!isDiagnostics)
        return;
    QList<DiagnosticsRow> rows;
    QString name;
    // The file-name time comes from the PC clock at the moment the answer is handled.
    if (ParseDiagnostics(answer, info, QDateTime::currentDateTime(), rows, name))
        onResult(rows, name);
    else
        prompt.ShowError(Tr("Unable to parse diagnostics data."));
}

void DiagnosticsTarget::OnSequenceEnd()
{
    // Reached once the sequence ends. The target owns itself, so nothing else frees it.
    delete this;
}

} // namespace zev
