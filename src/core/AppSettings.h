#pragma once

#include <QByteArray>
#include <QSettings>
#include <QString>

#include <memory>

namespace zev {

// The program's settings: the user's store (read and written) and the
// machine-wide store that the installation creates (read only). Values of
// "General Settings" are reached through typed accessors; the other sections
// belong to their own parts and use Store() directly.
class AppSettings {
public:
    // The stores of organisation "Tavomi Instruments GmbH", application "ZEVPC".
    AppSettings();
    AppSettings(std::unique_ptr<QSettings> user, std::unique_ptr<QSettings> machine);

    QSettings& Store() { return *m_user; }

    int DefaultMode() const;          // values above 2 read as 0
    void SetDefaultMode(int mode);
    int DefaultModeSelected() const;
    void SetDefaultModeSelected(int selected);

    QString PasswordRecord(int mode) const;
    void SetPasswordRecord(int mode, const QString& record);
    // Expected text of the service state of the password dialog.
    QString ServicePasswordRecord() const;

    QString Text(const char* key) const;
    void SetText(const char* key, const QString& value);
    int Integer(const char* key, int fallback = 0) const;
    void SetInteger(const char* key, int value);
    // Flags are the texts "true" and "false"; anything else is `fallback`.
    bool Flag(const char* key, bool fallback = false) const;
    void SetFlag(const char* key, bool value);
    QByteArray Binary(const char* key) const;
    void SetBinary(const char* key, const QByteArray& value);

    // "Default Library File" / "Default Database File" of the machine store.
    QString MachineText(const char* key) const;

    void Sync();

private:
    QString GeneralKey(const char* key) const;

    std::unique_ptr<QSettings> m_user;
    std::unique_ptr<QSettings> m_machine;
};

} // namespace zev
