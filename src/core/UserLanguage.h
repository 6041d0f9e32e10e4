#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

#include <memory>

namespace zev {

// Texts outside QObject classes ask for the shared context "zev", while the
// translation file lists each text under the class or namespace it was
// written in. Every finished text is therefore also offered under "zev" in
// the file (the build adds that context), and a lookup that misses its own
// context tries "zev".
class ProgramTranslator : public QTranslator {
public:
    using QTranslator::QTranslator;
    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;
};

// "User Language": the program's texts, and Qt's own (standard buttons and
// dialogs), in the language the setting names. The value is a language name
// ("de", "de_DE") whose zevpc_<language>.qm is looked for in the program's
// translation folders, or the path of a translation file. An empty value,
// or a language without a file, leaves the program in English without a
// message.
class UserLanguage {
public:
    // `folders` are searched in order for the program's translation files.
    explicit UserLanguage(QStringList folders = ProgramFolders());
    ~UserLanguage();
    UserLanguage(const UserLanguage&) = delete;
    UserLanguage& operator=(const UserLanguage&) = delete;

    // "translations" beside the executable (the build tree), then
    // ../share/zevpc/translations (an installation).
    static QStringList ProgramFolders();

    // Installs the translations named by `setting`; false when the program
    // stays in English. A second call replaces the first one's.
    bool Install(const QString& setting);
    void Remove();

    // The program translation file in use; empty while in English.
    QString ProgramFile() const { return m_programFile; }

    // The language of the program translation in use, as a code such as
    // "de" (for the lang attribute of written pages); "en" while in English.
    static QString Code();

private:
    QString FindProgramFile(const QString& setting) const;

    QStringList m_folders;
    std::unique_ptr<ProgramTranslator> m_program;
    std::unique_ptr<QTranslator> m_qt;
    QString m_programFile;
};

} // namespace zev
