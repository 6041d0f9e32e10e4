#pragma once

#include "config/ConfigItem.h"
#include "config/SetupCheck.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

namespace zev {

class CConfigDoc;
class CLibraryDoc;

// A file that cannot be opened, read or written (the archive content itself
// is reported with ArchiveError).
class DocumentFileError : public std::runtime_error {
public:
    DocumentFileError(QString message, QString path);
    const QString& message() const { return m_message; }
    const QString& path() const { return m_path; }

private:
    QString m_message;
    QString m_path;
};

// The six tables of configuration objects of one document, with the file
// version, read-only flag and name rules. The configuration document (at
// most 20 objects per table) and the library document (unlimited) share the
// file format and differ in the limit and the checksum rule.
class CAbstractConfigDoc {
public:
    using Table = ConfigTable;
    static constexpr std::uint32_t kCurrentVersion = 0x92FD7A04u;
    static constexpr int kNoTableLimit = -1;

    virtual ~CAbstractConfigDoc() = default;

    // The partner documents of the pair (either may be absent).
    CConfigDoc* ConfigDocument() const { return m_configPartner; }
    CLibraryDoc* LibraryDocument() const { return m_libraryPartner; }
    static void Pair(CConfigDoc& config, CLibraryDoc& library);
    // Objects per table: 20 for the configuration, kNoTableLimit for the library.
    virtual int TableLimit() const = 0;
    // ".zvc" or ".zvl".
    virtual QString Extension() const = 0;
    // The document type string: window title, document name, file-new name,
    // filter name, filter extension, file type id and file type name,
    // separated by "\n".
    virtual QString DocumentTypeString() const = 0;
    // Whether a loaded file of `version` must carry a valid checksum.
    virtual bool VerifiesChecksum(std::uint32_t version) const = 0;

    const Table& GetTable(ConfigTableType type) const { return m_tables[std::size_t(type)]; }
    int ItemCount(ConfigTableType type) const { return int(GetTable(type).size()); }
    ConfigItem* Item(ConfigTableType type, int index) const;
    // Adds an object at the end of its table after the name rules (unique
    // name, "USR " prefix for standards unless in service mode).
    ConfigItem& AddItem(std::unique_ptr<ConfigItem> item);
    // Replaces an object; the old one is deleted at once.
    ConfigItem& ReplaceItem(int index, std::unique_ptr<ConfigItem> item);
    void RemoveItem(ConfigTableType type, int index);
    // Inserts objects that already follow the table's rules (a reordered
    // block of the same table) at `position`, names unchanged.
    void InsertItems(ConfigTableType type, int position, std::vector<std::unique_ptr<ConfigItem>> items);
    void ClearTable(ConfigTableType type);
    // Applies the name rules to `item` as if it entered `type`'s table.
    void ApplyNameRules(ConfigItem& item) const;
    // Only the unique name (and clean texts), without the "USR " prefix: for
    // objects read from the instrument, whose setups refer to them by name.
    void ApplyUniqueNameRule(ConfigItem& item) const;
    // Whether `name` may become the long name (Name) of object `index`.
    bool IsUniqueName(ConfigTableType type, int index, const QString& name) const;

    // Service mode switches the "USR " prefix rule off until the program ends.
    bool ServiceMode() const { return m_serviceMode; }
    void SetServiceMode(bool on) { m_serviceMode = on; }
    // Switches service mode on for this document and its partners.
    void EnterServiceMode();

    std::uint32_t Version() const { return m_version; }
    bool IsReadOnly() const { return m_readOnly; }
    bool IsModified() const { return m_modified; }
    void SetModified(bool modified) { m_modified = modified; }
    const QString& Path() const { return m_path; }
    int ActiveTab() const { return m_activeTab; }
    void SetActiveTab(int tab) { m_activeTab = tab; }
    // The file name, or "Untitled" with the extension; "*" when modified,
    // ", read only" when read-only.
    QString DisplayName() const;

    // Empty tables, current version, not read-only, no path ("Untitled").
    void New();
    // Loads a file of any layout. On failure the document is left empty and
    // ArchiveError (content) or DocumentFileError (file access) is thrown.
    void Load(const QString& path);
    // Writes the current layout through a temporary file renamed over the
    // target, so a failed save never destroys the old file.
    void Save(const QString& path);
    void LoadFromBytes(const QByteArray& data);
    QByteArray SaveToBytes() const;

    // The objects the setup check offers (device position 1..20, in position order).
    SetupCheckContext MakeSetupCheckContext() const;

protected:
    CAbstractConfigDoc() = default;

private:
    void Clear();
    ConfigTables m_tables;
    std::uint32_t m_version = kCurrentVersion;
    bool m_readOnly = false;
    bool m_modified = false;
    bool m_serviceMode = false;
    int m_activeTab = 0;
    QString m_path;
    CConfigDoc* m_configPartner = nullptr;
    CLibraryDoc* m_libraryPartner = nullptr;
};

// The configuration (".zvc"): mirrors the instrument, at most 20 objects per
// table; its checksum is always verified.
class CConfigDoc : public CAbstractConfigDoc {
public:
    static constexpr int kTableLimit = 20;
    int TableLimit() const override { return kTableLimit; }
    QString Extension() const override { return QStringLiteral(".zvc"); }
    QString DocumentTypeString() const override
    {
        return QStringLiteral(
            "ZEV-PC\n\n\nConfiguration Files (*.zvc)\n.zvc\nZEVPC.Configuration\nZEV Configuration File");
    }
    bool VerifiesChecksum(std::uint32_t) const override { return true; }
};

// The library (".zvl"): unlimited; only files of the current version must
// carry a valid checksum.
class CLibraryDoc : public CAbstractConfigDoc {
public:
    int TableLimit() const override { return kNoTableLimit; }
    QString Extension() const override { return QStringLiteral(".zvl"); }
    QString DocumentTypeString() const override
    {
        return QStringLiteral("ZEV-PC\n\n\nLibrary Files (*.zvl)\n.zvl\nZEVPC.Library\nZEV Library File");
    }
    bool VerifiesChecksum(std::uint32_t version) const override { return version == kCurrentVersion; }
};

} // namespace zev
