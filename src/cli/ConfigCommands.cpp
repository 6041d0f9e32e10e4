// zevpc-cli config show/convert/from-json: configuration and library files.
#include "CliCommand.h"

#include "config/ArchiveError.h"
#include "config/ConfigDocument.h"
#include "config/ConfigJson.h"
#include "config/SetupItem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>

#include <memory>

namespace zev::cli {
namespace {

// ".zvc" files are configurations (20 objects per table, checksum always
// checked); every other file is handled as a library.
std::unique_ptr<CAbstractConfigDoc> DocumentFor(const QString& path)
{
    // The suffix is compared without regard to case and is the text after the last dot, so "A.ZVC"
    // loads as a configuration and "a.zvc.bak" as a library.
    if (QFileInfo(path).suffix().compare(QLatin1String("zvc"), Qt::CaseInsensitive) == 0)
        return std::make_unique<CConfigDoc>();
    return std::make_unique<CLibraryDoc>();
}

// Turns load failures into a printed message and false. An ArchiveError gets the fixed format
// text; a DocumentFileError gets its message followed by the path. Any other exception passes
// through.
bool LoadDocument(CAbstractConfigDoc& doc, const QString& path)
{
    try {
        doc.Load(path);
        return true;
    } catch (const ArchiveError&) {
        PrintError(ArchiveError::UnexpectedFormatText());
    } catch (const DocumentFileError& error) {
        PrintError(QStringLiteral("%1 (%2)").arg(error.message(), error.path()));
    }
    return false;
}

// Only DocumentFileError is caught here; saving has no format error to report.
bool SaveDocument(CAbstractConfigDoc& doc, const QString& path)
{
    try {
        doc.Save(path);
        return true;
    } catch (const DocumentFileError& error) {
        PrintError(QStringLiteral("%1 (%2)").arg(error.message(), error.path()));
    }
    return false;
}

QString JoinTexts(const QList<const FieldValue*>& fields)
{
    QStringList texts;
    for (const FieldValue* field : fields)
        texts.append(field->ToText());
    return texts.join(QStringLiteral(", "));
}

// Kind comes from the document's dynamic type. The version is printed in upper-case hexadecimal,
// so 418 prints as "1A2".
QString DescribeDocument(const CAbstractConfigDoc& doc, const QString& path)
{
    QString text = QStringLiteral("File: %1\nKind: %2\nVersion: %3\n")
                       .arg(QDir::toNativeSeparators(path),
                            dynamic_cast<const CLibraryDoc*>(&doc) ? QStringLiteral("library") : QStringLiteral("configuration"),
                            QString::number(doc.Version(), 16).toUpper());
    // For every table it prints the item count, then for each item its unique name and head
    // fields. A SetupItem adds its setup data. A ListConfigItem adds every list with its column
    // labels and one comma-joined line per row.
    for (ConfigTableType type : kAllConfigTables) {
        text += QStringLiteral("%1: %2\n").arg(TableTabTitle(type)).arg(doc.ItemCount(type));
        for (const auto& item : doc.GetTable(type)) {
            text += QStringLiteral("  - %1\n").arg(item->UniqueName().Text());
            // std::as_const selects the const overload of HeadFields.
            for (const FieldValue* field : std::as_const(*item).HeadFields())
                text += QStringLiteral("    %1: %2\n").arg(field->Label(), field->ToText());
            if (const auto* setup = dynamic_cast<const SetupItem*>(item.get()))
                text += QStringLiteral("    Setup Data: %1\n").arg(setup->SetupData());
            const auto* listItem = dynamic_cast<const ListConfigItem*>(item.get());
            for (int list = 0; listItem != nullptr && list < listItem->ListCount(); ++list) {
                text += QStringLiteral("    List %1 (%2 entries): %3\n")
                            .arg(list + 1)
                            .arg(listItem->EntryCount(list))
                            .arg(listItem->EntryColumnLabels(list).join(QStringLiteral(", ")));
                for (int row = 0; row < listItem->EntryCount(list); ++row)
                    text += QStringLiteral("      %1\n").arg(JoinTexts(listItem->EntryFields(row, list)));
            }
        }
    }
    // Every line above ends in a newline; dropping the last one leaves the text without a trailing
    // line break.
    text.chop(1);
    return text;
}

// A library may hold more than a configuration file can take.
bool FitsInto(const CAbstractConfigDoc& source, const CAbstractConfigDoc& target)
{
    // A negative TableLimit means no limit. Example: with a limit of 20 and a source table of 25
    // items, it reports "25 objects do not fit … (at most 20)" and stops at that first table.
    for (ConfigTableType type : kAllConfigTables) {
        if (target.TableLimit() >= 0 && source.ItemCount(type) > target.TableLimit()) {
            PrintError(QStringLiteral("%1: %2 objects do not fit into a configuration (at most %3).")
                           .arg(TableTabTitle(type))
                           .arg(source.ItemCount(type))
                           .arg(target.TableLimit()));
            return false;
        }
    }
    return true;
}

int RunShow(const QStringList& arguments)
{
    QStringList positional = arguments;
    // removeAll removes every "--json", wherever it stands, so only FILE is left for the
    // positional check.
    const bool json = positional.removeAll(QStringLiteral("--json")) > 0;
    if (!ExpectPositionals(positional, {QStringLiteral("FILE")}))
        return ExitUsage;
    auto doc = DocumentFor(positional[0]);
    if (!LoadDocument(*doc, positional[0]))
        return ExitFailure;
    if (json)
        PrintOut(QString::fromUtf8(QJsonDocument(DocumentToJson(*doc)).toJson(QJsonDocument::Indented)).trimmed());
    else
        PrintOut(DescribeDocument(*doc, positional[0]));
    return ExitOk;
}

int RunConvert(const QStringList& arguments)
{
    if (!ExpectPositionals(arguments, {QStringLiteral("IN"), QStringLiteral("OUT")}))
        return ExitUsage;
    // The kinds of IN and OUT are chosen independently from their suffixes, so a library converted
    // to a .zvc target passes through FitsInto before anything is copied.
    auto source = DocumentFor(arguments[0]);
    if (!LoadDocument(*source, arguments[0]))
        return ExitFailure;
    auto target = DocumentFor(arguments[1]);
    if (!FitsInto(*source, *target))
        return ExitFailure;
    // Items are added table by table in kAllConfigTables order, and each one as its Clone, so the
    // target holds its own items.
    for (ConfigTableType type : kAllConfigTables) {
        for (const auto& item : source->GetTable(type))
            target->AddItem(item->Clone());
    }
    // The file is written only once every item has been added.
    return SaveDocument(*target, arguments[1]) ? ExitOk : ExitFailure;
}

int RunFromJson(const QStringList& arguments)
{
    if (!ExpectPositionals(arguments, {QStringLiteral("JSON"), QStringLiteral("OUT")}))
        return ExitUsage;
    QFile file(arguments[0]);
    if (!file.open(QIODevice::ReadOnly)) {
        PrintError(QStringLiteral("Failed to open document. (%1)").arg(arguments[0]));
        return ExitFailure;
    }
    QJsonParseError parseError;
    // An unreadable file was rejected above; here only the content can fail, either as JSON or as
    // a document.
    const QJsonDocument json = QJsonDocument::fromJson(file.readAll(), &parseError);
    auto target = DocumentFor(arguments[1]);
    QString error;
    // A parse error, or JSON whose top level is not an object, takes its message from the parse
    // result.
    if (parseError.error != QJsonParseError::NoError || !json.isObject()) {
        error = parseError.errorString();
    } else if (DocumentFromJson(json.object(), *target, error)) {
        return SaveDocument(*target, arguments[1]) ? ExitOk : ExitFailure;
    }
    PrintError(ArchiveError::UnexpectedFormatText());
    PrintError(QStringLiteral("config from-json: %1").arg(error));
    return ExitFailure;
}

// Each registrar is a namespace-scope object. It gives the command's words, its summary, its
// synopsis (which the help and the missing-argument check read) and its handler.
const CliRegistrar showRegistrar({{QStringLiteral("config"), QStringLiteral("show")},
                                  QStringLiteral("Prints a configuration or library file of any layout."),
                                  QStringLiteral("FILE [--json]"),
                                  RunShow});
const CliRegistrar convertRegistrar(
    {{QStringLiteral("config"), QStringLiteral("convert")},
     QStringLiteral("Loads a configuration or library file of any layout and saves it in the current layout "
                    "(configuration for .zvc, library otherwise)."),
     QStringLiteral("IN OUT"),
     RunConvert});
const CliRegistrar fromJsonRegistrar({{QStringLiteral("config"), QStringLiteral("from-json")},
                                      QStringLiteral("Builds a configuration or library file from the JSON that "
                                                     "'config show --json' prints."),
                                      QStringLiteral("JSON OUT"),
                                      RunFromJson});

} // namespace
} // namespace zev::cli
