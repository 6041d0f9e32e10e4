/*
 * Installs a program translation, found by language name or given as a file path, together with
 * Qt's translation for the same language, as application-wide translators. Install calls Remove
 * first, and the destructor calls Remove, so only one pair is active per object and it never
 * outlives its owner. ProgramTranslator retries missed lookups in the shared "zev" context. The
 * language code lives in one function-local static, so Code answers no matter which object
 * installed the translation.
 */
#include "UserLanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>

#include <cstring>

namespace zev {
namespace {

constexpr const char* kSharedContext = "zev";
constexpr const char* kProgramPrefix = "zevpc_";
constexpr const char* kQtName = "qtbase";

} // namespace

QString ProgramTranslator::translate(const char* context, const char* sourceText, const char* disambiguation,
                                     int n) const
{
    QString text = QTranslator::translate(context, sourceText, disambiguation, n);
    // A null result means no entry exists. The retry is skipped when the context already is "zev"
    // or is null.
    if (text.isNull() && context != nullptr && std::strcmp(context, kSharedContext) != 0)
        text = QTranslator::translate(kSharedContext, sourceText, disambiguation, n);
    return text;
}

namespace {

// One program translation is in use at a time, whichever object installed it.
QString& InstalledCode()
{
    static QString code;
    return code;
}

} // namespace

QString UserLanguage::Code()
{
    return InstalledCode().isEmpty() ? QStringLiteral("en") : InstalledCode();
}

UserLanguage::UserLanguage(QStringList folders) : m_folders(std::move(folders)) {}

UserLanguage::~UserLanguage()
{
    Remove();
}

QStringList UserLanguage::ProgramFolders()
{
    const QString programDir = QCoreApplication::applicationDirPath();
    // Order matters: FindProgramFile returns the first match, so a build-tree file wins over an
    // installed one.
    return {QDir(programDir).filePath(QStringLiteral("translations")),
            QDir::cleanPath(programDir + QStringLiteral("/../share/zevpc/translations"))};
}

QString UserLanguage::FindProgramFile(const QString& setting) const
{
    // A path names the file itself (the value once named a resource library).
    if (setting.contains(QLatin1Char('/')) || setting.endsWith(QStringLiteral(".qm"), Qt::CaseInsensitive))
        return QFileInfo(setting).isFile() ? setting : QString();
    // "de_DE" falls back to "de", as the system's language names do.
    QStringList names{setting};
    // For "de_DE", each folder in turn is tried for zevpc_de_DE.qm and then zevpc_de.qm, so "de"
    // in an earlier folder beats "de_DE" in a later one. Requiring cut > 0 means a leading '_'
    // never yields an empty name.
    if (const qsizetype cut = setting.indexOf(QLatin1Char('_')); cut > 0)
        names << setting.left(cut);
    for (const QString& folder : m_folders) {
        for (const QString& name : names) {
            const QString file = QDir(folder).filePath(QLatin1String(kProgramPrefix) + name + QStringLiteral(".qm"));
            if (QFileInfo(file).isFile())
                return file;
        }
    }
    return {};
}

bool UserLanguage::Install(const QString& setting)
{
    // Removing first means a failed install leaves the program in English, not in the previous
    // language.
    Remove();
    const QString value = setting.trimmed();
    if (value.isEmpty())
        return false;
    const QString file = FindProgramFile(value);
    if (file.isEmpty())
        return false;
    auto program = std::make_unique<ProgramTranslator>();
    // On failure, the unique_ptr deletes the translator before anything is installed.
    if (!program->load(file))
        return false;
    QCoreApplication::installTranslator(program.get());
    m_program = std::move(program);
    m_programFile = file;

    // Qt's own texts follow the program's language, so a German program gets
    // German standard buttons. Without Qt's file they stay English.
    auto qt = std::make_unique<QTranslator>();
    // The language recorded in the .qm file comes first; the setting text is used only when the
    // file records none.
    const QLocale locale(m_program->language().isEmpty() ? value : m_program->language());
    // A missing Qt translation is not an error: Install still returns true, and Qt's texts stay
    // English.
    if (qt->load(locale, QLatin1String(kQtName), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        m_qt = std::move(qt);
    }
    InstalledCode() = locale.bcp47Name();
    return true;
}

void UserLanguage::Remove()
{
    if (m_qt)
        QCoreApplication::removeTranslator(m_qt.get());
    if (m_program)
        QCoreApplication::removeTranslator(m_program.get());
    m_qt.reset();
    // The shared code is cleared only when this object had installed a program translation, so
    // destroying an idle object leaves another object's language in place.
    if (m_program)
        InstalledCode().clear();
    m_program.reset();
    m_programFile.clear();
}

} // namespace zev
