#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

// An injected instrument error: the command fails with `code`, the first
// `times` times (or always when times is 0), after `skip` ordinary runs.
struct InjectedError {
    int code = 0;
    int times = 0;
    int skip = 0;
};

// What the virtual instrument is and how it misbehaves.
struct SimOptions {
    QString linkPath;            // symbolic link to the pty, optional
    QString logPath;             // every received command line, optional
    QString firmware = QStringLiteral("V1.5.7");
    QString serial = QStringLiteral("101234");
    QString deviceType = QStringLiteral("ZEV-3000");
    int baud = 115200;           // the instrument's own line speed at start

    // Faults.
    QSet<QString> silent;        // commands answered with silence
    QSet<QString> garbage;       // commands answered with a malformed text
    QHash<QString, InjectedError> errors;
    int byteDelayUs = 0;         // pause before every byte sent
    int closeAfter = 0;          // drop the line after this many commands
    // Not an instrument but a device that streams text without the terminator:
    // from the start, or after answering this many commands (0: never).
    bool babble = false;
    int babbleAfter = 0;
    QSet<QString> babbleOn;      // starts streaming instead of answering CMD
    int babblePauseUs = 0;       // pause after every streamed sentence

    // Preset answers for queries, keyed by name without '?'.
    QHash<QString, QString> answers;

    // Values of the options that extensions registered, by option name.
    // A flag without value that was given holds one empty text.
    QHash<QString, QStringList> extras;
    bool IsSet(const QString& option) const { return extras.contains(option); }
    QString Value(const QString& option, const QString& fallback = QString()) const
    {
        const QStringList values = extras.value(option);
        return values.isEmpty() ? fallback : values.last();
    }
};

// Parses the command line; prints usage and returns false on an error.
bool ParseSimOptions(const QStringList& arguments, SimOptions& options, QString& error);
