#pragma once

#include <QDateTime>

class QSettings;

namespace zev {

// What a recording does, kept in the settings section "Storing Options".
// Lengths are whole seconds here; the store keeps them as fractions of a day
// and the start as a day number with its fraction (days since 30.12.1899).
struct StoringOptions {
    enum Type { Conditional = 0, TimeControlled = 1 };
    enum ConditionalMode { FirstOverThreshold = 0, AllOverThreshold = 1 };

    int storingType = Conditional;
    bool asOftenAsPossible = false;
    qint64 resolutionSeconds = 10;
    QDateTime startDate;              // invalid reads as "now"
    qint64 durationSeconds = 23 * 3600 + 59 * 60 + 59;
    int conditionalMode = FirstOverThreshold;
    int numberOfDatasets = -1;        // -1: as many as possible

    static StoringOptions Read(QSettings& store, const QDateTime& now);
    void Write(QSettings& store) const;

    // The choices of "Max. Number of Records"; -1 is "As Many As Possible".
    static const int kRecordLimits[12];
};

// Day numbers of the settings store.
double ToDayNumber(const QDateTime& dateTime);
QDateTime FromDayNumber(double days);

} // namespace zev
