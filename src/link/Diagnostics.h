#pragma once

#include "link/RemoteCommand.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>

namespace zev {

class DeviceInfo;
class InstrumentLink;
class Prompt;

// One row of the diagnostics table; an empty label is a spacer.
struct DiagnosticsRow {
    QString label;
    QString value;
};

// Builds the table from the "DEV_DIAG?" answer and the device information,
// and the default file name from the PC's clock. False with fewer than 20 fields.
bool ParseDiagnostics(const QString& answer, const DeviceInfo& info, const QDateTime& now,
                      QList<DiagnosticsRow>& rows, QString& defaultFileName);

// The list separator of the user's regional settings: ";" where the decimal
// separator is a comma, else ",".
QString ListSeparator();

// Writes the table as 8-bit text, one line per row with CR LF; false (and the
// message "Unable to write file ...") when the file cannot be written.
bool SaveDiagnostics(const QString& path, const QList<DiagnosticsRow>& rows, const QString& separator,
                     QString& error);

// The sequence owner of one "DEV_DIAG?" query. It ends the sequence first
// (which releases a link held only for it), then hands the table on.
class DiagnosticsTarget : public CommandTarget {
public:
    using ResultHandler = std::function<void(const QList<DiagnosticsRow>& rows, const QString& defaultFileName)>;

    // Begins the sequence and queues the query, or shows the firmware message
    // (firmware before 1.5) and returns false.
    static bool Start(InstrumentLink& link, const DeviceInfo& info, Prompt& prompt, ResultHandler onResult);

    void OnResponse(RemoteCommand& command, int result) override;
    void OnSequenceEnd() override;

private:
    DiagnosticsTarget(InstrumentLink& link, const DeviceInfo& info, Prompt& prompt, ResultHandler onResult)
        : m_link(link), m_info(info), m_prompt(prompt), m_onResult(std::move(onResult)) {}

    InstrumentLink& m_link;
    const DeviceInfo& m_info;
    Prompt& m_prompt;
    ResultHandler m_onResult;
    bool m_ending = false;
};

QString DiagnosticsFirmwareText();

} // namespace zev
