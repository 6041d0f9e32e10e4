/*
 * Wraps two INI-format QSettings stores: a per-user store for everything that is read and written,
 * and a machine-wide store that is read only through MachineText. Each typed accessor builds its
 * key as the general section, a slash and the key name via GeneralKey, so all these values share
 * one section. Store() hands other parts the user store itself. A value that is missing or cannot
 * be converted gives a fallback instead of an error.
 */
#include "core/AppSettings.h"

#include "core/PasswordStore.h"
#include "core/SettingsKeys.h"
#include "core/WorkingMode.h"

namespace zev {

// Both stores use the same organisation and application names and differ only in user or system
// scope.
AppSettings::AppSettings()
    : AppSettings(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                              QLatin1String(settings::Organisation),
                                              QLatin1String(settings::Application)),
                  std::make_unique<QSettings>(QSettings::IniFormat, QSettings::SystemScope,
                                              QLatin1String(settings::Organisation),
                                              QLatin1String(settings::Application)))
{
}

AppSettings::AppSettings(std::unique_ptr<QSettings> user, std::unique_ptr<QSettings> machine)
    : m_user(std::move(user)), m_machine(std::move(machine))
{
    // User values never come from the machine store by accident.
    m_user->setFallbacksEnabled(false);
}

QString AppSettings::GeneralKey(const char* key) const
{
    return QLatin1String(settings::GeneralSection) + QLatin1Char('/') + QLatin1String(key);
}

int AppSettings::DefaultMode() const
{
    // A missing or non-numeric value reads as 0 before SanitizedDefaultMode limits it.
    return SanitizedDefaultMode(Integer(settings::DefaultMode));
}

void AppSettings::SetDefaultMode(int mode)
{
    SetInteger(settings::DefaultMode, mode);
}

int AppSettings::DefaultModeSelected() const
{
    return Integer(settings::DefaultModeSelected);
}

void AppSettings::SetDefaultModeSelected(int selected)
{
    SetInteger(settings::DefaultModeSelected, selected);
}

QString AppSettings::PasswordRecord(int mode) const
{
    // The password key is a format with one placeholder, which is filled with the mode number, so
    // each mode keeps its own record.
    return m_user->value(GeneralKey(settings::PasswordFormat).arg(mode)).toString();
}

void AppSettings::SetPasswordRecord(int mode, const QString& record)
{
    m_user->setValue(GeneralKey(settings::PasswordFormat).arg(mode), record);
}

QString AppSettings::ServicePasswordRecord() const
{
    const QString record = Text(settings::ServicePassword);
    // An empty or missing record is replaced by PasswordStore's encoding of its default service
    // password.
    return record.isEmpty() ? PasswordStore::Encode(QLatin1String(PasswordStore::DefaultServicePassword))
                            : record;
}

QString AppSettings::Text(const char* key) const
{
    return m_user->value(GeneralKey(key)).toString();
}

void AppSettings::SetText(const char* key, const QString& value)
{
    m_user->setValue(GeneralKey(key), value);
}

int AppSettings::Integer(const char* key, int fallback) const
{
    bool ok = false;
    // The ok flag of toInt tells a stored 0 apart from a missing or non-numeric value; for
    // example, "abc" gives `fallback`.
    const int value = m_user->value(GeneralKey(key)).toInt(&ok);
    return ok ? value : fallback;
}

void AppSettings::SetInteger(const char* key, int value)
{
    m_user->setValue(GeneralKey(key), value);
}

bool AppSettings::Flag(const char* key, bool fallback) const
{
    // Flags compare as exact lowercase text, so "True" or "1" give `fallback`.
    const QString text = Text(key);
    if (text == QLatin1String("true"))
        return true;
    if (text == QLatin1String("false"))
        return false;
    return fallback;
}

void AppSettings::SetFlag(const char* key, bool value)
{
    SetText(key, value ? QStringLiteral("true") : QStringLiteral("false"));
}

QByteArray AppSettings::Binary(const char* key) const
{
    return m_user->value(GeneralKey(key)).toByteArray();
}

void AppSettings::SetBinary(const char* key, const QByteArray& value)
{
    m_user->setValue(GeneralKey(key), value);
}

QString AppSettings::MachineText(const char* key) const
{
    // Without a machine store the result is an empty text.
    return m_machine ? m_machine->value(GeneralKey(key)).toString() : QString();
}

void AppSettings::Sync()
{
    // Only the user store is synced, because the machine store is never written.
    m_user->sync();
}

} // namespace zev
