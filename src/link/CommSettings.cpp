/*
 * Reads and writes the communication settings in the store's communication group. Loading fills
 * every field even when a stored value is bad. Flags accept only the texts "true" and "false", the
 * port must lie in 1..256, and the three timing values below 1 are replaced by their defaults.
 * Only the flags and the port clear the returned validity. Saving writes the flags back as those
 * same texts, so a save followed by a load gives valid settings.
 */
#include "link/CommSettings.h"

#include "core/SettingsKeys.h"

#include <QSettings>

namespace zev {
namespace {

// Flags are stored as the texts "true" and "false"; anything else yields the
// fallback and marks the settings invalid.
bool ReadFlag(QSettings& store, const char* key, bool fallback, bool& valid)
{
    const QString text = store.value(QLatin1String(key)).toString();
    if (text == QLatin1String("true"))
        return true;
    if (text == QLatin1String("false"))
        return false;
    valid = false;
    return fallback;
}

// A missing key, or a value that does not convert to an int, yields `missing`; the caller decides
// whether that counts as invalid.
int ReadInt(QSettings& store, const char* key, int missing)
{
    const QVariant value = store.value(QLatin1String(key));
    if (!value.isValid())
        return missing;
    bool ok = false;
    const int number = value.toInt(&ok);
    return ok ? number : missing;
}

// Corrects a value below 1 to its default, without marking it invalid.
int AtLeastOne(int value, int fallback)
{
    return value < 1 ? fallback : value;
}

QString FlagText(bool flag)
{
    return flag ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

bool LoadCommSettings(QSettings& store, CommSettings& settings)
{
    using namespace zev::settings;
    bool valid = true;
    store.beginGroup(QLatin1String(CommunicationSection));
    settings.automaticSearch = ReadFlag(store, AutomaticSearch, true, valid);
    settings.port = ReadInt(store, Port, 0);
    // A missing port reads as 0 and so also lands here, giving port 1 and a false result.
    if (settings.port < 1 || settings.port > 256) {
        settings.port = 1;
        valid = false;
    }
    settings.highBaudRate = ReadFlag(store, HighBaudRate, false, valid);
    settings.alwaysShowDialog = ReadFlag(store, AlwaysShowDialog, true, valid);
    // A stored 0 or negative timeout also becomes 5000, and the load still reports valid.
    settings.timeout = AtLeastOne(ReadInt(store, Timeout, 5000), 5000);
    settings.waitTimeAfterWrite = AtLeastOne(ReadInt(store, WaitTimeAfterWrite, 5), 5);
    settings.repeatCount = AtLeastOne(ReadInt(store, RepeatCount, 1), 1);
    store.endGroup();
    return valid;
}

void SaveCommSettings(QSettings& store, const CommSettings& settings)
{
    using namespace zev::settings;
    store.beginGroup(QLatin1String(CommunicationSection));
    store.setValue(QLatin1String(AutomaticSearch), FlagText(settings.automaticSearch));
    store.setValue(QLatin1String(Port), settings.port);
    store.setValue(QLatin1String(HighBaudRate), FlagText(settings.highBaudRate));
    store.setValue(QLatin1String(AlwaysShowDialog), FlagText(settings.alwaysShowDialog));
    store.setValue(QLatin1String(Timeout), settings.timeout);
    store.setValue(QLatin1String(WaitTimeAfterWrite), settings.waitTimeAfterWrite);
    store.setValue(QLatin1String(RepeatCount), settings.repeatCount);
    store.endGroup();
}

} // namespace zev
